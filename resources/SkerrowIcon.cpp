// SPDX-FileCopyrightText: 2026 The Skerrow developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "resources/SkerrowIcon.h"

#include <QString>

namespace {

// The sizes embedded for the window, from resources/IconSizes.cmake.
constexpr int iconSizes[] = {SKERROW_WINDOW_ICON_SIZES};

} // namespace

QIcon skerrowIcon()
{
    QIcon icon;
    for (int size : iconSizes)
        icon.addFile(QStringLiteral(":/icons/skerrow-%1.png").arg(size), QSize{size, size});
    return icon;
}
