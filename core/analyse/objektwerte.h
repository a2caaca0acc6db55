#pragma once
// The vectors of a typed object, from its reading, exactly or in extended
// precision; and the facts of a single object.

#include <optional>

#include "analyse/paar.h"
#include "input/zahlbau.h"

namespace zentavo::analyse {
using namespace zentavo::input;

// One number exactly, in GMP's fraction or in TBruch; false where it is
// not exact.
bool ExaktLesen(const TZahlbau& z, mpq_class& q);
bool ExaktLesen(const TZahlbau& z, TBruch& q);

// An object exactly; nullopt where one of its numbers is not exact. In GMP's
// fractions, or in TBruch, which the analysis of a pair computes with.
std::optional<TWerte<mpq_class>> ExakteWerte(const TObjektbau& Objekt);
std::optional<TWerte<TBruch>> ExakteBrueche(const TObjektbau& Objekt);
TWerte<Erweitert> Naeherungswerte(const TObjektbau& Objekt);

// Point, support point, directions, trace points of a line; normal,
// coordinate form, the normal's length and the axis intercepts of a plane.
// A parametric plane lists its directions in the order they were written.
// Sets Exakt to false where a root cannot be drawn within the limits.
TObjektanalyse ObjektBeschreiben(const TWerte<TBruch>& W, bool& Exakt);
TObjektanalyse ObjektBeschreiben(const TWerte<Erweitert>& W, bool& Exakt);

// The factor that turns a normal into coprime whole numbers with the
// first that is not 0 positive; in extended precision only the sign.
mpq_class Normierungsfaktor(const TVek<mpq_class>& N);
TBruch Normierungsfaktor(const TVek<TBruch>& N);
Erweitert Normierungsfaktor(const TVek<Erweitert>& N);

// The plane n·x = d with the normal as Normierungsfaktor makes it.
TEbenengleichung Ebenengleichung(const TVek<mpq_class>& n, const mpq_class& d);
TEbenengleichung Ebenengleichung(const TVek<TBruch>& n, const TBruch& d);
TEbenengleichung Ebenengleichung(const TVek<Erweitert>& n, Erweitert d);

// GMP's fractions of a vector; a fraction in extended precision.
TVek<mpq_class> Gmp(const TVek<TBruch>& v);
Erweitert Naeherung(const TBruch& q);

// Output values from each number type.
TZahlwert Zahlwert(const mpq_class& q);
TZahlwert Zahlwert(const TBruch& q);
TZahlwert Zahlwert(Erweitert x);
TPunktwert Punktwert(const TVek<mpq_class>& p);
TPunktwert Punktwert(const TVek<TBruch>& p);
TPunktwert Punktwert(const TVek<Erweitert>& p);
// The angle in degrees, 0 to 180, of a cosine whose square is given and
// whose sign Stumpf says: exact for 0, 30, 45, 60 and 90 degrees and their
// supplements, the only ones whose squared cosines are 0, 1/4, 1/2, 3/4
// and 1; in extended precision never (its value is then 0, for the caller
// to compute).
TZahlwert ExakterGrad(const mpq_class& Kosinusquadrat, bool Stumpf);
TZahlwert ExakterGrad(const TBruch& Kosinusquadrat, bool Stumpf);
TZahlwert ExakterGrad(Erweitert Kosinusquadrat, bool Stumpf);
// The root of a square (a distance, a cosine); Exakt false where it cannot
// be drawn exactly within the limits.
TZahlwert Wurzelwert(const mpq_class& Quadrat, bool& Exakt);
TZahlwert Wurzelwert(const TBruch& Quadrat, bool& Exakt);
TZahlwert Wurzelwert(Erweitert Quadrat, bool& Exakt);

}  // namespace zentavo::analyse
