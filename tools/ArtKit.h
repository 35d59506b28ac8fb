// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// What the art and sound generator shares: a seeded random source, the
// painting helpers the pictures are built from, and the entry points of the
// painters, the synthesiser and the file writers.

#include "state/SoundCues.h"

#include <QColor>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QString>

#include <cstdint>
#include <initializer_list>
#include <numbers>
#include <utility>
#include <vector>

struct DesignPicture;
struct TerrainRow;

namespace ArtKit {

constexpr double Pi = std::numbers::pi;

// SplitMix64: tiny, fast and identical on every platform, so rebuilds give
// byte-identical files.
class Rng {
public:
    explicit Rng(uint64_t seed) : m_state(seed) { }
    uint64_t Bits();
    double Next(); // [0, 1)
    double Range(double lo, double hi) { return lo + (hi - lo) * Next(); }
    int Int(int lo, int hi); // lo..hi inclusive
    double Gauss(); // roughly normal, mean 0, deviation 1

private:
    uint64_t m_state;
};

// A stable seed from a file name (FNV-1a), so each picture has its own
// randomness that does not shift when other pictures are added.
uint64_t SeedOf(const QString& name);

QColor Mix(const QColor& a, const QColor& b, double t);
QColor WithAlpha(QColor c, int alpha);

using Stops = std::initializer_list<std::pair<double, QColor>>;
QLinearGradient Vertical(double top, double bottom, Stops stops);
void FillVertical(QPainter& p, const QRectF& r, Stops stops);

// What a scene is painted on: the painter, the picture's own random source
// and its size; Image is the picture itself, for a painter that reads back
// what it has painted so far.
struct Canvas {
    QPainter& P;
    ArtKit::Rng& Rng;
    double W;
    double H;
    const QImage* Image = nullptr;
};

// A closed polygon through the points.
QPainterPath Poly(std::initializer_list<QPointF> points);
QPainterPath Oval(QPointF centre, double rx, double ry);
// Fills without an outline; the painter's pen and brush are left as they were.
void FillPath(QPainter& p, const QPainterPath& path, const QBrush& brush);
// A band across the whole width, shading from a at its top to b at its bottom.
void Band(Canvas& c, double top, double bottom, const QColor& a, const QColor& b);
// A soft radial light fading to nothing.
void Glow(QPainter& p, QPointF centre, double radius, const QColor& colour);
void Clouds(QPainter& p, Rng& rng, const QRectF& band, int count, const QColor& colour);
void Stars(QPainter& p, Rng& rng, const QRectF& area, int count, int alpha = 220);

// A mountain range: the filled outline plus its peaks, for shading and snow.
struct Ridge {
    QPainterPath Path;
    std::vector<QPointF> Peaks;
    std::vector<QPointF> Valleys;
};
Ridge MakeRidge(Rng& rng, double left, double right, double baseY, double highY, double lowY,
    int peaks, double jag);
// Paints a ridge lit from the left: a body gradient, darker right flanks and
// snow above snowLine (no snow if snowLine <= 0).
void PaintRidge(QPainter& p, Rng& rng, const Ridge& ridge, const QColor& light, const QColor& dark,
    double snowLine, const QColor& snow = QColor(245, 248, 255));
QPainterPath MakeHills(Rng& rng, double left, double right, double baseY, double amplitude,
    int bumps, double bottom);
// Hills across the canvas down to its bottom, shading from top to bottom.
void HillsLayer(Canvas& c, double baseY, double amp, int bumps, const QColor& top, const QColor& bottom);

void Conifer(QPainter& p, QPointF base, double height, const QColor& colour);
void LeafTree(QPainter& p, QPointF base, double height, const QColor& crown, const QColor& trunk);
void DeadTree(QPainter& p, Rng& rng, QPointF base, double height, const QColor& colour, double width);
// Horizontal glints on water.
void Ripples(QPainter& p, Rng& rng, const QRectF& water, int count, const QColor& colour);
void GrassTufts(QPainter& p, Rng& rng, const QRectF& area, int count, const QColor& colour);

// A faint per-pixel grain that takes the flat look off gradients.
void Grain(QImage& image, Rng& rng, int amount);
void Vignette(QPainter& p, const QRectF& r, double strength);

// Painters. Each returns a picture of the size the game shows it at.
QImage PaintTerrain(const TerrainRow& row);
QImage PaintCreature(const QString& file);
QImage PaintDesign(const DesignPicture& picture);
bool HasTerrainMotif(const QString& file);
bool HasCreatureMotif(const QString& file);

// The game's icon on its 32 x 32 grid: painted onto a canvas of that grid,
// as a square picture of any size, or as SVG, all from the same shapes.
void PaintTowerIcon(Canvas& c);
QImage PaintGameIcon(int size);
QByteArray GameIconSvg();

// Mono 16-bit samples at SampleRate.
constexpr int SampleRate = 22050;
std::vector<int16_t> SynthesiseCue(SoundCue cue, bool* known);

// Writers; on failure they return false and say why in *error.
bool WriteGif(const QImage& image, const QString& path, QString* error);
bool WriteWave(const std::vector<int16_t>& samples, const QString& path, QString* error);

} // namespace ArtKit
