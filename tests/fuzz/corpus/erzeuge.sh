#!/usr/bin/env bash
# Makes the seed corpora of the fuzz harnesses anew: for every harness a handful of tiny files,
# valid ones and slightly broken ones, in tests/fuzz/corpus/<harness>/. The files are kept in the
# repository; run this only to change them. Needs nothing but bash and coreutils.
set -euo pipefail
cd "$(dirname "$0")"
export LC_ALL=C # texts are counted and cut in bytes

tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT

# --- helpers --------------------------------------------------------------------------------

# Little-endian numbers as bytes.
u16() { printf "\\x$(printf %02x $(($1 & 255)))\\x$(printf %02x $((($1 >> 8) & 255)))"; }
u32() { u16 $(($1 & 65535)); u16 $((($1 >> 16) & 65535)); }
# An archive string of ASCII text under 255 characters: the Unicode marker, the length, the
# UTF-16 units.
astr() {
    local i
    printf '\xff\xfe\xff'
    printf "\\x$(printf %02x ${#1})"
    for ((i = 0; i < ${#1}; i++)); do printf '%s\0' "${1:i:1}"; done
}
# Lines of the data files: Windows-1252 text, CR LF.
zeilen() { local z; for z in "$@"; do printf '%s\r\n' "$z"; done; }
# A RIFF chunk: id, then the file that holds its body; padded to an even size.
chunk() {
    local n
    n=$(stat -c %s "$2")
    printf %s "$1"
    u32 "$n"
    cat "$2"
    if ((n % 2)); then printf '\0'; fi
}
# A RIFF list: kind, type, the file that holds its body.
liste() {
    local body="$tmp/liste.$RANDOM$RANDOM"
    { printf %s "$2"; cat "$3"; } >"$body"
    chunk "$1" "$body"
}
neu() { rm -rf "$1"; mkdir -p "$1"; }

kopf=(Soravel "V 1.02 16")

# --- fuzz_datenbank: MP3_Info.MDB ------------------------------------------------------------

schemas() { # nine schemes of one category each
    local s
    for ((s = 1; s <= 9; s++)); do zeilen " 1 " "Schema $s" " 1 "; done
}
d=fuzz_datenbank
neu $d
{ zeilen "${kopf[@]}" " 2 " Alle Rock " 1 "; schemas
  zeilen " 500 " " 2 " " 3 " Interpret " 4096 " " 2 " Titel 0 3 25 " 0 " $'Gr\xfcn' " 512 " " 1 " "Lied, mit Komma" 1 0 59
} >$d/aktuell
{ zeilen "${kopf[@]}" " 0 " " 0 "; schemas; zeilen " 0 " " 0 "; } >$d/leer
# A song whose category is not in the table: loading repairs it.
{ zeilen "${kopf[@]}" " 1 " Alle " 0 "; schemas; zeilen " 0 " " 1 " " 0 " A " 1 " " 7 " T 0 0 1; } >$d/kategorie
# Ends inside the second song.
head -c -12 $d/aktuell >$d/abgeschnitten
# LF line ends only.
tr -d '\r' <$d/aktuell >$d/nur_lf
# 1.01: no backup warning, no playing times.
{ zeilen Soravel "V 1.01 03" " 1 " Alle " 0 "; schemas; zeilen " 1 " " 2 " Interpret " 100 " " 1 " Titel; } >$d/version_101
# 1.00: category names and song texts are coded input fields, no schemes.
{ zeilen Soravel "V 1.00 02" " 1 " Alle " 1 " " 0 " $'Ein\x81Zitat\x81' " 10 " " 1 " $'Zwei\x82Teile'; } >$d/version_100
{ zeilen Soravel "V 9.99 99" " 0 " " 0 "; schemas; zeilen " 0 " " 0 "; } >$d/unbekannt

# --- fuzz_datendateien: the first byte chooses the reader ------------------------------------

d=fuzz_datendateien
neu $d
# 0: an album file read for an import.
alben() { zeilen Soravel "$1" "Datenbank Alben-Verwaltung"; }
{ printf '\0'; alben "V 1.02 16"
  zeilen " 1 " " 2 " Interpret " 1999 " T Album
  zeilen Eins 0 3 25 T " 1 " "Titel 1" Zwei 0 4 0 F " 0 " "Titel 2"
} >$d/alben
{ printf '\0'; alben "V 1.02 03"; zeilen " 0 "; } >$d/alben_alt
# Lines after the last album.
{ cat $d/alben; zeilen "zu viel"; } >$d/alben_rest
# 1: the ignore list.
{ printf '\1'; zeilen "${kopf[@]}" "Datenbank Ignorieren-Liste" " 2 " A1 T1 $'\xc4rger' T2; } >$d/ignorieren
{ printf '\1'; zeilen Soravel "V 1.02 12" "Datenbank Ignorieren-Liste" " 3 " A1 T1; } >$d/ignorieren_kurz
# 2: the backup directory.
{ printf '\2'; zeilen "${kopf[@]}" Backup-Verzeichnis " 2 " A1 T1 A2 T2; } >$d/backup
{ printf '\2'; zeilen "${kopf[@]}" Backup-Verzeichnis " -1 "; } >$d/backup_negativ
{ printf '\2'; zeilen Fremd "${kopf[1]}" Backup-Verzeichnis " 0 "; } >$d/backup_fremd

# --- fuzz_zugriffsdatei: MP3_Info.DBG ----------------------------------------------------------

d=fuzz_zugriffsdatei
neu $d
zeilen "${kopf[@]}" Datenbank-Zugriffsdatei RECHNER benutzer 24 12 2023 18 5 9 >$d/gueltig
zeilen "${kopf[@]}" Datenbank-Zugriffsdatei RECHNER benutzer 31 2 2023 18 5 9 >$d/datum_ueberlauf
zeilen "${kopf[@]}" Datenbank-Zugriffsdatei RECHNER >$d/abgeschnitten
zeilen "${kopf[@]}" Falsch >$d/kennung_falsch

# --- fuzz_registry: registry.reg ---------------------------------------------------------------

d=fuzz_registry
neu $d
cat >$d/einstellungen <<'EOF'
REGEDIT4

[HKEY_CURRENT_USER\Software\Soravel]
@="C:\\Musik\\"
"WinAmp Lautstärke"=dword:0000004b
"Zitat"="ein \"Wort\""

[HKEY_CURRENT_USER\Software\Soravel\Letzte Datenbanken]
"Nr. 1"="/home/benutzer/Musik/"
"Zeilen"="eins
zwei"
EOF
cat >$d/klassen <<'EOF'
REGEDIT4

[HKEY_CLASSES_ROOT\Bevelio.Button]
@="Button"
"Binär"=hex:01,02,\
  03,04
"weg"=-

[HKEY_CLASSES_ROOT\Bevelio.Button\CLSID]
@="{00000000-0000-0000-0000-000000000000}"

[-HKEY_CLASSES_ROOT\Alt]
EOF
printf 'REGEDIT4\r\n\r\n[HKEY_CURRENT_USER\\a\\b\\c\\d\\e\\f]\r\n"x"=dword:zz\r\n"y"="offen\r\n' >$d/kaputt
# Keys nested deeper than the registry holds.
{ printf 'REGEDIT4\r\n\r\n[HKEY_CURRENT_USER'; for ((i = 0; i < 600; i++)); do printf '\\k'; done
  printf ']\r\n@="tief"\r\n'; } >$d/zu_tief

# --- fuzz_mp3: an MP3 file with an ID3 version 1 tag ------------------------------------------

d=fuzz_mp3
neu $d
# A text field of the tag: cut or filled with NUL bytes to its width.
feld() { local t="${1:0:$2}"; printf '%s' "$t"; head -c $(($2 - ${#t})) /dev/zero; }
tag() { printf TAG; feld "$1" 30; feld "$2" 30; feld Album 30; feld 1999 4; feld Kommentar 30; printf '\x11'; }
rahmen() { printf '\xff\xfb\x90\x00'; head -c 396 /dev/zero; } # 128 kbit/s, 44.1 kHz
{ rahmen; tag Titel Interpret; } >$d/mit_tag
rahmen >$d/ohne_tag
# A Xing frame that counts 256 frames.
{ printf '\xff\xfb\x90\x00'; head -c 32 /dev/zero; printf 'Xing\0\0\0\x01\0\0\x01\0'; head -c 352 /dev/zero
  tag $'Zeile\r\numbrochen' $'\xc4rger'; } >$d/xing
# Bit rate "free" and a tag only.
{ printf '\xff\xfa\x00\x00'; head -c 300 /dev/zero; } >$d/freie_bitrate
tag "" "" >$d/nur_tag
printf 'TAG kurz' >$d/kurz

# --- fuzz_gif ----------------------------------------------------------------------------------

d=fuzz_gif
neu $d
# 1 x 1, two colours, one pixel of colour 0.
bild() { printf '\x2c\0\0\0\0\x01\0\x01\0\0\x02\x02\x44\x01\0'; }
{ printf 'GIF89a\x01\0\x01\0\x80\0\0\xff\xff\xff\0\0\0'; bild; printf ';'; } >$d/ein_bild
{ printf 'GIF89a\x01\0\x01\0\x80\0\0\xff\xff\xff\0\0\0'
  printf '\x21\xf9\x04\0\x0a\0\0\0'; bild; printf '\x21\xf9\x04\0\x0a\0\0\0'; bild; printf ';'; } >$d/zwei_bilder
# No global colour table; a local one on an interlaced image.
{ printf 'GIF87a\x01\0\x01\0\0\0\0'
  printf '\x2c\0\0\0\0\x01\0\x01\0\xc0\xff\0\0\0\xff\0\x02\x02\x44\x01\0;'; } >$d/lokale_farben
head -c 20 $d/ein_bild >$d/abgeschnitten

# --- fuzz_avi: an AVI (RIFF) file with one video stream ---------------------------------------

d=fuzz_avi
neu $d
# avi width height bits compression frame-files...: an AVI at 10 frames a second.
avi() {
    local w=$1 h=$2 bits=$3 comp=$4 f
    shift 4
    { u32 100000; u32 0; u32 0; u32 0; u32 $#; u32 0; u32 1; u32 0; u32 "$w"; u32 "$h"
      u32 0; u32 0; u32 0; u32 0; } >"$tmp/avih"
    { printf vids; if ((comp)); then printf mrle; else printf 'DIB '; fi
      u32 0; u32 0; u32 0; u32 1; u32 10; u32 0; u32 $#; u32 0; u32 0; u32 0; u16 0; u16 0; u16 0; u16 0
    } >"$tmp/strh"
    { u32 40; u32 "$w"; u32 "$h"; u16 1; u16 "$bits"; u32 "$comp"; u32 0; u32 0; u32 0; u32 2; u32 0
      u32 0; u32 0x00ff0000; } >"$tmp/strf"
    { chunk avih "$tmp/avih"; } >"$tmp/hdrl"
    { chunk strh "$tmp/strh"; chunk strf "$tmp/strf"; } >"$tmp/strl"
    liste LIST strl "$tmp/strl" >>"$tmp/hdrl"
    : >"$tmp/movi"
    for f in "$@"; do
        if ((comp)); then chunk 00dc "$f"; else chunk 00db "$f"; fi >>"$tmp/movi"
    done
    { liste LIST hdrl "$tmp/hdrl"; liste LIST movi "$tmp/movi"; } >"$tmp/avi"
    liste RIFF 'AVI ' "$tmp/avi"
}
# 4 x 2 at 8 bits: rows of 4 bytes.
printf '\0\1\0\1\1\0\1\0' >"$tmp/f1"
printf '\1\1\1\1\0\0\0\0' >"$tmp/f2"
avi 4 2 8 0 "$tmp/f1" "$tmp/f2" >$d/unkomprimiert
# Run-length 8 bits: four of colour 1 per row, end of line, end of picture.
printf '\x04\x01\0\0\x04\x01\0\x01' >"$tmp/r1"
avi 4 2 8 1 "$tmp/r1" >$d/lauflaenge
# The frame is shorter than its format says.
printf '\0\1' >"$tmp/f3"
avi 4 2 8 0 "$tmp/f3" >$d/rahmen_kurz
head -c 100 $d/unkomprimiert >$d/abgeschnitten

# --- fuzz_vorlo_satz: the stored property set of a button -----------------------------------

schrift() { astr Arial; u32 80000; u16 400; u16 1; u32 0; u32 0; u32 0; }
# Items 10..56 at their defaults, with the texture's items only from 0x50000 on and 46, 47 from
# 0x40006 on (the first argument is 1 when the version holds them).
einstellungen() {
    u16 0; u16 60; u16 4; u16 0; u32 $((0x808000)); astr ""; astr ""; astr ""; astr ""; u16 0; u16 0
    astr ""; astr ""; astr ""; astr ""; astr ""; u16 0; u16 1; u32 1; u32 -1; u32 1; u16 1; u32 -1; u32 -1
    u32 0; astr ""; u32 0; u16 0; astr ""; u32 1; u16 0; u16 0; u16 90; u16 0; u16 0; u32 1
    if (($1)); then u32 0; u16 0; astr ""; u16 1; u16 40; u32 -1; u16 50; u16 4; u32 $((0x808080)); u16 4; u16 0; fi
}
leer() { local i; for ((i = 0; i < $1; i++)); do u32 0; done; }
d=fuzz_vorlo_satz
neu $d
{ printf '\0'; u32 $((0x7000C)); u32 100; u32 40; astr OK; u32 1
  for i in 1 2 3 4 5 6 7 8 9; do schrift; done
  einstellungen 1; leer 15; u16 5; astr ""; u16 0; u16 0; u32 0; u32 1; u16 1; u16 0; u16 0; u16 0; u16 0; u32 1
} >$d/aktuell
{ printf '\0'; u32 $((0x40000)); u32 80; u32 30; astr Alt; u32 0
  for i in 1 2 3 4 5 6 7 8 9; do schrift; done
  einstellungen 0; leer 13
} >$d/alt
head -c 300 $d/aktuell >$d/abgeschnitten
{ printf '\1'; printf 'PropertyBag 1\n5\n_Version=I4:458764\nCaption=Str:Knopf\\nzwei\nShape=I2:3\n'
  printf 'PictureVisible=Bool:0\ntextCaption=Bytes:AAAAAA==\n'
} >$d/beutel
# --- fuzz_vorlage: a template of the button control, plain and extended ----------------------

d=fuzz_vorlage
neu $d
# vorlage format caption: header and body of a new control, with a caption from format 1 on.
vorlage() {
    local f=$1 i
    u16 7; u16 12; u16 "$f"
    for ((i = 0; i < 9; i++)); do u16 8; astr Arial; u16 400; u32 0; u32 0; u32 0; done
    # Shape .. ShadowMode
    u16 0; u16 60; u16 4; u16 0; u32 0x808000; u16 0; u16 0; u16 0; u16 1; u32 1; u32 -1; u32 1; u16 1
    u32 -1; u32 -1; u32 0; u16 0; u32 1; u16 0; u16 0; u16 0; u16 90; u32 1; u16 1; u16 40; u32 -1; u16 50
    u16 4; u32 0x808080; u16 4; u16 0
    for ((i = 0; i < 9; i++)); do
        u32 0; u32 -1; u16 0; u16 0; u16 0; u16 2; u16 0
        if ((f >= 1)); then u32 -1; if ((i == 0)); then astr "$2"; else astr ''; fi; fi
        if ((f >= 2)); then u16 255; u32 4; u32 0; u32 0xc0c0c0; u32 0; u32 1; u32 0; fi
        if ((f >= 5)); then u32 0; u32 -1; u32 -1; u32 0xffffff; fi
    done
    for ((i = 0; i < 6; i++)); do
        if ((i == 0)); then u32 1; u32 0xc0c0c0; else u32 0; u32 -1; fi
        u16 4; u16 1
        if ((f >= 2)); then u16 0; fi
    done
    if ((f >= 1)); then u16 0; fi
    if ((f >= 2)); then u16 0; fi
    if ((f >= 3)); then u16 0; fi
}
vorlage 5 Los >$d/einfach
{ printf VRLT; vorlage 5 ''; astr ''; astr ''; astr ''; astr ''; astr ''; astr 'C:\Bilder\knopf.bmp'; astr Bmp
  astr ''; astr ''; astr ''; u32 10; u32 20; u32 100; u32 40; } >$d/erweitert
vorlage 0 >$d/format_0
vorlage 2 Alt >$d/format_2
head -c 700 $d/einfach >$d/abgeschnitten

# --- fuzz_versionsinfo: a library file that carries its version information ----------------

d=fuzz_versionsinfo
neu $d
# A key or text as UTF-16 with its closing zero.
utf16() { local s=$1 i; for ((i = 0; i < ${#s}; i++)); do printf '%s\0' "${s:i:1}"; done; printf '\0\0'; }
vier() { local n; n=$(stat -c %s "$1"); while ((n % 4)); do printf '\0' >>"$1"; n=$((n + 1)); done; }
# A node into file $1: key $2, type $3 (1 text), value length $4, the file of its value $5 ('' for
# none), then the files of its children; its length counts everything up to its last child.
knoten() {
    local out=$1 key=$2 typ=$3 vlen=$4 wert=$5 k="$tmp/knoten.$RANDOM$RANDOM" c
    shift 5
    { u16 0; u16 "$vlen"; u16 "$typ"; utf16 "$key"; } >"$k"
    vier "$k"
    if [[ -n $wert ]]; then cat "$wert" >>"$k"; fi
    for c in "$@"; do vier "$k"; cat "$c" >>"$k"; done
    { u16 "$(stat -c %s "$k")"; tail -c +3 "$k"; } >"$out"
}
versionsblock() { # $1: the translations as "language codepage" pairs
    local f="$tmp/fest" t="$tmp/uebersetzung" s
    { u32 0xFEEF04BD; u32 0x10000; u32 0x40000; u32 0x7000C; u32 0x40000; u32 0; for ((s = 0; s < 7; s++)); do u32 0; done; } >"$f"
    utf16 4.0.7.12 >"$tmp/wert1"; knoten "$tmp/s1" FileVersion 1 9 "$tmp/wert1"
    utf16 4.0 >"$tmp/wert2"; knoten "$tmp/s2" ProductVersion 1 4 "$tmp/wert2"
    knoten "$tmp/tabelle" 040904B0 1 0 '' "$tmp/s1" "$tmp/s2"
    knoten "$tmp/sfi" StringFileInfo 1 0 '' "$tmp/tabelle"
    : >"$t"
    for s in $1; do u16 "$s" >>"$t"; done
    knoten "$tmp/tr" Translation 0 "$(stat -c %s "$t")" "$t"
    knoten "$tmp/vfi" VarFileInfo 1 0 '' "$tmp/tr"
    knoten "$tmp/wurzel" VS_VERSION_INFO 0 52 "$f" "$tmp/sfi" "$tmp/vfi"
    cat "$tmp/wurzel"
}
{ printf 'ELF...code...'; versionsblock "0x0409 0x04B0"; printf '...'; } >$d/bibliothek
versionsblock "" >$d/ohne_uebersetzung
versionsblock "0x0409 0x04B0" | head -c 150 >$d/abgeschnitten

# --- fuzz_schriftdatei: the table directory of an sfnt font file ------------------------------

d=fuzz_schriftdatei
neu $d
# Big-endian numbers as bytes.
be16() { printf "\\x$(printf %02x $((($1 >> 8) & 255)))\\x$(printf %02x $(($1 & 255)))"; }
be32() { be16 $((($1 >> 16) & 65535)); be16 $(($1 & 65535)); }
# An sfnt file: version $1, the number of tables it claims $2, then the tags of its records.
sfnt() {
    local version=$1 tables=$2 tag
    shift 2
    be32 "$version"; be16 "$tables"; be16 16; be16 0; be16 0
    for tag in "$@"; do printf %s "$tag"; be32 0; be32 $((12 + 16 * $#)); be32 4; done
}
sfnt 0x00010000 3 cmap glyf DSIG >$d/signiert
sfnt 0x00010000 3 cmap glyf head >$d/ohne_signatur
sfnt 0x00010000 1 dsig >$d/klein_geschrieben
sfnt 0x4F54544F 2 'CFF ' DSIG >$d/postscript
# Claims more tables than the file holds; cut inside the last record; only the offset table.
sfnt 0x00010000 9 cmap DSIG >$d/zu_viele_tabellen
head -c 50 $d/signiert >$d/abgeschnitten
sfnt 0x00010000 65535 >$d/nur_kopf

for d in */; do printf '%s: %s bytes\n' "${d%/}" "$(cat "$d"* | wc -c)"; done
