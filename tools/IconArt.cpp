// SPDX-License-Identifier: GPL-3.0-or-later
// The game's icon, a white tower on a hill under a blue sky, drawn on a
// 32 x 32 grid: the window's own at 32 pixels, the desktop's at any size, and
// the same shapes written out as SVG for the icon theme's scalable folder.

#include "ArtKit.h"

#include "state/Artwork.h"

namespace ArtKit {
namespace {

using Pt = QPointF;

// Side of the square the icon's shapes are laid out in; painting scales it to the wanted size and
// the SVG uses it as its viewBox.
constexpr double Grid = 32;

struct Cloud {
    double X, Y, R; // an ellipse r wide and 0.8 r high about (x, y)
};

// A rounded rectangle; Radius is used for both corner axes.
struct Opening {
    QRectF Box;
    double Radius;
};

// What the icon is made of, in painting order.
struct Tower {
    QRectF Sky;
    QLinearGradient SkyFill;
    QColor CloudColour;
    std::vector<Cloud> Clouds;
    QPainterPath Ground;
    QLinearGradient GroundFill;
    QPainterPath Body;
    QPen Outline;
    QLinearGradient BodyFill;
    QColor OpeningColour;
    Opening Window;
    Opening Door;
};

// The ground's hills come from the icon's own random source: the same ones
// at every size.
Tower MakeTower(Rng& rng)
{
    // The sky covers the top 24 units; the hills and their gradient, from 22 down, cover what the
    // sky leaves.
    Tower t;
    t.Sky = QRectF(0, 0, Grid, 24);
    t.SkyFill = Vertical(t.Sky.top(), t.Sky.bottom(), { { 0, QColor(40, 95, 200) }, { 1, QColor(130, 185, 240) } });
    t.CloudColour = QColor(250, 252, 255, 235);
    t.Clouds = { { 4.0, 6.0, 2.6 }, { 7.0, 5.0, 3.2 }, { 10.0, 6.5, 2.4 }, { 25.0, 10.0, 2.2 }, { 28.0, 9.0, 2.8 },
        { 30.5, 10.5, 2.0 } };
    t.Ground = MakeHills(rng, -2, Grid + 2, 25, 2.5, 3, Grid + 1);
    t.GroundFill = Vertical(22, Grid, { { 0, QColor(90, 170, 70) }, { 1, QColor(30, 100, 35) } });

    // A shaft, a base, three merlons at 9, 14 and 19, and a parapet under them. Merged with
    // winding fill and simplified into one outline, so the pen draws no seams where the rectangles
    // overlap; the fill rule has to be set before simplifying.
    t.Body.addRect(QRectF(11, 10, 10, 18));
    t.Body.addRect(QRectF(9, 26, 14, 3));
    for (int i = 0; i < 3; ++i)
        t.Body.addRect(QRectF(9 + i * 5, 4, 4, 5));
    t.Body.addRect(QRectF(9, 8, 14, 3));
    t.Body.setFillRule(Qt::WindingFill);
    t.Body = t.Body.simplified();
    t.Outline = QPen(QColor(70, 75, 95), 1);
    t.BodyFill = Vertical(0, Grid, { { 0, QColor(255, 255, 255) }, { 1, QColor(225, 228, 238) } });
    t.OpeningColour = QColor(50, 55, 75);
    t.Window = { QRectF(14.5, 14, 3, 4.5), 1.5 };
    t.Door = { QRectF(13.5, 22.5, 5, 6.5), 2.5 };
    return t;
}

// SVG ------------------------------------------------------------------------

QString Number(double value) { return QString::number(value, 'g', 6); }

// HexRgb drops alpha; Paint writes it separately as an opacity.
QString Colour(const QColor& colour) { return colour.name(QColor::HexRgb); }

// A fill or stroke colour, with its opacity where it has one.
QString Paint(const char* what, const QColor& colour)
{
    // Alpha 235 gives fill="#fafcff" fill-opacity="0.921569".
    QString paint = QStringLiteral(" %1=\"%2\"").arg(QLatin1String(what), Colour(colour));
    if (colour.alpha() != 255)
        paint += QStringLiteral(" %1-opacity=\"%2\"").arg(QLatin1String(what), Number(colour.alphaF()));
    return paint;
}

QString Gradient(const QString& id, const QLinearGradient& gradient)
{
    // User-space units make the stops lie in the same 32-unit grid as Qt's gradient coordinates.
    QString svg = QStringLiteral("    <linearGradient id=\"%1\" gradientUnits=\"userSpaceOnUse\" x1=\"%2\" y1=\"%3\" x2=\"%4\" y2=\"%5\">\n")
                      .arg(id, Number(gradient.start().x()), Number(gradient.start().y()), Number(gradient.finalStop().x()),
                          Number(gradient.finalStop().y()));
    for (const QGradientStop& stop : gradient.stops())
        svg += QStringLiteral("      <stop offset=\"%1\"%2/>\n").arg(Number(stop.first), Paint("stop-color", stop.second));
    return svg + QStringLiteral("    </linearGradient>\n");
}

// A path's outline as SVG path data: its moves, lines and cubic curves, each
// figure closed where it ends at its start.
QString PathData(const QPainterPath& path)
{
    QStringList data;
    Pt start;
    // Emits Z only when the figure's last point is back on its move-to point; open figures stay
    // open.
    auto close = [&](int last) {
        if (last >= 0 && Pt(path.elementAt(last)) == start)
            data << QStringLiteral("Z");
    };
    for (int i = 0; i < path.elementCount(); ++i) {
        const QPainterPath::Element e = path.elementAt(i);
        const QString at = Number(e.x) + QLatin1Char(' ') + Number(e.y);
        if (e.isMoveTo()) {
            close(i - 1);
            start = e;
            data << QStringLiteral("M ") + at;
        } else if (e.isLineTo()) {
            data << QStringLiteral("L ") + at;
        } else if (e.isCurveTo() && i + 2 < path.elementCount()) {
            const QPainterPath::Element c2 = path.elementAt(i + 1), end = path.elementAt(i + 2);
            data << QStringLiteral("C %1 %2 %3 %4 %5 %6").arg(Number(e.x), Number(e.y), Number(c2.x), Number(c2.y), Number(end.x), Number(end.y));
            i += 2;
        }
    }
    close(path.elementCount() - 1);
    return data.join(QLatin1Char(' '));
}

QString FillRule(const QPainterPath& path)
{
    // SVG's default rule is nonzero, the same as Qt's winding fill, so only odd-even needs
    // writing.
    return path.fillRule() == Qt::OddEvenFill ? QStringLiteral(" fill-rule=\"evenodd\"") : QString();
}

QString RoundedRect(const Opening& o, const QColor& colour)
{
    // With no ry, SVG uses rx for both, matching drawRoundedRect's equal radii.
    return QStringLiteral("  <rect x=\"%1\" y=\"%2\" width=\"%3\" height=\"%4\" rx=\"%5\"%6/>\n")
        .arg(Number(o.Box.x()), Number(o.Box.y()), Number(o.Box.width()), Number(o.Box.height()), Number(o.Radius), Paint("fill", colour));
}

} // namespace

void PaintTowerIcon(Canvas& c)
{
    QPainter& p = c.P;
    // Draws from the canvas's random source, so the hills depend on its seed and on nothing drawn
    // from it before.
    const Tower t = MakeTower(c.Rng);
    // A blue sky with two small clouds over green ground.
    p.fillRect(t.Sky, t.SkyFill);
    p.setPen(Qt::NoPen);
    p.setBrush(t.CloudColour);
    for (const Cloud& cloud : t.Clouds)
        p.drawEllipse(Pt(cloud.X, cloud.Y), cloud.R, cloud.R * 0.8);
    FillPath(p, t.Ground, t.GroundFill);

    // Same order as the SVG: sky, clouds, ground, outlined tower, window and door.
    p.setPen(t.Outline);
    p.setBrush(t.BodyFill);
    p.drawPath(t.Body);
    p.setPen(Qt::NoPen);
    p.setBrush(t.OpeningColour);
    p.drawRoundedRect(t.Window.Box, t.Window.Radius, t.Window.Radius);
    p.drawRoundedRect(t.Door.Box, t.Door.Radius, t.Door.Radius);
}

QImage PaintGameIcon(int size)
{
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    // Opaque black first, so any pixel the shapes leave uncovered is black rather than
    // transparent.
    image.fill(Qt::black);
    // Seeded from the icon's name, like GameIconSvg, so both draw the same hills.
    Rng rng(SeedOf(QLatin1String(Artwork::GameIcon)));
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    // Maps the 32-unit grid onto the image: a size of 256 scales by 8.
    p.scale(size / Grid, size / Grid);
    Canvas canvas { p, rng, Grid, Grid };
    PaintTowerIcon(canvas);
    return image;
}

QByteArray GameIconSvg()
{
    Rng rng(SeedOf(QLatin1String(Artwork::GameIcon)));
    const Tower t = MakeTower(rng);
    // Nominally 128 pixels, with the drawing in grid units through the viewBox.
    QString svg = QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                                 "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"128\" height=\"128\" viewBox=\"0 0 %1 %1\">\n"
                                 "  <title>Varkoth</title>\n  <defs>\n")
                      .arg(Number(Grid));
    svg += Gradient(QStringLiteral("sky"), t.SkyFill) + Gradient(QStringLiteral("ground"), t.GroundFill)
        + Gradient(QStringLiteral("tower"), t.BodyFill) + QStringLiteral("  </defs>\n");
    svg += QStringLiteral("  <rect x=\"%1\" y=\"%2\" width=\"%3\" height=\"%4\" fill=\"url(#sky)\"/>\n")
               .arg(Number(t.Sky.x()), Number(t.Sky.y()), Number(t.Sky.width()), Number(t.Sky.height()));
    for (const Cloud& cloud : t.Clouds)
        svg += QStringLiteral("  <ellipse cx=\"%1\" cy=\"%2\" rx=\"%3\" ry=\"%4\"%5/>\n")
                   .arg(Number(cloud.X), Number(cloud.Y), Number(cloud.R), Number(cloud.R * 0.8), Paint("fill", t.CloudColour));
    // Stroke width comes from the pen, so the outline is 1 grid unit as on the raster icon.
    svg += QStringLiteral("  <path d=\"%1\" fill=\"url(#ground)\"%2/>\n").arg(PathData(t.Ground), FillRule(t.Ground));
    // Qt's pen joins its corners bevelled.
    svg += QStringLiteral("  <path d=\"%1\" fill=\"url(#tower)\"%2%3 stroke-width=\"%4\" stroke-linejoin=\"bevel\"/>\n")
               .arg(PathData(t.Body), FillRule(t.Body), Paint("stroke", t.Outline.color()), Number(t.Outline.widthF()));
    svg += RoundedRect(t.Window, t.OpeningColour) + RoundedRect(t.Door, t.OpeningColour);
    return (svg + QStringLiteral("</svg>\n")).toUtf8();
}

} // namespace ArtKit
