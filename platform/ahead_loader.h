#pragma once
// Makes things ahead of need on a thread of its own (pictures, music), so that
// a tap which shows or starts one does not wait for it to be made. What is
// wished for is made in the order wished, handed over once, made at once by
// whoever needs it before the thread comes to it (or waited for while the
// thread is making it), and let go when it is no longer wished for. The thread
// starts with the first wish; where it cannot be started, wishes are let go
// and everything is made when it is needed. A make that throws loses that one
// thing, wherever it runs: its error comes back with it.
#include <algorithm>
#include <condition_variable>
#include <deque>
#include <exception>
#include <functional>
#include <map>
#include <mutex>
#include <set>
#include <string>
#include <thread>
#include <utility>
#include <vector>

namespace bw {

// How a loader's thread is started; a stand-in may throw, as std::thread does
// when the system has no thread to give.
using ThreadStarter = std::function<std::thread(std::function<void()>)>;
std::thread own_thread(std::function<void()> run);
// The one line said when a loader cannot have its thread.
void say_made_as_needed(const std::string& what, const std::exception& why);

template <class Made>
class AheadLoader {
public:
    // Makes one thing; must be safe to run on another thread.
    using Make = std::function<Made(std::string& error)>;
    using Starter = ThreadStarter;
    // Frees a made thing nobody took; none where Made frees itself.
    using LetGo = void (*)(Made&);

    // `what` names the things made, for the line said when there is no thread.
    explicit AheadLoader(std::string what, LetGo let_go = nullptr, Starter start = own_thread)
        : what_(std::move(what)), let_go_(let_go), start_(std::move(start)) {}
    ~AheadLoader() {
        {
            std::lock_guard lock(mutex_);
            stopping_ = true;
        }
        wake_.notify_all();
        if (thread_.joinable()) thread_.join();
        for (auto& [_, w] : wishes_) let_go(w.made);
    }
    AheadLoader(const AheadLoader&) = delete;
    AheadLoader& operator=(const AheadLoader&) = delete;

    // The things wanted now, most pressing first: the queue takes their order,
    // and any earlier wish that is not among them is dropped, made or not.
    void want(std::vector<std::pair<std::string, Make>> wishes) {
        {
            std::lock_guard lock(mutex_);
            if (no_thread_) return;
            std::set<std::string> keys;
            std::deque<std::string> queue;
            for (auto& [key, make] : wishes) {
                if (!keys.insert(key).second) continue;
                Wish& w = wishes_[key];
                if (!w.make && w.state == State::queued) w.make = std::move(make);
                w.dropped = false;
                if (w.state == State::queued) queue.push_back(key);
            }
            for (auto it = wishes_.begin(); it != wishes_.end();) {
                Wish& w = it->second;
                if (keys.count(it->first)) {
                    ++it;
                } else if (w.state == State::making) {
                    w.dropped = true;  // the thread lets it go when it is done
                    ++it;
                } else {
                    let_go(w.made);
                    it = wishes_.erase(it);
                }
            }
            queue_.swap(queue);  // in this call's order, most pressing first
            if (!thread_.joinable() && !queue_.empty()) {
                try {
                    thread_ = start_([this] { work(); });
                } catch (const std::exception& e) {
                    say_made_as_needed(what_, e);
                    no_thread_ = true;
                    for (auto& [_, w] : wishes_) let_go(w.made);
                    wishes_.clear();
                    queue_.clear();
                }
            }
        }
        wake_.notify_one();
    }

    // Hands over the thing wished for as `key`, making it at once if the
    // thread has not come to it and waiting if it is being made. False when
    // nothing was wished for under that key (the caller makes it itself).
    bool take(const std::string& key, Made& made, std::string& error) {
        std::unique_lock lock(mutex_);
        auto it = wishes_.find(key);
        if (it == wishes_.end() || it->second.dropped) return false;
        if (it->second.state == State::queued) {
            // Needed now: made here rather than after the rest of the queue.
            std::erase(queue_, key);
            Make make = std::move(it->second.make);
            wishes_.erase(it);
            lock.unlock();
            made = make_now(make, key, error);
            return true;
        }
        made_.wait(lock, [&] { return wishes_.at(key).state == State::done; });
        it = wishes_.find(key);
        made = std::move(it->second.made);
        error = std::move(it->second.error);
        wishes_.erase(it);
        return true;
    }

    // How many wishes are queued, being made or waiting to be taken.
    std::size_t pending() const {
        std::lock_guard lock(mutex_);
        return wishes_.size();
    }
    // How many are queued or being made: the thread's work still to do.
    std::size_t unfinished() const {
        std::lock_guard lock(mutex_);
        return static_cast<std::size_t>(
            std::count_if(wishes_.begin(), wishes_.end(),
                          [](const auto& w) { return w.second.state != State::done; }));
    }

    // Makes one thing here, as the thread would: a make that throws loses only
    // that thing, with the reason.
    static Made make_now(const Make& make, const std::string& key, std::string& error) {
        try {
            return make(error);
        } catch (const std::exception& e) {
            error = key + ": " + e.what();
        } catch (...) {
            error = key + ": could not be made";
        }
        return Made{};
    }

private:
    enum class State { queued, making, done };
    struct Wish {
        Make make;
        State state = State::queued;
        bool dropped = false;  // no longer wanted while it was being made
        Made made{};
        std::string error;
    };

    void let_go(Made& made) const {
        if (let_go_) let_go_(made);
        made = Made{};
    }

    void work() {
        std::unique_lock lock(mutex_);
        while (true) {
            wake_.wait(lock, [&] { return stopping_ || !queue_.empty(); });
            if (stopping_) return;
            const std::string key = queue_.front();
            queue_.pop_front();
            auto it = wishes_.find(key);
            if (it == wishes_.end() || it->second.state != State::queued) continue;
            it->second.state = State::making;
            // Nobody else touches a wish being made, so its make can be moved out.
            Make make = std::move(it->second.make);
            lock.unlock();
            std::string error;
            Made made = make_now(make, key, error);
            make = nullptr;  // whatever it holds goes here, not under the lock
            lock.lock();
            it = wishes_.find(key);  // the map may have changed meanwhile, not this entry
            if (it->second.dropped) {
                Made gone = std::move(made);
                wishes_.erase(it);
                // A large thing is freed outside the lock, so a taker never waits on it.
                lock.unlock();
                let_go(gone);
                lock.lock();
            } else {
                it->second.made = std::move(made);
                it->second.error = std::move(error);
                it->second.state = State::done;
            }
            made_.notify_all();
        }
    }

    const std::string what_;
    const LetGo let_go_;
    mutable std::mutex mutex_;
    std::condition_variable wake_, made_;
    std::map<std::string, Wish> wishes_;
    std::deque<std::string> queue_;
    bool stopping_ = false;
    bool no_thread_ = false;  // it could not be started: nothing is made ahead
    Starter start_;
    std::thread thread_;
};

}  // namespace bw
