#!/usr/bin/env bash
# The golden runner must fail on each wrong golden file in falsch/.
set -uo pipefail
rechner=$1
hier=$(dirname "$0")
fehler=0
for datei in "$hier"/falsch/*.golden; do
  if bash "$hier/golden.sh" "$rechner" "$datei" > /dev/null; then
    echo "FEHLER: the runner accepts $datei"
    fehler=1
  fi
done
[[ $fehler == 0 ]] && echo "golden runner: every wrong file rejected"
exit $fehler
