// SPDX-License-Identifier: GPL-3.0-or-later
// The creature tokens of the offer boxes and the army lists: one iconic
// figure per picture file, lit from the upper left with a dark outline so it
// still reads when stretched, on a dark tinted ground.

#include "ArtKit.h"

#include <QPainterPathStroker>
#include <QPolygonF>
#include <QRadialGradient>

#include <cmath>
#include <functional>
#include <map>

namespace ArtKit {
namespace {

// Every token is this many pixels square. Ground, Border, Patterned and the wave rows fill or span
// it, and the hand-placed coordinates throughout assume it.
constexpr int Size = 120;
using Pt = QPointF;

// Shapes ----------------------------------------------------------------------

// Catmull-Rom through the points: organic outlines from a handful of points.
QPainterPath Spline(const std::vector<Pt>& pts, bool closed)
{
    // Each segment p1→p2 becomes a cubic with controls p1 + (p2 − p0)/6 and p2 − (p3 − p1)/6, so
    // the curve passes through every point. Closed paths wrap the neighbour indices and get n
    // segments, the last one returning to pts[0]. Open paths clamp, repeating the end points, and
    // get n − 1 segments. Fewer than two points give an empty path.
    QPainterPath path;
    const size_t n = pts.size();
    if (n < 2)
        return path;
    auto at = [&](long i) {
        if (closed)
            return pts[size_t((i % long(n) + long(n)) % long(n))];
        return pts[size_t(std::clamp(i, 0L, long(n) - 1))];
    };
    path.moveTo(pts[0]);
    const long segments = closed ? long(n) : long(n) - 1;
    for (long i = 0; i < segments; ++i) {
        const Pt p0 = at(i - 1), p1 = at(i), p2 = at(i + 1), p3 = at(i + 2);
        path.cubicTo(p1 + (p2 - p0) / 6.0, p2 - (p3 - p1) / 6.0, p2);
    }
    if (closed)
        path.closeSubpath();
    return path;
}

// A closed smooth outline through every point, in the order given.
QPainterPath Blob(std::initializer_list<Pt> pts) { return Spline(std::vector<Pt>(pts), true); }

// A limb or tail: a smooth line through the points, given thickness.
QPainterPath Limb(std::initializer_list<Pt> pts, double width, Qt::PenCapStyle cap = Qt::RoundCap)
{
    // The stroker turns the open spline into an outline of the given width, with round joins so
    // bends stay solid. simplified merges self-overlaps, so the result fills as one shape and its
    // outline is drawn once around the whole limb. Limb paths are meant to be filled, not stroked.
    QPainterPathStroker stroker;
    stroker.setWidth(width);
    stroker.setCapStyle(cap);
    stroker.setJoinStyle(Qt::RoundJoin);
    return stroker.createStroke(Spline(std::vector<Pt>(pts), false)).simplified();
}

// A tapering horn, tail or claw from base to tip.
QPainterPath Taper(std::initializer_list<Pt> spine, double baseWidth)
{
    // Each spine point is pushed sideways by half the local width along the normal to the
    // direction towards the next point; the last point uses the direction from the previous one.
    // Width falls linearly from baseWidth at the first point to zero at the last, so with three
    // points the middle one is half as wide. The left edge is splined forward, the right edge
    // backward and joined to it, making one closed outline that ends in a point.
    const std::vector<Pt> pts(spine);
    std::vector<Pt> left, right;
    for (size_t i = 0; i < pts.size(); ++i) {
        const Pt d = i + 1 < pts.size() ? pts[i + 1] - pts[i] : pts[i] - pts[i - 1];
        // The 0.001 floor keeps a repeated spine point from dividing by zero.
        const double len = std::max(0.001, std::hypot(d.x(), d.y()));
        const Pt normal(-d.y() / len, d.x() / len);
        const double w = baseWidth * 0.5 * (1.0 - double(i) / double(pts.size() - 1));
        left.push_back(pts[i] + normal * w);
        right.push_back(pts[i] - normal * w);
    }
    QPainterPath path = Spline(left, false);
    QPainterPath back = Spline(std::vector<Pt>(right.rbegin(), right.rend()), false);
    path.connectPath(back);
    path.closeSubpath();
    return path;
}

// The highlight sits 35% across and 30% down the shape's bounding box, with a radius of 0.85 of
// its larger side, so every shape looks lit from the upper left whatever its size. The fill runs
// lighter(140) at the centre, base at 55% and darker(170) at the edge. The outline is
// base.darker(330), and an outline of 0 draws none. Pen and brush stay set on the painter
// afterwards, so later raw drawEllipse calls set their own.
void Fill(QPainter& p, const QPainterPath& path, const QColor& base, double outline = 1.5)
{
    const QRectF b = path.boundingRect();
    QRadialGradient g(b.left() + b.width() * 0.35, b.top() + b.height() * 0.3, std::max(b.width(), b.height()) * 0.85);
    g.setColorAt(0, base.lighter(140));
    g.setColorAt(0.55, base);
    g.setColorAt(1, base.darker(170));
    p.setPen(outline > 0 ? QPen(base.darker(330), outline, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin) : QPen(Qt::NoPen));
    p.setBrush(g);
    p.drawPath(path);
}

// Fills with the given brush and no outline; used for translucent wings, flames and
// gradient-filled bodies.
void Flat(QPainter& p, const QPainterPath& path, const QBrush& brush)
{
    p.setPen(Qt::NoPen);
    p.setBrush(brush);
    p.drawPath(path);
}

// Round caps give line ends the same rounded look as Limb.
void Line(QPainter& p, Pt a, Pt b, const QColor& colour, double width)
{
    p.setPen(QPen(colour, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawLine(a, b);
}

// Clears the brush so an open path is not filled between its ends.
void Stroke(QPainter& p, const QPainterPath& path, const QColor& colour, double width)
{
    p.setPen(QPen(colour, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    p.drawPath(path);
}

// Drawn back to front: a white with a dark rim, an iris at 0.6 r, then a pupil and a highlight up
// and to the left. A slit pupil is a narrow vertical ellipse; otherwise it is round. The white is
// 0.8 r tall, so eyes are slightly wider than high. The rim width has a 0.6 floor so tiny eyes
// keep an edge.
void Eye(QPainter& p, Pt at, double r, const QColor& iris, bool slit = false)
{
    p.setPen(QPen(QColor(20, 10, 10), std::max(0.6, r * 0.2)));
    p.setBrush(QColor(250, 248, 235));
    p.drawEllipse(at, r, r * 0.8);
    p.setPen(Qt::NoPen);
    p.setBrush(iris);
    p.drawEllipse(at, r * 0.6, r * 0.6);
    p.setBrush(QColor(10, 5, 5));
    if (slit)
        p.drawEllipse(at, r * 0.15, r * 0.55);
    else
        p.drawEllipse(at, r * 0.28, r * 0.28);
    p.setBrush(QColor(255, 255, 255, 220));
    p.drawEllipse(at + Pt(-r * 0.25, -r * 0.25), r * 0.15, r * 0.15);
}

// A glow three times the eye's radius at alpha 150 sits behind a lighter solid core, so the eye
// reads as a light source rather than an eyeball.
void GlowEye(QPainter& p, Pt at, double r, const QColor& colour)
{
    Glow(p, at, r * 3, WithAlpha(colour, 150));
    p.setPen(Qt::NoPen);
    p.setBrush(colour.lighter(150));
    p.drawEllipse(at, r, r * 0.75);
}

// A soft glow 1.6 r wide under a cross of two strokes, each reaching r in both directions.
void Sparkle(QPainter& p, Pt at, double r, const QColor& colour)
{
    Glow(p, at, r * 1.6, WithAlpha(colour, 160));
    p.setPen(QPen(colour.lighter(130), 0.9, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(at - Pt(r, 0), at + Pt(r, 0));
    p.drawLine(at - Pt(0, r), at + Pt(0, r));
}

// Props -----------------------------------------------------------------------

void Sword(QPainter& p, Pt hilt, double angleDeg, double length, const QColor& blade = QColor(215, 220, 235))
{
    // The painter is moved to the hilt and turned, so the blade is drawn pointing up along −y and
    // angleDeg turns it clockwise on screen. The blade runs from 3 above the hilt to length,
    // ending in a tip 5 long. The crossguard, grip and pommel lie below, the pommel at 9.5.
    // save/restore undoes the transform.
    p.save();
    p.translate(hilt);
    p.rotate(angleDeg); // 0 points straight up
    Fill(p, Poly({ { -2.4, -3 }, { -2.4, -length + 5 }, { 0, -length }, { 2.4, -length + 5 }, { 2.4, -3 } }), blade, 1.0);
    Line(p, Pt(0, -4), Pt(0, -length + 5), blade.darker(130), 0.6);
    Fill(p, Poly({ { -8, -3.5 }, { 8, -3.5 }, { 8, -0.5 }, { -8, -0.5 } }), QColor(200, 160, 60), 0.8);
    Fill(p, Poly({ { -1.6, 0 }, { 1.6, 0 }, { 1.6, 8 }, { -1.6, 8 } }), QColor(110, 70, 40), 0.8);
    Fill(p, Oval(Pt(0, 9.5), 2.4, 2.4), QColor(200, 160, 60), 0.8);
    p.restore();
}

// Uses the same frame as Sword. The haft runs from 10 below the grip to length above it. The blade
// hangs off the haft's right side, from 6 past its end to 20 back down it; doubleBlade mirrors it
// to the left.
void Axe(QPainter& p, Pt grip, double angleDeg, double length, bool doubleBlade = false)
{
    p.save();
    p.translate(grip);
    p.rotate(angleDeg);
    Fill(p, Poly({ { -1.8, 10 }, { 1.8, 10 }, { 1.8, -length }, { -1.8, -length } }), QColor(120, 80, 45), 0.9);
    const QColor steel(205, 210, 220);
    Fill(p, Blob({ { 1.5, -length + 2 }, { 14, -length - 6 }, { 18, -length + 8 }, { 14, -length + 20 }, { 1.5, -length + 13 } }), steel, 1.0);
    if (doubleBlade)
        Fill(p, Blob({ { -1.5, -length + 2 }, { -14, -length - 6 }, { -18, -length + 8 }, { -14, -length + 20 }, { -1.5, -length + 13 } }), steel, 1.0);
    p.restore();
}

// The shaft is stroked twice, wide and dark then narrower in the shaft colour, so it gets an
// outline without Fill. d is the unit direction from butt to tip and n its normal, so the diamond
// head reaches 9 beyond tip, 3 back and 3.5 to each side whatever the angle. Elf and Centaur use
// this for arrows. butt and tip must differ.
void Spear(QPainter& p, Pt butt, Pt tip, const QColor& shaft = QColor(130, 90, 50))
{
    Line(p, butt, tip, shaft.darker(250), 3.6);
    Line(p, butt, tip, shaft, 2.2);
    const Pt d = (tip - butt) / std::hypot(tip.x() - butt.x(), tip.y() - butt.y());
    const Pt n(-d.y(), d.x());
    Fill(p, Poly({ tip + d * 9, tip + n * 3.5, tip - d * 3, tip - n * 3.5 }), QColor(215, 220, 230), 0.9);
}

// Taper narrows towards its last point, so the spine is listed from head to grip. The club is 13
// wide just beyond head and comes to a point 15% of the grip-to-head length past the grip. Two
// knots near the head are plain ellipses in a darker wood.
void Club(QPainter& p, Pt grip, Pt head, const QColor& wood = QColor(125, 85, 50))
{
    const Pt d = head - grip;
    Fill(p, Taper({ head + d * 0.08, (grip + head) / 2, grip - d * 0.15 }, 13), wood, 1.2);
    p.setPen(Qt::NoPen);
    p.setBrush(wood.darker(160));
    p.drawEllipse(head - d * 0.05 + Pt(2, 1), 1.4, 1.4);
    p.drawEllipse(head - d * 0.2 + Pt(-2, 0), 1.2, 1.2);
}

// Two strokes give the shaft a dark edge. The glow goes down before the orb, so the orb sits solid
// in its own light.
void Staff(QPainter& p, Pt bottom, Pt top, const QColor& orb)
{
    Line(p, bottom, top, QColor(60, 35, 20), 4);
    Line(p, bottom, top, QColor(130, 90, 55), 2.4);
    Glow(p, top, 14, WithAlpha(orb, 200));
    Fill(p, Oval(top, 4.5, 4.5), orb, 0.8);
}

// round draws a disc with a central boss; otherwise a five-point heater shape with a cross. The
// emblem is clipped to the shape so the cross arms stop at its edge. The gold rim is stroked after
// restore so the clip does not cut away its outer half.
void Shield(QPainter& p, Pt centre, double r, const QColor& colour, const QColor& emblem, bool round = false)
{
    QPainterPath shape = round ? Oval(centre, r, r)
                               : Blob({ centre + Pt(-r, -r * 0.9), centre + Pt(r, -r * 0.9), centre + Pt(r * 0.85, r * 0.2),
                                     centre + Pt(0, r * 1.15), centre + Pt(-r * 0.85, r * 0.2) });
    Fill(p, shape, colour, 1.4);
    p.save();
    p.setClipPath(shape);
    if (round) {
        Fill(p, Oval(centre, r * 0.3, r * 0.3), emblem, 0.8);
    } else {
        Flat(p, Poly({ centre + Pt(-r * 0.18, -r), centre + Pt(r * 0.18, -r), centre + Pt(r * 0.18, r * 1.2), centre + Pt(-r * 0.18, r * 1.2) }), emblem);
        Flat(p, Poly({ centre + Pt(-r, -r * 0.35), centre + Pt(r, -r * 0.35), centre + Pt(r, r * 0.0), centre + Pt(-r, r * 0.0) }), emblem);
    }
    p.restore();
    Stroke(p, shape, QColor(210, 180, 90), 1.3);
}

// Wings: a bat's membrane between finger bones, or a bird's layered feathers.
void BatWing(QPainter& p, Pt shoulder, Pt tip, const QColor& colour, bool mirror)
{
    // mirror sets s to −1 for a left wing, flipping the small sideways offsets; the main points
    // follow tip − shoulder directly. The wrist lies 45% of the way out, raised by a quarter of
    // the horizontal span. For Demon's left wing, d = (−44, −30) puts the wrist at (30.2, 19.5).
    // Three finger tips fan down from the tip, and the membrane scallops from finger to finger
    // back to a point beside the body. Bones are stroked last so they lie over the membrane. tip
    // must differ from shoulder.
    const double s = mirror ? -1 : 1;
    const Pt d = tip - shoulder;
    const Pt wrist = shoulder + d * 0.45 + Pt(0, -std::abs(d.x()) * 0.25);
    const Pt f1 = tip;
    const Pt f2 = shoulder + Pt(d.x() * 0.95, d.y() + std::abs(d.x()) * 0.55);
    const Pt f3 = shoulder + Pt(d.x() * 0.6, d.y() + std::abs(d.x()) * 0.85);
    const Pt body = shoulder + Pt(s * 2, std::abs(d.x()) * 0.55);
    QPainterPath membrane;
    membrane.moveTo(shoulder);
    membrane.quadTo(wrist + Pt(-s * 4, -4), wrist);
    membrane.lineTo(f1);
    membrane.quadTo((f1 + f2) / 2 - (d / std::hypot(d.x(), d.y())) * 6, f2);
    membrane.quadTo((f2 + f3) / 2 - Pt(s * 6, 2), f3);
    membrane.quadTo((f3 + body) / 2 - Pt(s * 3, 5), body);
    membrane.closeSubpath();
    Fill(p, membrane, colour, 1.3);
    for (const Pt f : { f1, f2, f3 })
        Line(p, wrist, f, colour.darker(220), 1.3);
    Line(p, shoulder, wrist, colour.darker(220), 2.2);
}

// The wing is a six-point blob from shoulder out to tip and back along a trailing edge hanging
// 0.55 of the span below. Two rows of six tapered feathers then line that edge; the lower row is
// darker and shorter.
void FeatherWing(QPainter& p, Pt shoulder, Pt tip, const QColor& colour, bool mirror)
{
    const double s = mirror ? -1 : 1;
    const Pt d = tip - shoulder;
    const double span = std::hypot(d.x(), d.y());
    const Pt down(0, span * 0.55);
    const QPainterPath wing = Blob({ shoulder, shoulder + d * 0.5 + Pt(0, -span * 0.12), tip, shoulder + d * 0.75 + down * 0.7,
        shoulder + d * 0.35 + down, shoulder + Pt(s * 2, span * 0.35) });
    Fill(p, wing, colour, 1.3);
    // Rows of flight feathers along the trailing edge.
    for (int row = 0; row < 2; ++row) {
        for (int i = 0; i < 6; ++i) {
            // Feather roots sit at (i + 0.5)/6 along the wing, from 1/12 to 11/12. They rise
            // towards the tip through the 1 − 0.4 t factor, following the blob's narrowing edge.
            const double t = (i + 0.5) / 6.0;
            const Pt base = shoulder + d * (0.15 + 0.75 * t) + down * (0.25 + row * 0.28) * (1.0 - 0.4 * t);
            const Pt end = base + Pt(s * span * 0.05, span * (0.2 - 0.05 * row));
            Fill(p, Taper({ base, (base + end) / 2 + Pt(s * 1, 0), end }, 7 - row), colour.darker(110 + row * 10), 0.8);
        }
    }
}

// A three-point Taper, widest at base, in a pale default colour; used for horns, tusks and claws
// alike.
void Horn(QPainter& p, Pt base, Pt mid, Pt tip, double width, const QColor& colour = QColor(235, 225, 200))
{
    Fill(p, Taper({ base, mid, tip }, width), colour, 1.0);
}

// Each flame is a five-point blob standing on area's bottom edge. It is 60–100% of area's height
// times scale tall and 0.35 of that to each side of its centre, with its tip leaning randomly. The
// gradient fades from hot yellow to transparent at the flame's own top. Each flame takes three
// draws.
void Flames(QPainter& p, Rng& rng, const QRectF& area, int count, double scale)
{
    for (int i = 0; i < count; ++i) {
        const double x = rng.Range(area.left(), area.right());
        const double h = rng.Range(0.6, 1.0) * area.height() * scale;
        const double w = h * 0.35;
        const Pt base(x, area.bottom());
        const QPainterPath flame = Blob({ base + Pt(-w, 0), base + Pt(-w * 0.6, -h * 0.5), base + Pt(rng.Range(-w, w) * 0.4, -h),
            base + Pt(w * 0.6, -h * 0.45), base + Pt(w, 0) });
        QLinearGradient g(0, area.bottom(), 0, area.bottom() - h);
        g.setColorAt(0, QColor(255, 240, 150, 230));
        g.setColorAt(0.5, QColor(255, 140, 30, 200));
        g.setColorAt(1, QColor(200, 30, 10, 0));
        Flat(p, flame, g);
    }
}

// A standing figure seen from the front, the base of the people and the
// man-shaped monsters. Local units: feet at 0, top of head about -98.
struct Look {
    // Colour of face, neck and hands, and also of the arms when Arms is invalid.
    QColor Skin { 232, 190, 150 };
    QColor Top { 130, 60, 45 };
    QColor Arms; // invalid: bare arms in Skin
    QColor Legs { 80, 60, 45 };
    // Multiplies widths but not heights: Bulk 1.5 puts the shoulders 19.5 from the centre instead
    // of 13 and thickens limbs by the same factor.
    double Bulk = 1.0;
    // Scales the head radius and raises the head so a big head does not sink into the shoulders:
    // Head 1.8 gives radius 18 and lifts the head by 4.8.
    double Head = 1.0;
    // Hunch 1 lowers the shoulders by 12 and the head by 15.6.
    double Hunch = 0; // 0..1: head and shoulders forward and down
    // Replaces legs and torso with one gown shape reaching the feet.
    bool Robe = false;
    // When false, Figure draws no eyes or mouth, leaving the caller to add its own.
    bool Face = true;
    QColor Eyes { 30, 20, 20 };
};

// Where Figure placed the body, in canvas coordinates, so callers can hang heads, belts and
// weapons on it. Scale repeats the scale passed in.
struct Frame {
    Pt Head;
    double HeadR;
    Pt LeftShoulder, RightShoulder, LeftHand, RightHand, Hips, Chest;
    double Scale;
};

Frame Figure(QPainter& p, const Look& look, Pt feet, double scale, Pt leftHand, Pt rightHand, double legSpread = 11)
{
    const double b = look.Bulk;
    auto at = [&](double x, double y) { return feet + Pt(x, y) * scale; };
    const double drop = look.Hunch * 12;
    Frame f;
    f.Scale = scale;
    f.HeadR = 10 * look.Head * scale;
    // For the Troll, Hunch 0.8 gives drop 9.6 and puts the head at −73.5 instead of −86. For the
    // Imp, Head 1.8 at scale 0.62 gives −90.8 local, about y 55.7 on the canvas.
    f.Head = at(0, -86 + drop * 1.3 - (look.Head - 1) * 6);
    f.LeftShoulder = at(-13 * b, -71 + drop);
    f.RightShoulder = at(13 * b, -71 + drop);
    f.Hips = at(0, -40);
    f.Chest = at(0, -60 + drop * 0.5);
    f.LeftHand = leftHand;
    f.RightHand = rightHand;
    // An invalid Arms means bare arms in the skin colour.
    const QColor arms = look.Arms.isValid() ? look.Arms : look.Skin;

    if (look.Robe) {
        Fill(p, Blob({ at(-13 * b, -70 + drop), at(13 * b, -70 + drop), at(17 * b, -30), at(23 * b, -1), at(0, 1), at(-23 * b, -1), at(-17 * b, -30) }),
            look.Top, 1.5);
    } else {
        // Each knee bends 2 outward, and the foot ellipse sits 2.5 further out, so the feet point
        // away from the body.
        for (const double side : { -1.0, 1.0 }) {
            const Pt hip = at(side * 6 * b, -42);
            const Pt foot = at(side * legSpread, -3);
            const Pt knee = (hip + foot) / 2 + Pt(side * 2 * scale, 0);
            Fill(p, Limb({ hip, knee, foot }, 9 * b * scale), look.Legs, 1.3);
            Fill(p, Oval(foot + Pt(side * 2.5 * scale, 1 * scale), 6 * b * scale, 3.2 * scale), look.Legs.darker(160), 1.2);
        }
        Fill(p, Blob({ at(-13 * b, -71 + drop), at(0, -74 + drop), at(13 * b, -71 + drop), at(11 * b, -52), at(10.5 * b, -38),
                 at(0, -36), at(-10.5 * b, -38), at(-11 * b, -52) }),
            look.Top, 1.5);
    }
    // Both arms share one loop. The elbow bulges 5 outward and 3 down from the shoulder–hand
    // midpoint, and a hand disc covers the limb's end.
    for (const auto& [shoulder, hand, side] : { std::tuple { f.LeftShoulder, leftHand, -1.0 }, std::tuple { f.RightShoulder, rightHand, 1.0 } }) {
        const Pt elbow = (shoulder + hand) / 2 + Pt(side * 5 * scale, 3 * scale);
        Fill(p, Limb({ shoulder, elbow, hand }, 7.5 * b * scale), arms, 1.3);
        Fill(p, Oval(hand, 3.6 * b * scale, 3.6 * b * scale), look.Skin, 1.1);
    }
    // The neck runs into the lower half of the head, which is drawn over it.
    Fill(p, Limb({ at(0, -72 + drop), f.Head + Pt(0, f.HeadR * 0.5) }, 7 * b * scale), look.Skin, 1.2);
    Fill(p, Oval(f.Head, f.HeadR * 0.92, f.HeadR * 1.05), look.Skin, 1.4);
    if (look.Face) {
        p.setPen(Qt::NoPen);
        p.setBrush(look.Eyes);
        p.drawEllipse(f.Head + Pt(-f.HeadR * 0.36, -f.HeadR * 0.05), f.HeadR * 0.13, f.HeadR * 0.16);
        p.drawEllipse(f.Head + Pt(f.HeadR * 0.36, -f.HeadR * 0.05), f.HeadR * 0.13, f.HeadR * 0.16);
        Line(p, f.Head + Pt(-f.HeadR * 0.25, f.HeadR * 0.48), f.Head + Pt(f.HeadR * 0.25, f.HeadR * 0.48), look.Skin.darker(200), 0.9);
    }
    return f;
}

// Hair, hats and helmets over a figure's head.
void Helmet(QPainter& p, const Frame& f, const QColor& metal, bool nasal = true)
{
    // A six-point cap covers the head down to just above the eyes; its lowest middle point is 0.25
    // r above centre. The nasal is a narrow bar from brow to nose.
    const double r = f.HeadR;
    Fill(p, Blob({ f.Head + Pt(-r * 1.05, -r * 0.05), f.Head + Pt(-r * 0.8, -r * 0.85), f.Head + Pt(0, -r * 1.2),
             f.Head + Pt(r * 0.8, -r * 0.85), f.Head + Pt(r * 1.05, -r * 0.05), f.Head + Pt(0, -r * 0.25) }),
        metal, 1.2);
    if (nasal)
        Fill(p, Poly({ f.Head + Pt(-r * 0.1, -r * 0.3), f.Head + Pt(r * 0.1, -r * 0.3), f.Head + Pt(r * 0.1, r * 0.35), f.Head + Pt(-r * 0.1, r * 0.35) }), metal, 0.8);
}

// length stretches the chin points downward in head radii: length 2 puts the beard's tip 3.1 radii
// below the head centre. The mouth line is drawn on top.
void Beard(QPainter& p, const Frame& f, const QColor& colour, double length)
{
    const double r = f.HeadR;
    Fill(p, Blob({ f.Head + Pt(-r * 0.9, r * 0.1), f.Head + Pt(-r * 0.2, r * 0.55), f.Head + Pt(r * 0.2, r * 0.55),
             f.Head + Pt(r * 0.9, r * 0.1), f.Head + Pt(r * 0.6, r * (0.8 + length)), f.Head + Pt(0, r * (1.1 + length)),
             f.Head + Pt(-r * 0.6, r * (0.8 + length)) }),
        colour, 1.1);
    Line(p, f.Head + Pt(-r * 0.3, r * 0.4), f.Head + Pt(r * 0.3, r * 0.4), colour.darker(200), 1.0);
}

// The ground and the frame ---------------------------------------------------

void Ground(QPainter& p, const QColor& tint)
{
    // The tint is darkened 35% at the centre and 75% at 0.7 of the radius, ending in near-black.
    // Every stop is opaque and the rect covers the whole token, so every pixel ends up opaque.
    // PaintCreature relies on this, because its image is not filled beforehand.
    QRadialGradient g(Pt(Size * 0.5, Size * 0.42), Size * 0.75);
    g.setColorAt(0, Mix(tint, QColor(0, 0, 0), 0.35));
    g.setColorAt(0.7, Mix(tint, QColor(0, 0, 0), 0.75));
    g.setColorAt(1, QColor(8, 6, 10));
    p.fillRect(QRectF(0, 0, Size, Size), g);
    // A soft pool of shadow for the figure to stand on.
    QRadialGradient shadow(Pt(60, 110), 40);
    shadow.setColorAt(0, QColor(0, 0, 0, 110));
    shadow.setColorAt(1, QColor(0, 0, 0, 0));
    p.save();
    p.setPen(Qt::NoPen);
    p.setBrush(shadow);
    // The shadow ellipse sits at y 111, just under the feet at 112 that most figures use.
    p.drawEllipse(Pt(60, 111), 42, 8);
    p.restore();
}

// The 3-wide gold frame is centred 1.5 in, so it lies fully inside the image. A thin dark line
// just inside it separates frame from scene.
void Border(QPainter& p)
{
    p.save();
    p.setBrush(Qt::NoBrush);
    QLinearGradient g(0, 0, Size, Size);
    g.setColorAt(0, QColor(225, 190, 110));
    g.setColorAt(0.5, QColor(120, 85, 40));
    g.setColorAt(1, QColor(200, 160, 90));
    p.setPen(QPen(QBrush(g), 3));
    p.drawRect(QRectF(1.5, 1.5, Size - 3, Size - 3));
    p.setPen(QPen(QColor(0, 0, 0, 160), 1));
    p.drawRect(QRectF(3.5, 3.5, Size - 7, Size - 7));
    p.restore();
}

// Tint sets the ground colour, and Paint draws the creature over it; both come from the Tokens
// table.
struct Token {
    QColor Tint;
    std::function<void(QPainter&, Rng&)> Paint;
};

// Paints `shape` on its own layer, then `pattern` only where the shape is:
// bandages on a mummy, bands on a wasp.
void Patterned(QPainter& p, const std::function<void(QPainter&)>& shape, const std::function<void(QPainter&)>& pattern)
{
    // The layer has the token's size and starts transparent, so only what shape paints has alpha.
    // SourceAtop lets pattern show only over those pixels and keeps their alpha, so stripes cannot
    // reach the ground. The inner painter ends when its scope closes, before the layer is drawn.
    // Both callbacks work in canvas coordinates without p's transform.
    QImage layer(Size, Size, QImage::Format_ARGB32_Premultiplied);
    layer.fill(Qt::transparent);
    {
        QPainter lp(&layer);
        lp.setRenderHint(QPainter::Antialiasing);
        shape(lp);
        lp.setCompositionMode(QPainter::CompositionMode_SourceAtop);
        pattern(lp);
    }
    p.drawImage(0, 0, layer);
}

// The creatures --------------------------------------------------------------

void Beholder(QPainter& p, Rng&)
{
    // Eight stalks fan across angles 1.08π to 1.92π, where the sine is negative, so they spread
    // over the top. Their bases lie 26 from the centre, inside the 35 by 33 body drawn afterwards,
    // which covers them. The eyes sit 50 out, lifted 4.
    const Pt c(60, 64);
    const QColor flesh(160, 85, 150);
    for (int i = 0; i < 8; ++i) {
        const double a = Pi * (1.08 + 0.84 * i / 7.0);
        const Pt base = c + Pt(std::cos(a), std::sin(a)) * 26;
        const Pt tip = c + Pt(std::cos(a), std::sin(a)) * 50 + Pt(0, -4);
        const Pt bend = (base + tip) / 2 + Pt(std::sin(a) * 6, 0);
        Fill(p, Limb({ base, bend, tip }, 4.5), flesh.darker(115), 1.1);
        Eye(p, tip, 5, QColor(200, 40, 40));
    }
    Fill(p, Oval(c, 35, 33), flesh, 1.8);
    Eye(p, c + Pt(0, -6), 15, QColor(60, 170, 70), true);
    // The mouth is a crescent between two quadratic curves whose controls lie 34 and 22 below the
    // centre.
    QPainterPath mouth;
    mouth.moveTo(c + Pt(-22, 14));
    mouth.quadTo(c + Pt(0, 34), c + Pt(22, 14));
    mouth.quadTo(c + Pt(0, 22), c + Pt(-22, 14));
    Fill(p, mouth, QColor(60, 10, 25), 1.2);
    // Seven teeth follow y = 15.5 + x²/60 below the centre, from x = −16 (y about 19.8) to about
    // 15.8, tracking the crescent's upper edge.
    for (int i = 0; i < 7; ++i) {
        const double x = -16 + i * 5.3;
        const double y = 15.5 + (x * x) / 60;
        Fill(p, Poly({ c + Pt(x - 2, y), c + Pt(x + 2, y), c + Pt(x, y + 4) }), QColor(245, 240, 220), 0.5);
    }
}

// Ears go first so the head overlaps their inner halves. Cheek patches and stripes are painted
// while clipped to the head, so they stop at its outline. Muzzle, nose, eyes and whiskers go on
// after the clip is removed.
void Tiger(QPainter& p, Rng&)
{
    const QColor orange(232, 130, 35), white(248, 242, 228), black(25, 18, 15);
    for (const double s : { -1.0, 1.0 }) {
        Fill(p, Oval(Pt(60 + s * 28, 30), 11, 11), orange, 1.5);
        Fill(p, Oval(Pt(60 + s * 28, 31), 6, 6), QColor(60, 35, 30), 0);
    }
    const QPainterPath head = Blob({ { 22, 52 }, { 30, 30 }, { 60, 23 }, { 90, 30 }, { 98, 52 }, { 94, 78 }, { 78, 97 },
        { 60, 102 }, { 42, 97 }, { 26, 78 } });
    Fill(p, head, orange, 1.8);
    p.save();
    p.setClipPath(head);
    for (const double s : { -1.0, 1.0 }) {
        Fill(p, Blob({ { 60 + s * 36, 66 }, { 60 + s * 22, 62 }, { 60 + s * 6, 82 }, { 60 + s * 10, 102 }, { 60 + s * 34, 92 } }), white, 0);
        // Three cheek stripes per side, each tapering inward from the head's edge; outline 0 keeps
        // them as flat marks.
        for (int i = 0; i < 3; ++i)
            Fill(p, Taper({ { 60 + s * 40, 48.0 + i * 12 }, { 60 + s * 31, 50.0 + i * 12 }, { 60 + s * 23, 54.0 + i * 11 } }, 5.5), black, 0);
        Fill(p, Taper({ { 60 + s * 10, 26 }, { 60 + s * 9, 34 }, { 60 + s * 7, 41 } }, 4), black, 0);
    }
    Fill(p, Taper({ { 60, 24 }, { 60, 32 }, { 60, 40 } }, 5), black, 0);
    p.restore();
    Fill(p, Oval(Pt(52, 82), 10, 8), white, 1.0);
    Fill(p, Oval(Pt(68, 82), 10, 8), white, 1.0);
    Fill(p, Poly({ { 53, 71 }, { 67, 71 }, { 60, 79 } }), QColor(220, 120, 120), 1.0);
    Line(p, Pt(60, 79), Pt(60, 85), black, 1.2);
    for (const double s : { -1.0, 1.0 }) {
        Eye(p, Pt(60 + s * 15, 56), 6, QColor(210, 200, 60));
        // Whiskers fan out from the muzzle, 3 apart at the root and 6 at the tip.
        for (int i = 0; i < 3; ++i)
            Line(p, Pt(60 + s * 16, 82.0 + i * 3), Pt(60 + s * 34, 78.0 + i * 6), QColor(255, 255, 255, 200), 0.7);
    }
}

void Troll(QPainter& p, Rng&)
{
    Look look;
    look.Skin = QColor(105, 138, 82);
    look.Top = QColor(96, 126, 74);
    look.Legs = QColor(92, 120, 72);
    look.Bulk = 1.45;
    look.Hunch = 0.8;
    look.Eyes = QColor(230, 200, 40);
    Club(p, Pt(98, 86), Pt(110, 36));
    const Frame f = Figure(p, look, Pt(60, 112), 1.0, Pt(24, 92), Pt(98, 86), 14);
    Fill(p, Poly({ f.Hips + Pt(-17, -3), f.Hips + Pt(17, -3), f.Hips + Pt(13, 14), f.Hips + Pt(0, 9), f.Hips + Pt(-13, 14) }), QColor(110, 80, 50), 1.2);
    const double r = f.HeadR;
    // Per side: a pointed ear, a tusk rising from the jaw from 0.7 r below centre to 0.05 r below,
    // and a slanted brow. The nose follows after the loop.
    for (const double s : { -1.0, 1.0 }) {
        Fill(p, Poly({ f.Head + Pt(s * r * 0.8, -r * 0.2), f.Head + Pt(s * r * 1.9, -r * 0.7), f.Head + Pt(s * r * 0.9, r * 0.3) }), look.Skin, 1.1);
        Horn(p, f.Head + Pt(s * r * 0.45, r * 0.7), f.Head + Pt(s * r * 0.5, r * 0.4), f.Head + Pt(s * r * 0.6, r * 0.05), 3.2);
        Line(p, f.Head + Pt(s * r * 0.15, -r * 0.35), f.Head + Pt(s * r * 0.7, -r * 0.5), QColor(40, 50, 30), 1.8);
    }
    Fill(p, Blob({ f.Head + Pt(0, -r * 0.2), f.Head + Pt(r * 0.35, r * 0.3), f.Head + Pt(0, r * 0.5), f.Head + Pt(-r * 0.35, r * 0.3) }), look.Skin.lighter(110), 1.0);
}

// The left wing is mirrored so its small offsets point away from the body.
void BatWings(QPainter& p, Pt left, Pt leftTip, Pt right, Pt rightTip, const QColor& colour)
{
    BatWing(p, left, leftTip, colour, true);
    BatWing(p, right, rightTip, colour, false);
}

// A four-point tail tapering up to the right of from, capped by an arrowhead near its tip.
void DevilTail(QPainter& p, Pt from, const QColor& colour)
{
    Fill(p, Taper({ from, from + Pt(24, 8), from + Pt(38, -6), from + Pt(40, -22) }, 6), colour, 1.1);
    Fill(p, Poly({ from + Pt(40, -30), from + Pt(46, -18), from + Pt(40, -20), from + Pt(34, -18) }), colour, 1.1);
}

// Wings, tail and trident go down before Figure, so the body covers their roots. The right hand at
// (96, 62) sits on the shaft at x = 96. The trident's prongs are one polygon laid over the spear
// head. Face is false because the horned head gets glowing eyes and a grin instead.
void Demon(QPainter& p, Rng&)
{
    const QColor red(200, 40, 35);
    BatWings(p, Pt(50, 44), Pt(6, 14), Pt(70, 44), Pt(114, 14), QColor(120, 20, 30));
    DevilTail(p, Pt(66, 74), red.darker(120));
    Spear(p, Pt(96, 114), Pt(96, 14), QColor(60, 50, 50));
    Fill(p, Poly({ { 88, 24 }, { 104, 24 }, { 104, 14 }, { 102, 14 }, { 101, 21 }, { 91, 21 }, { 90, 14 }, { 88, 14 } }), QColor(200, 200, 210), 0.9);
    Look look;
    look.Skin = red;
    look.Top = red.darker(110);
    look.Legs = red.darker(130);
    look.Bulk = 1.1;
    look.Face = false;
    const Frame f = Figure(p, look, Pt(60, 112), 1.0, Pt(30, 74), Pt(96, 62), 12);
    const double r = f.HeadR;
    for (const double s : { -1.0, 1.0 }) {
        // Horns rise from the top of the head to 2.1 radii above its centre; the eyes sit just
        // above the middle.
        Horn(p, f.Head + Pt(s * r * 0.5, -r * 0.7), f.Head + Pt(s * r * 1.0, -r * 1.4), f.Head + Pt(s * r * 0.8, -r * 2.1), 5);
        GlowEye(p, f.Head + Pt(s * r * 0.38, -r * 0.1), 2, QColor(255, 220, 60));
    }
    Fill(p, Poly({ f.Head + Pt(-r * 0.4, r * 0.6), f.Head + Pt(r * 0.4, r * 0.6), f.Head + Pt(0, r * 1.3) }), QColor(60, 10, 10), 0.8);
    // The grin path is built in a lambda called on the spot, so it can be passed without a named
    // variable.
    Stroke(p, [&] {
        QPainterPath grin;
        grin.moveTo(f.Head + Pt(-r * 0.45, r * 0.38));
        grin.quadTo(f.Head + Pt(0, r * 0.7), f.Head + Pt(r * 0.45, r * 0.38));
        return grin;
    }(), QColor(50, 5, 5), 1.2);
}

// A small body (scale 0.62) carries a big head (Head 1.8), giving a head radius of 11.2 centred
// near y 55.7. Ears, horns, eyes and fangs are placed in multiples of that radius, so they scale
// with it.
void Imp(QPainter& p, Rng&)
{
    const QColor skin(175, 60, 115);
    BatWings(p, Pt(52, 70), Pt(14, 44), Pt(68, 70), Pt(106, 44), QColor(100, 30, 90));
    DevilTail(p, Pt(64, 98), skin.darker(120));
    Look look;
    look.Skin = skin;
    look.Top = skin;
    look.Legs = skin.darker(120);
    look.Head = 1.8;
    look.Face = false;
    const Frame f = Figure(p, look, Pt(60, 112), 0.62, Pt(40, 84), Pt(80, 84), 8);
    const double r = f.HeadR;
    for (const double s : { -1.0, 1.0 }) {
        Fill(p, Poly({ f.Head + Pt(s * r * 0.7, -r * 0.3), f.Head + Pt(s * r * 2.0, -r * 1.0), f.Head + Pt(s * r * 0.9, r * 0.25) }), skin, 1.1);
        Horn(p, f.Head + Pt(s * r * 0.35, -r * 0.85), f.Head + Pt(s * r * 0.45, -r * 1.2), f.Head + Pt(s * r * 0.3, -r * 1.5), 3);
        Eye(p, f.Head + Pt(s * r * 0.38, -r * 0.12), r * 0.26, QColor(250, 210, 40), true);
    }
    QPainterPath grin;
    grin.moveTo(f.Head + Pt(-r * 0.55, r * 0.35));
    grin.quadTo(f.Head + Pt(0, r * 0.95), f.Head + Pt(r * 0.55, r * 0.35));
    grin.quadTo(f.Head + Pt(0, r * 0.6), f.Head + Pt(-r * 0.55, r * 0.35));
    Fill(p, grin, QColor(60, 10, 30), 0.8);
    // Two small fangs near the middle of the grin.
    for (const double s : { -1.0, 1.0 })
        Fill(p, Poly({ f.Head + Pt(s * r * 0.3, r * 0.5), f.Head + Pt(s * r * 0.15, r * 0.52), f.Head + Pt(s * r * 0.22, r * 0.72) }), QColor(250, 250, 240), 0);
}

// A head on its own. Both horn pairs go down first so the head covers their roots; brows, glowing
// eyes, nose, nostrils and a fanged mouth follow.
void GreaterDemon(QPainter& p, Rng&)
{
    const QColor hide(95, 40, 105), horn(220, 205, 170);
    for (const double s : { -1.0, 1.0 })
        Horn(p, Pt(60 + s * 24, 36), Pt(60 + s * 50, 26), Pt(60 + s * 48, 56), 16, horn);
    for (const double s : { -1.0, 1.0 })
        Horn(p, Pt(60 + s * 16, 30), Pt(60 + s * 22, 10), Pt(60 + s * 14, 2), 9, horn.darker(110));
    Fill(p, Blob({ { 60, 22 }, { 84, 28 }, { 92, 50 }, { 86, 76 }, { 74, 100 }, { 60, 106 }, { 46, 100 }, { 34, 76 }, { 28, 50 }, { 36, 28 } }), hide, 1.8);
    for (const double s : { -1.0, 1.0 }) {
        Fill(p, Poly({ { 60 + s * 4, 44 }, { 60 + s * 28, 40 }, { 60 + s * 26, 48 }, { 60 + s * 6, 50 } }), hide.darker(150), 0);
        GlowEye(p, Pt(60 + s * 15, 53), 4.5, QColor(255, 210, 40));
    }
    Fill(p, Blob({ { 60, 60 }, { 70, 72 }, { 60, 78 }, { 50, 72 } }), hide.lighter(120), 1.0);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(30, 10, 30));
    p.drawEllipse(Pt(55, 72), 2, 1.5);
    p.drawEllipse(Pt(65, 72), 2, 1.5);
    const QPainterPath mouth = Blob({ { 40, 84 }, { 60, 80 }, { 80, 84 }, { 70, 98 }, { 50, 98 } });
    Fill(p, mouth, QColor(70, 10, 20), 1.2);
    for (const double s : { -1.0, 1.0 }) {
        Fill(p, Poly({ { 60 + s * 14, 83 }, { 60 + s * 20, 84 }, { 60 + s * 17, 96 } }), QColor(250, 245, 225), 0.6);
        Fill(p, Poly({ { 60 + s * 4, 82 }, { 60 + s * 9, 82 }, { 60 + s * 6.5, 88 } }), QColor(250, 245, 225), 0.6);
    }
}

// Glow, wings and twelve flames go behind the figure, so the body stands in the fire. The flames
// take 36 draws, the only ones in this token.
void DemonLord(QPainter& p, Rng& rng)
{
    Glow(p, Pt(60, 80), 60, QColor(255, 140, 30, 150));
    BatWings(p, Pt(50, 40), Pt(2, 6), Pt(70, 40), Pt(118, 6), QColor(70, 12, 20));
    Flames(p, rng, QRectF(4, 80, 112, 36), 12, 1.0);
    Look look;
    look.Skin = QColor(120, 20, 28);
    look.Top = QColor(110, 18, 25);
    look.Legs = QColor(80, 12, 18);
    look.Bulk = 1.55;
    look.Face = false;
    const Frame f = Figure(p, look, Pt(60, 114), 0.98, Pt(20, 60), Pt(100, 60), 15);
    const double r = f.HeadR;
    for (const double s : { -1.0, 1.0 }) {
        Horn(p, f.Head + Pt(s * r * 0.6, -r * 0.5), f.Head + Pt(s * r * 1.8, -r * 1.0), f.Head + Pt(s * r * 1.6, -r * 2.4), 7, QColor(40, 30, 30));
        GlowEye(p, f.Head + Pt(s * r * 0.38, -r * 0.05), 2.3, QColor(255, 160, 30));
        // Three claws per hand, each a small Horn reaching further out and up; the hand is picked
        // by side.
        for (int k = 0; k < 3; ++k) // claws
            Horn(p, (s < 0 ? f.LeftHand : f.RightHand) + Pt(s * 2, -2), (s < 0 ? f.LeftHand : f.RightHand) + Pt(s * (4 + k * 2), -6 - k),
                (s < 0 ? f.LeftHand : f.RightHand) + Pt(s * (6 + k * 3), -9 - k * 2), 2.2);
    }
    Fill(p, Poly({ f.Head + Pt(-r * 0.5, r * 0.45), f.Head + Pt(r * 0.5, r * 0.45), f.Head + Pt(0, r * 0.8) }), QColor(255, 150, 40), 0.6);
}

// Ears go first, with dark inner discs set slightly lower, then head, muzzle, nose and mouth. The
// eyes are plain ellipses with highlights rather than Eye, with the pen cleared first.
void Bear(QPainter& p, Rng&)
{
    const QColor fur(125, 78, 42);
    for (const double s : { -1.0, 1.0 }) {
        Fill(p, Oval(Pt(60 + s * 30, 32), 12, 12), fur, 1.6);
        Fill(p, Oval(Pt(60 + s * 30, 33), 6, 6), fur.darker(150), 0);
    }
    Fill(p, Blob({ { 60, 24 }, { 88, 32 }, { 98, 58 }, { 90, 86 }, { 60, 102 }, { 30, 86 }, { 22, 58 }, { 32, 32 } }), fur, 1.8);
    Fill(p, Oval(Pt(60, 80), 19, 15), QColor(200, 160, 115), 1.3);
    Fill(p, Blob({ { 50, 70 }, { 60, 67 }, { 70, 70 }, { 60, 79 } }), QColor(30, 20, 20), 1.0);
    // One path holds two subpaths, a short vertical and a smile, since moveTo starts a new one;
    // Stroke draws both.
    Stroke(p, [] {
        QPainterPath m;
        m.moveTo(60, 79);
        m.lineTo(60, 86);
        m.moveTo(52, 88);
        m.quadTo(60, 93, 68, 88);
        return m;
    }(), QColor(40, 25, 20), 1.4);
    for (const double s : { -1.0, 1.0 }) {
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(20, 12, 10));
        p.drawEllipse(Pt(60 + s * 15, 56), 3.6, 3.8);
        p.setBrush(QColor(255, 255, 255, 200));
        p.drawEllipse(Pt(60 + s * 15 - 1, 55), 1, 1);
    }
}

// Seen from above: tail, four legs with three claws each, body and head, then fourteen random
// spots at two draws each, then slit eyes.
void Lizard(QPainter& p, Rng& rng)
{
    const QColor scale(95, 160, 65);
    Fill(p, Taper({ { 62, 76 }, { 66, 94 }, { 82, 106 }, { 100, 100 }, { 106, 86 } }, 15), scale, 1.3);
    for (const double s : { -1.0, 1.0 }) {
        Fill(p, Limb({ { 60 + s * 8, 44 }, { 60 + s * 22, 38 }, { 60 + s * 30, 28 } }, 6), scale, 1.2);
        Fill(p, Limb({ { 60 + s * 8, 72 }, { 60 + s * 22, 80 }, { 60 + s * 30, 92 } }, 7), scale, 1.2);
        for (int k = -1; k <= 1; ++k) {
            Line(p, Pt(60 + s * 30, 28), Pt(60 + s * (33 + k * 2), 22.0 + k * 4), scale.darker(200), 2);
            Line(p, Pt(60 + s * 30, 92), Pt(60 + s * (34 + k * 2), 96.0 + k * 4), scale.darker(200), 2);
        }
    }
    Fill(p, Blob({ { 60, 34 }, { 71, 46 }, { 72, 62 }, { 68, 80 }, { 60, 84 }, { 52, 80 }, { 48, 62 }, { 49, 46 } }), scale, 1.5);
    Fill(p, Blob({ { 60, 10 }, { 68, 18 }, { 70, 30 }, { 60, 38 }, { 50, 30 }, { 52, 18 } }), scale, 1.4);
    p.setPen(Qt::NoPen);
    for (int i = 0; i < 14; ++i) {
        p.setBrush(QColor(60, 110, 40, 200));
        p.drawEllipse(Pt(rng.Range(52, 68), rng.Range(42, 78)), 1.8, 1.8);
    }
    Eye(p, Pt(53, 23), 3.4, QColor(240, 200, 40), true);
    Eye(p, Pt(67, 23), 3.4, QColor(240, 200, 40), true);
}

// Drawn back to front: far wing, tail and tip, body, hind leg, neck, belly and foreleg with claws.
// Then horn, head, eye, nostril and breath, with the near wing mirrored over the body and spines
// along the back last. The neck tapers from 20 wide at the body to a point at the head.
void Dragon(QPainter& p, Rng& rng)
{
    const QColor red(195, 45, 35), membrane(140, 35, 35), belly(235, 195, 115);
    BatWing(p, Pt(66, 52), Pt(116, 6), membrane.darker(120), false);
    Fill(p, Taper({ { 86, 92 }, { 104, 106 }, { 116, 96 }, { 112, 80 } }, 14), red, 1.3);
    Fill(p, Poly({ { 112, 74 }, { 118, 84 }, { 108, 82 } }), red, 1.0);
    Fill(p, Blob({ { 50, 62 }, { 70, 54 }, { 88, 64 }, { 94, 84 }, { 82, 100 }, { 58, 98 }, { 46, 82 } }), red, 1.6);
    Fill(p, Limb({ { 82, 88 }, { 90, 100 }, { 82, 110 } }, 11), red, 1.3);
    Fill(p, Taper({ { 60, 70 }, { 44, 48 }, { 36, 32 } }, 20), red, 1.5);
    Fill(p, Taper({ { 46, 80 }, { 42, 56 }, { 36, 38 } }, 8), belly, 0.9);
    Fill(p, Limb({ { 54, 76 }, { 44, 86 }, { 38, 80 } }, 6), red, 1.2);
    for (int k = 0; k < 3; ++k)
        Line(p, Pt(38, 80), Pt(33.0 - k, 78.0 + k * 3), QColor(240, 230, 200), 1.3);
    for (int k = 0; k < 3; ++k)
        Line(p, Pt(82, 110), Pt(75.0 - k * 2, 112.0 + k * 0.5), QColor(240, 230, 200), 1.3);
    Horn(p, Pt(36, 22), Pt(44, 14), Pt(52, 8), 5);
    Fill(p, Blob({ { 12, 31 }, { 18, 22 }, { 30, 17 }, { 40, 21 }, { 43, 31 }, { 32, 38 }, { 16, 37 } }), red, 1.4);
    Eye(p, Pt(29, 25), 3, QColor(250, 210, 40), true);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(40, 10, 10));
    p.drawEllipse(Pt(15, 28), 1.4, 1);
    // Three small flames in a 10-wide box at the snout. Flames grow up from the box's bottom, so
    // they rise from y 44.
    Flames(p, rng, QRectF(2, 34, 10, 10), 3, 1.0);
    BatWing(p, Pt(58, 52), Pt(22, 2), membrane, true);
    for (int i = 0; i < 5; ++i) // spines along the back
        Fill(p, Poly({ Pt(46.0 + i * 8, 50.0 + i * 2), Pt(50.0 + i * 8, 42.0 + i * 2), Pt(52.0 + i * 8, 52.0 + i * 2) }), QColor(240, 200, 120), 0.8);
}

// The funnel narrows from its top edge (x 14 to 106) to a 12-wide stem at the bottom.
void AirElemental(QPainter& p, Rng& rng)
{
    QPainterPath funnel;
    funnel.moveTo(14, 22);
    funnel.cubicTo(40, 30, 80, 30, 106, 22);
    funnel.cubicTo(90, 60, 70, 80, 66, 112);
    funnel.lineTo(54, 112);
    funnel.cubicTo(50, 80, 30, 60, 14, 22);
    Flat(p, funnel, Vertical(20, 112, { { 0, QColor(210, 235, 255, 200) }, { 1, QColor(150, 190, 230, 120) } }));
    // Eleven arcs wind down the funnel, each 4 narrower, 10 less opaque and slightly thinner than
    // the last; the last has rx 6 at y 107. drawArc takes sixteenths of a degree, so each arc
    // covers 220° starting at 200°. sin(i) shifts each arc sideways by up to 3 to make it wobble.
    for (int i = 0; i < 11; ++i) {
        const double y = 22 + i * 8.5;
        const double rx = 46 - i * 4;
        p.setPen(QPen(QColor(255, 255, 255, 210 - i * 10), 1.8 - i * 0.08, Qt::SolidLine, Qt::RoundCap));
        p.setBrush(Qt::NoBrush);
        p.drawArc(QRectF(60 - rx + std::sin(i) * 3, y - 4, rx * 2, 8), 200 * 16, 220 * 16);
    }
    GlowEye(p, Pt(50, 42), 3.2, QColor(190, 240, 255));
    GlowEye(p, Pt(70, 42), 3.2, QColor(190, 240, 255));
    Fill(p, Oval(Pt(60, 54), 4, 5), QColor(60, 90, 130), 0);
    // Ten debris ovals scattered round the funnel, three draws each.
    for (int i = 0; i < 10; ++i) {
        const double a = rng.Range(0, 2 * Pi);
        const Pt at(60 + std::cos(a) * rng.Range(30, 50), 60 + std::sin(a) * rng.Range(20, 45));
        Fill(p, Oval(at, 2, 1.2), QColor(150, 170, 120), 0.6);
    }
}

// Each block is a rounded rectangle in stone: legs first, then torso, arms, fists and head, so
// later blocks overlap earlier ones.
void Golem(QPainter& p, Rng& rng)
{
    const QColor stone(145, 132, 115);
    auto block = [&](const QRectF& r) {
        QPainterPath path;
        path.addRoundedRect(r, 4, 4);
        Fill(p, path, stone, 1.6);
        return path;
    };
    block(QRectF(40, 80, 16, 32));
    block(QRectF(64, 80, 16, 32));
    const QPainterPath torso = block(QRectF(34, 42, 52, 44));
    block(QRectF(18, 44, 16, 30));
    block(QRectF(86, 44, 16, 30));
    block(QRectF(16, 72, 19, 22));
    block(QRectF(85, 72, 19, 22));
    block(QRectF(47, 18, 26, 24));
    p.setPen(QPen(QColor(50, 40, 35, 200), 1.1));
    // Nine cracks start anywhere on the torso and step downward three times. at += … moves the
    // point before each lineTo, so each step continues from the last.
    for (int i = 0; i < 9; ++i) {
        Pt at(rng.Range(36, 84), rng.Range(44, 84));
        QPainterPath crack;
        crack.moveTo(at);
        for (int k = 0; k < 3; ++k)
            crack.lineTo(at += Pt(rng.Range(-6, 6), rng.Range(2, 6)));
        p.setBrush(Qt::NoBrush);
        p.drawPath(crack);
    }
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(90, 130, 60, 200));
    p.drawEllipse(Pt(42, 46), 6, 3);
    p.drawEllipse(Pt(72, 20), 5, 2.5);
    GlowEye(p, Pt(54, 29), 2.6, QColor(255, 160, 40));
    GlowEye(p, Pt(66, 29), 2.6, QColor(255, 160, 40));
    // A rune glowing on its chest.
    Glow(p, Pt(60, 62), 12, QColor(255, 170, 60, 160));
    Stroke(p, Poly({ { 60, 54 }, { 66, 62 }, { 60, 70 }, { 54, 62 } }), QColor(255, 200, 90), 1.8);
}

// Four copies of one outline are drawn from deep red to near white, so the core is hottest and
// sits low.
void FireElemental(QPainter& p, Rng& rng)
{
    Glow(p, Pt(60, 64), 58, QColor(255, 120, 20, 150));
    const std::vector<Pt> outline = { { 60, 8 }, { 68, 26 }, { 80, 34 }, { 92, 12 }, { 98, 40 }, { 84, 60 }, { 82, 84 },
        { 92, 112 }, { 60, 114 }, { 28, 112 }, { 38, 84 }, { 36, 60 }, { 22, 40 }, { 28, 12 }, { 40, 34 }, { 52, 26 } };
    const QColor layers[] = { QColor(220, 50, 20), QColor(255, 140, 30), QColor(255, 220, 90), QColor(255, 255, 220) };
    for (int layer = 0; layer < 4; ++layer) {
        const double k = 1.0 - layer * 0.22;
        std::vector<Pt> pts;
        for (const Pt& pt : outline)
            pts.push_back(Pt(60, 74) + (pt - Pt(60, 74)) * k + Pt(0, layer * 4));
        Flat(p, Spline(pts, true), layers[layer]);
    }
    Flames(p, rng, QRectF(30, 92, 60, 22), 6, 1.0);
    Fill(p, Poly({ { 46, 46 }, { 56, 49 }, { 55, 53 }, { 47, 51 } }), QColor(90, 20, 10), 0);
    Fill(p, Poly({ { 74, 46 }, { 64, 49 }, { 65, 53 }, { 73, 51 } }), QColor(90, 20, 10), 0);
    Fill(p, Oval(Pt(60, 62), 5, 3), QColor(120, 30, 10), 0);
}

// A quadratic bow bulging left by bulge from its top–bottom midpoint, stroked dark then light,
// with two string lines meeting at pull.
void Bow(QPainter& p, Pt top, Pt bottom, double bulge, Pt pull)
{
    QPainterPath bow;
    bow.moveTo(top);
    bow.quadTo((top + bottom) / 2 + Pt(-bulge, 0), bottom);
    Stroke(p, bow, QColor(70, 40, 20), 4);
    Stroke(p, bow, QColor(160, 110, 60), 2.4);
    Line(p, top, pull, QColor(235, 235, 220), 0.8);
    Line(p, bottom, pull, QColor(235, 235, 220), 0.8);
}

// The cloak and the hair behind the head go down before Figure. The right hand at (66, 50) is also
// the bow's pull point, and the arrow, a Spear pointing left from (70, 50) to (14, 51), starts
// beside it.
void Elf(QPainter& p, Rng&)
{
    const QColor green(45, 120, 60);
    Fill(p, Blob({ { 46, 40 }, { 74, 40 }, { 82, 80 }, { 86, 108 }, { 60, 104 }, { 34, 108 }, { 38, 80 } }), green.darker(150), 1.3);
    Look look;
    look.Skin = QColor(242, 212, 182);
    look.Top = green;
    look.Arms = green;
    look.Legs = QColor(100, 75, 45);
    look.Bulk = 0.85;
    look.Eyes = QColor(40, 90, 60);
    Fill(p, Blob({ { 50, 18 }, { 70, 18 }, { 74, 40 }, { 70, 54 }, { 50, 54 }, { 46, 40 } }), QColor(240, 215, 110), 1.2);
    const Frame f = Figure(p, look, Pt(60, 112), 1.0, Pt(26, 52), Pt(66, 50), 10);
    const double r = f.HeadR;
    for (const double s : { -1.0, 1.0 })
        Fill(p, Poly({ f.Head + Pt(s * r * 0.8, -r * 0.1), f.Head + Pt(s * r * 1.7, -r * 0.75), f.Head + Pt(s * r * 0.85, r * 0.3) }), look.Skin, 1.0);
    Fill(p, Blob({ f.Head + Pt(-r * 0.95, -r * 0.1), f.Head + Pt(-r * 0.5, -r * 1.05), f.Head + Pt(r * 0.5, -r * 1.05),
             f.Head + Pt(r * 0.95, -r * 0.1), f.Head + Pt(r * 0.2, -r * 0.6) }),
        QColor(240, 215, 110), 1.0);
    Bow(p, Pt(28, 14), Pt(28, 92), 22, Pt(66, 50));
    Spear(p, Pt(70, 50), Pt(14, 51), QColor(150, 110, 60));
}

// Two coil arches rise on the left and middle, and the body climbs from the lower right to the
// head, with a belly strip and six fin spikes. Three wave rows at y 98, 104 and 110 are drawn last
// so they cover where coils and body meet the water.
void SeaSerpent(QPainter& p, Rng&)
{
    const QColor scales(45, 145, 125), belly(200, 220, 150);
    Fill(p, Limb({ { 8, 96 }, { 20, 74 }, { 34, 96 } }, 12), scales, 1.4);
    Fill(p, Limb({ { 40, 98 }, { 54, 78 }, { 68, 98 } }, 14), scales, 1.4);
    Fill(p, Taper({ { 96, 104 }, { 96, 70 }, { 72, 50 }, { 52, 36 } }, 20), scales, 1.5);
    Fill(p, Taper({ { 90, 104 }, { 89, 74 }, { 70, 56 }, { 54, 42 } }, 7), belly, 0);
    for (int i = 0; i < 6; ++i) // dorsal fin
        Fill(p, Poly({ Pt(98.0 - i * 6, 64.0 - i * 5), Pt(104.0 - i * 7, 56.0 - i * 6), Pt(96.0 - i * 7, 58.0 - i * 5) }), QColor(220, 120, 60), 0.8);
    Fill(p, Blob({ { 28, 36 }, { 36, 24 }, { 52, 22 }, { 60, 32 }, { 54, 42 }, { 40, 46 }, { 28, 44 } }), scales, 1.4);
    Fill(p, Poly({ { 28, 40 }, { 44, 42 }, { 40, 50 }, { 26, 46 } }), QColor(120, 30, 40), 1.0);
    Fill(p, Poly({ { 30, 41 }, { 32, 41 }, { 31, 44 } }), QColor(250, 250, 240), 0);
    Eye(p, Pt(44, 29), 3.2, QColor(250, 220, 60), true);
    Fill(p, Poly({ { 52, 22 }, { 62, 10 }, { 60, 26 } }), QColor(220, 120, 60), 0.8);
    for (int row = 0; row < 3; ++row) {
        QPainterPath wave;
        const double y = 98 + row * 6;
        wave.moveTo(0, y);
        // Crests start every 16 from x 0; the last ends at 128, past the 120 edge, so the row
        // spans the full width.
        for (double x = 0; x < Size; x += 16)
            wave.quadTo(x + 8, y - 5, x + 16, y);
        wave.lineTo(Size, Size);
        wave.lineTo(0, Size);
        wave.closeSubpath();
        Fill(p, wave, QColor(30, 80 + row * 20, 150), 0);
        // The crest repeats the wave's top edge without the closing sides, so only the top gets
        // the light line.
        Stroke(p, [&] {
            QPainterPath crest;
            crest.moveTo(0, y);
            for (double x = 0; x < Size; x += 16)
                crest.quadTo(x + 8, y - 5, x + 16, y);
            return crest;
        }(), QColor(230, 245, 255, 200), 1.2);
    }
}

void Hooded(QPainter& p, const Frame& f, const QColor& cloth)
{
    // A five-point hood reaching 1.4 radii to each side, 1.6 above the head centre and 1.3 below
    // it.
    const double r = f.HeadR;
    Fill(p, Blob({ f.Head + Pt(-r * 1.4, r * 1.3), f.Head + Pt(-r * 1.3, -r * 0.4), f.Head + Pt(0, -r * 1.6),
             f.Head + Pt(r * 1.3, -r * 0.4), f.Head + Pt(r * 1.4, r * 1.3) }),
        cloth, 1.3);
}

// A robed figure with both hands raised. The hem triangles hang to 117, below the robe's end. The
// hood goes on after the body, with a skull face inside it; both are sized by the head radius.
void Undead(QPainter& p, Rng&)
{
    Glow(p, Pt(60, 50), 50, QColor(90, 255, 120, 90));
    Look look;
    look.Skin = QColor(200, 215, 180);
    look.Top = QColor(62, 72, 62);
    look.Arms = QColor(62, 72, 62);
    look.Robe = true;
    look.Face = false;
    const Frame f = Figure(p, look, Pt(60, 112), 1.0, Pt(24, 40), Pt(96, 40));
    // Tattered hem.
    for (int i = 0; i < 6; ++i)
        Fill(p, Poly({ Pt(38.0 + i * 8, 108), Pt(46.0 + i * 8, 108), Pt(42.0 + i * 8, 117) }), look.Top, 0);
    for (const Pt hand : { f.LeftHand, f.RightHand })
        for (int k = -1; k <= 1; ++k)
            Line(p, hand, hand + Pt(k * 4, -8), QColor(220, 230, 200), 1.5);
    Hooded(p, f, look.Top.darker(130));
    const double r = f.HeadR;
    Fill(p, Oval(f.Head + Pt(0, r * 0.1), r * 0.75, r * 0.85), QColor(230, 225, 205), 1.0);
    GlowEye(p, f.Head + Pt(-r * 0.3, 0), r * 0.2, QColor(120, 255, 120));
    GlowEye(p, f.Head + Pt(r * 0.3, 0), r * 0.2, QColor(120, 255, 120));
    for (int k = -2; k <= 2; ++k)
        Line(p, f.Head + Pt(k * r * 0.12, r * 0.55), f.Head + Pt(k * r * 0.12, r * 0.75), QColor(60, 60, 50), 0.8);
}

// The club is drawn after the figure here, so the right hand is drawn again over its grip. Bulk
// 1.7 with Head 0.85 gives a broad body under a small head of radius 8.5.
void Ogre(QPainter& p, Rng&)
{
    Look look;
    look.Skin = QColor(190, 145, 95);
    look.Top = QColor(180, 135, 88);
    look.Legs = QColor(165, 122, 80);
    look.Bulk = 1.7;
    look.Head = 0.85;
    look.Face = false;
    const Frame f = Figure(p, look, Pt(60, 113), 1.0, Pt(22, 86), Pt(100, 42), 15);
    Club(p, f.RightHand + Pt(0, 4), Pt(104, 2));
    Fill(p, Oval(f.Chest + Pt(0, 12), 19, 15), look.Skin.lighter(108), 1.2);
    Fill(p, Poly({ f.Hips + Pt(-19, -2), f.Hips + Pt(19, -2), f.Hips + Pt(15, 14), f.Hips + Pt(-15, 14) }), QColor(105, 75, 45), 1.3);
    Fill(p, Oval(f.RightHand, 4.5, 4.5), look.Skin, 1.1);
    const double r = f.HeadR;
    // A heavy single brow across both eyes.
    Line(p, f.Head + Pt(-r * 0.6, -r * 0.35), f.Head + Pt(r * 0.6, -r * 0.35), QColor(50, 30, 20), 2.2);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(30, 20, 10));
    p.drawEllipse(f.Head + Pt(-r * 0.32, -r * 0.1), 1.4, 1.4);
    p.drawEllipse(f.Head + Pt(r * 0.32, -r * 0.1), 1.4, 1.4);
    Fill(p, Oval(f.Head + Pt(0, r * 0.2), r * 0.25, r * 0.22), look.Skin.darker(110), 0.8);
    Fill(p, Poly({ f.Head + Pt(-r * 0.5, r * 0.5), f.Head + Pt(r * 0.5, r * 0.5), f.Head + Pt(r * 0.4, r * 0.75), f.Head + Pt(-r * 0.4, r * 0.75) }), QColor(70, 20, 20), 0.8);
    // Two tusks rising from the lower lip.
    for (const double s : { -1.0, 1.0 })
        Fill(p, Poly({ f.Head + Pt(s * r * 0.35, r * 0.7), f.Head + Pt(s * r * 0.2, r * 0.7), f.Head + Pt(s * r * 0.28, r * 0.4) }), QColor(250, 245, 225), 0);
}

// The sword goes behind, its hilt beside the right hand. The tabard's cross is two Flat bars. The
// plume is drawn before the helm so the helm covers its root, and the shield is centred on the
// left hand.
void Knight(QPainter& p, Rng&)
{
    const QColor steel(190, 196, 212);
    Sword(p, Pt(94, 60), 18, 46);
    Look look;
    look.Skin = steel;
    look.Top = steel;
    look.Arms = steel;
    look.Legs = steel.darker(110);
    look.Bulk = 1.15;
    look.Face = false;
    const Frame f = Figure(p, look, Pt(60, 112), 1.0, Pt(32, 72), Pt(94, 62), 11);
    // Tabard with a cross.
    const QPainterPath tabard = Poly({ f.Chest + Pt(-10, -10), f.Chest + Pt(10, -10), f.Chest + Pt(11, 30), f.Chest + Pt(-11, 30) });
    Fill(p, tabard, QColor(40, 60, 150), 1.2);
    Flat(p, Poly({ f.Chest + Pt(-2, -8), f.Chest + Pt(2, -8), f.Chest + Pt(2, 26), f.Chest + Pt(-2, 26) }), QColor(230, 190, 70));
    Flat(p, Poly({ f.Chest + Pt(-9, 2), f.Chest + Pt(9, 2), f.Chest + Pt(9, 6), f.Chest + Pt(-9, 6) }), QColor(230, 190, 70));
    // Great helm with a plume.
    const double r = f.HeadR;
    Fill(p, Taper({ f.Head + Pt(0, -r * 1.0), f.Head + Pt(r * 0.8, -r * 2.0), f.Head + Pt(r * 2.0, -r * 1.6) }, 7), QColor(200, 30, 40), 1.0);
    QPainterPath helm;
    helm.addRoundedRect(QRectF(f.Head.x() - r * 1.0, f.Head.y() - r * 1.15, r * 2.0, r * 2.3), r * 0.6, r * 0.6);
    Fill(p, helm, steel, 1.4);
    Line(p, f.Head + Pt(-r * 0.75, -r * 0.05), f.Head + Pt(r * 0.75, -r * 0.05), QColor(20, 20, 30), 2.2);
    Line(p, f.Head + Pt(0, -r * 0.05), f.Head + Pt(0, r * 1.0), steel.darker(160), 1.0);
    Shield(p, Pt(32, 74), 15, QColor(40, 60, 150), QColor(230, 190, 70));
}

// A head alone: ears first, then hair over the top, eyes with dark brows over them, nose and
// mouth. Tusks come last, with their wide base at the jaw and their tips pointing up.
void OrcGoblin(QPainter& p, Rng&)
{
    const QColor skin(115, 155, 65);
    for (const double s : { -1.0, 1.0 })
        Fill(p, Poly({ { 60 + s * 28, 44 }, { 60 + s * 56, 28 }, { 60 + s * 30, 62 } }), skin, 1.5);
    Fill(p, Blob({ { 60, 20 }, { 84, 28 }, { 92, 54 }, { 88, 82 }, { 72, 100 }, { 60, 102 }, { 48, 100 }, { 32, 82 }, { 28, 54 }, { 36, 28 } }), skin, 1.8);
    Fill(p, Blob({ { 40, 24 }, { 60, 14 }, { 80, 24 }, { 70, 30 }, { 60, 26 }, { 50, 30 } }), QColor(40, 30, 25), 1.0);
    for (const double s : { -1.0, 1.0 }) {
        Eye(p, Pt(60 + s * 14, 52), 6, QColor(240, 200, 30));
        Fill(p, Poly({ { 60 + s * 4, 44 }, { 60 + s * 24, 40 }, { 60 + s * 22, 46 }, { 60 + s * 6, 48 } }), skin.darker(170), 0.6);
    }
    Fill(p, Blob({ { 60, 56 }, { 68, 70 }, { 60, 74 }, { 52, 70 } }), skin.darker(115), 1.2);
    const QPainterPath mouth = Blob({ { 40, 82 }, { 60, 86 }, { 80, 82 }, { 72, 92 }, { 48, 92 } });
    Fill(p, mouth, QColor(60, 20, 20), 1.2);
    for (const double s : { -1.0, 1.0 })
        Horn(p, Pt(60 + s * 13, 91), Pt(60 + s * 14, 84), Pt(60 + s * 12, 74), 6, QColor(245, 235, 200));
}

// Drawn back to front: far wing, tail with tuft, body, hind legs, white chest, foreleg with
// talons, head, beak and eye, with the near wing last over the body.
void Griffin(QPainter& p, Rng&)
{
    const QColor feathers(160, 110, 55), body(205, 160, 90), beak(245, 195, 60);
    FeatherWing(p, Pt(70, 50), Pt(114, 6), feathers.darker(125), false);
    Fill(p, Taper({ { 98, 86 }, { 112, 70 }, { 108, 54 } }, 6), body, 1.1);
    Fill(p, Oval(Pt(108, 52), 4, 5), feathers.darker(150), 1.0);
    Fill(p, Blob({ { 46, 66 }, { 72, 60 }, { 96, 70 }, { 100, 88 }, { 86, 100 }, { 60, 98 }, { 46, 86 } }), body, 1.6);
    Fill(p, Limb({ { 88, 90 }, { 94, 104 }, { 84, 112 } }, 10), body, 1.3);
    Fill(p, Limb({ { 66, 92 }, { 68, 104 }, { 60, 112 } }, 9), body.darker(110), 1.3);
    Fill(p, Blob({ { 40, 78 }, { 36, 56 }, { 32, 38 }, { 46, 32 }, { 56, 50 }, { 60, 72 } }), QColor(240, 235, 220), 1.4);
    Fill(p, Limb({ { 48, 76 }, { 38, 82 }, { 30, 74 } }, 5), beak.darker(110), 1.1);
    for (int k = 0; k < 3; ++k)
        Line(p, Pt(30, 74), Pt(25.0 + k, 70.0 + k * 3), QColor(40, 30, 20), 1.3);
    Fill(p, Blob({ { 24, 32 }, { 30, 22 }, { 42, 20 }, { 50, 30 }, { 44, 40 }, { 34, 42 } }), QColor(245, 242, 232), 1.3);
    Fill(p, Taper({ { 28, 28 }, { 16, 32 }, { 17, 40 } }, 8), beak, 1.0);
    Eye(p, Pt(35, 28), 2.8, QColor(230, 150, 30));
    FeatherWing(p, Pt(60, 54), Pt(98, 8), feathers, false);
}

// Wings behind, then plinth, body, haunches, arms, claws on the plinth edge, horns and ears. The
// head goes after its horns so it covers their roots.
void Gargoyle(QPainter& p, Rng&)
{
    const QColor stone(125, 125, 138);
    BatWings(p, Pt(48, 52), Pt(12, 10), Pt(72, 52), Pt(108, 10), stone.darker(130));
    QPainterPath plinth;
    plinth.addRect(QRectF(26, 96, 68, 18));
    Fill(p, plinth, QColor(105, 100, 95), 1.4);
    Line(p, Pt(26, 100), Pt(94, 100), QColor(150, 145, 140), 1.2);
    Fill(p, Blob({ { 44, 62 }, { 60, 52 }, { 76, 62 }, { 80, 86 }, { 60, 96 }, { 40, 86 } }), stone, 1.6);
    for (const double s : { -1.0, 1.0 }) {
        Fill(p, Oval(Pt(60 + s * 18, 86), 9, 10), stone.darker(110), 1.3);
        Fill(p, Limb({ { 60 + s * 14, 62 }, { 60 + s * 22, 76 }, { 60 + s * 10, 92 } }, 6), stone, 1.2);
        for (int k = -1; k <= 1; ++k)
            Line(p, Pt(60 + s * 14 + k * 3, 95), Pt(60 + s * 14 + k * 4, 99), QColor(40, 40, 45), 1.4);
        Horn(p, Pt(60 + s * 7, 32), Pt(60 + s * 14, 24), Pt(60 + s * 12, 16), 5, stone.lighter(115));
        Fill(p, Poly({ { 60 + s * 10, 38 }, { 60 + s * 20, 30 }, { 60 + s * 12, 44 } }), stone, 1.0);
    }
    Fill(p, Blob({ { 60, 30 }, { 72, 38 }, { 70, 52 }, { 60, 56 }, { 50, 52 }, { 48, 38 } }), stone, 1.4);
    GlowEye(p, Pt(55, 41), 2.2, QColor(255, 60, 40));
    GlowEye(p, Pt(65, 41), 2.2, QColor(255, 60, 40));
    Fill(p, Poly({ { 54, 49 }, { 66, 49 }, { 60, 53 } }), QColor(40, 30, 35), 0.6);
}

// Hunch 1 drops the shoulders 12 and the head 15.6. Hair strands go down before the hood, so only
// their ends below its rim show. Then come face, hooked nose, yellow eyes, a wart and fingers on
// the left hand.
void Hag(QPainter& p, Rng&)
{
    Staff(p, Pt(94, 114), Pt(96, 22), QColor(140, 255, 120));
    Look look;
    look.Skin = QColor(150, 175, 110);
    look.Top = QColor(55, 50, 60);
    look.Arms = QColor(55, 50, 60);
    look.Robe = true;
    look.Hunch = 1.0;
    look.Face = false;
    const Frame f = Figure(p, look, Pt(58, 112), 1.0, Pt(28, 62), Pt(94, 58));
    const double r = f.HeadR;
    for (int i = 0; i < 5; ++i)
        Fill(p, Taper({ f.Head + Pt(-r + i * r * 0.5, -r * 0.4), f.Head + Pt(-r * 1.1 + i * r * 0.55, r * 1.0), f.Head + Pt(-r * 1.3 + i * r * 0.65, r * 2.0) }, 4),
            QColor(190, 190, 185), 0.6);
    Hooded(p, f, QColor(40, 35, 45));
    Fill(p, Oval(f.Head + Pt(0, r * 0.15), r * 0.72, r * 0.85), look.Skin, 1.1);
    Fill(p, Taper({ f.Head + Pt(0, -r * 0.1), f.Head + Pt(r * 0.05, r * 0.45), f.Head + Pt(-r * 0.25, r * 0.75) }, r * 0.45), look.Skin.darker(110), 0.9);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 230, 60));
    p.drawEllipse(f.Head + Pt(-r * 0.32, -r * 0.05), r * 0.14, r * 0.12);
    p.drawEllipse(f.Head + Pt(r * 0.32, -r * 0.05), r * 0.14, r * 0.12);
    p.setBrush(look.Skin.darker(150));
    p.drawEllipse(f.Head + Pt(r * 0.4, r * 0.55), 1.2, 1.2);
    for (int k = -1; k <= 2; ++k)
        Line(p, f.LeftHand, f.LeftHand + Pt(-5, k * 3.0), look.Skin.darker(140), 1.2);
}

// Tail and spear go behind, and a cross strap runs from the left shoulder to the hip. The snout
// blob reaches 1.9 radii right of the head centre and covers the default head. Mouth, eye and
// crest spikes are placed on it.
void LizardMan(QPainter& p, Rng&)
{
    const QColor scales(90, 150, 80);
    Fill(p, Taper({ { 64, 76 }, { 80, 96 }, { 100, 104 }, { 114, 96 } }, 12), scales, 1.3);
    Spear(p, Pt(94, 114), Pt(94, 10));
    Look look;
    look.Skin = scales;
    look.Top = scales;
    look.Legs = scales.darker(110);
    look.Face = false;
    const Frame f = Figure(p, look, Pt(60, 112), 1.0, Pt(34, 74), Pt(94, 58), 12);
    Fill(p, Poly({ f.Hips + Pt(-12, -4), f.Hips + Pt(12, -4), f.Hips + Pt(10, 10), f.Hips + Pt(-10, 10) }), QColor(130, 90, 50), 1.2);
    Line(p, f.LeftShoulder, f.Hips + Pt(10, -4), QColor(110, 75, 40), 2.5);
    const double r = f.HeadR;
    Fill(p, Blob({ f.Head + Pt(-r * 0.8, -r * 0.5), f.Head + Pt(r * 0.4, -r * 1.0), f.Head + Pt(r * 1.9, -r * 0.1),
             f.Head + Pt(r * 1.9, r * 0.5), f.Head + Pt(r * 0.2, r * 0.9), f.Head + Pt(-r * 0.8, r * 0.6) }),
        scales, 1.3);
    Line(p, f.Head + Pt(r * 0.3, r * 0.35), f.Head + Pt(r * 1.85, r * 0.25), scales.darker(220), 1.0);
    Eye(p, f.Head + Pt(r * 0.1, -r * 0.35), r * 0.28, QColor(240, 200, 40), true);
    for (int i = 0; i < 4; ++i)
        Fill(p, Poly({ f.Head + Pt(-r * 0.6 + i * r * 0.3, -r * 0.7 - i * r * 0.05), f.Head + Pt(-r * 0.55 + i * r * 0.3, -r * 1.25),
                 f.Head + Pt(-r * 0.35 + i * r * 0.3, -r * 0.8) }),
            QColor(200, 90, 50), 0.6);
    Shield(p, Pt(34, 74), 14, QColor(140, 100, 55), QColor(90, 60, 30), true);
}

// The axe goes behind with its grip at the right hand. Horns sweep out to 2.2 radii and up.
// Glowing eyes, a light muzzle, nostrils and an unfilled ring below them follow.
void Minotaur(QPainter& p, Rng&)
{
    const QColor hide(125, 78, 45);
    Axe(p, Pt(96, 64), 14, 52, true);
    Look look;
    look.Skin = hide;
    look.Top = hide;
    look.Legs = hide.darker(130);
    look.Bulk = 1.4;
    look.Face = false;
    const Frame f = Figure(p, look, Pt(60, 112), 1.0, Pt(26, 80), Pt(96, 64), 13);
    Fill(p, Poly({ f.Hips + Pt(-15, -3), f.Hips + Pt(15, -3), f.Hips + Pt(12, 12), f.Hips + Pt(-12, 12) }), QColor(90, 60, 40), 1.2);
    const double r = f.HeadR;
    for (const double s : { -1.0, 1.0 }) {
        Horn(p, f.Head + Pt(s * r * 0.7, -r * 0.6), f.Head + Pt(s * r * 2.2, -r * 0.9), f.Head + Pt(s * r * 2.1, -r * 2.0), 6);
        Fill(p, Oval(f.Head + Pt(s * r * 1.2, -r * 0.1), r * 0.45, r * 0.22), hide, 1.0);
        GlowEye(p, f.Head + Pt(s * r * 0.38, -r * 0.2), 1.6, QColor(255, 60, 40));
    }
    Fill(p, Oval(f.Head + Pt(0, r * 0.6), r * 0.62, r * 0.45), QColor(170, 125, 95), 1.1);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(30, 15, 10));
    p.drawEllipse(f.Head + Pt(-r * 0.25, r * 0.6), 1.4, 1.2);
    p.drawEllipse(f.Head + Pt(r * 0.25, r * 0.6), 1.4, 1.2);
    p.setPen(QPen(QColor(230, 190, 70), 1.4));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(f.Head + Pt(0, r * 0.95), 2.6, 2.6);
}

// A body fading to transparent at the bottom over a pink glow, with three hollow dark ovals for
// eyes and mouth.
void Spirit(QPainter& p, Rng&)
{
    Glow(p, Pt(60, 54), 52, QColor(220, 60, 140, 120));
    const QPainterPath body = Blob({ { 60, 20 }, { 74, 30 }, { 78, 48 }, { 102, 46 }, { 82, 60 }, { 80, 84 }, { 90, 112 },
        { 70, 100 }, { 58, 110 }, { 48, 92 }, { 40, 62 }, { 18, 48 }, { 44, 46 }, { 46, 30 } });
    Flat(p, body, Vertical(20, 112, { { 0, QColor(240, 140, 200, 230) }, { 0.6, QColor(180, 40, 120, 170) }, { 1, QColor(120, 20, 80, 0) } }));
    Stroke(p, body, QColor(255, 190, 230, 120), 1.0);
    Fill(p, Oval(Pt(53, 38), 4, 6), QColor(40, 0, 20), 0);
    Fill(p, Oval(Pt(67, 38), 4, 6), QColor(40, 0, 20), 0);
    Fill(p, Oval(Pt(60, 52), 4, 7), QColor(40, 0, 20), 0);
}

// The sheet rises from (28, 100) over a dome and down to (92, 100), then four pairs of scallops
// walk back left 16 at a time. The −2 for i == 3 makes the last one end at (28, 100), exactly
// where it started. The lower curve controls alternate between 110 and 114.
void Ghost(QPainter& p, Rng&)
{
    Glow(p, Pt(60, 60), 54, QColor(170, 200, 255, 110));
    QPainterPath sheet;
    sheet.moveTo(28, 100);
    sheet.cubicTo(26, 60, 30, 16, 60, 16);
    sheet.cubicTo(90, 16, 94, 60, 92, 100);
    for (int i = 0; i < 4; ++i) {
        const double x = 92 - i * 16;
        sheet.quadTo(x - 4, 110 + (i % 2) * 4, x - 8, 102);
        sheet.quadTo(x - 12, 94, x - 16, 102 - (i == 3 ? 2 : 0));
    }
    sheet.closeSubpath();
    Flat(p, sheet, Vertical(16, 110, { { 0, QColor(250, 252, 255, 245) }, { 1, QColor(200, 215, 245, 200) } }));
    Stroke(p, sheet, QColor(120, 140, 190), 1.4);
    Fill(p, Limb({ { 30, 56 }, { 18, 60 }, { 14, 52 } }, 8), QColor(240, 245, 255), 1.1);
    Fill(p, Limb({ { 90, 56 }, { 102, 60 }, { 106, 52 } }, 8), QColor(240, 245, 255), 1.1);
    Fill(p, Oval(Pt(50, 44), 5, 7), QColor(20, 20, 40), 0);
    Fill(p, Oval(Pt(70, 44), 5, 7), QColor(20, 20, 40), 0);
    Fill(p, Oval(Pt(60, 62), 6, 8), QColor(20, 20, 40), 0);
}

// Neck, head and ear follow a fixed layout facing left.
void HorseHead(QPainter& p, const QColor& coat, const QColor& mane, bool horn)
{
    Fill(p, Blob({ { 50, 30 }, { 72, 40 }, { 98, 78 }, { 106, 118 }, { 62, 118 }, { 58, 74 }, { 46, 56 } }), coat, 1.6);
    Fill(p, Blob({ { 20, 58 }, { 22, 44 }, { 34, 30 }, { 50, 26 }, { 60, 36 }, { 56, 52 }, { 40, 62 }, { 26, 66 } }), coat, 1.6);
    Fill(p, Poly({ { 48, 28 }, { 54, 12 }, { 58, 30 } }), coat, 1.3);
    for (int i = 0; i < 6; ++i) {
        // An invalid mane colour gives a darker coat shade. Otherwise (i % 3)/2 cycles the blend
        // through 0, 0.5 and 1.
        const QColor c = mane.isValid() ? Mix(mane, mane.lighter(140), (i % 3) / 2.0) : coat.darker(150);
        // Tufts step 7 right and 10 down the neck from (56, 28).
        const Pt base(56.0 + i * 7, 28.0 + i * 10);
        Fill(p, Taper({ base, base + Pt(12, 4), base + Pt(22, 14) }, 12), c, 1.0);
    }
    Eye(p, Pt(42, 40), 3.2, QColor(60, 40, 30));
    p.setPen(Qt::NoPen);
    p.setBrush(coat.darker(250));
    p.drawEllipse(Pt(25, 56), 2.2, 1.6);
    Line(p, Pt(24, 64), Pt(36, 62), coat.darker(200), 1.1);
    // The horn gets four grooves at fifths of its length and a glow at its tip.
    if (horn) {
        const QPainterPath spiral = Taper({ { 42, 28 }, { 34, 14 }, { 26, 0 } }, 8);
        Fill(p, spiral, QColor(250, 210, 90), 1.0);
        for (int i = 1; i < 5; ++i) {
            const Pt at = Pt(42, 28) + (Pt(26, 0) - Pt(42, 28)) * (i / 5.0);
            Line(p, at + Pt(-3.5 + i * 0.6, 0), at + Pt(3.5 - i * 0.6, -2.5), QColor(200, 150, 40), 0.9);
        }
        Glow(p, Pt(26, 2), 8, QColor(255, 240, 180, 200));
    }
}

// Ten sparkles, three draws each, go down before the head so it covers those behind it.
void Unicorn(QPainter& p, Rng& rng)
{
    for (int i = 0; i < 10; ++i)
        Sparkle(p, Pt(rng.Range(8, 112), rng.Range(8, 80)), rng.Range(2, 4), QColor(255, 230, 255));
    HorseHead(p, QColor(245, 245, 252), QColor(210, 150, 230), true);
}

// The web goes first: twelve spokes every 30° run 90 long, past the edges, and five rings sit
// every 12.
void Spider(QPainter& p, Rng&)
{
    p.setPen(QPen(QColor(220, 220, 240, 60), 0.8));
    p.setBrush(Qt::NoBrush);
    for (int i = 0; i < 12; ++i)
        p.drawLine(Pt(60, 56), Pt(60 + std::cos(i * Pi / 6) * 90, 56 + std::sin(i * Pi / 6) * 90));
    for (int ring = 1; ring < 6; ++ring)
        p.drawEllipse(Pt(60, 56), ring * 12.0, ring * 12.0);
    const QColor black(85, 68, 88);
    // Each row holds base, knee and tip for a left leg; 60 + s·(x − 60) mirrors it to the right.
    // Legs go before the body, which covers their roots.
    const double legs[4][6] = { { 50, 38, 30, 20, 22, 4 }, { 49, 43, 22, 34, 8, 30 }, { 49, 48, 22, 58, 8, 74 }, { 50, 52, 30, 76, 24, 104 } };
    for (const auto& leg : legs)
        for (const double s : { -1.0, 1.0 }) {
            const Pt base(60 + s * (leg[0] - 60), leg[1]), knee(60 + s * (leg[2] - 60), leg[3]), tip(60 + s * (leg[4] - 60), leg[5]);
            Fill(p, Limb({ base, knee }, 4.5), black, 1.0);
            Fill(p, Limb({ knee, tip }, 3.2), black, 1.0);
        }
    Fill(p, Oval(Pt(60, 74), 20, 25), black, 1.6);
    Fill(p, Oval(Pt(60, 44), 13, 12), black, 1.6);
    Fill(p, Poly({ { 53, 64 }, { 67, 64 }, { 61, 74 }, { 67, 84 }, { 53, 84 }, { 59, 74 } }), QColor(210, 30, 30), 0.8);
    // Four eyes in a row, the middle two raised by 2.
    for (int i = 0; i < 4; ++i)
        GlowEye(p, Pt(54 + i * 4, 40 - (i == 1 || i == 2 ? 2 : 0)), 1.3, QColor(255, 60, 60));
    for (const double s : { -1.0, 1.0 })
        Horn(p, Pt(60 + s * 4, 54), Pt(60 + s * 5, 58), Pt(60 + s * 3, 61), 3, QColor(200, 190, 170));
}

// Both wings spread wide behind, then five tail feathers fan down. Body, paler breast, and yellow
// legs with three talons each follow, then head, beak, eyes and brows.
void Roc(QPainter& p, Rng&)
{
    const QColor brown(140, 90, 50), gold(225, 185, 95);
    FeatherWing(p, Pt(52, 46), Pt(2, 20), brown, true);
    FeatherWing(p, Pt(68, 46), Pt(118, 20), brown, false);
    for (int i = -2; i <= 2; ++i)
        Fill(p, Taper({ { 60.0 + i * 3, 78 }, { 60.0 + i * 6, 94 }, { 60.0 + i * 8, 106 } }, 8), brown.darker(115), 1.0);
    Fill(p, Oval(Pt(60, 60), 15, 24), brown, 1.6);
    Fill(p, Oval(Pt(60, 66), 9, 14), brown.lighter(130), 0);
    for (const double s : { -1.0, 1.0 }) {
        Fill(p, Limb({ { 60 + s * 7, 80 }, { 60 + s * 9, 92 } }, 5), QColor(240, 200, 60), 1.0);
        for (int k = -1; k <= 1; ++k)
            Horn(p, Pt(60 + s * 9, 92), Pt(60 + s * 9 + k * 3, 96), Pt(60 + s * 9 + k * 4, 100), 2.4, QColor(40, 30, 20));
    }
    Fill(p, Blob({ { 60, 18 }, { 72, 26 }, { 72, 40 }, { 60, 46 }, { 48, 40 }, { 48, 26 } }), gold, 1.4);
    Fill(p, Taper({ { 60, 32 }, { 60, 42 }, { 56, 48 } }, 9), QColor(250, 200, 50), 1.0);
    for (const double s : { -1.0, 1.0 }) {
        Eye(p, Pt(60 + s * 6, 29), 2.6, QColor(230, 120, 20));
        Line(p, Pt(60 + s * 2, 25), Pt(60 + s * 10, 26), QColor(90, 60, 30), 1.6);
    }
}

void Bone(QPainter& p, Pt a, Pt b, double width)
{
    Line(p, a, b, QColor(60, 55, 45), width + 2);
    Line(p, a, b, QColor(238, 232, 215), width);
    for (const Pt end : { a, b }) {
        p.setPen(QPen(QColor(60, 55, 45), 1));
        p.setBrush(QColor(238, 232, 215));
        p.drawEllipse(end, width * 0.7, width * 0.7);
    }
}

// The spine is six short bones and the ribs four pairs stroked dark then light. Pelvis, legs and
// arms follow, then a round shield at the left arm. The skull comes last, over the top of the
// spine.
void Skeleton(QPainter& p, Rng&)
{
    Sword(p, Pt(90, 62), 20, 40, QColor(170, 170, 160));
    const QColor bone(238, 232, 215);
    for (int i = 0; i < 6; ++i)
        Bone(p, Pt(60, 38.0 + i * 6), Pt(60, 42.0 + i * 6), 3);
    for (int i = 0; i < 4; ++i) {
        const double y = 46 + i * 6;
        for (const double s : { -1.0, 1.0 }) {
            QPainterPath rib;
            rib.moveTo(60, y);
            rib.cubicTo(60 + s * 16, y - 3, 60 + s * 16, y + 6, 60 + s * 6, y + 7);
            Stroke(p, rib, QColor(60, 55, 45), 4);
            Stroke(p, rib, bone, 2.2);
        }
    }
    Fill(p, Blob({ { 48, 76 }, { 60, 72 }, { 72, 76 }, { 68, 84 }, { 60, 82 }, { 52, 84 } }), bone, 1.2);
    for (const double s : { -1.0, 1.0 }) {
        Bone(p, Pt(60 + s * 7, 84), Pt(60 + s * 9, 98), 3);
        Bone(p, Pt(60 + s * 9, 98), Pt(60 + s * 11, 110), 2.6);
        Bone(p, Pt(60 + s * 5, 40), Pt(60 + s * 16, 42), 2.6);
        Bone(p, Pt(60 + s * 16, 42), Pt(60 + s * 22, 54), 2.6);
    }
    Bone(p, Pt(38, 54), Pt(32, 66), 2.4);
    Bone(p, Pt(82, 54), Pt(90, 60), 2.4);
    Shield(p, Pt(32, 70), 13, QColor(100, 80, 60), QColor(70, 50, 40), true);
    Fill(p, Blob({ { 60, 12 }, { 71, 18 }, { 72, 30 }, { 66, 38 }, { 54, 38 }, { 48, 30 }, { 49, 18 } }), bone, 1.4);
    Fill(p, Oval(Pt(55, 25), 3.6, 4), QColor(25, 20, 25), 0);
    Fill(p, Oval(Pt(65, 25), 3.6, 4), QColor(25, 20, 25), 0);
    Fill(p, Poly({ { 58.5, 32 }, { 61.5, 32 }, { 60, 29 } }), QColor(25, 20, 25), 0);
    for (int k = -2; k <= 2; ++k)
        Line(p, Pt(60 + k * 2.2, 35), Pt(60 + k * 2.2, 38), QColor(60, 55, 45), 0.8);
}

// Default skin and face, with a belt across the hips, a helmet with nasal and a round shield at
// the left hand.
void Swordsman(QPainter& p, Rng&)
{
    Sword(p, Pt(92, 54), 24, 44);
    Look look;
    look.Top = QColor(140, 95, 55);
    look.Arms = QColor(150, 150, 160);
    look.Legs = QColor(70, 60, 50);
    look.Bulk = 1.1;
    const Frame f = Figure(p, look, Pt(60, 112), 1.0, Pt(32, 72), Pt(92, 56), 11);
    Line(p, f.Hips + Pt(-11, -4), f.Hips + Pt(11, -4), QColor(70, 45, 25), 3);
    Helmet(p, f, QColor(170, 175, 185));
    Shield(p, Pt(32, 72), 15, QColor(170, 40, 40), QColor(230, 200, 90), true);
}

// A short brown Sword shape goes behind the figure at 42°, and both hands are raised close
// together.
void Ninja(QPainter& p, Rng&)
{
    const QColor cloth(35, 35, 45);
    Sword(p, Pt(80, 46), 42, 14, QColor(90, 60, 40));
    Look look;
    look.Skin = cloth;
    look.Top = cloth;
    look.Legs = cloth;
    look.Face = false;
    const Frame f = Figure(p, look, Pt(60, 112), 1.0, Pt(72, 48), Pt(84, 42), 13);
    Line(p, f.Hips + Pt(-11, -4), f.Hips + Pt(11, -4), QColor(180, 30, 30), 3);
    Fill(p, Taper({ f.Hips + Pt(-8, -4), f.Hips + Pt(-14, 6), f.Hips + Pt(-16, 16) }, 4), QColor(180, 30, 30), 0.6);
    // The katana: long, thin, slightly curved, held high.
    p.save();
    // The katana is drawn in the right hand's frame turned 38°, curving away from it, with an oval
    // guard at the hand.
    p.translate(f.RightHand);
    p.rotate(38);
    QPainterPath blade;
    blade.moveTo(-1.6, -2);
    blade.cubicTo(-2.5, -20, 0, -40, 4, -56);
    blade.lineTo(2, -52);
    blade.cubicTo(0, -38, 1.8, -20, 1.6, -2);
    blade.closeSubpath();
    Fill(p, blade, QColor(225, 230, 240), 0.8);
    Fill(p, Oval(Pt(0, 0), 4, 1.6), QColor(200, 170, 70), 0.6);
    p.restore();
    const double r = f.HeadR;
    // A skin band is the only visible face; it holds two eyes, and a mask tail trails off to the
    // right.
    Fill(p, Poly({ f.Head + Pt(-r * 0.8, -r * 0.3), f.Head + Pt(r * 0.8, -r * 0.3), f.Head + Pt(r * 0.75, r * 0.12), f.Head + Pt(-r * 0.75, r * 0.12) }),
        QColor(230, 190, 150), 0.6);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(20, 15, 15));
    p.drawEllipse(f.Head + Pt(-r * 0.35, -r * 0.08), 1.5, 1.2);
    p.drawEllipse(f.Head + Pt(r * 0.35, -r * 0.08), 1.5, 1.2);
    Fill(p, Taper({ f.Head + Pt(r * 0.8, -r * 0.4), f.Head + Pt(r * 1.6, -r * 0.2), f.Head + Pt(r * 2.2, r * 0.4) }, 3.5), cloth, 0.8);
}

// The cape goes behind, with the spear at the right hand. Braids hang to 3 radii below the head.
// The helmet has no nasal, and small white wings on its sides are each mirrored by side so they
// point outward.
void Valkyrie(QPainter& p, Rng&)
{
    Fill(p, Blob({ { 46, 40 }, { 74, 40 }, { 84, 80 }, { 88, 110 }, { 60, 106 }, { 32, 110 }, { 36, 80 } }), QColor(40, 60, 140), 1.3);
    Spear(p, Pt(94, 114), Pt(94, 8));
    Look look;
    look.Skin = QColor(242, 208, 178);
    look.Top = QColor(205, 210, 225);
    look.Legs = QColor(60, 70, 130);
    look.Bulk = 0.95;
    look.Eyes = QColor(40, 70, 130);
    const Frame f = Figure(p, look, Pt(60, 112), 1.0, Pt(32, 72), Pt(94, 56), 10);
    const double r = f.HeadR;
    for (const double s : { -1.0, 1.0 })
        Fill(p, Taper({ f.Head + Pt(s * r * 0.8, r * 0.2), f.Head + Pt(s * r * 1.0, r * 1.6), f.Head + Pt(s * r * 0.9, r * 3.0) }, 6), QColor(240, 200, 90), 1.0);
    Helmet(p, f, QColor(210, 215, 225), false);
    for (const double s : { -1.0, 1.0 })
        FeatherWing(p, f.Head + Pt(s * r * 0.8, -r * 0.6), f.Head + Pt(s * r * 2.4, -r * 1.8), QColor(250, 250, 255), s < 0);
    Shield(p, Pt(32, 74), 14, QColor(40, 60, 140), QColor(230, 200, 90), true);
}

// The club goes after the figure, with the hand drawn again over its grip. Stubble is a
// translucent oval, the brows slant down towards the middle, and a scar crosses the right eye.
void Thug(QPainter& p, Rng&)
{
    Look look;
    look.Skin = QColor(222, 172, 132);
    look.Top = QColor(150, 110, 70);
    look.Arms = QColor(232, 225, 210);
    look.Legs = QColor(75, 75, 85);
    look.Bulk = 1.25;
    const Frame f = Figure(p, look, Pt(60, 112), 1.0, Pt(28, 82), Pt(90, 46), 12);
    Club(p, f.RightHand + Pt(0, 3), Pt(80, 6));
    Fill(p, Oval(f.RightHand, 4.2, 4.2), look.Skin, 1.1);
    const double r = f.HeadR;
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(90, 70, 60, 90));
    p.drawEllipse(f.Head + Pt(0, r * 0.55), r * 0.7, r * 0.4);
    Line(p, f.Head + Pt(-r * 0.6, -r * 0.3), f.Head + Pt(-r * 0.1, -r * 0.2), QColor(50, 30, 20), 1.6);
    Line(p, f.Head + Pt(r * 0.6, -r * 0.3), f.Head + Pt(r * 0.1, -r * 0.2), QColor(50, 30, 20), 1.6);
    Line(p, f.Head + Pt(r * 0.35, -r * 0.7), f.Head + Pt(r * 0.6, r * 0.2), QColor(170, 80, 70), 1.0);
}

// Hunch 0.5 with both arms forward. A ragged shirt hem, a wound, one glowing eye and one dark
// socket, an open mouth, and a stitched scar across the brow.
void Zombie(QPainter& p, Rng&)
{
    Look look;
    look.Skin = QColor(135, 165, 110);
    look.Top = QColor(105, 90, 75);
    look.Legs = QColor(70, 72, 95);
    look.Hunch = 0.5;
    look.Face = false;
    const Frame f = Figure(p, look, Pt(60, 112), 1.0, Pt(36, 50), Pt(88, 54), 12);
    for (int i = 0; i < 4; ++i)
        Fill(p, Poly({ f.Hips + Pt(-10.0 + i * 6, -2), f.Hips + Pt(-5.0 + i * 6, -2), f.Hips + Pt(-7.5 + i * 6, 6) }), look.Top, 0);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(60, 45, 40));
    p.drawEllipse(f.Chest + Pt(5, 6), 3, 4);
    const double r = f.HeadR;
    GlowEye(p, f.Head + Pt(-r * 0.35, -r * 0.1), 1.6, QColor(230, 240, 180));
    Fill(p, Oval(f.Head + Pt(r * 0.35, -r * 0.1), r * 0.2, r * 0.2), QColor(30, 30, 20), 0);
    Fill(p, Oval(f.Head + Pt(0, r * 0.55), r * 0.3, r * 0.22), QColor(50, 20, 20), 0.6);
    Line(p, f.Head + Pt(-r * 0.7, -r * 0.65), f.Head + Pt(r * 0.1, -r * 0.85), QColor(60, 40, 40), 0.9);
    for (int k = 0; k < 4; ++k)
        Line(p, f.Head + Pt(-r * 0.6 + k * r * 0.22, -r * 0.9), f.Head + Pt(-r * 0.58 + k * r * 0.22, -r * 0.6), QColor(60, 40, 40), 0.8);
}

// Each leg entry is top x, top y, hoof x, hoof y, and the knee is their midpoint. Tail and legs go
// first, then body, neck, head, bridle and mane.
void WarHorse(QPainter& p, Rng&)
{
    const QColor coat(95, 62, 40), cloth(170, 30, 35), gold(230, 190, 80);
    Fill(p, Taper({ { 96, 58 }, { 112, 76 }, { 110, 100 } }, 12), coat.darker(150), 1.2);
    for (const auto& leg : { std::array<double, 4> { 50, 78, 46, 110 }, std::array<double, 4> { 58, 78, 60, 109 },
             std::array<double, 4> { 86, 76, 90, 110 }, std::array<double, 4> { 80, 78, 78, 110 } }) {
        Fill(p, Limb({ Pt(leg[0], leg[1]), Pt((leg[0] + leg[2]) / 2, (leg[1] + leg[3]) / 2), Pt(leg[2], leg[3]) }, 6.5), coat, 1.2);
        Fill(p, Oval(Pt(leg[2], leg[3] + 1), 4, 2.4), QColor(40, 30, 25), 1.0);
    }
    Fill(p, Oval(Pt(68, 64), 31, 17), coat, 1.6);
    Fill(p, Taper({ { 52, 64 }, { 42, 44 }, { 38, 28 } }, 26), coat, 1.5);
    Fill(p, Poly({ { 36, 20 }, { 40, 8 }, { 44, 22 } }), coat, 1.1);
    Fill(p, Blob({ { 8, 50 }, { 10, 40 }, { 22, 28 }, { 34, 18 }, { 46, 22 }, { 46, 34 }, { 30, 44 }, { 18, 56 }, { 10, 56 } }), coat, 1.5);
    Fill(p, Oval(Pt(12, 50), 6, 5.5), coat.darker(120), 1.0);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(25, 15, 10));
    p.drawEllipse(Pt(10, 47), 1.4, 1.2);
    Eye(p, Pt(35, 26), 2.4, QColor(40, 25, 20));
    Line(p, Pt(16, 46), Pt(38, 30), QColor(230, 190, 80), 1.4);
    Line(p, Pt(38, 30), Pt(44, 36), QColor(230, 190, 80), 1.4);
    Fill(p, Taper({ { 40, 18 }, { 46, 8 }, { 56, 4 } }, 7), cloth, 1.0);
    for (int i = 0; i < 4; ++i)
        Fill(p, Taper({ Pt(40.0 + i * 3, 24.0 + i * 9), Pt(48.0 + i * 3, 30.0 + i * 9), Pt(52.0 + i * 3, 38.0 + i * 9) }, 8), QColor(30, 20, 15), 0.8);
    // The caparison, scalloped, with a gold hem.
    QPainterPath caparison;
    caparison.moveTo(42, 54);
    caparison.cubicTo(60, 44, 84, 44, 100, 56);
    caparison.lineTo(100, 84);
    // The caparison's six scallops step left by 10 from x 100, the last ending at x 42, the same x
    // as its starting point.
    for (int i = 0; i < 6; ++i)
        caparison.quadTo(97.0 - i * 10, 92, 92.0 - i * 10, 84);
    caparison.lineTo(42, 80);
    caparison.closeSubpath();
    Fill(p, caparison, cloth, 1.3);
    Stroke(p, caparison, gold, 1.4);
    Fill(p, Oval(Pt(72, 66), 7, 7), gold, 1.0);
}

// The cape goes behind everything, with its red lining over it. The arms spread to the cape's
// edges at (16, 72) and (104, 72). The hair is a cap with a point 0.25 radius above the head
// centre.
void Vampire(QPainter& p, Rng&)
{
    QPainterPath cape;
    cape.moveTo(42, 32);
    cape.lineTo(60, 44);
    cape.lineTo(78, 32);
    cape.cubicTo(96, 40, 112, 56, 114, 72);
    cape.quadTo(104, 76, 100, 92);
    cape.quadTo(90, 96, 86, 112);
    cape.lineTo(34, 112);
    cape.quadTo(30, 96, 20, 92);
    cape.quadTo(16, 76, 6, 72);
    cape.cubicTo(8, 56, 24, 40, 42, 32);
    Fill(p, cape, QColor(30, 25, 35), 1.5);
    QPainterPath lining;
    lining.moveTo(60, 46);
    lining.cubicTo(80, 50, 100, 62, 106, 74);
    lining.quadTo(96, 80, 94, 94);
    lining.lineTo(26, 94);
    lining.quadTo(24, 80, 14, 74);
    lining.cubicTo(20, 62, 40, 50, 60, 46);
    Fill(p, lining, QColor(170, 20, 30), 1.0);
    Look look;
    look.Skin = QColor(232, 226, 232);
    look.Top = QColor(30, 28, 40);
    look.Arms = QColor(30, 28, 40);
    look.Legs = QColor(25, 22, 30);
    look.Face = false;
    const Frame f = Figure(p, look, Pt(60, 112), 1.0, Pt(16, 72), Pt(104, 72), 10);
    Fill(p, Poly({ f.Chest + Pt(-4, -10), f.Chest + Pt(4, -10), f.Chest + Pt(0, 6) }), QColor(245, 245, 245), 0.6);
    Fill(p, Oval(f.Chest + Pt(0, -6), 2, 2), QColor(200, 20, 30), 0.6);
    const double r = f.HeadR;
    Fill(p, Blob({ f.Head + Pt(-r * 0.98, -r * 0.1), f.Head + Pt(-r * 0.7, -r * 0.95), f.Head + Pt(r * 0.7, -r * 0.95),
             f.Head + Pt(r * 0.98, -r * 0.1), f.Head + Pt(r * 0.5, -r * 0.55), f.Head + Pt(0, -r * 0.25), f.Head + Pt(-r * 0.5, -r * 0.55) }),
        QColor(20, 15, 25), 1.0);
    GlowEye(p, f.Head + Pt(-r * 0.35, -r * 0.02), 1.6, QColor(255, 40, 40));
    GlowEye(p, f.Head + Pt(r * 0.35, -r * 0.02), 1.6, QColor(255, 40, 40));
    Line(p, f.Head + Pt(-r * 0.3, r * 0.48), f.Head + Pt(r * 0.3, r * 0.48), QColor(120, 20, 30), 1.1);
    for (const double s : { -1.0, 1.0 })
        Fill(p, Poly({ f.Head + Pt(s * r * 0.22, r * 0.5), f.Head + Pt(s * r * 0.08, r * 0.5), f.Head + Pt(s * r * 0.15, r * 0.78) }), QColor(255, 255, 250), 0);
}

// Staff behind, then the robed figure. Twelve random stars on the robe take two draws each. The
// beard goes on before the hat, and the hat's tall taper bends to the right.
void Wizard(QPainter& p, Rng& rng)
{
    Staff(p, Pt(94, 114), Pt(96, 18), QColor(120, 200, 255));
    Look look;
    look.Top = QColor(55, 60, 160);
    look.Arms = QColor(55, 60, 160);
    look.Robe = true;
    const Frame f = Figure(p, look, Pt(58, 112), 1.0, Pt(28, 50), Pt(94, 58));
    p.setPen(Qt::NoPen);
    for (int i = 0; i < 12; ++i) {
        p.setBrush(QColor(250, 230, 120));
        p.drawEllipse(Pt(rng.Range(42, 76), rng.Range(50, 104)), 1.1, 1.1);
    }
    Sparkle(p, f.LeftHand + Pt(-4, -8), 5, QColor(255, 240, 160));
    Beard(p, f, QColor(235, 235, 240), 2.0);
    const double r = f.HeadR;
    Fill(p, Oval(f.Head + Pt(0, -r * 0.7), r * 1.7, r * 0.4), look.Top, 1.2);
    Fill(p, Taper({ f.Head + Pt(0, -r * 0.9), f.Head + Pt(r * 0.3, -r * 2.2), f.Head + Pt(r * 1.3, -r * 3.2) }, r * 1.9), look.Top, 1.3);
    Sparkle(p, f.Head + Pt(r * 0.1, -r * 1.6), 2.5, QColor(250, 230, 120));
}

// The wings are translucent, and only the upper pair is outlined. The figure is scaled 0.55 with
// its feet at 92, so it floats above the ground shadow. Nine sparkles at three draws each are
// scattered below it.
void Pixie(QPainter& p, Rng& rng)
{
    Glow(p, Pt(60, 60), 40, QColor(200, 255, 200, 140));
    for (const double s : { -1.0, 1.0 }) {
        Flat(p, Blob({ { 60 + s * 2, 54 }, { 60 + s * 30, 26 }, { 60 + s * 40, 40 }, { 60 + s * 20, 60 } }), QColor(190, 240, 255, 150));
        Flat(p, Blob({ { 60 + s * 2, 62 }, { 60 + s * 26, 76 }, { 60 + s * 20, 88 }, { 60 + s * 6, 74 } }), QColor(255, 190, 240, 150));
        Stroke(p, Blob({ { 60 + s * 2, 54 }, { 60 + s * 30, 26 }, { 60 + s * 40, 40 }, { 60 + s * 20, 60 } }), QColor(255, 255, 255, 200), 0.8);
    }
    Look look;
    look.Top = QColor(90, 200, 110);
    look.Legs = QColor(232, 190, 150);
    look.Head = 1.3;
    look.Robe = true;
    const Frame f = Figure(p, look, Pt(60, 92), 0.55, Pt(44, 48), Pt(76, 48));
    const double r = f.HeadR;
    Fill(p, Blob({ f.Head + Pt(-r * 1.1, r * 0.3), f.Head + Pt(-r * 0.8, -r * 0.9), f.Head + Pt(0, -r * 1.2), f.Head + Pt(r * 0.8, -r * 0.9),
             f.Head + Pt(r * 1.1, r * 0.3), f.Head + Pt(0, -r * 0.5) }),
        QColor(255, 130, 190), 0.9);
    Sparkle(p, f.RightHand + Pt(6, -6), 4, QColor(255, 255, 200));
    for (int i = 0; i < 9; ++i)
        Sparkle(p, Pt(rng.Range(20, 100), rng.Range(70, 110)), rng.Range(1.5, 3), QColor(255, 255, 210));
}

// Moon and glow sit in the upper left. Then come tail, hindquarter, body, forelegs with paws, neck
// and pale throat, then the head pointing up-left towards the moon with ear, nose, mouth and eye.
void Wolf(QPainter& p, Rng&)
{
    // Sitting, nose raised to the moon.
    const QColor fur(115, 115, 132), pale(200, 200, 210);
    Fill(p, Oval(Pt(30, 28), 20, 20), QColor(245, 240, 215), 0);
    Glow(p, Pt(30, 28), 34, QColor(255, 250, 220, 100));
    Fill(p, Taper({ { 84, 104 }, { 102, 110 }, { 116, 100 } }, 15), fur.darker(115), 1.3);
    Fill(p, Blob({ { 60, 112 }, { 62, 86 }, { 76, 74 }, { 92, 84 }, { 96, 106 }, { 84, 112 } }), fur.darker(105), 1.5);
    Fill(p, Blob({ { 40, 112 }, { 38, 88 }, { 42, 66 }, { 50, 52 }, { 64, 50 }, { 76, 66 }, { 74, 92 }, { 66, 112 } }), fur, 1.5);
    for (const double x : { 44.0, 54.0 }) {
        Fill(p, Limb({ { x, 84 }, { x - 1, 98 }, { x - 2, 110 } }, 7), fur.lighter(108), 1.2);
        Fill(p, Oval(Pt(x - 4, 111), 5, 2.5), fur.darker(130), 1.0);
    }
    Fill(p, Taper({ { 58, 60 }, { 48, 42 }, { 42, 30 } }, 22), fur, 1.4);
    Fill(p, Taper({ { 40, 66 }, { 38, 48 }, { 36, 36 } }, 9), pale, 0);
    Fill(p, Blob({ { 32, 38 }, { 27, 26 }, { 19, 13 }, { 23, 9 }, { 34, 16 }, { 45, 20 }, { 51, 29 }, { 46, 39 } }), fur, 1.4);
    Fill(p, Poly({ { 44, 22 }, { 56, 13 }, { 51, 29 } }), fur.darker(110), 1.2);
    Fill(p, Oval(Pt(21, 10.5), 2.2, 1.8), QColor(20, 15, 15), 0);
    Line(p, Pt(24, 17), Pt(31, 21), QColor(40, 25, 30), 1.4);
    Line(p, Pt(36, 20), Pt(41, 22), QColor(20, 15, 15), 1.6);
}

// The hands meet at the centre, the sword rises upright from them (angle 0), and the hands are
// drawn again over its grip. The halo is an unfilled ellipse 1.6 radii above the head centre.
void Angel(QPainter& p, Rng&)
{
    Glow(p, Pt(60, 50), 58, QColor(255, 240, 180, 150));
    FeatherWing(p, Pt(50, 46), Pt(4, 12), QColor(250, 250, 255), true);
    FeatherWing(p, Pt(70, 46), Pt(116, 12), QColor(250, 250, 255), false);
    Look look;
    look.Skin = QColor(245, 215, 185);
    look.Top = QColor(245, 245, 252);
    look.Arms = QColor(245, 245, 252);
    look.Robe = true;
    const Frame f = Figure(p, look, Pt(60, 112), 1.0, Pt(56, 66), Pt(64, 66));
    Sword(p, Pt(60, 64), 0, 44, QColor(255, 235, 150));
    Fill(p, Oval(Pt(56, 66), 3.4, 3.4), look.Skin, 1.0);
    Fill(p, Oval(Pt(64, 66), 3.4, 3.4), look.Skin, 1.0);
    Line(p, f.Hips + Pt(-11, -6), f.Hips + Pt(11, -6), QColor(230, 190, 80), 2.4);
    const double r = f.HeadR;
    Fill(p, Blob({ f.Head + Pt(-r * 1.05, r * 0.6), f.Head + Pt(-r * 0.9, -r * 0.8), f.Head + Pt(0, -r * 1.15), f.Head + Pt(r * 0.9, -r * 0.8),
             f.Head + Pt(r * 1.05, r * 0.6), f.Head + Pt(r * 0.6, -r * 0.4), f.Head + Pt(-r * 0.6, -r * 0.4) }),
        QColor(245, 205, 100), 1.0);
    p.setPen(QPen(QColor(255, 220, 90), 2.4));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(f.Head + Pt(0, -r * 1.6), r * 1.1, r * 0.35);
}

// Wings behind, then tail and stinger, legs with three claws, body, belly, neck, head, mouth, slit
// eye and horn.
void Wyvern(QPainter& p, Rng&)
{
    const QColor green(70, 135, 70), membrane(50, 105, 60);
    BatWings(p, Pt(54, 54), Pt(2, 8), Pt(66, 54), Pt(118, 8), membrane);
    Fill(p, Taper({ { 62, 80 }, { 72, 98 }, { 90, 106 }, { 104, 96 } }, 10), green, 1.2);
    Fill(p, Poly({ { 104, 90 }, { 114, 96 }, { 102, 102 } }), QColor(200, 190, 160), 1.0);
    for (const double s : { -1.0, 1.0 }) {
        Fill(p, Limb({ { 60 + s * 8, 76 }, { 60 + s * 12, 90 }, { 60 + s * 10, 100 } }, 6), green, 1.1);
        for (int k = -1; k <= 1; ++k)
            Line(p, Pt(60 + s * 10, 100), Pt(60 + s * 10 + k * 3, 105), QColor(230, 220, 190), 1.2);
    }
    Fill(p, Oval(Pt(60, 66), 12, 18), green, 1.5);
    Fill(p, Oval(Pt(60, 70), 6, 12), QColor(210, 200, 140), 0);
    Fill(p, Taper({ { 60, 52 }, { 56, 40 }, { 46, 30 } }, 12), green, 1.3);
    Fill(p, Blob({ { 26, 30 }, { 32, 22 }, { 44, 20 }, { 52, 28 }, { 46, 36 }, { 32, 36 } }), green, 1.3);
    Fill(p, Poly({ { 26, 32 }, { 40, 34 }, { 34, 40 } }), QColor(120, 30, 30), 0.9);
    Eye(p, Pt(42, 25), 2.6, QColor(250, 220, 50), true);
    Horn(p, Pt(46, 22), Pt(52, 16), Pt(58, 14), 4);
}

// A moon disc and glow behind, then wings, body, ears, head, glowing eyes and fangs.
void Bat(QPainter& p, Rng&)
{
    Fill(p, Oval(Pt(60, 52), 38, 38), QColor(235, 225, 180), 0);
    Glow(p, Pt(60, 52), 56, QColor(255, 245, 200, 80));
    const QColor fur(60, 45, 45);
    BatWings(p, Pt(54, 52), Pt(4, 36), Pt(66, 52), Pt(116, 36), fur);
    Fill(p, Oval(Pt(60, 62), 10, 16), fur, 1.4);
    for (const double s : { -1.0, 1.0 })
        Fill(p, Poly({ { 60 + s * 3, 40 }, { 60 + s * 12, 22 }, { 60 + s * 10, 44 } }), fur, 1.2);
    Fill(p, Oval(Pt(60, 44), 9, 8), fur, 1.3);
    GlowEye(p, Pt(56, 43), 1.8, QColor(255, 50, 50));
    GlowEye(p, Pt(64, 43), 1.8, QColor(255, 50, 50));
    for (const double s : { -1.0, 1.0 })
        Fill(p, Poly({ { 60 + s * 1, 48 }, { 60 + s * 3.5, 48 }, { 60 + s * 2.2, 52 } }), QColor(255, 255, 250), 0);
}

// Head 1.25 at scale 0.98 gives a head radius of 12.25, with one large eye centred on it. The club
// goes after the figure, with the hand drawn again.
void Cyclops(QPainter& p, Rng&)
{
    Look look;
    look.Skin = QColor(205, 165, 120);
    look.Top = QColor(200, 160, 115);
    look.Legs = QColor(180, 140, 100);
    look.Bulk = 1.5;
    look.Head = 1.25;
    look.Face = false;
    const Frame f = Figure(p, look, Pt(60, 113), 0.98, Pt(24, 84), Pt(96, 56), 14);
    Club(p, f.RightHand + Pt(0, 2), Pt(112, 14));
    Fill(p, Oval(f.RightHand, 5, 5), look.Skin, 1.1);
    Fill(p, Poly({ f.Hips + Pt(-17, -3), f.Hips + Pt(17, -3), f.Hips + Pt(14, 13), f.Hips + Pt(-14, 13) }), QColor(120, 90, 60), 1.2);
    const double r = f.HeadR;
    Eye(p, f.Head + Pt(0, -r * 0.15), r * 0.42, QColor(120, 60, 30));
    Line(p, f.Head + Pt(-r * 0.55, -r * 0.6), f.Head + Pt(r * 0.55, -r * 0.6), QColor(80, 50, 30), 2.2);
    Fill(p, Blob({ f.Head + Pt(-r * 0.45, r * 0.5), f.Head + Pt(r * 0.45, r * 0.5), f.Head + Pt(r * 0.3, r * 0.75), f.Head + Pt(-r * 0.3, r * 0.75) }), QColor(70, 20, 20), 0.8);
    for (int k = -1; k <= 1; ++k)
        Fill(p, Poly({ f.Head + Pt(k * r * 0.25 - 1.2, r * 0.5), f.Head + Pt(k * r * 0.25 + 1.2, r * 0.5), f.Head + Pt(k * r * 0.25, r * 0.62) }), QColor(250, 245, 225), 0);
}

// The horse half goes first: tail, legs from the same top-and-hoof table layout as WarHorse, and
// body. The human torso rises from its front, followed by arms, bow and arrow meeting at pull
// point (46, 43), the bow hand redrawn, neck and head.
void Centaur(QPainter& p, Rng&)
{
    const QColor coat(155, 95, 50), skin(232, 190, 150);
    Fill(p, Taper({ { 96, 62 }, { 110, 80 }, { 108, 100 } }, 10), QColor(60, 40, 25), 1.1);
    for (const auto& leg : { std::array<double, 4> { 54, 78, 52, 110 }, std::array<double, 4> { 62, 80, 66, 109 },
             std::array<double, 4> { 88, 78, 92, 110 }, std::array<double, 4> { 82, 80, 80, 110 } }) {
        Fill(p, Limb({ Pt(leg[0], leg[1]), Pt((leg[0] + leg[2]) / 2, (leg[1] + leg[3]) / 2), Pt(leg[2], leg[3]) }, 6.5), coat, 1.2);
        Fill(p, Oval(Pt(leg[2], leg[3] + 1), 4, 2.4), QColor(40, 30, 25), 1.0);
    }
    Fill(p, Oval(Pt(74, 68), 28, 15), coat, 1.6);
    Fill(p, Blob({ { 40, 66 }, { 38, 44 }, { 42, 34 }, { 56, 34 }, { 58, 46 }, { 56, 68 } }), skin, 1.4);
    Fill(p, Limb({ { 42, 38 }, { 28, 40 }, { 16, 42 } }, 6), skin, 1.2);
    Fill(p, Limb({ { 54, 38 }, { 56, 46 }, { 46, 44 } }, 6), skin, 1.2);
    Bow(p, Pt(18, 16), Pt(18, 68), 18, Pt(46, 43));
    Spear(p, Pt(48, 43), Pt(6, 42), QColor(150, 110, 60));
    Fill(p, Oval(Pt(16, 42), 3.2, 3.2), skin, 1.0);
    Fill(p, Limb({ { 48, 34 }, { 48, 28 } }, 6), skin, 1.1);
    Fill(p, Oval(Pt(48, 20), 8, 9), skin, 1.3);
    Fill(p, Blob({ { 40, 18 }, { 46, 10 }, { 56, 12 }, { 58, 26 }, { 54, 18 }, { 44, 16 } }), QColor(70, 45, 25), 1.0);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(30, 20, 20));
    p.drawEllipse(Pt(45, 20), 1.2, 1.4);
}

// The double axe goes behind, then a strap across the chest, a kilt and braids. Horns are added
// after the helmet so they sit on top of it.
void Barbarian(QPainter& p, Rng&)
{
    Axe(p, Pt(94, 56), 20, 48, true);
    Look look;
    look.Skin = QColor(222, 170, 122);
    look.Top = QColor(215, 163, 116);
    look.Legs = QColor(130, 100, 70);
    look.Bulk = 1.35;
    const Frame f = Figure(p, look, Pt(60, 112), 1.0, Pt(26, 80), Pt(94, 58), 13);
    Line(p, f.LeftShoulder + Pt(2, 0), f.Hips + Pt(10, -4), QColor(110, 75, 40), 3);
    Fill(p, Poly({ f.Hips + Pt(-14, -4), f.Hips + Pt(14, -4), f.Hips + Pt(12, 10), f.Hips + Pt(4, 6), f.Hips + Pt(-4, 10), f.Hips + Pt(-12, 6) }),
        QColor(120, 90, 60), 1.2);
    const double r = f.HeadR;
    Fill(p, Taper({ f.Head + Pt(-r * 0.9, -r * 0.3), f.Head + Pt(-r * 1.2, r * 1.0), f.Head + Pt(-r * 1.0, r * 2.2) }, 7), QColor(40, 30, 25), 0.8);
    Fill(p, Taper({ f.Head + Pt(r * 0.9, -r * 0.3), f.Head + Pt(r * 1.2, r * 1.0), f.Head + Pt(r * 1.0, r * 2.2) }, 7), QColor(40, 30, 25), 0.8);
    Helmet(p, f, QColor(150, 140, 130));
    for (const double s : { -1.0, 1.0 })
        Horn(p, f.Head + Pt(s * r * 0.85, -r * 0.5), f.Head + Pt(s * r * 1.8, -r * 0.9), f.Head + Pt(s * r * 1.9, -r * 2.0), 5);
}

// Body gradient and outline, then fourteen bubbles at three draws each, glowing eyes and two rows
// of foam at the base.
void WaterElemental(QPainter& p, Rng& rng)
{
    const QPainterPath body = Blob({ { 60, 18 }, { 72, 26 }, { 74, 44 }, { 96, 30 }, { 100, 16 }, { 106, 34 }, { 84, 58 }, { 82, 84 }, { 98, 112 },
        { 22, 112 }, { 38, 84 }, { 36, 58 }, { 14, 34 }, { 20, 16 }, { 24, 30 }, { 46, 44 }, { 48, 26 } });
    Flat(p, body, Vertical(16, 112, { { 0, QColor(170, 225, 255, 235) }, { 0.5, QColor(60, 140, 220, 230) }, { 1, QColor(20, 70, 150, 230) } }));
    Stroke(p, body, QColor(230, 250, 255), 1.4);
    for (int i = 0; i < 14; ++i) {
        const Pt at(rng.Range(40, 80), rng.Range(40, 108));
        const double r = rng.Range(1.2, 3);
        p.setPen(QPen(QColor(230, 250, 255, 200), 0.8));
        p.setBrush(QColor(255, 255, 255, 60));
        p.drawEllipse(at, r, r);
    }
    GlowEye(p, Pt(54, 32), 2.4, QColor(220, 250, 255));
    GlowEye(p, Pt(66, 32), 2.4, QColor(220, 250, 255));
    for (int row = 0; row < 2; ++row) {
        QPainterPath foam;
        const double y = 106 + row * 5;
        foam.moveTo(10, y);
        for (double x = 10; x < 110; x += 12)
            foam.quadTo(x + 6, y - 4, x + 12, y);
        Stroke(p, foam, QColor(240, 250, 255, 220), 1.6);
    }
}

// Scale 0.82 with Bulk 1.5 and Head 1.2 gives a short, broad, large-headed figure. The beard goes
// on before the helmet so the helmet sits over its top.
void Dwarf(QPainter& p, Rng&)
{
    Axe(p, Pt(92, 62), 24, 40);
    Look look;
    look.Top = QColor(140, 140, 150);
    look.Arms = QColor(120, 80, 50);
    look.Legs = QColor(100, 70, 45);
    look.Bulk = 1.5;
    look.Head = 1.2;
    const Frame f = Figure(p, look, Pt(60, 113), 0.82, Pt(32, 82), Pt(92, 64), 10);
    Line(p, f.Hips + Pt(-12, -3), f.Hips + Pt(12, -3), QColor(90, 60, 35), 3.2);
    Fill(p, Oval(f.Hips + Pt(0, -3), 3, 2.4), QColor(230, 190, 70), 0.8);
    Beard(p, f, QColor(215, 110, 40), 1.8);
    Helmet(p, f, QColor(175, 175, 185));
}

// Five necks run from bases at x 44–76 on y 86 up to fixed head points. The body is drawn over the
// neck roots, and the heads after the body.
void Hydra(QPainter& p, Rng&)
{
    const QColor green(75, 135, 65);
    const Pt heads[] = { { 18, 40 }, { 36, 20 }, { 60, 12 }, { 84, 20 }, { 102, 40 } };
    for (int i = 0; i < 5; ++i) {
        const Pt base(44.0 + i * 8, 86);
        const Pt h = heads[i];
        // Each neck's middle bows outward by (i − 2) × 4 and down 6. For i = 0, base (44, 86) and
        // head (18, 40) give a middle of (23, 69).
        Fill(p, Taper({ base, Pt((base.x() + h.x()) / 2 + (i - 2) * 4, (base.y() + h.y()) / 2 + 6), h }, 13), green, 1.3);
    }
    Fill(p, Taper({ { 80, 98 }, { 100, 106 }, { 116, 98 } }, 12), green, 1.2);
    Fill(p, Oval(Pt(60, 96), 34, 16), green, 1.6);
    Fill(p, Oval(Pt(60, 100), 22, 9), QColor(200, 200, 130), 0);
    for (int i = 0; i < 5; ++i) {
        const Pt h = heads[i];
        // Left heads face left and right ones face right. The middle one, i = 2, has i % 2 = 0 and
        // so faces left.
        const double s = i < 2 ? -1 : (i > 2 ? 1 : (i % 2 ? 1 : -1));
        Fill(p, Blob({ h + Pt(-7, -4), h + Pt(s * 10, -5), h + Pt(s * 12, 1), h + Pt(s * 4, 6), h + Pt(-s * 6, 5) }), green.lighter(105), 1.2);
        Fill(p, Poly({ h + Pt(s * 4, 2), h + Pt(s * 12, 1), h + Pt(s * 8, 6) }), QColor(130, 30, 30), 0.7);
        Eye(p, h + Pt(s * 1, -2), 2, QColor(250, 210, 40), true);
    }
}

// A smoke tail rises from the lamp to the torso as two limbs, broad pale under narrow blue. Then
// the lamp, torso, folded arms with gold bracelets, head, topknot, beard, eyes and earring.
void Genie(QPainter& p, Rng&)
{
    const QColor blue(80, 130, 225);
    QPainterPath smoke;
    smoke.moveTo(76, 100);
    smoke.cubicTo(96, 92, 90, 80, 72, 80);
    smoke.cubicTo(56, 80, 50, 72, 56, 64);
    Fill(p, Limb({ { 78, 100 }, { 92, 90 }, { 76, 80 }, { 56, 76 }, { 58, 64 } }, 16), QColor(160, 190, 240), 0);
    Fill(p, Limb({ { 78, 100 }, { 90, 90 }, { 74, 82 }, { 58, 76 }, { 58, 66 } }, 9), blue.lighter(115), 0);
    Fill(p, Blob({ { 36, 104 }, { 50, 96 }, { 70, 96 }, { 84, 100 }, { 92, 98 }, { 78, 108 }, { 66, 112 }, { 46, 112 } }), QColor(230, 180, 60), 1.3);
    Fill(p, Oval(Pt(58, 94), 6, 3), QColor(230, 180, 60), 1.0);
    Fill(p, Blob({ { 40, 34 }, { 80, 34 }, { 78, 50 }, { 70, 68 }, { 50, 68 }, { 42, 50 } }), blue, 1.5);
    Fill(p, Limb({ { 42, 38 }, { 34, 52 }, { 56, 54 } }, 8), blue, 1.3);
    Fill(p, Limb({ { 78, 38 }, { 86, 52 }, { 64, 54 } }, 8), blue, 1.3);
    Line(p, Pt(35, 50), Pt(39, 48), QColor(240, 200, 80), 3);
    Line(p, Pt(85, 50), Pt(81, 48), QColor(240, 200, 80), 3);
    Fill(p, Oval(Pt(60, 22), 10, 11), blue, 1.4);
    Fill(p, Taper({ { 60, 12 }, { 58, 6 }, { 64, 2 } }, 6), QColor(30, 30, 40), 0.8);
    Fill(p, Taper({ { 54, 28 }, { 60, 32 }, { 66, 28 }, { 60, 42 } }, 3), QColor(30, 30, 40), 0.6);
    Eye(p, Pt(56, 20), 1.8, QColor(240, 200, 60));
    Eye(p, Pt(64, 20), 1.8, QColor(240, 200, 60));
    p.setPen(QPen(QColor(240, 200, 80), 1.2));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(Pt(70, 26), 1.8, 1.8);
}

// Figure runs inside Patterned's first callback, so the bandage lines land only on the body. f is
// filled in there and read after Patterned returns. The face band, glowing eyes and a loose strip
// from the left hand follow.
void Mummy(QPainter& p, Rng& rng)
{
    Look look;
    look.Skin = QColor(215, 200, 160);
    look.Top = QColor(210, 195, 155);
    look.Legs = QColor(200, 185, 148);
    look.Face = false;
    Frame f {};
    Patterned(p, [&](QPainter& lp) { f = Figure(lp, look, Pt(60, 112), 1.0, Pt(32, 48), Pt(88, 52), 11); },
        [&](QPainter& lp) {
            // Lines are spaced 3.5–5.5 apart, with their right ends shifted up to 5 up or down;
            // each line takes two draws.
            for (double y = 10; y < 116; y += rng.Range(3.5, 5.5)) {
                lp.setPen(QPen(QColor(120, 100, 70, 160), 0.9));
                lp.drawLine(Pt(0, y), Pt(Size, y + rng.Range(-5, 5)));
            }
        });
    const double r = f.HeadR;
    Fill(p, Poly({ f.Head + Pt(-r * 0.7, -r * 0.3), f.Head + Pt(r * 0.7, -r * 0.3), f.Head + Pt(r * 0.7, r * 0.05), f.Head + Pt(-r * 0.7, r * 0.05) }), QColor(40, 30, 25), 0);
    GlowEye(p, f.Head + Pt(-r * 0.33, -r * 0.12), 1.5, QColor(255, 220, 80));
    GlowEye(p, f.Head + Pt(r * 0.33, -r * 0.12), 1.5, QColor(255, 220, 80));
    Fill(p, Taper({ f.LeftHand, f.LeftHand + Pt(-6, 10), f.LeftHand + Pt(-4, 20) }, 3), look.Skin, 0.6);
}

// The head oval sits on the last spine point, where Taper has narrowed to zero, and a red dot
// marks it. spine must not be empty.
void Snake(QPainter& p, std::initializer_list<Pt> spine, double width, const QColor& colour)
{
    Fill(p, Taper(spine, width), colour, 0.9);
    const Pt tip = *(spine.end() - 1);
    Fill(p, Oval(tip, width * 0.55, width * 0.45), colour, 0.8);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 60, 40));
    p.drawEllipse(tip + Pt(0, -0.5), 0.9, 0.9);
}

// Nine snakes fan over 1.05π–1.95π above the head, sin(3a) wiggles their middles, and colours
// cycle in threes. The tip angle is turned 0.2 further, so all curl the same way. Two more snakes
// hang at the sides after the face.
void Medusa(QPainter& p, Rng&)
{
    const QColor skin(195, 215, 170), snake(80, 150, 60);
    Fill(p, Blob({ { 20, 118 }, { 30, 92 }, { 60, 84 }, { 90, 92 }, { 100, 118 } }), QColor(50, 110, 80), 1.5);
    Fill(p, Limb({ { 60, 84 }, { 60, 70 } }, 12), skin, 1.2);
    const Pt head(60, 52);
    for (int i = 0; i < 9; ++i) {
        const double a = Pi * (1.05 + 0.9 * i / 8.0);
        const Pt base = head + Pt(std::cos(a) * 14, std::sin(a) * 14);
        const Pt mid = head + Pt(std::cos(a) * 28, std::sin(a) * 26) + Pt(std::sin(a * 3) * 5, 0);
        const Pt tip = head + Pt(std::cos(a + 0.2) * 40, std::sin(a + 0.2) * 38);
        Snake(p, { base, mid, tip }, 7, Mix(snake, snake.lighter(140), (i % 3) / 2.0));
    }
    Fill(p, Oval(head, 16, 19), skin, 1.5);
    GlowEye(p, head + Pt(-6, -3), 2.4, QColor(255, 230, 60));
    GlowEye(p, head + Pt(6, -3), 2.4, QColor(255, 230, 60));
    Fill(p, Blob({ head + Pt(-4, 9), head + Pt(0, 8), head + Pt(4, 9), head + Pt(0, 11.5) }), QColor(160, 30, 50), 0.6);
    for (const double s : { -1.0, 1.0 })
        Snake(p, { head + Pt(s * 14, 4), head + Pt(s * 22, 16), head + Pt(s * 20, 30) }, 6, snake);
}

// Flames go behind the body, and the legs' knees are nudged 2 to the right. Then body, head, ear,
// jaw with teeth and glowing eye, three flames at the snout on the left edge, and spikes along the
// back.
void HellHound(QPainter& p, Rng& rng)
{
    const QColor fur(45, 32, 32);
    Flames(p, rng, QRectF(40, 30, 70, 34), 9, 1.0);
    Fill(p, Taper({ { 94, 62 }, { 108, 52 }, { 116, 40 } }, 9), fur, 1.2);
    for (const auto& leg : { std::array<double, 4> { 46, 74, 42, 110 }, std::array<double, 4> { 54, 76, 56, 109 },
             std::array<double, 4> { 88, 74, 94, 110 }, std::array<double, 4> { 82, 76, 80, 110 } })
        Fill(p, Limb({ Pt(leg[0], leg[1]), Pt((leg[0] + leg[2]) / 2 + 2, (leg[1] + leg[3]) / 2), Pt(leg[2], leg[3]) }, 7), fur, 1.2);
    Fill(p, Blob({ { 40, 60 }, { 64, 56 }, { 96, 58 }, { 98, 74 }, { 80, 80 }, { 50, 82 }, { 38, 74 } }), fur, 1.6);
    Fill(p, Blob({ { 10, 50 }, { 16, 40 }, { 32, 34 }, { 44, 40 }, { 48, 56 }, { 34, 60 }, { 14, 58 } }), fur, 1.5);
    Fill(p, Poly({ { 30, 36 }, { 36, 22 }, { 42, 38 } }), fur, 1.2);
    Fill(p, Poly({ { 10, 52 }, { 30, 54 }, { 24, 62 }, { 12, 58 } }), QColor(180, 40, 20), 1.0);
    for (int k = 0; k < 3; ++k)
        Fill(p, Poly({ Pt(14.0 + k * 5, 52.5), Pt(17.0 + k * 5, 52.5), Pt(15.5 + k * 5, 56) }), QColor(250, 245, 230), 0);
    GlowEye(p, Pt(28, 42), 2.4, QColor(255, 80, 30));
    Flames(p, rng, QRectF(0, 48, 10, 14), 3, 1.0);
    for (int i = 0; i < 4; ++i)
        Fill(p, Poly({ Pt(44.0 + i * 4, 48.0 + i * 2), Pt(48.0 + i * 4, 44.0 + i * 2), Pt(48.0 + i * 4, 52.0 + i * 2) }), QColor(200, 200, 210), 0.6);
}

// Two coil ovals, a body rising to the head, a belly strip and five diamonds along the back. Then
// the hooded head, slit eyes, a forked tongue from two tapers, and fangs.
void Viper(QPainter& p, Rng&)
{
    const QColor green(115, 150, 55), belly(225, 215, 140);
    Fill(p, Oval(Pt(60, 100), 36, 11), green.darker(110), 1.4);
    Fill(p, Oval(Pt(60, 90), 28, 9), green, 1.4);
    Fill(p, Taper({ { 74, 88 }, { 84, 70 }, { 64, 52 }, { 56, 36 } }, 18), green, 1.5);
    Fill(p, Taper({ { 70, 88 }, { 78, 72 }, { 60, 54 }, { 56, 40 } }, 7), belly, 0);
    for (int i = 0; i < 5; ++i) {
        const Pt at(80.0 - i * 4.5, 80.0 - i * 8);
        Fill(p, Poly({ at + Pt(0, -3), at + Pt(3, 0), at + Pt(0, 3), at + Pt(-3, 0) }), green.darker(170), 0);
    }
    // A hooded, diamond head seen from the front.
    Fill(p, Blob({ { 56, 22 }, { 70, 30 }, { 66, 42 }, { 56, 46 }, { 46, 42 }, { 42, 30 } }), green, 1.4);
    Eye(p, Pt(50, 30), 2.6, QColor(250, 210, 40), true);
    Eye(p, Pt(62, 30), 2.6, QColor(250, 210, 40), true);
    Fill(p, Taper({ { 56, 44 }, { 56, 50 }, { 53, 56 } }, 2), QColor(220, 40, 50), 0);
    Fill(p, Taper({ { 56, 44 }, { 57, 50 }, { 60, 56 } }, 2), QColor(220, 40, 50), 0);
    for (const double s : { -1.0, 1.0 })
        Fill(p, Poly({ { 56 + s * 4, 40 }, { 56 + s * 2, 40 }, { 56 + s * 3, 45 } }), QColor(255, 255, 250), 0);
}

// The abdomen is drawn through Patterned so its four stripes stay inside it. Both callbacks repeat
// the translate and rotate because the layer painter starts untransformed, and the sting repeats
// it again on p.
void Wasp(QPainter& p, Rng&)
{
    for (const auto& leg : { std::array<double, 4> { 50, 62, 42, 84 }, std::array<double, 4> { 56, 64, 54, 90 }, std::array<double, 4> { 62, 62, 68, 86 } })
        Fill(p, Limb({ Pt(leg[0], leg[1]), Pt(leg[0] - 4, (leg[1] + leg[3]) / 2), Pt(leg[2], leg[3]) }, 2.2), QColor(30, 25, 20), 0.6);
    Flat(p, Blob({ { 56, 48 }, { 62, 14 }, { 76, 10 }, { 72, 44 } }), QColor(210, 230, 255, 150));
    Stroke(p, Blob({ { 56, 48 }, { 62, 14 }, { 76, 10 }, { 72, 44 } }), QColor(255, 255, 255, 200), 0.8);
    Patterned(p,
        [&](QPainter& lp) {
            lp.save();
            lp.translate(82, 72);
            lp.rotate(30);
            Fill(lp, Blob({ { -20, 0 }, { -10, -14 }, { 14, -11 }, { 30, 0 }, { 14, 11 }, { -10, 14 } }), QColor(250, 200, 30), 1.4);
            lp.restore();
        },
        [&](QPainter& lp) {
            lp.save();
            lp.translate(82, 72);
            lp.rotate(30);
            for (int i = 0; i < 4; ++i)
                lp.fillRect(QRectF(-12.0 + i * 10, -16, 4.5, 32), QColor(30, 25, 20));
            lp.restore();
        });
    p.save();
    p.translate(82, 72);
    p.rotate(30);
    Fill(p, Poly({ { 29, -2 }, { 40, 0 }, { 29, 2 } }), QColor(30, 25, 20), 0.8);
    p.restore();
    Fill(p, Oval(Pt(56, 58), 13, 10), QColor(60, 45, 25), 1.4);
    Fill(p, Oval(Pt(36, 56), 9, 9), QColor(240, 190, 30), 1.4);
    Fill(p, Oval(Pt(33, 54), 4, 6), QColor(40, 30, 20), 0.8);
    Line(p, Pt(34, 48), Pt(24, 30), QColor(30, 25, 20), 1.4);
    Line(p, Pt(38, 48), Pt(34, 28), QColor(30, 25, 20), 1.4);
    Flat(p, Blob({ { 54, 50 }, { 52, 22 }, { 60, 18 }, { 62, 48 } }), QColor(220, 235, 255, 120));
}

// A moon behind, and the figure with arms raised and three Horn claws per hand. Chest patch, ears,
// muzzle, nose, glowing eyes and fangs follow.
void Werewolf(QPainter& p, Rng&)
{
    Fill(p, Oval(Pt(60, 40), 32, 32), QColor(240, 235, 205), 0);
    Glow(p, Pt(60, 40), 48, QColor(255, 250, 220, 90));
    const QColor fur(115, 95, 78);
    Look look;
    look.Skin = fur;
    look.Top = fur;
    look.Legs = QColor(70, 70, 105);
    look.Bulk = 1.3;
    look.Hunch = 0.5;
    look.Face = false;
    const Frame f = Figure(p, look, Pt(60, 112), 1.0, Pt(24, 44), Pt(96, 44), 13);
    for (const Pt hand : { f.LeftHand, f.RightHand })
        for (int k = -1; k <= 1; ++k)
            Horn(p, hand + Pt(k * 2.5, -2), hand + Pt(k * 3.5, -6), hand + Pt(k * 4.5, -10), 2.2, QColor(240, 235, 220));
    Fill(p, Poly({ f.Chest + Pt(-8, -6), f.Chest + Pt(8, -6), f.Chest + Pt(0, 10) }), fur.lighter(125), 0);
    const double r = f.HeadR;
    for (const double s : { -1.0, 1.0 })
        Fill(p, Poly({ f.Head + Pt(s * r * 0.3, -r * 0.7), f.Head + Pt(s * r * 0.95, -r * 1.8), f.Head + Pt(s * r * 0.95, -r * 0.4) }), fur, 1.2);
    Fill(p, Blob({ f.Head + Pt(-r * 0.5, r * 0.1), f.Head + Pt(r * 0.5, r * 0.1), f.Head + Pt(r * 0.4, r * 1.0), f.Head + Pt(0, r * 1.2), f.Head + Pt(-r * 0.4, r * 1.0) }),
        fur.lighter(120), 1.1);
    Fill(p, Oval(f.Head + Pt(0, r * 0.45), r * 0.22, r * 0.16), QColor(20, 15, 15), 0);
    for (const double s : { -1.0, 1.0 }) {
        GlowEye(p, f.Head + Pt(s * r * 0.4, -r * 0.25), 1.6, QColor(255, 210, 40));
        Fill(p, Poly({ f.Head + Pt(s * r * 0.25, r * 0.9), f.Head + Pt(s * r * 0.1, r * 0.9), f.Head + Pt(s * r * 0.18, r * 1.25) }), QColor(255, 255, 245), 0);
    }
}

// The mane is 22 points alternating between radius 50 and 40, slightly squashed vertically,
// splined closed into scallops.
void BigCat(QPainter& p, Rng&)
{
    const QColor mane(165, 95, 40), face(218, 172, 102);
    std::vector<Pt> tufts;
    for (int i = 0; i < 22; ++i) {
        const double a = i * 2 * Pi / 22;
        const double r = i % 2 ? 40 : 50;
        tufts.push_back(Pt(60 + std::cos(a) * r, 60 + std::sin(a) * r * 0.95));
    }
    Fill(p, Spline(tufts, true), mane, 1.6);
    for (const double s : { -1.0, 1.0 })
        Fill(p, Oval(Pt(60 + s * 22, 34), 7, 7), face, 1.2);
    Fill(p, Blob({ { 60, 30 }, { 80, 38 }, { 84, 60 }, { 76, 82 }, { 60, 90 }, { 44, 82 }, { 36, 60 }, { 40, 38 } }), face, 1.6);
    Fill(p, Oval(Pt(53, 74), 9, 7), QColor(240, 220, 180), 0.9);
    Fill(p, Oval(Pt(67, 74), 9, 7), QColor(240, 220, 180), 0.9);
    Fill(p, Blob({ { 52, 62 }, { 60, 60 }, { 68, 62 }, { 60, 70 } }), QColor(90, 50, 40), 1.0);
    Line(p, Pt(60, 70), Pt(60, 76), QColor(70, 40, 30), 1.2);
    for (const double s : { -1.0, 1.0 }) {
        Eye(p, Pt(60 + s * 12, 50), 4.6, QColor(230, 170, 40));
        Line(p, Pt(60 + s * 6, 44), Pt(60 + s * 18, 44), QColor(120, 70, 30), 1.4);
    }
}

// A figure for a picture that has no token of its own yet.
void Generic(QPainter& p, Rng&)
{
    // The default Look with both arms down.
    Look look;
    Figure(p, look, Pt(60, 112), 1.0, Pt(30, 80), Pt(90, 80));
}

// Built once on the first call as a function-local static and shared afterwards; keys are exact
// picture file names, case included.
const std::map<QString, Token>& Tokens()
{
    static const std::map<QString, Token> table = {
        { "eye.gif", { QColor(110, 60, 130), Beholder } },
        { "tiger.gif", { QColor(50, 100, 50), Tiger } },
        { "troll.gif", { QColor(90, 90, 50), Troll } },
        { "demon.gif", { QColor(150, 50, 20), Demon } },
        { "ltthg.gif", { QColor(90, 40, 110), Imp } },
        { "beast2.gif", { QColor(150, 40, 60), GreaterDemon } },
        { "beast.gif", { QColor(170, 70, 20), DemonLord } },
        { "bear.gif", { QColor(50, 90, 50), Bear } },
        { "lizard.gif", { QColor(130, 105, 60), Lizard } },
        { "dragon.gif", { QColor(130, 80, 30), Dragon } },
        { "aelem.gif", { QColor(70, 110, 150), AirElemental } },
        { "golem.gif", { QColor(80, 80, 100), Golem } },
        { "firebst.gif", { QColor(140, 40, 10), FireElemental } },
        { "elf.gif", { QColor(40, 90, 50), Elf } },
        { "seaserp.gif", { QColor(30, 70, 120), SeaSerpent } },
        { "undead.gif", { QColor(40, 90, 50), Undead } },
        { "ogre.gif", { QColor(110, 80, 40), Ogre } },
        { "knight.gif", { QColor(50, 60, 110), Knight } },
        { "orcgob.gif", { QColor(100, 80, 40), OrcGoblin } },
        { "griffin.gif", { QColor(50, 80, 130), Griffin } },
        { "demon2.gif", { QColor(80, 70, 110), Gargoyle } },
        { "hag.gif", { QColor(50, 80, 50), Hag } },
        { "lizrdmn.gif", { QColor(70, 100, 60), LizardMan } },
        { "mntaur.gif", { QColor(130, 50, 35), Minotaur } },
        { "spirit.gif", { QColor(80, 20, 60), Spirit } },
        { "ghost.gif", { QColor(40, 50, 100), Ghost } },
        { "unicorn.gif", { QColor(80, 50, 130), Unicorn } },
        { "spider.gif", { QColor(110, 100, 130), Spider } },
        { "roc.gif", { QColor(60, 100, 160), Roc } },
        { "skel.gif", { QColor(70, 70, 100), Skeleton } },
        { "merc2.gif", { QColor(120, 50, 50), Swordsman } },
        { "merc.gif", { QColor(130, 30, 40), Ninja } },
        { "valk.gif", { QColor(60, 80, 140), Valkyrie } },
        { "genman.gif", { QColor(100, 80, 55), Thug } },
        { "zombie.gif", { QColor(60, 100, 50), Zombie } },
        { "horse2.gif", { QColor(70, 70, 90), WarHorse } },
        { "vamp.gif", { QColor(120, 20, 30), Vampire } },
        { "wizard.gif", { QColor(40, 40, 110), Wizard } },
        { "pixie.gif", { QColor(50, 110, 80), Pixie } },
        { "wolf.gif", { QColor(40, 50, 100), Wolf } },
        { "angel.gif", { QColor(130, 110, 50), Angel } },
        { "wyvern.gif", { QColor(60, 90, 70), Wyvern } },
        { "bat.gif", { QColor(60, 40, 90), Bat } },
        { "cyclops.gif", { QColor(100, 85, 55), Cyclops } },
        { "centaur.gif", { QColor(60, 95, 50), Centaur } },
        { "barb.gif", { QColor(120, 70, 40), Barbarian } },
        { "welem.gif", { QColor(30, 70, 130), WaterElemental } },
        { "dwarf.gif", { QColor(100, 85, 70), Dwarf } },
        { "hydra.gif", { QColor(60, 90, 50), Hydra } },
        { "genie.gif", { QColor(90, 50, 120), Genie } },
        { "mummy.gif", { QColor(120, 105, 65), Mummy } },
        { "medusa.gif", { QColor(50, 90, 60), Medusa } },
        { "hound.gif", { QColor(150, 45, 15), HellHound } },
        { "viper.gif", { QColor(90, 90, 40), Viper } },
        { "wasp.gif", { QColor(100, 85, 30), Wasp } },
        { "werecre.gif", { QColor(40, 50, 100), Werewolf } },
        { "bigcat.gif", { QColor(130, 95, 40), BigCat } },
    };
    return table;
}

} // namespace

// True only for a file name in the table; PaintCreature paints any other name with Generic.
bool HasCreatureMotif(const QString& file) { return Tokens().count(file) > 0; }

// The seed comes from the file name, so a picture's random details stay the same between runs and
// do not change when other tokens are added. Ground fills every pixel opaque, the creature paints
// over it, and the border goes on last. Unknown files get a grey ground and the Generic figure.
// p.end() finishes painting before the image is returned.
QImage PaintCreature(const QString& file)
{
    QImage image(Size, Size, QImage::Format_ARGB32_Premultiplied);
    Rng rng(SeedOf(file));
    const auto token = Tokens().find(file);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    Ground(p, token != Tokens().end() ? token->second.Tint : QColor(80, 80, 80));
    (token != Tokens().end() ? token->second.Paint : Generic)(p, rng);
    Border(p);
    p.end();
    return image;
}

} // namespace ArtKit
