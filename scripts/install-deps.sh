#!/usr/bin/env bash
# Installs the Debian packages named in the given lists that are missing.
set -euo pipefail
cd "$(dirname "$0")"

pakete=()
for liste in "$@"; do
  while read -r name _; do
    [[ -z "$name" || "$name" == \#* ]] && continue
    dpkg-query -W -f='${Status}' "$name" 2>/dev/null | grep -q "ok installed" || pakete+=("$name")
  done < "$liste"
done

if ((${#pakete[@]})); then
  als_root=()
  [[ $(id -u) -eq 0 ]] || als_root=(sudo)
  echo "Installing: ${pakete[*]}"
  "${als_root[@]}" apt-get update -qq
  DEBIAN_FRONTEND=noninteractive "${als_root[@]}" apt-get install -y -qq --no-install-recommends "${pakete[@]}"
fi
