#pragma once
// One pair as a JSON object: the log's lines and error texts beside the
// exact analysis.

#include <optional>
#include <string>
#include <vector>

#include "analyse/analyse.h"

namespace zentavo::rechner {
using namespace zentavo::analyse;

struct TPaarAusgabe {
  long long Paar = 0;  // counted from 1
  std::string Eingabe1, Eingabe2;
  std::vector<std::string> Log;     // the pair's block of the results log
  std::vector<std::string> Fehler;  // what standard error shows for the pair
  const char* Fall = nullptr;       // the case the log names, where it names one
  std::optional<TLage> Urteil;      // the verdict the log states, where it states one
};

// Appends the pair's JSON object to Zeile, without a line end. Without an
// analysis (a pair with a text not understood, which is not calculated)
// the position and every value are null or empty.
void PaarJson(const TPaarAusgabe& Ausgabe, const TAnalyse* Analyse, std::string& Zeile);

}  // namespace zentavo::rechner
