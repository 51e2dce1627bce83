#!/bin/sh
# The manual page renders without a single warning, as man(1) and lintian read it, and its
# NAME section gives whatis(1) its line.
set -eu
page=$1
sortie=$(groff -ww -z -Kutf8 -man "$page" 2>&1)
[ -z "$sortie" ] || { echo "groff: $sortie" >&2; exit 1; }
sortie=$(LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -E UTF-8 -l -Tutf8 -Z "$page" 2>&1 >/dev/null)
[ -z "$sortie" ] || { echo "man: $sortie" >&2; exit 1; }
nom=$(basename "$page" .6)
lexgrog "$page" | grep -q ": \"$nom - " || { echo "lexgrog finds no NAME line in $page" >&2; exit 1; }
echo "$page: no warning, $(lexgrog "$page")"
