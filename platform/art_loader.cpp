/*
 * Runs picture drawing on one worker thread, with mutex_ guarding the wishes, the queue and the
 * stop flag. want() queues keys, work() draws them with the lock released, and take() removes the
 * finished entry and passes its surface to the caller. Dropping a wish frees its surface here, or
 * in the worker if it is being drawn at that moment.
 */
#include "platform/art_loader.h"

#include <set>

namespace bw {

// A drawing under way is finished before join returns; only then can the leftover surfaces be
// freed without the worker touching them.
ArtLoader::~ArtLoader() {
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    wake_.notify_all();
    if (thread_.joinable()) thread_.join();
    for (auto& [_, w] : wishes_)
        if (w.surface) SDL_FreeSurface(w.surface);
}

void ArtLoader::want(std::vector<std::pair<std::string, Draw>> wishes) {
    std::set<std::string> keys;
    {
        std::lock_guard lock(mutex_);
        for (auto& [key, draw] : wishes) {
            keys.insert(key);
            // A known key keeps its state and any finished picture, and the new Draw is ignored.
            if (wishes_.count(key)) continue;
            wishes_[key].draw = std::move(draw);
            queue_.push_back(key);
        }
        for (auto it = wishes_.begin(); it != wishes_.end();) {
            Wish& w = it->second;
            if (keys.count(it->first)) {
                // Wanted again before the worker finished, so its result is kept after all.
                w.dropped = false;
                ++it;
            } else if (w.state == State::drawing) {
                w.dropped = true;  // the thread frees it when it is done
                ++it;
            } else {
                if (w.surface) SDL_FreeSurface(w.surface);
                it = wishes_.erase(it);
            }
        }
        std::erase_if(queue_, [&](const std::string& k) { return !wishes_.count(k); });
        if (!thread_.joinable() && !queue_.empty()) thread_ = std::thread([this] { work(); });
    }
    wake_.notify_one();
}

// True means only that the wish was found: a failed draw also gives true, with whatever surface
// and error it returned.
bool ArtLoader::take(const std::string& key, SDL_Surface*& surface, std::string& error) {
    std::unique_lock lock(mutex_);
    auto it = wishes_.find(key);
    if (it == wishes_.end() || it->second.dropped) return false;
    if (it->second.state == State::queued) {
        // Needed now: drawn here rather than after the rest of the queue.
        std::erase(queue_, key);
        Draw draw = std::move(it->second.draw);
        wishes_.erase(it);
        // Unlocked so the worker can go on while this picture is drawn.
        lock.unlock();
        surface = draw(error);
        return true;
    }
    drawn_.wait(lock, [&] { return wishes_.at(key).state == State::done; });
    it = wishes_.find(key);
    surface = it->second.surface;
    error = std::move(it->second.error);
    wishes_.erase(it);
    return true;
}

std::size_t ArtLoader::pending() const {
    std::lock_guard lock(mutex_);
    return wishes_.size();
}

void ArtLoader::work() {
    std::unique_lock lock(mutex_);
    while (true) {
        wake_.wait(lock, [&] { return stopping_ || !queue_.empty(); });
        if (stopping_) return;
        const std::string key = queue_.front();
        queue_.pop_front();
        auto it = wishes_.find(key);
        if (it == wishes_.end() || it->second.state != State::queued) continue;
        it->second.state = State::drawing;
        Draw draw = it->second.draw;
        lock.unlock();
        std::string error;
        SDL_Surface* surface = draw(error);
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
