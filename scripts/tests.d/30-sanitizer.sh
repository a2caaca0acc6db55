#!/usr/bin/env bash
# Sanitizer stage. First the whole project and its tests, built with g++
# under AddressSanitizer and UndefinedBehaviorSanitizer (every finding
# fatal) into build-san/, run by ctest; that includes the fuzz targets'
# corpus runs. Then the libFuzzer targets, built with clang into
# build-fuzz/, each fuzzed for a minute from its committed seeds.
#
# LeakSanitizer stays on. Leaks it reports inside Qt, fontconfig and the
# like (caches those libraries keep for the life of the process) are
# suppressed by name in scripts/lsan-unterdrueckungen.txt, never ours.
set -euo pipefail
cd "$(dirname "$0")/../.."
beginn=$(date +%s)

san=${ZENTAVO_SANBAU:-build-san}
sekunden=${ZENTAVO_FUZZSEKUNDEN:-60}
schalter="-fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer"

export ASAN_OPTIONS=detect_leaks=1:check_initialization_order=1:detect_stack_use_after_return=1
export LSAN_OPTIONS=suppressions=$PWD/scripts/lsan-unterdrueckungen.txt:print_suppressions=0
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1

echo "-- sanitizer build (g++, address+undefined) into $san"
cmake -S . -B "$san" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DZENTAVO_TESTS=ON \
  -DCMAKE_CXX_FLAGS="$schalter" \
  -DCMAKE_EXE_LINKER_FLAGS="-fsanitize=address,undefined" \
  -DCMAKE_SHARED_LINKER_FLAGS="-fsanitize=address,undefined" >/dev/null
cmake --build "$san" -j2
echo "-- ctest under the sanitizers"
(cd "$san" && QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j2)

echo "-- libFuzzer targets (clang) into build-fuzz"
ordner=$(bash scripts/fuzz-bauen.sh)
funde=$(dirname "$(dirname "$ordner")")/funde
mkdir -p "$funde"
fehler=0
for programm in "$ordner"/fuzz_*; do
  [[ -x $programm && -f $programm ]] || continue
  ziel=$(basename "$programm")
  # A fresh working corpus each time: the seeds stay as committed.
  arbeit=$(mktemp -d /tmp/zentavo-fuzz.XXXXXX)
  echo "-- $ziel: ${sekunden}s"
  if "$programm" -max_total_time="$sekunden" -print_final_stats=1 -artifact_prefix="$funde/$ziel-" \
       "$arbeit" "tests/fuzz/korpus/$ziel" >"$arbeit.log" 2>&1; then
    grep -E '^#[0-9]+[[:space:]]+DONE|stat::number_of_executed_units' "$arbeit.log" || true
  else
    echo "FEHLER: $ziel found a fault; input in $funde" >&2
    grep -v -E '^#[0-9]+ +(NEW|REDUCE|pulse)' "$arbeit.log" | tail -40 >&2
    fehler=1
  fi
  rm -rf "$arbeit" "$arbeit.log"
done

echo "-- sanitizer stage took $(($(date +%s) - beginn))s"
exit $fehler
