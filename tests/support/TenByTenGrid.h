// SPDX-FileCopyrightText: 2026 The Skerrow developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QSize>

namespace TestSupport {

/// The grid's size in the tests of its pixels, the widget's alone and the
/// window's: 10 x 10 cells of 30 x 20 pixels, with a 5-pixel strip beyond
/// the last column and the last row.
inline const QSize TenByTenGrid(305, 205);

} // namespace TestSupport
