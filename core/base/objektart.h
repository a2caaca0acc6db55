#pragma once
// The four kinds of object a text can describe.

#include <cstdint>

namespace zentavo::base {

enum TObjektArt : std::uint8_t { oaPunkt = 0, oaGerade = 1, oaEbenePF = 2, oaEbeneNF = 3 };

}  // namespace zentavo::base
