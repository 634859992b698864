/*
 * Runs posted jobs on threads that share one queue, one lock and one stop flag.
 */
#include "engine/core/Workers.h"

#include <algorithm>

namespace engine {

Workers::~Workers() {
    {
        const std::scoped_lock guard(lock);
        stopping = true;
        jobs.clear();
    }
    woken.notify_all();
    for (auto& thread : threads) thread.join();
}

void Workers::post(std::function<void()> job) {
    {
        const std::scoped_lock guard(lock);
        jobs.push_back(std::move(job));
        // Each post adds one thread until there are `count`.
        if (threads.size() < count) threads.emplace_back([this] { work(); });
    }
    woken.notify_one();
}

// Eight cores give 6; an unknown number, reported as 0, gives 1.
unsigned Workers::fittingCount() { return std::clamp(std::thread::hardware_concurrency(), 2u, 7u) - 1; }

void Workers::work() {
    for (std::unique_lock guard(lock);;) {
        woken.wait(guard, [this] { return stopping || !jobs.empty(); });
        if (stopping) return;
        auto job = std::move(jobs.front());
        jobs.pop_front();
        // The job runs unlocked, so other threads can take jobs and the job itself can post.
        guard.unlock();
        job();
        guard.lock();
    }
}

}  // namespace engine
