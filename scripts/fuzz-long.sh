#!/usr/bin/env bash
# A long fuzzing run of one target on this machine.
#
#   scripts/fuzz-long.sh ZIEL MINUTEN
#
# ZIEL is fuzz_leser, fuzz_berechnen, fuzz_zahltext or fuzz_logdatei; MINUTEN
# the run time (default 10). Builds the libFuzzer targets with clang into
# build-fuzz/ (scripts/fuzz-bauen.sh), then fuzzes one process from the
# committed seeds (tests/fuzz/korpus/ZIEL) and a working corpus kept in
# build-fuzz/arbeit/ZIEL, so that a second run goes on where the first
# stopped. A crashing or rule-breaking input is written to
# build-fuzz/funde/ZIEL-crash-*; after fixing, copy it into
# tests/fuzz/korpus/ZIEL/ under a telling name, so that ctest replays it.
# The final statistics (executions, coverage) end the output; the exit
# status is libFuzzer's: 0 when nothing was found.
#
# To fold the working corpus into the committed seeds, keeping only inputs
# that add coverage:
#   build-fuzz/tests/fuzz/ZIEL -merge=1 tests/fuzz/korpus/ZIEL build-fuzz/arbeit/ZIEL
set -euo pipefail
cd "$(dirname "$0")/.."

ziel=${1:?Aufruf: scripts/fuzz-long.sh ZIEL MINUTEN}
minuten=${2:-10}
[[ -d tests/fuzz/korpus/$ziel ]] || { echo "unknown target $ziel" >&2; exit 2; }

ordner=$(bash scripts/fuzz-bauen.sh)
bau=$(dirname "$(dirname "$ordner")")
mkdir -p "$bau/arbeit/$ziel" "$bau/funde"
export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=1}
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1}
echo "== $ziel: $minuten Minuten"
exec "$ordner/$ziel" -max_total_time=$((minuten * 60)) -print_final_stats=1 \
  -artifact_prefix="$bau/funde/$ziel-" "$bau/arbeit/$ziel" "tests/fuzz/korpus/$ziel"
