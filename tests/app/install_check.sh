#!/bin/sh
# Installs the program from a build folder into a scratch prefix and checks what the desktop needs: the
# program, its sample archives, a desktop entry that desktop-file-validate accepts and that opens the
# package types and "tessera:" links with the installed program, the icon in the hicolor theme, and a
# shared-mime-info description of ".tsp" and ".nvz" that update-mime-database reads.
#
#   install_check.sh <cmake> <build folder> <scratch prefix>
set -eu
cmake=$1
build=$2
prefix=$3

fail() {
    echo "install check: $*" >&2
    exit 1
}

rm -rf "$prefix"
trap 'rm -rf "$prefix"' EXIT
"$cmake" --install "$build" --prefix "$prefix" >/dev/null || fail "cmake --install failed"

[ -x "$prefix/bin/tessera" ] || fail "no program in bin"
[ -f "$prefix/share/tessera/Resources/Tessera Data.ZIP" ] || fail "no sample archives"

entry="$prefix/share/applications/tessera.desktop"
[ -f "$entry" ] || fail "no desktop entry"
desktop-file-validate "$entry" || fail "desktop-file-validate refused the entry"
grep -qx "Exec=\"$prefix/bin/tessera\" %u" "$entry" || fail "Exec does not start the installed program with %u"
grep -qx 'Icon=tessera' "$entry" || fail "Icon is not the theme icon"
mimetypes=$(sed -n 's/^MimeType=//p' "$entry")
for type in application/x-tessera-project application/x-tessera-old-project x-scheme-handler/tessera; do
    case ";$mimetypes" in
    *";$type;"*) ;;
    *) fail "MimeType lacks $type" ;;
    esac
done

icon="$prefix/share/icons/hicolor/scalable/apps/tessera.svg"
[ -f "$icon" ] || fail "no icon in the hicolor theme"
xmllint --noout "$icon" || fail "the icon is no well-formed SVG"

xml="$prefix/share/mime/packages/tessera.xml"
[ -f "$xml" ] || fail "no shared-mime-info description"
XDG_DATA_DIRS="$prefix/share:${XDG_DATA_DIRS:-/usr/local/share:/usr/share}" update-mime-database "$prefix/share/mime" || fail "update-mime-database refused the description"
globs="$prefix/share/mime/globs2"
grep -q ':application/x-tessera-project:\*\.tsp$' "$globs" || fail ".tsp is not described"
grep -q ':application/x-tessera-old-project:\*\.nvz$' "$globs" || fail ".nvz is not described"
# Every package type the entry opens is one the description defines.
for type in application/x-tessera-project application/x-tessera-old-project; do
    [ -f "$prefix/share/mime/$type.xml" ] || fail "$type is not defined"
done
echo "install check passed"
