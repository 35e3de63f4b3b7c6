// SPDX-FileCopyrightText: 2026 The Skerrow developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "support/ScribbleOverFreedMemory.h"

#include <atomic>
#include <cstdlib>
#include <cstring>
#include <new>

#include <malloc.h>

namespace {

// Other threads free memory too, while the test sets this.
std::atomic<bool> scribbling{false};

} // namespace

ScribbleOverFreedMemory::ScribbleOverFreedMemory()
{
    scribbling = true;
}

ScribbleOverFreedMemory::~ScribbleOverFreedMemory()
{
    scribbling = false;
}

// The whole program's heap goes through these, so that what is freed can be
// scribbled over.
void *operator new(std::size_t size)
{
    if (void *memory = std::malloc(size ? size : 1))
        return memory;
    throw std::bad_alloc();
}

void operator delete(void *memory) noexcept
{
    // Called through a volatile pointer: the compiler drops a plain memset
    // of memory that is freed right after.
    static void *(*volatile const scribble)(void *, int, std::size_t) = std::memset;
    if (memory && scribbling)
        scribble(memory, 0xA5, malloc_usable_size(memory));
    std::free(memory);
}

void operator delete(void *memory, std::size_t) noexcept
{
    operator delete(memory);
}
