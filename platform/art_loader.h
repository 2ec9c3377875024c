#pragma once
// Draws pictures from their files on a thread of its own, ahead of need, so
// that a tap which brings a new backdrop does not wait for it to be drawn.
// Only file-to-pixels work runs there (SVG and PNG decoding into surfaces of
// its own); everything that touches the renderer or the fonts stays on the
// calling thread. The thread starts with the first wish; where it cannot be
// started, wishes are let go and every picture is drawn when it is needed.
// A draw that throws loses that one picture, wherever it runs: its error
// comes back with it.
#include <SDL.h>

#include <condition_variable>
#include <deque>
#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <utility>
#include <vector>

namespace bw {

class ArtLoader {
public:
    // Draws one picture; must be safe to run on another thread.
    using Draw = std::function<SDL_Surface*(std::string& error)>;

    // How the thread is started; a stand-in may throw, as std::thread does when
    // the system has no thread to give.
    using Starter = std::function<std::thread(std::function<void()>)>;
    explicit ArtLoader(Starter start =
                           [](std::function<void()> run) { return std::thread(std::move(run)); })
        : start_(std::move(start)) {}
    ~ArtLoader();
    ArtLoader(const ArtLoader&) = delete;
    ArtLoader& operator=(const ArtLoader&) = delete;

    // The pictures wanted now, most pressing first: the queue takes their
    // order, and any earlier wish that is not among them is dropped, drawn or
    // not.
    void want(std::vector<std::pair<std::string, Draw>> wishes);
    // Hands over the picture wished for as `key`, drawing it at once if the
    // thread has not come to it and waiting if it is being drawn. False when
    // nothing was wished for under that key (the caller draws it itself).
    bool take(const std::string& key, SDL_Surface*& surface, std::string& error);
    // How many wishes are queued, being drawn or waiting to be taken.
    std::size_t pending() const;

private:
    enum class State { queued, drawing, done };
    struct Wish {
        Draw draw;
        State state = State::queued;
        bool dropped = false;  // no longer wanted while it was being drawn
        SDL_Surface* surface = nullptr;
        std::string error;
    };
    void work();

    mutable std::mutex mutex_;
    std::condition_variable wake_, drawn_;
    std::map<std::string, Wish> wishes_;
    std::deque<std::string> queue_;
    bool stopping_ = false;
    bool no_thread_ = false;  // it could not be started: nothing is drawn ahead
    Starter start_;
    std::thread thread_;
};

}  // namespace bw
