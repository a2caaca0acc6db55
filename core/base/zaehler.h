#pragma once
// Counters of the costly steps of a click, for the tests that check that
// one click reads each text once and analyses the pair once. They only
// count; nothing reads them to compute.

#include <atomic>
#include <cstdint>

namespace zentavo::base {

struct TZaehler {
  std::atomic<std::uint64_t> Lesungen{0};  // texts read into an object
  std::atomic<std::uint64_t> Analysen{0};  // pairs analysed
};

extern TZaehler Zaehler;

inline void Zaehlen(std::atomic<std::uint64_t>& Zahl) {
  Zahl.fetch_add(1, std::memory_order_relaxed);
}

}  // namespace zentavo::base
