#pragma once
// The six evaluators: each appends its case header and findings to the log.

#include "base/vektor.h"

namespace zentavo::geometry {
using namespace zentavo::base;

void PunktPunkt(TVektor P, TVektor Q);
void PunktGerade(TVektor P, TVektor A, TVektor u);
void PunktEbene(TVektor P, TVektor N, double d);
void GeradeGerade(TVektor A1, TVektor U1, TVektor A2, TVektor U2);
void GeradenSchnitt(TVektor A1, TVektor U1, TVektor A2, TVektor U2);
void GeradeEbene(TVektor A, TVektor U, TVektor N, double D);
void EbeneEbene(TVektor N1, TVektor N2, double D1, double D2);

}  // namespace zentavo::geometry
