// SPDX-FileCopyrightText: 2026 The Skerrow developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// A loadable library that is no Qt plugin: it exports a plain function, as
// the audio player was once exported.
extern "C" __attribute__((visibility("default"))) int skerrowPlainLibrary()
{
    return 0;
}
