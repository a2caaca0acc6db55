#pragma once
// How the two objects of a pair lie: the verdict the log states and the
// exact analysis finds, in one vocabulary.

#include <cstdint>

namespace zentavo::base {

enum class TLage : std::uint8_t {
  identisch,
  verschieden,
  auf,
  ausserhalb,
  in,
  parallel,
  schneidend,
  windschief,
  entartet,
};

// The word of a verdict as the JSON output writes it.
const char* LageWort(TLage Lage);

}  // namespace zentavo::base
