#pragma once
// Vectors in space over any number type: exact fractions and extended
// values in the analysis, doubles in the picture. The same routines serve
// all, so every layer above the log computes alike. The log keeps its own
// stored form (base/vektor.h), as its output needs it.

#include <array>

namespace zentavo::base {

template <class Z>
using TVek = std::array<Z, 3>;

template <class Z>
TVek<Z> Minus(const TVek<Z>& a, const TVek<Z>& b) {
  return {Z(a[0] - b[0]), Z(a[1] - b[1]), Z(a[2] - b[2])};
}

template <class Z>
TVek<Z> Plus(const TVek<Z>& a, const TVek<Z>& b) {
  return {Z(a[0] + b[0]), Z(a[1] + b[1]), Z(a[2] + b[2])};
}

template <class Z>
TVek<Z> Mal(const Z& k, const TVek<Z>& a) {
  return {Z(k * a[0]), Z(k * a[1]), Z(k * a[2])};
}

template <class Z>
Z Skalar(const TVek<Z>& a, const TVek<Z>& b) {
  return Z(a[0] * b[0] + a[1] * b[1] + a[2] * b[2]);
}

template <class Z>
TVek<Z> Kreuz(const TVek<Z>& a, const TVek<Z>& b) {
  return {Z(a[1] * b[2] - a[2] * b[1]), Z(a[2] * b[0] - a[0] * b[2]), Z(a[0] * b[1] - a[1] * b[0])};
}

}  // namespace zentavo::base
