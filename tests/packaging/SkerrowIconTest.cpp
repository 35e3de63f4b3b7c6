// SPDX-FileCopyrightText: 2026 The Skerrow developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "resources/SkerrowIcon.h"

#include <QGuiApplication>
#include <QImage>
#include <QSize>
#include <QString>

#include <gtest/gtest.h>

#include <ostream>

namespace {

// From resources/IconSizes.cmake, by way of the build.
const int embeddedSizes[] = {SKERROW_WINDOW_ICON_SIZES};

bool hasOpaquePixels(const QImage &image)
{
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (qAlpha(image.pixel(x, y)) == 255)
                return true;
    return false;
}

} // namespace

// Lets GoogleTest print sizes readably; it finds this next to QSize.
void PrintTo(const QSize &size, std::ostream *out)
{
    *out << size.width() << 'x' << size.height();
}

// The PNGs come from the build's SVG renderer and reach the program through
// a static library, where a resource can silently go missing.
TEST(SkerrowIcon, EmbedsARenderingOfEverySize)
{
    for (int size : embeddedSizes) {
        const QString path = QStringLiteral(":/icons/skerrow-%1.png").arg(size);
        const QImage image{path};
        ASSERT_FALSE(image.isNull()) << path.toStdString();
        EXPECT_EQ(image.size(), QSize(size, size)) << path.toStdString();
        EXPECT_TRUE(hasOpaquePixels(image)) << path.toStdString() << " is blank";
    }
}

TEST(SkerrowIcon, OffersEveryEmbeddedSize)
{
    QList<QSize> expected;
    for (int size : embeddedSizes)
        expected.append(QSize{size, size});

    EXPECT_EQ(skerrowIcon().availableSizes(), expected);
}

int main(int argc, char *argv[])
{
    // QIcon hands out pixmaps, which need an application.
    QGuiApplication app{argc, argv};
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
