#pragma once
// The window's texts that every front-end shows word for word: the info
// panel, the help on the school notation and the messages about files.
// All in UTF-8.

#include <string>

namespace zentavo::base {

// The info panel's text, its lines separated by "\n".
std::string Infotext();
// The help on the school notation, behind "Extras".
extern const char* const HilfeSchulschreibweise;
// The message when saving got no file name.
extern const char* const SpeichernNichtMoeglich;
// The messages about a file that cannot be written or read, with its name
// as the user sees it.
std::string DateiNichtErstellt(const std::string& Name);
std::string DateiNichtGeoeffnet(const std::string& Name);

}  // namespace zentavo::base
