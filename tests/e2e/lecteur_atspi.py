#!/usr/bin/python3
"""Reads the running game's window over AT-SPI, as a screen reader does.

  lecteur_atspi.py bus                 starts the accessibility bus, before the game looks for it
  lecteur_atspi.py case COLONNE LIGNE  the name of the board's cell (row 1 at the bottom)
  lecteur_atspi.py plateau             the board's name and description, on two lines
  lecteur_atspi.py statut              the status line's text
  lecteur_atspi.py ecouter MS TOUCHE   presses the key and prints what a reader is told in MS ms
                                       (the news, shown or announced, as "nouvelle|ROLE|TEXT")
"""
import subprocess
import sys
import time

import pyatspi
from gi.repository import GLib

TITRE = "Zorvel's Gorvane"


def trouver(racine, predicat):
    """The first object of the tree, depth first, for which predicat holds."""
    if predicat(racine):
        return racine
    for i in range(racine.childCount):
        enfant = racine.getChildAtIndex(i)
        if enfant is not None:
            trouve = trouver(enfant, predicat)
            if trouve is not None:
                return trouve
    return None


def fenetre():
    """The game's window; the game registers with the bus a moment after it starts."""
    for _ in range(100):
        bureau = pyatspi.Registry.getDesktop(0)
        for application in bureau:
            if application is None:
                continue
            for i in range(application.childCount):
                cadre = application.getChildAtIndex(i)
                if cadre is not None and cadre.name.startswith(TITRE):
                    return cadre
        time.sleep(0.1)
    sys.exit("no window named %s on the accessibility bus" % TITRE)


def de_role(role):
    objet = trouver(fenetre(), lambda o: o.getRole() == role)
    if objet is None:
        sys.exit("no object of role %s in the window" % role)
    return objet


def main(arguments):
    commande = arguments[0]
    if commande == "bus":
        pyatspi.Registry.getDesktop(0).childCount
    elif commande == "case":
        colonne, ligne = int(arguments[1]), int(arguments[2])
        table = de_role(pyatspi.ROLE_CANVAS).queryTable()
        print(table.getAccessibleAt(ligne - 1, colonne - 1).name)
    elif commande == "plateau":
        plateau = de_role(pyatspi.ROLE_CANVAS)
        print(plateau.name)
        print(plateau.description)
    elif commande == "statut":
        print(de_role(pyatspi.ROLE_STATUS_BAR).name)
    elif commande == "ecouter":
        # What a reader is told while the key is pressed and for the time given after it.
        de_role(pyatspi.ROLE_CANVAS)
        entendu = []

        def entendre(evenement):
            source = evenement.source
            if evenement.type.endswith("accessible-name"):
                ligne = "nom|%s|%s" % (source.getRoleName(), source.name)
            elif evenement.type.endswith("accessible-description"):
                ligne = "description|%s|%s" % (source.getRoleName(), source.description)
            elif evenement.type.startswith("object:state-changed:showing"):
                if evenement.detail1 != 1 or source.getRoleName() != "notification":
                    return
                ligne = "nouvelle|%s|%s" % (source.getRoleName(), source.name)
            elif evenement.type.startswith("object:announcement"):
                # The news announced (Qt 6.8 and later): the text is the event's.
                ligne = "nouvelle|%s|%s" % (source.getRoleName(), evenement.any_data)
            elif evenement.detail1 == 1:
                ligne = "focus|%s|%s" % (source.getRoleName(), source.name)
            else:
                return
            # Qt's own event and the one with the text in it tell the same change.
            if not entendu or entendu[-1] != ligne:
                entendu.append(ligne)

        for type_ in ("object:property-change:accessible-name", "object:property-change:accessible-description",
                      "object:state-changed:focused", "object:state-changed:showing", "object:announcement"):
            pyatspi.Registry.registerEventListener(entendre, type_)
        # The game learns of new listeners by a signal of its own: give it time.
        GLib.timeout_add(800, lambda: subprocess.run(["xdotool", "key", arguments[2]]) and False)
        GLib.timeout_add(800 + int(arguments[1]), lambda: pyatspi.Registry.stop() or False)
        pyatspi.Registry.start()
        for ligne in entendu:
            print(ligne)
    else:
        sys.exit(__doc__)


if __name__ == "__main__":
    main(sys.argv[1:])
