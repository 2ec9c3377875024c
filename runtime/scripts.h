#pragma once
// The runtime's global scripts: saving, loading, the new-game reset, the end
// of a chapter, ads, notices and follower gains.
#include <string>

namespace bw {

class Engine;
class Store;

inline constexpr const char* kSaveFile = "savegame.ini";
inline constexpr const char* kSaveSection = "save1";

// Writes the 25 saved keys of section "save1" to "savegame.ini" in the save
// folder, replacing the file atomically. A failed write keeps the old file.
// Texts are written cut to 4096 bytes and numbers held to ±1e9, so that what
// is written always reads back.
void save_game(Engine& engine);
// Reads them back; a missing key (or a number that is not a finite number)
// keeps the field's current value. Texts and numbers are bounded as above.
void load_game(Engine& engine);
// The new-game values of the saved fields (dating is kept); writes nothing.
void store_reset(Store& store);

// Shows the prepared interstitial ad.
void call_ads(Engine& engine);
// current_chapter + 1, save_game, call_ads.
void end_chapter(Engine& engine);

// Sets store.notification_message and creates a notification.
void show_notice(Engine& engine, const std::string& text);
// A notification with a text of its own, in a place of its own under the
// dialogue box, where it stays while it fades; store.notification_message and
// the other notices showing are left as they are. The same text shown again
// replaces the earlier one.
void show_own_notice(Engine& engine, std::string text);
// Adds popularity plus a random 1 to 5 to followers and announces it.
void gain_random_followers(Engine& engine);

}  // namespace bw
