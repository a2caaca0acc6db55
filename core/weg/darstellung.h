#pragma once
// The solution path written out: as lines of the results log (Windows-1252
// characters only, decimal point, roots as "w6"), or as HTML in textbook
// typography that QTextDocument renders (built-up fractions, √, column
// vectors, decimal comma).

#include <string>
#include <vector>

#include "weg/weg.h"

namespace zentavo::weg {

// One line per step heading and per line of a step; UTF-8 like the rest
// of the log. A path without steps (a pair not calculated) has none.
std::vector<std::string> WegZeilen(const TWeg& Weg);
std::string WegHtml(const TWeg& Weg);

}  // namespace zentavo::weg
