#include "engine/core/CreationArena.h"

#include <array>
#include <mutex>
#include <vector>

#ifdef __linux__
#include <sys/mman.h>
#endif

namespace engine::creation_arena {
namespace {

#if defined(__SANITIZE_ADDRESS__)
#define ARENA_BYPASSED_FOR_ADDRESS_CHECKER 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define ARENA_BYPASSED_FOR_ADDRESS_CHECKER 1
#endif
#endif

constexpr std::size_t kLine = 64;
constexpr std::size_t kLargest = 1024;  // larger objects are rare: they go to the heap
// Blocks the size of a large page, which the system is asked to back with one: a walk over
// many nodes then needs one address translation per block instead of one per few nodes.
constexpr std::size_t kBlockBytes = std::size_t{2} << 20;

// What the standard library keeps in front of an object made by std::allocate_shared (its
// counts of owners): learnt once, by making one, so that objects can begin on a cache line.
void* recordedPiece = nullptr;

template <class T>
struct Recorder {
    using value_type = T;
    Recorder() = default;
    template <class U>
    Recorder(const Recorder<U>&) {}
    T* allocate(std::size_t n) {
        recordedPiece = ::operator new(n * sizeof(T));
        return static_cast<T*>(recordedPiece);
    }
    void deallocate(T* p, std::size_t) noexcept { ::operator delete(p); }
    template <class U>
    bool operator==(const Recorder<U>&) const { return true; }
};

std::size_t countsBefore() {
    static const std::size_t bytes = [] {
        const auto probe = std::allocate_shared<void*>(Recorder<void*>{});
        return static_cast<std::size_t>(reinterpret_cast<std::byte*>(probe.get()) - static_cast<std::byte*>(recordedPiece));
    }();
    return bytes;
}

struct FreePiece {
    FreePiece* next;
};

// Pieces are whole cache lines, placed so that the object after the counts begins a line:
// what a walk reads of a node, or of a behaviour, then lies in as few lines as it can.
class Arena {
public:
    Arena() : lead_((kLine - countsBefore() % kLine) % kLine) {}

    void* allocate(std::size_t bytes) {
        const std::size_t lines = linesFor(bytes);
        std::lock_guard lock(mutex_);
        if (FreePiece*& freed = freed_[lines]) return std::exchange(freed, freed->next);
        if (left_ < lines * kLine) newBlock();
        void* piece = next_;
        next_ += lines * kLine;
        left_ -= lines * kLine;
        return piece;
    }

    void deallocate(void* piece, std::size_t bytes) noexcept {
        const std::size_t lines = linesFor(bytes);
        std::lock_guard lock(mutex_);
        freed_[lines] = new (piece) FreePiece{freed_[lines]};
    }

    // Pieces begin a fixed lead past a line, so they are aligned to the lead's lowest bit.
    bool fits(std::size_t bytes, std::size_t alignment) const {
        const std::size_t pieceAlignment = lead_ == 0 ? kLine : lead_ & (~lead_ + 1);
        return bytes <= kLargest && alignment <= pieceAlignment;
    }

private:
    static std::size_t linesFor(std::size_t bytes) { return (bytes + kLine - 1) / kLine; }

    // What is left of the current block is too small for this object and stays unused: a
    // block holds thousands of objects.
    void newBlock() {
        auto* block = static_cast<std::byte*>(::operator new(kBlockBytes, std::align_val_t{kBlockBytes}));
#ifdef __linux__
        madvise(block, kBlockBytes, MADV_HUGEPAGE);
#endif
        blocks_.push_back(block);
        next_ = block + lead_;
        left_ = (kBlockBytes - lead_) / kLine * kLine;
    }

    const std::size_t lead_;
    std::mutex mutex_;
    std::array<FreePiece*, kLargest / kLine + 1> freed_{};
    std::vector<std::byte*> blocks_;  // kept for the program's life, as the pieces are reused
    std::byte* next_ = nullptr;
    std::size_t left_ = 0;
};

// Never destroyed: objects may be freed during the program's exit, after any static would be.
Arena& arena() {
    static Arena* const instance = new Arena;
    return *instance;
}

bool fromArena(std::size_t bytes, std::size_t alignment) {
#ifdef ARENA_BYPASSED_FOR_ADDRESS_CHECKER
    // Under the address checker every object keeps its own allocation, so that a use after
    // free is still caught.
    (void)bytes;
    (void)alignment;
    return false;
#else
    return arena().fits(bytes, alignment);
#endif
}

} // namespace

void* allocate(std::size_t bytes, std::size_t alignment) {
    if (fromArena(bytes, alignment)) return arena().allocate(bytes);
    return ::operator new(bytes, std::align_val_t{alignment});
}

void deallocate(void* piece, std::size_t bytes, std::size_t alignment) noexcept {
    if (fromArena(bytes, alignment)) arena().deallocate(piece, bytes);
    else ::operator delete(piece, std::align_val_t{alignment});
}

} // namespace engine::creation_arena
