// SPDX-License-Identifier: GPL-3.0-or-later
// Reads the screen as the player sees it: Xvfb's own framebuffer, kept in a
// file by "Xvfb -fbdir" in the XWD format. What a window reads of itself
// (XGetImage) can differ from the framebuffer where the window manager has
// just framed a window anew, so this is what decides what is on the screen.
//
// usage: screen <framebuffer file> png <picture.png>
//        screen <framebuffer file> x,y,w,h ...
// The second form prints a line for each region: a hash of its pixels, its
// mean and its greatest brightness 0-1, and its first pixel as rrggbb.
#include <QFile>
#include <QImage>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstring>

namespace {
// The XWD header: 25 big-endian 32-bit fields, the window's name, a colour
// map, then the pixels.
QImage ReadXwd(const char* path)
{
    QFile file(QString::fromLocal8Bit(path));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    const QByteArray data = file.readAll();
    if (data.size() < 100)
        return {};
    const auto field = [&data](int i) {
        const auto* p = reinterpret_cast<const unsigned char*>(data.constData()) + 4 * i;
        return uint32_t(p[0]) << 24 | uint32_t(p[1]) << 16 | uint32_t(p[2]) << 8 | uint32_t(p[3]);
    };
    const uint32_t headerSize = field(0), format = field(2), width = field(4), height = field(5), byteOrder = field(7);
    const uint32_t bitsPerPixel = field(11), bytesPerLine = field(12), colours = field(19);
    const qint64 pixels = qint64(headerSize) + 12 * qint64(colours);
    if (field(1) != 7 || format != 2 || bitsPerPixel != 32 || width == 0 || height == 0
        || pixels + qint64(bytesPerLine) * height > data.size())
        return {};
    QImage image(int(width), int(height), QImage::Format_RGB32);
    for (uint32_t y = 0; y < height; ++y) {
        const auto* row = reinterpret_cast<const unsigned char*>(data.constData()) + pixels + qint64(bytesPerLine) * y;
        auto* out = reinterpret_cast<QRgb*>(image.scanLine(int(y)));
        for (uint32_t x = 0; x < width; ++x) {
            const unsigned char* p = row + 4 * x;
            const uint32_t v = byteOrder == 0 ? uint32_t(p[0]) | uint32_t(p[1]) << 8 | uint32_t(p[2]) << 16
                                              : uint32_t(p[3]) | uint32_t(p[2]) << 8 | uint32_t(p[1]) << 16;
            out[x] = 0xff000000u | (v & 0xffffffu);
        }
    }
    return image;
}
}

int main(int argc, char** argv)
{
    if (argc < 3) {
        std::fprintf(stderr, "usage: %s <framebuffer file> png <picture.png> | x,y,w,h ...\n", argv[0]);
        return 2;
    }
    const QImage screen = ReadXwd(argv[1]);
    if (screen.isNull()) {
        std::fprintf(stderr, "%s is no framebuffer this tool reads\n", argv[1]);
        return 2;
    }
    if (std::strcmp(argv[2], "png") == 0)
        return argc == 4 && screen.save(QString::fromLocal8Bit(argv[3])) ? 0 : 1;
    for (int i = 2; i < argc; ++i) {
        int x = 0, y = 0, w = 0, h = 0;
        if (std::sscanf(argv[i], "%d,%d,%d,%d", &x, &y, &w, &h) != 4 || w <= 0 || h <= 0 || x < 0 || y < 0
            || x + w > screen.width() || y + h > screen.height()) {
            std::fprintf(stderr, "region %s is not x,y,w,h inside the screen\n", argv[i]);
            return 2;
        }
        uint64_t hash = 1469598103934665603ull;
        double sum = 0, most = 0;
        for (int row = y; row < y + h; ++row)
            for (int column = x; column < x + w; ++column) {
                const QRgb pixel = screen.pixel(column, row);
                hash ^= pixel & 0xffffff;
                hash *= 1099511628211ull;
                const double brightness = (qRed(pixel) + qGreen(pixel) + qBlue(pixel)) / (3 * 255.0);
                sum += brightness;
                most = std::max(most, brightness);
            }
        std::printf("%016llx %.4f %.4f %06x\n", static_cast<unsigned long long>(hash), sum / (double(w) * h), most,
            unsigned(screen.pixel(x, y) & 0xffffff));
    }
    return 0;
}
