#!/usr/bin/env bash
# Prints a results log through "Drucken" on a real CUPS server: starts a
# private cupsd with a default printer writing PDF (cups-pdf), runs the
# print test against it and reads back what was printed. The server runs
# from a temporary folder with its own socket, so a print system already on
# the machine is neither used nor changed. Needs root (cupsd, cups-pdf).
set -euo pipefail
cd "$(dirname "$0")/../.."

bau=${ZENTAVO_BAU:-build-test}
pruefling=$bau/tests/app/test_drucken
[[ -x $pruefling ]] || { echo "missing $pruefling: build first" >&2; exit 1; }
if [[ $(id -u) -ne 0 ]]; then
  echo "printing test needs root to run cupsd; skipped"
  exit 0
fi

ppd=/usr/share/ppd/cups-pdf/CUPS-PDF_opt.ppd
drucker=ZentavoPDF
d=$(mktemp -d /tmp/zentavo-cups.XXXXXX)
pid=
aufraeumen() {
  if [[ -n $pid ]]; then
    kill "$pid" 2>/dev/null || true
    for _ in $(seq 50); do kill -0 "$pid" 2>/dev/null || break; sleep 0.1; done
    kill -9 "$pid" 2>/dev/null || true
  fi
  # cups-pdf writes its copy into the job owner's home; remove ours only.
  for job in "${jobs[@]}"; do rm -f "$pdf_ordner/Zentavo-job_$job.pdf"; done
  [[ -z $pdf_ordner_neu ]] || rmdir "$pdf_ordner" 2>/dev/null || true
  rm -rf "$d"
}
jobs=()
pdf_ordner=$(getent passwd "$(id -un)" | cut -d: -f6)/PDF
pdf_ordner_neu=$([[ -d $pdf_ordner ]] || echo ja)
trap aufraeumen EXIT

# cupsd hands the spool to the lp group's filters; the folders must be
# reachable for them.
chmod 0755 "$d"
mkdir -p "$d/conf/ppd" "$d/spool/tmp" "$d/cache" "$d/state" "$d/log" "$d/home"
cat >"$d/conf/cupsd.conf" <<EOF
LogLevel info
Listen $d/cups.sock
Browsing No
WebInterface No
PreserveJobFiles Yes
PreserveJobHistory Yes
<Location />
  Order allow,deny
  Allow all
</Location>
<Policy default>
  <Limit All>
    Order deny,allow
  </Limit>
</Policy>
EOF
cat >"$d/conf/cups-files.conf" <<EOF
ServerRoot $d/conf
RequestRoot $d/spool
TempDir $d/spool/tmp
CacheDir $d/cache
StateDir $d/state
AccessLog $d/log/access_log
ErrorLog $d/log/error_log
PageLog $d/log/page_log
SystemGroup root
EOF

export CUPS_SERVER=$d/cups.sock
cupsd -f -c "$d/conf/cupsd.conf" -s "$d/conf/cups-files.conf" &
pid=$!
# lpstat -r ends with 0 whether or not the scheduler answers; only its
# text tells.
bereit=
for _ in $(seq 300); do
  [[ $(lpstat -r 2>/dev/null) == "scheduler is running" ]] && { bereit=ja; break; }
  kill -0 "$pid" 2>/dev/null || break
  sleep 0.1
done
if [[ -z $bereit ]]; then
  echo "cupsd did not start within 30 s" >&2
  cat "$d/log/error_log" >&2 || true
  exit 1
fi
lpstat -r

# lpadmin warns that printer drivers are deprecated; any other message stays.
lpadmin -p "$drucker" -E -v cups-pdf:/ -P "$ppd" 2> >(grep -v -i deprecat >&2 || true)
lpadmin -d "$drucker"
lpstat -d

# HOME points away from any personal lpoptions that could name another
# default printer.
HOME=$d/home ZENTAVO_DRUCK_SPOOL=$d/spool QT_QPA_PLATFORM=offscreen \
  timeout 300 "$pruefling"

# Let the printer finish its jobs before the server goes, so no backend
# writes after the clean-up.
mapfile -t jobs < <(lpstat -W all -o "$drucker" | sed -n "s/^$drucker-\([0-9]*\) .*/\1/p")
for _ in $(seq 600); do
  [[ -z $(lpstat -W not-completed -o "$drucker") ]] && break
  sleep 0.1
done
lpstat -W all -l -o "$drucker" | sed -n '1p;/Status\|Alerts/p'
echo "printing test passed"
