#!/usr/bin/python3
"""Asks a desktop thumbnail service for the thumbnails of saved games, as a file manager
does, and checks what it stored: the file of the freedesktop thumbnail cache, its Thumb::URI
and Thumb::MTime keys, and the tokens and board seen in its pixels; a game the program
refuses gets the service's error and no thumbnail.

Usage (on a session bus of its own, XDG_CACHE_HOME private):
  services.py tumbler|gnome FOLDER
FOLDER holds the games and attendu.txt (see parties.cpp).
  services.py mesure FOLDER
queues every game of FOLDER on tumbler at once and prints the time from the request to the
last thumbnail ready (bench/vignette.sh).
"""
import hashlib
import os
import struct
import subprocess
import sys
import time
import zlib

import gi
from gi.repository import Gio, GLib

TYPE = "application/x-gorvane-save"
TUMBLERD = "/usr/lib/x86_64-linux-gnu/tumbler-1/tumblerd"
NOM = "org.freedesktop.thumbnails.Thumbnailer1"
CHEMIN = "/org/freedesktop/thumbnails/Thumbnailer1"

# The default colours (the settings file's 0x00BBGGRR values read as RGB).
FOND = (0, 0, 0)
PLATEAU = (0, 0, 255)
PIONS = {".": FOND, "1": (255, 255, 0), "2": (255, 0, 0)}

echecs = []


def verifier(vrai, texte):
    if not vrai:
        echecs.append(texte)
        print("FAIL:", texte)


def lire_png(chemin):
    """Width, height, RGBA rows and tEXt keys of an 8-bit RGB or RGBA, non-interlaced PNG."""
    octets = open(chemin, "rb").read()
    assert octets[:8] == b"\x89PNG\r\n\x1a\n", "not a PNG"
    i, donnees, textes = 8, b"", {}
    while i < len(octets):
        n, sorte = struct.unpack(">I4s", octets[i:i + 8])
        morceau = octets[i + 8:i + 8 + n]
        if sorte == b"IHDR":
            largeur, hauteur, profondeur, couleur, _, _, entrelace = struct.unpack(">IIBBBBB", morceau)
            assert profondeur == 8 and couleur in (2, 6) and entrelace == 0, "unexpected PNG layout"
        elif sorte == b"IDAT":
            donnees += morceau
        elif sorte == b"tEXt":
            cle, valeur = morceau.split(b"\0", 1)
            textes[cle.decode()] = valeur.decode()
        i += 12 + n
    pas = 4 if couleur == 6 else 3
    brut = zlib.decompress(donnees)
    ligne = largeur * pas
    lignes, avant = [], bytearray(ligne)
    for y in range(hauteur):
        filtre = brut[y * (ligne + 1)]
        courante = bytearray(brut[y * (ligne + 1) + 1:(y + 1) * (ligne + 1)])
        for x in range(ligne):
            a = courante[x - pas] if x >= pas else 0
            b = avant[x]
            c = avant[x - pas] if x >= pas else 0
            if filtre == 1:
                courante[x] = (courante[x] + a) & 0xFF
            elif filtre == 2:
                courante[x] = (courante[x] + b) & 0xFF
            elif filtre == 3:
                courante[x] = (courante[x] + (a + b) // 2) & 0xFF
            elif filtre == 4:
                p = a + b - c
                pa, pb, pc = abs(p - a), abs(p - b), abs(p - c)
                courante[x] = (courante[x] + (a if pa <= pb and pa <= pc else b if pb <= pc else c)) & 0xFF
        lignes.append([tuple(courante[x:x + pas]) + ((255,) if pas == 3 else ()) for x in range(0, ligne, pas)])
        avant = courante
    return largeur, hauteur, lignes, textes


def verifier_pixels(nom, chemin, rangees):
    """The board, seven cells across at the centre, its grid's last lines inside the image: each
    cell's token or hole in its colour, the board's colour around it, and nothing above and
    below the board."""
    largeur, hauteur, pixels, _ = lire_png(chemin)
    cote = (min(largeur, hauteur) - 1) // 7
    x0 = (largeur - 1 - 7 * cote) // 2
    y0 = (hauteur - 1 - 6 * cote) // 2
    for r, rangee in enumerate(rangees):  # from the top
        for c, case in enumerate(rangee):
            cx, cy = x0 + (c + 0.5) * cote, y0 + (r + 0.5) * cote
            vu = pixels[int(cy)][int(cx)]
            verifier(vu == PIONS[case] + (255,), f"{nom}: cell {c + 1},{6 - r} is {vu}, not {case}")
            coin = pixels[int(cy + 0.38 * cote)][int(cx + 0.38 * cote)]
            verifier(coin == PLATEAU + (255,), f"{nom}: board around cell {c + 1},{6 - r} is {coin}")
    for y in (0, hauteur - 1):
        verifier(pixels[y][largeur // 2][3] == 0, f"{nom}: row {y} outside the board is not transparent")


def attendus(dossier):
    with open(os.path.join(dossier, "attendu.txt")) as f:
        for ligne in f:
            nom, *rangees = ligne.split()
            yield nom, (None if rangees == ["refusee"] else rangees)


def cache(uri):
    return os.path.join(os.environ["XDG_CACHE_HOME"], "thumbnails", "normal",
                        hashlib.md5(uri.encode()).hexdigest() + ".png")


def par_tumbler(uris):
    """Queue on the Thumbnailer1 interface, as a file manager does: the URIs Ready, and those in
    Error with its message."""
    bus = Gio.bus_get_sync(Gio.BusType.SESSION)
    service = subprocess.Popen([TUMBLERD], stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    try:
        proprietaire = Gio.DBusProxy.new_sync(bus, Gio.DBusProxyFlags.NONE, None, "org.freedesktop.DBus",
                                              "/org/freedesktop/DBus", "org.freedesktop.DBus", None)
        for _ in range(200):  # started here, not by the bus, so that it has our environment
            if proprietaire.NameHasOwner("(s)", NOM):
                break
            time.sleep(0.05)
        prets, erreurs, fin = set(), {}, GLib.MainLoop()
        temps = {}

        def signal(_connexion, _emetteur, _chemin, _interface, nom, valeurs):
            valeurs = valeurs.unpack()
            if nom == "Ready":
                prets.update(valeurs[1])
                temps["dernier"] = time.monotonic()
            elif nom == "Error":
                for uri in valeurs[1]:
                    erreurs[uri] = valeurs[3]
            elif nom == "Finished":
                fin.quit()

        bus.signal_subscribe(NOM, NOM, None, CHEMIN, None, Gio.DBusSignalFlags.NONE, signal)
        temps["debut"] = time.monotonic()
        bus.call_sync(NOM, CHEMIN, NOM, "Queue",
                      GLib.Variant("(asasssu)", (uris, [TYPE] * len(uris), "normal", "default", 0)),
                      None, Gio.DBusCallFlags.NONE, 10000, None)
        GLib.timeout_add_seconds(60, fin.quit)
        fin.run()
        par_tumbler.duree = temps.get("dernier", temps["debut"]) - temps["debut"]
        return prets, erreurs
    finally:
        service.terminate()
        service.wait()


def par_gnome(uris):
    """GNOME's thumbnail factory, as its file manager uses it: generate, then save what came."""
    gi.require_version("GnomeDesktop", "3.0")
    from gi.repository import GnomeDesktop
    usine = GnomeDesktop.DesktopThumbnailFactory.new(GnomeDesktop.DesktopThumbnailSize.NORMAL)
    prets, erreurs = set(), {}
    for uri in uris:
        mtime = int(os.stat(GLib.filename_from_uri(uri)[0]).st_mtime)
        if not usine.can_thumbnail(uri, TYPE, mtime):
            erreurs[uri] = "no thumbnailer for the type"
            continue
        try:
            image = usine.generate_thumbnail(uri, TYPE, None)
            usine.save_thumbnail(image, uri, mtime, None)
            prets.add(uri)
        except GLib.Error as e:
            erreurs[uri] = e.message
    return prets, erreurs


def main():
    client, dossier = sys.argv[1], os.path.abspath(sys.argv[2])
    if client == "mesure":
        uris = [GLib.filename_to_uri(os.path.join(dossier, nom)) for nom in sorted(os.listdir(dossier))]
        prets, erreurs = par_tumbler(uris)
        print(f"{len(prets)} of {len(uris)} thumbnails ready in {par_tumbler.duree:.3f} s, {len(erreurs)} errors")
        return 0 if len(prets) == len(uris) else 1
    parties = dict(attendus(dossier))
    uris = {nom: GLib.filename_to_uri(os.path.join(dossier, nom)) for nom in parties}
    prets, erreurs = (par_tumbler if client == "tumbler" else par_gnome)(list(uris.values()))
    for nom, rangees in parties.items():
        uri = uris[nom]
        fichier = cache(uri)
        if rangees is None:
            verifier(uri in erreurs and uri not in prets, f"{nom}: refused file, yet no error")
            verifier(not os.path.exists(fichier), f"{nom}: refused file, yet a thumbnail")
            print(f"{nom}: refused ({erreurs.get(uri)})")
            continue
        verifier(uri in prets, f"{nom}: not ready: {erreurs.get(uri)}")
        if not os.path.exists(fichier):
            verifier(False, f"{nom}: no {fichier}")
            continue
        _, _, _, cles = lire_png(fichier)
        verifier(cles.get("Thumb::URI") == uri, f"{nom}: Thumb::URI is {cles.get('Thumb::URI')}")
        mtime = int(os.stat(os.path.join(dossier, nom)).st_mtime)
        verifier(int(float(cles.get("Thumb::MTime", "-1"))) == mtime, f"{nom}: Thumb::MTime is {cles.get('Thumb::MTime')}")
        verifier_pixels(nom, fichier, rangees)
        print(f"{nom}: {fichier}")
    print(f"{client}: {len(parties) - len(echecs)} passed, {len(echecs)} failed" if not echecs else f"{client}: FAILED")
    return 1 if echecs else 0


if __name__ == "__main__":
    sys.exit(main())
