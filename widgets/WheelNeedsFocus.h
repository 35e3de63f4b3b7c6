// SPDX-FileCopyrightText: 2026 The Skerrow developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QObject>

/// An event filter that keeps the wheel from the widgets it watches while
/// they lack the focus: a wheel turned over a spin box while scrolling past
/// it changes nothing, and goes on to the widgets behind it as if the box
/// were not there. Install it on each widget to watch; it works on what it
/// is installed on only.
///
/// A watched widget should take the focus by click and Tab but not by the
/// wheel (Qt::StrongFocus, not Qt::WheelFocus): otherwise the wheel gives it
/// the focus before the filter is asked.
class WheelNeedsFocus : public QObject
{
    Q_OBJECT

public:
    explicit WheelNeedsFocus(QObject *parent = nullptr);

    bool eventFilter(QObject *watched, QEvent *event) override;
};
