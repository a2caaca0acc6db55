// A stock of GMP's freed blocks per thread, one list per block size.
//
// GMP names a block's size when it frees or grows it, so a list holds
// blocks of exactly one size, and a block goes back to the size it was
// made with: a block from the heap before the stock was set up (a static
// number's) joins the list of its own size, and a later number of that
// size gets it back with all the room the heap gave it.

#include "analyse/vorrat.h"

#include <gmp.h>

#include <array>
#include <cstdlib>
#include <cstring>
#include <new>
#include <utility>

namespace zentavo::analyse {

namespace {

// Sizes up to 32 limbs, a number of about 600 decimal digits, have a list;
// larger blocks are rare and go to the heap directly.
constexpr std::size_t Stufe = sizeof(mp_limb_t), Stufen = 32;
// So many blocks a list keeps at most; beyond them a freed block goes back
// to the heap, so that a burst of big numbers does not stay.
constexpr unsigned Hoechstzahl = 512;

struct TFreierBlock {
  TFreierBlock* Naechster;
};

struct TVorrat {
  std::array<TFreierBlock*, Stufen> Kopf{};
  std::array<unsigned, Stufen> Anzahl{};
  ~TVorrat();
};

thread_local TVorrat Vorrat;
// Set when the thread's stock is gone: the static numbers that live
// longer than it return their blocks to the heap. A flag without a
// destructor, readable until the thread ends.
thread_local bool Aufgeloest = false;

TVorrat::~TVorrat() {
  for (TFreierBlock* Block : Kopf)
    while (Block) std::free(std::exchange(Block, Block->Naechster));
  Aufgeloest = true;
}

// The list of a block of Groesse bytes; Stufen where it has none.
std::size_t Liste(std::size_t Groesse) {
  if (Groesse == 0 || Groesse % Stufe != 0 || Groesse > Stufen * Stufe) return Stufen;
  return Groesse / Stufe - 1;
}

[[noreturn]] void Erschoepft() {
  // As GMP itself does where the heap is exhausted.
  std::abort();
}

void* Holen(std::size_t Groesse) {
  const std::size_t i = Liste(Groesse);
  if (i < Stufen && !Aufgeloest && Vorrat.Kopf[i]) {
    TFreierBlock* Block = Vorrat.Kopf[i];
    Vorrat.Kopf[i] = Block->Naechster;
    --Vorrat.Anzahl[i];
    return Block;
  }
  void* Block = std::malloc(Groesse);
  if (!Block) Erschoepft();
  return Block;
}

void Zurueckgeben(void* Block, std::size_t Groesse) {
  const std::size_t i = Liste(Groesse);
  if (i == Stufen || Aufgeloest || Vorrat.Anzahl[i] == Hoechstzahl) return std::free(Block);
  Vorrat.Kopf[i] = new (Block) TFreierBlock{Vorrat.Kopf[i]};
  ++Vorrat.Anzahl[i];
}

void* Vergroessern(void* Block, std::size_t Alt, std::size_t Neu) {
  if (Liste(Alt) == Stufen && Liste(Neu) == Stufen) {
    void* Groesser = std::realloc(Block, Neu);
    if (!Groesser) Erschoepft();
    return Groesser;
  }
  void* Groesser = Holen(Neu);
  std::memcpy(Groesser, Block, Alt < Neu ? Alt : Neu);
  Zurueckgeben(Block, Alt);
  return Groesser;
}

constexpr bool MitSanitizer =
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
    true;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer) || __has_feature(memory_sanitizer) || __has_feature(thread_sanitizer)
    true;
#else
    false;
#endif
#else
    false;
#endif

}  // namespace

bool VorratEinrichten() {
  if (!MitSanitizer) mp_set_memory_functions(Holen, Vergroessern, Zurueckgeben);
  return true;
}

}  // namespace zentavo::analyse
