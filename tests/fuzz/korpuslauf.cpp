// Runs a fuzz target over its corpus once, without libFuzzer: every file
// below the given folders (or the given files) is one input. A finding
// aborts inside the target, so a clean exit means every case held.

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* Daten, std::size_t Groesse);

namespace {

std::vector<std::filesystem::path> Eingaben(int argc, char** argv) {
  std::vector<std::filesystem::path> Dateien;
  for (int i = 1; i < argc; ++i) {
    const std::filesystem::path Pfad = argv[i];
    if (!std::filesystem::is_directory(Pfad)) {
      Dateien.push_back(Pfad);
      continue;
    }
    for (const auto& Eintrag : std::filesystem::recursive_directory_iterator(Pfad))
      if (Eintrag.is_regular_file()) Dateien.push_back(Eintrag.path());
  }
  // A fixed order, so that a failing run can be repeated as it was.
  std::sort(Dateien.begin(), Dateien.end());
  return Dateien;
}

}  // namespace

int main(int argc, char** argv) {
  const std::vector<std::filesystem::path> Dateien = Eingaben(argc, argv);
  if (Dateien.empty()) {
    std::fprintf(stderr, "korpuslauf: keine Eingaben\n");
    return 2;
  }
  for (const auto& Datei : Dateien) {
    std::ifstream Strom(Datei, std::ios::binary);
    const std::string Inhalt((std::istreambuf_iterator<char>(Strom)), std::istreambuf_iterator<char>());
    if (!Strom.good() && !Strom.eof()) {
      std::fprintf(stderr, "korpuslauf: %s nicht lesbar\n", Datei.c_str());
      return 2;
    }
    LLVMFuzzerTestOneInput(reinterpret_cast<const std::uint8_t*>(Inhalt.data()), Inhalt.size());
  }
  std::printf("korpuslauf: %zu Eingaben ohne Befund\n", Dateien.size());
  return 0;
}
