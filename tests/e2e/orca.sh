#!/bin/bash
# The real game played with Orca, the screen reader, and what Orca speaks written down:
# speech-dispatcher's output module is a command that appends each utterance to a file
# instead of sounding it. Prints the transcript, step by step, each line marked as Orca's
# echo of a key pressed ("touche") or as speech about the window ("dit").
#   [GRV_ORCA_JOURNAL=FILE] tests/e2e/orca.sh build/default/GRV [STEPS [ARGUMENTS...]]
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
    local i
    for ((i = ${#AUTRES[@]} - 1; i >= 0; i--)); do
        # Orca does not always stop on a SIGTERM.
        kill "${AUTRES[i]}" 2>/dev/null || true
        for _ in $(seq 1 30); do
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
unset LC_ALL LC_MESSAGES LC_CTYPE
export LANG=fr_FR.UTF-8 LANGUAGE=fr 2>/dev/null

# Speech into the file. The audio output is never opened by this module, but
# speech-dispatcher refuses to start without one that initialises: a null ALSA device.
echo 'pcm.!default { type null }' >"$HOME/.asoundrc"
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

en_fond /usr/libexec/at-spi-bus-launcher --launch-immediately
# Without a window manager the focus is lost when a dialog closes.
en_fond openbox --sm-disable
en_fond speech-dispatcher --run-single --timeout 0 --log-dir "$TEMP/speechd"
sleep 1
# GRV_ORCA_JOURNAL=FILE keeps Orca's debug log: each event it received and why it spoke
# or dropped it.
en_fond orca ${GRV_ORCA_JOURNAL:+--debug-file "$GRV_ORCA_JOURNAL"}
# Orca says "Lecteur d’écran activé" once it runs: wait for its first words.
for i in $(seq 1 100); do
    [ -s "$PAROLE" ] && break
    sleep 0.1
done
[ -s "$PAROLE" ] || { cat "$TEMP/journal.txt" >&2; echec "Orca spoke nothing in 10 s"; }
sleep 1

# Waits until 1.5 s pass without a new word.
attendre_silence() {
    local avant=-1 maintenant
    for _ in $(seq 1 30); do
        sleep 0.5
        maintenant=$(wc -c <"$PAROLE")
        [ "$maintenant" = "$avant" ] && break
        avant=$maintenant
    done
}

# The steps, one a line: a title, then after a "|" the keys (xdotool's names) pressed in
# turn, "vite K..." the keys 30 ms apart, "pause N" to wait N seconds, "clic X Y" to click at (X, Y) in the window, "texte T"
# to type T, "azerty" to give the keyboard the French layout, or nothing (the start); then,
# after a second "|", what Orca must have said during the step, texts separated by ";"
# ("rien": nothing at all; "!T": not T; "1:T": T first, before anything Orca says but its
# echo of the keys). A file given as second argument replaces the game
# below, and the arguments after it are the program's. The program starts in the scratch
# home, where its file dialogs open.
ETAPES=${2:-$(dirname "$0")/orca_partie.txt}
ECHECS=()
# Orca's echo of the keys pressed, alone on their line.
ECHO='^((contrôle|Contrôle|maj|Maj)( gauche| droite)?|[0-9a-zA-Z&]|espace|entrée|échap|tabulation|point|F10|menu|Menu) *$'
verifier() {
    local titre=$1 dit=$2 attendu parle
    local -a attendus
    parle=$({ grep -Ev "$ECHO" <<<"$dit" || true; } | tr '\n' ' ' | tr -s ' ' | sed -E 's/^ +//')
    dit=$(tr '\n' ' ' <<<"$dit" | tr -s ' ')
    IFS=';' read -ra attendus <<<"$3"
    for attendu in "${attendus[@]}"; do
        attendu=$(sed -E 's/^ +| +$//g' <<<"$attendu")
        [ -n "$attendu" ] || continue
        if [ "$attendu" = rien ]; then
            [ -z "${dit// /}" ] || ECHECS+=("$titre: nothing was to be said, Orca said \"$dit\"")
        elif [ "${attendu:0:2}" = "1:" ]; then
            [[ $parle == "${attendu:2}"* ]] ||
                ECHECS+=("$titre: \"${attendu:2}\" was not said first; Orca began \"${parle:0:90}\"")
        elif [ "${attendu:0:1}" = "!" ]; then
            [[ $dit != *"${attendu:1}"* ]] || ECHECS+=("$titre: \"${attendu:1}\" was said again")
        elif [[ $dit != *"$attendu"* ]]; then
            ECHECS+=("$titre: \"$attendu\" was not said")
        fi
    done
}

mapfile -t LIGNES < <(grep -v '^ *$' "$ETAPES")
GRV=$(realpath "$GRV")
cd "$HOME"
for i in "${!LIGNES[@]}"; do
    IFS='|' read -r titre touches attendus <<<"${LIGNES[i]}"
    titre=${titre% }
    debut=$(wc -c <"$PAROLE")
    echo "### $titre" >>"$PAROLE"
    # The first step, with no keys, is the start: what Orca says of the new window.
    [ "$i" -eq 0 ] && demarrer "${@:3}"
    if [[ $touches =~ ^\ *pause\ ([0-9.]+) ]]; then
        sleep "${BASH_REMATCH[1]}"
    elif [[ $touches =~ ^\ *clic\ ([0-9]+)\ ([0-9]+) ]]; then
        xdotool mousemove --window "$FENETRE" "${BASH_REMATCH[1]}" "${BASH_REMATCH[2]}" click 1
    elif [[ $touches =~ ^\ *vite\ (.*[^ ]) ]]; then
        # shellcheck disable=SC2086 # one key a word
        xdotool key --clearmodifiers --delay 30 ${BASH_REMATCH[1]}
    elif [[ $touches =~ ^\ *texte\ (.*[^ ]) ]]; then
        xdotool type --delay 80 "${BASH_REMATCH[1]}"
    elif [[ $touches =~ ^\ *azerty ]]; then
        # xdotool types through the XTEST device, whose keymap the server then follows.
        setxkbmap -device "$(xinput list --id-only 'Virtual core XTEST keyboard')" fr
    else
        for touche in $touches; do
            xdotool key --clearmodifiers "$touche"
            sleep 0.2
        done
    fi
    attendre_silence
    verifier "$titre" "$(tail -c +$((debut + 1)) "$PAROLE" | tail -n +2)" "$attendus"
done

# Orca's key echo: the names of the keys pressed, alone on their line.
awk '/^### / { print; next }
     /^(contrôle|Contrôle)( gauche| droite)? *$|^[0-9a-zA-Z] *$/ { print "  touche | " $0; next }
     { print "  dit    | " $0 }' "$PAROLE"

if [ ${#ECHECS[@]} -gt 0 ]; then
    printf '%s\n' "${ECHECS[@]}" >&2
    exit 1
fi
