#pragma once
// The two ways the scene is seen, and how it is fitted into a picture.
//
// Picture coordinates u (right) and v (up) are in units of the x2 and x3
// axes (1 LE = 1 cm on squared paper). The oblique view (Schrägbild) is the
// notebook's: x2 right, x3 up, x1 to the lower left at 45°, shortened by
// ½√2, so one unit of x1 moves ½ left and ½ down:
//     u = x2 − x1/2,   v = x3 − x1/2.
// The free view is an orthographic one, turned about the x3 axis by Drehung
// and tilted by Neigung (degrees); Drehung 0, Neigung 0 looks along −x1.

#include <array>

#include "bild/szene.h"

namespace zentavo::bild {

struct TAnsicht {
  bool Schraeg = true;
  double Drehung = 30, Neigung = 20;  // the free view only
  double Zoom = 1;                    // 1 fits the whole scene
};

using TBildort = std::array<double, 2>;

TBildort Projizieren(const TAnsicht& Ansicht, const TOrt& p);

// The direction from the scene towards the viewer: the points that differ
// by a multiple of it fall on one spot, the one further along it in front.
// (2 | 1 | 1) for the oblique view.
TOrt Blickrichtung(const TAnsicht& Ansicht);

// From picture coordinates to pixels (y down): x = x0 + Massstab·u,
// y = y0 − Massstab·v.
struct TEinpassung {
  double Massstab = 1, x0 = 0, y0 = 0;
};

// The extent of the whole scene (axes, patches, segments, points, spheres)
// in picture coordinates: uMin, uMax, vMin, vMax.
std::array<double, 4> Bildumriss(const TSzene& Szene, const TAnsicht& Ansicht);

// The scale and offset that fit the whole scene (axes, patches, segments,
// points) into the rectangle, a margin for the labels left free, equally
// scaled in both directions and centred; Zoom scales about the centre.
TEinpassung Einpassen(const TSzene& Szene, const TAnsicht& Ansicht, double Links, double Oben, double Breite,
                      double Hoehe);

TBildort Pixel(const TEinpassung& E, const TBildort& uv);

}  // namespace zentavo::bild
