// SPDX-License-Identifier: GPL-3.0-or-later
// The screens' own pictures: the title picture and plates, the portraits and
// scenes beside the forms, the parchment of the army panel, the battlefield
// behind the combat results, the castle icon and the sword pointer (the game's
// icon has a file of its own). Each is painted at the exact size its screen
// shows it.

#include "ArtKit.h"

#include "state/Artwork.h"

#include <QPainterPathStroker>
#include <QPolygonF>
#include <QRadialGradient>

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>

namespace ArtKit {
namespace {

using Pt = QPointF;

// Turns a centre line into the filled outline of a stroke of the given width. Round caps and joins
// give the ends rounded tips, so limbs and blades can be merged with other shapes and filled as
// one area instead of being stroked.
QPainterPath Thick(const QPainterPath& line, double width)
{
    QPainterPathStroker stroker;
    stroker.setWidth(width);
    stroker.setCapStyle(Qt::RoundCap);
    stroker.setJoinStyle(Qt::RoundJoin);
    return stroker.createStroke(line);
}

// A single straight stroke from a to b as a fillable shape. Warrior and Victory use it for legs,
// arms and weapons.
QPainterPath Segment(Pt a, Pt b, double width)
{
    QPainterPath line;
    line.moveTo(a);
    line.lineTo(b);
    return Thick(line, width);
}

// A fighter's outline: head, body, striding legs, a raised blade and a
// shield. Used dark against bright skies, so the shape alone must read.
QPainterPath Warrior(Pt feet, double h, bool facingRight, double swing, bool spear = false)
{
    // Mirrors every x offset when the figure faces left. The y offsets are never mirrored.
    const double s = facingRight ? 1 : -1;
    // Maps unit figure coordinates to canvas pixels: x is a fraction of h sideways from the feet,
    // and y is a fraction of h upwards. For feet (100, 500) and h 140 facing right, at(0.02, 0.9)
    // gives the head centre (102.8, 374).
    auto at = [&](double x, double y) { return feet + Pt(s * x * h, -y * h); };
    QPainterPath body;
    // The head sits near the top of the unit height, so the helmet crest peaks at exactly y 1.0,
    // one full h above the feet.
    body.addEllipse(at(0.02, 0.9), 0.065 * h, 0.07 * h);
    body.addPath(Poly({ at(-0.09, 0.8), at(0.1, 0.8), at(0.08, 0.48), at(-0.08, 0.48) }));
    body.addPath(Poly({ at(-0.12, 0.84), at(0.0, 1.0), at(0.12, 0.84) })); // helmet crest
    // The legs run from the hips down to y 0.02, one back and one forward, which makes the figure
    // stride. Their width scales with h, so the figure keeps its shape at any size.
    body.addPath(Segment(at(-0.04, 0.5), at(-0.16, 0.02), 0.07 * h));
    body.addPath(Segment(at(0.05, 0.5), at(0.2, 0.02), 0.07 * h));
    const Pt shoulder = at(0.07, 0.76);
    // swing moves the hand up and forward. At swing 0 the hand is at (0.22, 0.8); at swing 1 it is
    // at (0.27, 0.98), level with the head.
    const Pt hand = at(0.22 + 0.05 * swing, 0.8 + 0.18 * swing);
    body.addPath(Segment(shoulder, hand, 0.055 * h));
    // A spear replaces the blade and is not held at the hand. It crosses the figure from low
    // behind to high in front, and swing tilts it. For example, at swing 1 it ends 1.35 h above
    // the feet.
    if (spear)
        body.addPath(Segment(at(-0.3 + 0.2 * swing, 0.4), at(0.6, 1.05 + 0.3 * swing), 0.025 * h));
    else
        body.addPath(Segment(hand, hand + Pt(s * 0.25 * h * std::cos(1.0 - swing), -0.35 * h * (0.6 + 0.4 * swing)), 0.03 * h));
    // The shield is an oval on the rear side, over the body. It is added last, so it is part of
    // the same merged outline.
    body.addEllipse(at(-0.12, 0.62), 0.1 * h, 0.14 * h);
    // Every part overlaps the next. Under the default odd-even rule those overlaps would punch
    // holes, so the winding rule plus simplified() fuses all parts into one solid silhouette for a
    // single fill.
    body.setFillRule(Qt::WindingFill);
    return body.simplified();
}

// Save and restore keep the translation, rotation, scale, pen and brush local to this skull, so
// callers find the painter as they left it.
void Skull(QPainter& p, Pt at, double size, double tilt)
{
    p.save();
    p.translate(at);
    p.rotate(tilt);
    // The skull is drawn in a 10-unit design space, so size is the on-screen scale. At size 10 the
    // cranium has a radius of about 7 pixels; at size 5 it is half that.
    p.scale(size / 10.0, size / 10.0);
    p.setPen(QPen(QColor(60, 55, 50), 0.8));
    // The gradient runs over the design space from -8 to 8, so it scales and rotates with the
    // skull instead of staying fixed to the canvas.
    p.setBrush(Vertical(-8, 8, { { 0, QColor(235, 228, 205) }, { 1, QColor(170, 160, 135) } }));
    p.drawEllipse(Pt(0, -2), 7, 6.5);
    p.drawRoundedRect(QRectF(-4, 2, 8, 5), 2, 2);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(25, 20, 20));
    p.drawEllipse(Pt(-2.6, -1.5), 2, 2.2);
    p.drawEllipse(Pt(2.6, -1.5), 2, 2.2);
    p.drawPath(Poly({ { -0.8, 2 }, { 0.8, 2 }, { 0, 0.5 } }));
    // Three tooth gaps, centred at -2.2, 0 and 2.2 design units under the jaw's top edge.
    for (int k = -1; k <= 1; ++k)
        p.drawRect(QRectF(k * 2.2 - 0.4, 4, 0.8, 3));
    p.restore();
}

// Consumes random draws in a fixed order: one for the skull tilt, then three per long bone.
// Reordering these calls changes every later value taken from the same generator.
void Bones(QPainter& p, Rng& rng, Pt at, double size)
{
    // A fallen skeleton: skull, ribs and a few long bones.
    Skull(p, at, size, rng.Range(-30, 30));
    p.save();
    p.setPen(QPen(QColor(205, 195, 170), size * 0.16, Qt::SolidLine, Qt::RoundCap));
    // The ribcage starts 1.6 sizes to the right of the skull. With size 13 that is 20.8 pixels
    // right and 3.9 pixels down.
    const Pt chest = at + Pt(size * 1.6, size * 0.3);
    // Four rib arcs spaced 0.35 sizes apart, each bulging right by a quarter size, for example
    // 4.55 pixels apart at size 13.
    for (int i = 0; i < 4; ++i) {
        QPainterPath rib;
        const Pt r = chest + Pt(i * size * 0.35, 0);
        rib.moveTo(r + Pt(0, -size * 0.6));
        rib.quadTo(r + Pt(size * 0.25, 0), r + Pt(0, size * 0.6));
        p.drawPath(rib);
    }
    // The spine runs through all the ribs, from just before the first one to 2.2 sizes along.
    p.drawLine(chest + Pt(-size * 0.2, 0), chest + Pt(size * 2.2, 0));
    // The long bones lie to the right of the skull, 1.5 to 4 sizes out. Each lies at a random
    // angle, with its vertical extent squashed to 0.4 so the bones seem to lie flat on the ground.
    for (int i = 0; i < 3; ++i) {
        const Pt a = at + Pt(rng.Range(1.5, 4.0) * size, rng.Range(-1.0, 1.5) * size);
        const double ang = rng.Range(0, Pi);
        p.drawLine(a, a + Pt(std::cos(ang), std::sin(ang) * 0.4) * size * 1.4);
    }
    p.restore();
}

// Splits the tent into left and right triangles that meet at the apex, so one face can take the
// firelight while the other stays in shadow.
void Tent(Canvas& c, Pt base, double w, double h, const QColor& cloth, double litFrom)
{
    // litFrom: -1 fire on the left, 1 on the right.
    const Pt apex = base + Pt(0, -h);
    const QPainterPath left = Poly({ base + Pt(-w / 2, 0), apex, base });
    const QPainterPath right = Poly({ base, apex, base + Pt(w / 2, 0) });
    // The lit colour is the cloth blended toward an orange. The dark colour is darker(260), which
    // divides the cloth's brightness by 2.6.
    const QColor lit = Mix(cloth, QColor(255, 170, 80), 0.45);
    const QColor dark = cloth.darker(260);
    // A negative litFrom lights the left face and a positive one the right. At exactly 0 neither
    // test holds, so both faces get the dark colour.
    FillPath(c.P, left, Vertical(apex.y(), base.y(), { { 0, litFrom < 0 ? lit : dark }, { 1, (litFrom < 0 ? lit : dark).darker(130) } }));
    FillPath(c.P, right, Vertical(apex.y(), base.y(), { { 0, litFrom > 0 ? lit : dark }, { 1, (litFrom > 0 ? lit : dark).darker(130) } }));
    // The dark doorway is a narrow triangle 18% of the width wide and 45% of the height tall,
    // centred on the base.
    FillPath(c.P, Poly({ base + Pt(-w * 0.09, 0), base + Pt(0, -h * 0.45), base + Pt(w * 0.09, 0) }), QColor(20, 10, 5));
    // The tent pole sticks up 12% of the height above the apex. This pen is left on the painter
    // for whatever is drawn next.
    c.P.setPen(QPen(QColor(40, 25, 15), 2));
    c.P.drawLine(apex, apex + Pt(0, -h * 0.12));
}

// Glow first, then the crossed logs, then the flames. Each later layer covers the earlier ones, so
// the hot core ends up on top.
void Fire(Canvas& c, Pt base, double size)
{
    Glow(c.P, base + Pt(0, -size * 0.4), size * 5, QColor(255, 150, 60, 110));
    c.P.setPen(QPen(QColor(60, 35, 20), size * 0.22, Qt::SolidLine, Qt::RoundCap));
    c.P.drawLine(base + Pt(-size, size * 0.1), base + Pt(size, -size * 0.15));
    c.P.drawLine(base + Pt(-size, -size * 0.15), base + Pt(size, size * 0.1));
    // Three layers from red to pale yellow, painted outer to inner.
    const QColor layers[] = { QColor(220, 60, 20, 230), QColor(255, 150, 40, 240), QColor(255, 230, 130, 250) };
    for (int layer = 0; layer < 3; ++layer) {
        // Each inner layer shrinks by 0.28, so k is 1, 0.72 and 0.44. The bright core is under
        // half the size of the red outer layer.
        const double k = 1.0 - layer * 0.28;
        for (int i = 0; i < 5; ++i) {
            const double x = (i - 2) * size * 0.32 * k;
            // The middle tongue is tallest: the factor is 1.6, 1.25 or 0.9 sizes by distance from
            // the centre. With size 22, the outer layer's centre tongue is about 35 pixels tall
            // before its random stretch.
            const double h = size * (1.6 - std::abs(i - 2) * 0.35) * k * c.Rng.Range(0.85, 1.15);
            QPainterPath flame;
            flame.moveTo(base + Pt(x - size * 0.3 * k, 0));
            flame.quadTo(base + Pt(x - size * 0.3 * k, -h * 0.6), base + Pt(x + c.Rng.Range(-0.15, 0.15) * size, -h));
            flame.quadTo(base + Pt(x + size * 0.3 * k, -h * 0.6), base + Pt(x + size * 0.3 * k, 0));
            flame.closeSubpath();
            FillPath(c.P, flame, layers[layer]);
        }
    }
    // Twenty-four sparks scattered above the flames, up to 6 sizes high. Each spark takes three
    // draws, so the number of sparks shifts everything drawn after it.
    for (int i = 0; i < 24; ++i)
        Glow(c.P, base + Pt(c.Rng.Range(-1.5, 1.5) * size, -c.Rng.Range(1.5, 6) * size), c.Rng.Range(1, 2.5), QColor(255, 200, 90, 230));
}

// A five-point roof: straight sides up to 70% of the height, then a point at the full height.
QPainterPath Spire(Pt base, double w, double h)
{
    return Poly({ base + Pt(-w / 2, 0), base + Pt(-w / 2, -h * 0.7), base + Pt(0, -h), base + Pt(w / 2, -h * 0.7), base + Pt(w / 2, 0) });
}

// A castle drawn as one silhouette path: walls, towers and pointed roofs.
QPainterPath CastleOutline(Pt base, double scale, int towers, double spireBoost)
{
    QPainterPath castle;
    // Sizes are in units of scale. At scale 1 the curtain wall is 220 wide and 60 tall, centred on
    // base with its foot on base.y.
    const double wall = 60 * scale;
    const double width = 220 * scale;
    castle.addRect(QRectF(base.x() - width / 2, base.y() - wall, width, wall));
    // The crenels are 8-unit blocks every 14 units along the top of the wall. They start at the
    // left edge, and the last one may run past the right end.
    for (double x = -width / 2; x < width / 2; x += 14 * scale)
        castle.addRect(QRectF(base.x() + x, base.y() - wall - 8 * scale, 8 * scale, 8 * scale));
    for (int i = 0; i < towers; ++i) {
        // Spreads the towers evenly from the left end (t 0) to the right end (t 1). A lone tower
        // sits at t 0.5, which also avoids dividing by zero. With towers at 0 the loop adds no
        // towers.
        const double t = towers == 1 ? 0.5 : double(i) / (towers - 1);
        const double x = base.x() - width / 2 + width * t;
        // centre is 1 at the middle and 0 at either end, so middle towers are taller and wider.
        // For scale 0.95 and 4 towers, t is 0, 1/3, 2/3 and 1: the end towers are 85.5 tall and
        // centred 104.5 from base, and the inner ones are about 136 tall and centred 34.8 from
        // base.
        const double centre = 1.0 - std::abs(t - 0.5) * 2;
        const double h = (90 + 80 * centre) * scale;
        const double w = (22 + 10 * centre) * scale;
        castle.addRect(QRectF(x - w / 2, base.y() - h, w, h));
        // The roof base sits 1 unit below the tower top so no seam shows. spireBoost only
        // lengthens the central spires; the end spires are always 40 units tall.
        castle.addPath(Spire(Pt(x, base.y() - h + 1), w * 1.25, (40 + 60 * centre * spireBoost) * scale));
    }
    // Walls, crenels, towers and roofs overlap, so the winding rule and simplified() fuse them
    // into one outline that a caller can fill or clip with.
    castle.setFillRule(Qt::WindingFill);
    return castle.simplified();
}

// Scenes --------------------------------------------------------------------

void TitlePicture(Canvas& c)
{
    QPainter& p = c.P;
    // The sky gradient covers only the upper 60%; the ridges, hills and meadows below cover the
    // rest.
    FillVertical(p, QRectF(0, 0, c.W, c.H * 0.6), { { 0, QColor(45, 70, 140) }, { 0.55, QColor(150, 150, 200) }, { 1, QColor(250, 200, 165) } });
    Glow(p, Pt(c.W * 0.55, c.H * 0.5), c.W * 0.5, QColor(255, 230, 190, 140));
    Clouds(p, c.Rng, QRectF(0, 40, c.W, 120), 5, QColor(255, 230, 230, 150));
    // The far ridge is made and painted before the near one, so the nearer, darker range overlaps
    // it.
    const Ridge far = MakeRidge(c.Rng, -20, c.W + 20, c.H * 0.62, c.H * 0.3, c.H * 0.5, 4, 14);
    PaintRidge(p, c.Rng, far, QColor(160, 165, 205), QColor(120, 120, 165), c.H * 0.4);
    const Ridge near = MakeRidge(c.Rng, -20, c.W + 20, c.H * 0.7, c.H * 0.45, c.H * 0.58, 5, 10);
    PaintRidge(p, c.Rng, near, QColor(110, 120, 150), QColor(80, 90, 120), 0);
    HillsLayer(c, c.H * 0.66, 16, 3, QColor(110, 140, 110), QColor(70, 100, 80));
    // The white city on its hill.
    const double cityY = c.H * 0.64;
    // A hill under the city from 20% to 80% of the width, set 6 pixels below the city line so the
    // buildings' feet stand on it.
    FillPath(p, MakeHills(c.Rng, c.W * 0.2, c.W * 0.8, cityY + 6, 10, 3, c.H), QColor(95, 125, 95));
    // Twenty-six houses in the middle half of the picture, with five draws each. Any change to
    // this count shifts every random value used later in the picture.
    for (int i = 0; i < 26; ++i) {
        const double x = c.W * 0.24 + c.Rng.Range(0, c.W * 0.52);
        const double w = c.Rng.Range(14, 28);
        // Houses shrink away from the centre: the factor is 1 at mid-width and 0.74 at the edges
        // of the city at 24% and 76%, which gives the city a rounded skyline.
        const double h = c.Rng.Range(20, 46) * (1.0 - std::abs(x - c.W / 2) / c.W);
        const QRectF r(x - w / 2, cityY + 8 - h - c.Rng.Range(0, 10), w, h);
        p.fillRect(r, Vertical(r.top(), r.bottom(), { { 0, QColor(252, 250, 245) }, { 1, QColor(205, 200, 210) } }));
        // A pointed blue roof 45% of the house width tall, 2 pixels wider than the walls on each
        // side. Below it is a lit window.
        FillPath(p, Poly({ r.topLeft() + Pt(-2, 0), Pt(r.center().x(), r.top() - w * 0.45), r.topRight() + Pt(2, 0) }), QColor(120, 130, 175));
        p.fillRect(QRectF(r.center().x() - 1.5, r.top() + h * 0.3, 3, 4), QColor(255, 220, 140));
    }
    // Three towers in fixed places. The middle one at 0.5 is 150 tall and 28 wide, and the
    // flanking ones are 100 by 20. The exact comparison holds because x is taken from the same
    // literal.
    for (const double x : { 0.38, 0.5, 0.62 }) {
        const double h = x == 0.5 ? 150 : 100;
        const double w = x == 0.5 ? 28 : 20;
        const QRectF tower(c.W * x - w / 2, cityY - h, w, h);
        p.fillRect(tower, Vertical(tower.top(), tower.bottom(), { { 0, QColor(255, 253, 248) }, { 1, QColor(210, 205, 215) } }));
        FillPath(p, Spire(Pt(c.W * x, tower.top() + 1), w * 1.3, h * 0.45), Vertical(tower.top() - h * 0.45, tower.top(), { { 0, QColor(160, 170, 220) }, { 1, QColor(90, 100, 160) } }));
        p.fillRect(QRectF(c.W * x - 2, tower.top() + 14, 4, 8), QColor(255, 220, 140));
    }
    // A white dome over the middle of the city, then a soft glow above it.
    FillPath(p, Oval(Pt(c.W * 0.5, cityY - 20), 18, 16), Vertical(cityY - 36, cityY - 4, { { 0, QColor(255, 250, 240) }, { 1, QColor(220, 210, 200) } }));
    Glow(p, Pt(c.W * 0.5, cityY - 60), 80, QColor(255, 240, 210, 80));
    // Meadows and a road up to the gates.
    HillsLayer(c, c.H * 0.76, 12, 3, QColor(80, 120, 70), QColor(45, 80, 45));
    // The road winds from the city gate at mid-width down to the bottom edge.
    QPainterPath road;
    road.moveTo(c.W * 0.5, cityY + 10);
    road.cubicTo(c.W * 0.62, c.H * 0.78, c.W * 0.35, c.H * 0.85, c.W * 0.48, c.H);
    p.setPen(QPen(QColor(190, 170, 130), 9, Qt::SolidLine, Qt::RoundCap));
    p.drawPath(road);
    // Dark trees framing the view.
    for (int side = 0; side < 2; ++side) {
        for (int i = 0; i < 4; ++i) {
            const double x = side == 0 ? c.Rng.Range(-30, 45) : c.W - c.Rng.Range(-30, 45);
            // Slim firs: squeeze the painted tree sideways about its trunk.
            p.save();
            p.translate(x, 0);
            // Conifer is painted at local x 0 after the translation, so scaling x by 0.42 narrows
            // the tree about its own trunk and does not shift it toward the left edge.
            p.scale(0.42, 1);
            Conifer(p, Pt(0, c.H + 10), c.Rng.Range(c.H * 0.75, c.H * 1.05), QColor(14, 30, 22));
            p.restore();
        }
    }
    // The dark foreground hills run 5 pixels past both sides and 2 below the bottom, so no edge
    // shows. Grass tufts then sit on them.
    FillPath(p, MakeHills(c.Rng, -5, c.W + 5, c.H * 0.93, 14, 4, c.H + 2), QColor(10, 22, 14));
    GrassTufts(p, c.Rng, QRectF(0, c.H * 0.9, c.W, c.H * 0.1), 120, QColor(20, 40, 25));
    // The vignette comes last so it darkens every layer drawn before it.
    Vignette(p, QRectF(0, 0, c.W, c.H), 0.45);
}

void TitlePlate(Canvas& c)
{
    QPainter& p = c.P;
    // The half-pixel offset puts one-pixel strokes on pixel centres, so the outline stays sharp.
    const QRectF outer(0.5, 0.5, c.W - 1, c.H - 1);
    // A radius of 42% of the height nearly rounds the short ends into half-circles. This plate is
    // painted on a transparent image, so the corners outside the rim stay clear.
    const double radius = c.H * 0.42;
    QPainterPath rim;
    rim.addRoundedRect(outer, radius, radius);
    FillPath(p, rim, Vertical(0, c.H, { { 0, QColor(200, 195, 185) }, { 0.5, QColor(130, 125, 120) }, { 1, QColor(85, 80, 78) } }));
    // Chiselled texture on the stone.
    p.save();
    // Chisel marks are clipped to the rounded rim so none spill into the clear corners. Save and
    // restore drop the clip afterwards.
    p.setClipPath(rim);
    p.setPen(QPen(QColor(60, 55, 50, 90), 1));
    for (int i = 0; i < 60; ++i) {
        const Pt at(c.Rng.Range(0, c.W), c.Rng.Range(0, c.H));
        p.drawLine(at, at + Pt(c.Rng.Range(2, 6), c.Rng.Range(-1, 1)));
    }
    p.restore();
    // The sky panel is inset 7 pixels, and its radius is 6 less than the rim's, so the stone
    // border keeps about the same width around the curves.
    const QRectF inner = outer.adjusted(7, 7, -7, -7);
    QPainterPath sky;
    sky.addRoundedRect(inner, radius - 6, radius - 6);
    FillPath(p, sky, Vertical(inner.top(), inner.bottom(), { { 0, QColor(175, 215, 250) }, { 1, QColor(85, 145, 215) } }));
    p.save();
    p.setClipPath(sky);
    // The clouds are clipped to the sky panel and start 10 pixels below its top.
    Clouds(p, c.Rng, inner.adjusted(0, 10, 0, 0), 6, QColor(255, 255, 255, 110));
    p.restore();
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(40, 40, 45, 200), 1.4));
    // The dark outline of the sky panel is drawn after the clouds so it covers any cloud edge.
    p.drawPath(sky);
    p.setPen(QPen(QColor(240, 238, 230, 160), 1));
    // A light inner line just inside the outer edge, which reads as a bevel on the stone.
    p.drawRoundedRect(outer.adjusted(1.5, 1.5, -1.5, -1.5), radius - 1, radius - 1);
}

void CreditPlate(Canvas& c)
{
    // Two cloud layers over a blue sky. The second, lower layer is painted later, so it covers the
    // first where they meet.
    FillVertical(c.P, QRectF(0, 0, c.W, c.H), { { 0, QColor(95, 150, 215) }, { 1, QColor(175, 210, 240) } });
    Clouds(c.P, c.Rng, QRectF(-20, 4, c.W + 40, c.H - 4), 9, QColor(255, 255, 255, 220));
    Clouds(c.P, c.Rng, QRectF(-20, c.H * 0.4, c.W + 40, c.H * 0.6), 7, QColor(240, 245, 255, 200));
}

// The portrait of the name entry, back to front in one pass: each part
// leaves the pen and brush as the next one finds them.
void PortraitDrape(Canvas& c)
{
    QPainter& p = c.P;
    const double cx = c.W / 2;
    FillVertical(p, QRectF(0, 0, c.W, c.H), { { 0, QColor(60, 20, 25) }, { 1, QColor(25, 10, 12) } });
    // Nine dark folds at eighths of the width, including both edges. Each fold is 20 pixels wide
    // and slants 6 pixels right from top to bottom.
    for (int i = 0; i < 9; ++i) {
        const double x = c.W * i / 8.0;
        FillPath(p, Poly({ { x - 10, 0 }, { x + 10, 0 }, { x + 16, c.H }, { x - 4, c.H } }), QColor(0, 0, 0, 45));
    }
    // Warm light on the drape, up and left of the centre, where the head will be.
    Glow(p, Pt(cx - 30, c.H * 0.35), c.W * 0.55, QColor(200, 120, 80, 70));
}

// Cloak, ermine collar, tunic and chain.
void PortraitRobes(Canvas& c)
{
    QPainter& p = c.P;
    const double cx = c.W / 2;
    // Everything below the head is placed from neckY, half the canvas height, so the robes follow
    // the canvas size.
    const double neckY = c.H * 0.5;
    // The cloak rises from both bottom corners to the shoulders, 12 pixels below neckY, and is
    // painted first so the tunic and collar lie over it.
    QPainterPath cloak;
    cloak.moveTo(20, c.H);
    cloak.cubicTo(30, c.H * 0.7, 60, neckY + 40, cx - 40, neckY + 12);
    cloak.lineTo(cx + 40, neckY + 12);
    cloak.cubicTo(c.W - 60, neckY + 40, c.W - 30, c.H * 0.7, c.W - 20, c.H);
    cloak.closeSubpath();
    FillPath(p, cloak, Vertical(neckY, c.H, { { 0, QColor(190, 30, 40) }, { 1, QColor(90, 10, 20) } }));
    // A blue tunic that widens from 90 pixels at the chest to 120 at the bottom edge.
    FillPath(p, Poly({ { cx - 45, neckY + 20 }, { cx + 45, neckY + 20 }, { cx + 60, c.H }, { cx - 60, c.H } }),
        Vertical(neckY, c.H, { { 0, QColor(40, 50, 110) }, { 1, QColor(15, 20, 50) } }));
    // The neck is a skin-coloured block from 30 above to 20 below neckY. The collar drawn next
    // hides its lower sides, and the head later covers its top.
    p.fillRect(QRectF(cx - 26, neckY - 30, 52, 50), Vertical(neckY - 30, neckY + 20, { { 0, QColor(225, 180, 145) }, { 1, QColor(170, 120, 95) } }));
    // s is -1 and then 1, so each collar half is the mirror of the other.
    for (const double s : { -1.0, 1.0 }) {
        QPainterPath collar;
        collar.moveTo(cx + s * 30, neckY + 8);
        collar.cubicTo(cx + s * 80, neckY + 10, cx + s * 120, neckY + 50, cx + s * 130, neckY + 110);
        collar.lineTo(cx + s * 95, neckY + 120);
        collar.cubicTo(cx + s * 85, neckY + 70, cx + s * 60, neckY + 40, cx + s * 38, neckY + 40);
        collar.closeSubpath();
        FillPath(p, collar, Vertical(neckY, neckY + 120, { { 0, QColor(250, 248, 240) }, { 1, QColor(205, 200, 195) } }));
        // Seven ermine tails per side, at t 1/14 to 13/14 along the collar. They drop with t
        // squared, so they follow the collar's curve downwards. Each one also takes a random
        // vertical jitter.
        for (int i = 0; i < 7; ++i) {
            const double t = (i + 0.5) / 7.0;
            const Pt at(cx + s * (45 + 70 * t), neckY + 20 + 85 * t * t + c.Rng.Range(-4, 4));
            FillPath(p, Poly({ at + Pt(-1.5, -3), at + Pt(1.5, -3), at + Pt(0, 5) }), QColor(20, 20, 20));
        }
    }
    p.setPen(QPen(QColor(235, 195, 80), 4, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    QPainterPath chain;
    chain.moveTo(cx - 70, neckY + 40);
    chain.quadTo(cx, neckY + 150, cx + 70, neckY + 40);
    p.setPen(QPen(QColor(235, 195, 80), 4, Qt::DotLine, Qt::RoundCap));
    p.drawPath(chain);
    // The gradient's centre is set up and left of the medal's centre, so the highlight falls on
    // the upper left.
    QRadialGradient medal(Pt(cx - 4, neckY + 98), 16);
    medal.setColorAt(0, QColor(255, 240, 170));
    medal.setColorAt(1, QColor(180, 120, 30));
    p.setPen(QPen(QColor(110, 70, 20), 1.5));
    p.setBrush(medal);
    p.drawEllipse(Pt(cx, neckY + 100), 13, 13);
    // A red stone, 5 pixels in radius, in the middle of the medal. The painter is left with this
    // brush and the medal's outline pen.
    p.setBrush(QColor(170, 20, 40));
    p.drawEllipse(Pt(cx, neckY + 100), 5, 5);
}

// Hair behind, face, beard and features.
void PortraitHead(Canvas& c, Pt head, double rx, double ry)
{
    QPainter& p = c.P;
    // The hair oval is larger than the face and set higher, so it shows as a rim around the top
    // and sides once the face covers its middle.
    FillPath(p, Oval(head + Pt(0, -ry * 0.15), rx * 1.18, ry * 1.08), QColor(80, 50, 30));
    // The skin gradient is centred up and left of the head and reaches 1.8 times its width, so the
    // face shades toward the lower right.
    QRadialGradient skin(head + Pt(-rx * 0.4, -ry * 0.4), rx * 1.8);
    skin.setColorAt(0, QColor(245, 210, 180));
    skin.setColorAt(0.6, QColor(220, 170, 135));
    skin.setColorAt(1, QColor(150, 100, 80));
    FillPath(p, Oval(head, rx, ry), skin);
    // Ears at each side of the face, just below centre level, painted over the skin.
    for (const double s : { -1.0, 1.0 })
        FillPath(p, Oval(head + Pt(s * rx * 0.98, ry * 0.05), rx * 0.14, ry * 0.2), QColor(205, 150, 120));
    // The outer edge runs from one cheek down to a chin 1.5 ry below the head centre and up to the
    // other cheek. The inner edge comes back higher, around 0.42 to 0.55 ry, so the beard covers
    // the jaw but leaves the upper lip area.
    QPainterPath beard;
    beard.moveTo(head + Pt(-rx * 0.98, ry * 0.1));
    beard.cubicTo(head + Pt(-rx * 0.9, ry * 1.1), head + Pt(-rx * 0.3, ry * 1.45), head + Pt(0, ry * 1.5));
    beard.cubicTo(head + Pt(rx * 0.3, ry * 1.45), head + Pt(rx * 0.9, ry * 1.1), head + Pt(rx * 0.98, ry * 0.1));
    beard.cubicTo(head + Pt(rx * 0.7, ry * 0.55), head + Pt(rx * 0.35, ry * 0.45), head + Pt(0, ry * 0.42));
    beard.cubicTo(head + Pt(-rx * 0.35, ry * 0.45), head + Pt(-rx * 0.7, ry * 0.55), head + Pt(-rx * 0.98, ry * 0.1));
    FillPath(p, beard, Vertical(head.y(), head.y() + ry * 1.5, { { 0, QColor(110, 70, 40) }, { 1, QColor(70, 42, 25) } }));
    // The mouth is drawn on the beard at 0.62 ry; the moustache drawn next overlaps its top.
    FillPath(p, Oval(head + Pt(0, ry * 0.62), rx * 0.22, ry * 0.07), QColor(140, 70, 60));
    // Mirrored pairs: each pass draws one half of the moustache, one eye and one brow.
    for (const double s : { -1.0, 1.0 }) {
        QPainterPath moustache;
        moustache.moveTo(head + Pt(0, ry * 0.45));
        moustache.cubicTo(head + Pt(s * rx * 0.25, ry * 0.38), head + Pt(s * rx * 0.45, ry * 0.5), head + Pt(s * rx * 0.5, ry * 0.7));
        moustache.cubicTo(head + Pt(s * rx * 0.35, ry * 0.55), head + Pt(s * rx * 0.2, ry * 0.55), head + Pt(0, ry * 0.55));
        FillPath(p, moustache, QColor(90, 55, 32));
        // Each eye is three ovals, white, iris and pupil, 0.38 rx from the centre and slightly
        // above it.
        const Pt eye = head + Pt(s * rx * 0.38, -ry * 0.08);
        FillPath(p, Oval(eye, rx * 0.17, ry * 0.07), QColor(245, 240, 230));
        FillPath(p, Oval(eye, rx * 0.075, ry * 0.065), QColor(80, 60, 40));
        FillPath(p, Oval(eye, rx * 0.035, ry * 0.035), QColor(15, 10, 10));
        p.setPen(QPen(QColor(90, 55, 40), 2, Qt::SolidLine, Qt::RoundCap));
        p.setBrush(Qt::NoBrush);
        // The angles are in sixteenths of a degree, so this is an upper lid arc from 20 to 160
        // degrees over each eye.
        p.drawArc(QRectF(eye.x() - rx * 0.18, eye.y() - ry * 0.09, rx * 0.36, ry * 0.16), 20 * 16, 140 * 16);
        p.setPen(QPen(QColor(80, 50, 30), 5, Qt::SolidLine, Qt::RoundCap));
        // The brow slopes up toward the outside, and its 5-pixel pen makes it heavier than the lid
        // line.
        p.drawLine(eye + Pt(-s * rx * 0.15, -ry * 0.2), eye + Pt(s * rx * 0.2, -ry * 0.17));
    }
    // The nose line sits a little left of the centre and curls right at the tip. This pen is left
    // set when the function returns.
    p.setPen(QPen(QColor(160, 105, 80), 2, Qt::SolidLine, Qt::RoundCap));
    QPainterPath nose;
    nose.moveTo(head + Pt(-rx * 0.04, -ry * 0.05));
    nose.cubicTo(head + Pt(-rx * 0.1, ry * 0.15), head + Pt(-rx * 0.14, ry * 0.28), head + Pt(-rx * 0.02, ry * 0.32));
    nose.quadTo(head + Pt(rx * 0.08, ry * 0.35), head + Pt(rx * 0.14, ry * 0.28));
    p.drawPath(nose);
}

void PortraitCrown(Canvas& c, Pt head, double rx, double ry)
{
    QPainter& p = c.P;
    // The crown band sits 0.62 ry above the head centre, over the top of the hair oval.
    const double crownY = head.y() - ry * 0.62;
    QPainterPath crown;
    crown.moveTo(head.x() - rx * 1.02, crownY + 14);
    // Five points spread 0.51 rx apart, across 2.04 rx, which is just past the face's width. The
    // points rise to 30 above crownY and the dips go to 8 above it. The band's bottom edge is 14
    // below crownY.
    for (int i = 0; i <= 4; ++i) {
        const double x = head.x() - rx * 1.02 + i * rx * 0.51;
        crown.lineTo(x, crownY - 30);
        if (i < 4)
            crown.lineTo(x + rx * 0.255, crownY - 8);
    }
    crown.lineTo(head.x() + rx * 1.02, crownY + 14);
    crown.closeSubpath();
    // The gold gradient spans exactly from the point tips to the band's bottom.
    FillPath(p, crown, Vertical(crownY - 30, crownY + 14, { { 0, QColor(255, 235, 150) }, { 1, QColor(190, 130, 30) } }));
    p.setPen(QPen(QColor(120, 80, 20), 1.2));
    p.setBrush(Qt::NoBrush);
    p.drawPath(crown);
    // Five gems on the band, from -0.8 rx to 0.8 rx, coloured by i mod 3: red, blue, green, red,
    // blue.
    const QColor gems[] = { QColor(200, 20, 40), QColor(40, 90, 200), QColor(30, 160, 80) };
    for (int i = 0; i < 5; ++i) {
        p.setPen(Qt::NoPen);
        p.setBrush(gems[i % 3]);
        p.drawEllipse(Pt(head.x() - rx * 0.8 + i * rx * 0.4, crownY + 4), 4.5, 4.5);
        p.setBrush(QColor(255, 240, 160));
        // The pearls sit 1 pixel above each of the five point tips, which use the same x spacing
        // as the outline loop.
        p.drawEllipse(Pt(head.x() - rx * 1.02 + i * rx * 0.51, crownY - 31), 3, 3);
    }
}

void GildedFrame(Canvas& c)
{
    QPainter& p = c.P;
    // f is the frame's total width in pixels; the four bands and the inner dark line are all
    // placed from it.
    const double f = 22;
    p.setBrush(Qt::NoBrush);
    for (int i = 0; i < 4; ++i) {
        // Insets of 2.75, 8.25, 13.75 and 19.25 pixels. Each band is centred there, and its
        // 6-pixel pen (a quarter of f plus 0.5) overlaps its neighbours slightly so no gap shows.
        const double inset = i * f / 4 + f / 8;
        QLinearGradient g(0, 0, c.W, c.H);
        g.setColorAt(0, i % 2 ? QColor(255, 230, 140) : QColor(200, 150, 50));
        g.setColorAt(0.5, i % 2 ? QColor(170, 120, 40) : QColor(120, 80, 20));
        g.setColorAt(1, i % 2 ? QColor(240, 200, 110) : QColor(180, 130, 40));
        // Odd bands use light gold and even bands dark gold, which gives ridged moulding. Each
        // gradient runs corner to corner over the whole canvas.
        p.setPen(QPen(QBrush(g), f / 4 + 0.5));
        p.drawRect(QRectF(inset, inset, c.W - 2 * inset, c.H - 2 * inset));
    }
    // A dark line at the inner edge of the frame, f pixels in, separates the gilt from the
    // picture.
    p.setPen(QPen(QColor(40, 25, 10), 2));
    p.drawRect(QRectF(f, f, c.W - 2 * f, c.H - 2 * f));
}

// A lord before a dark drape, in a gilded frame.
void Portrait(Canvas& c)
{
    // The order is back to front, and each step paints over the last: drape, robes, head, crown.
    // Moving a step changes what covers what.
    PortraitDrape(c);
    PortraitRobes(c);
    // The head is centred at 37% of the height, with radii scaled to the canvas. The robes assume
    // the neck at 50%, just under the beard.
    const Pt head(c.W / 2, c.H * 0.37);
    const double rx = c.W * 0.16, ry = c.H * 0.12;
    PortraitHead(c, head, rx, ry);
    PortraitCrown(c, head, rx, ry);
    // The vignette comes before the frame, so the picture darkens toward its edges but the gilt
    // does not.
    Vignette(c.P, QRectF(0, 0, c.W, c.H), 0.5);
    GildedFrame(c);
}

void Camp(Canvas& c)
{
    QPainter& p = c.P;
    FillVertical(p, QRectF(0, 0, c.W, c.H), { { 0, QColor(8, 10, 30) }, { 0.55, QColor(35, 30, 70) }, { 1, QColor(20, 14, 20) } });
    // Stars cover only the upper half; the hills painted later cover the lower part.
    Stars(p, c.Rng, QRectF(0, 0, c.W, c.H * 0.5), 220);
    Glow(p, Pt(c.W * 0.78, c.H * 0.12), 60, QColor(240, 240, 220, 60));
    FillPath(p, Oval(Pt(c.W * 0.78, c.H * 0.12), 20, 20), QColor(245, 240, 220));
    // Two hill layers, far then near, each darker than the sky behind it.
    HillsLayer(c, c.H * 0.55, 30, 3, QColor(30, 30, 50), QColor(20, 20, 35));
    HillsLayer(c, c.H * 0.64, 20, 3, QColor(35, 28, 32), QColor(20, 15, 18));
    // The fire sits at mid-width, 80% down. The ground glow, the seated figures and the lit tent
    // faces are all placed around this point.
    const Pt fire(c.W * 0.5, c.H * 0.8);
    // A wide, faint orange oval 20 pixels under the fire lights the ground around it.
    FillPath(p, Oval(fire + Pt(0, 20), c.W * 0.7, c.H * 0.16), QColor(120, 60, 30, 90));
    // The left tent is lit from its right and the right tent from its left, so both lit faces turn
    // toward the fire between them.
    Tent(c, Pt(c.W * 0.22, c.H * 0.68), 130, 110, QColor(180, 150, 110), 1);
    Tent(c, Pt(c.W * 0.8, c.H * 0.7), 140, 115, QColor(160, 60, 50), -1);
    // This tent stands furthest back and is not beside the fire; litFrom 0 leaves both of its
    // faces dark.
    Tent(c, Pt(c.W * 0.52, c.H * 0.6), 90, 70, QColor(170, 140, 100), 0);
    // A banner over the camp.
    p.setPen(QPen(QColor(30, 20, 15), 3));
    // A banner pole from 60% to 40% of the height, with a pennant whose right edge has a notch.
    p.drawLine(Pt(c.W * 0.62, c.H * 0.6), Pt(c.W * 0.62, c.H * 0.4));
    FillPath(p, Poly({ { c.W * 0.62, c.H * 0.4 }, { c.W * 0.62 + 44, c.H * 0.41 }, { c.W * 0.62 + 34, c.H * 0.43 }, { c.W * 0.62 + 44, c.H * 0.45 }, { c.W * 0.62, c.H * 0.45 } }),
        QColor(170, 40, 40));
    // The fire is painted after the tents so its glow and sparks lie over them.
    Fire(c, fire, 22);
    // Two figures warming themselves, dark against the fire.
    for (const double s : { -1.0, 1.0 }) {
        // The two seats are 70 pixels either side of the fire and 20 below it.
        const Pt seat = fire + Pt(s * 70, 20);
        QPainterPath sitter;
        // The fill rule is set before the parts are added, so the head and body, which overlap,
        // fill as one solid shape.
        sitter.setFillRule(Qt::WindingFill);
        sitter.addEllipse(seat + Pt(0, -58), 9, 10);
        sitter.addPath(Poly({ seat + Pt(-16, 0), seat + Pt(-12, -48), seat + Pt(12, -48), seat + Pt(18, 0) }));
        FillPath(p, sitter, QColor(15, 10, 10));
        p.setPen(QPen(QColor(255, 160, 70, 170), 1.5));
        p.setBrush(Qt::NoBrush);
        // The rim light runs down the side facing the fire: -s flips the offset toward the centre
        // for each sitter.
        p.drawLine(seat + Pt(-s * 12, -46), seat + Pt(-s * 17, -2));
    }
    Vignette(p, QRectF(0, 0, c.W, c.H), 0.5);
}

// The muster roll: a parchment browned by the camp's smoke and fire, dark
// enough that the army's white lines stand out on it everywhere.
void Parchment(Canvas& c)
{
    // A flat brown base; everything after it only darkens or lightens it in places.
    QPainter& p = c.P;
    p.fillRect(QRectF(0, 0, c.W, c.H), QColor(92, 66, 38));
    // Mottling, stains and darkened, worn edges.
    p.setPen(Qt::NoPen);
    // A hundred and sixty soft blotches, each dark or light on an even coin flip. The flip is one
    // more draw per blotch, so it shifts every later draw.
    for (int i = 0; i < 160; ++i) {
        const Pt at(c.Rng.Range(0, c.W), c.Rng.Range(0, c.H));
        const double r = c.Rng.Range(20, 90);
        Glow(p, at, r, c.Rng.Next() < 0.5 ? QColor(50, 32, 16, 40) : QColor(132, 100, 60, 35));
    }
    // Four ring-shaped stains, kept at least 60 pixels from every edge so they stay inside the
    // ruled border.
    for (int i = 0; i < 4; ++i) {
        const Pt at(c.Rng.Range(60, c.W - 60), c.Rng.Range(60, c.H - 60));
        const double r = c.Rng.Range(18, 40);
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(QColor(45, 28, 12, 60), c.Rng.Range(2, 5)));
        p.drawEllipse(at, r, r * c.Rng.Range(0.85, 1.0));
    }
    // The radius is 0.55 of the diagonal. A corner lies half a diagonal from the centre, which is
    // about 0.91 of the radius, so the corners come close to the darkest stop but do not reach it.
    QRadialGradient edge(Pt(c.W / 2, c.H / 2), std::hypot(c.W, c.H) * 0.55);
    edge.setColorAt(0, QColor(0, 0, 0, 0));
    edge.setColorAt(0.7, QColor(40, 22, 8, 40));
    edge.setColorAt(1, QColor(20, 10, 3, 210));
    p.fillRect(QRectF(0, 0, c.W, c.H), edge);
    // Forty dark patches along each edge, to make the edges look worn.
    for (int side = 0; side < 4; ++side) {
        for (int i = 0; i < 40; ++i) {
            const double t = c.Rng.Next();
            // Side 0 is the top edge, 1 the bottom, 2 the left and 3 the right. t places the patch
            // along that edge.
            const Pt at = side == 0 ? Pt(t * c.W, 0) : side == 1 ? Pt(t * c.W, c.H) : side == 2 ? Pt(0, t * c.H) : Pt(c.W, t * c.H);
            Glow(p, at, c.Rng.Range(8, 26), QColor(20, 10, 3, 140));
        }
    }
    // A thin ruled border, as on a muster roll.
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(35, 20, 8, 190), 2));
    // Two ruled lines, 26 and 32 pixels in, the outer heavier and more opaque than the inner.
    p.drawRect(QRectF(26, 26, c.W - 52, c.H - 52));
    p.setPen(QPen(QColor(35, 20, 8, 140), 1));
    p.drawRect(QRectF(32, 32, c.W - 64, c.H - 64));
}

void BannerHall(Canvas& c)
{
    QPainter& p = c.P;
    FillVertical(p, QRectF(0, 0, c.W, c.H), { { 0, QColor(45, 35, 30) }, { 1, QColor(70, 55, 45) } });
    // Stone courses on the far wall.
    p.setPen(QPen(QColor(25, 18, 15, 120), 1));
    // Stone courses every 18 pixels down to 75% of the height; the doorway and floor painted later
    // cover their lower part.
    for (double y = 10; y < c.H * 0.75; y += 18) {
        p.drawLine(Pt(0, y), Pt(c.W, y));
        // The joint offset is y times 1.7, modulo 36, so each course's joints are shifted from the
        // last. The course at y 10 starts at 17, and the one at y 28 at 11.6.
        for (double x = std::fmod(y * 1.7, 36); x < c.W; x += 36)
            p.drawLine(Pt(x, y), Pt(x, y + 18));
    }
    // An arched doorway full of light at the end of the hall.
    QPainterPath door;
    // The doorway is 22% of the width wide. Its top is at 42% of the height and its foot at 72%,
    // where the floor starts.
    const double dx = c.W / 2, dw = c.W * 0.22, dTop = c.H * 0.42, dBottom = c.H * 0.72;
    door.moveTo(dx - dw / 2, dBottom);
    door.lineTo(dx - dw / 2, dTop + dw / 2);
    // The arc starts at the left (180 degrees) and sweeps -180 over the top to the right. Its
    // square is dw tall, so the curve's ends meet the side lines at dTop plus dw/2.
    door.arcTo(QRectF(dx - dw / 2, dTop, dw, dw), 180, -180);
    door.lineTo(dx + dw / 2, dBottom);
    door.closeSubpath();
    FillPath(p, door, Vertical(dTop, dBottom, { { 0, QColor(255, 240, 200) }, { 1, QColor(240, 190, 120) } }));
    // Light spills from the doorway's foot over the hall.
    Glow(p, Pt(dx, dBottom - 30), c.W * 0.5, QColor(255, 220, 160, 90));
    // Floor in perspective.
    const QPainterPath floor = Poly({ { 0, c.H }, { 0, c.H * 0.82 }, { dx - dw, dBottom }, { dx + dw, dBottom }, { c.W, c.H * 0.82 }, { c.W, c.H } });
    // The floor's far edge is twice the door's width and meets the walls at 82% of the height,
    // which gives the perspective.
    FillPath(p, floor, Vertical(dBottom, c.H, { { 0, QColor(90, 70, 55) }, { 1, QColor(50, 38, 30) } }));
    p.save();
    p.setClipPath(floor);
    p.setPen(QPen(QColor(30, 22, 18, 150), 1));
    // Seventeen boards that fan out from the door's foot to the bottom edge. They are clipped to
    // the floor, so lines that run off it are cut.
    for (int i = -8; i <= 8; ++i)
        p.drawLine(Pt(dx + i * dw * 0.25, dBottom), Pt(dx + i * c.W * 0.3, c.H));
    // The cross lines grow further apart toward the viewer: the step is 4 plus 30% of the distance
    // from the door. The first lines fall about 4, 9.2 and 16 pixels below the door. The step
    // never drops below 4, so the loop always ends.
    for (double y = dBottom + 4; y < c.H; y += (y - dBottom) * 0.3 + 4)
        p.drawLine(Pt(0, y), Pt(c.W, y));
    // A red carpet, 0.8 door widths wide at the door and 0.4 of the canvas at the bottom edge,
    // still clipped to the floor.
    FillPath(p, Poly({ { dx - dw * 0.4, dBottom }, { dx + dw * 0.4, dBottom }, { dx + c.W * 0.2, c.H }, { dx - c.W * 0.2, c.H } }), QColor(150, 30, 35, 200));
    p.restore();
    // Banners of many colours hanging from the rafters.
    const QColor colours[] = { QColor(170, 30, 40), QColor(40, 70, 160), QColor(40, 120, 60), QColor(200, 150, 40), QColor(110, 40, 120), QColor(30, 110, 130) };
    // The first four banners hang high along the rafters; the last two, at 0.2 and 0.8, hang lower
    // and smaller, as if further back.
    const double xs[] = { 0.1, 0.3, 0.7, 0.9, 0.2, 0.8 };
    for (int i = 0; i < 6; ++i) {
        const double x = c.W * xs[i];
        // The first four hang from y 16 and are 44 wide and 45% of the height long. The last two
        // hang from 12% and are 30 wide and 30% long.
        const double top = i < 4 ? 16 : c.H * 0.12;
        const double w = i < 4 ? 44 : 30;
        const double len = i < 4 ? c.H * 0.45 : c.H * 0.3;
        p.setPen(QPen(QColor(60, 40, 20), 3));
        p.drawLine(Pt(x - w / 2 - 4, top), Pt(x + w / 2 + 4, top));
        // Each banner's lower edge has a notch cut up the middle to half the banner's width.
        const QPainterPath banner = Poly({ { x - w / 2, top }, { x + w / 2, top }, { x + w / 2, top + len }, { x, top + len - w * 0.5 }, { x - w / 2, top + len } });
        QLinearGradient g(x - w / 2, 0, x + w / 2, 0);
        g.setColorAt(0, colours[i].darker(150));
        g.setColorAt(0.4, colours[i].lighter(115));
        g.setColorAt(1, colours[i].darker(170));
        FillPath(p, banner, g);
        p.setPen(QPen(QColor(230, 190, 90), 1.5));
        p.setBrush(Qt::NoBrush);
        p.drawPath(banner);
        const Pt e(x, top + len * 0.35);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(235, 200, 100));
        // The emblem changes with i mod 3: a disc, a cross, or a triangle.
        switch (i % 3) {
        case 0: p.drawEllipse(e, w * 0.2, w * 0.2); break;
        case 1:
            p.drawRect(QRectF(e.x() - w * 0.06, e.y() - w * 0.3, w * 0.12, w * 0.6));
            p.drawRect(QRectF(e.x() - w * 0.25, e.y() - w * 0.08, w * 0.5, w * 0.12));
            break;
        default: p.drawPath(Poly({ e + Pt(0, -w * 0.28), e + Pt(w * 0.24, w * 0.18), e + Pt(-w * 0.24, w * 0.18) })); break;
        }
    }
    // Columns with torches.
    for (const double x : { 14.0, c.W - 14 }) {
        // This fill is wholly covered by the gradient fill of the same rectangle that follows.
        p.fillRect(QRectF(x - 14, 0, 28, c.H), Vertical(0, 1, { { 0, QColor(100, 85, 70) }, { 1, QColor(100, 85, 70) } }));
        // The column is shaded across its width, light left of centre, so it looks round.
        QLinearGradient g(x - 14, 0, x + 14, 0);
        g.setColorAt(0, QColor(60, 48, 40));
        g.setColorAt(0.4, QColor(130, 112, 95));
        g.setColorAt(1, QColor(45, 35, 30));
        p.fillRect(QRectF(x - 14, 0, 28, c.H), g);
        // Each torch sits 16 pixels toward the middle of the hall from its column, at 55% of the
        // height.
        const Pt torch(x + (x < c.W / 2 ? 16 : -16), c.H * 0.55);
        p.setPen(QPen(QColor(50, 30, 15), 4, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(torch, torch + Pt(0, 24));
        Glow(p, torch, 50, QColor(255, 170, 70, 130));
        FillPath(p, Oval(torch + Pt(0, -4), 5, 9), QColor(255, 200, 90));
    }
    Vignette(p, QRectF(0, 0, c.W, c.H), 0.55);
}

void Battle(Canvas& c)
{
    QPainter& p = c.P;
    // Four stops: dark red at the top, bright orange at the horizon around 50% to 70%, and dark at
    // the bottom, behind the ground.
    FillVertical(p, QRectF(0, 0, c.W, c.H), { { 0, QColor(60, 20, 20) }, { 0.5, QColor(220, 110, 50) }, { 0.7, QColor(240, 170, 90) }, { 1, QColor(40, 25, 20) } });
    Glow(p, Pt(c.W * 0.4, c.H * 0.55), c.W * 0.5, QColor(255, 220, 140, 140));
    Clouds(p, c.Rng, QRectF(-40, 20, c.W + 80, c.H * 0.35), 8, QColor(70, 30, 30, 170));
    HillsLayer(c, c.H * 0.68, 12, 3, QColor(90, 50, 35), QColor(60, 35, 25));
    // Ranks in the distance: a thicket of spears.
    p.setPen(QPen(QColor(50, 25, 20, 200), 1.4));
    // Sixty distant spears along 66% of the height, each with a small block for its bearer. Each
    // takes four draws.
    for (int i = 0; i < 60; ++i) {
        const double x = c.Rng.Range(0, c.W);
        const double y = c.H * 0.66 + c.Rng.Range(-4, 4);
        p.drawLine(Pt(x, y), Pt(x + c.Rng.Range(-6, 6), y - c.Rng.Range(30, 50)));
        p.fillRect(QRectF(x - 3, y - 10, 6, 12), QColor(50, 25, 20, 200));
    }
    Band(c, c.H * 0.72, c.H, QColor(70, 40, 28), QColor(25, 15, 12));
    // The clash in front: two lines of fighters, dark against the fire-lit sky.
    for (int i = 0; i < 3; ++i) {
        // The three left fighters step in from 10% of the width, and each is 12 pixels lower and
        // 18 pixels taller than the last, so the nearest is largest.
        const double x = c.W * (0.1 + i * 0.15);
        // Facing right, with swing 0.3, 0.65 and 1.0. Only the middle one (i 1) carries a spear.
        FillPath(p, Warrior(Pt(x, c.H * 0.86 + i * 12), 140 + i * 18, true, 0.3 + 0.35 * i, i == 1), QColor(22, 12, 10));
    }
    for (int i = 0; i < 3; ++i) {
        const double x = c.W * (0.9 - i * 0.15);
        // The right line mirrors the left from 90% of the width, faces left with swing 0.9, 0.6
        // and 0.3, and only its first fighter has a spear.
        FillPath(p, Warrior(Pt(x, c.H * 0.87 + i * 12), 145 + i * 18, false, 0.9 - 0.3 * i, i == 0), QColor(30, 14, 12));
    }
    // Standards over both sides.
    for (const auto& [x, colour] : { std::pair { 0.2, QColor(150, 30, 30) }, std::pair { 0.8, QColor(40, 50, 120) } }) {
        // Each standard pole runs from 78% up to 45% of the height.
        const double bx = c.W * x;
        p.setPen(QPen(QColor(20, 10, 10), 3));
        p.drawLine(Pt(bx, c.H * 0.78), Pt(bx, c.H * 0.45));
        // The pennant flies away from the centre: right from the left pole and left from the right
        // one, with a notch 10 pixels in.
        FillPath(p, Poly({ { bx, c.H * 0.45 }, { bx + (x < 0.5 ? 50 : -50), c.H * 0.47 }, { bx + (x < 0.5 ? 40 : -40), c.H * 0.5 }, { bx + (x < 0.5 ? 50 : -50), c.H * 0.53 }, { bx, c.H * 0.53 } }), colour);
    }
    // Dust and sparks.
    for (int i = 0; i < 30; ++i)
        Glow(p, Pt(c.Rng.Range(0, c.W), c.Rng.Range(c.H * 0.5, c.H * 0.8)), c.Rng.Range(1, 2.5), QColor(255, 220, 120, 220));
    // A dark foreground rise covers the fighters' feet and the lower edge.
    FillPath(p, MakeHills(c.Rng, -5, c.W + 5, c.H * 0.95, 10, 4, c.H + 2), QColor(15, 8, 6));
    Vignette(p, QRectF(0, 0, c.W, c.H), 0.5);
}

void Mist(QPainter& p, Canvas& c, double y)
{
    // An 80-pixel band centred on y that is clear at both edges and 60 alpha in the middle. It
    // fades in both directions, so it leaves no hard line.
    FillVertical(p, QRectF(0, y - 40, c.W, 80), { { 0, QColor(80, 60, 70, 0) }, { 0.5, QColor(80, 60, 70, 60) }, { 1, QColor(80, 60, 70, 0) } });
}

void CombatBackground(Canvas& c)
{
    QPainter& p = c.P;
    // Dark enough that the results read over it.
    FillVertical(p, QRectF(0, 0, c.W, c.H), { { 0, QColor(12, 10, 20) }, { 0.7, QColor(45, 25, 28) }, { 1, QColor(15, 10, 10) } });
    // Stars only in the top 40%; the clouds painted next partly hide them.
    Stars(p, c.Rng, QRectF(0, 0, c.W, c.H * 0.4), 80, 120);
    Clouds(p, c.Rng, QRectF(-40, 20, c.W + 80, c.H * 0.4), 8, QColor(40, 30, 45, 150));
    // Six orange glows along 74% of the height, as distant fires. The hills painted next cover
    // their lower half.
    for (int i = 0; i < 6; ++i)
        Glow(p, Pt(c.Rng.Range(0, c.W), c.H * 0.74), c.Rng.Range(30, 70), QColor(200, 80, 30, 90));
    HillsLayer(c, c.H * 0.76, 14, 5, QColor(30, 20, 20), QColor(12, 8, 8));
    // Broken spears and a torn standard on the ridge.
    p.setPen(QPen(QColor(8, 5, 5), 3, Qt::SolidLine, Qt::RoundCap));
    // Fourteen broken spears below the hill line. Each leans up to 0.5 radians either way, and the
    // tip offset is the sine and cosine of that angle times the length.
    for (int i = 0; i < 14; ++i) {
        const double x = c.Rng.Range(0, c.W);
        const double y = c.H * 0.8 + c.Rng.Range(0, 60);
        const double a = c.Rng.Range(-0.5, 0.5);
        const double len = c.Rng.Range(40, 90);
        p.drawLine(Pt(x, y), Pt(x + std::sin(a) * len, y - std::cos(a) * len));
    }
    p.setPen(QPen(QColor(8, 5, 5), 4));
    // A standard pole leaning left from 86% to 58% of the height, with a torn red flag 70 pixels
    // at its widest.
    p.drawLine(Pt(c.W * 0.86, c.H * 0.86), Pt(c.W * 0.84, c.H * 0.58));
    FillPath(p, Poly({ { c.W * 0.84, c.H * 0.58 }, { c.W * 0.84 + 70, c.H * 0.6 }, { c.W * 0.84 + 50, c.H * 0.63 }, { c.W * 0.84 + 64, c.H * 0.66 }, { c.W * 0.84, c.H * 0.66 } }), QColor(70, 15, 18));
    // Mist over the ridge line at 78%, drawn before the vignette so the vignette darkens it too.
    Mist(c.P, c, c.H * 0.78);
    Vignette(p, QRectF(0, 0, c.W, c.H), 0.6);
}

void Fortress(Canvas& c)
{
    QPainter& p = c.P;
    // Blue at the top, pale by 60% of the height, and flat below, where the hill and plain cover
    // it.
    FillVertical(p, QRectF(0, 0, c.W, c.H), { { 0, QColor(60, 110, 190) }, { 0.6, QColor(230, 215, 190) }, { 1, QColor(230, 215, 190) } });
    Clouds(p, c.Rng, QRectF(0, 10, c.W, 60), 4, QColor(255, 255, 255, 200));
    // A single far ridge behind the hill; the hill drawn next hides its foot.
    const Ridge far = MakeRidge(c.Rng, -20, c.W + 20, c.H * 0.6, c.H * 0.38, c.H * 0.5, 3, 10);
    PaintRidge(p, c.Rng, far, QColor(150, 160, 190), QColor(120, 130, 160), c.H * 0.43);
    // The hillside the fortress stands on.
    QPainterPath hill;
    // The hill's crest is flat at 36% of the height around 60% of the width. The fortress and the
    // top of the road are placed at that spot.
    hill.moveTo(-5, c.H * 0.75);
    hill.cubicTo(c.W * 0.2, c.H * 0.55, c.W * 0.4, c.H * 0.36, c.W * 0.6, c.H * 0.36);
    hill.cubicTo(c.W * 0.8, c.H * 0.36, c.W * 0.95, c.H * 0.5, c.W + 5, c.H * 0.56);
    hill.lineTo(c.W + 5, c.H);
    hill.lineTo(-5, c.H);
    hill.closeSubpath();
    FillPath(p, hill, Vertical(c.H * 0.36, c.H * 0.8, { { 0, QColor(110, 140, 80) }, { 1, QColor(65, 95, 50) } }));
    // The plain below with its fields.
    const QPainterPath plain = Poly({ { -5, c.H * 0.8 }, { c.W + 5, c.H * 0.74 }, { c.W + 5, c.H }, { -5, c.H } });
    // The plain's top edge slopes from 80% of the height on the left to 74% on the right, over the
    // hill's foot.
    FillPath(p, plain, Vertical(c.H * 0.74, c.H, { { 0, QColor(170, 175, 95) }, { 1, QColor(110, 130, 60) } }));
    p.save();
    // The fields are clipped to the plain so that patches starting left of it or low down stay
    // inside it.
    p.setClipPath(plain);
    const QColor fields[] = { QColor(200, 180, 90), QColor(130, 160, 70), QColor(180, 150, 80), QColor(100, 140, 60) };
    for (int i = 0; i < 10; ++i) {
        const double x = c.Rng.Range(-20, c.W);
        const double y = c.Rng.Range(c.H * 0.78, c.H);
        const double w = c.Rng.Range(50, 110);
        // Fields lower down are taller, which gives perspective. With H 480, a field at y 384 is
        // 12 pixels tall and one at y 480 is 36.
        const double h = (y - c.H * 0.7) * 0.25;
        FillPath(p, Poly({ { x, y }, { x + w, y - 6 }, { x + w + 10, y + h }, { x + 8, y + h + 6 } }), WithAlpha(fields[i % 4], 200));
    }
    p.restore();
    // The road starts at the fortress base on the crest and winds down past both sides to the
    // bottom edge.
    QPainterPath road;
    road.moveTo(c.W * 0.6, c.H * 0.36);
    road.cubicTo(c.W * 0.4, c.H * 0.5, c.W * 0.8, c.H * 0.6, c.W * 0.45, c.H * 0.75);
    road.cubicTo(c.W * 0.3, c.H * 0.85, c.W * 0.5, c.H * 0.95, c.W * 0.4, c.H);
    p.setPen(QPen(QColor(200, 180, 140), 6, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    p.drawPath(road);
    // The fortress: walls, towers, keep and flags.
    const Pt base(c.W * 0.6, c.H * 0.38);
    // The base is 2% of the height below the crest, so the walls sink into the hill. Scale 0.95
    // with 4 towers puts the tower centres 104.5 and 34.8 pixels either side of base.
    const QPainterPath fort = CastleOutline(base, 0.95, 4, 0.3);
    // The gradient spans 180 pixels above base. Above that its colour holds at the top stop, so
    // the spires keep the pale stone.
    FillPath(p, fort, Vertical(base.y() - 180, base.y(), { { 0, QColor(200, 190, 170) }, { 1, QColor(120, 110, 100) } }));
    p.save();
    p.setClipPath(fort);
    // A dark band over the right side of the fortress, clipped to its outline, shades that side.
    FillPath(p, Poly({ base + Pt(20, -200), base + Pt(120, -200), base + Pt(120, 10), base + Pt(20, 10) }), QColor(40, 30, 40, 70));
    p.setPen(QPen(QColor(70, 60, 55, 120), 1));
    // Stone courses every 9 pixels, drawn across the whole width but clipped to the fortress.
    for (double y = base.y() - 170; y < base.y(); y += 9)
        p.drawLine(Pt(0, y), Pt(c.W, y));
    p.restore();
    for (int i = 0; i < 4; ++i) {
        // The step of 69.3 matches the tower spacing at scale 0.95 (209 divided by 3), so the four
        // windows fall on the tower centres. They alternate between 60 and 80 pixels above base.
        const double x = base.x() - 104 + i * 69.3;
        p.fillRect(QRectF(x - 2, base.y() - 60 - i % 2 * 20, 4, 8), QColor(40, 30, 25));
    }
    // A gate, 20 by 26, centred on the wall's foot.
    p.fillRect(QRectF(base.x() - 10, base.y() - 26, 20, 26), QColor(40, 28, 20));
    // The flags are placed at the fixed tower offsets of ±104 and ±35, which hold only while the
    // castle keeps scale 0.95 and 4 towers.
    for (const double dx : { -104.0, 104.0, -35.0, 35.0 }) {
        // The outer flags sit lower than the inner ones, because the inner towers are taller.
        const double top = base.y() - (std::abs(dx) > 50 ? 133 : 160);
        p.setPen(QPen(QColor(50, 40, 30), 1.5));
        p.drawLine(Pt(base.x() + dx, top), Pt(base.x() + dx, top - 18));
        FillPath(p, Poly({ { base.x() + dx, top - 18 }, { base.x() + dx + 16, top - 14 }, { base.x() + dx, top - 10 } }), QColor(180, 30, 40));
    }
    // Twelve trees on the slopes between 55% and 75% of the height, drawn after the fortress.
    for (int i = 0; i < 12; ++i) {
        const double x = c.Rng.Range(0, c.W);
        const double y = c.Rng.Range(c.H * 0.55, c.H * 0.75);
        LeafTree(p, Pt(x, y), c.Rng.Range(20, 34), QColor(50, 95, 45), QColor(70, 50, 30));
    }
    Vignette(p, QRectF(0, 0, c.W, c.H), 0.35);
}

void Victory(Canvas& c)
{
    QPainter& p = c.P;
    // The sky goes from dark violet at the top to bright at 62%, just at the castle base, then
    // dark for the ground.
    FillVertical(p, QRectF(0, 0, c.W, c.H), { { 0, QColor(30, 20, 50) }, { 0.45, QColor(200, 100, 80) }, { 0.62, QColor(255, 200, 120) }, { 1, QColor(40, 25, 25) } });
    Glow(p, Pt(c.W * 0.5, c.H * 0.58), c.W * 0.6, QColor(255, 230, 160, 160));
    Clouds(p, c.Rng, QRectF(-40, 30, c.W + 80, c.H * 0.3), 7, QColor(60, 30, 60, 170));
    // The dark castle with its spires.
    const Pt base(c.W * 0.5, c.H * 0.62);
    // Scale 1.2, with five towers and spireBoost 1.6. The centre tower is 204 tall and its spire
    // about 163, so the tip reaches near 366 pixels above base.
    const QPainterPath castle = CastleOutline(base, 1.2, 5, 1.6);
    // The gradient spans 300 pixels above base; the spire tips above that keep the top colour.
    FillPath(p, castle, Vertical(base.y() - 300, base.y(), { { 0, QColor(30, 20, 40) }, { 1, QColor(15, 10, 20) } }));
    // Ten small lit windows scattered up to 120 pixels either side of base and 20 to 180 above it.
    for (int i = 0; i < 10; ++i)
        FillPath(p, Oval(Pt(base.x() + c.Rng.Range(-120, 120), base.y() - c.Rng.Range(20, 180)), 1.6, 2.6), QColor(255, 170, 80, 200));
    // Dark hills at 66% cover the castle's foot.
    HillsLayer(c, c.H * 0.66, 16, 3, QColor(40, 30, 35), QColor(20, 15, 18));
    // Rocky rise for the victor to stand on.
    FillPath(p, Poly({ { c.W * 0.1, c.H }, { c.W * 0.25, c.H * 0.86 }, { c.W * 0.45, c.H * 0.83 }, { c.W * 0.62, c.H * 0.85 }, { c.W * 0.9, c.H } }),
        Vertical(c.H * 0.83, c.H, { { 0, QColor(60, 45, 40) }, { 1, QColor(20, 15, 12) } }));
    // The armoured swordsman, seen from behind, blade raised to the sky.
    const Pt feet(c.W * 0.45, c.H * 0.85);
    // The figure is 42% of the canvas height tall, standing on the rocky rise at 85%.
    const double h = c.H * 0.42;
    // Unlike Warrior, x is never mirrored; this figure always faces the same way.
    auto at = [&](double x, double y) { return feet + Pt(x * h, -y * h); };
    // The cape hangs from the shoulders down to near the feet and flares out to the left.
    QPainterPath cape;
    cape.moveTo(at(-0.1, 0.78));
    cape.cubicTo(at(-0.2, 0.5), at(-0.24, 0.2), at(-0.28, 0.08));
    cape.lineTo(at(0.2, 0.1));
    cape.cubicTo(at(0.16, 0.4), at(0.14, 0.6), at(0.1, 0.78));
    cape.closeSubpath();
    // The body parts overlap, so they are fused below with the winding rule and simplified()
    // before the single dark fill.
    QPainterPath body;
    body.addEllipse(at(0, 0.9), 0.06 * h, 0.07 * h);
    body.addPath(Poly({ at(-0.13, 0.8), at(0.13, 0.8), at(0.09, 0.48), at(-0.09, 0.48) }));
    body.addPath(Segment(at(-0.05, 0.5), at(-0.12, 0.02), 0.075 * h));
    body.addPath(Segment(at(0.05, 0.5), at(0.12, 0.02), 0.075 * h));
    body.addPath(Segment(at(-0.11, 0.77), at(-0.2, 0.55), 0.06 * h));
    // The right arm reaches up to (0.2, 1.0), the same point used below for the sword's hilt.
    body.addPath(Segment(at(0.11, 0.77), at(0.2, 1.0), 0.06 * h));
    body.addEllipse(at(-0.13, 0.93), 0.02 * h, 0.05 * h); // helmet plume
    const QColor dark(20, 15, 20);
    // The cape is filled before the body, so the body's silhouette lies over it.
    FillPath(p, cape, Vertical(at(0, 0.8).y(), feet.y(), { { 0, QColor(110, 20, 30) }, { 1, QColor(50, 10, 15) } }));
    body.setFillRule(Qt::WindingFill);
    FillPath(p, body.simplified(), dark);
    // The sword catches the light.
    const Pt hilt = at(0.2, 1.0);
    const Pt tip = at(0.34, 1.55);
    // A wide translucent stroke, then a narrow bright one along the same line, which gives the
    // blade a glow.
    p.setPen(QPen(QColor(255, 250, 220, 120), 9, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(hilt, tip);
    p.setPen(QPen(QColor(245, 245, 255), 4, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(hilt, tip);
    // The crossguard is a short dark bar across the hilt, tilted slightly.
    p.setPen(QPen(QColor(60, 45, 30), 5, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(hilt + Pt(-12, -2), hilt + Pt(12, 4));
    Glow(p, tip, 26, QColor(255, 255, 230, 220));
    // Rim light along the armour.
    p.setPen(QPen(QColor(255, 210, 140, 170), 1.6));
    p.setBrush(Qt::NoBrush);
    // The rim light follows the torso's right edge and arcs over the helmet, from 0 to 120
    // degrees.
    p.drawLine(at(0.13, 0.8), at(0.09, 0.5));
    p.drawArc(QRectF(at(-0.06, 0.97).x(), at(-0.06, 0.97).y(), 0.12 * h, 0.14 * h), 0, 120 * 16);
    Vignette(p, QRectF(0, 0, c.W, c.H), 0.45);
}

void Defeat(Canvas& c)
{
    QPainter& p = c.P;
    // The sky covers only the top 60%; the band from 58% covers the rest.
    FillVertical(p, QRectF(0, 0, c.W, c.H * 0.6), { { 0, QColor(20, 18, 30) }, { 1, QColor(90, 70, 80) } });
    Clouds(p, c.Rng, QRectF(-40, 0, c.W + 80, c.H * 0.5), 8, QColor(35, 30, 45, 220));
    HillsLayer(c, c.H * 0.56, 10, 4, QColor(60, 50, 50), QColor(45, 38, 38));
    Band(c, c.H * 0.58, c.H, QColor(95, 85, 70), QColor(45, 38, 32));
    // Three dead trees rooted on the horizon line at 58%, each with a random height.
    for (int i = 0; i < 3; ++i)
        DeadTree(p, c.Rng, Pt(c.Rng.Range(20, c.W - 20), c.H * 0.58), c.Rng.Range(30, 50), QColor(30, 25, 28), 2);
    // Broken blades stuck in the ground.
    p.setPen(QPen(QColor(40, 35, 35), 2.5, Qt::SolidLine, Qt::RoundCap));
    // Six broken blades in the near ground, leaning up to 0.4 radians either way, 14 to 26 pixels
    // long.
    for (int i = 0; i < 6; ++i) {
        const Pt at(c.Rng.Range(0, c.W), c.Rng.Range(c.H * 0.62, c.H * 0.8));
        const double a = c.Rng.Range(-0.4, 0.4);
        p.drawLine(at, at + Pt(std::sin(a), -std::cos(a)) * c.Rng.Range(14, 26));
    }
    // Bones and skulls, the nearer ones larger.
    for (int i = 0; i < 9; ++i) {
        // t goes from 0 to 1 over the nine skeletons, so both depth and size rise together.
        const double t = double(i) / 8.0;
        const double y = c.H * (0.64 + 0.3 * t) + c.Rng.Range(-6, 6);
        // Size grows from 4 to 13, so a skeleton at 64% of the height is a third the size of one
        // near the bottom.
        const double size = 4 + 9 * t;
        // The x range stops 60 pixels short of the right edge because each skeleton spreads to the
        // right of its skull.
        Bones(p, c.Rng, Pt(c.Rng.Range(10, c.W - 60), y), size);
    }
    // Eight loose skulls, drawn after the skeletons so they lie over them.
    for (int i = 0; i < 8; ++i)
        Skull(p, Pt(c.Rng.Range(10, c.W - 10), c.Rng.Range(c.H * 0.66, c.H * 0.97)), c.Rng.Range(5, 10), c.Rng.Range(-40, 40));
    // Crows circling.
    p.setPen(QPen(QColor(15, 12, 15), 1.8, Qt::SolidLine, Qt::RoundCap));
    // Each crow is a shallow V of two strokes 7 pixels long.
    for (int i = 0; i < 5; ++i) {
        const Pt at(c.Rng.Range(40, c.W - 40), c.Rng.Range(20, c.H * 0.4));
        p.drawLine(at, at + Pt(-7, -3));
        p.drawLine(at, at + Pt(7, -3));
    }
    Vignette(p, QRectF(0, 0, c.W, c.H), 0.55);
}

// Plates and icons ------------------------------------------------------------

void Rivet(QPainter& p, Pt at, double r)
{
    // The gradient's centre is set up and left of the rivet, so each rivet catches the light at
    // its upper left.
    QRadialGradient g(at - Pt(r * 0.4, r * 0.4), r * 1.5);
    g.setColorAt(0, QColor(255, 235, 170));
    g.setColorAt(1, QColor(110, 75, 30));
    p.setPen(QPen(QColor(40, 25, 10), 0.8));
    p.setBrush(g);
    p.drawEllipse(at, r, r);
}

void ButtonPlate(Canvas& c)
{
    QPainter& p = c.P;
    // A bronze frame around a dark slate field for the caption.
    QLinearGradient bronze(0, 0, 0, c.H);
    // The bronze runs from light at the top to dark at the bottom, with a one-pixel highlight
    // along the top edge.
    bronze.setColorAt(0, QColor(230, 190, 110));
    bronze.setColorAt(0.45, QColor(150, 105, 45));
    bronze.setColorAt(1, QColor(80, 50, 20));
    p.fillRect(QRectF(0, 0, c.W, c.H), bronze);
    p.setPen(QPen(QColor(255, 235, 170, 180), 1));
    p.drawLine(Pt(1, 1.5), Pt(c.W - 2, 1.5));
    p.setPen(QPen(QColor(30, 18, 8), 1));
    // The dark outline is drawn on half-pixel coordinates so it stays sharp on the outer edge.
    p.drawRect(QRectF(0.5, 0.5, c.W - 1, c.H - 1));
    // The caption field is inset 9 pixels on every side.
    const QRectF field(9, 9, c.W - 18, c.H - 18);
    // A dark lip 2 pixels wider than the field all round, so the slate seems sunk into the bronze.
    p.fillRect(field.adjusted(-2, -2, 2, 2), QColor(40, 25, 10));
    FillVertical(p, field, { { 0, QColor(58, 60, 68) }, { 0.5, QColor(36, 38, 46) }, { 1, QColor(24, 25, 32) } });
    p.save();
    // The mottling and shading are clipped to the field so they never touch the bronze; restore
    // drops the clip.
    p.setClipRect(field);
    p.setPen(Qt::NoPen);
    for (int i = 0; i < 40; ++i)
        Glow(p, Pt(c.Rng.Range(field.left(), field.right()), c.Rng.Range(field.top(), field.bottom())), c.Rng.Range(10, 30),
            c.Rng.Next() < 0.5 ? QColor(80, 82, 95, 40) : QColor(10, 10, 15, 40));
    // Darkens the field toward its corners, reaching its darkest at 0.6 of the field width from
    // the centre.
    QRadialGradient shade(field.center(), field.width() * 0.6);
    shade.setColorAt(0, QColor(0, 0, 0, 0));
    shade.setColorAt(1, QColor(0, 0, 0, 120));
    p.fillRect(field, shade);
    p.restore();
    p.setPen(QPen(QColor(255, 230, 160, 120), 1));
    // A light line just under the field's lower edge, where the sunk field meets the lower bronze.
    p.drawLine(field.bottomLeft() + Pt(0, 1.5), field.bottomRight() + Pt(0, 1.5));
    // Six rivets: the four corners, plus the middles of the top and bottom edges.
    for (const Pt at : { Pt(5, 5), Pt(c.W - 5, 5), Pt(5, c.H - 5), Pt(c.W - 5, c.H - 5), Pt(c.W / 2, 4.5), Pt(c.W / 2, c.H - 4.5) })
        Rivet(p, at, 2.8);
}

void BoardPlate(Canvas& c)
{
    QPainter& p = c.P;
    FillVertical(p, QRectF(0, 0, c.W, c.H), { { 0, QColor(120, 120, 125) }, { 0.5, QColor(78, 78, 84) }, { 1, QColor(52, 52, 58) } });
    p.setPen(Qt::NoPen);
    // Twenty-six soft patches, light or dark on an even coin flip, break up the flat grey.
    for (int i = 0; i < 26; ++i)
        Glow(p, Pt(c.Rng.Range(0, c.W), c.Rng.Range(0, c.H)), c.Rng.Range(3, 9), c.Rng.Next() < 0.5 ? QColor(140, 140, 145, 50) : QColor(30, 30, 35, 60));
    // Light edges on the top and left and dark edges on the bottom and right make the plate look
    // raised.
    p.setPen(QPen(QColor(185, 185, 190), 2));
    p.drawLine(Pt(1, 1), Pt(c.W - 1, 1));
    p.setPen(QPen(QColor(150, 150, 155), 1));
    p.drawLine(Pt(1, 1), Pt(1, c.H - 1));
    p.setPen(QPen(QColor(25, 25, 30), 2));
    p.drawLine(Pt(1, c.H - 1), Pt(c.W - 1, c.H - 1));
    p.drawLine(Pt(c.W - 1, 1), Pt(c.W - 1, c.H - 1));
}

// ARGB32 images start with undefined contents, so transparent designs are cleared to fully clear
// pixels before painting.
void Transparent(QImage& image) { image.fill(Qt::transparent); }

void CastleIcon(Canvas& c)
{
    QPainter& p = c.P;
    QPainterPath castle;
    // Every coordinate is a fixed pixel on a 32-pixel grid, so the icon does not scale with the
    // canvas size.
    castle.addRect(QRectF(4, 16, 24, 14));
    castle.addRect(QRectF(2, 10, 8, 20));
    castle.addRect(QRectF(22, 10, 8, 20));
    castle.addRect(QRectF(12, 6, 8, 24));
    // Merlons at x 12 and 17 sit on the central keep at y 3; the others sit on the side towers at
    // y 7.
    for (const double x : { 2.0, 7.0, 22.0, 27.0, 12.0, 17.0 })
        castle.addRect(QRectF(x, x >= 12 && x < 22 ? 3 : 7, 3, 4));
    // The rectangles overlap, so they are fused into one outline. The painter then strokes it
    // once, around the outside only.
    castle.setFillRule(Qt::WindingFill);
    castle = castle.simplified();
    p.setPen(QPen(QColor(60, 40, 15), 1.2));
    // Gold that darkens down the full 32-pixel height.
    p.setBrush(Vertical(0, 32, { { 0, QColor(250, 230, 160) }, { 1, QColor(190, 140, 60) } }));
    p.drawPath(castle);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(60, 35, 20));
    // A dark door with a rounded top, centred under the keep.
    p.drawRoundedRect(QRectF(13.5, 22, 5, 8), 2.5, 2.5);
    p.setPen(QPen(QColor(60, 40, 15), 1));
    // A flag pole on the keep that reaches up to 0.5, with a red pennant to its right.
    p.drawLine(Pt(16, 3), Pt(16, 0.5));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(200, 30, 40));
    p.drawPath(Poly({ { 16.5, 0.5 }, { 22, 1.5 }, { 16.5, 3 } }));
}

void SwordPointer(Canvas& c)
{
    QPainter& p = c.P;
    // Drawn along the diagonal from the pommel (lower left) to the tip at
    // the hot spot, pixel (31, 0).
    p.translate(31.5, 0.5);
    p.rotate(45); // the blade now runs down the local +y axis, towards the lower left
    // The tip is at the local origin. The blade widens to 2.4 either side by 5 units and runs to
    // 27.
    const QPainterPath blade = Poly({ { 0, 0 }, { 2.4, 5 }, { 2.4, 27 }, { -2.4, 27 }, { -2.4, 5 } });
    p.setPen(QPen(QColor(20, 20, 30), 1.1));
    // The gradient runs across the blade, so one edge shines and the other is in shade.
    QLinearGradient steel(-2.4, 0, 2.4, 0);
    steel.setColorAt(0, QColor(255, 255, 255));
    steel.setColorAt(0.5, QColor(200, 205, 220));
    steel.setColorAt(1, QColor(120, 125, 140));
    p.setBrush(steel);
    p.drawPath(blade);
    p.setBrush(QColor(220, 180, 60));
    // The crossguard spans 14 units across the blade's foot, from 27 to 30.
    p.drawRect(QRectF(-7, 27, 14, 3));
    // A dark grip wound with red bands.
    p.setBrush(QColor(45, 30, 25));
    // The grip runs from 30 to 38, with three red bands at 31.2, 33.7 and 36.2.
    p.drawRect(QRectF(-1.6, 30, 3.2, 8));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(200, 25, 30));
    for (const double y : { 31.2, 33.7, 36.2 })
        p.drawRect(QRectF(-1.6, y, 3.2, 1.2));
    p.setPen(QPen(QColor(20, 20, 30), 1.1));
    p.setBrush(QColor(220, 180, 60));
    // The pommel ends at 41.9 units along the diagonal, about 29.6 pixels left and down from the
    // tip. The whole sword therefore ends near pixel (2, 30), inside the 32-pixel square.
    p.drawEllipse(Pt(0, 39.5), 2.4, 2.4);
}

// Says how to paint one named picture and how to finish it.
struct Design {
    // Paints the whole canvas given to it; PaintDesign calls it with the canvas.
    std::function<void(Canvas&)> Paint;
    // When true, the image starts fully clear instead of black.
    bool Transparent;
    // Strength passed to Grain after painting; 0 skips the grain step. Every entry with
    // Transparent set has 0 here, because graining converts to a format without alpha.
    int Grain;
};

// A lookup from each picture file name to its painter and its finishing options.
const std::map<QString, Design>& Designs()
{
    // The table is built once, on the first call, and shared by all later calls.
    static const std::map<QString, Design> table = {
        { Artwork::GameIcon, { PaintTowerIcon, false, 0 } },
        { Artwork::CastleIcon, { CastleIcon, true, 0 } },
        { Artwork::SwordPointer, { SwordPointer, true, 0 } },
        { Artwork::ButtonPlate, { ButtonPlate, false, 0 } },
        { Artwork::BoardPlate, { BoardPlate, false, 0 } },
        { Artwork::TitlePicture, { TitlePicture, false, 3 } },
        { Artwork::TitlePlate, { TitlePlate, true, 0 } },
        { Artwork::CreditPlate, { CreditPlate, false, 2 } },
        { Artwork::NameEntryPicture, { Portrait, false, 3 } },
        { Artwork::CampPicture, { Camp, false, 3 } },
        { Artwork::ArmyPanel, { Parchment, false, 5 } },
        { Artwork::RecruitPicture, { BannerHall, false, 3 } },
        { Artwork::BattlePicture, { Battle, false, 3 } },
        { Artwork::CombatBackground, { CombatBackground, false, 3 } },
        { Artwork::FortressPicture, { Fortress, false, 3 } },
        { Artwork::VictoryPicture, { Victory, false, 3 } },
        { Artwork::DefeatPicture, { Defeat, false, 3 } },
    };
    return table;
}

// A calm dark panel for a picture that has no painting of its own yet.
void Plain(Canvas& c)
{
    // The fallback for a name that has no entry: a dark gradient panel with no random draws.
    FillVertical(c.P, QRectF(0, 0, c.W, c.H), { { 0, QColor(60, 60, 80) }, { 1, QColor(20, 20, 30) } });
}

} // namespace

// Finds the painter for the picture's file name, paints it at the picture's own size, and grains
// it if the table asks for that.
QImage PaintDesign(const DesignPicture& picture)
{
    const QString file = QLatin1String(picture.File);
    const auto design = Designs().find(file);
    const bool known = design != Designs().end();
    // Width and height are raised to at least 1, so a zero or negative size still gives a 1 by 1
    // image instead of a null image.
    QImage image(std::max(1, picture.Width), std::max(1, picture.Height), QImage::Format_ARGB32_Premultiplied);
    // A transparent design starts fully clear. Every other design, known or not, starts black,
    // since an ARGB32 image's contents are otherwise undefined.
    if (known && design->second.Transparent)
        Transparent(image);
    else
        image.fill(Qt::black);
    // The generator is seeded from the file name, so every draw a picture makes depends on its
    // name and on the order of the draws.
    Rng rng(SeedOf(file));
    {
        // The painter lives only inside this block. Its destructor ends painting before the image
        // is converted or grained.
        QPainter p(&image);
        p.setRenderHint(QPainter::Antialiasing);
        // The canvas size comes from the image itself, so it reflects the clamp to at least 1
        // pixel.
        Canvas canvas { p, rng, double(image.width()), double(image.height()) };
        (known ? design->second.Paint : Plain)(canvas);
    }
    // Grain runs only for known designs with a positive strength.
    if (known && design->second.Grain > 0) {
        // Converting to RGB32 drops the alpha channel, which is why transparent designs never come
        // through here. Grain then continues with the same generator the painter drew from.
        image = image.convertToFormat(QImage::Format_RGB32);
        Grain(image, rng, design->second.Grain);
    }
    return image;
}

} // namespace ArtKit
