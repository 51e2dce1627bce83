#!/bin/bash
# Inside xvfb-run, with the package installed: a user of a desktop session opens a saved game
# from the file manager; the installed program shows it, writes nothing under the user's data
# folder (the package registered the type) and keeps its colours in the user's folder.
source "$(dirname "$0")/../e2e/commun.sh" /usr/games/GRV
FIXTURE=$(cd "$(dirname "$0")/../e2e" && pwd)/fixtures/victoire-colonne1.grv
export XDG_CURRENT_DESKTOP=GNOME XDG_SESSION_TYPE=x11 XDG_DATA_DIRS=/usr/local/share:/usr/share
mkdir -p "$HOME/Parties"
cp "$FIXTURE" "$HOME/Parties/partie.grv"

type=$(xdg-mime query filetype "$HOME/Parties/partie.grv")
[ "$type" = application/x-gorvane-save ] || echec "a saved game is of type '$type'"
application=$(xdg-mime query default "$type")
[ "$application" = org.gorvane.Gorvane.desktop ] || echec "saved games open with '$application'"
echo "type $type, opened by $application"

gio open "$HOME/Parties/partie.grv" || echec "gio open failed"
attendre_fenetre "^Zorvel's Gorvane $(litteral "[$HOME/Parties/partie.grv]")\$"
[ "$(readlink "/proc/$PID/exe")" = /usr/games/GRV ] || echec "opened by $(readlink "/proc/$PID/exe")"
mesurer
[ "$(pixel $(centre 2 1))" = ff0000 ] || echec "the saved game is not shown: cell (2, 1) is $(pixel $(centre 2 1))"
echo "/usr/games/GRV shows $HOME/Parties/partie.grv: $(xdotool getwindowname "$FENETRE")"
arreter

[ -z "$(find "$XDG_DATA_HOME" -mindepth 1 2>/dev/null)" ] ||
    echec "written under the user's data folder: $(find "$XDG_DATA_HOME" -mindepth 1)"
[ -f "$XDG_CONFIG_HOME/gorvane/GRV.ini" ] || echec "no $XDG_CONFIG_HOME/gorvane/GRV.ini"
[ ! -e /usr/games/GRV.ini ] || echec "GRV.ini written beside the installed program"
echo "nothing written under XDG_DATA_HOME; colours in \$XDG_CONFIG_HOME/gorvane/GRV.ini"
