/*
 * Keeps a map of wished-for pictures and a queue of those not yet begun, both guarded by one
 * mutex. A wish goes from queued to drawing to done; want() replaces the set of wishes, work()
 * draws them one at a time on the thread, and take() removes one and hands its surface over.
 * Drawing itself runs with the mutex released, so neither side waits for the other's picture
 * unless it is the very one asked for.
 */
#include "platform/art_loader.h"

#include <cstdio>
#include <set>

namespace bw {

namespace {

// One picture: a draw that throws loses only that picture, with the reason.
SDL_Surface* run(const ArtLoader::Draw& draw, const std::string& key, std::string& error) {
    // Caught here because an exception that left the thread's function would end the program.
    try {
        return draw(error);
    } catch (const std::exception& e) {
        error = key + ": " + e.what();
    } catch (...) {
        error = key + ": the picture could not be drawn";
    }
    return nullptr;
}

}  // namespace

ArtLoader::~ArtLoader() {
    {
        // Set under the lock, so the thread cannot check the flag, miss the wake-up and then sleep
        // for good.
        std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    wake_.notify_all();
    // The join comes before the surfaces are freed, since a draw under way still stores its result
    // in the map.
    if (thread_.joinable()) thread_.join();
    for (auto& [_, w] : wishes_)
        if (w.surface) SDL_FreeSurface(w.surface);
}

void ArtLoader::want(std::vector<std::pair<std::string, Draw>> wishes) {
    {
        std::lock_guard lock(mutex_);
        if (no_thread_) return;
        std::set<std::string> keys;
        std::deque<std::string> queue;
        for (auto& [key, draw] : wishes) {
            // A key named twice keeps its first, more pressing place.
            if (!keys.insert(key).second) continue;
            Wish& w = wishes_[key];
            if (!w.draw && w.state == State::queued) w.draw = std::move(draw);
            // Wished for again while still being drawn: the result is kept after all.
            w.dropped = false;
            if (w.state == State::queued) queue.push_back(key);
        }
        for (auto it = wishes_.begin(); it != wishes_.end();) {
            Wish& w = it->second;
            if (keys.count(it->first)) {
                ++it;
            } else if (w.state == State::drawing) {
                w.dropped = true;  // the thread frees it when it is done
                ++it;
            } else {
                if (w.surface) SDL_FreeSurface(w.surface);
                it = wishes_.erase(it);
            }
        }
        queue_.swap(queue);  // in this call's order, most pressing first
        if (!thread_.joinable() && !queue_.empty()) {
            try {
                // The new thread blocks on the mutex until this call lets go of it, so it sees the
                // finished queue.
                thread_ = start_([this] { work(); });
            } catch (const std::exception& e) {
                std::fprintf(stderr, "brindlewood: pictures are drawn as needed only: %s\n",
                             e.what());
                // Set for good: later calls to want() return at once, and take() finds nothing.
                no_thread_ = true;
                for (auto& [_, w] : wishes_)
                    if (w.surface) SDL_FreeSurface(w.surface);
                wishes_.clear();
                queue_.clear();
            }
        }
    }
    wake_.notify_one();
}

bool ArtLoader::take(const std::string& key, SDL_Surface*& surface, std::string& error) {
    std::unique_lock lock(mutex_);
    auto it = wishes_.find(key);
    if (it == wishes_.end() || it->second.dropped) return false;
    if (it->second.state == State::queued) {
        // Needed now: drawn here rather than after the rest of the queue.
        std::erase(queue_, key);
        Draw draw = std::move(it->second.draw);
        // Taken out of the map before the lock is released, so the thread cannot draw it a second
        // time.
        wishes_.erase(it);
        lock.unlock();
        surface = run(draw, key, error);
        return true;
    }
    // The thread is on it already, so waiting for the rest costs less than starting over. A failed
    // draw also ends as done, with a null surface and the reason in the error.
    drawn_.wait(lock, [&] { return wishes_.at(key).state == State::done; });
    it = wishes_.find(key);
    surface = it->second.surface;
    error = std::move(it->second.error);
    wishes_.erase(it);
    return true;
}

// Counts finished pictures nobody has taken and dropped ones still being drawn, not just the
// queue.
std::size_t ArtLoader::pending() const {
    std::lock_guard lock(mutex_);
    return wishes_.size();
}

void ArtLoader::work() {
    std::unique_lock lock(mutex_);
    while (true) {
        wake_.wait(lock, [&] { return stopping_ || !queue_.empty(); });
        // Stopping wins over a queue that still holds work; those wishes are never drawn.
        if (stopping_) return;
        const std::string key = queue_.front();
        queue_.pop_front();
        auto it = wishes_.find(key);
        if (it == wishes_.end() || it->second.state != State::queued) continue;
        it->second.state = State::drawing;
        // Nobody else touches a wish being drawn, so its draw can be moved out.
        Draw draw = std::move(it->second.draw);
        lock.unlock();
        std::string error;
        SDL_Surface* surface = run(draw, key, error);
        draw = nullptr;  // whatever it holds goes here, not under the lock
        lock.lock();
        it = wishes_.find(key);  // the map may have changed meanwhile, not this entry
        if (it->second.dropped) {
            if (surface) SDL_FreeSurface(surface);
            wishes_.erase(it);
        } else {
            it->second.surface = surface;
            it->second.error = std::move(error);
            it->second.state = State::done;
        }
        drawn_.notify_all();
    }
}

}  // namespace bw
