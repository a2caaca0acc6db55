#!/usr/bin/env bash
# The Debian package as a user gets it: builds it with scripts/package.sh,
# checks its control data and contents, its copyright file, changelog and
# AppStream metadata, runs lintian on it, installs it with apt-get (needs
# root; otherwise only the package itself is checked) and runs the installed
# programs: the golden files through the installed calculator, its help and
# other calls against the same calls of the one just built. A tree without
# the window is configured too (not built) to check what its package would
# say and hold. A package that was not installed before is removed again
# at the end; ZENTAVO_PAKET_BEHALTEN=1 keeps it.
set -euo pipefail
cd "$(dirname "$0")/../.."

fehler=0
melde() { echo "FEHLER: $*"; fehler=1; }

bash scripts/install-deps.sh packages-paketpruefung.txt
bash scripts/package.sh
bau=build-paket
version=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$bau/CMakeCache.txt")
paket=$bau/zentavo_${version}_$(dpkg --print-architecture).deb
[[ -f $paket ]] || { echo "FEHLER: $paket fehlt" >&2; exit 1; }
fenster=$(sed -n 's/^fenster=//p' "$bau/paket-inhalt.txt")
entpackt=$(mktemp -d)
trap 'rm -rf "$entpackt"' EXIT
dpkg-deb -x "$paket" "$entpackt"

# The description names the window exactly when the package holds it, and
# always the headless calculator.
beschreibung_pruefen() {  # where, window ON/OFF, description
  local wo=$1 mit=$2 text=$3
  grep -q "zentavo-rechner" <<<"$text" || melde "$wo: Beschreibung nennt zentavo-rechner nicht"
  if [[ $mit == ON ]]; then
    grep -q "Programmfenster zentavo" <<<"$text" || melde "$wo: Beschreibung nennt das Programmfenster nicht"
  elif grep -qiE 'fenster|\bQt\b|drucken|men(ü|u)' <<<"$text"; then
    melde "$wo: Beschreibung nennt das Fenster, das nicht im Paket ist: $text"
  fi
}

# --- The package file.
feld() { dpkg-deb -f "$paket" "$1"; }
beschreibung_pruefen "$paket" "$fenster" "$(feld Description)"
[[ $(feld Package) == zentavo ]] || melde "Package: $(feld Package)"
[[ $(feld Version) == "$version" ]] || melde "Version: $(feld Version)"
[[ -n $(feld Maintainer) && -n $(feld Description) && -n $(feld Section) ]] ||
  melde "Maintainer, Description oder Section fehlt"
abhaengig=$(feld Depends)
noetig=(libc6 libstdc++6)
[[ $fenster == ON ]] && noetig+=(libqt6widgets6 libqt6printsupport6 libqt6gui6 libqt6core6 fonts-liberation)
for p in "${noetig[@]}"; do
  [[ ", $abhaengig," == *", $p "* || ", $abhaengig," == *", $p,"* ]] || melde "Depends ohne $p: $abhaengig"
done

inhalt=$(dpkg-deb -c "$paket" | awk '{print $NF}')
dateien=(./usr/bin/zentavo-rechner ./usr/libexec/zentavo/zentavo-bild ./usr/share/man/man1/zentavo-rechner.1.gz
  ./usr/share/doc/zentavo/copyright ./usr/share/doc/zentavo/changelog.gz)
fensterdateien=(./usr/bin/zentavo ./usr/share/man/man1/zentavo.1.gz ./usr/share/applications/zentavo.desktop
  ./usr/share/metainfo/org.example.zentavo.metainfo.xml
  ./usr/share/icons/hicolor/32x32/apps/zentavo.png ./usr/share/icons/hicolor/128x128/apps/zentavo.png)
if [[ $fenster == ON ]]; then
  dateien+=("${fensterdateien[@]}")
else
  echo "Paket ohne Fenster gebaut: nur zentavo-rechner wird geprüft"
  for d in "${fensterdateien[@]}"; do
    if grep -qxF "$d" <<<"$inhalt"; then melde "im Paket ohne Fenster: $d"; fi
  done
fi
for d in "${dateien[@]}"; do
  grep -qxF "$d" <<<"$inhalt" || melde "nicht im Paket: $d"
done

# --- Licence: GPL-3.0-or-later, by its SPDX identifier; the repository and
# the package point to the full text instead of copying it.
grep -qx "SPDX-License-Identifier: GPL-3.0-or-later" LICENSE || melde "LICENSE ohne SPDX-Kennung"
grep -qF "GPL-3.0-or-later" README.md || melde "README nennt die Lizenz nicht"
kopie=$entpackt/usr/share/doc/zentavo/copyright
if [[ -f $kopie ]]; then
  [[ $(head -n1 "$kopie") == "Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/" ]] ||
    melde "copyright ist nicht maschinenlesbar"
  [[ $(grep -c "^License: GPL-3.0-or-later$" "$kopie") == 2 ]] ||
    melde "copyright: Dateien und Lizenzabsatz nicht GPL-3.0-or-later"
  grep -qF '"/usr/share/common-licenses/GPL-3"' "$kopie" || melde "copyright verweist nicht auf den Lizenztext"
  [[ -f /usr/share/common-licenses/GPL-3 ]] || melde "/usr/share/common-licenses/GPL-3 fehlt hier"
fi

# --- Changelog: Debian format, its newest entry is this version.
protokoll=$entpackt/usr/share/doc/zentavo/changelog.gz
if [[ -f $protokoll ]]; then
  gzip -dc "$protokoll" >"$entpackt/changelog" || melde "$protokoll ist kein gzip"
  [[ $(dpkg-parsechangelog -l "$entpackt/changelog" -S Version) == "$version" ]] ||
    melde "changelog: neuester Eintrag ist nicht $version"
fi

# --- AppStream metadata, as a software centre reads it.
png_masse() { od -An -tx1 -j16 -N8 "$1" | tr -d ' \n' | { read -r h; echo "$((16#${h:0:8})) $((16#${h:8:8}))"; }; }
if [[ $fenster == ON ]]; then
  info=$entpackt/usr/share/metainfo/org.example.zentavo.metainfo.xml
  if [[ -f $info ]]; then
    echo "appstreamcli validate --pedantic --strict --no-net $(basename "$info"):"
    appstreamcli validate --pedantic --strict --no-net "$info" | sed 's/^/  /' ||
      melde "appstreamcli validate $(basename "$info")"
    # The whole tree: the launchable desktop file and the icon are there.
    echo "appstreamcli validate-tree --pedantic --strict --no-net (Paketinhalt):"
    appstreamcli validate-tree --pedantic --strict --no-net "$entpackt" | sed 's/^/  /' ||
      melde "appstreamcli validate-tree"
    # English and German, line for line.
    for marke in summary p caption; do
      en=$(grep -c "<$marke>" "$info" || true)
      de=$(grep -c "<$marke xml:lang=\"de\">" "$info" || true)
      [[ $en -ge 1 && $en == "$de" ]] || melde "metainfo: <$marke> englisch $en, deutsch $de"
    done
    grep -qF "<project_license>GPL-3.0-or-later</project_license>" "$info" || melde "metainfo: Lizenz"
    grep -qF '<content_rating type="oars-1.1"' "$info" || melde "metainfo: Altersfreigabe"
    grep -qF "<release version=\"$version\"" "$info" || melde "metainfo: keine Version $version"
    start=$(sed -n 's:.*<launchable type="desktop-id">\(.*\)</launchable>.*:\1:p' "$info")
    [[ -n $start && -f $entpackt/usr/share/applications/$start ]] || melde "metainfo: Starter '$start' fehlt"
    # The screenshot is the repository's picture of the window: its address
    # ends in the picture's path in the repository, with its true size.
    bild=$(sed -n 's:.*<image type="source"[^>]*>https\://[^/]*/\(.*\)</image>.*:\1:p' "$info")
    masse=$(sed -n 's:.*<image type="source" width="\([0-9]*\)" height="\([0-9]*\)">.*:\1 \2:p' "$info")
    if [[ -n $bild && -f $bild ]]; then
      [[ $(png_masse "$bild") == "$masse" ]] || melde "metainfo: Bildschirmfoto $masse, $bild ist $(png_masse "$bild")"
    else
      melde "metainfo: Bildschirmfoto '$bild' ist keine https-Adresse eines Bildes im Repository"
    fi
  fi
fi

# --- A tree without the window (configured only): its package description
# and install rules leave the window out, as the ones above keep it in.
ohne=build-paket-ohne
cmake -S . -B "$ohne" -DCMAKE_BUILD_TYPE=Release -DZENTAVO_TESTS=OFF -DZENTAVO_FENSTER=OFF >/dev/null
cpack_wert() {  # tree, variable of its CPackConfig.cmake
  printf 'include("%s/CPackConfig.cmake")\nmessage("${%s}")\n' "$PWD/$1" "$2" >"$entpackt/wert.cmake"
  cmake -P "$entpackt/wert.cmake" 2>&1
}
[[ $(sed -n 's/^fenster=//p' "$ohne/paket-inhalt.txt") == OFF ]] || melde "$ohne: Fenster doch gebaut"
beschreibung_pruefen "$ohne (ohne Fenster)" OFF "$(cpack_wert "$ohne" CPACK_PACKAGE_DESCRIPTION)"
[[ -z $(cpack_wert "$ohne" CPACK_DEBIAN_PACKAGE_DEPENDS) ]] || melde "$ohne: Depends für das Fenster"
fensterregeln='zentavo\.1\.gz|/applications|/metainfo|/icons/|/app/zentavo"'
for regel in 'zentavo\.1\.gz' '/applications' '/metainfo' '/icons/' '/app/zentavo"'; do
  grep -qE "$regel" "$bau/packaging/cmake_install.cmake" || melde "$bau installiert nichts zu $regel"
done
if grep -E "$fensterregeln" "$ohne/packaging/cmake_install.cmake"; then
  melde "$ohne installiert Teile des Fensters"
fi

# --- Debian's package checker: no error and no warning; every tag shown.
echo "lintian $paket:"
lint_code=0
lint=$(lintian --fail-on error,warning --display-info --display-experimental --pedantic \
  --tag-display-limit 0 "$paket" 2>&1) || lint_code=$?
[[ -z $lint ]] || sed 's/^/  /' <<<"$lint"
[[ $lint_code == 0 ]] || melde "lintian endete mit $lint_code"

# The menu entry is checked here too, so it is checked without root.
desktop-file-validate packaging/zentavo.desktop || melde "desktop-file-validate packaging/zentavo.desktop"

if [[ $(id -u) -ne 0 ]]; then
  echo "Installieren braucht root: Installationstest übersprungen"
  exit $fehler
fi

# --- Installed.
vorher=$(dpkg-query -W -f='${Status}' zentavo 2>/dev/null | grep -c "ok installed" || true)
aufraeumen() {
  if [[ $vorher == 0 && ${ZENTAVO_PAKET_BEHALTEN:-0} != 1 ]]; then
    DEBIAN_FRONTEND=noninteractive apt-get remove -y -qq zentavo >/dev/null || true
  fi
  rm -rf "$entpackt"
}
trap aufraeumen EXIT
DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --reinstall "./$paket" >/dev/null
[[ $(dpkg-query -W -f='${Version}' zentavo) == "$version" ]] || melde "installierte Version"
[[ $(dpkg -S /usr/bin/zentavo-rechner) == "zentavo: /usr/bin/zentavo-rechner" ]] ||
  melde "/usr/bin/zentavo-rechner gehört nicht zum Paket zentavo"
[[ -f /usr/share/doc/zentavo/copyright ]] || grep -rqs 'path-exclude.*/usr/share/doc' /etc/dpkg/dpkg.cfg.d/ ||
  melde "/usr/share/doc/zentavo/copyright fehlt"

rechner=/usr/bin/zentavo-rechner
gebaut=$bau/zentavo-rechner

# The golden files, the README's examples among them, through the installed
# calculator.
echo "golden.sh $rechner:"
golden=0
bash tests/golden/golden.sh "$rechner" README.md tests/golden/*.golden >"$entpackt/golden" 2>&1 || golden=$?
sed 's/^/  /' "$entpackt/golden"
[[ $golden == 0 ]] || melde "goldene Dateien mit $rechner"

# A call of the installed calculator against the same call of the one just
# built: the same standard output, error output and exit status.
wie_gebaut() {  # name, command of the installed calculator..., --, arguments of the built one...
  local name=$1 soll_code=0 ist_code=0 ist=()
  shift
  while [[ $1 != -- ]]; do ist+=("$1"); shift; done
  shift
  "$gebaut" "$@" >"$entpackt/soll_aus" 2>"$entpackt/soll_err" || soll_code=$?
  "${ist[@]}" >"$entpackt/ist_aus" 2>"$entpackt/ist_err" || ist_code=$?
  if [[ $ist_code != "$soll_code" ]] || ! cmp -s "$entpackt/soll_aus" "$entpackt/ist_aus" ||
     ! cmp -s "$entpackt/soll_err" "$entpackt/ist_err"; then
    melde "$name: exit $ist_code, gebaut $soll_code"
    diff -u --label gebaut --label installiert "$entpackt/soll_aus" "$entpackt/ist_aus" | sed 's/^/  /'
    diff -u --label gebaut --label installiert "$entpackt/soll_err" "$entpackt/ist_err" | sed 's/^/  /'
  fi
}

# The help and a wrong call say what the program says.
[[ -n $("$gebaut" --help) ]] || melde "$gebaut --help: keine Hilfe"
wie_gebaut "Hilfe" "$rechner" --help -- --help
wie_gebaut "Aufruffehler" "$rechner" "(1,2,3)" -- "(1,2,3)"
wie_gebaut "zwei Objekte" "$rechner" "(1, 2, 3)" "(4, 6, 3)" -- "(1, 2, 3)" "(4, 6, 3)"

# The picture through the installed helper in libexec, without a display;
# a runtime folder of its own, as a desktop session has one. The log is the
# one without --bild.
ablage=$(mktemp -d)
wie_gebaut "Bild" env -u DISPLAY -u QT_QPA_PLATFORM XDG_RUNTIME_DIR="$ablage" \
  "$rechner" --bild "$ablage/paar.svg" "(1, 2, 3)" "(4, 6, 3)" -- "(1, 2, 3)" "(4, 6, 3)"
grep -q "<svg" "$ablage/paar.svg" 2>/dev/null || melde "--bild: $ablage/paar.svg ist kein SVG"
rm -rf "$ablage"

# The manual page: installed and readable without warnings.
handbuch=/usr/share/man/man1/zentavo-rechner.1.gz
if [[ -f $handbuch ]]; then
  gzip -t "$handbuch" || melde "$handbuch ist kein gzip"
  if command -v man >/dev/null; then
    warnungen=$(LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -l "$handbuch" 2>&1 >/dev/null)
    [[ -z $warnungen ]] || melde "man-Warnungen: $warnungen"
    LC_ALL=C.UTF-8 MANWIDTH=80 man -l "$handbuch" 2>/dev/null | grep -q "Eingabekontrolle erfolgt nicht" ||
      melde "Handbuchseite unvollständig"
  fi
elif grep -rqs 'path-exclude.*/usr/share/man' /etc/dpkg/dpkg.cfg.d/; then
  echo "dpkg installiert hier keine Handbuchseiten (path-exclude); im Paket geprüft"
else
  melde "$handbuch fehlt"
fi

if [[ $fenster == ON ]]; then
  [[ -x /usr/bin/zentavo ]] || melde "/usr/bin/zentavo fehlt"
  eintrag=/usr/share/applications/zentavo.desktop
  if [[ -f $eintrag ]]; then
    desktop-file-validate "$eintrag" || melde "desktop-file-validate $eintrag"
    grep -qx "Exec=zentavo" "$eintrag" || melde "$eintrag: Exec"
    grep -qx "Icon=zentavo" "$eintrag" || melde "$eintrag: Icon"
  else
    melde "$eintrag fehlt"
  fi
  for g in 32 128; do
    bild=/usr/share/icons/hicolor/${g}x${g}/apps/zentavo.png
    if [[ -f $bild ]]; then
      # PNG signature, then the IHDR width and height (big-endian).
      kopf=$(od -An -tx1 -N24 "$bild" | tr -d ' \n')
      [[ ${kopf:0:16} == 89504e470d0a1a0a ]] || melde "$bild ist kein PNG"
      [[ $((16#${kopf:32:8})) == "$g" && $((16#${kopf:40:8})) == "$g" ]] || melde "$bild ist nicht ${g}x${g}"
    else
      melde "$bild fehlt"
    fi
  done
  # A software centre finds it: AppStream's pool reads the installed metadata.
  [[ -f /usr/share/metainfo/org.example.zentavo.metainfo.xml ]] || melde "metainfo nicht installiert"
  gefunden=$(LC_ALL=C.UTF-8 LANGUAGE=de appstreamcli get org.example.zentavo 2>&1) ||
    melde "appstreamcli get org.example.zentavo: $gefunden"
  grep -qF "Rechner für Punkte, Geraden und Ebenen im Raum" <<<"$gefunden" ||
    melde "appstreamcli get: keine deutsche Zusammenfassung: $gefunden"
  # Every library the window needs comes with the package's dependencies.
  fehlend=$(ldd /usr/bin/zentavo | grep "not found" || true)
  [[ -z $fehlend ]] || melde "/usr/bin/zentavo: $fehlend"
  # The installed window starts and keeps running (ended after 5 s).
  code=0
  QT_QPA_PLATFORM=offscreen timeout 5 /usr/bin/zentavo >/dev/null 2>&1 || code=$?
  [[ $code == 124 ]] || melde "/usr/bin/zentavo endete mit $code statt weiterzulaufen"
fi

[[ $fehler == 0 ]] && echo "50-paket: $paket gebaut, installiert und geprüft"
exit $fehler
