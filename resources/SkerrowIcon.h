#pragma once

#include <QIcon>

/// The application's icon, built from the PNGs embedded at every rendered size
/// (16 to 64 pixels), for the window and the application.
QIcon skerrowIcon();
