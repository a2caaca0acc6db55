#pragma once
// The picture of a scene as SVG text, without Qt: a plan written element by
// element as the drawing (zeichnung/) paints it, in the same order and
// colours, for a build of the core that has no Qt (the browser).

#include <string>

#include "bild/plan.h"

namespace zentavo::bild {

// The plan as an SVG document of Plan.Breite × Plan.Hoehe pixels of a
// 96-dpi screen: the white ground, the squares, the patches, the axes'
// tips, the lines, the curves, the right-angle marks, the crosses, and the
// texts on their halos, the hints at the foot among them. Pens as the
// painter's: square caps, bevelled joins, dashes in multiples of the
// width, a line of no length as the square of its cap. Numbers with at
// most two decimals, whatever the locale.
std::string SvgText(const TPlan& Plan);

// The scene as the drawing's SVG export shows it: Breite × Hoehe pixels
// (rounded to whole ones), or at a fixed scale (Wahl.PixelProLE) as large
// as the scene needs then; texts measured with bild/schriftmass.h. Empty
// for a picture less than a pixel wide or high, or beyond 100 million
// pixels, which the drawing refuses too.
std::string SzenenSvg(const TSzene& Szene, const TAnsicht& Ansicht, double Breite, double Hoehe,
                      const TPlanwahl& Wahl = {});

}  // namespace zentavo::bild
