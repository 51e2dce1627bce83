#!/bin/bash
# The Windows Installer package as a player uses it, under Wine: installed for the user alone
# (msiexec /i /qn), the program in the user's programs folder with its notice, a Start-menu
# shortcut, an entry among the installed programs with its version; the game started from the
# shortcut registers itself; uninstalled (msiexec /x /qn), nothing of it stays, in the files
# or the user's registry, but the saved games. The thumbnailer is registered by the installer
# already, and goes with it, the game started or not. A registration another copy took over
# since stays that copy's.
# Arguments: cmake, the build folder.
set -euo pipefail
CMAKE=$1
CONSTRUCTION=$2
ICI=$(cd "$(dirname "$0")" && pwd)
# TEMP, the Wine prefix, fenetre, arreter, valeur, registre, changements, echec.
source "$ICI/commun.sh"

paquet=$(sh "$ICI/../../tools/windows/msi.sh" "$CONSTRUCTION")
echo "$(stat -c %s "$paquet") bytes: $paquet"
wineboot -i >/dev/null 2>&1
utilisateur=$(wine cmd /c 'echo %USERPROFILE%' 2>/dev/null | tr -d '\r')
profil=$(winepath -u "$utilisateur")
dossier=$profil/AppData/Local/Programs/Gorvane
raccourci=$profil/AppData/Roaming/Microsoft/Windows/Start\ Menu/Programs/Gorvane.lnk

# The files under the user's profile, and any folder named after the game, one a line. Empty
# folders of the system's own stay, as on Windows: the user's programs folder and Windows
# Installer's.
fichiers() { (cd "$profil" && find . \( -type f -o -iname '*gorvane*' \) | sort); }
# The installed programs as Windows lists them for removal.
programmes() { wine uninstaller --list 2>/dev/null | tr -d '\r'; }

REGISTRE_AVANT=$(registre)
fichiers >"$TEMP/fichiers-avant"
installer() { wine msiexec /i "$(winepath -w "$paquet")" /qn || echec "msiexec /i ended with $?"; }
desinstaller() { wine msiexec /x "$(winepath -w "$paquet")" /qn || echec "msiexec /x ended with $?"; }
# The thumbnailer's class, and the type's thumbnail handler: registered for the DLL of $1.
clsid=$(sed -n 's/^GRV_CLSID_VIGNETTE:INTERNAL=//p' "$CONSTRUCTION/CMakeCache.txt")
serveur="CLSID\\{$clsid}\\InprocServer32"
vignettes() {
    local dll
    dll=$(winepath -w "$1/gorvane-vignette.dll")
    [ "$(valeur "$serveur")" = "$dll" ] || echec "the thumbnailer's class names \"$(valeur "$serveur")\", not $dll"
    [ "$(valeur '.grv\ShellEx\{e357fccd-a995-4576-b01f-234630154e96}')" = "{$clsid}" ] ||
        echec "the type's thumbnail handler is \"$(valeur '.grv\ShellEx\{e357fccd-a995-4576-b01f-234630154e96}')\""
}
# Of the user's registry: no value, and no key naming the game or its thumbnailer. Empty keys
# stay, as on Windows: the user's classes, which the registration first made, and Windows
# Installer's own lists; and Wine's session values come and go.
rien_ne_reste() {
    local restes
    restes=$(changements "$REGISTRE_AVANT" "$(registre)" | grep -v '\\Wine\\Temporary System Parameters\\' |
        grep -Ei "\] (@|\")|gorvane|grv|$clsid" || true)
    [ -z "$restes" ] || echec "$1: the user's registry keeps: $restes"
}

# Installed and removed without the game ever started: the thumbnailer registered at once,
# the type with it, and all of it gone with the program.
installer
[ "$(valeur .grv)" = Grv ] || echec "the installer left .grv \"$(valeur .grv)\""
vignettes "$dossier"
desinstaller
rien_ne_reste "never started"

installer
for f in GRV.exe gorvane-vignette.dll qt.conf LICENSE.txt LISEZMOI.txt translations/qtbase_fr.qm; do
    [ -f "$dossier/$f" ] || echec "no $f in $dossier: $(ls -R "$dossier" 2>&1)"
done
head -c 200 "$dossier/LISEZMOI.txt" | grep -q $'^Gorvane .*\r$' || echec "LISEZMOI.txt does not start as written, in CRLF"
[ -f "$raccourci" ] || echec "no Start-menu shortcut \"Gorvane\""
programmes | grep -q '|||Gorvane$' || echec "Gorvane is not among the installed programs: $(programmes)"
# Wine 8 lists a per-user package's entry with the machine's, Windows with the user's.
version=
for racine in HKCU HKLM; do
    [ -n "$version" ] || version=$(wine reg query "$racine\Software\Microsoft\Windows\CurrentVersion\Uninstall" /s 2>/dev/null |
        tr -d '\r' | awk '/^HKEY/ { cle = $0 } $1 == "DisplayName" && $3 == "Gorvane" { trouve = cle }
            $1 == "DisplayVersion" { v[cle] = $3 } END { print v[trouve] }' || true)
done
attendue=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$CONSTRUCTION/CMakeCache.txt")
[ "$version" = "$attendue" ] || echec "the uninstall entry gives version \"$version\", not $attendue"

# Started from the shortcut: the type registered for the installed program, GRV.ini beside it.
wine start /unix "$raccourci"
fenetre "Zorvel's Gorvane"
PID=$(xdotool getwindowpid "$FENETRE")
installe=$(winepath -w "$dossier/GRV.exe")
[ "$(valeur 'Grv\DefaultIcon')" = "$installe,0" ] || echec "DefaultIcon is \"$(valeur 'Grv\DefaultIcon')\""
[ "$(valeur .grv)" = Grv ] || echec ".grv is \"$(valeur .grv)\""
[ -f "$dossier/GRV.ini" ] || echec "no GRV.ini beside the installed program"
vignettes "$dossier"
arreter
# A saved game of the player's.
mkdir -p "$profil/Documents"
cp "$ICI/../e2e/fixtures/victoire-colonne1.grv" "$profil/Documents/victoire.grv"

desinstaller
[ ! -e "$dossier" ] || echec "the program's folder stays: $(ls -R "$dossier")"
[ ! -e "$raccourci" ] || echec "the shortcut stays"
programmes | grep -q 'Gorvane' && echec "Gorvane is still among the installed programs"
cmp -s "$profil/Documents/victoire.grv" "$ICI/../e2e/fixtures/victoire-colonne1.grv" || echec "the saved game went"
rm "$profil/Documents/victoire.grv"
rien_ne_reste "started from the shortcut"
restes=$(diff "$TEMP/fichiers-avant" <(fichiers) | grep '^[<>]' || true)
[ -z "$restes" ] || echec "the user's profile keeps: $restes"

# Installed again; a portable copy started since takes the registration over: uninstalling
# leaves it to that copy.
installer
portable=$TEMP/Portable
"$CMAKE" --install "$CONSTRUCTION" --prefix "$portable" --strip >/dev/null
wine "$portable/GRV.exe" &
PID=$!
fenetre "Zorvel's Gorvane"
arreter
desinstaller
[ "$(valeur 'Grv\DefaultIcon')" = "$(winepath -w "$portable/GRV.exe"),0" ] ||
    echec "the portable copy's registration became \"$(valeur 'Grv\DefaultIcon')\""
[ "$(valeur .grv)" = Grv ] || echec "the portable copy's .grv became \"$(valeur .grv)\""
vignettes "$portable"
[ ! -e "$dossier" ] || echec "the program's folder stays the second time"
echo "PASS: installed for the user with its shortcut, uninstall entry ($version) and thumbnailer, registered from the shortcut, uninstalled leaving only the saved game, started or not, a portable copy's registration left to it"
