// SPDX-License-Identifier: GPL-3.0-or-later
// The terrain pictures of the board squares. Each terrain has its own scene,
// painted at twice the board cell's size so it stays crisp when shrunk; the
// rim hints at the class (plain, silver, gold, and the king's gilded frame).

#include "ArtKit.h"

#include "state/TerrainCatalogue.h"

#include <QPolygonF>
#include <QRadialGradient>

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>

namespace ArtKit {
namespace {

// Paints a picture for each terrain square from code alone. PaintTerrain looks up the row's
// picture file name in a fixed table of scene functions, falls back to a generic landscape when
// the name is absent, and runs the scene on a Canvas built from one painter, one random generator
// seeded from that name, and the target image. Each scene paints back to front from shared scenery
// helpers, because later fills cover earlier ones. After the scene a vignette and grain are
// applied, then Rim frames the picture according to the terrain's class. HasTerrainMotif reports
// whether a name has its own scene.
constexpr int Width = 226;
// Width and Height fix both the image size in PaintTerrain and the coordinate space behind every
// literal position in the scenes, so x = 113 is the middle of the 226-pixel-wide picture; changing
// either size moves the scenes' composition.
constexpr int Height = 162;

using Painter = std::function<void(Canvas&)>;

// Common scenery ------------------------------------------------------------

void DaySky(Canvas& c, double horizon, QColor top = QColor(62, 118, 200), QColor low = QColor(196, 222, 242))
{
    // The sky runs two pixels past the horizon so that ground painted from the horizon downward
    // overlaps it and leaves no unpainted strip; gradient stop 0 is the top of the picture and
    // stop 1 the horizon.
    FillVertical(c.P, QRectF(0, 0, c.W, horizon + 2), { { 0, top }, { 1, low } });
}

// The ridge runs 10 pixels past each side so its ends fall outside the picture. It is painted at
// once and not returned, so scenes that need the peak positions (ShadowMountain, MistyPeak) build
// and keep their own Ridge instead.
void Mountains(Canvas& c, double baseY, double highY, double lowY, int peaks, const QColor& light,
    const QColor& dark, double snowLine)
{
    const Ridge ridge = MakeRidge(c.Rng, -10, c.W + 10, baseY, highY, lowY, peaks, 6);
    PaintRidge(c.P, c.Rng, ridge, light, dark, snowLine);
}

// Mirror what is above the waterline into the water, faded.
void Reflect(Canvas& c, const QImage& scene, double waterline, double bottom, double opacity)
{
    // Mirrors the snapshot about the waterline: translating by 2*waterline and then scaling y by
    // -1 maps a point at y to 2*waterline - y, so with a waterline of 88 a treetop at y 70 lands
    // at 106. The clip keeps only the strip between the waterline and bottom, and save/restore
    // discards clip, opacity and transform afterwards. The snapshot must be taken before the water
    // is painted, or the water would reflect itself.
    c.P.save();
    c.P.setClipRect(QRectF(0, waterline, c.W, bottom - waterline));
    c.P.setOpacity(opacity);
    QTransform flip;
    flip.translate(0, 2 * waterline);
    flip.scale(1, -1);
    // Passing true combines the flip with the painter's current transform instead of replacing it.
    c.P.setTransform(flip, true);
    c.P.drawImage(0, 0, scene);
    c.P.restore();
}

// The ripple rectangle is inset by one pixel at top and bottom so glints stay off the edges of the
// band. Lake passes zero ripples here and adds its own after the reflection, so they end up above
// it.
void WaterSurface(Canvas& c, double top, double bottom, const QColor& far, const QColor& near, int ripples,
    const QColor& glint = QColor(255, 255, 255, 150))
{
    Band(c, top, bottom, far, near);
    Ripples(c.P, c.Rng, QRectF(0, top + 1, c.W, bottom - top - 2), ripples, glint);
}

// Rows of breaking waves, small and close near the horizon.
void Waves(Canvas& c, double top, double bottom, const QColor& body, const QColor& foam)
{
    // Each row is a run of crests along one horizontal line. Crests get longer, taller and more
    // strongly foamed with t, so the rows read as receding towards the top.
    QPainter& p = c.P;
    p.save();
    // The step 0.07 + 0.05*t grows with t, so rows bunch near the top and spread near the bottom:
    // t goes 0.02, 0.091, 0.166, 0.244 and so on. The same t sets each row's wave length (8 + 34t)
    // and height (1.5 + 6t).
    for (double t = 0.02; t < 1.0; t += 0.07 + 0.05 * t) {
        const double y = top + (bottom - top) * t;
        const double len = 8 + 34 * t;
        const double h = 1.5 + 6 * t;
        // Each row starts up to one wave length left of the picture so its first crest isn't cut
        // at x 0 and rows don't line up. Every crest then advances by its length times a random
        // factor, leaving small gaps or overlaps.
        for (double x = -c.Rng.Range(0, len); x < c.W; x += len * c.Rng.Range(0.8, 1.3)) {
            QPainterPath crest;
            crest.moveTo(x, y);
            // The crest is a closed lens: out along a high upper curve and back along a much lower
            // one, with both ends at (x, y).
            crest.cubicTo(x + len * 0.3, y - h, x + len * 0.6, y - h * 1.1, x + len, y);
            crest.cubicTo(x + len * 0.6, y - h * 0.3, x + len * 0.3, y - h * 0.2, x, y);
            p.setPen(Qt::NoPen);
            p.setBrush(Mix(body, body.lighter(135), c.Rng.Next()));
            p.drawPath(crest);
            // Foam alpha (120 to 220) and pen width (0.6 to 1.8) both grow with t, so nearer waves
            // carry brighter, thicker lips.
            p.setPen(QPen(WithAlpha(foam, int(120 + 100 * t)), 0.6 + 1.2 * t, Qt::SolidLine, Qt::RoundCap));
            p.setBrush(Qt::NoBrush);
            QPainterPath lip;
            lip.moveTo(x + len * 0.25, y - h * 0.75);
            lip.cubicTo(x + len * 0.45, y - h * 1.1, x + len * 0.7, y - h, x + len * 0.85, y - h * 0.35);
            p.drawPath(lip);
        }
    }
    p.restore();
}

// The halo reaches four times the disc radius and is drawn first so the disc sits on top of it.
// The disc's gradient runs from near-white at the centre, through core at 70%, to a slightly
// darker rim.
void Sun(Canvas& c, QPointF at, double r, const QColor& core, const QColor& halo)
{
    Glow(c.P, at, r * 4, halo);
    c.P.save();
    c.P.setPen(Qt::NoPen);
    QRadialGradient g(at, r);
    g.setColorAt(0, QColor(255, 255, 245));
    g.setColorAt(0.7, core);
    g.setColorAt(1, core.darker(110));
    c.P.setBrush(g);
    c.P.drawEllipse(at, r, r);
    c.P.restore();
}

// Two darker, half-transparent spots offset up-left and down-right of the centre mark the surface.
// They scale with r, so a moon of radius 10 gets spots of 2.2 by 1.8 and 1.6 by 1.4.
void Moon(Canvas& c, QPointF at, double r, const QColor& colour)
{
    Glow(c.P, at, r * 3.5, WithAlpha(colour, 90));
    c.P.save();
    c.P.setPen(Qt::NoPen);
    c.P.setBrush(colour);
    c.P.drawEllipse(at, r, r);
    c.P.setBrush(WithAlpha(colour.darker(125), 120));
    c.P.drawEllipse(at + QPointF(-r * 0.3, -r * 0.2), r * 0.22, r * 0.18);
    c.P.drawEllipse(at + QPointF(r * 0.25, r * 0.3), r * 0.16, r * 0.14);
    c.P.restore();
}

// Covers a strip of height 2*thickness centred on y, fading from transparent at both edges to full
// colour in the middle. With y 90 and thickness 12 the strip spans 78 to 102.
void Mist(Canvas& c, double y, double thickness, const QColor& colour)
{
    FillVertical(c.P, QRectF(0, y - thickness, c.W, thickness * 2),
        { { 0, WithAlpha(colour, 0) }, { 0.5, colour }, { 1, WithAlpha(colour, 0) } });
}

// Starts 4 pixels left of the picture and ends 4 past the right so no edge gap shows. Spacing is
// step times a random factor, so a larger step thins the line. Each base is jittered up or down by
// up to 2 pixels.
void TreeLine(Canvas& c, double baseY, double minH, double maxH, const QColor& colour, double step = 6)
{
    for (double x = -4; x < c.W + 4; x += step * c.Rng.Range(0.6, 1.4))
        Conifer(c.P, QPointF(x, baseY + c.Rng.Range(-2, 2)), c.Rng.Range(minH, maxH), colour);
}

// at is the middle of the rock's base. The outline climbs from the bottom-left to a peak of height
// h just left of centre, then falls to a straight right side, which gives a lopsided boulder. The
// diagonal gradient lights it from the upper left.
void Rock(Canvas& c, QPointF at, double w, double h, const QColor& colour)
{
    QPainterPath r;
    r.moveTo(at.x() - w / 2, at.y());
    r.lineTo(at.x() - w * 0.4, at.y() - h * 0.6);
    r.lineTo(at.x() - w * 0.1, at.y() - h);
    r.lineTo(at.x() + w * 0.3, at.y() - h * 0.85);
    r.lineTo(at.x() + w / 2, at.y() - h * 0.3);
    r.lineTo(at.x() + w / 2, at.y());
    r.closeSubpath();
    QLinearGradient g(at.x() - w / 2, at.y() - h, at.x() + w / 2, at.y());
    g.setColorAt(0, colour.lighter(135));
    g.setColorAt(1, colour.darker(150));
    FillPath(c.P, r, g);
}

// A river that narrows towards the horizon along a gentle S-curve.
QPainterPath River(double farX, double farY, double nearX, double nearY, double farWidth, double nearWidth,
    double swing)
{
    // Builds one closed shape: down the left bank from far to near, straight across the near end,
    // then back up the right bank. Control points sit 10 pixels above and below the middle height
    // and are pushed by swing in opposite directions at the two ends, which bends both banks into
    // the same S. For farX 120, farWidth 6 and swing 60, the far left bank starts at 117 and its
    // first control point is at 177.
    QPainterPath path;
    const double midY = (farY + nearY) / 2;
    path.moveTo(farX - farWidth / 2, farY);
    path.cubicTo(farX - farWidth / 2 + swing, midY - 10, nearX - nearWidth / 2 - swing, midY + 10,
        nearX - nearWidth / 2, nearY);
    // This straight segment is the near edge. Callers put nearY just below the picture so the edge
    // is never seen.
    path.lineTo(nearX + nearWidth / 2, nearY);
    path.cubicTo(nearX + nearWidth / 2 - swing, midY + 10, farX + farWidth / 2 + swing, midY - 10,
        farX + farWidth / 2, farY);
    path.closeSubpath();
    return path;
}

void PaintRiver(Canvas& c, const QPainterPath& river, const QColor& far, const QColor& near)
{
    // The gradient is fitted to the path's bounding box, so far is always the colour at the top of
    // the river and near the colour at its bottom, wherever the river lies. Ripples are clipped to
    // the river outline itself, not its box. Then a thin translucent brown stroke traces the
    // banks.
    const QRectF box = river.boundingRect();
    FillPath(c.P, river, Vertical(box.top(), box.bottom(), { { 0, far }, { 1, near } }));
    c.P.save();
    c.P.setClipPath(river);
    Ripples(c.P, c.Rng, box, 40, QColor(255, 255, 255, 140));
    c.P.restore();
    c.P.save();
    c.P.setPen(QPen(QColor(60, 50, 30, 90), 1.2));
    c.P.setBrush(Qt::NoBrush);
    c.P.drawPath(river);
    c.P.restore();
}

// base is the middle of the bottom edge. The roof overhangs each side by 12% of w (0.62 against
// the wall's 0.5) and peaks 0.75 h above the wall top. For w 34 and h 20 at (60, 108), the wall
// spans x 43 to 77 and y 88 to 108, and the roof tip is at y 73.
void House(Canvas& c, QPointF base, double w, double h, const QColor& wall, const QColor& roof)
{
    QPainter& p = c.P;
    p.save();
    p.setPen(QPen(QColor(60, 40, 30), 0.8));
    p.setBrush(Vertical(base.y() - h, base.y(), { { 0, wall.lighter(110) }, { 1, wall.darker(120) } }));
    p.drawRect(QRectF(base.x() - w / 2, base.y() - h, w, h));
    // The roof gradient spans 1.8 h to h above the base, slightly more than the roof's 1.75 h, so
    // the top colour falls just above the tip.
    p.setBrush(Vertical(base.y() - h * 1.8, base.y() - h, { { 0, roof.lighter(120) }, { 1, roof.darker(130) } }));
    p.drawPath(Poly({ { base.x() - w * 0.62, base.y() - h }, { base.x(), base.y() - h * 1.75 },
        { base.x() + w * 0.62, base.y() - h } }));
    // The door and the two lit windows are drawn without the outline pen set above.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(90, 55, 30));
    p.drawRect(QRectF(base.x() - w * 0.1, base.y() - h * 0.55, w * 0.2, h * 0.55));
    p.setBrush(QColor(255, 215, 120));
    p.drawRect(QRectF(base.x() - w * 0.38, base.y() - h * 0.7, w * 0.16, h * 0.22));
    p.drawRect(QRectF(base.x() + w * 0.22, base.y() - h * 0.7, w * 0.16, h * 0.22));
    p.restore();
}

// broken is how far below the nominal top the jagged break dips; 0 gives an intact shaft. The
// bottom slab is drawn in both cases, but only an intact column gets the top slab.
void Column(Canvas& c, QPointF base, double w, double h, const QColor& stone, double broken = 0)
{
    QPainter& p = c.P;
    p.save();
    p.setPen(Qt::NoPen);
    // A horizontal gradient across the shaft alone, with its highlight 35% of the way from the
    // left, makes the round shaft look shaded.
    QLinearGradient g(base.x() - w / 2, 0, base.x() + w / 2, 0);
    g.setColorAt(0, stone.darker(130));
    g.setColorAt(0.35, stone.lighter(120));
    g.setColorAt(1, stone.darker(160));
    p.setBrush(g);
    const double top = base.y() - h;
    // The break steps down from the left to an unbroken right corner. With broken 12 the left edge
    // ends 12 below the top, a notch sits 4.8 below, a low point 13.2 below, and the right corner
    // reaches full height.
    if (broken > 0) {
        p.drawPath(Poly({ { base.x() - w / 2, base.y() }, { base.x() - w / 2, top + broken },
            { base.x() - w * 0.1, top + broken * 0.4 }, { base.x() + w * 0.2, top + broken * 1.1 },
            { base.x() + w / 2, top }, { base.x() + w / 2, base.y() } }));
    } else {
        p.drawRect(QRectF(base.x() - w / 2, top, w, h));
        // The top slab is 0.3 w tall and 1.4 w wide, so it overhangs the shaft by 0.2 w on each
        // side; the bottom slab below uses the same size.
        p.drawRect(QRectF(base.x() - w * 0.7, top - w * 0.3, w * 1.4, w * 0.3));
    }
    p.drawRect(QRectF(base.x() - w * 0.7, base.y() - w * 0.3, w * 1.4, w * 0.3));
    p.setPen(QPen(WithAlpha(stone.darker(200), 90), 0.6));
    // Three flute lines at -0.25, 0 and +0.25 of w; the 0.26 bound keeps the last one even if the
    // float sum overshoots 0.25. Each runs from the top of the bottom slab to two pixels below the
    // top or the break.
    for (double x = -0.25; x <= 0.26; x += 0.25)
        p.drawLine(QPointF(base.x() + x * w, base.y() - w * 0.3), QPointF(base.x() + x * w, top + broken + 2));
    p.restore();
}

// Scenes ----------------------------------------------------------------------

void Desert(Canvas& c)
{
    // Painted back to front: sky down to 80, sun, two hill layers, then the foreground dune, its
    // shadow, sand ripples and the cactus, each covering what came before.
    DaySky(c, 80, QColor(80, 140, 210), QColor(250, 222, 170));
    Sun(c, QPointF(170, 34), 13, QColor(255, 236, 160), QColor(255, 240, 190, 110));
    HillsLayer(c, 82, 10, 4, QColor(228, 182, 120), QColor(215, 160, 95));
    HillsLayer(c, 104, 18, 3, QColor(236, 190, 118), QColor(205, 145, 80));
    // A great dune, bright on the sun side with a shaded lee.
    QPainterPath dune;
    dune.moveTo(-5, c.H);
    dune.cubicTo(30, 120, 80, 100, 130, 112);
    dune.cubicTo(170, 122, 200, 128, c.W + 5, 118);
    dune.lineTo(c.W + 5, c.H);
    dune.closeSubpath();
    FillPath(c.P, dune, Vertical(100, c.H, { { 0, QColor(246, 205, 135) }, { 1, QColor(214, 150, 82) } }));
    // The lee retraces the dune's right crest backwards (the cubic at 242 mirrors the one at 233),
    // so the shadow's top edge matches the dune line exactly.
    QPainterPath lee;
    lee.moveTo(130, 112);
    lee.cubicTo(150, 130, 160, 150, 150, c.H);
    lee.lineTo(c.W + 5, c.H);
    lee.lineTo(c.W + 5, 118);
    lee.cubicTo(200, 128, 170, 122, 130, 112);
    FillPath(c.P, lee, QColor(170, 105, 60, 110));
    c.P.setPen(QPen(QColor(180, 120, 70, 110), 1));
    // Seven ripples 5 pixels apart, from y 128 to 158. Each starts 3 pixels further right and ends
    // 2 further left, so the lower ones are shorter.
    for (int i = 0; i < 7; ++i) {
        const double y = 128 + i * 5;
        QPainterPath ripple;
        ripple.moveTo(5 + i * 3, y);
        ripple.cubicTo(40, y - 4, 80, y + 3, 120 - i * 2, y - 2);
        c.P.drawPath(ripple);
    }
    // A lone cactus for scale.
    c.P.setPen(QPen(QColor(60, 110, 60), 4, Qt::SolidLine, Qt::RoundCap));
    // The trunk is a 4-pixel round-capped stroke from y 126 up to 104. The two thinner polylines
    // are the arms, turning up at x 45 and x 58.
    c.P.drawLine(QPointF(52, 126), QPointF(52, 104));
    c.P.setPen(QPen(QColor(60, 110, 60), 3, Qt::SolidLine, Qt::RoundCap));
    c.P.drawPolyline(QPolygonF({ { 52, 116 }, { 45, 116 }, { 45, 108 } }));
    c.P.drawPolyline(QPolygonF({ { 52, 112 }, { 58, 112 }, { 58, 105 } }));
}

// Everything that should be mirrored (sky, clouds, mountains, trees) is painted first. The water
// goes down only after the snapshot at 266.
void Lake(Canvas& c)
{
    DaySky(c, 80);
    Clouds(c.P, c.Rng, QRectF(0, 10, c.W, 30), 3, QColor(255, 255, 255, 200));
    Mountains(c, 84, 28, 70, 3, QColor(130, 150, 185), QColor(90, 110, 140), 44);
    TreeLine(c, 88, 10, 18, QColor(40, 90, 55));
    // Snapshot of the scene above the water. The water painted next would otherwise show up in the
    // reflection.
    const QImage above = c.Image->copy();
    WaterSurface(c, 87, 140, QColor(70, 120, 170), QColor(30, 70, 120), 0);
    // The reflection starts at 88, one row below the water's top at 87, and is drawn at 35%
    // opacity so the water colour shows through.
    Reflect(c, above, 88, 140, 0.35);
    // Ripples come after the reflection so they sit on top of it. The shore then covers the bottom
    // of the water.
    Ripples(c.P, c.Rng, QRectF(0, 90, c.W, 48), 45, QColor(255, 255, 255, 140));
    const QPainterPath shore = MakeHills(c.Rng, -5, c.W + 5, 142, 6, 4, c.H + 2);
    FillPath(c.P, shore, Vertical(134, c.H, { { 0, QColor(100, 150, 70) }, { 1, QColor(55, 100, 45) } }));
    GrassTufts(c.P, c.Rng, QRectF(0, 140, c.W, 20), 50, QColor(50, 95, 40));
}

void Mountain(Canvas& c)
{
    // The horizon is low at 110 to leave room for the two ranges.
    DaySky(c, 110, QColor(40, 95, 185), QColor(185, 210, 238));
    Clouds(c.P, c.Rng, QRectF(0, 20, c.W, 25), 2, QColor(255, 255, 255, 170));
    // The far, lighter range is painted first and the nearer, darker range with the higher snow
    // line is painted over it, giving depth.
    Mountains(c, 130, 12, 75, 3, QColor(165, 165, 180), QColor(85, 85, 100), 48);
    Mountains(c, 150, 60, 105, 4, QColor(120, 118, 125), QColor(60, 60, 70), 78);
    HillsLayer(c, 148, 8, 5, QColor(90, 130, 70), QColor(50, 85, 45));
}

void Ocean(Canvas& c)
{
    DaySky(c, 58, QColor(70, 130, 210), QColor(215, 232, 245));
    Clouds(c.P, c.Rng, QRectF(0, 8, c.W, 30), 4, QColor(255, 255, 255, 210));
    // The sea band starts at 56, two pixels above the 58 horizon, inside the strip DaySky already
    // painted, so no gap shows.
    Band(c, 56, c.H, QColor(40, 110, 170), QColor(10, 45, 95));
    // A faint glow just under the horizon brightens the water below the sky.
    Glow(c.P, QPointF(150, 57), 40, QColor(255, 255, 230, 70));
    // The wave area reaches 6 pixels past the bottom so the biggest, nearest rows still reach the
    // lower edge.
    Waves(c, 60, c.H + 6, QColor(25, 85, 145), QColor(235, 245, 255));
}

void Swamp(Canvas& c)
{
    DaySky(c, 80, QColor(110, 125, 110), QColor(175, 185, 150));
    // Four trees rooted at 86, drawn before the hills at 88 and the water at 92 so those later
    // layers can cover their bases.
    for (int i = 0; i < 4; ++i)
        DeadTree(c.P, c.Rng, QPointF(c.Rng.Range(10, 216), 86), c.Rng.Range(40, 70), QColor(60, 65, 55), 2.5);
    HillsLayer(c, 88, 4, 6, QColor(75, 90, 60), QColor(60, 75, 50));
    WaterSurface(c, 92, c.H, QColor(70, 85, 60), QColor(35, 45, 30), 30, QColor(190, 210, 160, 90));
    // Mist centred at 90, near the water's top edge at 92, softens the line between bank and
    // water.
    Mist(c, 90, 12, QColor(210, 220, 200, 120));
    // Lily pads and islands of moss.
    c.P.setPen(Qt::NoPen);
    for (int i = 0; i < 10; ++i) {
        const double y = c.Rng.Range(100, 158);
        // Pad size grows with depth: y 100 gives r 2 and y 158 gives about 6.8. The ellipse is 1.4
        // r wide and 0.5 r tall, flattened for perspective.
        const double r = 2 + (y - 100) / 12;
        c.P.setBrush(QColor(70, 120, 50));
        c.P.drawEllipse(QPointF(c.Rng.Range(0, c.W), y), r * 1.4, r * 0.5);
    }
    // Reeds with cattails.
    for (int cluster = 0; cluster < 5; ++cluster) {
        // Five clusters spaced 48 apart from x 15 (15, 63, 111, 159, 207), each shifted by a
        // random amount, so the reeds spread across the width.
        const double cx = 15 + cluster * 48 + c.Rng.Range(-8, 8);
        const double base = c.Rng.Range(125, 160);
        for (int i = 0; i < 6; ++i) {
            const double x = cx + c.Rng.Range(-8, 8);
            const double top = base - c.Rng.Range(22, 42);
            const double lean = c.Rng.Range(-5, 5);
            c.P.setPen(QPen(QColor(95, 120, 55), 1.2));
            c.P.drawLine(QPointF(x, base), QPointF(x + lean, top));
            // Every other reed (i = 0, 2, 4) gets a cattail. Its x uses 0.9 of the lean, so it
            // sits on the stem just below the tip.
            if (i % 2 == 0) {
                c.P.setPen(Qt::NoPen);
                c.P.setBrush(QColor(105, 65, 35));
                c.P.drawRoundedRect(QRectF(x + lean * 0.9 - 1.6, top + 3, 3.2, 8), 1.5, 1.5);
            }
        }
    }
}

// Painting order does the masking here: the fall comes first, then the cliffs over it, so the
// cliffs' inner edges (x 82 to 86 and 142 to 146) trim the fall's sides.
void Waterfall(Canvas& c)
{
    DaySky(c, 40);
    // Two cliffs and the fall between them.
    const QPainterPath left = Poly({ { 0, 18 }, { 60, 22 }, { 82, 30 }, { 86, 120 }, { 70, c.H }, { 0, c.H } });
    // The right cliff mirrors the left roughly but not exactly, so the gorge looks natural.
    const QPainterPath right = Poly({ { c.W, 14 }, { 170, 20 }, { 146, 30 }, { 142, 118 }, { 160, c.H }, { c.W, c.H } });
    const QRectF fall(80, 28, 66, 96);
    FillVertical(c.P, fall, { { 0, QColor(170, 215, 240) }, { 1, QColor(235, 248, 255) } });
    c.P.save();
    c.P.setClipRect(fall);
    // Forty streaks clipped to the fall. Each starts at least 20 above the fall's bottom and runs
    // 15 to 50 down, and the clip cuts off any that overrun.
    for (int i = 0; i < 40; ++i) {
        const double x = c.Rng.Range(fall.left(), fall.right());
        c.P.setPen(QPen(c.Rng.Next() < 0.5 ? QColor(255, 255, 255, 200) : QColor(120, 180, 220, 150),
            c.Rng.Range(0.8, 2.2)));
        const double y0 = c.Rng.Range(fall.top(), fall.bottom() - 20);
        c.P.drawLine(QPointF(x, y0), QPointF(x, y0 + c.Rng.Range(15, 50)));
    }
    c.P.restore();
    // Each cliff is filled, then cut with strata lines under a clip to that cliff alone. The
    // lines' x is drawn across the whole width, so those landing outside the cliff are clipped
    // away and don't show.
    for (const QPainterPath* cliff : { &left, &right }) {
        FillPath(c.P, *cliff, Vertical(14, c.H, { { 0, QColor(125, 110, 95) }, { 1, QColor(70, 60, 55) } }));
        c.P.save();
        c.P.setClipPath(*cliff);
        c.P.setPen(QPen(QColor(50, 40, 35, 120), 1));
        for (int i = 0; i < 12; ++i) {
            const double y = c.Rng.Range(30, 150);
            const double x = c.Rng.Range(0, c.W);
            c.P.drawLine(QPointF(x, y), QPointF(x + c.Rng.Range(8, 20), y + c.Rng.Range(-2, 4)));
        }
        c.P.restore();
    }
    // Green tops of the cliffs.
    FillPath(c.P, Poly({ { 0, 14 }, { 62, 18 }, { 84, 28 }, { 80, 34 }, { 0, 26 } }), QColor(70, 130, 60));
    FillPath(c.P, Poly({ { c.W, 10 }, { 168, 16 }, { 144, 28 }, { 150, 33 }, { c.W, 24 } }), QColor(70, 130, 60));
    // Each pass plants one tree on each cliff top, so five per side.
    for (int i = 0; i < 5; ++i) {
        LeafTree(c.P, QPointF(c.Rng.Range(2, 55), 26), c.Rng.Range(16, 24), QColor(50, 110, 50), QColor(80, 55, 35));
        LeafTree(c.P, QPointF(c.Rng.Range(172, 224), 22), c.Rng.Range(16, 24), QColor(50, 110, 50), QColor(80, 55, 35));
    }
    // The pool and its spray.
    const QPainterPath pool = Poly({ { 60, 128 }, { 170, 126 }, { 200, c.H }, { 30, c.H } });
    // The spray glows are placed over the fall's foot (x 82 to 146, y 118 to 134), where it meets
    // the pool.
    FillPath(c.P, pool, Vertical(124, c.H, { { 0, QColor(90, 160, 200) }, { 1, QColor(30, 90, 140) } }));
    for (int i = 0; i < 10; ++i)
        Glow(c.P, QPointF(c.Rng.Range(82, 146), c.Rng.Range(118, 134)), c.Rng.Range(8, 16), QColor(255, 255, 255, 150));
    Ripples(c.P, c.Rng, QRectF(45, 132, 140, 28), 25, QColor(255, 255, 255, 160));
}

void SmallVillage(Canvas& c)
{
    DaySky(c, 70);
    Clouds(c.P, c.Rng, QRectF(0, 8, c.W, 30), 3, QColor(255, 255, 255, 210));
    HillsLayer(c, 74, 10, 4, QColor(120, 170, 90), QColor(95, 145, 70));
    HillsLayer(c, 100, 8, 3, QColor(110, 165, 75), QColor(70, 125, 50));
    // A path through the village.
    FillPath(c.P, Poly({ { 105, 100 }, { 120, 100 }, { 160, c.H }, { 95, c.H } }), QColor(190, 165, 120));
    LeafTree(c.P, QPointF(20, 102), 34, QColor(60, 120, 50), QColor(90, 60, 35));
    LeafTree(c.P, QPointF(205, 98), 30, QColor(55, 115, 45), QColor(90, 60, 35));
    // A chapel tower behind the houses.
    c.P.setPen(QPen(QColor(60, 40, 30), 0.8));
    // The chapel tower is drawn before the houses so any house that overlaps it appears in front.
    c.P.setBrush(QColor(225, 215, 190));
    c.P.drawRect(QRectF(138, 62, 14, 36));
    c.P.setBrush(QColor(150, 60, 45));
    c.P.drawPath(Poly({ { 136, 62 }, { 145, 44 }, { 154, 62 } }));
    // Houses lower in the picture are larger (w 34 to 40) to suggest they are nearer.
    House(c, QPointF(60, 108), 34, 20, QColor(235, 220, 185), QColor(170, 65, 45));
    House(c, QPointF(170, 112), 36, 22, QColor(225, 210, 170), QColor(120, 70, 50));
    House(c, QPointF(122, 98), 26, 16, QColor(240, 228, 200), QColor(175, 80, 50));
    House(c, QPointF(30, 140), 40, 24, QColor(230, 214, 178), QColor(160, 58, 42));
    House(c, QPointF(195, 148), 38, 22, QColor(238, 224, 190), QColor(140, 62, 48));
    GrassTufts(c.P, c.Rng, QRectF(0, 120, c.W, 40), 40, QColor(60, 110, 45));
}

void SmallRiver(Canvas& c)
{
    DaySky(c, 60);
    Clouds(c.P, c.Rng, QRectF(0, 8, c.W, 25), 3, QColor(255, 255, 255, 200));
    HillsLayer(c, 62, 8, 4, QColor(120, 165, 100), QColor(95, 145, 75));
    Band(c, 62, c.H, QColor(120, 175, 80), QColor(70, 135, 50));
    // The far end is 6 wide at the 62 horizon and the near end is 50 wide just below the bottom
    // edge. Swing 60 gives a strong bend.
    PaintRiver(c, River(120, 62, 90, c.H + 2, 6, 50, 60), QColor(120, 175, 220), QColor(45, 105, 170));
    for (int i = 0; i < 6; ++i) {
        const double y = c.Rng.Range(70, 120);
        // Each tree goes on the left or right bank by a coin toss. Size grows with depth: y 70
        // gives 13.5 and y 120 gives 31.
        LeafTree(c.P, QPointF(c.Rng.Next() < 0.5 ? c.Rng.Range(5, 60) : c.Rng.Range(160, 220), y), 10 + (y - 60) * 0.35,
            QColor(60, 125, 50), QColor(90, 60, 35));
    }
    GrassTufts(c.P, c.Rng, QRectF(0, 110, c.W, 50), 60, QColor(55, 110, 40));
}

void AncientRiver(Canvas& c)
{
    DaySky(c, 70, QColor(210, 140, 70), QColor(250, 220, 150));
    Sun(c, QPointF(113, 58), 14, QColor(255, 215, 130), QColor(255, 220, 150, 120));
    // Distant pyramid and obelisk.
    FillPath(c.P, Poly({ { 20, 72 }, { 48, 40 }, { 76, 72 } }), QColor(190, 140, 90));
    // Painting a darker triangle over the right half of the pyramid gives it a shaded face against
    // the sun.
    FillPath(c.P, Poly({ { 48, 40 }, { 76, 72 }, { 52, 72 } }), QColor(160, 110, 70));
    FillPath(c.P, Poly({ { 186, 72 }, { 188, 36 }, { 191, 32 }, { 194, 36 }, { 196, 72 } }), QColor(175, 130, 85));
    Band(c, 70, c.H, QColor(200, 165, 105), QColor(150, 115, 70));
    // A river 60 wide at the horizon and 210 near, with a swing of only 10, reads as a broad,
    // nearly straight stream.
    PaintRiver(c, River(113, 70, 113, c.H + 2, 60, 210, 10), QColor(230, 190, 120), QColor(60, 110, 130));
    // The glow sits on the water directly below the sun at (113, 58).
    Glow(c.P, QPointF(113, 80), 30, QColor(255, 220, 150, 120));
    // Ruined columns on both banks.
    Column(c, QPointF(18, 150), 11, 70, QColor(215, 195, 160));
    // The last argument sets how deep the break goes. Two of the four columns (broken 12 and 18)
    // are ruined.
    Column(c, QPointF(40, 120), 8, 38, QColor(210, 190, 155), 12);
    Column(c, QPointF(206, 152), 11, 62, QColor(215, 195, 160), 18);
    Column(c, QPointF(186, 122), 8, 40, QColor(210, 190, 155));
    // A thin, half-transparent slab along the far left horizon, 4 pixels tall, drawn last so it
    // lies over the ground band.
    FillPath(c.P, Poly({ { 2, 78 }, { 58, 78 }, { 60, 74 }, { 0, 74 } }), QColor(205, 185, 150, 160));
}

void ArcticCenter(Canvas& c)
{
    // The sky gradient stops at 80, just under the 78 where the snow band begins, so the two
    // overlap.
    FillVertical(c.P, QRectF(0, 0, c.W, 80), { { 0, QColor(20, 35, 75) }, { 1, QColor(120, 160, 200) } });
    Stars(c.P, c.Rng, QRectF(0, 0, c.W, 40), 35);
    // An aurora in soft green curtains.
    for (int i = 0; i < 3; ++i) {
        // Three curtains 9 pixels apart (y 18, 27, 36). Each is closed by an upper curve going
        // right and a lower curve coming back.
        QPainterPath band;
        const double y = 18 + i * 9;
        band.moveTo(-5, y + 10);
        band.cubicTo(60, y - 10, 150, y + 25, c.W + 5, y);
        band.lineTo(c.W + 5, y + 18);
        band.cubicTo(150, y + 40, 60, y + 8, -5, y + 26);
        band.closeSubpath();
        // The gradient spans y-10 to y+40, the curtain's full height, with alpha peaking in the
        // middle and fading to zero at both ends.
        FillPath(c.P, band, Vertical(y - 10, y + 40, { { 0, QColor(120, 255, 180, 0) }, { 0.5, QColor(120, 255, 180, 70) }, { 1, QColor(120, 255, 180, 0) } }));
    }
    Band(c, 78, c.H, QColor(225, 238, 250), QColor(175, 200, 230));
    // Ice ridges and floes.
    for (int i = 0; i < 5; ++i) {
        // Each floe's base line is drawn from 82 to 150 and its scale s follows it.
        const double x = c.Rng.Range(0, c.W);
        const double y = c.Rng.Range(82, 150);
        // s = 0.6 + (y - 80)/60, so y 82 gives 0.63 and y 150 gives about 1.77: the nearest floes
        // are nearly three times the size of the farthest.
        const double s = 0.6 + (y - 80) / 60;
        const QPainterPath ice = Poly({ { x - 14 * s, y }, { x - 6 * s, y - 10 * s }, { x + 2 * s, y - 16 * s },
            { x + 9 * s, y - 7 * s }, { x + 16 * s, y } });
        FillPath(c.P, ice, Vertical(y - 16 * s, y, { { 0, QColor(250, 253, 255) }, { 1, QColor(150, 190, 225) } }));
        FillPath(c.P, Poly({ { x + 2 * s, y - 16 * s }, { x + 9 * s, y - 7 * s }, { x + 16 * s, y }, { x + 4 * s, y } }),
            QColor(120, 160, 210, 110));
    }
    // The pole itself: a tall spire of ice at the centre.
    const QPainterPath spire = Poly({ { 100, 118 }, { 110, 62 }, { 113, 48 }, { 117, 64 }, { 128, 118 } });
    // The spire's tip at (113, 48) is at the picture's middle. The shaded triangle over its right
    // half and a glow at the tip are painted after it.
    FillPath(c.P, spire, Vertical(48, 118, { { 0, QColor(255, 255, 255) }, { 1, QColor(140, 190, 235) } }));
    FillPath(c.P, Poly({ { 113, 48 }, { 117, 64 }, { 128, 118 }, { 114, 118 } }), QColor(110, 160, 220, 120));
    Glow(c.P, QPointF(113, 52), 16, QColor(220, 240, 255, 160));
}

// Paints two rock walls over whatever background is already there; callers paint floor features
// afterwards. floorY sets where the walls' lower inner corners meet the floor, at x 95 and 132.
void CanyonWalls(Canvas& c, const QColor& light, const QColor& dark, double floorY)
{
    // The left wall's outline; its last point is the bottom-left corner of the picture.
    const QPainterPath left = Poly({ { 0, 20 }, { 40, 24 }, { 55, 48 }, { 70, 56 }, { 80, 90 }, { 95, floorY },
        { 0, c.H } });
    const QPainterPath right = Poly({ { c.W, 16 }, { 190, 22 }, { 176, 44 }, { 160, 52 }, { 150, 86 },
        { 132, floorY }, { c.W, c.H } });
    // The same routine runs for each wall, but the generator advances between them, so each wall
    // gets its own strata pattern.
    for (const QPainterPath* wall : { &left, &right }) {
        FillPath(c.P, *wall, Vertical(16, c.H, { { 0, light }, { 1, dark } }));
        c.P.save();
        c.P.setClipPath(*wall);
        // Strata lines start at 24, 5 to 11 apart. Each spans the full width and relies on the
        // clip to stay inside the current wall.
        for (double y = 24; y < c.H; y += c.Rng.Range(5, 11)) {
            c.P.setPen(QPen(WithAlpha(dark.darker(140), 90), c.Rng.Range(0.8, 2.2)));
            c.P.drawLine(QPointF(0, y), QPointF(c.W, y + c.Rng.Range(-3, 3)));
        }
        c.P.restore();
    }
}

void CanyonOfDreams(Canvas& c)
{
    // One gradient covers the whole picture, because the canyon walls hide the sky at the sides.
    FillVertical(c.P, QRectF(0, 0, c.W, c.H), { { 0, QColor(40, 20, 80) }, { 0.6, QColor(170, 90, 160) }, { 1, QColor(240, 170, 190) } });
    Stars(c.P, c.Rng, QRectF(0, 0, c.W, 60), 60);
    Moon(c, QPointF(113, 36), 12, QColor(250, 235, 255));
    CanyonWalls(c, QColor(160, 90, 150), QColor(60, 30, 70), 130);
    // The mist is centred on 130, the same floorY given to the walls, so it fills the canyon
    // floor.
    Mist(c, 130, 16, QColor(255, 210, 240, 150));
    // Drifting dream lights.
    for (int i = 0; i < 14; ++i)
        Glow(c.P, QPointF(c.Rng.Range(70, 160), c.Rng.Range(60, 140)), c.Rng.Range(3, 7), QColor(255, 240, 200, 200));
}

void CanyonOfWonder(Canvas& c)
{
    DaySky(c, 60, QColor(60, 130, 215), QColor(170, 210, 240));
    Band(c, 58, c.H, QColor(225, 150, 100), QColor(150, 80, 45));
    // Mesas at x 70, 96, 122 and 148 (174 fails the bound). They are drawn before the walls, so
    // the walls hide the outer ones.
    for (double x = 70; x < 170; x += 26)
        FillPath(c.P, Poly({ { x - 12, 90 }, { x - 8, 66 }, { x + 8, 64 }, { x + 12, 90 } }), QColor(205, 125, 85));
    CanyonWalls(c, QColor(235, 140, 70), QColor(130, 60, 30), 140);
    // A natural stone arch across the gorge.
    QPainterPath arch;
    // The arch's outer curve runs from (60, 70) to (166, 66), and the inner curve returns from
    // (156, 70) to (70, 74), giving a span about 10 pixels thick.
    arch.moveTo(60, 70);
    arch.cubicTo(80, 28, 146, 28, 166, 66);
    arch.lineTo(156, 70);
    arch.cubicTo(140, 44, 86, 44, 70, 74);
    arch.closeSubpath();
    FillPath(c.P, arch, Vertical(30, 74, { { 0, QColor(240, 160, 90) }, { 1, QColor(160, 80, 40) } }));
    // The river starts at 110, beneath the arch, and widens from 10 to 60 towards the bottom edge.
    const QPainterPath river = River(113, 110, 113, c.H + 2, 10, 60, 8);
    PaintRiver(c, river, QColor(80, 200, 200), QColor(30, 120, 140));
}

void DarkMoors(Canvas& c)
{
    // The moon goes in before the clouds, so they pass in front of it.
    FillVertical(c.P, QRectF(0, 0, c.W, 90), { { 0, QColor(35, 30, 55) }, { 1, QColor(105, 95, 120) } });
    Moon(c, QPointF(160, 32), 10, QColor(230, 225, 210));
    Clouds(c.P, c.Rng, QRectF(0, 20, c.W, 30), 4, QColor(60, 55, 80, 200));
    HillsLayer(c, 88, 10, 4, QColor(75, 70, 85), QColor(60, 55, 70));
    HillsLayer(c, 110, 14, 3, QColor(70, 65, 60), QColor(45, 40, 45));
    // This mist is painted between the second and third hill layers, so it hangs in the middle
    // distance; the final mist at 150 lies over the foreground.
    Mist(c, 104, 10, QColor(190, 185, 205, 110));
    HillsLayer(c, 135, 10, 3, QColor(60, 55, 45), QColor(30, 28, 30));
    DeadTree(c.P, c.Rng, QPointF(60, 128), 60, QColor(25, 22, 28), 3);
    // A leaning standing stone.
    FillPath(c.P, Poly({ { 165, 140 }, { 168, 108 }, { 176, 104 }, { 182, 140 } }), QColor(90, 88, 95));
    GrassTufts(c.P, c.Rng, QRectF(0, 138, c.W, 22), 40, QColor(90, 70, 90));
    Mist(c, 150, 8, QColor(180, 175, 200, 80));
}

void Deadlands(Canvas& c)
{
    FillVertical(c.P, QRectF(0, 0, c.W, 80), { { 0, QColor(80, 40, 35) }, { 1, QColor(190, 130, 90) } });
    Sun(c, QPointF(60, 50), 10, QColor(220, 120, 80), QColor(200, 100, 70, 80));
    Band(c, 76, c.H, QColor(140, 120, 100), QColor(90, 75, 65));
    // Cracked earth.
    c.P.setPen(QPen(QColor(50, 40, 35, 170), 1));
    // Thirty cracks, each a chain of four short segments wandering up to 12 sideways and -3 to 5
    // vertically. The pen is set once before the loop.
    for (int i = 0; i < 30; ++i) {
        QPointF at(c.Rng.Range(0, c.W), c.Rng.Range(84, c.H));
        // Each segment starts where the last ended, so every crack is one connected line.
        for (int k = 0; k < 4; ++k) {
            const QPointF next = at + QPointF(c.Rng.Range(-12, 12), c.Rng.Range(-3, 5));
            c.P.drawLine(at, next);
            at = next;
        }
    }
    DeadTree(c.P, c.Rng, QPointF(40, 120), 60, QColor(45, 35, 30), 3);
    DeadTree(c.P, c.Rng, QPointF(170, 100), 44, QColor(55, 45, 40), 2.4);
    // A bleached skull and bones.
    c.P.setPen(Qt::NoPen);
    // The skull is an ellipse with a jaw rectangle. The two dark eye ellipses are drawn after, so
    // they sit on top.
    c.P.setBrush(QColor(230, 222, 200));
    c.P.drawEllipse(QPointF(120, 138), 9, 8);
    c.P.drawRect(QRectF(115, 140, 10, 7));
    c.P.setBrush(QColor(50, 40, 35));
    c.P.drawEllipse(QPointF(116.5, 138), 2.4, 2.6);
    c.P.drawEllipse(QPointF(123.5, 138), 2.4, 2.6);
    c.P.setPen(QPen(QColor(230, 222, 200), 2.5, Qt::SolidLine, Qt::RoundCap));
    c.P.drawLine(QPointF(140, 150), QPointF(162, 144));
    c.P.drawLine(QPointF(145, 142), QPointF(158, 153));
}

void DragonsSpine(Canvas& c)
{
    FillVertical(c.P, QRectF(0, 0, c.W, c.H), { { 0, QColor(90, 25, 30) }, { 0.55, QColor(230, 110, 50) }, { 1, QColor(80, 35, 30) } });
    Sun(c, QPointF(180, 60), 12, QColor(255, 180, 90), QColor(255, 150, 80, 90));
    HillsLayer(c, 110, 12, 3, QColor(90, 45, 40), QColor(50, 25, 25));
    // The spine: a curve of plates falling away into the distance.
    for (int i = 0; i < 14; ++i) {
        // Dividing by 13 makes t run from exactly 0 to exactly 1 over the fourteen plates.
        const double t = i / 13.0;
        const double x = 10 + t * 210;
        // The base line rises in the middle: t 0 gives y 120, t 0.5 gives 95, and t 1 gives 130.
        const double y = 120 - std::sin(t * Pi) * 30 + t * 10;
        // Height shrinks with distance and swells mid-arc: the first plate is 35.2 tall and the
        // last about 12.3; width falls from 14 to 7.
        const double h = 44 * (1.0 - t * 0.65) * (0.8 + 0.4 * std::sin(t * Pi));
        const double w = 14 * (1.0 - t * 0.5);
        const QPainterPath plate = Poly({ { x - w, y }, { x - w * 0.2, y - h }, { x + w * 0.4, y - h * 0.7 }, { x + w, y } });
        FillPath(c.P, plate, Vertical(y - h, y, { { 0, QColor(70, 60, 60) }, { 1, QColor(25, 20, 25) } }));
        // A translucent orange triangle on each plate's right half catches the light of the red
        // sky.
        FillPath(c.P, Poly({ { x - w * 0.2, y - h }, { x + w * 0.4, y - h * 0.7 }, { x, y } }), QColor(255, 150, 90, 60));
    }
    HillsLayer(c, 140, 6, 4, QColor(45, 25, 25), QColor(20, 12, 15));
}

void Glacier(Canvas& c)
{
    DaySky(c, 60, QColor(70, 130, 200), QColor(205, 228, 245));
    Band(c, 58, c.H, QColor(120, 115, 115), QColor(80, 75, 75));
    Mountains(c, 100, 14, 60, 3, QColor(170, 185, 205), QColor(95, 105, 130), 44);
    // The ice tongue.
    QPainterPath ice;
    // The ice tongue is 70 wide at 55 (x 80 to 150) and spreads to 190 wide at the bottom (x 20 to
    // 210).
    ice.moveTo(80, 55);
    ice.cubicTo(100, 80, 60, 110, 20, c.H);
    ice.lineTo(210, c.H);
    ice.cubicTo(170, 110, 140, 80, 150, 55);
    ice.closeSubpath();
    FillPath(c.P, ice, Vertical(55, c.H, { { 0, QColor(235, 245, 255) }, { 1, QColor(150, 200, 235) } }));
    c.P.save();
    c.P.setClipPath(ice);
    c.P.setPen(QPen(QColor(70, 130, 200, 150), 1.2));
    // Fourteen crevasses, one every 6.5 pixels from 70 to 154.5, each at a random x and clipped to
    // the ice.
    for (int i = 0; i < 14; ++i) {
        const double y = 70 + i * 6.5;
        const double x = c.Rng.Range(40, 180);
        c.P.drawLine(QPointF(x, y), QPointF(x + c.Rng.Range(10, 26), y + c.Rng.Range(-2, 2)));
    }
    c.P.restore();
    // Rock moraines on either side.
    FillPath(c.P, Poly({ { 0, 100 }, { 40, 112 }, { 60, c.H }, { 0, c.H } }), QColor(110, 105, 105));
    // The moraines are painted after the ice so they overlap its lower edges.
    FillPath(c.P, Poly({ { c.W, 95 }, { 190, 110 }, { 170, c.H }, { c.W, c.H } }), QColor(100, 98, 100));
}

void MountainPass(Canvas& c)
{
    DaySky(c, 60, QColor(80, 135, 205), QColor(220, 230, 240));
    Band(c, 58, c.H, QColor(140, 150, 110), QColor(100, 110, 80));
    Mountains(c, 110, 30, 70, 2, QColor(175, 180, 195), QColor(110, 110, 125), 45);
    // The two flanks that make the pass.
    const QPainterPath left = Poly({ { 0, 10 }, { 35, 18 }, { 70, 50 }, { 95, 88 }, { 80, c.H }, { 0, c.H } });
    // The flanks' inner edges stop at x 95 and 132 around y 87, leaving the gap that the road
    // climbs to.
    const QPainterPath right = Poly({ { c.W, 6 }, { 195, 16 }, { 160, 48 }, { 132, 86 }, { 150, c.H }, { c.W, c.H } });
    FillPath(c.P, left, Vertical(10, c.H, { { 0, QColor(150, 140, 130) }, { 1, QColor(80, 70, 65) } }));
    FillPath(c.P, right, Vertical(6, c.H, { { 0, QColor(120, 110, 105) }, { 1, QColor(60, 52, 50) } }));
    // White caps over the top of each flank, drawn after the flanks so they lie over them.
    FillPath(c.P, Poly({ { 0, 10 }, { 35, 18 }, { 50, 30 }, { 20, 28 }, { 0, 30 } }), QColor(245, 248, 255));
    FillPath(c.P, Poly({ { c.W, 6 }, { 195, 16 }, { 180, 28 }, { 205, 26 }, { c.W, 28 } }), QColor(235, 240, 250));
    // A winding road up to the gap.
    QPainterPath road;
    // The road starts at (104, 92), inside the gap, and winds down to 4 pixels below the bottom
    // edge, so its round cap stays out of view.
    road.moveTo(104, 92);
    road.cubicTo(130, 110, 80, 120, 100, 135);
    road.cubicTo(115, 146, 135, 150, 130, c.H + 4);
    // Drawn twice, first with a wide darker pen and then a narrower lighter one on the same path,
    // so a 2.5-pixel darker edge borders each side.
    c.P.setPen(QPen(QColor(200, 180, 140), 10, Qt::SolidLine, Qt::RoundCap));
    c.P.drawPath(road);
    c.P.setPen(QPen(QColor(225, 205, 160), 5, Qt::SolidLine, Qt::RoundCap));
    c.P.drawPath(road);
    GrassTufts(c.P, c.Rng, QRectF(0, 120, 70, 40), 20, QColor(110, 130, 70));
    GrassTufts(c.P, c.Rng, QRectF(160, 120, 66, 40), 20, QColor(100, 120, 65));
}

void MountainRiver(Canvas& c)
{
    DaySky(c, 70);
    Mountains(c, 95, 16, 66, 3, QColor(160, 165, 185), QColor(90, 95, 115), 42);
    TreeLine(c, 98, 10, 16, QColor(45, 95, 60), 7);
    Band(c, 97, c.H, QColor(95, 145, 75), QColor(60, 110, 50));
    // The river rises from 8 wide at (110, 80), above the tree line, to 70 wide at the bottom.
    PaintRiver(c, River(110, 80, 140, c.H + 2, 8, 70, 45), QColor(170, 220, 240), QColor(50, 120, 180));
    // Foam where the water runs over stones.
    for (int i = 0; i < 6; ++i) {
        // The rocks are kept inside the river's lower part (x 105 to 165, y 110 to 155).
        const QPointF at(c.Rng.Range(105, 165), c.Rng.Range(110, 155));
        Rock(c, at, c.Rng.Range(8, 14), c.Rng.Range(5, 9), QColor(120, 115, 110));
        // The glow sits 2 pixels above each rock's base, where white water would break over it.
        Glow(c.P, at + QPointF(0, -2), 8, QColor(255, 255, 255, 130));
    }
    GrassTufts(c.P, c.Rng, QRectF(0, 110, 100, 50), 30, QColor(50, 100, 40));
}

void Library(Canvas& c)
{
    FillVertical(c.P, QRectF(0, 0, c.W, c.H), { { 0, QColor(70, 42, 25) }, { 1, QColor(40, 24, 15) } });
    // Eight spine colours; the index is drawn from 0 to 7 below.
    const QColor spines[] = { QColor(150, 30, 35), QColor(40, 70, 130), QColor(40, 110, 60), QColor(170, 130, 50),
        QColor(110, 50, 110), QColor(140, 80, 40), QColor(60, 60, 70), QColor(180, 160, 120) };
    // Four shelves whose bottoms are at 36, 72, 108 and 144.
    for (int shelf = 0; shelf < 4; ++shelf) {
        const double bottom = 36 + shelf * 36;
        double x = 6;
        // Books of 4 to 8 pixels are packed with 0.6 gaps until x reaches 8 short of the right
        // edge. The last book can run past the edge, and the side post painted later hides it.
        while (x < c.W - 8) {
            const double w = c.Rng.Range(4, 8);
            const double h = c.Rng.Range(20, 30);
            const QColor col = spines[c.Rng.Int(0, 7)];
            QLinearGradient g(x, 0, x + w, 0);
            g.setColorAt(0, col.lighter(130));
            g.setColorAt(1, col.darker(150));
            c.P.fillRect(QRectF(x, bottom - h, w, h), g);
            // A translucent gold band 4 pixels below each book's top.
            c.P.fillRect(QRectF(x, bottom - h + 4, w, 1.5), QColor(220, 190, 100, 170));
            x += w + 0.6;
        }
        // The shelf board is painted after its row of books, so it covers their bottom edges.
        c.P.fillRect(QRectF(0, bottom, c.W, 5), Vertical(bottom, bottom + 5, { { 0, QColor(140, 95, 55) }, { 1, QColor(70, 45, 25) } }));
    }
    // The side posts are painted after every shelf, so the books' ends and the boards' ends vanish
    // behind them.
    c.P.fillRect(QRectF(0, 0, 6, c.H), QColor(90, 55, 30));
    c.P.fillRect(QRectF(c.W - 6, 0, 6, c.H), QColor(90, 55, 30));
    // A reading desk with an open book and a candle.
    Glow(c.P, QPointF(113, 118), 70, QColor(255, 200, 110, 110));
    // The candle's glow is laid down before the desk, so the desk and book sit over it.
    c.P.fillRect(QRectF(60, 138, 106, 24), Vertical(138, c.H, { { 0, QColor(120, 75, 40) }, { 1, QColor(60, 35, 20) } }));
    c.P.setPen(QPen(QColor(120, 100, 70), 0.8));
    c.P.setBrush(QColor(245, 232, 200));
    // The two page quads meet along x 112, the spine of the open book.
    c.P.drawPath(Poly({ { 84, 138 }, { 112, 134 }, { 112, 126 }, { 84, 130 } }));
    c.P.drawPath(Poly({ { 140, 138 }, { 112, 134 }, { 112, 126 }, { 140, 130 } }));
    c.P.setPen(Qt::NoPen);
    c.P.setBrush(QColor(240, 230, 210));
    c.P.drawRect(QRectF(146, 118, 6, 18));
    Glow(c.P, QPointF(149, 112), 10, QColor(255, 220, 120, 230));
    c.P.setBrush(QColor(255, 240, 180));
    c.P.drawEllipse(QPointF(149, 113), 2, 4);
}

void MagesHut(Canvas& c)
{
    FillVertical(c.P, QRectF(0, 0, c.W, 110), { { 0, QColor(25, 15, 60) }, { 1, QColor(90, 60, 140) } });
    Stars(c.P, c.Rng, QRectF(0, 0, c.W, 80), 70);
    Moon(c, QPointF(40, 30), 10, QColor(240, 235, 255));
    HillsLayer(c, 118, 8, 3, QColor(50, 60, 70), QColor(25, 30, 40));
    // A round hut with a tall, crooked cone of a roof.
    c.P.setPen(QPen(QColor(40, 25, 20), 1));
    // The hut body is a rectangle with the same outline pen as the roof tip and windows drawn
    // after.
    c.P.setBrush(Vertical(95, 140, { { 0, QColor(150, 115, 80) }, { 1, QColor(90, 65, 45) } }));
    c.P.drawRect(QRectF(88, 96, 52, 42));
    QPainterPath roof;
    // The roof leans: its tip at (130, 20) sits right of the body's centre, and the right-hand
    // curve is steeper.
    roof.moveTo(80, 98);
    roof.cubicTo(100, 80, 118, 50, 130, 20);
    roof.cubicTo(128, 50, 138, 78, 150, 98);
    roof.closeSubpath();
    FillPath(c.P, roof, Vertical(20, 98, { { 0, QColor(120, 60, 170) }, { 1, QColor(60, 30, 100) } }));
    c.P.setBrush(QColor(255, 220, 120));
    // A small gold ball on the roof tip at (131, 21).
    c.P.drawEllipse(QPointF(131, 21), 3, 3);
    Glow(c.P, QPointF(105, 114), 22, QColor(255, 210, 100, 150));
    c.P.setBrush(QColor(255, 215, 110));
    c.P.drawRoundedRect(QRectF(98, 106, 13, 14), 5, 5);
    c.P.setBrush(QColor(60, 40, 30));
    c.P.drawRoundedRect(QRectF(120, 112, 12, 26), 5, 5);
    // Sparkles drifting up from the chimney of the roof.
    for (int i = 0; i < 16; ++i) {
        // t steps from 0 to 0.9375. The sparkles spiral out and rise from the roof tip: t 0 sits
        // at (131, 22) and t 0.5 at about (128, 13), each with 2 pixels of vertical jitter.
        const double t = i / 16.0;
        // Colours alternate between cyan and pink on odd and even sparkles.
        Glow(c.P, QPointF(131 + std::sin(t * 9) * 12 * t + 6 * t, 18 - t * 18 + c.Rng.Range(-2, 2) + 4),
            c.Rng.Range(2, 4), i % 2 ? QColor(150, 255, 230, 220) : QColor(255, 180, 255, 220));
    }
    GrassTufts(c.P, c.Rng, QRectF(0, 130, c.W, 30), 40, QColor(40, 70, 60));
}

void OldBattlefield(Canvas& c)
{
    FillVertical(c.P, QRectF(0, 0, c.W, 90), { { 0, QColor(70, 25, 30) }, { 1, QColor(230, 120, 70) } });
    Sun(c, QPointF(150, 80), 14, QColor(255, 150, 80), QColor(255, 120, 60, 90));
    HillsLayer(c, 88, 6, 4, QColor(95, 70, 55), QColor(80, 60, 45));
    Band(c, 92, c.H, QColor(110, 90, 60), QColor(60, 48, 35));
    GrassTufts(c.P, c.Rng, QRectF(0, 95, c.W, 65), 50, QColor(120, 100, 60));
    // A torn banner on a leaning pole.
    c.P.setPen(QPen(QColor(50, 35, 25), 2));
    // The pole leans left from (180, 140) up to (168, 56), and the notched banner hangs from its
    // top.
    c.P.drawLine(QPointF(180, 140), QPointF(168, 56));
    FillPath(c.P, Poly({ { 169, 60 }, { 200, 64 }, { 192, 70 }, { 204, 76 }, { 171, 78 } }), QColor(140, 30, 35));
    // Broken swords standing in the earth.
    for (int i = 0; i < 6; ++i) {
        // Six swords about 30 apart from x 20 to 170, each shifted by a random amount.
        const double x = 20 + i * 30 + c.Rng.Range(-6, 6);
        const double base = c.Rng.Range(110, 155);
        // Size follows depth: a base at 110 gives s 1.1 and one at 155 gives 2.0.
        const double s = 0.9 + (base - 100) / 50;
        const double tilt = c.Rng.Range(-0.35, 0.35);
        c.P.save();
        // Drawing at the origin after translating to the base lets every part use offsets in s.
        // Negative y goes up the blade.
        c.P.translate(x, base);
        // tilt is in radians but rotate takes degrees, and 57.3 is about 180/π; the ±0.35 range is
        // about ±20°.
        c.P.rotate(tilt * 57.3);
        const double blade = c.Rng.Range(16, 30) * s;
        c.P.setPen(Qt::NoPen);
        QLinearGradient g(-2 * s, 0, 2 * s, 0);
        g.setColorAt(0, QColor(220, 220, 230));
        g.setColorAt(1, QColor(120, 120, 135));
        c.P.setBrush(g);
        // The blade's right edge ends at -blade + 2s and the tip cuts diagonally across, showing a
        // broken end.
        c.P.drawPath(Poly({ { -2 * s, 0 }, { -2 * s, -blade }, { 0, -blade - 3 * s }, { 2 * s, -blade + 2 * s }, { 2 * s, 0 } }));
        c.P.setBrush(QColor(120, 85, 40));
        // The crossguard comes first, then a 3s-wide grip reaching 14s above the blade top, then
        // the round pommel at its end.
        c.P.drawRect(QRectF(-7 * s, -blade - 6 * s, 14 * s, 3 * s));
        c.P.drawRect(QRectF(-1.5 * s, -blade - 14 * s, 3 * s, 8 * s));
        c.P.setBrush(QColor(200, 170, 80));
        c.P.drawEllipse(QPointF(0, -blade - 15 * s), 2.2 * s, 2.2 * s);
        c.P.restore();
    }
    // A fallen round shield.
    c.P.setPen(QPen(QColor(60, 45, 30), 1));
    c.P.setBrush(QColor(130, 40, 40));
    c.P.drawEllipse(QPointF(100, 148), 16, 7);
    c.P.setBrush(QColor(200, 170, 80));
    c.P.drawEllipse(QPointF(100, 148), 4, 2);
}

void WorldsEdge(Canvas& c)
{
    // The void: deep space with a nebula.
    c.P.fillRect(QRectF(0, 0, c.W, c.H), QColor(6, 6, 20));
    // Two soft coloured glows on the dark fill make the nebula before the stars are scattered over
    // it.
    Glow(c.P, QPointF(170, 80), 70, QColor(110, 50, 160, 110));
    Glow(c.P, QPointF(200, 120), 50, QColor(40, 100, 170, 100));
    Stars(c.P, c.Rng, QRectF(0, 0, c.W, c.H), 140);
    // The last land, ending in a sheer cliff.
    // Daylight over the land fades out into the void.
    QLinearGradient daylight(0, 0, 150, 0);
    // The horizontal gradient fades the land's daylight from full blue at x 0 to transparent at
    // 150, across the top 76 rows.
    daylight.setColorAt(0, QColor(90, 140, 210));
    daylight.setColorAt(0.5, QColor(60, 90, 160, 150));
    daylight.setColorAt(1, QColor(20, 20, 60, 0));
    c.P.fillRect(QRectF(0, 0, 150, 76), daylight);
    // The land strip (y 66 to 74) is filled after the cliff (which starts at 72), so the grass
    // edge lies on top of the cliff's rim.
    const QPainterPath land = Poly({ { 0, 70 }, { 60, 66 }, { 100, 70 }, { 110, 74 }, { 0, 74 } });
    const QPainterPath cliff = Poly({ { 0, 72 }, { 110, 72 }, { 104, 96 }, { 112, 118 }, { 96, 140 }, { 102, c.H }, { 0, c.H } });
    FillPath(c.P, cliff, Vertical(72, c.H, { { 0, QColor(130, 105, 85) }, { 1, QColor(40, 30, 35) } }));
    FillPath(c.P, land, QColor(85, 140, 60));
    c.P.save();
    // Cracks are clipped to the cliff, so lines with x up to 115 stop at its jagged face.
    c.P.setClipPath(cliff);
    c.P.setPen(QPen(QColor(30, 22, 20, 150), 1));
    for (int i = 0; i < 14; ++i) {
        const double y = c.Rng.Range(80, 158);
        c.P.drawLine(QPointF(c.Rng.Range(10, 100), y), QPointF(c.Rng.Range(40, 115), y + c.Rng.Range(-4, 6)));
    }
    c.P.restore();
    // A river spilling off the edge into nothing.
    FillPath(c.P, Poly({ { 30, 74 }, { 60, 69 }, { 108, 71 }, { 108, 75 } }), QColor(100, 170, 220));
    // The falling water is a 10-pixel column at the land's edge, fading to transparent over 70
    // pixels, so the river seems to vanish into the void.
    FillVertical(c.P, QRectF(106, 72, 10, 70), { { 0, QColor(190, 230, 255, 230) }, { 1, QColor(190, 230, 255, 0) } });
    // Falling rocks.
    for (int i = 0; i < 6; ++i)
        Rock(c, QPointF(c.Rng.Range(122, 170), c.Rng.Range(90, 160)), c.Rng.Range(4, 8), c.Rng.Range(3, 6), QColor(110, 90, 80));
    // The single tree is planted on the land strip at (40, 70).
    LeafTree(c.P, QPointF(40, 70), 22, QColor(50, 110, 50), QColor(80, 55, 35));
}

void Plains(Canvas& c)
{
    DaySky(c, 92, QColor(70, 135, 215), QColor(210, 230, 245));
    Clouds(c.P, c.Rng, QRectF(0, 10, c.W, 50), 5, QColor(255, 255, 255, 220));
    HillsLayer(c, 94, 3, 6, QColor(150, 175, 110), QColor(140, 165, 100));
    Band(c, 94, c.H, QColor(170, 190, 100), QColor(110, 150, 60));
    c.P.setPen(QPen(QColor(200, 200, 120, 90), 1));
    for (int i = 0; i < 8; ++i) {
        // y = 100 + i² gives 100, 101, 104, 109, 116, 125, 136, 149, so the bands widen towards
        // the viewer.
        const double y = 100 + i * i * 1.0;
        c.P.drawLine(QPointF(0, y), QPointF(c.W, y + c.Rng.Range(-1, 1)));
    }
    // A dirt road running straight to the far horizon, and a few far trees.
    FillPath(c.P, Poly({ { 110, 94 }, { 116, 94 }, { 150, c.H }, { 80, c.H } }), QColor(195, 170, 120));
    // Trees stand on the horizon at 95, either left (10 to 90) or right (140 to 215) of the road,
    // never on it.
    for (int i = 0; i < 6; ++i)
        LeafTree(c.P, QPointF(c.Rng.Next() < 0.5 ? c.Rng.Range(10, 90) : c.Rng.Range(140, 215), 95), c.Rng.Range(7, 11),
            QColor(80, 120, 50), QColor(90, 70, 40));
    GrassTufts(c.P, c.Rng, QRectF(0, 105, c.W, 55), 70, QColor(110, 140, 50));
}

void Forest(Canvas& c)
{
    DaySky(c, 60, QColor(90, 140, 200), QColor(200, 225, 235));
    // Three tree lines go back to front, each taller, darker and more widely spaced; the third is
    // painted after the ground band so it stands on the ground.
    TreeLine(c, 70, 24, 34, QColor(70, 110, 100), 8);
    TreeLine(c, 92, 30, 44, QColor(45, 95, 65), 10);
    Band(c, 92, c.H, QColor(40, 80, 45), QColor(25, 50, 30));
    TreeLine(c, 122, 44, 60, QColor(30, 80, 45), 14);
    // Five tall conifers rooted near or below the bottom edge frame the picture in the foreground.
    for (int i = 0; i < 5; ++i)
        Conifer(c.P, QPointF(c.Rng.Range(0, c.W), c.Rng.Range(150, 166)), c.Rng.Range(70, 90), QColor(20, 65, 35));
}

void Field(Canvas& c)
{
    DaySky(c, 70);
    Clouds(c.P, c.Rng, QRectF(0, 8, c.W, 35), 3, QColor(255, 255, 255, 220));
    HillsLayer(c, 72, 6, 4, QColor(110, 160, 80), QColor(90, 140, 65));
    // The crop area starts at 74, two below the hills' 72 base, and fills down to the bottom.
    const QPainterPath crop = Poly({ { 0, 74 }, { c.W, 74 }, { c.W, c.H }, { 0, c.H } });
    FillPath(c.P, crop, Vertical(74, c.H, { { 0, QColor(220, 190, 90) }, { 1, QColor(200, 150, 50) } }));
    // Furrows running to a point on the horizon.
    c.P.setPen(QPen(QColor(160, 110, 40, 160), 1.2));
    // Furrows go from points 4 apart on the horizon to points 36 apart at the bottom. Extended
    // upward they meet at (113, 63), 11 above the horizon.
    for (int i = -10; i <= 10; ++i)
        c.P.drawLine(QPointF(113 + i * 4, 74), QPointF(113 + i * 36, c.H));
    // Haystacks.
    for (const QPointF at : { QPointF(50, 112), QPointF(175, 100), QPointF(150, 140) }) {
        // s = (y - 60)/50, so stacks at y 100, 112 and 140 get 0.8, 1.04 and 1.6.
        const double s = (at.y() - 60) / 50;
        QPainterPath stack;
        stack.moveTo(at.x() - 14 * s, at.y());
        // Both controls at 22s above the base give a dome about 16.5s tall (three quarters of the
        // control height) and 28s wide.
        stack.cubicTo(at.x() - 14 * s, at.y() - 22 * s, at.x() + 14 * s, at.y() - 22 * s, at.x() + 14 * s, at.y());
        stack.closeSubpath();
        FillPath(c.P, stack, Vertical(at.y() - 20 * s, at.y(), { { 0, QColor(240, 210, 110) }, { 1, QColor(180, 130, 50) } }));
    }
    LeafTree(c.P, QPointF(200, 76), 26, QColor(60, 115, 50), QColor(90, 60, 35));
}

void Beach(Canvas& c)
{
    DaySky(c, 52, QColor(60, 150, 220), QColor(200, 235, 245));
    Clouds(c.P, c.Rng, QRectF(0, 6, c.W, 25), 3, QColor(255, 255, 255, 220));
    Band(c, 50, 100, QColor(40, 150, 190), QColor(60, 190, 200));
    Ripples(c.P, c.Rng, QRectF(0, 52, c.W, 45), 40, QColor(255, 255, 255, 170));
    QPainterPath sand;
    // The sand's top edge and the foam stroke at 862 use the same curve, so the foam lies exactly
    // on the waterline.
    sand.moveTo(-5, 100);
    sand.cubicTo(60, 92, 150, 108, c.W + 5, 96);
    sand.lineTo(c.W + 5, c.H);
    sand.lineTo(-5, c.H);
    sand.closeSubpath();
    FillPath(c.P, sand, Vertical(92, c.H, { { 0, QColor(245, 225, 170) }, { 1, QColor(220, 190, 130) } }));
    // Foam at the water's edge.
    QPainterPath foam;
    foam.moveTo(-5, 100);
    foam.cubicTo(60, 92, 150, 108, c.W + 5, 96);
    c.P.setPen(QPen(QColor(255, 255, 255, 220), 3));
    c.P.setBrush(Qt::NoBrush);
    c.P.drawPath(foam);
    // A palm tree.
    QPainterPath trunk;
    // The trunk curves from the bottom edge at x 40 up to the crown at (66, 58).
    trunk.moveTo(40, c.H);
    trunk.cubicTo(44, 120, 52, 80, 66, 58);
    c.P.setPen(QPen(QColor(140, 100, 60), 5, Qt::SolidLine, Qt::RoundCap));
    c.P.drawPath(trunk);
    c.P.setPen(Qt::NoPen);
    for (int i = 0; i < 6; ++i) {
        // Angles run from -0.1π down to about -1.01π, so the fronds fan from right to left.
        const double a = -Pi * 0.1 - i * Pi / 5.5;
        QPainterPath leaf;
        // Because a is negative, -sin(a) is positive and pushes the tips below the crown, so the
        // fronds droop. For i 0 the tip is near (98, 76), for i 3 near (51, 86), and for i 5 near
        // (32, 70).
        const QPointF tip(66 + std::cos(a) * 34, 58 - std::sin(a) * 18 + 12);
        leaf.moveTo(66, 58);
        // Each frond is a closed lens: out to the tip along a curve bulging 10 up, and back along
        // one bulging 2 up.
        leaf.quadTo((QPointF(66, 58) + tip) / 2 + QPointF(0, -10), tip);
        leaf.quadTo((QPointF(66, 58) + tip) / 2 + QPointF(0, -2), QPointF(66, 60));
        c.P.setBrush(QColor(40 + i * 6, 130, 55));
        c.P.drawPath(leaf);
    }
    // Shells.
    c.P.setBrush(QColor(250, 200, 190));
    c.P.drawEllipse(QPointF(150, 140), 4, 3);
    c.P.drawEllipse(QPointF(180, 150), 3, 2);
}

void ShadowMountain(Canvas& c)
{
    FillVertical(c.P, QRectF(0, 0, c.W, c.H), { { 0, QColor(30, 10, 40) }, { 0.7, QColor(120, 40, 90) }, { 1, QColor(40, 10, 30) } });
    // This call passes a fifth argument that the other Stars calls don't.
    Stars(c.P, c.Rng, QRectF(0, 0, c.W, 50), 30, 150);
    Glow(c.P, QPointF(113, 30), 40, QColor(220, 40, 40, 120));
    // A single-peak ridge whose base sits below the bottom edge, so the mountain fills the
    // picture's lower part.
    const Ridge ridge = MakeRidge(c.Rng, -10, c.W + 10, c.H + 2, 22, 110, 1, 8);
    FillPath(c.P, ridge.Path, Vertical(20, c.H, { { 0, QColor(30, 20, 35) }, { 1, QColor(8, 5, 10) } }));
    // Fire in the cracks and two burning eyes below the summit.
    c.P.setPen(QPen(QColor(255, 90, 40, 200), 1.3));
    // The summit comes from the ridge, so the crack and the eyes below follow wherever the random
    // ridge put its peak.
    const QPointF top = ridge.Peaks.front();
    // The crack starts 14 below the summit and takes seven steps, each 8 to 16 down and up to 8
    // sideways.
    QPointF at = top + QPointF(0, 14);
    for (int i = 0; i < 7; ++i) {
        const QPointF next = at + QPointF(c.Rng.Range(-8, 8), c.Rng.Range(8, 16));
        c.P.drawLine(at, next);
        at = next;
    }
    // The eyes are 9 left and right of the summit and 30 below it.
    Glow(c.P, top + QPointF(-9, 30), 7, QColor(255, 60, 30, 230));
    Glow(c.P, top + QPointF(9, 30), 7, QColor(255, 60, 30, 230));
    // The dark clouds go after the mountain so they drift across its peak.
    Clouds(c.P, c.Rng, QRectF(0, 10, c.W, 30), 3, QColor(40, 20, 50, 220));
    Mist(c, 140, 14, QColor(140, 60, 120, 110));
}

void VolcanoHeart(Canvas& c)
{
    FillVertical(c.P, QRectF(0, 0, c.W, c.H), { { 0, QColor(40, 10, 10) }, { 0.6, QColor(150, 40, 20) }, { 1, QColor(60, 15, 10) } });
    // Smoke column.
    for (int i = 0; i < 10; ++i)
        Glow(c.P, QPointF(113 + c.Rng.Range(-20, 20) + i * 4, 40 - i * 4), 18 + i * 2, QColor(40, 30, 30, 180));
    // The cone's flat top from x 96 to 130 at y 56 forms the crater rim.
    const QPainterPath cone = Poly({ { 0, c.H }, { 80, 62 }, { 96, 56 }, { 130, 56 }, { 146, 62 }, { c.W, c.H } });
    FillPath(c.P, cone, Vertical(56, c.H, { { 0, QColor(70, 45, 40) }, { 1, QColor(25, 15, 15) } }));
    // The glow over the crater is painted before the lava and the crater ellipse so both sit on
    // top.
    Glow(c.P, QPointF(113, 56), 36, QColor(255, 160, 50, 200));
    // Lava runs down the flanks.
    for (int i = 0; i < 5; ++i) {
        QPainterPath flow;
        // Each flow starts just below the rim (y 58) somewhere between x 98 and 128.
        QPointF at(c.Rng.Range(98, 128), 58);
        flow.moveTo(at);
        // Every step adds at least 8 to y, so the loop always ends; the last point is at or below
        // the bottom edge.
        while (at.y() < c.H) {
            // The drift term 0.15*(x - 113) pushes each flow away from the centre line: a flow at
            // x 123 drifts 1.5 further right per step on top of the random part.
            at += QPointF(c.Rng.Range(-8, 8) + (at.x() - 113) * 0.15, c.Rng.Range(8, 16));
            flow.lineTo(at);
        }
        // Each flow is drawn twice, with a wide orange pen then a thin yellow core, so it looks
        // hot inside.
        c.P.setPen(QPen(QColor(255, 110, 30), 4, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        c.P.setBrush(Qt::NoBrush);
        c.P.drawPath(flow);
        c.P.setPen(QPen(QColor(255, 230, 120), 1.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        c.P.drawPath(flow);
    }
    c.P.setPen(Qt::NoPen);
    c.P.setBrush(QColor(255, 220, 120));
    // The bright crater ellipse is drawn after the flows, covering their starting points.
    c.P.drawEllipse(QPointF(113, 57), 17, 3.5);
    for (int i = 0; i < 20; ++i)
        Glow(c.P, QPointF(c.Rng.Range(70, 160), c.Rng.Range(10, 55)), c.Rng.Range(1.5, 3), QColor(255, 200, 80, 230));
}

void ShatteredCliffs(Canvas& c)
{
    DaySky(c, 90, QColor(80, 110, 150), QColor(190, 200, 210));
    Band(c, 90, c.H, QColor(70, 110, 140), QColor(30, 60, 90));
    // The waves start at 94, four below where the sea band begins.
    Waves(c, 94, c.H + 5, QColor(50, 90, 125), QColor(220, 235, 245));
    // Cliff shards, broken and leaning.
    const struct {
        // Each shard has its X and Base position, its W and H size, and a Tilt in degrees (the
        // value goes straight to rotate).
        double X, Base, W, H, Tilt;
    } shards[] = { { 20, c.H, 44, 120, -6 }, { 70, 150, 30, 80, 10 }, { 120, 155, 26, 100, -12 },
        { 165, 145, 34, 70, 16 }, { 205, c.H, 40, 110, 4 } };
    // Shards go in listed order, so later ones overlap earlier ones where they meet.
    for (const auto& s : shards) {
        c.P.save();
        // Drawing at the origin after translating and rotating lets each shard use coordinates
        // relative to its own base.
        c.P.translate(s.X, s.Base);
        c.P.rotate(s.Tilt);
        const QPainterPath shard = Poly({ { -s.W / 2, 0 }, { -s.W * 0.45, -s.H * 0.7 }, { -s.W * 0.1, -s.H },
            { s.W * 0.3, -s.H * 0.85 }, { s.W / 2, -s.H * 0.5 }, { s.W * 0.45, 0 } });
        // The gradient is given in the shard's own coordinates too, so it stays fitted to the
        // shard when tilted.
        FillPath(c.P, shard, Vertical(-s.H, 0, { { 0, QColor(170, 160, 150) }, { 1, QColor(70, 65, 65) } }));
        // The translucent dark overlay on the right half shades the side away from the light.
        FillPath(c.P, Poly({ { -s.W * 0.1, -s.H }, { s.W * 0.3, -s.H * 0.85 }, { s.W / 2, -s.H * 0.5 }, { s.W * 0.45, 0 }, { s.W * 0.05, 0 } }),
            QColor(40, 35, 40, 90));
        c.P.setPen(QPen(QColor(30, 25, 25, 200), 1));
        c.P.drawLine(QPointF(-s.W * 0.2, -s.H * 0.8), QPointF(s.W * 0.1, -s.H * 0.4));
        c.P.drawLine(QPointF(s.W * 0.1, -s.H * 0.4), QPointF(-s.W * 0.05, -s.H * 0.1));
        c.P.restore();
    }
    // Chunks still falling.
    for (int i = 0; i < 5; ++i)
        Rock(c, QPointF(c.Rng.Range(40, 190), c.Rng.Range(30, 80)), c.Rng.Range(5, 10), c.Rng.Range(4, 8), QColor(130, 120, 115));
}

void MistyPeak(Canvas& c)
{
    FillVertical(c.P, QRectF(0, 0, c.W, c.H), { { 0, QColor(130, 155, 205) }, { 1, QColor(235, 225, 235) } });
    Mountains(c, 120, 50, 90, 4, QColor(175, 180, 205), QColor(150, 155, 185), 0);
    // One tall peak, its shoulders sloping away to both edges.
    Ridge ridge;
    // A hand-made outline in place of MakeRidge: the summit is at (113, 10) and the slopes run 10
    // past both edges. Each point is jittered by up to 3.
    const QPointF slope[] = { { -10, 150 }, { 30, 122 }, { 58, 84 }, { 80, 58 }, { 97, 34 }, { 113, 10 }, { 124, 26 },
        { 140, 44 }, { 162, 72 }, { 192, 104 }, { 236, 136 } };
    ridge.Path.moveTo(-10, c.H + 2);
    // The path begins and ends below the bottom edge, so closing it fills everything under the
    // slope.
    for (const QPointF& pt : slope)
        ridge.Path.lineTo(pt + QPointF(c.Rng.Range(-3, 3), c.Rng.Range(-3, 3)));
    ridge.Path.lineTo(236, c.H + 2);
    ridge.Path.closeSubpath();
    // The peaks are set by hand from the unjittered summit and left shoulder for PaintRidge to
    // use.
    ridge.Peaks = { QPointF(113, 10), QPointF(80, 58) };
    PaintRidge(c.P, c.Rng, ridge, QColor(125, 125, 150), QColor(60, 62, 85), 46);
    // Clouds and mist bands alternate down the picture, more opaque towards the bottom (mist alpha
    // 150, 190, 220), so the foot of the peak fades into cloud.
    Clouds(c.P, c.Rng, QRectF(-20, 70, c.W + 40, 20), 4, QColor(255, 255, 255, 150));
    Mist(c, 96, 16, QColor(250, 250, 255, 150));
    Mist(c, 128, 14, QColor(250, 250, 255, 190));
    Clouds(c.P, c.Rng, QRectF(-20, 140, c.W + 40, 20), 4, QColor(255, 255, 255, 230));
    Mist(c, 152, 16, QColor(250, 250, 255, 220));
}

void CrystalMountain(Canvas& c)
{
    FillVertical(c.P, QRectF(0, 0, c.W, c.H), { { 0, QColor(15, 20, 60) }, { 1, QColor(70, 60, 130) } });
    Stars(c.P, c.Rng, QRectF(0, 0, c.W, 70), 50);
    // Crystal spires, tallest in the middle.
    const double spires[][3] = { { 113, 16, 26 }, { 80, 46, 20 }, { 148, 40, 22 }, { 50, 76, 18 }, { 180, 70, 18 },
        { 100, 60, 16 }, { 128, 66, 15 }, { 25, 100, 16 }, { 205, 96, 16 } };
    // Each entry is {x, top, w}. Later, shorter spires are drawn over earlier ones: the one at x
    // 100 (92 to 108) covers part of the centre spire (100 to 126).
    for (const auto& s : spires) {
        const double x = s[0], top = s[1], w = s[2];
        // Each half rises from a shoulder w below the top to the point at x, so the point is twice
        // as tall as it is wide.
        const QPainterPath left = Poly({ { x - w / 2, c.H }, { x - w / 2, top + w }, { x, top }, { x, c.H } });
        const QPainterPath right = Poly({ { x, c.H }, { x, top }, { x + w / 2, top + w }, { x + w / 2, c.H } });
        FillPath(c.P, left, Vertical(top, c.H, { { 0, QColor(200, 250, 255) }, { 1, QColor(80, 140, 220) } }));
        FillPath(c.P, right, Vertical(top, c.H, { { 0, QColor(170, 130, 240) }, { 1, QColor(60, 40, 140) } }));
        c.P.setPen(QPen(QColor(255, 255, 255, 170), 0.8));
        c.P.drawLine(QPointF(x, top), QPointF(x, c.H));
    }
    // Twelve plus-shaped sparkles, 6 pixels across.
    for (int i = 0; i < 12; ++i) {
        const QPointF at(c.Rng.Range(20, 206), c.Rng.Range(20, 140));
        c.P.setPen(QPen(QColor(255, 255, 255, 220), 0.8));
        c.P.drawLine(at - QPointF(3, 0), at + QPointF(3, 0));
        c.P.drawLine(at - QPointF(0, 3), at + QPointF(0, 3));
    }
    Glow(c.P, QPointF(113, 150), 60, QColor(120, 220, 255, 90));
}

void SunsetRiver(Canvas& c)
{
    FillVertical(c.P, QRectF(0, 0, c.W, 80), { { 0, QColor(60, 40, 110) }, { 0.5, QColor(230, 100, 90) }, { 1, QColor(255, 190, 100) } });
    Sun(c, QPointF(113, 76), 16, QColor(255, 200, 110), QColor(255, 150, 90, 120));
    Clouds(c.P, c.Rng, QRectF(0, 20, c.W, 30), 4, QColor(190, 90, 110, 170));
    Band(c, 78, c.H, QColor(50, 30, 40), QColor(25, 15, 20));
    // The river is 70 wide at the 78 horizon and 200 wide at the bottom, so almost the whole
    // foreground is water.
    const QPainterPath river = River(113, 78, 113, c.H + 2, 70, 200, 30);
    FillPath(c.P, river, Vertical(78, c.H, { { 0, QColor(255, 180, 110) }, { 1, QColor(120, 60, 90) } }));
    // The sun's golden path on the water.
    c.P.save();
    // The golden strokes are clipped to the river so none land on the dark banks.
    c.P.setClipPath(river);
    for (int i = 0; i < 40; ++i) {
        // One random t drives depth, spread, length and width together: t 0.5 gives y 120, x
        // within 17 of centre, a 12-pixel stroke and a 1.6 pen.
        const double t = c.Rng.Next();
        const double y = 80 + t * 80;
        const double half = 4 + t * 26;
        const double x = 113 + c.Rng.Range(-half, half);
        c.P.setPen(QPen(QColor(255, 230, 150, 200), 0.8 + t * 1.6));
        c.P.drawLine(QPointF(x - 3 - t * 6, y), QPointF(x + 3 + t * 6, y));
    }
    c.P.restore();
    // Four dark conifers on each side, stepping down the banks.
    for (int i = 0; i < 4; ++i) {
        Conifer(c.P, QPointF(c.Rng.Range(0, 30), 100 + i * 14), 40, QColor(25, 15, 20));
        Conifer(c.P, QPointF(c.Rng.Range(196, 226), 96 + i * 16), 44, QColor(25, 15, 20));
    }
}

void DruidsGrove(Canvas& c)
{
    FillVertical(c.P, QRectF(0, 0, c.W, c.H), { { 0, QColor(30, 70, 40) }, { 1, QColor(15, 40, 20) } });
    // Background trees rooted at 110, behind the light shafts and ground band painted next.
    for (int i = 0; i < 5; ++i)
        LeafTree(c.P, QPointF(c.Rng.Range(0, c.W), 110), c.Rng.Range(60, 80), QColor(25, 70, 35), QColor(40, 30, 20));
    // Light shafts through the canopy.
    for (int i = 0; i < 4; ++i) {
        // Shafts start at x 40, 90, 140 and 190. Each widens from 14 at the top to 30 at the
        // bottom and leans right.
        const double x = 40 + i * 50;
        FillPath(c.P, Poly({ { x, 0 }, { x + 14, 0 }, { x + 40, c.H }, { x + 10, c.H } }), QColor(230, 255, 180, 35));
    }
    Band(c, 128, c.H, QColor(50, 100, 45), QColor(30, 70, 30));
    // The ancient oak.
    QPainterPath trunk;
    // The trunk narrows from 36 wide at 140 to 42 across the top at 60, with both sides curving
    // in.
    trunk.moveTo(96, 140);
    trunk.cubicTo(104, 110, 100, 80, 92, 60);
    trunk.lineTo(134, 60);
    trunk.cubicTo(124, 80, 122, 110, 132, 140);
    trunk.closeSubpath();
    FillPath(c.P, trunk, Vertical(60, 140, { { 0, QColor(100, 75, 50) }, { 1, QColor(60, 42, 28) } }));
    // This LeafTree call passes a fully transparent last colour where other calls pass a brown, so
    // the hand-drawn trunk above is the one that shows.
    LeafTree(c.P, QPointF(113, 120), 110, QColor(60, 140, 60), QColor(0, 0, 0, 0));
    // A ring of small stones and green lights.
    for (int i = 0; i < 8; ++i) {
        // Eight stones π/4 apart on a flat ellipse 60 by 8 around (113, 148), read as a ring seen
        // from low down.
        const double a = i * Pi / 4;
        Rock(c, QPointF(113 + std::cos(a) * 60, 148 + std::sin(a) * 8), 8, 8, QColor(140, 140, 130));
    }
    for (int i = 0; i < 14; ++i)
        Glow(c.P, QPointF(c.Rng.Range(20, 206), c.Rng.Range(40, 150)), c.Rng.Range(2.5, 5), QColor(190, 255, 140, 220));
}

void Savannah(Canvas& c)
{
    FillVertical(c.P, QRectF(0, 0, c.W, 100), { { 0, QColor(240, 170, 80) }, { 1, QColor(255, 225, 150) } });
    Sun(c, QPointF(70, 84), 22, QColor(255, 200, 100), QColor(255, 210, 120, 110));
    Band(c, 96, c.H, QColor(210, 170, 70), QColor(170, 120, 40));
    GrassTufts(c.P, c.Rng, QRectF(0, 98, c.W, 62), 90, QColor(160, 120, 40));
    // An acacia with its flat crown.
    c.P.setPen(QPen(QColor(60, 40, 25), 3.5, Qt::SolidLine, Qt::RoundCap));
    // The trunk and two branches share one round-capped pen; the branches end at (145, 74) and
    // (182, 72) under the crown.
    c.P.drawLine(QPointF(160, 130), QPointF(162, 90));
    c.P.drawLine(QPointF(162, 96), QPointF(145, 74));
    c.P.drawLine(QPointF(162, 94), QPointF(182, 72));
    c.P.setPen(Qt::NoPen);
    c.P.setBrush(QColor(70, 85, 35));
    // The flat crown is two ellipses, the lighter one smaller and slightly higher.
    c.P.drawEllipse(QPointF(162, 70), 40, 9);
    c.P.setBrush(QColor(95, 110, 45));
    c.P.drawEllipse(QPointF(158, 67), 30, 6);
    // A far herd of grazing beasts.
    c.P.setBrush(QColor(90, 60, 35));
    // Four beasts 16 apart from x 30, each a body ellipse, two leg rectangles and a head ellipse
    // ahead of the body.
    for (int i = 0; i < 4; ++i) {
        const double x = 30 + i * 16;
        c.P.drawEllipse(QPointF(x, 106), 5, 2.5);
        c.P.drawRect(QRectF(x - 4, 107, 1, 4));
        c.P.drawRect(QRectF(x + 3, 107, 1, 4));
        c.P.drawEllipse(QPointF(x + 6, 104), 1.8, 1.5);
    }
}

void DragonsbreathCanyon(Canvas& c)
{
    FillVertical(c.P, QRectF(0, 0, c.W, c.H), { { 0, QColor(60, 15, 10) }, { 1, QColor(200, 80, 30) } });
    // The walls are painted before the flame so the jet appears in front of the rock.
    CanyonWalls(c, QColor(140, 50, 30), QColor(40, 15, 15), 140);
    // A roaring jet of flame along the gorge.
    QPainterPath flame;
    // The flame is a closed shape from a narrow mouth at x 30 (y 96 to 104), widening and rising
    // to a point at (210, 60).
    flame.moveTo(30, 96);
    flame.cubicTo(80, 70, 150, 74, 210, 60);
    flame.cubicTo(180, 96, 110, 118, 30, 104);
    flame.closeSubpath();
    // The gradient goes from white-hot at the mouth to transparent red at x 210, so the tip fades
    // away.
    QLinearGradient g(30, 0, 210, 0);
    g.setColorAt(0, QColor(255, 255, 210));
    g.setColorAt(0.3, QColor(255, 200, 70));
    g.setColorAt(0.7, QColor(240, 90, 30, 220));
    g.setColorAt(1, QColor(160, 30, 20, 0));
    FillPath(c.P, flame, g);
    Glow(c.P, QPointF(60, 96), 50, QColor(255, 180, 80, 140));
    for (int i = 0; i < 16; ++i)
        Glow(c.P, QPointF(c.Rng.Range(40, 220), c.Rng.Range(40, 130)), c.Rng.Range(1.5, 3.5), QColor(255, 220, 120, 230));
}

void LakeOfSilence(Canvas& c)
{
    FillVertical(c.P, QRectF(0, 0, c.W, 90), { { 0, QColor(20, 25, 60) }, { 1, QColor(120, 110, 160) } });
    Stars(c.P, c.Rng, QRectF(0, 0, c.W, 60), 50);
    Moon(c, QPointF(113, 40), 12, QColor(245, 245, 235));
    HillsLayer(c, 88, 10, 3, QColor(45, 50, 80), QColor(35, 40, 65));
    TreeLine(c, 90, 12, 26, QColor(20, 25, 40), 9);
    // The snapshot is taken after the trees and before the water, as in Lake.
    const QImage above = c.Image->copy();
    Band(c, 89, c.H, QColor(100, 95, 140), QColor(20, 25, 55));
    // The reflection runs from 90 to the bottom at 70% opacity, twice Lake's, which makes the
    // water look still.
    Reflect(c, above, 90, c.H, 0.7);
    // A single ring spreading on the still water.
    c.P.setPen(QPen(QColor(255, 255, 255, 70), 0.8));
    c.P.setBrush(Qt::NoBrush);
    // Three rings with radii 8i by 2i around (80, 140).
    for (int i = 1; i <= 3; ++i)
        c.P.drawEllipse(QPointF(80, 140), 8.0 * i, 2.0 * i);
}

void Hall(Canvas& c, const QColor& wall, const QColor& floor)
{
    // A flat wall colour is the whole background; the floor covers it from 96 down.
    c.P.fillRect(QRectF(0, 0, c.W, c.H), wall);
    // Floor tiles running to a vanishing point.
    const QPointF vanish(113, 70);
    // The floor's back edge is at 96 between x 60 and 166 and drops to 112 at both sides.
    const QPainterPath ground = Poly({ { 0, c.H }, { 0, 112 }, { 60, 96 }, { 166, 96 }, { c.W, 112 }, { c.W, c.H } });
    FillPath(c.P, ground, Vertical(96, c.H, { { 0, floor.darker(150) }, { 1, floor } }));
    c.P.save();
    c.P.setClipPath(ground);
    c.P.setPen(QPen(WithAlpha(floor.darker(200), 140), 0.8));
    // Twenty-five lines from the vanishing point to points 30 apart on the bottom edge. The
    // vanishing point sits above the floor's back edge, so the clip hides where they meet.
    for (int i = -12; i <= 12; ++i)
        c.P.drawLine(vanish, QPointF(113 + i * 30, c.H));
    // The step (y - 90)*0.35 grows with y, giving lines at 100, 103.5, 108.2, 114.6, 123.2, 134.8
    // and 150.5. Starting above 90 keeps the step positive.
    for (double y = 100; y < c.H; y += (y - 90) * 0.35)
        c.P.drawLine(QPointF(0, y), QPointF(c.W, y));
    c.P.restore();
}

void HallOfVisions(Canvas& c)
{
    Hall(c, QColor(35, 30, 70), QColor(120, 100, 160));
    // Columns receding on both sides.
    for (int i = 0; i < 4; ++i) {
        // s goes 1, 0.8, 0.6, 0.4, so column heights are 130, 104, 78 and 52, with bases stepping
        // 22 inward and 14 up each time.
        const double s = 1.0 - i * 0.2;
        Column(c, QPointF(16 + i * 22, 150 - i * 14), 14 * s, 130 * s, QColor(180, 170, 210));
        Column(c, QPointF(210 - i * 22, 150 - i * 14), 14 * s, 130 * s, QColor(180, 170, 210));
    }
    // The seeing orb on its pedestal.
    Glow(c.P, QPointF(113, 80), 60, QColor(150, 200, 255, 150));
    c.P.setPen(Qt::NoPen);
    c.P.setBrush(Vertical(100, 130, { { 0, QColor(200, 190, 220) }, { 1, QColor(100, 90, 130) } }));
    c.P.drawPath(Poly({ { 104, 130 }, { 108, 100 }, { 118, 100 }, { 122, 130 } }));
    // The gradient's centre (108, 80) sits up-left of the disc's centre (113, 86), putting the
    // highlight off-centre.
    QRadialGradient orb(QPointF(108, 80), 18);
    orb.setColorAt(0, QColor(255, 255, 255));
    orb.setColorAt(0.4, QColor(150, 220, 255));
    orb.setColorAt(1, QColor(80, 60, 200));
    c.P.setBrush(orb);
    c.P.drawEllipse(QPointF(113, 86), 14, 14);
    c.P.setPen(QPen(QColor(200, 230, 255, 120), 1));
    // Twelve rays 30° apart, from radius 18 to 34, just outside the orb's radius of 14.
    for (int i = 0; i < 12; ++i) {
        const double a = i * Pi / 6;
        c.P.drawLine(QPointF(113 + std::cos(a) * 18, 86 + std::sin(a) * 18), QPointF(113 + std::cos(a) * 34, 86 + std::sin(a) * 34));
    }
}

// base is the middle of the bottom step. The building is three 4-pixel steps, a row of columns
// standing on them, an entablature, and a triangular pediment h*0.35 tall.
void Temple(Canvas& c, QPointF base, double w, double h, const QColor& stone, int columns)
{
    QPainter& p = c.P;
    // Each step up is 3 pixels narrower on each side: widths w + 12, w + 6 and w.
    const double left = base.x() - w / 2;
    // Steps, columns, architrave, pediment.
    for (int s = 0; s < 3; ++s)
        p.fillRect(QRectF(left - 6 + s * 3, base.y() - (s + 1) * 4, w + 12 - s * 6, 4),
            Vertical(0, 1, { { 0, stone.lighter(110) }, { 1, stone.darker(115) } }));
    // The columns stand on the top step, 12 above base, and reach h above it.
    const double colTop = base.y() - 12 - h;
    for (int i = 0; i < columns; ++i) {
        // Column centres split w evenly. For w 110 and 6 columns they are 18.3 apart, the first at
        // left + 9.2, and each column is 8.25 wide.
        const double x = left + w * (i + 0.5) / columns;
        Column(c, QPointF(x, base.y() - 12), w / columns * 0.45, h, stone);
    }
    // The entablature is 8 tall and ends 2 above the column tops, overhanging the columns' span by
    // 4 on each side.
    p.fillRect(QRectF(left - 4, colTop - 10, w + 8, 8), Vertical(colTop - 10, colTop, { { 0, stone.lighter(115) }, { 1, stone.darker(120) } }));
    // The pediment overhangs by 6 on each side and rises from the entablature's top.
    FillPath(p, Poly({ { left - 6, colTop - 10 }, { base.x(), colTop - 10 - h * 0.35 }, { left + w + 6, colTop - 10 } }),
        Vertical(colTop - 10 - h * 0.35, colTop - 10, { { 0, stone.lighter(120) }, { 1, stone.darker(110) } }));
}

void TempleOfEnlightenment(Canvas& c)
{
    FillVertical(c.P, QRectF(0, 0, c.W, c.H), { { 0, QColor(110, 170, 230) }, { 1, QColor(255, 240, 200) } });
    // Golden rays behind the temple.
    for (int i = 0; i < 12; ++i) {
        // Angles from π to 2π cover the upper half, because screen y grows downward. Each ray is
        // π/30 (6°) wide and 200 long from (113, 70).
        const double a0 = Pi + i * Pi / 11, a1 = a0 + Pi / 30;
        FillPath(c.P, Poly({ { 113, 70 }, { 113 + std::cos(a0) * 200, 70 + std::sin(a0) * 200 },
            { 113 + std::cos(a1) * 200, 70 + std::sin(a1) * 200 } }), QColor(255, 230, 140, 90));
    }
    Glow(c.P, QPointF(113, 66), 70, QColor(255, 240, 170, 200));
    Band(c, 130, c.H, QColor(140, 180, 100), QColor(90, 140, 70));
    // The temple's base (140) is 10 below where the grass band starts at 130.
    Temple(c, QPointF(113, 140), 110, 60, QColor(245, 240, 225), 6);
}

void BarrenHills(Canvas& c)
{
    DaySky(c, 70, QColor(120, 150, 195), QColor(235, 220, 195));
    Sun(c, QPointF(180, 30), 9, QColor(255, 245, 220), QColor(255, 240, 210, 90));
    // Three layers back to front, each with its own base and top colour.
    const double bases[] = { 72, 100, 134 };
    const QColor tops[] = { QColor(185, 150, 115), QColor(170, 125, 85), QColor(150, 108, 72) };
    for (int layer = 0; layer < 3; ++layer) {
        // Each hill's gradient spans from 22 above its base to 30 below.
        const QPainterPath hill = MakeHills(c.Rng, -5, c.W + 5, bases[layer], 22, 3, c.H + 2);
        FillPath(c.P, hill, Vertical(bases[layer] - 22, bases[layer] + 30, { { 0, tops[layer].lighter(112) }, { 1, tops[layer].darker(150) } }));
        // Gullies worn into the slopes.
        c.P.save();
        c.P.setClipPath(hill);
        c.P.setPen(QPen(WithAlpha(tops[layer].darker(170), 150), 1.1, Qt::SolidLine, Qt::RoundCap));
        // Nine gullies per layer, clipped to that hill, each starting up to 18 above the base.
        for (int i = 0; i < 9; ++i) {
            const double x = c.Rng.Range(0, c.W);
            // Starting at or above the base keeps most gullies on the slope's face rather than
            // under the next layer.
            const double y = bases[layer] - c.Rng.Range(0, 18);
            QPainterPath gully;
            gully.moveTo(x, y);
            gully.cubicTo(x + 3, y + 6, x - 2, y + 12, x + c.Rng.Range(-4, 4), y + c.Rng.Range(14, 26));
            c.P.drawPath(gully);
        }
        c.P.restore();
    }
    for (int i = 0; i < 6; ++i)
        Rock(c, QPointF(c.Rng.Range(0, c.W), c.Rng.Range(135, 160)), c.Rng.Range(12, 22), c.Rng.Range(8, 14), QColor(135, 118, 100));
    for (int i = 0; i < 5; ++i)
        DeadTree(c.P, c.Rng, QPointF(c.Rng.Range(0, c.W), c.Rng.Range(110, 150)), c.Rng.Range(14, 22), QColor(80, 60, 42), 1.4);
    GrassTufts(c.P, c.Rng, QRectF(0, 120, c.W, 40), 25, QColor(150, 130, 80));
}

// Everything is in units around base and multiplied by scale. Only brushes are set here; the
// outline pen comes from the caller, which is why both callers set one first.
void CastleShape(QPainter& p, QPointF base, double scale, const QBrush& wall, const QBrush& roof, const QColor& window)
{
    const double s = scale;
    // Draws one tower centred at x units: a wall rectangle, a roof overhanging 15% of w on each
    // side and roofH tall, and a window at three quarters of the tower's height.
    auto tower = [&](double x, double w, double h, double roofH) {
        p.setBrush(wall);
        p.drawRect(QRectF(base.x() + (x - w / 2) * s, base.y() - h * s, w * s, h * s));
        p.setBrush(roof);
        p.drawPath(Poly({ { base.x() + (x - w * 0.65) * s, base.y() - h * s }, { base.x() + x * s, base.y() - (h + roofH) * s },
            { base.x() + (x + w * 0.65) * s, base.y() - h * s } }));
        p.setBrush(window);
        p.drawRoundedRect(QRectF(base.x() + (x - w * 0.12) * s, base.y() - h * 0.75 * s, w * 0.24 * s, h * 0.12 * s), 1, 1);
    };
    // The curtain wall is 80 by 26 units. Eight merlons 6 units wide sit on it every 10.5 units,
    // starting at its left end.
    p.setBrush(wall);
    p.drawRect(QRectF(base.x() - 40 * s, base.y() - 26 * s, 80 * s, 26 * s));
    for (int i = 0; i < 8; ++i)
        p.drawRect(QRectF(base.x() + (-40 + i * 10.5) * s, base.y() - 30 * s, 6 * s, 4 * s));
    // Towers go outer, middle, then centre, so the tallest (76 plus a 28 roof) is drawn last and
    // overlaps the others.
    tower(-38, 14, 48, 18);
    tower(38, 14, 48, 18);
    tower(-16, 14, 60, 22);
    tower(16, 14, 60, 22);
    tower(0, 18, 76, 28);
    // darker(300) darkens the window colour for the gate arch at the wall's foot.
    p.setBrush(window.darker(300));
    p.drawRoundedRect(QRectF(base.x() - 7 * s, base.y() - 16 * s, 14 * s, 16 * s), 6 * s, 6 * s);
}

void CastleOfSouls(Canvas& c)
{
    FillVertical(c.P, QRectF(0, 0, c.W, c.H), { { 0, QColor(10, 20, 35) }, { 1, QColor(40, 70, 80) } });
    Stars(c.P, c.Rng, QRectF(0, 0, c.W, 70), 40);
    Moon(c, QPointF(190, 28), 9, QColor(210, 255, 240));
    HillsLayer(c, 134, 8, 3, QColor(30, 45, 50), QColor(15, 25, 30));
    Glow(c.P, QPointF(113, 100), 80, QColor(120, 255, 220, 60));
    // The castle itself, pale and half there.
    c.P.save();
    // The translucent pen, the 0.75 opacity and the half-transparent brushes together make the
    // castle look only partly there; restore afterwards resets the opacity.
    c.P.setPen(QPen(QColor(200, 255, 240, 150), 0.8));
    c.P.setOpacity(0.75);
    CastleShape(c.P, QPointF(113, 136), 1.25, Vertical(30, 136, { { 0, QColor(190, 255, 240, 190) }, { 1, QColor(90, 160, 170, 60) } }),
        QColor(150, 230, 220, 170), QColor(230, 255, 250));
    c.P.restore();
    // Souls drifting around it.
    for (int i = 0; i < 7; ++i) {
        // Each soul is a glow plus a wavy tail reaching 22 below it.
        const QPointF at(c.Rng.Range(15, 211), c.Rng.Range(30, 130));
        Glow(c.P, at, 9, QColor(200, 255, 240, 150));
        QPainterPath tail;
        tail.moveTo(at);
        tail.cubicTo(at + QPointF(6, 8), at + QPointF(-6, 14), at + QPointF(3, 22));
        c.P.setPen(QPen(QColor(200, 255, 240, 100), 3, Qt::SolidLine, Qt::RoundCap));
        c.P.setBrush(Qt::NoBrush);
        c.P.drawPath(tail);
    }
    Mist(c, 140, 14, QColor(160, 230, 220, 90));
}

void TempleOfLostTears(Canvas& c)
{
    FillVertical(c.P, QRectF(0, 0, c.W, c.H), { { 0, QColor(40, 50, 70) }, { 1, QColor(100, 115, 135) } });
    Clouds(c.P, c.Rng, QRectF(0, 0, c.W, 30), 6, QColor(60, 70, 90, 220));
    Band(c, 132, c.H, QColor(60, 70, 85), QColor(35, 40, 50));
    // The temple's base (140) is 8 below where the grey ground begins at 132.
    Temple(c, QPointF(113, 140), 100, 54, QColor(130, 140, 160), 5);
    // Tears falling from the eaves and gathering in pools.
    for (int i = 0; i < 9; ++i) {
        // Nine tears 11 apart from x 70 to 158, under the temple's roof line.
        const double x = 70 + i * 11;
        const double y = c.Rng.Range(92, 122);
        QPainterPath tear;
        // Each tear is a point 5 above y with a round bottom 3 below, closed by two mirrored
        // curves.
        tear.moveTo(x, y - 5);
        tear.cubicTo(x + 3, y, x + 3, y + 3, x, y + 3);
        tear.cubicTo(x - 3, y + 3, x - 3, y, x, y - 5);
        FillPath(c.P, tear, QColor(140, 200, 255, 230));
    }
    c.P.setPen(QPen(QColor(180, 200, 230, 110), 0.8));
    // Seventy short rain strokes anywhere in the picture, all slanting down-left by the same (-2,
    // 8).
    for (int i = 0; i < 70; ++i) {
        const QPointF at(c.Rng.Range(0, c.W), c.Rng.Range(0, c.H));
        c.P.drawLine(at, at + QPointF(-2, 8));
    }
    c.P.setPen(Qt::NoPen);
    c.P.setBrush(QColor(120, 170, 220, 140));
    c.P.drawEllipse(QPointF(80, 150), 18, 3);
    c.P.drawEllipse(QPointF(150, 154), 22, 3);
}

void PrairieOfPeace(Canvas& c)
{
    FillVertical(c.P, QRectF(0, 0, c.W, 90), { { 0, QColor(150, 190, 235) }, { 1, QColor(255, 225, 220) } });
    Clouds(c.P, c.Rng, QRectF(0, 10, c.W, 40), 4, QColor(255, 245, 250, 220));
    HillsLayer(c, 86, 10, 3, QColor(160, 205, 130), QColor(140, 190, 110));
    HillsLayer(c, 112, 12, 3, QColor(140, 200, 110), QColor(95, 165, 80));
    // Four flower colours, picked at random below.
    const QColor petals[] = { QColor(255, 255, 255), QColor(255, 230, 100), QColor(255, 170, 200), QColor(200, 170, 255) };
    c.P.setPen(Qt::NoPen);
    for (int i = 0; i < 120; ++i) {
        // One t sets both depth and size: y 100 to 160 and radius 0.7 to 2.5, so far flowers are
        // smaller.
        const double t = c.Rng.Next();
        const double y = 100 + 60 * t;
        const double r = 0.7 + 1.8 * t;
        c.P.setBrush(petals[c.Rng.Int(0, 3)]);
        c.P.drawEllipse(QPointF(c.Rng.Range(0, c.W), y), r, r);
    }
    // A pair of white birds.
    c.P.setPen(QPen(QColor(255, 255, 255), 1.4, Qt::SolidLine, Qt::RoundCap));
    for (const QPointF at : { QPointF(150, 36), QPointF(166, 44) }) {
        c.P.drawLine(at, at + QPointF(-6, -3));
        c.P.drawLine(at, at + QPointF(6, -3));
    }
}

QPainterPath HeartPath(QPointF centre, double size)
{
    QPainterPath heart;
    heart.moveTo(centre + QPointF(0, size * 0.35));
    heart.cubicTo(centre + QPointF(-size * 0.1, size * 0.2), centre + QPointF(-size * 0.6, size * 0.05),
        centre + QPointF(-size * 0.5, -size * 0.3));
    heart.cubicTo(centre + QPointF(-size * 0.4, -size * 0.6), centre + QPointF(-size * 0.05, -size * 0.55),
        centre + QPointF(0, -size * 0.25));
    heart.cubicTo(centre + QPointF(size * 0.05, -size * 0.55), centre + QPointF(size * 0.4, -size * 0.6),
        centre + QPointF(size * 0.5, -size * 0.3));
    heart.cubicTo(centre + QPointF(size * 0.6, size * 0.05), centre + QPointF(size * 0.1, size * 0.2),
        centre + QPointF(0, size * 0.35));
    return heart;
}

void SeaOfTheTranquilHeart(Canvas& c)
{
    // The sky gradient stops at 88, two below where the sea band begins at 86.
    FillVertical(c.P, QRectF(0, 0, c.W, 88), { { 0, QColor(170, 150, 220) }, { 1, QColor(255, 200, 210) } });
    Clouds(c.P, c.Rng, QRectF(0, 10, c.W, 30), 3, QColor(255, 230, 240, 200));
    Glow(c.P, QPointF(113, 52), 50, QColor(255, 180, 200, 160));
    FillPath(c.P, HeartPath(QPointF(113, 54), 44), Vertical(30, 70, { { 0, QColor(255, 160, 190) }, { 1, QColor(230, 90, 140) } }));
    Band(c, 86, c.H, QColor(230, 180, 210), QColor(90, 120, 180));
    // Its reflection on the calm sea.
    c.P.save();
    // The reflection is the heart filled again through the same flip Reflect uses, about the 86
    // waterline. Its centre at 54 maps to 118 and its bottom point near 69 maps to about 103, so
    // the whole mirror image falls below the waterline without a clip.
    c.P.setOpacity(0.35);
    QTransform flip;
    flip.translate(0, 2 * 86);
    flip.scale(1, -1);
    c.P.setTransform(flip, true);
    FillPath(c.P, HeartPath(QPointF(113, 54), 44), QColor(255, 150, 190));
    c.P.restore();
    // Ripples are added after the reflected heart so they lie over it.
    Ripples(c.P, c.Rng, QRectF(0, 88, c.W, 72), 30, QColor(255, 240, 250, 150));
}

void Valley(Canvas& c)
{
    DaySky(c, 70);
    Clouds(c.P, c.Rng, QRectF(0, 8, c.W, 30), 3, QColor(255, 255, 255, 210));
    // Steep green slopes on either side.
    QPainterPath left;
    // Both slopes are built now but filled after the far mountains and floor, so they cover them.
    // The right slope is filled before the left, so the left overlaps it where they meet near x
    // 108 to 118.
    left.moveTo(0, 24);
    left.cubicTo(40, 30, 80, 70, 118, 100);
    left.lineTo(0, c.H);
    left.closeSubpath();
    QPainterPath right;
    right.moveTo(c.W, 30);
    right.cubicTo(190, 40, 150, 80, 108, 100);
    right.lineTo(c.W, c.H);
    right.closeSubpath();
    Mountains(c, 96, 40, 80, 3, QColor(150, 170, 200), QColor(110, 130, 160), 0);
    Band(c, 94, c.H, QColor(130, 190, 90), QColor(90, 150, 60));
    FillPath(c.P, right, Vertical(30, c.H, { { 0, QColor(90, 150, 70) }, { 1, QColor(50, 100, 40) } }));
    FillPath(c.P, left, Vertical(24, c.H, { { 0, QColor(120, 175, 85) }, { 1, QColor(70, 125, 50) } }));
    // The river starts 4 wide at 98, just above the slopes' meeting point at y 100, so it appears
    // from between them.
    PaintRiver(c, River(113, 98, 120, c.H + 2, 4, 36, 30), QColor(140, 200, 230), QColor(60, 130, 190));
    for (int i = 0; i < 8; ++i) {
        const double y = c.Rng.Range(60, 140);
        // Odd passes go left (0 to 60) and even ones right (166 to 226), keeping the valley floor
        // open. Tree height is 10 + 0.12*y.
        const double x = i % 2 ? c.Rng.Range(0, 60) : c.Rng.Range(166, 226);
        Conifer(c.P, QPointF(x, y), 10 + y * 0.12, QColor(40, 95, 50));
    }
}

void StormwindMountain(Canvas& c)
{
    FillVertical(c.P, QRectF(0, 0, c.W, c.H), { { 0, QColor(40, 45, 60) }, { 1, QColor(120, 130, 145) } });
    // The ridge's base is below the bottom edge, so the two peaks fill the picture from below.
    Mountains(c, c.H + 2, 30, 110, 2, QColor(150, 155, 175), QColor(70, 75, 90), 58);
    // The clouds run 20 past each side so none of their edges show.
    Clouds(c.P, c.Rng, QRectF(-20, 0, c.W + 40, 40), 7, QColor(50, 55, 70, 235));
    // The lightning bolt.
    QPainterPath bolt;
    // The bolt zig-zags from (150, 20) down to (128, 92).
    bolt.moveTo(150, 20);
    bolt.lineTo(138, 50);
    bolt.lineTo(148, 52);
    bolt.lineTo(128, 92);
    // As with the road in MountainPass, a wide translucent stroke then a thin bright one on the
    // same path give a glowing core; the glow at 1425 marks the strike point.
    c.P.setPen(QPen(QColor(200, 220, 255, 120), 5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    c.P.setBrush(Qt::NoBrush);
    c.P.drawPath(bolt);
    c.P.setPen(QPen(QColor(255, 255, 240), 1.8, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    c.P.drawPath(bolt);
    Glow(c.P, QPointF(128, 92), 16, QColor(220, 230, 255, 160));
    // Wind streaks.
    c.P.setPen(QPen(QColor(230, 235, 245, 150), 1.2, Qt::SolidLine, Qt::RoundCap));
    // Gusts start anywhere from 20 left of the picture to x 150, so some enter from the left edge.
    for (int i = 0; i < 7; ++i) {
        const double y = c.Rng.Range(50, 150);
        const double x = c.Rng.Range(-20, 150);
        QPainterPath gust;
        gust.moveTo(x, y);
        gust.cubicTo(x + 20, y - 6, x + 45, y + 4, x + 60, y - 4);
        // The second cubic curls back on itself, giving each gust a hooked end.
        gust.cubicTo(x + 68, y - 8, x + 64, y - 14, x + 58, y - 11);
        c.P.drawPath(gust);
    }
    c.P.setPen(QPen(QColor(190, 200, 220, 80), 0.8));
    // Sixty streaks, each running 6 left and 4 down.
    for (int i = 0; i < 60; ++i) {
        const QPointF at(c.Rng.Range(0, c.W), c.Rng.Range(30, c.H));
        c.P.drawLine(at, at + QPointF(-6, 4));
    }
}

void RockyIsland(Canvas& c)
{
    DaySky(c, 80, QColor(80, 140, 210), QColor(210, 230, 245));
    Clouds(c.P, c.Rng, QRectF(0, 8, c.W, 30), 3, QColor(255, 255, 255, 210));
    Band(c, 78, c.H, QColor(50, 130, 180), QColor(20, 60, 110));
    // The island: a heap of crags with a little green on top.
    const QPainterPath isle = Poly({ { 40, 120 }, { 60, 92 }, { 82, 80 }, { 100, 62 }, { 118, 70 }, { 140, 58 },
        { 160, 82 }, { 178, 96 }, { 196, 122 } });
    // The outline lists only the top; closing it joins (196, 122) straight back to (40, 120),
    // which forms the island's foot.
    FillPath(c.P, isle, Vertical(58, 122, { { 0, QColor(150, 140, 130) }, { 1, QColor(75, 70, 70) } }));
    c.P.save();
    c.P.setClipPath(isle);
    // Five dark wedges 28 apart, clipped to the island, make the gullies in the rock.
    for (int i = 0; i < 5; ++i) {
        const double x = 60 + i * 28;
        FillPath(c.P, Poly({ { x, 60 }, { x + 24, 122 }, { x + 10, 122 } }), QColor(40, 35, 40, 70));
    }
    c.P.restore();
    // The green patch follows the crest from (100, 62) to (140, 58), and the two trees are rooted
    // on it.
    FillPath(c.P, Poly({ { 96, 66 }, { 100, 62 }, { 118, 70 }, { 140, 58 }, { 146, 66 }, { 120, 76 } }), QColor(80, 140, 60));
    Conifer(c.P, QPointF(128, 68), 18, QColor(40, 100, 50));
    Conifer(c.P, QPointF(110, 70), 14, QColor(40, 100, 50));
    // Surf around its foot and gulls overhead.
    c.P.setPen(QPen(QColor(255, 255, 255, 210), 2.5, Qt::SolidLine, Qt::RoundCap));
    // A surf line at the island's foot, drawn before the waves so the near waves overlap it.
    c.P.drawLine(QPointF(36, 121), QPointF(200, 123));
    Waves(c, 126, c.H + 5, QColor(30, 100, 150), QColor(230, 245, 255));
    c.P.setPen(QPen(QColor(255, 255, 255), 1.2, Qt::SolidLine, Qt::RoundCap));
    for (const QPointF at : { QPointF(60, 40), QPointF(74, 34), QPointF(170, 44) }) {
        c.P.drawLine(at, at + QPointF(-5, -3));
        c.P.drawLine(at, at + QPointF(5, -3));
    }
}

void SeaOfBlood(Canvas& c)
{
    // The sky gradient stops at 70, two below where the sea begins at 68.
    FillVertical(c.P, QRectF(0, 0, c.W, 70), { { 0, QColor(30, 5, 10) }, { 1, QColor(170, 40, 40) } });
    Moon(c, QPointF(60, 34), 11, QColor(255, 120, 100));
    Clouds(c.P, c.Rng, QRectF(0, 10, c.W, 30), 4, QColor(60, 10, 20, 200));
    Band(c, 68, c.H, QColor(140, 15, 20), QColor(50, 0, 5));
    Waves(c, 70, c.H + 6, QColor(110, 10, 15), QColor(255, 120, 110));
    // The two rocks are painted after the waves, so they stand above the water.
    Rock(c, QPointF(180, 120), 40, 40, QColor(40, 25, 30));
    Rock(c, QPointF(30, 150), 36, 26, QColor(35, 20, 25));
}

void CavernOfEchoes(Canvas& c)
{
    // A near-black fill is the cave wall around the mouth.
    c.P.fillRect(QRectF(0, 0, c.W, c.H), QColor(20, 15, 15));
    // The cave mouth opening onto a lit distance.
    QPainterPath mouth;
    // The mouth is a single cubic arch from (40, bottom) to (186, bottom), rising to about y 58 at
    // the middle.
    mouth.moveTo(40, c.H);
    mouth.cubicTo(40, 30, 186, 30, 186, c.H);
    mouth.closeSubpath();
    FillPath(c.P, mouth, Vertical(40, c.H, { { 0, QColor(80, 70, 75) }, { 1, QColor(50, 45, 50) } }));
    Glow(c.P, QPointF(113, 100), 50, QColor(120, 160, 200, 130));
    // Echo rings.
    c.P.setBrush(Qt::NoBrush);
    // Rings grow by 28 by 20 per step around (113, 95), and their alpha falls from 165 to 25, so
    // the outer echoes fade.
    for (int i = 1; i <= 5; ++i) {
        c.P.setPen(QPen(QColor(150, 200, 255, 200 - i * 35), 1.5));
        // drawArc takes angles in sixteenths of a degree. The two 120° arcs (30° to 150° and 210°
        // to 330°) draw the upper and lower parts of each ring and leave gaps at the sides.
        c.P.drawArc(QRectF(113 - i * 14, 95 - i * 10, i * 28, i * 20), 30 * 16, 120 * 16);
        c.P.drawArc(QRectF(113 - i * 14, 95 - i * 10, i * 28, i * 20), 210 * 16, 120 * 16);
    }
    // Stalactites and stalagmites.
    c.P.setPen(Qt::NoPen);
    // Stalactites hang from the top edge and narrow to a point len below it; the stalagmites loop
    // mirrors this from the bottom.
    for (int i = 0; i < 14; ++i) {
        const double x = c.Rng.Range(0, c.W);
        const double len = c.Rng.Range(12, 46);
        const double w = c.Rng.Range(4, 10);
        QLinearGradient g(x - w, 0, x + w, 0);
        g.setColorAt(0, QColor(110, 95, 90));
        g.setColorAt(1, QColor(40, 32, 30));
        c.P.setBrush(g);
        c.P.drawPath(Poly({ { x - w, 0 }, { x + w, 0 }, { x, len } }));
    }
    for (int i = 0; i < 9; ++i) {
        const double x = c.Rng.Range(0, c.W);
        const double len = c.Rng.Range(10, 34);
        const double w = c.Rng.Range(4, 9);
        QLinearGradient g(x - w, 0, x + w, 0);
        g.setColorAt(0, QColor(120, 105, 95));
        g.setColorAt(1, QColor(45, 36, 34));
        c.P.setBrush(g);
        c.P.drawPath(Poly({ { x - w, c.H }, { x + w, c.H }, { x, c.H - len } }));
    }
    // This vignette is stronger (0.6) than the 0.25 one PaintTerrain adds afterwards, so the cave
    // gets both.
    Vignette(c.P, QRectF(0, 0, c.W, c.H), 0.6);
}

void CircleOfStone(Canvas& c)
{
    FillVertical(c.P, QRectF(0, 0, c.W, 100), { { 0, QColor(70, 70, 130) }, { 1, QColor(250, 180, 120) } });
    Sun(c, QPointF(113, 92), 16, QColor(255, 200, 120), QColor(255, 180, 110, 110));
    Band(c, 96, c.H, QColor(100, 140, 70), QColor(50, 85, 40));
    // Stones on an ellipse; the far ones first, the near ones larger.
    struct Stone {
        // A is the stone's angle on the ring and Y its base height, used both for placement and
        // for drawing order.
        double A;
        double Y;
    };
    std::vector<Stone> stones;
    // Ten stones 2π/10 apart; the 0.2 offset keeps any stone from sitting exactly at the ring's
    // sides.
    for (int i = 0; i < 10; ++i)
        stones.push_back({ i * 2 * Pi / 10 + 0.2, 0 });
    // Y = 118 + 18*sin A places the far stones (sin < 0) higher, between 100 and 136.
    for (Stone& s : stones)
        s.Y = 118 + std::sin(s.A) * 18;
    // Sorting by Y paints the far stones first, so the nearer ones overlap them.
    std::sort(stones.begin(), stones.end(), [](const Stone& a, const Stone& b) { return a.Y < b.Y; });
    for (const Stone& s : stones) {
        const double x = 113 + std::cos(s.A) * 82;
        // Scale grows with depth: Y 100 gives 0.7 and Y 136 gives 1.3.
        const double scale = 0.7 + (s.Y - 100) / 60;
        const double w = 11 * scale, h = 34 * scale;
        const QRectF body(x - w / 2, s.Y - h, w, h);
        QLinearGradient g(body.left(), 0, body.right(), 0);
        g.setColorAt(0, QColor(165, 160, 150));
        g.setColorAt(1, QColor(70, 68, 70));
        c.P.setPen(Qt::NoPen);
        c.P.setBrush(g);
        c.P.drawRoundedRect(body, 2, 2);
        // Only stones on the far side (sin A < 0) near the back centre (|cos A| < 0.5) get a
        // lintel. With these angles that is two stones, at A about 4.60 and 5.23.
        if (std::sin(s.A) < 0 && std::cos(s.A) > -0.5 && std::cos(s.A) < 0.5)
            c.P.drawRect(QRectF(x - w * 1.3, s.Y - h - 4 * scale, w * 2.6, 5 * scale));
    }
    // The altar stone in the middle, lit by the low sun.
    c.P.setBrush(QColor(130, 120, 110));
    c.P.drawRect(QRectF(100, 112, 26, 8));
    Glow(c.P, QPointF(113, 112), 20, QColor(255, 220, 150, 100));
}

void Castle(Canvas& c)
{
    FillVertical(c.P, QRectF(0, 0, c.W, c.H), { { 0, QColor(80, 120, 200) }, { 0.6, QColor(255, 215, 130) }, { 1, QColor(255, 235, 180) } });
    // Sixteen rays 22.5° apart, each 9° wide, fanning all the way round (113, 70).
    for (int i = 0; i < 16; ++i) {
        const double a0 = i * Pi / 8, a1 = a0 + Pi / 20;
        FillPath(c.P, Poly({ { 113, 70 }, { 113 + std::cos(a0) * 220, 70 + std::sin(a0) * 220 },
            { 113 + std::cos(a1) * 220, 70 + std::sin(a1) * 220 } }), QColor(255, 240, 170, 70));
    }
    // The large glow is centred where the rays meet, behind the castle.
    Glow(c.P, QPointF(113, 70), 90, QColor(255, 240, 180, 170));
    HillsLayer(c, 134, 10, 3, QColor(110, 160, 70), QColor(60, 110, 40));
    c.P.save();
    c.P.setPen(QPen(QColor(120, 80, 20), 0.9));
    // The scale 1.3 and base 140 here are the same numbers the pennant positions below are worked
    // from.
    CastleShape(c.P, QPointF(113, 140), 1.3,
        Vertical(40, 140, { { 0, QColor(255, 240, 170) }, { 1, QColor(215, 165, 60) } }),
        Vertical(20, 80, { { 0, QColor(70, 90, 200) }, { 1, QColor(30, 40, 130) } }), QColor(255, 250, 200));
    c.P.restore();
    // Pennants on the towers.
    for (const double x : { -38.0, 0.0, 38.0 }) {
        // The poles sit on the roof tips: the centre tower reaches 76 + 28 = 104 units and the
        // outer ones 48 + 18 = 66. At scale 1.3 from base 140 that gives y 4.8 and 54.2.
        const double tip = x == 0 ? 140 - 104 * 1.3 : 140 - 66 * 1.3;
        const QPointF top(113 + x * 1.3, tip);
        c.P.setPen(QPen(QColor(120, 80, 20), 1.2));
        c.P.drawLine(top, top + QPointF(0, -12));
        FillPath(c.P, Poly({ top + QPointF(0, -12), top + QPointF(14, -9), top + QPointF(0, -6) }), QColor(200, 30, 40));
    }
    for (int i = 0; i < 18; ++i)
        Glow(c.P, QPointF(c.Rng.Range(20, 206), c.Rng.Range(10, 120)), c.Rng.Range(1.5, 3), QColor(255, 255, 220, 230));
}

void Hills(Canvas& c)
{
    DaySky(c, 60);
    Clouds(c.P, c.Rng, QRectF(0, 8, c.W, 35), 4, QColor(255, 255, 255, 220));
    HillsLayer(c, 66, 14, 3, QColor(140, 185, 120), QColor(120, 170, 100));
    HillsLayer(c, 92, 18, 3, QColor(115, 180, 80), QColor(85, 150, 60));
    // The trees are planted between the second and third hill layers, so the nearest hills cover
    // their bases.
    for (int i = 0; i < 4; ++i)
        LeafTree(c.P, QPointF(c.Rng.Range(10, 216), c.Rng.Range(90, 110)), c.Rng.Range(18, 26), QColor(55, 120, 45), QColor(90, 60, 35));
    HillsLayer(c, 126, 16, 2, QColor(100, 170, 60), QColor(55, 115, 35));
    GrassTufts(c.P, c.Rng, QRectF(0, 130, c.W, 30), 40, QColor(50, 105, 35));
}

void Grassland(Canvas& c)
{
    DaySky(c, 80, QColor(60, 130, 215), QColor(200, 225, 245));
    Clouds(c.P, c.Rng, QRectF(0, 10, c.W, 45), 4, QColor(255, 255, 255, 220));
    Band(c, 80, c.H, QColor(120, 180, 70), QColor(60, 130, 40));
    // Tall, close blades of grass swaying in one direction.
    for (int i = 0; i < 260; ++i) {
        // One t sets depth and size: y 84 to 164 and height 4 + 30t², so a blade at t 0.5 is 11.5
        // tall and one at t 1 is 34.
        const double t = c.Rng.Next();
        const double y = 84 + 80 * t;
        const double x = c.Rng.Range(-4, c.W + 4);
        const double h = 4 + 30 * t * t;
        const QColor col = Mix(QColor(70, 140, 40), QColor(170, 210, 90), c.Rng.Next());
        QPainterPath blade;
        // The base is 1.2 + 2t wide and the tip leans 0.3 h to the right, so every blade bends the
        // same way.
        blade.moveTo(x - 0.6 - t, y);
        blade.quadTo(x + h * 0.1, y - h * 0.6, x + h * 0.3, y - h);
        blade.quadTo(x + h * 0.1 + 0.5, y - h * 0.5, x + 0.6 + t, y);
        FillPath(c.P, blade, col);
    }
    c.P.setPen(Qt::NoPen);
    for (int i = 0; i < 14; ++i) {
        c.P.setBrush(i % 2 ? QColor(255, 240, 120) : QColor(255, 255, 255));
        c.P.drawEllipse(QPointF(c.Rng.Range(0, c.W), c.Rng.Range(100, 155)), 1.8, 1.8);
    }
}

// A landscape for a terrain that has no scene of its own yet.
void Generic(Canvas& c)
{
    // Used by PaintTerrain for any file name that is not in the Scenes table.
    DaySky(c, 80);
    HillsLayer(c, 86, 12, 4, QColor(120, 170, 90), QColor(80, 130, 60));
    HillsLayer(c, 120, 14, 3, QColor(100, 160, 70), QColor(55, 110, 40));
}

// The table is built once on first call and reused. Keys are compared exactly, case included, so a
// picture name differing only in case gets the generic scene.
const std::map<QString, Painter>& Scenes()
{
    static const std::map<QString, Painter> table = {
        { "desert.jpg", Desert }, { "lake.jpg", Lake }, { "mountain.jpg", Mountain }, { "ocean.jpg", Ocean },
        { "swamp.jpg", Swamp }, { "watrfall.jpg", Waterfall }, { "smalvlge.jpg", SmallVillage },
        { "smalriv.jpg", SmallRiver }, { "anriv.jpg", AncientRiver }, { "arccent.jpg", ArcticCenter },
        { "candrms.jpg", CanyonOfDreams }, { "canwndr.jpg", CanyonOfWonder }, { "darkmors.jpg", DarkMoors },
        { "dedlnds.jpg", Deadlands }, { "dragspne.jpg", DragonsSpine }, { "glacier.jpg", Glacier },
        { "mounpass.jpg", MountainPass }, { "mounriv.jpg", MountainRiver }, { "library.jpg", Library },
        { "maghut.jpg", MagesHut }, { "oldbtfld.jpg", OldBattlefield }, { "wrldedge.jpg", WorldsEdge },
        { "plains.jpg", Plains }, { "forest.jpg", Forest }, { "field.jpg", Field }, { "beach.jpg", Beach },
        { "shadmoun.jpg", ShadowMountain }, { "volchart.jpg", VolcanoHeart }, { "shatclfs.jpg", ShatteredCliffs },
        { "mistpeak.jpg", MistyPeak }, { "crysmntn.jpg", CrystalMountain }, { "sunstriv.jpg", SunsetRiver },
        { "drugrove.jpg", DruidsGrove }, { "savannah.jpg", Savannah }, { "dragbcan.jpg", DragonsbreathCanyon },
        { "lakesil.jpg", LakeOfSilence }, { "hallvis.jpg", HallOfVisions }, { "tempenl.jpg", TempleOfEnlightenment },
        { "barhlls.jpg", BarrenHills }, { "cassouls.jpg", CastleOfSouls }, { "tmplstrs.jpg", TempleOfLostTears },
        { "prairpce.jpg", PrairieOfPeace }, { "seatrhrt.jpg", SeaOfTheTranquilHeart }, { "valley.jpg", Valley },
        { "stormmtn.jpg", StormwindMountain }, { "rokisle.jpg", RockyIsland }, { "seabl.jpg", SeaOfBlood },
        { "caveeco.jpg", CavernOfEchoes }, { "circstne.jpg", CircleOfStone }, { "castle.jpg", Castle },
        { "hills.jpg", Hills }, { "grsslnd.jpg", Grassland },
    };
    return table;
}

// The frame is drawn inside r. The number of bands and their colours depend on the class, and
// Castle adds a gem at each corner.
void Rim(QPainter& p, const QRectF& r, TerrainClass terrainClass)
{
    p.save();
    p.setBrush(Qt::NoBrush);
    // Insetting the rectangle by half the pen width keeps a stroked band inside r, because a pen
    // is centred on the outline. A band of width 3 at inset 0 covers exactly the outer 3 pixels.
    auto band = [&](double inset, double width, const QColor& light, const QColor& dark) {
        // The diagonal gradient goes light, dark, then slightly darker light from top-left to
        // bottom-right, which looks like a bevel.
        const QRectF b = r.adjusted(inset + width / 2, inset + width / 2, -inset - width / 2, -inset - width / 2);
        QLinearGradient g(b.topLeft(), b.bottomRight());
        g.setColorAt(0, light);
        g.setColorAt(0.5, dark);
        g.setColorAt(1, light.darker(120));
        p.setPen(QPen(QBrush(g), width));
        p.drawRect(b);
    };
    // Each class pairs an outer band with a thin dark line just inside it (Common has only the
    // thin line); a class not among these cases gets no rim.
    switch (terrainClass) {
    case TerrainClass::Common:
        band(0, 1.5, QColor(40, 35, 30, 170), QColor(20, 15, 10, 170));
        break;
    case TerrainClass::Uncommon:
        band(0, 3, QColor(235, 240, 250), QColor(120, 125, 140));
        band(3, 1, QColor(30, 30, 40, 150), QColor(30, 30, 40, 150));
        break;
    case TerrainClass::Rare:
        band(0, 3.5, QColor(255, 230, 130), QColor(160, 110, 30));
        band(3.5, 1, QColor(60, 40, 10, 160), QColor(60, 40, 10, 160));
        break;
    case TerrainClass::Castle:
        band(0, 5, QColor(255, 240, 160), QColor(180, 120, 20));
        band(5, 1.2, QColor(90, 50, 10, 200), QColor(90, 50, 10, 200));
        p.setPen(Qt::NoPen);
        // Gems sit 5 pixels in from each corner with radius 4. Their gradient centre is offset
        // up-left to give a highlight.
        for (const QPointF corner : { r.topLeft() + QPointF(5, 5), r.topRight() + QPointF(-5, 5),
                 r.bottomLeft() + QPointF(5, -5), r.bottomRight() + QPointF(-5, -5) }) {
            QRadialGradient gem(corner - QPointF(1, 1), 5);
            gem.setColorAt(0, QColor(255, 200, 200));
            gem.setColorAt(1, QColor(170, 20, 40));
            p.setBrush(gem);
            p.drawEllipse(corner, 4, 4);
        }
        break;
    }
    p.restore();
}

} // namespace

// True only when the name is exactly a key of the Scenes table; PaintTerrain uses the generic
// scene for any other name.
bool HasTerrainMotif(const QString& file) { return Scenes().count(file) > 0; }

// Paints the whole picture from the row's file name and class alone, so equal rows give equal
// pictures.
QImage PaintTerrain(const TerrainRow& row)
{
    // PictureFile is read as Latin-1 text to form the lookup key.
    const QString file = QLatin1String(row.PictureFile);
    // The format has no alpha channel, and the black fill means any pixel a scene leaves unpainted
    // stays black.
    QImage image(Width, Height, QImage::Format_RGB32);
    image.fill(Qt::black);
    // Seeded from the file name. Every scene and the grain then draw from this one generator in
    // order, so adding, removing or reordering a draw in a scene changes the rest of its layout
    // and its grain.
    Rng rng(SeedOf(file));
    {
        // This painter lives in its own block so it ends before Grain changes the image directly,
        // since pixel edits should not overlap an active painter.
        QPainter p(&image);
        p.setRenderHint(QPainter::Antialiasing);
        Canvas canvas { p, rng, Width, Height, &image };
        // Wrapping Generic in a Painter gives both branches of the conditional the same
        // std::function type.
        const auto scene = Scenes().find(file);
        (scene != Scenes().end() ? scene->second : Painter(Generic))(canvas);
        // A light vignette over every scene, drawn with the scene's painter before it ends.
        Vignette(p, QRectF(0, 0, Width, Height), 0.25);
    }
    // The grain uses the generator after the scene's draws, so its pattern depends on how many
    // draws the scene made.
    Grain(image, rng, 3);
    // A second painter for the rim, which is drawn after the grain and so is not grained.
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    Rim(p, QRectF(0, 0, Width, Height), row.Class);
    return image;
}

} // namespace ArtKit
