#pragma once
// The front end's screens, one installer per source file.
namespace bw {

class Engine;

inline constexpr const char* kLogoScreen = "myroom_logo";
inline constexpr const char* kTitleScreen = "myroom_title";
inline constexpr const char* kMainMenu = "myroom_mainmenu";
inline constexpr const char* kCreditsScreen = "myroom_credits";
inline constexpr const char* kExtrasScreen = "myroom_extras";
inline constexpr const char* kStayTunedScreen = "myroom_staytuned";
inline constexpr const char* kBiosScreen = "myroom_bios";
inline constexpr const char* kKelvoranScreen = "myroom_kelvoran";
inline constexpr const char* kTamsiverScreen = "myroom_tamsiver";
inline constexpr const char* kOndralisScreen = "myroom_ondralis";

void install_title(Engine& engine);
void install_main_menu(Engine& engine);
void install_credits_extras(Engine& engine);
void install_profiles(Engine& engine);
void install_promotions(Engine& engine);
void install_heads(Engine& engine);
void install_back_button(Engine& engine);

// Where a tap on the stay-tuned screen leads: a promotion screen for the
// chapters 19 and 33, the main menu for any other.
const char* stay_tuned_next(const Engine& engine);

// The back button that leads from the extras, profiles and promotion
// screens to the main menu.
void create_back_button(Engine& engine);
// The logo, the teaser and the store buttons and icons, for the screens that show them.
void create_logo(Engine& engine, double x, double y);
void create_teaser(Engine& engine, double x, double y);
void create_store_button(Engine& engine, const char* app, double x, double y);
void create_store_icon(Engine& engine, const char* app, double x, double y);
// The three heads.
void create_head_player(Engine& engine, double x, double y);
void create_head_player_menu(Engine& engine, double x, double y);
void create_head_pj(Engine& engine, double x, double y);

}  // namespace bw
