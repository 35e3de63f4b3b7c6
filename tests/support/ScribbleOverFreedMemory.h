// SPDX-FileCopyrightText: 2026 The Skerrow developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

/// While it lives, memory freed through delete is overwritten before it goes
/// back to the heap: a read of a deleted object then finds pointers that lead
/// nowhere and crashes, without a sanitizer as with one.
///
/// It works through the program's own operator new and delete, in
/// ScribbleOverFreedMemory.cpp, which the test links in. They live in a file
/// of their own so that no caller sees inside them: a compiler that inlined
/// them would take malloc and delete for a mismatched pair.
class ScribbleOverFreedMemory
{
public:
    ScribbleOverFreedMemory();
    ~ScribbleOverFreedMemory();
    ScribbleOverFreedMemory(const ScribbleOverFreedMemory &) = delete;
    ScribbleOverFreedMemory &operator=(const ScribbleOverFreedMemory &) = delete;
};
