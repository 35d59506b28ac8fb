// SPDX-License-Identifier: GPL-3.0-or-later
// Reads what a window shows, so the end-to-end run can tell an explored
// square from a dark one, or a yellow button from a greyed one, without
// knowing how the game draws them. For each region "x,y,w,h" in pixels from
// the window's top left it prints one line: the mean brightness 0-1 and the
// mean of red minus blue (-1..1), which is high for yellow text.
#include "XWindow.h"

#include <X11/Xutil.h>

#include <cstdio>
#include <cstdlib>

int main(int argc, char** argv)
{
    if (argc < 3) {
        std::fprintf(stderr, "usage: %s <window id> x,y,w,h ...\n", argv[0]);
        return 2;
    }
    Display* display = OpenDisplay();
    if (!display)
        return 2;
    const Window window = Window(std::strtoul(argv[1], nullptr, 0));
    XWindowAttributes attributes;
    if (!XGetWindowAttributes(display, window, &attributes) || attributes.map_state != IsViewable) {
        std::fprintf(stderr, "window %s is not shown\n", argv[1]);
        XCloseDisplay(display);
        return 1;
    }
    XImage* image = XGetImage(display, window, 0, 0, unsigned(attributes.width), unsigned(attributes.height), AllPlanes, ZPixmap);
    if (!image) {
        std::fprintf(stderr, "cannot read window %s\n", argv[1]);
        XCloseDisplay(display);
        return 1;
    }
    int status = 0;
    for (int i = 2; i < argc; ++i) {
        int x = 0, y = 0, w = 0, h = 0;
        if (std::sscanf(argv[i], "%d,%d,%d,%d", &x, &y, &w, &h) != 4 || w <= 0 || h <= 0 || x < 0 || y < 0
            || x + w > attributes.width || y + h > attributes.height) {
            std::fprintf(stderr, "region %s is not inside the window\n", argv[i]);
            status = 2;
            continue;
        }
        double sum = 0, redMinusBlue = 0;
        for (int py = y; py < y + h; ++py) {
            for (int px = x; px < x + w; ++px) {
                const unsigned long pixel = XGetPixel(image, px, py);
                const double r = Channel(pixel, image->red_mask);
                const double g = Channel(pixel, image->green_mask);
                const double b = Channel(pixel, image->blue_mask);
                sum += (r + g + b) / 3;
                redMinusBlue += r - b;
            }
        }
        const double n = double(w) * double(h);
        std::printf("%.4f %.4f\n", sum / n, redMinusBlue / n);
    }
    XDestroyImage(image);
    XCloseDisplay(display);
    return status;
}
