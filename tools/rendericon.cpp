// SPDX-FileCopyrightText: 2026 The Skerrow developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Renders the application's SVG icon to a square PNG. It runs at build time,
// so the program itself embeds plain PNGs and needs no SVG support.
//
// Usage: rendericon <icon.svg> <output.png> <size>

#include <QImage>
#include <QPainter>
#include <QString>
#include <QSvgRenderer>

#include <cstdio>

namespace {

int fail(const char *what, const char *path)
{
    std::fprintf(stderr, "rendericon: %s: %s\n", what, path);
    return 1;
}

} // namespace

int main(int argc, char *argv[])
{
    if (argc != 4) {
        std::fprintf(stderr, "usage: rendericon <icon.svg> <output.png> <size>\n");
        return 2;
    }
    const char *svgPath = argv[1];
    const char *pngPath = argv[2];
    bool sizeOk = false;
    const int size = QString::fromLocal8Bit(argv[3]).toInt(&sizeOk);
    if (!sizeOk || size <= 0)
        return fail("not a size in pixels", argv[3]);

    QSvgRenderer renderer{QString::fromLocal8Bit(svgPath)};
    if (!renderer.isValid())
        return fail("cannot read the SVG", svgPath);

    QImage image{size, size, QImage::Format_ARGB32_Premultiplied};
    image.fill(Qt::transparent);
    QPainter painter{&image};
    renderer.render(&painter);
    painter.end();

    if (!image.save(QString::fromLocal8Bit(pngPath), "PNG"))
        return fail("cannot write the PNG", pngPath);
    return 0;
}
