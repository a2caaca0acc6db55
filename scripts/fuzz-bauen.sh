#!/usr/bin/env bash
# Builds the libFuzzer targets with clang into build-fuzz/ (or $ZENTAVO_FUZZBAU):
# the whole core with coverage for the fuzzer, AddressSanitizer and
# UndefinedBehaviorSanitizer, every finding fatal. Prints the folder of the
# binaries. Used by tests.d/30-sanitizer.sh and fuzz-long.sh.
set -euo pipefail
cd "$(dirname "$0")/.."

bau=${ZENTAVO_FUZZBAU:-build-fuzz}
cxx=$(command -v clang++-14 || command -v clang++ || true)
cc=$(command -v clang-14 || command -v clang || true)
[[ -n $cxx && -n $cc ]] || { echo "clang is missing (apt-get install clang-14 libclang-rt-14-dev)" >&2; exit 1; }

ziele=(fuzz_leser fuzz_berechnen fuzz_zahltext fuzz_schulschrift fuzz_analyse fuzz_wurzel fuzz_bruch fuzz_weg fuzz_bild)
fenster=OFF
# The log-file target needs Qt Core; without it the others still build.
if [[ -e /usr/lib/x86_64-linux-gnu/cmake/Qt6Core/Qt6CoreConfig.cmake ]] || \
   ls /usr/lib/*/cmake/Qt6Core/Qt6CoreConfig.cmake >/dev/null 2>&1; then
  fenster=ON
  ziele+=(fuzz_logdatei)
fi

cmake -S . -B "$bau" -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DCMAKE_C_COMPILER="$cc" -DCMAKE_CXX_COMPILER="$cxx" \
  -DZENTAVO_FENSTER=$fenster -DZENTAVO_LIBFUZZER=ON \
  -DCMAKE_CXX_FLAGS="-fsanitize=fuzzer-no-link,address,undefined -fno-sanitize-recover=all" \
  >/dev/null
cmake --build "$bau" -j2 --target "${ziele[@]}" >&2
echo "$bau/tests/fuzz"
