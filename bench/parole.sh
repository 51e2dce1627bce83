#!/bin/bash
# How long a listener waits for the news: for steps of a game played with Orca
# (tests/e2e/orca.sh's transcript), the seconds of speech Orca sends before the news, as
# espeak-ng says them in French at its default rate, and the news itself.
#   bench/parole.sh TRANSCRIPT 'TITLE|N|NEWS' ...
# TITLE is a step's title, N which of the steps of that title (1 the first), NEWS the start
# of the news (what a line holds from there on). Orca's echo of the keys pressed is left out:
# the listener's own key, said as it is pressed.
set -euo pipefail
transcription=$1
shift
python3 - "$transcription" "$@" <<'EOF'
import os, re, subprocess, sys, tempfile

# Orca's echo of a key, as tests/e2e/orca.sh knows it.
ECHO = re.compile(r"^((contrôle|Contrôle|maj|Maj|alt|Alt)( gauche| droite)?|[0-9a-zA-Z&]|espace|entrée|échap"
                  r"|tabulation|point|F10|menu|Menu) *$")

def secondes(texte):
    with tempfile.NamedTemporaryFile(suffix=".wav") as f:
        subprocess.run(["espeak-ng", "-v", "fr", "-w", f.name, texte], check=True)
        # 16-bit mono at 22050 Hz after a 44-byte header.
        return (os.path.getsize(f.name) - 44) / (2 * 22050)

etapes = []
for ligne in open(sys.argv[1], encoding="utf-8"):
    if ligne.startswith("### "):
        etapes.append((ligne[4:].strip(), []))
    elif etapes and "|" in ligne:
        marque, texte = ligne.split("|", 1)
        if marque.strip() == "dit" and not ECHO.match(texte.strip()):
            etapes[-1][1].append(texte.strip())

print("%-32s %8s %8s %8s" % ("step", "before", "news", "step"))
for demande in sys.argv[2:]:
    titre, rang, nouvelle = demande.split("|")
    trouvees = [e for e in etapes if e[0] == titre]
    if len(trouvees) < int(rang):
        print("%-32s %8s" % (titre, "absent"))
        continue
    avant, duree = 0.0, None
    lignes = trouvees[int(rang) - 1][1]
    toute = sum(secondes(texte) for texte in lignes)
    for texte in lignes:
        debut = texte.find(nouvelle)
        if debut >= 0:
            # Words before the news in the same utterance (a header) count as before it.
            avant += secondes(texte[:debut]) if debut > 0 else 0.0
            duree = secondes(texte[debut:])
            break
        avant += secondes(texte)
    print("%-32s %7.1fs %8s %7.1fs" % ("%s (%s)" % (titre, rang), avant, "%.1fs" % duree if duree else "unsaid", toute))
EOF
