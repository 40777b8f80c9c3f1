#pragma once
#include <functional>
#include <vector>

namespace engine::ui {

// A list of handlers called in the order they were added. Handlers may add or clear
// handlers while being called; the change takes effect at the next call.
template <class... Args>
class Signal {
public:
    using Handler = std::function<void(Args...)>;

    void add(Handler handler) { handlers_.push_back(std::move(handler)); }
    void clear() { handlers_.clear(); }
    bool empty() const { return handlers_.empty(); }

    void operator()(Args... args) const {
        const auto snapshot = handlers_;
        for (const auto& handler : snapshot) handler(args...);
    }

private:
    std::vector<Handler> handlers_;
};

} // namespace engine::ui
