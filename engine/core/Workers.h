#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>
#include <utility>
#include <vector>

namespace engine {

// A few threads that take jobs in the order given. They start with the first job; jobs not begun when it goes are
// dropped, so whatever a job works out must also be reachable on the spot (see `Ahead`).
class Workers {
public:
    explicit Workers(unsigned count = fittingCount()) : count(count) {}
    Workers(const Workers&) = delete;
    ~Workers();

    void post(std::function<void()> job);

    // Leaves a core to the thread that draws, and stays small: many threads that fault in fresh memory together
    // mostly wait for each other in the kernel.
    static unsigned fittingCount();

private:
    void work();

    const unsigned count;
    std::mutex lock;
    std::condition_variable woken;
    std::deque<std::function<void()>> jobs;
    std::vector<std::thread> threads;
    bool stopping = false;
};

// A value that workers work out ahead of need. Whoever takes it before a worker has begun works it out on the spot,
// so nothing waits behind the queue; once a worker has begun, the taker waits for it. It is worked out once, and not
// at all by a worker once every copy of it is gone.
template <class T> class Ahead {
public:
    // Without workers it is worked out when taken.
    Ahead(std::function<T()> work, Workers* workers) : state(std::make_shared<State>()) {
        state->work = std::move(work);
        if (workers)
            workers->post([wanted = std::weak_ptr(state)] {
                if (const auto state = wanted.lock()) state->runIfWaiting();
            });
    }

    // True once a worker has worked it out, so that taking it would not wait.
    bool isReady() const {
        const std::scoped_lock guard(state->lock);
        return state->value.has_value();
    }

    // Once only: the value moves out.
    T take() {
        std::unique_lock guard(state->lock);
        if (auto work = std::exchange(state->work, nullptr)) {
            guard.unlock();
            return work();
        }
        state->done.wait(guard, [this] { return state->value.has_value(); });
        return std::move(*state->value);
    }

private:
    struct State {
        std::mutex lock;
        std::condition_variable done;
        std::function<T()> work;  // empty once someone has begun it
        std::optional<T> value;

        void runIfWaiting() {
            std::unique_lock guard(lock);
            const auto begun = std::exchange(work, nullptr);
            if (!begun) return;
            guard.unlock();
            T result = begun();
            guard.lock();
            value = std::move(result);
            done.notify_all();
        }
    };

    std::shared_ptr<State> state;
};

}  // namespace engine
