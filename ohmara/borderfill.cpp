// SPDX-License-Identifier: GPL-3.0-or-later
#include "ohmara/borderfill.h"

#include <vector>

namespace ohmara {

// Pending points sit on an explicit stack instead of recursion, so a large region does not deepen
// the call stack. Each pixel is marked done when it is pushed, so it enters the stack at most once
// and the loop ends after at most w*h pops.
void borderFill(QImage& image, QPoint start, QRgb fill, QRgb border) {
    if (!image.rect().contains(start))
        return;
    // Any format other than the two 32-bit ones is replaced through the reference by an RGB32 copy
    // before painting.
    if (image.format() != QImage::Format_RGB32 && image.format() != QImage::Format_ARGB32) {
        image = image.convertToFormat(QImage::Format_RGB32);
    }
    const int w = image.width();
    const int h = image.height();
    // Compare colours without alpha, and remember the pixels done: the region may
    // already hold the fill colour, which must not stop the fill.
    const QRgb stop = border & RGB_MASK;
    auto isBorder = [&](int x, int y) { return (image.pixel(x, y) & RGB_MASK) == stop; };
    if (isBorder(start.x(), start.y()))
        return;

    // One flag per pixel, stored row by row: pixel (3, 2) of an image 10 pixels wide has index
    // 2*10+3 = 23.
    std::vector<bool> done(static_cast<std::size_t>(w) * static_cast<std::size_t>(h), false);
    auto index = [w](int x, int y) { return static_cast<std::size_t>(y) * w + x; };
    std::vector<QPoint> pending{start};
    done[index(start.x(), start.y())] = true;
    while (!pending.empty()) {
        const QPoint p = pending.back();
        pending.pop_back();
        image.setPixel(p, fill);
        const QPoint neighbours[] = {
            {p.x() - 1, p.y()}, {p.x() + 1, p.y()}, {p.x(), p.y() - 1}, {p.x(), p.y() + 1}};
        // Only the four side neighbours are followed, so two border pixels that touch at a corner
        // still close the outline.
        for (const QPoint& n : neighbours) {
            if (n.x() < 0 || n.y() < 0 || n.x() >= w || n.y() >= h)
                continue;
            if (done[index(n.x(), n.y())] || isBorder(n.x(), n.y()))
                continue;
            done[index(n.x(), n.y())] = true;
            pending.push_back(n);
        }
    }
}

}  // namespace ohmara
