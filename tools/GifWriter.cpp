// SPDX-License-Identifier: GPL-3.0-or-later
// GIF output through giflib: Qt reads GIF but cannot write it. A median-cut
// palette with light error diffusion keeps gradients smooth in 256 colours;
// pixels less than half opaque become the transparent entry.

#include "ArtKit.h"

#include <QFile>

#include <gif_lib.h>

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cmath>
#include <cstring>
#include <memory>

namespace ArtKit {
namespace {

// Colour bins of 5 bits a channel as CountColours fills them; R, G and B hold sums of full 8-bit
// values over Count pixels, so dividing by Count gives the bin's mean colour.
struct Bin {
    uint32_t Key; // 5 bits per channel
    uint64_t Count;
    uint64_t R, G, B;
};

// A run of bins, [Begin, End), that MedianCut may split; Spread and Channel are its widest
// weighted channel and that channel's range, both set by Measure.
struct Box {
    size_t Begin, End; // range in the bin list
    uint64_t Population;
    int Spread;
    int Channel;
};

// A bin's mean value in channel 0 (red), 1 (green) or any other (blue); Count is never zero
// because CountColours keeps only filled bins.
int ChannelOf(const Bin& bin, int channel)
{
    switch (channel) {
    case 0: return int(bin.R / bin.Count);
    case 1: return int(bin.G / bin.Count);
    default: return int(bin.B / bin.Count);
    }
}

// Sums the box's pixels and finds, over its bins' mean colours, the channel with the largest
// weighted range. With ranges R 100, G 90, B 120 the weighted spreads are 100, 108 and 96, so
// green is chosen even though blue is widest.
void Measure(Box& box, const std::vector<Bin>& bins)
{
    int lo[3] = { 255, 255, 255 };
    int hi[3] = { 0, 0, 0 };
    box.Population = 0;
    for (size_t i = box.Begin; i < box.End; ++i) {
        box.Population += bins[i].Count;
        for (int c = 0; c < 3; ++c) {
            lo[c] = std::min(lo[c], ChannelOf(bins[i], c));
            hi[c] = std::max(hi[c], ChannelOf(bins[i], c));
        }
    }
    box.Channel = 0;
    // Green weighs most for the eye, blue least.
    const double weight[3] = { 1.0, 1.2, 0.8 };
    double best = -1;
    for (int c = 0; c < 3; ++c) {
        const double spread = (hi[c] - lo[c]) * weight[c];
        if (spread > best) {
            best = spread;
            box.Channel = c;
        }
    }
    box.Spread = hi[box.Channel] - lo[box.Channel];
}

// Splits boxes until there are `colours` of them or none has two bins left, so the palette can
// come out shorter than asked. Reorders `bins` in place by sorting each split range.
std::vector<QRgb> MedianCut(std::vector<Bin>& bins, size_t colours)
{
    std::vector<Box> boxes;
    Box first { 0, bins.size(), 0, 0, 0 };
    Measure(first, bins);
    boxes.push_back(first);
    while (boxes.size() < colours) {
        // Split the box whose error is largest: many pixels over a wide range.
        size_t pick = boxes.size();
        double worst = 0;
        for (size_t i = 0; i < boxes.size(); ++i) {
            if (boxes[i].End - boxes[i].Begin < 2)
                continue;
            const double score = double(boxes[i].Spread) * std::sqrt(double(boxes[i].Population));
            if (score > worst) {
                worst = score;
                pick = i;
            }
        }
        if (pick == boxes.size())
            break;
        Box& box = boxes[pick];
        const int channel = box.Channel;
        std::sort(bins.begin() + long(box.Begin), bins.begin() + long(box.End),
            [channel](const Bin& a, const Bin& b) { return ChannelOf(a, channel) < ChannelOf(b, channel); });
        // Walks bins until taking the next would pass half the box's pixels. Counts 5, 3, 2
        // (population 10) cut after the first bin; counts 7, 2, 1 stop at Begin at once, and the
        // clamp moves the cut to Begin + 1 so neither half is empty.
        uint64_t half = box.Population / 2, seen = 0;
        size_t cut = box.Begin;
        while (cut < box.End - 1 && seen + bins[cut].Count <= half)
            seen += bins[cut++].Count;
        cut = std::clamp(cut, box.Begin + 1, box.End - 1);
        Box upper { cut, box.End, 0, 0, 0 };
        box.End = cut;
        Measure(box, bins);
        Measure(upper, bins);
        boxes.push_back(upper);
    }
    // Each entry is the pixel-weighted mean of its box, not the centre of its range; n is never
    // zero since every box holds at least one filled bin.
    std::vector<QRgb> palette;
    for (const Box& box : boxes) {
        uint64_t n = 0, r = 0, g = 0, b = 0;
        for (size_t i = box.Begin; i < box.End; ++i) {
            n += bins[i].Count;
            r += bins[i].R;
            g += bins[i].G;
            b += bins[i].B;
        }
        palette.push_back(qRgb(int(r / n), int(g / n), int(b / n)));
    }
    return palette;
}

// Nearest palette entry by weighted squared distance (3 red, 4 green, 2 blue), with a cache keyed
// on 6 bits a channel: the first colour looked up in a cell decides the answer for every colour in
// that cell. Holds only a reference, so the palette must outlive it.
class Nearest {
public:
    explicit Nearest(const std::vector<QRgb>& palette) : m_palette(palette), m_cache(1 << 18, -1) { }
    int Find(int r, int g, int b)
    {
        const int key = ((r >> 2) << 12) | ((g >> 2) << 6) | (b >> 2);
        if (m_cache[size_t(key)] >= 0)
            return m_cache[size_t(key)];
        int best = 0;
        long bestDistance = -1;
        for (size_t i = 0; i < m_palette.size(); ++i) {
            const long dr = qRed(m_palette[i]) - r, dg = qGreen(m_palette[i]) - g, db = qBlue(m_palette[i]) - b;
            const long d = 3 * dr * dr + 4 * dg * dg + 2 * db * db;
            if (bestDistance < 0 || d < bestDistance) {
                bestDistance = d;
                best = int(i);
            }
        }
        m_cache[size_t(key)] = int16_t(best);
        return best;
    }

private:
    const std::vector<QRgb>& m_palette;
    // -1 marks a cell not yet looked up; palette indices up to 255 fit in int16_t.
    std::vector<int16_t> m_cache;
};

// Closes the handle a unique_ptr still owns, on the early error returns of WriteIndexed; the
// close's own error is dropped there.
struct GifCloser {
    void operator()(GifFileType* gif) const
    {
        int ignored = 0;
        EGifCloseFile(gif, &ignored);
    }
};

QString GifFailure(const QString& path, const char* step, int code)
{
    return QStringLiteral("%1: %2 failed: %3").arg(path, QLatin1String(step), QLatin1String(GifErrorString(code)));
}

// The pixels' colours counted in bins of 5 bits a channel; pixels less than
// half opaque count for nothing and make the picture transparent.
std::vector<Bin> CountColours(const QImage& image, bool* transparent)
{
    // One slot per 15-bit key, 32768 in all, so the kept bins come out in key order.
    std::vector<Bin> table(1 << 15, Bin { 0, 0, 0, 0, 0 });
    *transparent = false;
    for (int y = 0; y < image.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            const QRgb c = line[x];
            if (qAlpha(c) < 128) {
                *transparent = true;
                continue;
            }
            // Red takes the top 5 bits, green the middle, blue the low: (255, 128, 0) gives 31 <<
            // 10 | 16 << 5 | 0.
            const uint32_t key = uint32_t((qRed(c) >> 3) << 10 | (qGreen(c) >> 3) << 5 | (qBlue(c) >> 3));
            Bin& bin = table[key];
            bin.Key = key;
            ++bin.Count;
            bin.R += uint64_t(qRed(c));
            bin.G += uint64_t(qGreen(c));
            bin.B += uint64_t(qBlue(c));
        }
    }
    std::vector<Bin> bins;
    for (const Bin& bin : table)
        if (bin.Count)
            bins.push_back(bin);
    return bins;
}

// Floyd-Steinberg at reduced strength: smooth ramps without visible speckle.
std::vector<GifPixelType> Dither(const QImage& image, const std::vector<QRgb>& palette, int transparentIndex)
{
    const int w = image.width(), h = image.height();
    std::vector<GifPixelType> pixels(size_t(w) * size_t(h));
    // Two spare slots let x - 1 and x + 1 be written without bounds checks: pixel x's error sits
    // at x + 1. errNow holds what reaches the current row, errNext what the row below receives.
    std::vector<std::array<float, 3>> errNow(size_t(w) + 2), errNext(size_t(w) + 2);
    Nearest nearest(palette);
    constexpr float Strength = 0.75f;
    for (int y = 0; y < h; ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        std::fill(errNext.begin(), errNext.end(), std::array<float, 3> { 0, 0, 0 });
        for (int x = 0; x < w; ++x) {
            const QRgb c = line[x];
            // Transparent pixels take and pass on no error, so whatever reached their slot is
            // dropped.
            if (qAlpha(c) < 128) {
                pixels[size_t(y) * size_t(w) + size_t(x)] = GifPixelType(transparentIndex);
                continue;
            }
            const auto& e = errNow[size_t(x) + 1];
            const int want[3] = { std::clamp(int(std::lround(qRed(c) + e[0])), 0, 255),
                std::clamp(int(std::lround(qGreen(c) + e[1])), 0, 255),
                std::clamp(int(std::lround(qBlue(c) + e[2])), 0, 255) };
            const int index = nearest.Find(want[0], want[1], want[2]);
            pixels[size_t(y) * size_t(w) + size_t(x)] = GifPixelType(index);
            const int got[3] = { qRed(palette[size_t(index)]), qGreen(palette[size_t(index)]),
                qBlue(palette[size_t(index)]) };
            // Error is spread 7/16 right, 3/16 below-left, 5/16 below, 1/16 below-right, after
            // scaling by Strength. Want 100 and got 92 give d = 6: 2.625, 1.125, 1.875 and 0.375.
            for (int k = 0; k < 3; ++k) {
                const float d = float(want[k] - got[k]) * Strength;
                errNow[size_t(x) + 2][size_t(k)] += d * 7 / 16;
                errNext[size_t(x)][size_t(k)] += d * 3 / 16;
                errNext[size_t(x) + 1][size_t(k)] += d * 5 / 16;
                errNext[size_t(x) + 2][size_t(k)] += d * 1 / 16;
            }
        }
        errNow.swap(errNext);
    }
    return pixels;
}

using ColourMap = std::unique_ptr<ColorMapObject, void (*)(ColorMapObject*)>;

// All 256 entries, the unused ones black.
ColourMap MakeColourMap(const std::vector<QRgb>& palette)
{
    // All 256 slots are filled to match the 8-bit colour resolution given in the screen
    // description; the slot just past the palette, the transparent one, is black too.
    GifColorType colourMap[256];
    for (size_t i = 0; i < 256; ++i) {
        const QRgb c = i < palette.size() ? palette[i] : qRgb(0, 0, 0);
        colourMap[i] = GifColorType { GifByteType(qRed(c)), GifByteType(qGreen(c)), GifByteType(qBlue(c)) };
    }
    return ColourMap(GifMakeMapObject(256, colourMap), GifFreeMapObject);
}

// The file itself: w x h indexed pixels in one image; transparentIndex -1
// for none. giflib reads the pixels through a pointer it does not mark const.
bool WriteIndexed(const QString& path, int w, int h, ColorMapObject* map, std::vector<GifPixelType>& pixels,
    int transparentIndex, QString* error)
{
    const bool transparent = transparentIndex >= 0;
    // giflib makes its files readable by their owner alone, and the game run
    // by another user found no pictures: the file is made here as any other,
    // 0666 less the umask. One an older build left goes first, its mode with it.
    const QByteArray name = QFile::encodeName(path);
    ::unlink(name.constData());
    const int fd = ::open(name.constData(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
    if (fd < 0) {
        *error = path + QStringLiteral(": ") + QString::fromLocal8Bit(std::strerror(errno));
        return false;
    }
    int code = 0;
    // On success giflib owns fd from here and closes it with the file; only this failure path
    // closes fd itself.
    GifFileType* raw = EGifOpenFileHandle(fd, &code);
    if (!raw) {
        ::close(fd);
        *error = GifFailure(path, "opening", code);
        return false;
    }
    std::unique_ptr<GifFileType, GifCloser> gif(raw);
    // Transparency needs the graphics control extension, which GIF89 brings; without it the file
    // can be written as the older version.
    EGifSetGifVersion(gif.get(), transparent);
    // Colour resolution 8, background index 0, and the 256-entry global map every pixel indexes.
    if (EGifPutScreenDesc(gif.get(), w, h, 8, 0, map) == GIF_ERROR) {
        *error = GifFailure(path, "writing the screen", gif->Error);
        return false;
    }
    // The control block has to come before the image descriptor it applies to.
    if (transparent) {
        GraphicsControlBlock gcb {};
        gcb.DisposalMode = DISPOSAL_UNSPECIFIED;
        gcb.UserInputFlag = false;
        gcb.DelayTime = 0;
        gcb.TransparentColor = transparentIndex;
        GifByteType extension[4];
        const size_t length = EGifGCBToExtension(&gcb, extension);
        if (EGifPutExtension(gif.get(), GRAPHICS_EXT_FUNC_CODE, int(length), extension) == GIF_ERROR) {
            *error = GifFailure(path, "writing the transparency", gif->Error);
            return false;
        }
    }
    // No interlace and no local map, so the image uses the global one.
    if (EGifPutImageDesc(gif.get(), 0, 0, w, h, false, nullptr) == GIF_ERROR) {
        *error = GifFailure(path, "writing the image header", gif->Error);
        return false;
    }
    for (int y = 0; y < h; ++y) {
        if (EGifPutLine(gif.get(), pixels.data() + size_t(y) * size_t(w), w) == GIF_ERROR) {
            *error = GifFailure(path, "writing a line", gif->Error);
            return false;
        }
    }
    code = 0;
    // Released first so the close happens once and its error can be reported here.
    if (EGifCloseFile(gif.release(), &code) == GIF_ERROR) {
        *error = GifFailure(path, "closing", code);
        return false;
    }
    return true;
}

} // namespace

bool WriteGif(const QImage& source, const QString& path, QString* error)
{
    // ARGB32 lets scanlines be read directly as QRgb with unpremultiplied colour.
    const QImage image = source.convertToFormat(QImage::Format_ARGB32);
    const int w = image.width(), h = image.height();
    // GIF stores width and height in 16 bits.
    if (w <= 0 || h <= 0 || w > 65535 || h > 65535) {
        *error = path + QStringLiteral(": no picture to write");
        return false;
    }
    bool transparent = false;
    std::vector<Bin> bins = CountColours(image, &transparent);
    // One slot is kept free for transparency.
    const size_t colours = transparent ? 255 : 256;
    // bins is empty only when every pixel is less than half opaque; a single black entry then
    // stands in.
    const std::vector<QRgb> palette = bins.empty() ? std::vector<QRgb> { qRgb(0, 0, 0) } : MedianCut(bins, colours);
    // Always at most 255, because MedianCut returns no more than 255 entries when transparency is
    // on; it fits a GIF byte and falls on the entry after the palette.
    const int transparentIndex = transparent ? int(palette.size()) : -1;
    std::vector<GifPixelType> pixels = Dither(image, palette, transparentIndex);
    const ColourMap map = MakeColourMap(palette);
    if (!map) {
        *error = path + QStringLiteral(": no memory for the colour map");
        return false;
    }
    return WriteIndexed(path, w, h, map.get(), pixels, transparentIndex, error);
}

} // namespace ArtKit
