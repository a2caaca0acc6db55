#pragma once
// The rule by which the log finds a point of the line of intersection of
// two planes N1.x = D1 and N2.x = D2, over any number type: the log's
// doubles, the analysis's fractions and extended values. Written once,
// below both, so that the log, the analysis and the path name the same
// point.

#include <array>

namespace zentavo::base {

// The coordinate pair (j, j+1), j = 1, 2, 3 counted cyclically, to solve
// with: the first whose determinant N1[j] N2[j+1] - N1[j+1] N2[j] (the
// component j+2 of N1 x N2) exceeds the tolerance in size; failing that,
// the largest that is not zero, since normals of small length still meet.
// 0 where all three are zero. The sizes come one at a time, in order, from
// Groesse(j), so that the log computes no determinant beyond the one it
// takes.
template <class Z, class TGroesse>
int Schnittpaar(TGroesse Groesse, const Z& Toleranz) {
  int Groesstes = 0;
  Z Groesster(0);
  for (int j = 1; j <= 3; ++j) {
    const Z g = Groesse(j);
    if (g > Toleranz) return j;
    if (g > Groesster) {
      Groesstes = j;
      Groesster = g;
    }
  }
  return Groesstes;
}

// The point of the line of intersection whose coordinate j+2 is 0, solved
// from the coordinate pair j (1, 2 or 3) with its determinant Det;
// coordinates counted from 0 in the arrays.
template <class Z>
std::array<Z, 3> Schnittgeradenpunkt(const std::array<Z, 3>& N1, const std::array<Z, 3>& N2, const Z& D1,
                                      const Z& D2, int j, const Z& Det) {
  const int a = j - 1, b = j % 3;
  std::array<Z, 3> S{Z(0), Z(0), Z(0)};
  S[a] = (D1 * N2[b] - D2 * N1[b]) / Det;
  S[b] = (D2 * N1[a] - D1 * N2[a]) / Det;
  return S;
}

}  // namespace zentavo::base
