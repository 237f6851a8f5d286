// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Memory for large tables: whole blocks of kLargeBlockBytes that the system
// may back with huge pages. A table of a million rows then costs the system
// a few dozen page faults instead of tens of thousands, which on some
// machines take longer than filling the table itself.

#include <cstddef>
#include <memory>
#include <vector>

namespace lumoset {

inline constexpr std::size_t kLargeBlockBytes = std::size_t{2} << 20;

// Room for `bytes` (rounded up to whole blocks), aligned to a block; throws
// std::bad_alloc. Free it with the same size.
void* allocateLarge(std::size_t bytes);
void freeLarge(void* memory, std::size_t bytes) noexcept;

// An allocator that takes requests of a block or more from allocateLarge()
// and smaller ones from the ordinary heap.
template <typename T>
struct LargeAllocator {
    using value_type = T;

    LargeAllocator() noexcept = default;
    template <typename U>
    LargeAllocator(const LargeAllocator<U>&) noexcept {}

    T* allocate(std::size_t n) {
        if (n * sizeof(T) < kLargeBlockBytes)
            return std::allocator<T>().allocate(n);
        return static_cast<T*>(allocateLarge(n * sizeof(T)));
    }
    void deallocate(T* memory, std::size_t n) noexcept {
        if (n * sizeof(T) < kLargeBlockBytes) {
            std::allocator<T>().deallocate(memory, n);
        } else {
            freeLarge(memory, n * sizeof(T));
        }
    }
    template <typename U>
    bool operator==(const LargeAllocator<U>&) const noexcept {
        return true;
    }
};

// A vector for the working arrays of work on large tables.
template <typename T>
using LargeVector = std::vector<T, LargeAllocator<T>>;

}  // namespace lumoset
