#!/usr/bin/env bash
# The include check on a small tree of its own: a clean tree passes; an include that runs upward, a Qt
# header above the folder's level, a link line outside the folder's row and a row that lists a higher
# folder each fail, naming the file and line.
set -euo pipefail
quelle=$1
baum=$(mktemp -d)
trap 'rm -rf "$baum"' EXIT
mkdir -p "$baum/scripts" "$baum/unten" "$baum/mitte" "$baum/oben" "$baum/tests"
cp "$quelle/scripts/check-includes" "$baum/scripts/"
cat >"$baum/scripts/schichten" <<'TABELLE'
unten   core
mitte   gui       unten
oben    widgets   mitte unten
TABELLE
sauber() {
    printf '#pragma once\n#include <QString>\n' >"$baum/unten/a.h"
    printf 'add_library(unten STATIC a.cpp)\ntarget_link_libraries(unten PUBLIC Qt6::Core Qt6::Network)\n' \
        >"$baum/unten/CMakeLists.txt"
    printf '#include "unten/a.h"\n#include <QImage>\n#include <QtGui/QPainter>\n' >"$baum/mitte/m.cpp"
    printf 'add_library(mitte STATIC m.cpp)\ntarget_link_libraries(mitte\n    PUBLIC unten Qt6::Gui)\n' \
        >"$baum/mitte/CMakeLists.txt"
    printf '#include "unten/a.h"\n#include <QWidget>\n' >"$baum/oben/b.cpp"
    printf 'add_library(oben STATIC b.cpp)\ntarget_link_libraries(oben PUBLIC mitte Qt6::Widgets PRIVATE Qt6::GuiPrivate)\n' \
        >"$baum/oben/CMakeLists.txt"
    cp "$baum/scripts/schichten" "$baum/schichten.sauber"
}
sauber
# Tests are not checked.
printf '#include "oben/b.h"\n#include <QWidget>\n' >"$baum/tests/t.cpp"
printf 'add_executable(t t.cpp)\ntarget_link_libraries(t PRIVATE oben Qt6::Widgets)\n' >"$baum/tests/CMakeLists.txt"

fehlschlag() { echo "FEHLER: $*" >&2; exit 1; }
# muss_scheitern WHAT FINDING: the check fails on the tree, and its output has a line starting with FINDING.
muss_scheitern() {
    if "$baum/scripts/check-includes" "$baum" >"$baum/aus"; then fehlschlag "$1 passes"; fi
    awk -v anfang="$2" 'index($0, anfang) == 1 { da = 1 } END { exit !da }' "$baum/aus" ||
        fehlschlag "$1: no finding \"$2\": $(cat "$baum/aus")"
    sauber
    cp "$baum/schichten.sauber" "$baum/scripts/schichten"
}

"$baum/scripts/check-includes" "$baum" >"$baum/aus" || fehlschlag "a clean tree fails: $(cat "$baum/aus")"

printf '\n#include "oben/b.h"\n' >>"$baum/unten/a.h"
muss_scheitern "an upward include" 'unten/a.h:4: "oben/b.h"'

printf '#include <QtWidgets/QLabel>\n' >>"$baum/mitte/m.cpp"
muss_scheitern "a Qt Widgets header in a Gui folder" 'mitte/m.cpp:4: <QtWidgets/QLabel>'

printf '#include <QColor>\n' >>"$baum/unten/a.h"
muss_scheitern "a Qt Gui header in a Core folder" 'unten/a.h:3: <QColor>'

printf '#include <QtGui/qpainter.h>\n' >>"$baum/unten/a.h"
muss_scheitern "a Qt Gui header by its module path in a Core folder" 'unten/a.h:3: <QtGui/qpainter.h>'

printf '#include "neben/c.h"\n' >>"$baum/unten/a.h"
muss_scheitern "an include of an unlisted folder" 'unten/a.h:3: "neben/c.h"'

sed -i 's/Qt6::Network/Qt6::Gui/' "$baum/unten/CMakeLists.txt"
muss_scheitern "a Qt Gui link line in a Core folder" 'unten/CMakeLists.txt:2: Qt6::Gui'

sed -i 's/Qt6::Gui)/Qt6::Gui Qt6::Widgets)/' "$baum/mitte/CMakeLists.txt"
muss_scheitern "a Qt Widgets link line in a Gui folder" 'mitte/CMakeLists.txt:3: Qt6::Widgets'

sed -i 's/Qt6::Network/Qt6::Network oben/' "$baum/unten/CMakeLists.txt"
muss_scheitern "a link line to a library outside the row" 'unten/CMakeLists.txt:2: oben'

sed -i 's/^unten   core/unten   core      mitte/' "$baum/scripts/schichten"
muss_scheitern "a row listing a higher folder" 'scripts/schichten: unten (core) listet mitte (gui)'

echo "ok"
