#pragma once
// Texts measured as the drawing sets them, without Qt: the drawing's font is
// Liberation Sans, and its metrics are a table (bild/schriftdaten.h). A
// text's width is the sum of its characters' advances with the font's
// kerning pairs applied (the font substitutes no glyphs, so there is no
// other shaping to follow), scaled from the em to the pixel size; ascent
// and descent are the font's. Qt sets the same text alike to within a 64th
// of a pixel per character, to which it rounds each advance. A character
// the font lacks counts as the font's empty box, where Qt would borrow it
// from another font.

#include <string>

#include "bild/plan.h"

namespace zentavo::bild {

// The measure of a UTF-8 text at Pixel pixels to the em, bold or regular:
// a TMessen for PlanBauen.
TTextmass Schriftmass(const std::string& Utf8, int Pixel, bool Fett);

}  // namespace zentavo::bild
