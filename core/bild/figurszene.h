#pragma once
// The picture of a figure or a solid, alone or with a point or a line, as a
// scene like a pair's.

#include "bild/szene.h"

namespace zentavo::bild {

// A plane figure as a patch with its corners named; a solid as its edges,
// those its faces hide dashed, and its height from the apex to the foot F
// with a right-angle mark; the fourth corners a parallelogram can have; the
// partner point P with its foot F on a plane figure, the partner line g
// with the point D where it meets the figure's plane. A figure the analysis
// refused, or does not calculate with its partner, leaves the axes alone.
TSzene FigurszeneBauen(const TFigurergebnis& F, const TSzenenwahl& Wahl);

}  // namespace zentavo::bild
