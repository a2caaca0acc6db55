// TEMPORARY STUB
#include "input/figurschrift.h"
namespace zentavo::input {
bool IstFigurtext(const std::string&) { return false; }
bool FigurLesen(const std::string&, TFigurbau&, std::string& A) { A.clear(); return false; }
}
