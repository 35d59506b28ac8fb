// SPDX-License-Identifier: GPL-3.0-or-later
// Watches what a window shows, frame by frame, as the X server holds it: the
// end-to-end run uses it to see that a fight's rows appear one after another
// and that an explored square shows while its sound plays, which only frames
// that reached the server can prove.
//
// usage: frames <window id> <seconds> [x,y,w,h ...]
// Reads the window every few milliseconds until it is gone, a new screen
// paints it whole, or the time is up, and prints a line for each frame that
// differs from the one before: the milliseconds since the start, a hash of
// the frame, and the mean brightness 0-1 of each region given.
#include "WholeRepaint.h"
#include "XWindow.h"

#include <X11/Xutil.h>

#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <thread>
#include <vector>

namespace {
struct Area {
    int x, y, w, h;
};
}

int main(int argc, char** argv)
{
    if (argc < 3) {
        std::fprintf(stderr, "usage: %s <window id> <seconds> [x,y,w,h ...]\n", argv[0]);
        return 2;
    }
    Display* display = OpenDisplay();
    if (!display)
        return 2;
    NoteWindowGone();
    const Window window = Window(std::strtoul(argv[1], nullptr, 0));
    const double seconds = std::atof(argv[2]);
    std::vector<Area> regions;
    for (int i = 3; i < argc; ++i) {
        Area r {};
        if (std::sscanf(argv[i], "%d,%d,%d,%d", &r.x, &r.y, &r.w, &r.h) != 4 || r.w <= 0 || r.h <= 0) {
            std::fprintf(stderr, "region %s is not x,y,w,h\n", argv[i]);
            return 2;
        }
        regions.push_back(r);
    }

    WholeRepaint whole(display, window);
    const auto start = std::chrono::steady_clock::now();
    uint64_t last = 0;
    int frames = 0;
    for (;;) {
        const double elapsed = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        if (elapsed > seconds)
            break;
        XWindowAttributes attributes;
        if (!XGetWindowAttributes(display, window, &attributes) || g_windowGone || attributes.map_state != IsViewable)
            break;
        // What follows is the next screen's.
        if (whole.Seen())
            break;
        XImage* image = XGetImage(display, window, 0, 0, unsigned(attributes.width), unsigned(attributes.height), AllPlanes, ZPixmap);
        XSync(display, False);
        if (g_windowGone || !image)
            break;
        // FNV-1a over the pixels.
        uint64_t hash = 1469598103934665603ull;
        for (int y = 0; y < image->height; ++y)
            for (int x = 0; x < image->width; ++x) {
                hash ^= XGetPixel(image, x, y);
                hash *= 1099511628211ull;
            }
        if (frames == 0 || hash != last) {
            std::printf("%d %016llx", int(elapsed * 1000), static_cast<unsigned long long>(hash));
            for (const Area& r : regions) {
                double sum = 0;
                int n = 0;
                for (int y = r.y; y < r.y + r.h && y < image->height; ++y)
                    for (int x = r.x; x < r.x + r.w && x < image->width; ++x) {
                        const unsigned long pixel = XGetPixel(image, x, y);
                        sum += (Channel(pixel, image->red_mask) + Channel(pixel, image->green_mask) + Channel(pixel, image->blue_mask)) / 3;
                        ++n;
                    }
                std::printf(" %.4f", n ? sum / n : 0.0);
            }
            std::printf("\n");
            std::fflush(stdout);
            last = hash;
            ++frames;
        }
        XDestroyImage(image);
        std::this_thread::sleep_for(std::chrono::milliseconds(15));
    }
    XCloseDisplay(display);
    return frames > 0 ? 0 : 1;
}
