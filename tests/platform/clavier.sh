#!/bin/bash
# The digit row's characters under two X keyboard layouts, read from the X server's keymap,
# or by Windows' own calls, to which Wine hands the layout. Under an X server of its own.
# Arguments: the test program, after the program that runs it (wine) for the Windows build.
# Wine 8 gives the keys whose characters lie beyond ASCII (é, è on AZERTY) no place in its
# layout under a UTF-8 locale; under a locale name without a character set (not installed,
# so the C locale's behaviour) it places them, and takes the language for Windows' own.
set -euo pipefail
for cas in fr:fr_FR us:en_US; do
    setxkbmap "${cas%%:*}"
    env -u LANG -u LANGUAGE LC_ALL="${cas#*:}" GRV_DISPOSITION="${cas%%:*}" QT_QPA_PLATFORM=xcb "$@" ||
        { echo "FAIL: under the layout ${cas%%:*}" >&2; exit 1; }
done
