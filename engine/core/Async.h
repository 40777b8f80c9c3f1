#pragma once
#include <functional>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

namespace engine {

// The result of an operation that completes later, always completed on the main thread.
// Routines wait for it; callers may also attach continuations.
template <class T>
class Async {
public:
    bool ready() const { return value_.has_value(); }
    const T& value() const { return *value_; }

    void complete(T value) {
        value_ = std::move(value);
        auto continuations = std::move(continuations_);
        for (auto& next : continuations) next(*value_);
    }

    // Runs at once when already complete, otherwise when complete() is called.
    void then(std::function<void(const T&)> next) {
        if (ready()) next(*value_);
        else continuations_.push_back(std::move(next));
    }

private:
    std::optional<T> value_;
    std::vector<std::function<void(const T&)>> continuations_;
};

template <class T>
using AsyncPtr = std::shared_ptr<Async<T>>;

template <class T>
AsyncPtr<T> makeAsync() { return std::make_shared<Async<T>>(); }

} // namespace engine
