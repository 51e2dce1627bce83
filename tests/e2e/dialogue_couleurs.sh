#!/bin/bash
# The colour dialog under a real window manager (openbox): a dialog above the main window,
# fixed in size, that cannot be maximised, and whose minimising (which openbox offers any
# dialog, and which takes the main window with it) does not leave the game hidden.
source "$(dirname "$0")/commun.sh"
demarrer_openbox
demarrer
xdotool key ctrl+c
DIALOGUE=$(attendre_dialogue "^Personnalisation des couleurs$")
actions_listees() { xprop -id "$DIALOGUE" _NET_WM_ALLOWED_ACTIONS 2>/dev/null | grep -q ' = '; }
attendre_que 30 actions_listees || echec "openbox lists no allowed action"
proprietes=$(xprop -id "$DIALOGUE" WM_TRANSIENT_FOR _NET_WM_WINDOW_TYPE _NET_WM_ALLOWED_ACTIONS _MOTIF_WM_HINTS)
echo "$proprietes"

dessus=$(sed -n 's/^WM_TRANSIENT_FOR(WINDOW): window id # //p' <<<"$proprietes")
[ -n "$dessus" ] && [ $((dessus)) = "$FENETRE" ] || echec "not transient for the main window ($FENETRE): '$dessus'"
type=$(sed -n 's/^_NET_WM_WINDOW_TYPE(ATOM) = \([A-Z_]*\).*/\1/p' <<<"$proprietes")
[ "$type" = _NET_WM_WINDOW_TYPE_DIALOG ] || echec "of type '$type', not a dialog first"
actions=$(sed -n 's/^_NET_WM_ALLOWED_ACTIONS(ATOM) = //p' <<<"$proprietes")
[ -n "$actions" ] || echec "openbox lists no allowed action"
[[ $actions != *_NET_WM_ACTION_MAXIMIZE* ]] || echec "can be maximised: $actions"
# What the dialog asks of any window manager: the Motif functions, without minimise (8),
# maximise (16) or close (32), and no size but its own.
IFS=', ' read -r -a mwm <<<"$(sed -n 's/^_MOTIF_WM_HINTS(_MOTIF_WM_HINTS) = //p' <<<"$proprietes")"
[ ${#mwm[@]} -ge 2 ] && (((mwm[0] & 1) && !(mwm[1] & (8 | 16 | 32)))) ||
    echec "the Motif hints allow more than moving it: ${mwm[*]}"
eval "$(xdotool getwindowgeometry --shell "$DIALOGUE" | sed 's/^/D_/')"
[ "${D_WIDTH}x${D_HEIGHT}" = 217x259 ] || echec "client area ${D_WIDTH}x${D_HEIGHT}, not 217x259"
normales=$(xprop -id "$DIALOGUE" WM_NORMAL_HINTS)
grep -q "minimum size: 217 by 259" <<<"$normales" && grep -q "maximum size: 217 by 259" <<<"$normales" ||
    echec "its size is not fixed: $normales"

# Minimised as the title bar's button or a pager asks (WM_CHANGE_STATE): both windows are
# back on screen at once. The dialog's state as openbox sets it (WM_STATE) is followed from
# before the request: it changes twice, to Iconic and back to Normal (a change read late
# reads the state of then: two Normal may follow the first).
xprop -id "$DIALOGUE" -spy WM_STATE >"$TEMP/etat" 2>&1 &
espion=$!
etats() { grep -o 'window state: [A-Za-z]*' "$TEMP/etat" | cut -d' ' -f3; }
attendre_que 30 eval '[ "$(etats)" = Normal ]' || echec "the dialog has no WM_STATE: $(cat "$TEMP/etat")"
xdotool windowminimize "$DIALOGUE"
revenu() { [ "$(etats | wc -l)" -ge 3 ] && [ "$(etats | tail -n 1)" = Normal ]; }
attendre_que 30 revenu || echec "the dialog stays hidden once minimised: $(etats | paste -sd ' ')"
kill "$espion" && wait "$espion" 2>/dev/null || true
attendre_que 30 visible "$FENETRE" || echec "the main window stays hidden once the dialog was minimised"
visible "$DIALOGUE" || echec "the dialog is not on screen once back"
attendre_que 30 prete "$DIALOGUE" || echec "the dialog has not the keyboard back"
xdotool key Escape
attendre_que 30 cachee "$DIALOGUE" || echec "Escape did not close the dialog"
echo "transient for $FENETRE, $type, ${D_WIDTH}x${D_HEIGHT}; allowed: $actions; minimised, both are back"
