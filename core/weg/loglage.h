#pragma once
// What a block of the results log says about its pair, read from its
// lines: the case, and the verdict the log states with its tolerance.

#include <optional>
#include <string>
#include <vector>

#include "analyse/analyse.h"

// The last pair's block of a whole log, header line first, without its
// separator line and the blank line after it; a block that a fault ended
// before its separator as far as it got.
std::vector<std::string> LetzterBlock(const std::vector<std::string>& Log);

// What follows "Erkannter Fall: "; none where the block has no such line.
std::optional<std::string> LogFall(const std::vector<std::string>& Log);

// The verdict the log states, as a verdict of the analysis; none where it
// states none (two points, a degenerate object, a block ended by a fault).
std::optional<TLage> LogLage(const std::vector<std::string>& Log);
