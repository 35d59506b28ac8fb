// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "forms/FormDesign.h"

#include <QFont>
#include <QString>

// The faces the screens name, as installed: the design's own where they
// are, else their nearest stand-ins, so that every caption fits the box it
// was designed for.
namespace Fonts {
// Reads the font configuration, with the game's own rules; may run on a
// thread of its own, before the toolkit reads its list of faces.
void ReadConfiguration();
// Registers the font files of the given folder and maps the fonts the
// screens name onto the faces at hand; call once, before any screen opens.
void Install(const QString& folder = QStringLiteral("fonts"));
// Has the toolkit read its list of faces on a thread of its own, and find
// there the fallbacks of the faces DesignFamily names meanwhile; call after
// Install, before the first screen is built.
void ReadFaceListAside();
// Waits until that thread is done: a start that must run the same way
// every time, as a count of instructions needs, calls it before any screen.
void AwaitFaceList();
// The face a design names, as installed: the face itself, or else the
// nearest of its substitutes at hand. The toolkit finds the same face for
// the design's name, but only after asking fontconfig to sort every face
// installed, for each face the first time it is drawn.
QString DesignFamily(const QString& design);
// The font of a control's design row.
QFont DesignFont(const ControlDesign& design);
// Whether the font is a bold that is drawn twice, a pixel apart: a bitmap
// face the game carries, which no font engine emboldens.
bool Overstruck(const QFont& font);
}
