#pragma once
#include <memory>
#include <stdexcept>
#include <string>
#include <utility>

namespace engine {

// One service of a set (the platform, the outside services). Using a slot that holds
// nothing throws std::logic_error naming the service, rather than crashing on a null
// pointer.
template <class T>
class ServiceSlot {
public:
    explicit ServiceSlot(const char* name) : name_(name) {}

    template <class U>
    ServiceSlot& operator=(std::unique_ptr<U> service) {
        service_ = std::move(service);
        return *this;
    }

    T& get() const {
        if (!service_) throw std::logic_error(std::string("the platform has no ") + name_);
        return *service_;
    }
    T& operator*() const { return get(); }
    T* operator->() const { return &get(); }
    explicit operator bool() const { return service_ != nullptr; }

private:
    const char* name_;
    std::unique_ptr<T> service_;
};

// The one installed set of kind T for the process.
template <class T>
std::unique_ptr<T>& installedSet() {
    static std::unique_ptr<T> current;
    return current;
}

// Installs a set, destroying the one installed before (null uninstalls). The old set is
// destroyed after the new one is in place, so its destructors never see a half-installed
// state.
template <class T>
void installSet(std::unique_ptr<T> replacement) {
    std::unique_ptr<T> old = std::move(installedSet<T>());
    installedSet<T>() = std::move(replacement);
}

// Installs a set for a scope and puts the previous one back afterwards.
template <class T>
class ScopedSet {
public:
    explicit ScopedSet(std::unique_ptr<T> replacement) : previous_(std::move(installedSet<T>())) {
        installedSet<T>() = std::move(replacement);
    }
    ~ScopedSet() { installSet(std::move(previous_)); }
    ScopedSet(const ScopedSet&) = delete;
    ScopedSet& operator=(const ScopedSet&) = delete;

private:
    std::unique_ptr<T> previous_;
};

} // namespace engine
