#!/usr/bin/env bash
# The check of the product binaries on a binary that holds doubles (a test program): it fails and
# names them.
#   check_doubles_test.sh SOURCE_ROOT TEST_PROGRAM
set -euo pipefail
quelle=$1
programm=$2
if aus=$("$quelle/scripts/check-doubles" "$programm"); then
    echo "FEHLER: a test program passes the check" >&2
    exit 1
fi
grep -q 'ScriptedMessageBoxes' <<<"$aus" || { echo "FEHLER: the double is not named: $aus" >&2; exit 1; }
