#pragma once

#include <QIcon>

/// The application's icon, built from the PNGs embedded at the sizes a window
/// icon is shown at (resources/IconSizes.cmake), for the window and the
/// application.
QIcon skerrowIcon();
