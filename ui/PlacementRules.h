// SPDX-FileCopyrightText: 2026 The Skerrow developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QMargins>
#include <QRect>
#include <QSize>

/// Where a window of the `wanted` client size opens in a screen's
/// `available` area, given the window frame's margins: centred, frame
/// included, at the wanted size when that fits, else as large as fits, so
/// that no part of the window lies off the screen. A `minimum` size that
/// still does not fit keeps the window's top left on the screen. Returns
/// the client geometry, frame excluded.
QRect placeWindow(QRect available, QMargins frame, QSize wanted, QSize minimum);

/// The part of a `screen` a window may fill where the platform cannot see
/// the desktop's panels (Wayland): the whole screen when the `wanted`
/// client size and its `frame` fit on it, else the screen less
/// `panelAllowance` at the top, so that a window sized to it leaves room for
/// a panel wherever the compositor puts it.
QRect roomBesidePanels(QRect screen, QMargins frame, QSize wanted, int panelAllowance);

/// A base size for the window manager's resize steps from which the steps
/// reach the `wanted` client size at this device pixel `ratio`. Qt asks an
/// X window manager for steps of one logical pixel rounded to whole device
/// pixels (two at a ratio of 1.5), counted from the base size, which Qt
/// rounds alike; without a base, Qt 6.8 lets the window manager count from
/// the minimum size, and a window asked for an even width may get one
/// pixel less. Both sizes are in logical pixels.
QSize resizeStepBase(QSize wanted, qreal ratio);
