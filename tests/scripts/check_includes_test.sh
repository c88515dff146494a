#!/usr/bin/env bash
# The include check on a small tree of its own: a clean tree passes; an include that runs upward
# and a Qt Widgets header in a folder without the widgets each fail, naming the file and line.
set -euo pipefail
quelle=$1
baum=$(mktemp -d)
trap 'rm -rf "$baum"' EXIT
mkdir -p "$baum/scripts" "$baum/unten" "$baum/oben" "$baum/tests"
cp "$quelle/scripts/check-includes" "$baum/scripts/"
cat >"$baum/scripts/schichten" <<'TABELLE'
unten   -
oben    widgets   unten
TABELLE
printf '#pragma once\n#include <QString>\n' >"$baum/unten/a.h"
printf '#include "unten/a.h"\n#include <QWidget>\n' >"$baum/oben/b.cpp"
# Tests are not checked.
printf '#include "oben/b.h"\n' >"$baum/tests/t.cpp"

fehlschlag() { echo "FEHLER: $*" >&2; exit 1; }

"$baum/scripts/check-includes" "$baum" >"$baum/aus" || fehlschlag "a clean tree fails: $(cat "$baum/aus")"

printf '\n#include "oben/b.h"\n' >>"$baum/unten/a.h"
if "$baum/scripts/check-includes" "$baum" >"$baum/aus"; then fehlschlag "an upward include passes"; fi
grep -q '^unten/a.h:4: "oben/b.h"' "$baum/aus" || fehlschlag "no finding for unten/a.h:4: $(cat "$baum/aus")"

printf '#pragma once\n#include <QString>\n#include <QtWidgets/QLabel>\n' >"$baum/unten/a.h"
if "$baum/scripts/check-includes" "$baum" >"$baum/aus"; then fehlschlag "a widgets header below passes"; fi
grep -q '^unten/a.h:3: <QtWidgets/QLabel>' "$baum/aus" || fehlschlag "no finding for unten/a.h:3: $(cat "$baum/aus")"

printf '#pragma once\n#include "neben/c.h"\n' >"$baum/unten/a.h"
if "$baum/scripts/check-includes" "$baum" >"$baum/aus"; then fehlschlag "an include of an unlisted folder passes"; fi
echo "ok"
