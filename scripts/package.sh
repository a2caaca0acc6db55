#!/usr/bin/env bash
# Builds the Debian package of Zentavo:
#
#   scripts/package.sh
#
# installs what is missing (packages-build.txt, packages-paket.txt), builds a
# Release tree in build-paket/ (window included) and runs cpack there. The
# package is left as build-paket/zentavo_<version>_<arch>.deb; install it with
#
#   sudo apt-get install ./build-paket/zentavo_1.2.0_amd64.deb
#
# Extra arguments go to the cmake configure step, e.g. -DZENTAVO_FENSTER=OFF
# for a package with the headless calculator only.
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/install-deps.sh packages-build.txt packages-paket.txt
bau=build-paket
# Debian's hardening flags (fortified functions, stack protector, read-only
# relocations bound at start); the optimisation stays Release's own.
flags() { DEB_BUILD_MAINT_OPTIONS=hardening=+all DEB_CXXFLAGS_MAINT_STRIP='-g -O2' dpkg-buildflags --get "$1"; }
cmake -S . -B "$bau" -DCMAKE_BUILD_TYPE=Release -DZENTAVO_TESTS=OFF -DZENTAVO_FENSTER=ON \
  -DCMAKE_CXX_FLAGS="$(flags CPPFLAGS) $(flags CXXFLAGS)" -DCMAKE_EXE_LINKER_FLAGS="$(flags LDFLAGS)" \
  "$@" >/dev/null
cmake --build "$bau" -j"$(( $(nproc) < 2 ? $(nproc) : 2 ))"
rm -f "$bau"/zentavo_*.deb
(cd "$bau" && cpack -G DEB >/dev/null)
paket=$(ls "$bau"/zentavo_*.deb)
echo "$paket"
