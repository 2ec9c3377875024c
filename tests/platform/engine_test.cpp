// The engine rules every subsystem relies on: steps, screens, input order,
// timers, removal, the prompt, ads, links and audio bookkeeping.
#include "platform/engine.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "platform/number_text.h"

namespace bw {
namespace {

// Drives an engine by hand and compares what its instances did with what the rules demand. The
// fixture starts it on a small screen of probes, a test queues input or calls a service, and
// run_step carries that out. Probes write each handler call into one shared journal, stamped with
// the step number for presses, taps and timers, so a single comparison checks order and timing
// together. Queued input has no effect until the next run_step, so checks on the journal come
// after it.
EngineOptions test_options() {
    EngineOptions o;
    o.fonts_dir = BRINDLEWOOD_BUILD_DIR "/fonts";
    return o;
}

// A test object that logs every handler call into a shared journal.
struct Probe : Instance {
    // The journal is held by reference and has to outlive the probe. The sprite named here gives
    // the probe the 100 by 100 area that presses are tested against.
    Probe(std::vector<std::string>& log, std::string name, bool pressable = false)
        : Instance(std::move(name)), log_(log), pressable_(pressable) {
        sprite = "probe";
    }
    bool takes_press() const override { return pressable_; }
    void on_press(Engine& e) override {
        // The step is already counted when handlers run, so the first run_step logs "@1", not
        // "@0".
        log_.push_back(object() + ":press@" + std::to_string(e.steps()));
        if (on_press_hook) on_press_hook(e);
    }
    void on_tap(Engine& e) override {
        log_.push_back(object() + ":tap@" + std::to_string(e.steps()));
    }
    void on_timer(Engine& e) override {
        log_.push_back(object() + ":timer@" + std::to_string(e.steps()));
    }
    void on_key(Engine&, std::string_view k) override {
        log_.push_back(object() + ":key:" + std::string(k));
    }
    // Runs after the press is logged, which lets a test change screens or remove instances in the
    // middle of a step.
    std::function<void(Engine&)> on_press_hook;
    std::vector<std::string>& log_;
    bool pressable_;
};

struct EngineTest : ::testing::Test {
    // Sprites and sounds are defined before start(), since defining them afterwards throws. The
    // builders capture this and run again whenever their screen is built, so they must not rely on
    // being called once.
    EngineTest() : engine(test_options()) {
        engine.assets().define_sprite("probe", {.w = 100, .h = 100});
        engine.assets().define_sound("sfx_short", {.music = false, .seconds = 0.05});
        engine.add_screen("one", [this](Engine& e) {
            auto& low = e.create<Probe>(log, "low", true);
            // With "low" at 0 and "high" at 50, x = 10 hits "low" alone and x = 60 hits both. The
            // press tests depend on these places.
            low.x = 0;
            auto& high = e.create<Probe>(log, "high", true);
            high.x = 50;
            high.depth = 5;
            e.create<Probe>(log, "watcher");
        });
        engine.add_screen("two", [this](Engine& e) { e.create<Probe>(log, "other"); });
        // Runs before the first screen is built, so "keeper" leads the live order that the exact
        // comparisons below expect.
        engine.add_game_start([this](Engine& e) {
            ++starts;
            auto& keeper = e.create<Probe>(log, "keeper");
            keeper.persistent = true;
        });
        engine.set_first_screen("one");
        engine.start();
    }
    // Keeps the engine's live order, so comparing the result checks order as well as presence.
    std::vector<std::string> names() {
        std::vector<std::string> out;
        for (Instance* i : engine.live()) out.push_back(i->object());
        return out;
    }
    // Declared before the engine and so destroyed after it: probes still alive in the engine never
    // hold a dangling journal.
    std::vector<std::string> log;
    int starts = 0;
    Engine engine;
};

TEST_F(EngineTest, PressGoesToTopmostThenTapReachesEveryoneInTheSameStep) {
    engine.queue_press(60, 10);  // both pressables overlap here; "high" has the larger depth
    engine.run_step();
    // Taps follow the live order, not depth: "low" is tapped before "high" although "high" took
    // the press.
    EXPECT_EQ(log, (std::vector<std::string>{"high:press@1", "keeper:tap@1", "low:tap@1",
                                             "high:tap@1", "watcher:tap@1"}));
    log.clear();
    engine.queue_press(10, 10);    // only "low" is under this point
    engine.queue_press(500, 500);  // nothing: global tap only
    engine.run_step();
    EXPECT_EQ(log.front(), "low:press@2");
    // Two presses queued for one step give two taps, while the one at 500, 500 adds no press
    // entry.
    EXPECT_EQ(std::count(log.begin(), log.end(), "watcher:tap@2"), 2);
    EXPECT_EQ(std::count_if(log.begin(), log.end(),
                            [](auto& l) { return l.find("press") != std::string::npos; }),
              1);
}

TEST_F(EngineTest, TimerSetToTenFiresOnceInTheTenthStepAfter) {
    Instance* watcher = engine.find("watcher");
    engine.run_step();  // step 1
    // Set after step 1, so the tenth step after it is 1 + 10 = 11. The loop runs on to step 31,
    // where a repeating timer would also have logged 21 and 31.
    watcher->set_timer(10);
    for (int i = 0; i < 30; ++i) engine.run_step();
    EXPECT_EQ(log, (std::vector<std::string>{"watcher:timer@11"}));
}

TEST_F(EngineTest, ScreenChangesAtTheEndOfTheStepAndKeepsPersistentInstances) {
    auto* low = engine.find_as<Probe>("low");
    low->on_press_hook = [](Engine& e) { e.goto_screen("two"); };
    engine.queue_press(10, 10);
    engine.run_step();
    // The step that asked still delivered its taps on the old screen.
    EXPECT_NE(std::find(log.begin(), log.end(), "watcher:tap@1"), log.end());
    EXPECT_EQ(engine.screen(), "two");
    EXPECT_EQ(names(), (std::vector<std::string>{"keeper", "other"}));
}

TEST_F(EngineTest, RemovalIsDeferredAndFamiliesGoTogether) {
    engine.find("low")->add_family("buttons");
    engine.find("high")->add_family("buttons");
    auto* low = engine.find_as<Probe>("low");
    // "low" belongs to the family it removes and its hook is still running at that moment, so the
    // object has to stay alive until the handler returns. "high" would have been tapped later in
    // the same step.
    low->on_press_hook = [](Engine& e) { e.remove_family("buttons"); };
    engine.queue_press(10, 10);
    engine.run_step();
    // Removed instances get no further handlers, even within the step.
    EXPECT_EQ(std::count(log.begin(), log.end(), "high:tap@1"), 0);
    EXPECT_EQ(names(), (std::vector<std::string>{"keeper", "watcher"}));
}

TEST_F(EngineTest, RestartRemovesEverythingAndRunsGameStartAgain) {
    engine.goto_screen("two");
    engine.run_step();
    engine.restart_game();
    engine.run_step();
    EXPECT_EQ(starts, 2);
    EXPECT_EQ(engine.screen(), "one");
    // A single "keeper" shows that restarting drops persistent instances too. If the old one
    // survived, game start would add a second.
    EXPECT_EQ(names(), (std::vector<std::string>{"keeper", "low", "high", "watcher"}));
    engine.end_game();
    engine.run_step();
    EXPECT_TRUE(engine.ended());
}

TEST_F(EngineTest, KeysReachEveryInstanceOncePerPress) {
    engine.queue_key("z");
    engine.run_step();
    // The second step has no new input, so a key that stayed queued would be counted twice here.
    engine.run_step();
    EXPECT_EQ(std::count(log.begin(), log.end(), "watcher:key:z"), 1);
    EXPECT_EQ(std::count(log.begin(), log.end(), "keeper:key:z"), 1);
}

TEST_F(EngineTest, PromptHoldsStepsAndCancelReturnsTheDefault) {
    std::string result = "unset";
    engine.prompt().open("Enter your name.", "Player", [&](const std::string& s) { result = s; });
    auto steps = engine.steps();
    engine.queue_tap();
    engine.run_step();
    EXPECT_EQ(engine.steps(), steps);
    EXPECT_TRUE(log.empty());
    // The kept text is 6 characters of "Zoëthe" plus 18 of "Great and also far", 24 in all. It
    // takes 25 bytes, because ë needs two, so a limit counted in bytes would cut it short.
    engine.queue_text("\x01Zoë\tthe\nGreat and also far too long a name");
    engine.run_step();
    // The selected default gives way to what is typed: 24 characters, controls dropped.
    EXPECT_EQ(engine.prompt().text(), "ZoëtheGreat and also far");
    // Cancelling ignores the typed text and hands the callback the default the prompt was opened
    // with.
    engine.queue_key("escape");
    engine.run_step();
    EXPECT_EQ(result, "Player");
    EXPECT_FALSE(engine.prompt().is_open());
}

TEST_F(EngineTest, AClosedWindowEndsTheGameWhileThePromptHoldsIt) {
    std::string result = "unset";
    engine.prompt().open("Enter your name.", "Player", [&](const std::string& s) { result = s; });
    engine.run_step();
    engine.end_game();  // what the window's close and SIGTERM do
    engine.run_step();
    EXPECT_TRUE(engine.ended());
    EXPECT_EQ(result, "unset");  // not answered: the game simply ends
}

TEST_F(EngineTest, PromptDefaultIsReplacedByTypingOrClearedByBackspace) {
    std::string result;
    engine.prompt().open("Enter your name.", "Player", [&](const std::string& s) { result = s; });
    EXPECT_TRUE(engine.prompt().selected());
    // Input is applied in queue order within one run_step: the selected "Player" goes as a whole,
    // "Al" loses its last letter, and "ex" makes "Aex".
    engine.queue_key("backspace");
    engine.queue_text("Al");
    engine.queue_key("backspace");
    engine.queue_text("ex");
    engine.queue_key("return");
    engine.run_step();
    EXPECT_EQ(result, "Aex");
    engine.prompt().open("Enter your name.", "", [&](const std::string& s) { result = s; });
    // An empty default leaves nothing to select. ok() then answers at once, without a step.
    EXPECT_FALSE(engine.prompt().selected());
    engine.prompt().ok();
    EXPECT_EQ(result, "");
}

TEST_F(EngineTest, AnAdCardSwallowsPressesWhileTheGameGoesOn) {
    engine.ads().set_show_steps(5);
    engine.ads().show();  // nothing prepared: nothing shown
    EXPECT_FALSE(engine.ads().covering());
    engine.ads().prepare();
    engine.ads().show();
    EXPECT_EQ(engine.ads().shown(), 1);
    // Due in step 2, while the card is up: the timer must fire although the taps queued in steps 1
    // to 4 are lost.
    engine.find("watcher")->set_timer(2);
    for (int i = 0; i < 4; ++i) {
        engine.queue_tap();
        engine.run_step();
    }
    EXPECT_EQ(log, (std::vector<std::string>{"watcher:timer@2"}));
    // The fifth and last covered step. The tap queued after it lands in step 6 and gets through.
    engine.run_step();
    engine.queue_tap();
    engine.run_step();
    EXPECT_NE(std::find(log.begin(), log.end(), "watcher:tap@6"), log.end());
    // A prepared ad serves one show, so without another prepare() the count stays at 1.
    engine.ads().show();  // used up
    EXPECT_EQ(engine.ads().shown(), 1);
}

TEST_F(EngineTest, SilentAudioStillAnswersTruthfully) {
    Audio& a = engine.audio();
    a.play_music("bgm_menu");
    a.play_sound("sfx_short");  // 3 steps long
    EXPECT_TRUE(a.is_playing("bgm_menu"));
    EXPECT_TRUE(a.is_playing("sfx_short"));
    // The sound was defined as 0.05 seconds, which at 60 steps a second is 3 steps. Its end is
    // counted in steps, so no real time has to pass.
    for (int i = 0; i < 3; ++i) engine.run_step();
    EXPECT_FALSE(a.is_playing("sfx_short"));
    EXPECT_TRUE(a.is_playing("bgm_menu"));
    // Lists started sounds but not the music.
    EXPECT_EQ(a.take_started(), (std::vector<std::string>{"sfx_short"}));
    a.stop_all();
    EXPECT_FALSE(a.music());
    // Gain is held to at most 1, so 7 becomes 1.
    a.set_master_gain(7);
    EXPECT_EQ(a.master_gain(), 1);
}

TEST_F(EngineTest, TheCatalogueIsFrozenOnceTheGameRuns) {
    // Pictures are drawn from it on another thread from here on.
    EXPECT_THROW(engine.assets().define_sprite("late", {}), std::logic_error);
    EXPECT_THROW(engine.assets().define_backdrop(99, "late"), std::logic_error);
    EXPECT_THROW(engine.assets().define_sound("late", {}), std::logic_error);
    // The refused definition must leave no entry behind.
    EXPECT_FALSE(engine.assets().has_sprite("late"));
}

TEST_F(EngineTest, OnlyHttpsLinksOpen) {
    engine.links().open("https://example.org/a");
    engine.links().open("file:///etc/passwd");
    engine.links().open("javascript:alert(1)");
    EXPECT_EQ(engine.links().take_opened(), (std::vector<std::string>{"https://example.org/a"}));
    // Taking the list empties it, so a second call reports nothing twice.
    EXPECT_TRUE(engine.links().take_opened().empty());
}

TEST(NumberText, WholeNumbersPlainOthersWithTwoDecimals) {
    struct Case {
        // Whether to print decimals is decided before rounding: 3.999 is not whole, so it gives
        // "4.00" and not "4".
        double value;
        const char* text;
    } cases[] = {{37, "37"},     {-1, "-1"},      {0, "0"},    {3.5, "3.50"},
                 {3.53, "3.53"}, {3.999, "4.00"}, {100, "100"}};
    for (const auto& c : cases) EXPECT_EQ(number_text(c.value), c.text) << c.value;
}

TEST(TextLayout, HashBreaksLinesAndLongTextWraps) {
    Engine engine(test_options());
    Text& t = engine.text();
    EXPECT_EQ(t.lines(kDefaultFont, "Short#line", 775),
              (std::vector<std::string>{"Short", "line"}));
    // Has no space to break at, so when the word is wider than the limit it must be split inside
    // to keep its lines within 200.
    const std::string long_line(60, 'w');
    auto lines = t.lines(kDefaultFont, "Some words " + long_line + " and more", 200);
    ASSERT_GT(lines.size(), 2u);
    for (const auto& l : lines) EXPECT_LE(t.width(kDefaultFont, l), 200) << l;
    // A width of -1 turns wrapping off.
    EXPECT_EQ(t.lines(kDefaultFont, "no wrap at all even when long", -1).size(), 1u);
}

// A screen's pictures are known without opening it: its instances are built
// aside, no create handler runs, and the running screen is left as it was.
TEST_F(EngineTest, ScreenArtIsReadOffAScreenWithoutOpeningIt) {
    struct Noisy : Instance {
        // The picture is set in the constructor because the preview reads it from the built
        // instance without calling on_create. Counting the on_create calls shows whether the
        // screen was really opened.
        explicit Noisy(int& created) : Instance("noisy"), created_(created) {
            sprite = "poster";
            sub_image = 2;
        }
        void on_create(Engine&) override { ++created_; }
        int& created_;
    };
    struct Hinting : Instance {
        Hinting() : Instance("hinting") {}
        void art_soon(const Engine&, ArtList& art) const override { art.screen("gallery"); }
    };
    int created = 0;
    engine.add_screen("gallery", [&](Engine& e) {
        e.set_backdrop(7);
        e.create<Noisy>(created);
        e.create<Probe>(log, "framed");
    });
    engine.set_backdrop(3);
    const std::vector<std::string> before = names();
    const ArtList& art = engine.screen_art("gallery");
    EXPECT_EQ(art.backdrops, std::vector<int>{7});
    // Pictures are listed in creation order, with the sub-image each instance was built with.
    EXPECT_EQ(art.sprites, (std::vector<std::pair<std::string, int>>{{"poster", 2}, {"probe", 0}}));
    EXPECT_EQ(created, 0);
    EXPECT_EQ(names(), before);
    EXPECT_EQ(engine.backdrop(), 3);
    // An unknown name gives an empty list, not an exception.
    EXPECT_TRUE(engine.screen_art("no such screen").sprites.empty());

    // Live instances say what may come next; here, the gallery one tap away.
    engine.create<Hinting>();
    EXPECT_EQ(engine.art_soon().backdrops, std::vector<int>{7});
    EXPECT_EQ(created, 0);
}

// A screen whose build fails midway costs only its wish: the running screen, its backdrop and
// the next instance's place are as they were, and the next screen previews and opens normally.
TEST_F(EngineTest, AScreenThatFailsToBuildAsidePutsEverythingBack) {
    engine.add_screen("broken", [&](Engine& e) {
        e.set_backdrop(8);
        e.create<Probe>(log, "half built");
        // Thrown after a backdrop was set and an instance made, so there is something of both to
        // undo.
        throw std::runtime_error("no such poster");
    });
    engine.add_screen("fine", [&](Engine& e) { e.create<Probe>(log, "fine"); });
    engine.set_backdrop(3);
    const std::vector<std::string> before = names();
    EXPECT_TRUE(engine.screen_art("broken").sprites.empty());
    EXPECT_EQ(names(), before);
    EXPECT_EQ(engine.backdrop(), 3);
    // Not in preview any more: the next build runs its create handlers.
    auto& made = engine.create<Probe>(log, "made after");
    EXPECT_EQ(names().back(), "made after");
    engine.queue_press_on(made);  // found by its place among the live instances
    engine.run_step();
    // This probe does not take presses by position, yet the press is logged: queue_press_on aims
    // at the instance itself.
    EXPECT_NE(std::find(log.begin(), log.end(), "made after:press@1"), log.end());
    EXPECT_EQ(engine.screen_art("fine").sprites,
              (std::vector<std::pair<std::string, int>>{{"probe", 0}}));
    engine.goto_screen("fine");
    engine.run_step();
    EXPECT_EQ(engine.screen(), "fine");
}

TEST_F(EngineTest, FontAndAlphaStayInForceAcrossSteps) {
    struct Setter : Instance {
        Setter() : Instance("setter") {}
        bool set_once = false;
        void on_draw(Engine&, DrawList& l) override {
            // Set in the first draw alone, so the 0.5 found in the second step's frame must have
            // been carried over.
            if (!set_once) l.set_alpha(0.5);
            set_once = true;
            l.text(0, 0, "x", {});
        }
    };
    engine.create<Setter>();
    engine.run_step();
    engine.run_step();
    const auto& items = engine.frame().items();
    ASSERT_FALSE(items.empty());
    // The setter was created last, so its text is the last item. std::get throws if another kind
    // of item ends the frame.
    EXPECT_DOUBLE_EQ(std::get<DrawText>(items.back()).alpha, 0.5);
}

}  // namespace
}  // namespace bw
