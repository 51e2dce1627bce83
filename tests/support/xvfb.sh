#!/bin/bash
# Runs a command under a virtual X server of its own, as xvfb-run does, but race-free when
# tests start side by side: Xvfb picks a free display itself and says which (-displayfd),
# where xvfb-run -a guesses one from the lock files, which two runs may take at once.
#   tests/support/xvfb.sh [-s "SERVER ARGUMENTS"] COMMAND [ARGUMENT...]
# The server only lets in clients holding its cookie (XAUTHORITY, set for the command).
set -euo pipefail
arguments=(-screen 0 800x700x24)
if [ "${1:-}" = -s ]; then
    read -ra arguments <<<"$2"
    shift 2
fi
[ $# -gt 0 ] || { echo "usage: $0 [-s \"SERVER ARGUMENTS\"] COMMAND..." >&2; exit 2; }

dossier=$(mktemp -d)
serveur=
fin() {
    if [ -n "$serveur" ]; then
        kill "$serveur" 2>/dev/null || true
        wait "$serveur" 2>/dev/null || true
    fi
    rm -rf "$dossier"
}
trap fin EXIT

# The server loads every cookie of its file whatever display it names; the clients look theirs
# up by display, added once the server has said its number.
cookie=$(od -An -N16 -tx1 /dev/urandom | tr -d ' \n')
: >"$dossier/serveur"
: >"$dossier/Xauthority"
# Made before the server, whose redirection may come after the first look at it.
: >"$dossier/affichage"
xauth -q -f "$dossier/serveur" add :0 MIT-MAGIC-COOKIE-1 "$cookie"
Xvfb -displayfd 3 -nolisten tcp -auth "$dossier/serveur" "${arguments[@]}" 3>"$dossier/affichage" \
    >"$dossier/journal" 2>&1 &
serveur=$!
numero=
for _ in $(seq 1 200); do
    numero=$(tr -dc 0-9 <"$dossier/affichage")
    [ -z "$numero" ] || break
    kill -0 "$serveur" 2>/dev/null || break
    sleep 0.05
done
[ -n "$numero" ] || { cat "$dossier/journal" >&2; echo "$0: Xvfb did not start" >&2; exit 1; }
export DISPLAY=:$numero XAUTHORITY=$dossier/Xauthority
xauth -q add "$DISPLAY" MIT-MAGIC-COOKIE-1 "$cookie"

status=0
"$@" || status=$?
exit "$status"
