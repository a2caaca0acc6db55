#!/usr/bin/env bash
# Builds GMP with its C++ classes (libgmpxx) and MPFR as static WebAssembly
# libraries for the browser build of the core: from Debian's own source
# packages (gmp, mpfr4, with Debian's patches) and with Debian's emscripten.
# Progress goes to stderr; the last line on stdout is the prefix with include/
# and lib/ (and lib/pkgconfig/):
#   PREFIX=$(bash scripts/wasm-bibliotheken.sh | tail -1)
# A finished prefix is kept outside the clone, in
#   ${ZENTAVO_WASM_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/zentavo-wasm}/<key>
# where the key names emscripten's and the source packages' versions and the
# recipe below; a prefix that is there is printed at once.
set -euo pipefail

# Raise whenever the way of building below changes, so that cached prefixes are built anew.
rezept=1

wurzel=${ZENTAVO_WASM_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/zentavo-wasm}
mkdir -p "$wurzel"
wurzel=$(cd "$wurzel" && pwd -P)
# Autotools and make take no blanks in a build folder's path.
[[ $wurzel != *[[:space:]]* ]] || { echo "the cache folder's path has a blank: $wurzel" >&2; exit 1; }
cd "$(dirname "$0")/.."
projekt=$PWD
beginn=$SECONDS

meldung() { echo "wasm-bibliotheken: $* [$((SECONDS - beginn)) s]" >&2; }

bash scripts/install-deps.sh packages-web.txt >&2

# One build at a time per cache: a second caller waits, then finds the prefix.
exec 9>"$wurzel/.sperre"
if ! flock -n 9; then
  meldung "waiting for another build in $wurzel"
  flock 9
fi
# Holding the lock, any build folder left is one a killed run left behind.
rm -rf "$wurzel"/.bau.*

# Debian's source lists, read into private folders of the cache: the system's
# apt sources and lists stay untouched, and neither root nor sudo is needed.
apt_ordner=$wurzel/apt
mkdir -p "$apt_ordner/listen/partial" "$apt_ordner/cache/archives/partial"
cat >"$apt_ordner/quellen.list" <<'LISTE'
deb-src [signed-by=/usr/share/keyrings/debian-archive-keyring.gpg] http://deb.debian.org/debian bookworm main
deb-src [signed-by=/usr/share/keyrings/debian-archive-keyring.gpg] http://deb.debian.org/debian bookworm-updates main
deb-src [signed-by=/usr/share/keyrings/debian-archive-keyring.gpg] http://deb.debian.org/debian-security bookworm-security main
LISTE
apt_optionen=(-o Dir::Etc::SourceList="$apt_ordner/quellen.list" -o Dir::Etc::SourceParts=/dev/null
  -o Dir::State::Lists="$apt_ordner/listen" -o Dir::Cache="$apt_ordner/cache"
  -o APT::Sandbox::User="$(id -un)")

# Read anew once a day, so that a warm run needs no network.
stempel=$apt_ordner/gelesen
if [[ -z $(find "$stempel" -mmin -1440 2>/dev/null) ]]; then
  meldung "reading Debian's source lists"
  if apt-get "${apt_optionen[@]}" -qq update >&2; then
    touch "$stempel"
  elif [[ -e $stempel ]]; then
    meldung "could not read them anew; using the lists of $(date -r "$stempel" +%F)"
  else
    exit 1
  fi
fi

# The newest version of a source package in the private lists.
quellversion() {
  local version neueste=
  for version in $(apt-cache "${apt_optionen[@]}" showsrc --only-source "$1" | sed -n 's/^Version: //p'); do
    if [[ -z $neueste ]] || dpkg --compare-versions "$version" gt "$neueste"; then
      neueste=$version
    fi
  done
  [[ -n $neueste ]] || { echo "source package $1 is not in Debian's lists" >&2; return 1; }
  echo "$neueste"
}

gmp_version=$(quellversion gmp)
mpfr_version=$(quellversion mpfr4)
emscripten_version=$(dpkg-query -W -f='${Version}' emscripten)
schluessel="emscripten-${emscripten_version}_gmp-${gmp_version}_mpfr-${mpfr_version}_rezept-${rezept}"
ziel=$wurzel/${schluessel//[^A-Za-z0-9.+_-]/-}
if [[ -d $ziel ]]; then
  echo "$ziel"
  exit 0
fi

# Everything is built in a folder of its own and moved into place only when
# whole and checked: a cut-off build leaves no prefix behind.
bau=$(mktemp -d "$wurzel/.bau.XXXXXX")
protokoll=$bau/bau.log
aufraeumen() {
  local status=$?
  if ((status != 0)) && [[ -e $protokoll ]]; then
    tail -n 40 "$protokoll" >&2
    cp "$protokoll" "$wurzel/fehlschlag.log"
    meldung "failed; the whole log is $wurzel/fehlschlag.log"
  fi
  rm -rf "$bau"
}
trap aufraeumen EXIT
# emcc's linker runs node, which finds Debian's JavaScript modules only so.
export NODE_PATH=/usr/share/nodejs

meldung "fetching Debian's sources gmp $gmp_version and mpfr4 $mpfr_version"
(cd "$bau" && apt-get "${apt_optionen[@]}" -qq source --only-source "gmp=$gmp_version" "mpfr4=$mpfr_version") \
  >>"$protokoll" 2>&1
gmp_quelle=$(find "$bau" -mindepth 1 -maxdepth 1 -type d -name 'gmp-*')
mpfr_quelle=$(find "$bau" -mindepth 1 -maxdepth 1 -type d -name 'mpfr4-*')

# emcc and em++ for configure and make, first in their PATH. Compiling alone
# they call emscripten's clang with the very flags emcc would give it (emcc
# --cflags), which spares emcc's start-up of about half a second on each of
# some 1,000 compilations; a link goes through emcc. Only configure links (GMP and MPFR
# install archives), and it only asks whether a link succeeds, so it links at
# -O0, without binaryen's optimisation. em++ always uses the wasm exception
# model. Their names stay emcc and em++, which gmp.h records as its compiler.
werkzeug=$bau/werkzeug
mkdir -p "$werkzeug"
clang_version=$(em-config CLANG_ADD_VERSION)
llvm=$(em-config LLVM_ROOT)
schreibe_compiler() {  # <name> <clang> <flags of both> <a source file to compare with>
  local echt
  echt=$(command -v "$1")
  cat >"$werkzeug/$1" <<SKRIPT
#!/bin/sh
for a; do case \$a in -c|-E) exec $2 $("$echt" --cflags ${3:+"$3"}) $3 "\$@";; esac; done
exec $echt $3 "\$@" -O0
SKRIPT
  chmod +x "$werkzeug/$1"
  # It must make the very objects that the real one makes, else the real one compiles too.
  if ! (cd "$werkzeug" && "$echt" -O2 ${3:+"$3"} -c "$4" -o echt.o && "./$1" -O2 ${3:+"$3"} -c "$4" -o eigen.o &&
    cmp -s echt.o eigen.o) >>"$protokoll" 2>&1; then
    meldung "clang called directly differs from $1: compiling through $1"
    printf '#!/bin/sh\nexec %s %s "$@"\n' "$echt" "$3" >"$werkzeug/$1"
  fi
}
printf '#include <stdio.h>\nlong double f(long double x) { printf("%%Lf", x); return x * x; }\n' >"$werkzeug/vergleich.c"
printf '#include <sstream>\nint f(int x) { std::ostringstream o; o << x; if (x) throw x; return 0; }\n' \
  >"$werkzeug/vergleich.cpp"
schreibe_compiler emcc "$llvm/clang${clang_version:+-$clang_version}" "" vergleich.c
schreibe_compiler em++ "$llvm/clang++${clang_version:+-$clang_version}" -fwasm-exceptions vergleich.cpp
# A step of configure or make: with the emcc and em++ above, into the log.
im_bau() { PATH=$werkzeug:$PATH "$@" >>"$protokoll" 2>&1; }

# libtool's compile mode, for archives alone: the compiler's own command and
# the note libtool leaves beside the object, without libtool's start-up, which
# costs as much as compiling. Every other mode goes to the libtool configure made.
cat >"$werkzeug/libtool-kurz" <<'SKRIPT'
#!/bin/sh
# <the libtool configure made> <its arguments>...
echt=$1
shift
case " $* " in
  *" --mode=compile "*" -o "*".lo "*) ;;
  *) exec "$echt" "$@" ;;
esac
while case $1 in --*) true ;; *) false ;; esac; do shift; done
lo= vorher=
for a; do
  shift
  if [ "$vorher" = -o ]; then
    lo=$a
    a=${lo%.lo}.o
  fi
  vorher=$a
  set -- "$@" "$a"
done
"$@" || exit
objekt=${lo##*/}
# libtool knows its notes by the line "Generated by libtool" among the first four.
printf "# %s - a libtool object file\n# Generated by libtool\npic_object=none\nnon_pic_object='%s'\n" "$objekt" "${objekt%.lo}.o" >"$lo"
SKRIPT
bauen() {  # <folder of a configured source> [<its subfolder to build>]
  im_bau emmake make -C "$1/${2:-}" -j2 LIBTOOL="/bin/sh $werkzeug/libtool-kurz $1/libtool"
}

wasm_configure() {  # <source folder> <configure's arguments>...
  local quelle=$1
  shift
  (cd "$quelle" && im_bau emconfigure ./configure --host=wasm32-unknown-emscripten --prefix="$ziel" \
    --disable-shared --enable-static CC=emcc CFLAGS=-O2 "$@")
}

# GMP: Debian's patches change configure.ac and Makefile.am, so the build files
# are made anew as Debian's own build does (dh_autoreconf). --disable-assembly:
# plain C for the limb routines, there being none for wasm.
meldung "configuring GMP"
(cd "$gmp_quelle" && autoreconf -fi) >>"$protokoll" 2>&1
wasm_configure "$gmp_quelle" --disable-assembly --enable-cxx \
  CXX=em++ CXXFLAGS="-O2 -fwasm-exceptions"
meldung "building GMP"
stufe=$bau/stufe
bauen "$gmp_quelle"
im_bau emmake make -C "$gmp_quelle" DESTDIR="$stufe" install-libLTLIBRARIES install-nodist_includeexecHEADERS \
  install-includeHEADERS install-pkgconfigDATA
fertig=$stufe$ziel

meldung "configuring MPFR"
wasm_configure "$mpfr_quelle" --with-gmp="$fertig" --disable-maintainer-mode --disable-dependency-tracking
meldung "building MPFR"
bauen "$mpfr_quelle" src
im_bau emmake make -C "$mpfr_quelle/src" DESTDIR="$stufe" install-libLTLIBRARIES install-includeHEADERS
im_bau emmake make -C "$mpfr_quelle" DESTDIR="$stufe" install-pkgconfigDATA

# libtool's .la files name the build folder; static archives need none of them.
rm -f "$fertig"/lib/*.la
if grep -rlF "$bau" "$fertig" >&2; then
  meldung "these files name the build folder"
  exit 1
fi
for datei in include/gmp.h include/gmpxx.h include/mpfr.h lib/libgmp.a lib/libgmpxx.a lib/libmpfr.a; do
  [[ -f $fertig/$datei ]] || { meldung "$datei is missing"; exit 1; }
done

meldung "checking them with tests/web/zahlbibliotheken.cpp, built as the core will be, under node"
em++ -std=c++17 -O2 -fwasm-exceptions -Wall -Wextra -Werror -I"$fertig/include" \
  "$projekt/tests/web/zahlbibliotheken.cpp" "$fertig/lib/libmpfr.a" "$fertig/lib/libgmpxx.a" \
  "$fertig/lib/libgmp.a" -o "$bau/probe.js" >>"$protokoll" 2>&1
node --no-experimental-fetch "$bau/probe.js" | sed 's/^/  /' >&2

mv -T "$fertig" "$ziel"
meldung "done: $(cd "$ziel/lib" && du -k libgmp.a libgmpxx.a libmpfr.a | awk '{printf "%s %s KiB  ", $2, $1}')"
echo "$ziel"
