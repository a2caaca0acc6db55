#!/usr/bin/env bash
# Generates the German locale the tests run under, if it is missing.
set -euo pipefail
locale -a 2>/dev/null | grep -qi '^de_DE\.utf-\?8$' && exit 0
als_root=()
[[ $(id -u) -eq 0 ]] || als_root=(sudo)
"${als_root[@]}" sed -i 's/^# *\(de_DE.UTF-8 UTF-8\)/\1/' /etc/locale.gen
"${als_root[@]}" locale-gen >/dev/null
