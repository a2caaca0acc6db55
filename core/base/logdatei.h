#pragma once
// The results-log file: plain text, one log line per text line, CR LF line
// ends, no header. It is written in Windows-1252 so that files stay
// readable by older copies of the program; a log holding a character that
// code page lacks is written as UTF-8 instead of losing the character.
// Only the bytes are handled here: each front-end reaches its files its
// own way, and all of them save and open the same bytes.

#include <cstddef>
#include <string>
#include <vector>

namespace zentavo::base {

// The log as its file holds it, each line in UTF-8. A log built by
// appending ends every line with a break; a log loaded from a file whose
// last line has none keeps that, so saving it again gives the same bytes.
struct TLogInhalt {
  std::vector<std::string> Zeilen;
  bool OhneSchlussumbruch = false;
};

// Larger files are refused: laying out 16 MiB of log already keeps the
// window's output area busy for about a second and a half, and the time
// grows with the size.
inline constexpr std::size_t GroessteLogdatei = 16 * 1024 * 1024;

// The file's bytes for a log, and the log for a file's bytes. Bytes that
// are valid UTF-8 (with or without byte order mark) read as UTF-8, all
// others as Windows-1252; CR LF, a lone CR and a lone LF each end a line.
std::string LogdateiBytes(const TLogInhalt& Log);
TLogInhalt LogdateiText(const std::string& Bytes);
// The log of a file being opened: throws EFehler for more bytes than
// GroessteLogdatei. Any other bytes are taken, whatever they hold.
TLogInhalt LogdateiLesen(const std::string& Bytes);

}  // namespace zentavo::base
