// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// BlockVector: a sequence of values kept in blocks of a fixed number of
// values. It grows without ever moving what it holds to a larger block of
// memory, so a grid of a million rows neither needs one huge allocation nor
// twice its size for a moment while growing; an index still finds its value
// in constant time. Inserting or erasing in the middle moves the values
// behind the place by one, as a plain array does.
//
// The blocks are the large blocks of largeblock.h, unless a test asks
// for small ones to see values cross from block to block.

#include <cstddef>
#include <memory>
#include <new>
#include <type_traits>
#include <utility>
#include <vector>

#include "lumoset/core/largeblock.h"

namespace lumoset {

template <typename T, std::size_t BlockSize = kLargeBlockBytes / sizeof(T)>
class BlockVector {
    static_assert(BlockSize > 0);
    static_assert(std::is_nothrow_default_constructible_v<T> && std::is_trivially_copyable_v<T> &&
                  std::is_trivially_destructible_v<T>);
    static constexpr bool kLargeBlocks =
        BlockSize * sizeof(T) <= kLargeBlockBytes && 2 * BlockSize * sizeof(T) > kLargeBlockBytes;

  public:
    std::size_t size() const noexcept { return m_size; }
    bool empty() const noexcept { return m_size == 0; }

    T& operator[](std::size_t i) noexcept { return m_blocks[i / BlockSize][i % BlockSize]; }
    const T& operator[](std::size_t i) const noexcept {
        return m_blocks[i / BlockSize][i % BlockSize];
    }

    void push_back(const T& value) {
        if (m_size == m_blocks.size() * BlockSize)
            m_blocks.push_back(newBlock());
        (*this)[m_size++] = value;
    }

    // Puts `value` at `position` (at most size()), the values from there on
    // moving back by one.
    void insert(std::size_t position, const T& value) {
        push_back(value);
        for (std::size_t i = m_size - 1; i > position; --i) (*this)[i] = (*this)[i - 1];
        (*this)[position] = value;
    }

    // Removes the value at `position`, the values behind it moving up.
    void erase(std::size_t position) {
        for (std::size_t i = position; i + 1 < m_size; ++i) (*this)[i] = (*this)[i + 1];
        --m_size;
        (*this)[m_size] = T();
        if (m_size + BlockSize <= m_blocks.size() * BlockSize)
            m_blocks.pop_back();  // an empty block at the end
    }

    void clear() noexcept {
        m_blocks.clear();
        m_blocks.shrink_to_fit();
        m_size = 0;
    }

  private:
    struct FreeBlock {
        void operator()(T* block) const noexcept {
            if constexpr (kLargeBlocks) {
                freeLarge(block, kLargeBlockBytes);
            } else {
                delete[] block;
            }
        }
    };
    using Block = std::unique_ptr<T[], FreeBlock>;

    static Block newBlock() {
        if constexpr (kLargeBlocks) {
            T* block = static_cast<T*>(allocateLarge(kLargeBlockBytes));
            for (std::size_t i = 0; i < BlockSize; ++i) new (block + i) T();
            return Block(block);
        } else {
            return Block(new T[BlockSize]());
        }
    }

    std::vector<Block> m_blocks;
    std::size_t m_size = 0;
};

}  // namespace lumoset
