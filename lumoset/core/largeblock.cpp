// SPDX-License-Identifier: GPL-3.0-or-later
#include "lumoset/core/largeblock.h"

#include <sys/mman.h>

#include <cstdint>
#include <new>

namespace lumoset {
namespace {

std::size_t wholeBlocks(std::size_t bytes) {
    return (bytes + kLargeBlockBytes - 1) / kLargeBlockBytes * kLargeBlockBytes;
}

}  // namespace

// Blocks come straight from the system, so that freed memory goes back to it
// at once, and aligned to a block, which huge pages need.
void* allocateLarge(std::size_t bytes) {
    const std::size_t size = wholeBlocks(bytes);
    const std::size_t room = size + kLargeBlockBytes;
    void* mapped =
        ::mmap(nullptr, room, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (mapped == MAP_FAILED)
        throw std::bad_alloc();
    const auto start = reinterpret_cast<std::uintptr_t>(mapped);
    const std::uintptr_t aligned = (start + kLargeBlockBytes - 1) & ~(kLargeBlockBytes - 1);
    if (aligned > start)
        ::munmap(mapped, aligned - start);
    if (const std::uintptr_t end = start + room; end > aligned + size)
        // NOLINTNEXTLINE(performance-no-int-to-ptr): the tail of our own mapping
        ::munmap(reinterpret_cast<void*>(aligned + size), end - aligned - size);
    void* memory = reinterpret_cast<void*>(aligned);  // NOLINT(performance-no-int-to-ptr)
#ifdef MADV_HUGEPAGE
    // Only advice: where huge pages are off or used up, small pages serve.
    ::madvise(memory, size, MADV_HUGEPAGE);
#endif
    return memory;
}

void freeLarge(void* memory, std::size_t bytes) noexcept {
    ::munmap(memory, wholeBlocks(bytes));
}

}  // namespace lumoset
