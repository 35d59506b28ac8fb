// SPDX-License-Identifier: GPL-3.0-or-later
#include "ArtKit.h"

#include <QPolygonF>
#include <QRadialGradient>

#include <algorithm>
#include <cmath>

namespace ArtKit {

// Advances the state by a fixed odd step and scrambles a copy with xor-shifts and multiplies, so
// one seed always gives one sequence. Every other member draws through here, so adding or removing
// a draw anywhere shifts all later values.
uint64_t Rng::Bits()
{
    uint64_t z = (m_state += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

// Takes the top 53 bits and scales them by 2^-53, so results lie in [0, 1) and Range(lo, hi) never
// quite reaches hi.
double Rng::Next() { return double(Bits() >> 11) * (1.0 / 9007199254740992.0); }

// hi - lo + 1 counts the allowed values, and the remainder picks one: Int(4, 7) takes Bits() % 4,
// giving 0..3, then adds 4.
int Rng::Int(int lo, int hi) { return lo + int(Bits() % uint64_t(hi - lo + 1)); }

// Four uniforms sum to mean 2 and variance 1/3. Centring and scaling by the square root of 3 gives
// deviation 1, with results bounded near ±3.46.
double Rng::Gauss()
{
    // Sum of four uniforms: close enough to normal for scattering things.
    return (Next() + Next() + Next() + Next() - 2.0) * 1.7320508;
}

// Each UTF-16 unit is xored in before the multiply, so order matters: "ab" and "ba" give different
// seeds.
uint64_t SeedOf(const QString& name)
{
    uint64_t h = 1469598103934665603ull;
    for (QChar c : name) {
        h ^= uint64_t(c.unicode());
        h *= 1099511628211ull;
    }
    return h;
}

// t is clamped, so Mix(a, b, 1.7) is just b. Alpha is blended like the colour channels. Black to
// white at t = 0.35 gives about 89 in each channel.
QColor Mix(const QColor& a, const QColor& b, double t)
{
    t = std::clamp(t, 0.0, 1.0);
    return QColor::fromRgbF(float(a.redF() + (b.redF() - a.redF()) * t),
        float(a.greenF() + (b.greenF() - a.greenF()) * t),
        float(a.blueF() + (b.blueF() - a.blueF()) * t),
        float(a.alphaF() + (b.alphaF() - a.alphaF()) * t));
}

QColor WithAlpha(QColor c, int alpha)
{
    c.setAlpha(alpha);
    return c;
}

// Runs straight down in logical coordinates, so x is irrelevant and stops are fractions of the
// top..bottom span. Outside that span the end colours hold.
QLinearGradient Vertical(double top, double bottom, Stops stops)
{
    QLinearGradient g(0, top, 0, bottom);
    for (const auto& [at, colour] : stops)
        g.setColorAt(at, colour);
    return g;
}

void FillVertical(QPainter& p, const QRectF& r, Stops stops)
{
    p.fillRect(r, Vertical(r.top(), r.bottom(), stops));
}

QPainterPath Poly(std::initializer_list<QPointF> points)
{
    QPainterPath path;
    path.addPolygon(QPolygonF(QList<QPointF>(points)));
    path.closeSubpath();
    return path;
}

QPainterPath Oval(QPointF centre, double rx, double ry)
{
    QPainterPath path;
    path.addEllipse(centre, rx, ry);
    return path;
}

void FillPath(QPainter& p, const QPainterPath& path, const QBrush& brush)
{
    p.save();
    p.setPen(Qt::NoPen);
    p.setBrush(brush);
    p.drawPath(path);
    p.restore();
}

void Band(Canvas& c, double top, double bottom, const QColor& a, const QColor& b)
{
    FillVertical(c.P, QRectF(0, top, c.W, bottom - top), { { 0, a }, { 1, b } });
}

// Full colour at the centre, half its own alpha at 35% of the radius and none at the rim: an alpha
// of 150 falls to 75 and then to 0.
void Glow(QPainter& p, QPointF centre, double radius, const QColor& colour)
{
    QRadialGradient g(centre, radius);
    g.setColorAt(0, colour);
    g.setColorAt(0.35, WithAlpha(colour, colour.alpha() / 2));
    g.setColorAt(1, WithAlpha(colour, 0));
    p.save();
    p.setPen(Qt::NoPen);
    p.setBrush(g);
    p.drawEllipse(centre, radius, radius);
    p.restore();
}

// Each cloud is 4 to 7 flattened puffs around a centre anywhere in band, so puffs may spill past
// its edges. Cloud width w is 12–28% of the band width, and each puff radius is 18–32% of w.
void Clouds(QPainter& p, Rng& rng, const QRectF& band, int count, const QColor& colour)
{
    p.save();
    p.setPen(Qt::NoPen);
    for (int i = 0; i < count; ++i) {
        const double cx = rng.Range(band.left(), band.right());
        const double cy = rng.Range(band.top(), band.bottom());
        const double w = rng.Range(0.12, 0.28) * band.width();
        const int puffs = rng.Int(4, 7);
        for (int k = 0; k < puffs; ++k) {
            const double px = cx + rng.Range(-0.5, 0.5) * w;
            const double r = rng.Range(0.18, 0.32) * w;
            const double py = cy - rng.Range(0, 0.5) * r;
            // The gradient centre sits 0.3 r above the puff, so each puff is brightest on top.
            QRadialGradient g(QPointF(px, py - r * 0.3), r * 1.1);
            g.setColorAt(0, colour);
            g.setColorAt(0.6, WithAlpha(colour, colour.alpha() * 2 / 3));
            g.setColorAt(1, WithAlpha(colour, 0));
            p.setBrush(g);
            p.drawEllipse(QPointF(px, py), r * 1.4, r * 0.8);
        }
    }
    p.restore();
}

void Stars(QPainter& p, Rng& rng, const QRectF& area, int count, int alpha)
{
    p.save();
    p.setPen(Qt::NoPen);
    for (int i = 0; i < count; ++i) {
        const QPointF at(rng.Range(area.left(), area.right()), rng.Range(area.top(), area.bottom()));
        // Nine stars in ten get radius 0.4–0.9 and the rest 1.0–1.6. Every star takes five draws.
        const double r = rng.Next() < 0.9 ? rng.Range(0.4, 0.9) : rng.Range(1.0, 1.6);
        p.setBrush(QColor(255, 250, 230, int(alpha * rng.Range(0.4, 1.0))));
        p.drawEllipse(at, r, r);
    }
    p.restore();
}

// Makes 2·peaks + 1 points alternating valley and peak, with valleys at both ends: peaks = 3 puts
// peaks at indices 1, 3 and 5. Peaks and Valleys keep these points from before roughening, so the
// final outline can pass slightly off them.
Ridge MakeRidge(Rng& rng, double left, double right, double baseY, double highY, double lowY,
    int peaks, double jag)
{
    Ridge ridge;
    // Alternate valleys and peaks, then roughen by midpoint displacement.
    std::vector<QPointF> pts;
    const int n = peaks * 2 + 1;
    for (int i = 0; i < n; ++i) {
        const double t = double(i) / double(n - 1);
        double x = left + (right - left) * t;
        if (i > 0 && i < n - 1)
            x += rng.Range(-0.3, 0.3) * (right - left) / double(n);
        double y;
        if (i % 2 == 1) {
            // Peaks fall in the upper 45% of highY..lowY and valleys in the lower 25%. With highY
            // 100 and lowY 300, peaks land in 100–190 and valleys in 250–300.
            y = rng.Range(highY, highY + (lowY - highY) * 0.45);
            ridge.Peaks.push_back(QPointF(x, y));
        } else {
            y = rng.Range(lowY - (lowY - highY) * 0.25, lowY);
            ridge.Valleys.push_back(QPointF(x, y));
        }
        pts.push_back(QPointF(x, y));
    }
    double amp = jag;
    // Each of three rounds inserts a jittered midpoint between neighbours, so 7 points become 13,
    // 25 and then 49. amp halves each round, and the ±15% horizontal jitter keeps x in order.
    for (int round = 0; round < 3; ++round) {
        std::vector<QPointF> finer;
        for (size_t i = 0; i + 1 < pts.size(); ++i) {
            finer.push_back(pts[i]);
            const QPointF mid = (pts[i] + pts[i + 1]) / 2.0;
            finer.push_back(QPointF(mid.x() + rng.Range(-0.15, 0.15) * (pts[i + 1].x() - pts[i].x()),
                mid.y() + rng.Range(-amp, amp)));
        }
        finer.push_back(pts.back());
        pts.swap(finer);
        amp *= 0.5;
    }
    // Closing down to baseY at both ends gives a filled body beneath the crest.
    ridge.Path.moveTo(left, baseY);
    for (const QPointF& pt : pts)
        ridge.Path.lineTo(pt);
    ridge.Path.lineTo(right, baseY);
    ridge.Path.closeSubpath();
    return ridge;
}

// Everything after the body is clipped to the ridge, so shade and snow cannot spill past it;
// restore undoes the clip. Each peak takes two draws and a snow cap 25 more.
void PaintRidge(QPainter& p, Rng& rng, const Ridge& ridge, const QColor& light, const QColor& dark,
    double snowLine, const QColor& snow)
{
    const QRectF box = ridge.Path.boundingRect();
    p.save();
    p.setPen(Qt::NoPen);
    p.setBrush(Vertical(box.top(), box.bottom(), { { 0, light }, { 1, dark } }));
    p.drawPath(ridge.Path);
    p.setClipPath(ridge.Path, Qt::IntersectClip);
    // Right flanks in shade: from each peak down towards the base.
    for (const QPointF& peak : ridge.Peaks) {
        QPainterPath shade;
        shade.moveTo(peak);
        shade.lineTo(peak.x() + (box.bottom() - peak.y()) * rng.Range(0.9, 1.4), box.bottom());
        shade.lineTo(peak.x() + rng.Range(-0.15, 0.1) * (box.bottom() - peak.y()), box.bottom());
        shade.closeSubpath();
        p.setBrush(WithAlpha(dark.darker(150), 90));
        p.drawPath(shade);
    }
    if (snowLine > 0) {
        QPainterPath cap;
        cap.moveTo(box.left(), box.top() - 1);
        cap.lineTo(box.right(), box.top() - 1);
        const int steps = 24;
        // 25 points zigzag about snowLine, odd ones 2–7 below and even ones up to 4 above. They
        // walk right to left, back towards the cap's start.
        for (int i = steps; i >= 0; --i) {
            const double x = box.left() + box.width() * i / steps;
            cap.lineTo(x, snowLine + (i % 2 ? rng.Range(2, 7) : rng.Range(-4, 0)));
        }
        cap.closeSubpath();
        p.setBrush(Vertical(box.top(), snowLine + 6, { { 0, snow }, { 1, Mix(snow, light, 0.35) } }));
        p.drawPath(cap);
        // Shade on the snow as well, so the peaks keep their form.
        for (const QPointF& peak : ridge.Peaks) {
            QPainterPath shade;
            shade.moveTo(peak);
            shade.lineTo(peak.x() + (snowLine + 8 - peak.y()) * 1.1, snowLine + 8);
            shade.lineTo(peak.x() + 1, snowLine + 8);
            shade.closeSubpath();
            p.setBrush(QColor(120, 140, 190, 70));
            p.drawPath(shade);
        }
    }
    p.restore();
}

// Each crest lies between baseY - amplitude and baseY. Both cubic controls sit at the segment's
// midpoint x, so every bump leaves and arrives level.
QPainterPath MakeHills(Rng& rng, double left, double right, double baseY, double amplitude,
    int bumps, double bottom)
{
    QPainterPath path;
    path.moveTo(left, bottom);
    double prevX = left;
    double prevY = baseY - rng.Range(0, amplitude);
    path.lineTo(prevX, prevY);
    for (int i = 1; i <= bumps; ++i) {
        const double x = left + (right - left) * i / bumps;
        const double y = baseY - rng.Range(0, amplitude);
        const double midX = (prevX + x) / 2;
        path.cubicTo(midX, prevY, midX, y, x, y);
        prevX = x;
        prevY = y;
    }
    path.lineTo(right, bottom);
    path.closeSubpath();
    return path;
}

void HillsLayer(Canvas& c, double baseY, double amp, int bumps, const QColor& top, const QColor& bottom)
{
    // Overshooting by 5 on each side and 2 below hides antialiased seams at the canvas edges. The
    // gradient starts at the highest possible crest.
    const QPainterPath hills = MakeHills(c.Rng, -5, c.W + 5, baseY, amp, bumps, c.H + 2);
    FillPath(c.P, hills, Vertical(baseY - amp, c.H, { { 0, top }, { 1, bottom } }));
}

// The trunk is 8% of height wide and 15% tall. Three tiers, each 42% tall, start 12%, 38% and 64%
// up with half-widths of 0.34, 0.255 and 0.17 of height, so the apex reaches 1.06 × height.
void Conifer(QPainter& p, QPointF base, double height, const QColor& colour)
{
    p.save();
    p.setPen(Qt::NoPen);
    p.setBrush(colour.darker(160));
    p.drawRect(QRectF(base.x() - height * 0.04, base.y() - height * 0.15, height * 0.08, height * 0.15));
    const double w = height * 0.34;
    for (int tier = 0; tier < 3; ++tier) {
        const double bottomY = base.y() - height * (0.12 + tier * 0.26);
        const double topY = bottomY - height * 0.42;
        const double half = w * (1.0 - tier * 0.25);
        QPainterPath t;
        t.moveTo(base.x(), topY);
        t.lineTo(base.x() + half, bottomY);
        t.lineTo(base.x() - half, bottomY);
        t.closeSubpath();
        QLinearGradient g(base.x() - half, 0, base.x() + half, 0);
        g.setColorAt(0, colour.lighter(125));
        g.setColorAt(1, colour.darker(140));
        p.setBrush(g);
        p.drawPath(t);
    }
    p.restore();
}

void LeafTree(QPainter& p, QPointF base, double height, const QColor& crown, const QColor& trunk)
{
    p.save();
    p.setPen(Qt::NoPen);
    p.setBrush(trunk);
    p.drawRect(QRectF(base.x() - height * 0.05, base.y() - height * 0.45, height * 0.1, height * 0.45));
    const QPointF c(base.x(), base.y() - height * 0.65);
    const double r = height * 0.33;
    QRadialGradient g(c - QPointF(r * 0.4, r * 0.4), r * 1.6);
    g.setColorAt(0, crown.lighter(140));
    g.setColorAt(0.6, crown);
    g.setColorAt(1, crown.darker(170));
    p.setBrush(g);
    p.drawEllipse(c, r, r * 0.95);
    p.drawEllipse(c + QPointF(-r * 0.55, r * 0.3), r * 0.6, r * 0.55);
    p.drawEllipse(c + QPointF(r * 0.55, r * 0.3), r * 0.6, r * 0.55);
    p.restore();
}

namespace {
// Angle runs counter-clockwise from the right, with y negated for the downward screen axis. Each
// level recurses 2 or 3 times with shorter, thinner segments, so depth 3 strokes 15 to 40
// segments.
void Branch(QPainter& p, Rng& rng, QPointF from, double angle, double length, double width, int depth)
{
    const QPointF to = from + QPointF(std::cos(angle), -std::sin(angle)) * length;
    // Copies the current pen to keep DeadTree's colour. The changed width stays on the painter
    // until DeadTree restores it.
    QPen pen(p.pen());
    pen.setWidthF(std::max(0.6, width));
    pen.setCapStyle(Qt::RoundCap);
    p.setPen(pen);
    p.drawLine(from, to);
    if (depth == 0)
        return;
    const int forks = rng.Int(2, 3);
    for (int i = 0; i < forks; ++i)
        Branch(p, rng, to, angle + rng.Range(-0.8, 0.8), length * rng.Range(0.55, 0.75), width * 0.62,
            depth - 1);
}
}

void DeadTree(QPainter& p, Rng& rng, QPointF base, double height, const QColor& colour, double width)
{
    p.save();
    p.setPen(QPen(colour, width));
    Branch(p, rng, base, Pi / 2 + rng.Range(-0.15, 0.15), height * 0.45, width, 3);
    p.restore();
}

void Ripples(QPainter& p, Rng& rng, const QRectF& water, int count, const QColor& colour)
{
    p.save();
    for (int i = 0; i < count; ++i) {
        const double t = rng.Next();
        const double y = water.top() + water.height() * t * t; // denser near the horizon
        // Length and width grow with t, so lines near the top are short and thin and those lower
        // down longer and thicker.
        const double len = (4 + 22 * t) * rng.Range(0.5, 1.3);
        // Keeps each line inside water on the right, as long as len is below water's width.
        const double x = rng.Range(water.left(), water.right() - len);
        p.setPen(QPen(WithAlpha(colour, int(colour.alpha() * rng.Range(0.4, 1.0))), 0.6 + 1.2 * t,
            Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(x, y), QPointF(x + len, y));
    }
    p.restore();
}

void GrassTufts(QPainter& p, Rng& rng, const QRectF& area, int count, const QColor& colour)
{
    p.save();
    for (int i = 0; i < count; ++i) {
        const double t = rng.Next();
        const QPointF at(rng.Range(area.left(), area.right()), area.top() + area.height() * t);
        // t both places the tuft and sizes it, so tufts lower in the area are taller (2 up to 9)
        // and thicker.
        const double h = 2 + 7 * t;
        const QColor c = Mix(colour, colour.lighter(150), rng.Next());
        p.setPen(QPen(c, 0.6 + 0.6 * t, Qt::SolidLine, Qt::RoundCap));
        for (int b = -1; b <= 1; ++b)
            p.drawLine(at, at + QPointF(b * h * 0.35 + rng.Range(-0.5, 0.5), -h * rng.Range(0.7, 1.0)));
    }
    p.restore();
}

void Grain(QImage& image, Rng& rng, int amount)
{
    // Only 32-bit formats can be walked as QRgb words, so any other image is converted and
    // replaced.
    if (image.format() != QImage::Format_ARGB32 && image.format() != QImage::Format_RGB32)
        image = image.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < image.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            const QRgb c = line[x];
            // One offset in [-amount, amount] shifts all three channels alike, so only brightness
            // changes. With amount 6, a channel of 250 becomes 244..255 after clamping.
            const int d = int(rng.Bits() % uint64_t(2 * amount + 1)) - amount;
            line[x] = qRgba(std::clamp(qRed(c) + d, 0, 255), std::clamp(qGreen(c) + d, 0, 255),
                std::clamp(qBlue(c) + d, 0, 255), qAlpha(c));
        }
    }
}

void Vignette(QPainter& p, const QRectF& r, double strength)
{
    // The radius is 60% of the diagonal, so the corners lie at 0.83 of it, and the inner 60% stays
    // clear. With strength 0.5 the rim is alpha 127 and the corners reach about 74.
    QRadialGradient g(r.center(), std::hypot(r.width(), r.height()) * 0.6);
    g.setColorAt(0, QColor(0, 0, 0, 0));
    g.setColorAt(0.6, QColor(0, 0, 0, 0));
    g.setColorAt(1, QColor(0, 0, 0, int(255 * strength)));
    p.fillRect(r, g);
}

} // namespace ArtKit
