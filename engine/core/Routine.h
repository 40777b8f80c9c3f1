#pragma once
#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <utility>

#include "engine/core/Async.h"

namespace engine {

// A timed routine: a coroutine run by the scene on the main thread. It runs at once when
// started, up to its first wait, and is resumed in the routine phase of a later frame when
// what it waits for has come: the next frame, a time, a condition or an asynchronous result.
class Routine {
public:
    struct promise_type {
        std::function<bool()> ready;
        std::exception_ptr error;
        Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { error = std::current_exception(); }
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
    Routine& operator=(Routine&& other) noexcept {
        if (this != &other) {
            if (handle_) handle_.destroy();
            handle_ = std::exchange(other.handle_, {});
        }
        return *this;
    }
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine() {
        if (handle_) handle_.destroy();
    }

    Handle release() { return std::exchange(handle_, {}); }

private:
    explicit Routine(Handle h) : handle_(h) {}
    Handle handle_;
};

namespace detail {
std::int64_t routineClockMicros();
std::uint64_t routineClockFrame();

struct WaitCondition {
    std::function<bool()> condition;
    bool await_ready() const { return false; }
    void await_suspend(Routine::Handle h) { h.promise().ready = std::move(condition); }
    void await_resume() const {}
};
} // namespace detail

// Resumes in the next frame.
inline detail::WaitCondition nextFrame() {
    const auto frame = detail::routineClockFrame();
    return {[frame] { return detail::routineClockFrame() > frame; }};
}

// Resumes in the first frame at or after the given number of seconds from now.
inline detail::WaitCondition waitSeconds(double seconds) {
    const auto due = detail::routineClockMicros() + static_cast<std::int64_t>(seconds * 1e6 + 0.5);
    return {[due] { return detail::routineClockMicros() >= due; }};
}

// Resumes in the first frame in which the condition holds.
inline detail::WaitCondition waitUntil(std::function<bool()> condition) {
    return {std::move(condition)};
}

// Resumes when the asynchronous result is complete; gives its value.
template <class T>
struct WaitAsync {
    AsyncPtr<T> async;
    bool await_ready() const { return async->ready(); }
    void await_suspend(Routine::Handle h) {
        auto a = async;
        h.promise().ready = [a] { return a->ready(); };
    }
    const T& await_resume() const { return async->value(); }
};

template <class T>
WaitAsync<T> waitFor(AsyncPtr<T> async) { return {std::move(async)}; }

} // namespace engine
