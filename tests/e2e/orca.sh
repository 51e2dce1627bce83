#!/bin/bash
# The real game played with Orca, the screen reader, and what Orca speaks written down:
# speech-dispatcher's output module is a command that appends each utterance to a file
# instead of sounding it. Prints the transcript, step by step, each line marked as Orca's
# echo of a key pressed ("touche") or as speech about the window ("dit").
#   tests/e2e/orca.sh build/default/GRV
# Starts its own X server, session bus and accessibility bus; needs the [orca] packages.
if [ -z "${GRV_ORCA_DEDANS:-}" ]; then
    export GRV_ORCA_DEDANS=1
    exec xvfb-run -a -s "-noreset -screen 0 800x700x24" dbus-run-session -- bash "$0" "$@"
fi
source "$(dirname "$0")/commun.sh"
mkdir -p "$TEMP/speechd"
unset QT_LINUX_ACCESSIBILITY_ALWAYS_ON  # Qt must find out by itself that a reader runs

PAROLE=$TEMP/parole.txt
: >"$PAROLE"
AUTRES=()
arreter_tout() {
    local i j
    for ((i = ${#AUTRES[@]} - 1; i >= 0; i--)); do
        # Orca does not always stop on a SIGTERM.
        kill "${AUTRES[i]}" 2>/dev/null || true
        for j in $(seq 1 30); do
            kill -0 "${AUTRES[i]}" 2>/dev/null || break
            sleep 0.1
        done
        kill -9 "${AUTRES[i]}" 2>/dev/null || true
        wait "${AUTRES[i]}" 2>/dev/null || true
    done
    terminer
}
trap arreter_tout EXIT
en_fond() {
    "$@" >>"$TEMP/journal.txt" 2>&1 &
    AUTRES+=($!)
}

# French without a system locale: compiled into a private folder.
mkdir -p "$TEMP/locale"
localedef -i fr_FR -f UTF-8 "$TEMP/locale/fr_FR.UTF-8" 2>/dev/null || [ -d "$TEMP/locale/fr_FR.UTF-8" ] ||
    echec "localedef could not build fr_FR.UTF-8"
export LOCPATH=$TEMP/locale
export LANG=fr_FR.UTF-8 LANGUAGE=fr LC_ALL=fr_FR.UTF-8

# Speech into the file. The audio output is never opened by this module, but
# speech-dispatcher refuses to start without one that initialises: a null ALSA device.
printf 'pcm.!default { type null }\nctl.!default { type hw card 0 }\n' >"$HOME/.asoundrc"
mkdir -p "$XDG_CONFIG_HOME/speech-dispatcher/modules"
cat >"$XDG_CONFIG_HOME/speech-dispatcher/speechd.conf" <<EOF
AddModule "capture" "sd_generic" "capture.conf"
DefaultModule capture
AudioOutputMethod "alsa"
DefaultLanguage "fr"
LogLevel 3
EOF
cat >"$XDG_CONFIG_HOME/speech-dispatcher/modules/capture.conf" <<EOF
GenericExecuteSynth "echo '\$DATA' >> $PAROLE"
GenericCmdDependency "echo"
GenericDelimiters ""
AddVoice "fr" "MALE1" "fr"
GenericLanguage "fr" "fr" "utf-8"
EOF

/usr/libexec/at-spi-bus-launcher --launch-immediately >>"$TEMP/journal.txt" 2>&1 &
AUTRES+=($!)
# Without a window manager the focus is lost when a dialog closes.
en_fond openbox --sm-disable
en_fond speech-dispatcher --run-single --timeout 0 --log-dir "$TEMP/speechd"
sleep 1
en_fond orca
# Orca says "Lecteur d'écran activé" (or so) once it runs: wait for its first words.
for i in $(seq 1 100); do
    [ -s "$PAROLE" ] && break
    sleep 0.1
done
[ -s "$PAROLE" ] || { cat "$TEMP/journal.txt" >&2; echec "Orca spoke nothing in 10 s"; }
sleep 1

# One step: a title, the keys, then what was said until 1.5 s pass in silence.
etape() {
    local titre=$1
    shift
    echo "### $titre" >>"$PAROLE"
    local touche
    for touche in "$@"; do
        xdotool key --clearmodifiers "$touche"
        sleep 0.2
    done
    local avant=-1 maintenant
    for i in $(seq 1 30); do
        sleep 0.5
        maintenant=$(wc -c <"$PAROLE")
        [ "$maintenant" = "$avant" ] && break
        avant=$maintenant
    done
}

echo "### Démarrage" >>"$PAROLE"
demarrer
sleep 2
etape "Ctrl+N : nouvelle partie" ctrl+n
etape "4 : joueur 1 en colonne 4" 4
etape "4 : joueur 2 en colonne 4" 4
etape "Ctrl+Z : défaire" ctrl+z
etape "Ctrl+Y : refaire" ctrl+y
for coup in 1 2 1 2 1 2; do
    etape "$coup" "$coup"
done
etape "1 : le joueur 1 gagne" 1
sleep 2
echo "### (2 s de clignotement)" >>"$PAROLE"
etape "3 : partie finie" 3

# Orca's key echo: the names of the keys pressed, alone on their line.
awk '/^### / { print; next }
     /^(contrôle|Contrôle)( gauche| droite)? *$|^[0-9a-zA-Z] *$/ { print "  touche | " $0; next }
     { print "  dit    | " $0 }' "$PAROLE"
