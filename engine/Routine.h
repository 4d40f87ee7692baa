#pragma once
#if __has_include(<coroutine>)
#include <coroutine>
namespace coro = std;
#else
// The browser build's library still keeps coroutines under experimental.
#include <experimental/coroutine>
namespace coro = std::experimental;
#endif
#include <exception>
#include <memory>
#include <string>

#include "engine/Handle.h"

// A timed routine: a C++20 coroutine that waits for the next frame or for seconds.
// Copies share one instance, so a routine kept by the game can be stopped and started
// again; it then resumes after its last wait.
class Routine {
public:
    enum class Wait { None, NextFrame, Seconds, Routine };

    struct State;
    struct promise_type {
        Wait wait = Wait::None;
        double seconds = 0;
        std::shared_ptr<State> awaited;  // for Wait::Routine
        Routine get_return_object();
        coro::suspend_always initial_suspend() noexcept { return {}; }
        coro::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { std::terminate(); }
        // co_await on another, already started routine waits until it ends.
        auto await_transform(Routine other);
        template <class A>
        A&& await_transform(A&& a) { return static_cast<A&&>(a); }
    };
    using Handle = coro::coroutine_handle<promise_type>;

    struct State {
        explicit State(Handle h) : handle(h) {}
        ~State() { if (handle) handle.destroy(); }
        State(const State&) = delete;
        State& operator=(const State&) = delete;
        Handle handle;
        ComponentRef owner;
        std::string name;     // set when started by name
        bool running = false;  // listed with the scheduler
        long waitFrame = 0;    // the frame the last wait began in
        double due = 0;        // for Wait::Seconds
        bool done() const { return !handle || handle.done(); }
    };

    Routine() = default;
    explicit Routine(std::shared_ptr<State> s) : state_(std::move(s)) {}
    bool valid() const { return state_ != nullptr; }
    bool done() const { return !state_ || state_->done(); }
    bool running() const { return state_ && state_->running; }
    const std::shared_ptr<State>& state() const { return state_; }

private:
    std::shared_ptr<State> state_;
};

inline Routine Routine::promise_type::get_return_object() {
    return Routine(std::make_shared<State>(Handle::from_promise(*this)));
}

struct NextFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const noexcept { h.promise().wait = Routine::Wait::NextFrame; }
    void await_resume() const noexcept {}
};

struct WaitSeconds {
    double seconds;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const noexcept {
        h.promise().wait = Routine::Wait::Seconds;
        h.promise().seconds = seconds;
    }
    void await_resume() const noexcept {}
};

struct WaitRoutine {
    std::shared_ptr<Routine::State> other;
    bool await_ready() const noexcept { return !other || other->done(); }
    void await_suspend(Routine::Handle h) const noexcept {
        h.promise().wait = Routine::Wait::Routine;
        h.promise().awaited = other;
    }
    void await_resume() const noexcept {}
};

inline auto Routine::promise_type::await_transform(Routine other) { return WaitRoutine{other.state()}; }

inline NextFrame nextFrame() { return {}; }
inline WaitSeconds waitSeconds(double s) { return {s}; }
