// Pictures drawn ahead of need on a thread of their own: what is wished for is
// handed over once, drawn where it is needed if the thread has not come to it,
// and what is no longer wished for is let go.
#include "platform/art_loader.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <future>
#include <thread>

namespace bw {
namespace {

SDL_Surface* picture(int w) {
    return SDL_CreateRGBSurfaceWithFormat(0, w, 1, 32, SDL_PIXELFORMAT_RGBA32);
}

TEST(ArtLoader, DrawsWishesOnItsOwnThreadAndHandsEachOverOnce) {
    ArtLoader loader;
    const auto caller = std::this_thread::get_id();
    std::atomic<bool> ran{false}, elsewhere{false};
    loader.want({{"a", [&](std::string&) {
                      elsewhere = std::this_thread::get_id() != caller;
                      ran = true;
                      return picture(3);
                  }}});
    // Left alone, the wish is drawn without anyone asking for it.
    for (int i = 0; i < 400 && !ran; ++i) std::this_thread::sleep_for(std::chrono::milliseconds(5));
    ASSERT_TRUE(ran);
    SDL_Surface* s = nullptr;
    std::string error;
    ASSERT_TRUE(loader.take("a", s, error));
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->w, 3);
    SDL_FreeSurface(s);
    EXPECT_TRUE(elsewhere);
    EXPECT_FALSE(loader.take("a", s, error)) << "handed over twice";
    EXPECT_FALSE(loader.take("never wished", s, error));
    EXPECT_EQ(loader.pending(), 0u);
}

TEST(ArtLoader, ANeedBeforeTheThreadComesToItIsDrawnAtOnceAndErrorsComeAlong) {
    ArtLoader loader;
    std::promise<void> release;
    std::shared_future<void> go = release.get_future().share();
    // The thread is held on the first wish, so the second is still queued.
    loader.want({{"slow",
                  [go](std::string&) {
                      go.wait();
                      return picture(1);
                  }},
                 {"broken", [](std::string& error) {
                      error = "cannot draw art file broken.svg";
                      return static_cast<SDL_Surface*>(nullptr);
                  }}});
    SDL_Surface* s = picture(9);
    std::string error;
    ASSERT_TRUE(loader.take("broken", s, error));
    EXPECT_EQ(s, nullptr);
    EXPECT_EQ(error, "cannot draw art file broken.svg");
    release.set_value();
    ASSERT_TRUE(loader.take("slow", s, error));  // waits for the thread to finish it
    ASSERT_NE(s, nullptr);
    SDL_FreeSurface(s);
}

TEST(ArtLoader, WishesNoLongerWantedAreLetGoDrawnOrNot) {
    ArtLoader loader;
    std::promise<void> release;
    std::shared_future<void> go = release.get_future().share();
    std::atomic<int> drawn{0};
    auto draw = [&](std::string&) {
        ++drawn;
        return picture(2);
    };
    loader.want({{"held",
                  [go](std::string&) {
                      go.wait();
                      return picture(1);
                  }},
                 {"queued", draw}});
    loader.want({{"next", draw}});  // "held" is being drawn, "queued" never will be
    release.set_value();
    SDL_Surface* s = nullptr;
    std::string error;
    ASSERT_TRUE(loader.take("next", s, error));
    SDL_FreeSurface(s);
    EXPECT_FALSE(loader.take("held", s, error));
    EXPECT_FALSE(loader.take("queued", s, error));
    EXPECT_EQ(drawn, 1);
    for (int i = 0; i < 100 && loader.pending() > 0; ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    EXPECT_EQ(loader.pending(), 0u) << "a dropped picture is freed once drawn";
}

}  // namespace
}  // namespace bw
