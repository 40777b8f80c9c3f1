#pragma once
#include <cstddef>
#include <memory>
#include <new>
#include <utility>

namespace engine {

// Where nodes and their components are made. The frame's walks go over behaviours, boxes and
// nodes in the order they were created; made one after another from large blocks, a node and
// the components added to it right after lie side by side in that same order, so a walk reads
// memory as it lies instead of jumping about the heap, and a scene ten times as large costs
// about ten times as much. A freed piece is kept by its size and handed to the next object of
// that size. Safe from any thread: the last owner of a node may let it go anywhere.
namespace creation_arena {
void* allocate(std::size_t bytes, std::size_t alignment);
void deallocate(void* piece, std::size_t bytes, std::size_t alignment) noexcept;
} // namespace creation_arena

template <class T>
struct CreationAllocator {
    using value_type = T;
    CreationAllocator() = default;
    template <class U>
    CreationAllocator(const CreationAllocator<U>&) {}

    T* allocate(std::size_t n) { return static_cast<T*>(creation_arena::allocate(n * sizeof(T), alignof(T))); }
    void deallocate(T* p, std::size_t n) noexcept { creation_arena::deallocate(p, n * sizeof(T), alignof(T)); }

    template <class U>
    bool operator==(const CreationAllocator<U>&) const { return true; }
};

// An object and its count of owners in one piece of the arena, like std::make_shared.
template <class T, class... Args>
std::shared_ptr<T> makeInCreationOrder(Args&&... args) {
    return std::allocate_shared<T>(CreationAllocator<T>{}, std::forward<Args>(args)...);
}

} // namespace engine
