#include "bildaufruf.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <string>
#include <vector>

extern char** environ;

namespace zentavo::rechner {

namespace {

// The helper beside this program (the build tree), else where the package
// installs it, relative to this program's folder; none where that folder
// is unknown: a bare name would run whatever file of that name lies in the
// current folder.
std::string Helfer() {
  char Pfad[PATH_MAX];
  const ssize_t Laenge = readlink("/proc/self/exe", Pfad, sizeof Pfad - 1);
  if (Laenge <= 0) return {};
  const std::string Selbst(Pfad, Laenge);
  const std::string Ordner = Selbst.substr(0, Selbst.rfind('/') + 1);
  const std::string Daneben = Ordner + "zentavo-bild";
  if (access(Daneben.c_str(), X_OK) == 0) return Daneben;
  return Ordner + ZENTAVO_HILFSORDNER "/zentavo-bild";
}

}  // namespace

bool BildSchreiben(const std::string& Datei, const std::string& Objekt1, const std::string& Objekt2,
                   const TBildoptionen& Optionen) {
  const std::string Programm = Helfer();
  if (Programm.empty()) return false;
  // The options, then "--": a typed text may start with a minus sign.
  std::vector<std::string> Worte{"zentavo-bild"};
  for (std::string& Wort : Bildargumente(Optionen)) Worte.push_back(std::move(Wort));
  Worte.insert(Worte.end(), {"--", Datei, Objekt1, Objekt2});
  std::vector<char*> Argumente;
  for (std::string& Wort : Worte) Argumente.push_back(Wort.data());
  Argumente.push_back(nullptr);
  pid_t Kind;
  if (posix_spawn(&Kind, Programm.c_str(), nullptr, nullptr, Argumente.data(), environ) != 0) return false;
  int Status;
  while (waitpid(Kind, &Status, 0) < 0)
    if (errno != EINTR) return false;
  return WIFEXITED(Status) && WEXITSTATUS(Status) == 0;
}

}  // namespace zentavo::rechner
