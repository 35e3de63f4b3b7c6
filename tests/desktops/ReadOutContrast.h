// SPDX-FileCopyrightText: 2026 The Skerrow developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// How readable the read-out strip's text is in a picture of it: contrast as
// WCAG defines it, word by word, against the strip's own colour.
#pragma once

#include "ui/BoardColors.h"

#include <QColor>
#include <QImage>
#include <QList>
#include <QRect>

#include <algorithm>
#include <cmath>

namespace ReadOutContrast {

/// The strip's silver, which the window fixes.
const QRgb Strip = BoardColors::toQColor(BoardColors::ReadOutColor).rgb();
/// What WCAG asks of normal text.
constexpr double Readable = 4.5;

inline double luminance(QRgb colour)
{
    const auto linear = [](int channel) {
        const double c = channel / 255.0;
        return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(qRed(colour)) + 0.7152 * linear(qGreen(colour)) + 0.0722 * linear(qBlue(colour));
}

inline double contrast(QRgb a, QRgb b)
{
    const double la = luminance(a);
    const double lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

/// The strip in a picture of the window: the rows mostly of its silver,
/// across the columns that show it.
inline QRect findStrip(const QImage &window)
{
    QRect strip;
    for (int y = 0; y < window.height(); ++y) {
        int silver = 0;
        int left = window.width();
        int right = -1;
        for (int x = 0; x < window.width(); ++x) {
            if (window.pixel(x, y) == Strip) {
                ++silver;
                left = std::min(left, x);
                right = std::max(right, x);
            }
        }
        if (silver * 2 >= window.width())
            strip |= QRect(QPoint(left, y), QPoint(right, y));
    }
    return strip;
}

/// Each word of text on the strip (columns of other colours, parted by
/// gaps of silver) and the best contrast a pixel of it has against the
/// silver: that of the text's own colour, as edges are smoothed into the
/// silver.
inline QList<double> wordContrasts(const QImage &picture, QRect strip)
{
    constexpr int WordGap = 4;
    QList<double> words;
    double word = 0;
    int silverColumns = WordGap;
    for (int x = strip.left(); x <= strip.right(); ++x) {
        double column = 0;
        for (int y = strip.top(); y <= strip.bottom(); ++y) {
            const QRgb pixel = picture.pixel(x, y);
            if (pixel != Strip)
                column = std::max(column, contrast(pixel, Strip));
        }
        if (column == 0) {
            if (++silverColumns == WordGap && word > 0)
                words.append(word);
            continue;
        }
        word = silverColumns >= WordGap ? column : std::max(word, column);
        silverColumns = 0;
    }
    if (silverColumns < WordGap)
        words.append(word);
    return words;
}

} // namespace ReadOutContrast
