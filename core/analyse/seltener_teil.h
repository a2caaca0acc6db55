#pragma once
// A part of a record that most records lack, kept on the heap.
//
// std::optional keeps its room inside the record, and GCC 12 zeroes all of
// it when the optional is made, even while it stays empty: for the large
// rare parts of an analysis (the solution path, a figure, a sphere) two
// such zeroings per pair took longer than a pair's arithmetic in words.
// This holds the part behind a pointer and otherwise behaves as the
// optional did: a copy copies the part, and const reaches through.

#include <memory>
#include <utility>

namespace zentavo::analyse {

template <class T>
class TSeltenerTeil {
public:
  TSeltenerTeil() = default;
  TSeltenerTeil(const TSeltenerTeil& Anderer) : Teil(Anderer ? std::make_unique<T>(*Anderer) : nullptr) {}
  TSeltenerTeil(TSeltenerTeil&&) noexcept = default;
  TSeltenerTeil& operator=(const TSeltenerTeil& Anderer) {
    Teil = Anderer ? std::make_unique<T>(*Anderer) : nullptr;
    return *this;
  }
  TSeltenerTeil& operator=(TSeltenerTeil&&) noexcept = default;
  TSeltenerTeil& operator=(T Wert) {
    Teil = std::make_unique<T>(std::move(Wert));
    return *this;
  }
  ~TSeltenerTeil() = default;

  T& emplace() {
    Teil = std::make_unique<T>();
    return *Teil;
  }
  void reset() { Teil.reset(); }

  explicit operator bool() const { return Teil != nullptr; }
  T& operator*() { return *Teil; }
  const T& operator*() const { return *Teil; }
  T* operator->() { return Teil.get(); }
  const T* operator->() const { return Teil.get(); }

private:
  std::unique_ptr<T> Teil;
};

}  // namespace zentavo::analyse
