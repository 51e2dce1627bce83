#!/bin/bash
# The real game played with Orca, the screen reader, and what Orca speaks written down:
# speech-dispatcher's output module is a command that appends each utterance to a file
# instead of sounding it. Prints the transcript, step by step, each line marked as Orca's
# echo of a key pressed ("touche") or as speech about the window ("dit").
#   [GRV_ORCA_JOURNAL=FILE] [GRV_ORCA_LOCALES=DIR] tests/e2e/orca.sh build/default/GRV [STEPS [ARGUMENTS...]]
# Starts its own X server, session bus and accessibility bus; needs the [orca] packages.
if [ -z "${GRV_ORCA_DEDANS:-}" ]; then
    export GRV_ORCA_DEDANS=1
    exec bash "$(dirname "$0")/../support/xvfb.sh" -s "-noreset -screen 0 800x700x24" \
        dbus-run-session -- bash "$0" "$@"
fi
source "$(dirname "$0")/commun.sh"
mkdir -p "$TEMP/speechd"
unset QT_LINUX_ACCESSIBILITY_ALWAYS_ON  # Qt must find out by itself that a reader runs

PAROLE=$TEMP/parole.txt
: >"$PAROLE"
AUTRES=()
ORCA=
arreter_tout() {
    local i
    # Orca first, or it starts a speech-dispatcher of its own on losing this one; killed:
    # the transcript is written, and on a SIGTERM it takes a second to stop, when it stops.
    [ -z "$ORCA" ] || { kill -9 "$ORCA" && wait "$ORCA"; } 2>/dev/null || true
    for ((i = ${#AUTRES[@]} - 1; i >= 0; i--)); do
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

# French without a system locale: compiled into a private folder, or once into the folder
# GRV_ORCA_LOCALES names (CTest gives one in the build), for a C library's version, as the
# games run beside each other share it: compiling takes seconds of processor.
LOCALES=$TEMP/locale
[ -z "${GRV_ORCA_LOCALES:-}" ] || LOCALES=$GRV_ORCA_LOCALES/$(getconf GNU_LIBC_VERSION | tr ' ' -)
if [ ! -d "$LOCALES/fr_FR.UTF-8" ]; then
    mkdir -p "$LOCALES"
    # Compiled beside its place, then renamed there whole: another game may be at it too.
    COMPILEE=$(mktemp -d "$LOCALES/.fr_FR.XXXXXX")
    localedef -i fr_FR -f UTF-8 "$COMPILEE/fr_FR.UTF-8" 2>/dev/null || [ -d "$COMPILEE/fr_FR.UTF-8" ] ||
        echec "localedef could not build fr_FR.UTF-8"
    mv -T "$COMPILEE/fr_FR.UTF-8" "$LOCALES/fr_FR.UTF-8" 2>/dev/null || true
    rm -rf "$COMPILEE"
fi
export LOCPATH=$LOCALES
unset LC_ALL LC_MESSAGES LC_CTYPE
export LANG=fr_FR.UTF-8 LANGUAGE=fr 2>/dev/null

# Speech into the file. The audio output is never opened by this module, but
# speech-dispatcher refuses to start without one that initialises: a null ALSA device.
# Its charset is UTF-8 under another name: speech-dispatcher 0.12's generic module hands a
# key or a character Orca says (its echo of a digit) to the command after freeing it, unless
# it recodes it, into a copy.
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
GenericLanguage "fr" "fr" "UTF8"
EOF

# Polls, every 0.1 s and 10 s at most, until the command given succeeds.
attendre() {
    for _ in $(seq 1 100); do
        "$@" && return 0
        sleep 0.1
    done
    return 1
}
en_fond /usr/libexec/at-spi-bus-launcher --launch-immediately
# Without a window manager the focus is lost when a dialog closes.
en_fond openbox --sm-disable
en_fond speech-dispatcher --run-single --timeout 0 --log-dir "$TEMP/speechd"
# Orca must find both in place, or it starts mute or asks the bus to launch a second one.
possede() {
    dbus-send --session --print-reply --dest=org.freedesktop.DBus /org/freedesktop/DBus \
        org.freedesktop.DBus.NameHasOwner "string:$1" 2>/dev/null | grep -q 'boolean true'
}
attendre possede org.a11y.Bus || echec "the accessibility bus did not start"
attendre test -S "$XDG_RUNTIME_DIR/speech-dispatcher/speechd.sock" || echec "speech-dispatcher did not start"
# GRV_ORCA_JOURNAL=FILE keeps Orca's debug log: each event it received and why it spoke
# or dropped it.
# Orca does not start while another Orca of the same user runs, anywhere on the machine,
# which it asks pgrep: its pgrep here counts only those on this session bus, so that games
# run side by side, each on its own buses.
mkdir -p "$TEMP/bin"
cat >"$TEMP/bin/pgrep" <<EOF
#!/bin/sh
for pid in \$($(command -v pgrep) "\$@"); do
    tr '\0' '\n' </proc/\$pid/environ 2>/dev/null |
        grep -qxF "DBUS_SESSION_BUS_ADDRESS=\$DBUS_SESSION_BUS_ADDRESS" && echo \$pid
done
exit 0
EOF
chmod +x "$TEMP/bin/pgrep"
PATH=$TEMP/bin:$PATH en_fond orca ${GRV_ORCA_JOURNAL:+--debug-file "$GRV_ORCA_JOURNAL"}
ORCA=$!
# Orca says "Lecteur d’écran activé" once it runs: wait for its first words.
attendre test -s "$PAROLE" || { cat "$TEMP/journal.txt" >&2; echec "Orca spoke nothing in 10 s"; }

# The speech read as it grows, and a pipe that never has data for a read to time out on:
# the step's waits poll every 0.1 s without starting a process.
exec {LECTURE}<"$PAROLE" {ATTENTE}<> <(:)
pause() { read -r -t "$1" -u "$ATTENTE" _ || true; }
# Adds to DIT, line by line, what Orca said since the last call; false if it said nothing.
DIT=
RESTE=
ecouter() {
    local ligne neuf=1
    while IFS= read -r -u "$LECTURE" ligne; do
        ligne=$RESTE$ligne
        RESTE=
        neuf=0
        # The steps' titles, written in between.
        [[ $ligne == '### '* ]] || DIT+=$ligne$'\n'
    done
    # A line still being written.
    [ -z "$ligne" ] || { RESTE+=$ligne; neuf=0; }
    return $neuf
}

# Waits until Orca has been silent for $1 tenths of a second, 10 s at most.
attendre_silence() {
    local calme=0
    for _ in $(seq 1 100); do
        pause 0.1
        if ecouter; then calme=0; else calme=$((calme + 1)); fi
        [ "$calme" -lt "$1" ] || return 0
    done
}

# The steps, one a line: a title, then after a "|" the keys (xdotool's names) pressed in
# turn, "vite K..." the keys 30 ms apart, "pause N" to wait N seconds, "clic X Y" to click
# at (X, Y) in the window, "texte T" to type T, "azerty" to give the keyboard the French
# layout; then, after a second "|", what Orca must have said during the step, texts
# separated by ";" ("rien": nothing at all; "!T": not T; "1:T": T first, before anything
# Orca says but its echo of the keys); "{A|B}" in a text stands for A or B, where two Orcas'
# own words differ (a role name Orca adds). The first step is the start, with no keys or with
# "ouvrir F", a saved game named from the steps' folder, for the program to open. A file
# given as second argument replaces the game of orca_partie.txt, and the arguments after it
# are the program's too. The program starts in the scratch home, where its file dialogs open.
# A step lasts until Orca has said every text it must, then until Orca has been silent for
# 0.5 s, so that what it says late ("!T", "rien") still counts in its step and not in the
# next one's "1:T". A text not said within 10 s ends the game there.
ETAPES=${2:-$(dirname "$0")/orca_partie.txt}
ECHECS=()
# Orca's echo of the keys pressed, alone on their line.
ECHO='^((contrôle|Contrôle|maj|Maj)( gauche| droite)?|[0-9a-zA-Z&]|espace|entrée|échap|tabulation|point|F10|menu|Menu) *$'
# The transcript read as text whatever bytes a line holds, never as "binary file matches".
sans_echo() { grep -a -Ev "$ECHO" || true; }
# Whether $1 holds (or with "debut", starts with) the expected text $2, one of its variants.
contient() {
    local texte=$1 attendu=$2 mode=${3:-} avant choix apres variante
    if [[ $attendu =~ ^([^{]*)\{([^}]*)\}(.*)$ ]]; then
        avant=${BASH_REMATCH[1]} choix=${BASH_REMATCH[2]} apres=${BASH_REMATCH[3]}
        local -a variantes
        IFS='|' read -ra variantes <<<"$choix|"  # an empty variant last kept
        for variante in "${variantes[@]}"; do
            contient "$texte" "$avant$variante$apres" "$mode" && return 0
        done
        return 1
    fi
    if [ "$mode" = debut ]; then [[ $texte == "$attendu"* ]]; else [[ $texte == *"$attendu"* ]]; fi
}
# $1's lines as one, its runs of spaces as one, as the expected texts are written: in PLAT.
shopt -s extglob
a_plat() {
    PLAT=${1//$'\n'/ }
    PLAT=${PLAT//+( )/ }
}

# Waits, 10 s at most, until DIT holds every text that must be said among the expected
# texts given; false with the first one missing in MANQUE.
attendre_dits() {
    local attendu
    for _ in $(seq 1 100); do
        ecouter || true
        a_plat "$DIT"
        MANQUE=
        for attendu in "$@"; do
            [[ $attendu == rien || $attendu == '!'* ]] && continue
            attendu=${attendu#1:}
            contient "$PLAT" "$attendu" || { MANQUE=$attendu; break; }
        done
        [ -z "$MANQUE" ] && return 0
        pause 0.1
    done
    return 1
}

# Checks what Orca said ($2) during the step titled $1 against the expected texts after them.
verifier() {
    local titre=$1 dit=$2 attendu parle
    shift 2
    a_plat "$(sans_echo <<<"$dit")"
    parle=${PLAT##+( )}
    a_plat "$dit"
    dit=$PLAT
    for attendu in "$@"; do
        if [ "$attendu" = rien ]; then
            [ -z "${dit// /}" ] || ECHECS+=("$titre: nothing was to be said, Orca said \"$dit\"")
        elif [ "${attendu:0:2}" = "1:" ]; then
            contient "$parle" "${attendu:2}" debut ||
                ECHECS+=("$titre: \"${attendu:2}\" was not said first; Orca began \"${parle:0:90}\"")
        elif [ "${attendu:0:1}" = "!" ]; then
            ! contient "$dit" "${attendu:1}" || ECHECS+=("$titre: \"${attendu:1}\" was said again")
        elif ! contient "$dit" "$attendu"; then
            ECHECS+=("$titre: \"$attendu\" was not said")
        fi
    done
}

mapfile -t LIGNES < <(grep -v '^ *$' "$ETAPES")
DOSSIER=$(cd "$(dirname "$ETAPES")" && pwd)
GRV=$(realpath "$GRV")
cd "$HOME"
for i in "${!LIGNES[@]}"; do
    IFS='|' read -r titre touches attendus <<<"${LIGNES[i]}"
    titre=${titre% }
    ATTENDUS=()
    IFS=';' read -ra liste <<<"$attendus"
    for attendu in "${liste[@]}"; do
        attendu=${attendu##+( )}
        attendu=${attendu%%+( )}
        [ -z "$attendu" ] || ATTENDUS+=("$attendu")
    done
    # What Orca said after the last step was checked belongs to neither.
    ecouter || true
    DIT=
    echo "### $titre" >>"$PAROLE"
    if [ "$i" -eq 0 ]; then
        # The start: what Orca says of the new window.
        arguments=("${@:3}")
        [[ $touches =~ ^\ *ouvrir\ (.*[^ ]) ]] && arguments=("$DOSSIER/${BASH_REMATCH[1]}" "${@:3}")
        demarrer "${arguments[@]}"
    elif [[ $touches =~ ^\ *pause\ ([0-9.]+) ]]; then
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
        # 0.2 s apart, as a hand types, and near enough for Orca to take a key pressed
        # twice as a double press.
        premiere=1
        for touche in $touches; do
            [ -n "$premiere" ] || sleep 0.2
            premiere=
            xdotool key --clearmodifiers "$touche"
        done
    fi
    if ! attendre_dits "${ATTENDUS[@]}"; then
        ECHECS+=("$titre: \"$MANQUE\" was not said within 10 s; the game stops there")
        break
    fi
    attendre_silence 5
    verifier "$titre" "$DIT" "${ATTENDUS[@]}"
done

# Orca's key echo: the names of the keys pressed, alone on their line.
awk '/^### / { print; next }
     /^(contrôle|Contrôle)( gauche| droite)? *$|^[0-9a-zA-Z] *$/ { print "  touche | " $0; next }
     { print "  dit    | " $0 }' "$PAROLE"

if [ ${#ECHECS[@]} -gt 0 ]; then
    printf '%s\n' "${ECHECS[@]}" >&2
    exit 1
fi
