// Pictures drawn ahead of need on a thread of their own: what is wished for is
// handed over once, drawn where it is needed if the thread has not come to it,
// and what is no longer wished for is let go.
#include "platform/art_loader.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <future>
#include <mutex>
#include <new>
#include <system_error>
#include <thread>
#include <vector>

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

TEST(ArtLoader, ADrawThatThrowsLosesOnlyItsPictureAndSaysWhy) {
    ArtLoader loader;
    std::promise<void> release;
    std::shared_future<void> go = release.get_future().share();
    // Drawn on the thread or by the taker, a draw that throws gives no picture and a reason.
    loader.want({{"gate",
                  [go](std::string&) {
                      go.wait();
                      return picture(1);
                  }},
                 {"throws", [](std::string&) -> SDL_Surface* { throw std::bad_alloc(); }},
                 {"fine", [](std::string&) { return picture(4); }}});
    release.set_value();
    SDL_Surface* s = nullptr;
    std::string error;
    ASSERT_TRUE(loader.take("fine", s, error));
    ASSERT_NE(s, nullptr);
    SDL_FreeSurface(s);
    s = picture(9);
    ASSERT_TRUE(loader.take("throws", s, error));
    EXPECT_EQ(s, nullptr);
    EXPECT_NE(error.find("throws"), std::string::npos) << error;
    // The thread lives on for the next wishes.
    loader.want({{"after", [](std::string&) { return picture(5); }}});
    ASSERT_TRUE(loader.take("after", s, error));
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->w, 5);
    SDL_FreeSurface(s);
}

TEST(ArtLoader, WithoutAThreadNothingIsWishedAndEveryPictureIsDrawnWhenNeeded) {
    int starts = 0;
    ArtLoader loader([&](std::function<void()>) -> std::thread {
        ++starts;
        throw std::system_error(std::make_error_code(std::errc::resource_unavailable_try_again));
    });
    bool drawn = false;
    loader.want({{"a", [&](std::string&) {
                      drawn = true;
                      return picture(1);
                  }}});
    loader.want({{"b", [&](std::string&) { return picture(1); }}});
    EXPECT_EQ(starts, 1);  // tried once, not at every wish
    EXPECT_EQ(loader.pending(), 0u);
    SDL_Surface* s = nullptr;
    std::string error;
    EXPECT_FALSE(loader.take("a", s, error));  // the caller draws it itself
    EXPECT_FALSE(drawn);
}

TEST(ArtLoader, TheQueueFollowsTheLatestWishesOrder) {
    ArtLoader loader;
    std::promise<void> release;
    std::shared_future<void> go = release.get_future().share();
    std::mutex m;
    std::vector<std::string> order;
    auto draw = [&](const char* name) {
        return [&, name](std::string&) {
            std::lock_guard lock(m);
            order.push_back(name);
            return picture(1);
        };
    };
    loader.want({{"gate",
                  [go](std::string&) {
                      go.wait();
                      return picture(1);
                  }},
                 {"x", draw("x")},
                 {"y", draw("y")}});
    // The next tap makes "y" the most pressing and brings "z".
    loader.want(
        {{"gate", draw("gate again")}, {"z", draw("z")}, {"y", draw("y")}, {"x", draw("x")}});
    release.set_value();
    auto drawn = [&] {
        std::lock_guard lock(m);
        return order.size();
    };
    for (int i = 0; i < 400 && drawn() < 3; ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    std::lock_guard lock(m);
    EXPECT_EQ(order, (std::vector<std::string>{"z", "y", "x"}));
}

}  // namespace
}  // namespace bw
