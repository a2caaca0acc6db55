/*
 * A sphere result takes precedence over a figure's, both when the block is written and when its
 * case is named; with neither, the case is empty.
 */
#include "figur/analyseblock.h"

#include "figur/figurblock.h"
#include "figur/kugelblock.h"

namespace zentavo::figur {

bool AnalyseblockBerechnen(TFensterSicht& Form, const TPaarLesung& Lesung, const TAnalyse& A) {
  return A.Kugel ? KugelBerechnen(Form, Lesung, A) : FigurBerechnen(Form, Lesung, A);
}

std::string AnalyseblockFall(const TAnalyse& A) {
  if (A.Kugel) return KugelFall(*A.Kugel);
  return A.Figur ? FigurFall(*A.Figur) : std::string();
}

}  // namespace zentavo::figur
