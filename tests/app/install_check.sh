#!/bin/sh
# Installs the program from a build folder into fresh scratch prefixes and checks what the desktop needs: the
# program, its sample archives, a desktop entry that desktop-file-validate accepts, the icon in the hicolor
# theme, a shared-mime-info description of ".tsp" and ".nvz", and the MIME and desktop databases the install
# itself updates. Then the desktop opens a package and a "tessera:" link with the installed entry, through
# xdg-open and gio open, as a user's double click or link does (the installed program replaced by a stand-in
# that tells what it was given, so that no window opens). Last, the install from the build's app folder,
# the README's line for a user who cannot write the build folder, puts the same files in place.
#
#   install_check.sh <cmake> <build folder> <scratch folder>
set -eu
cmake=$1
build=$2
scratch=$3

fail() {
    echo "install check: $*" >&2
    exit 1
}

rm -rf "$scratch"
mkdir -p "$scratch"
trap 'rm -rf "$scratch"' EXIT
for tool in desktop-file-validate xdg-open gio mimetype xmllint; do
    command -v "$tool" >/dev/null || fail "$tool is missing (scripts/install-deps.sh installs it)"
done

# A package to open: a small ZIP named .tsp, with a blank in its name as users' files have.
package="$scratch/My Study.tsp"
python3 -c 'import sys, zipfile; zipfile.ZipFile(sys.argv[1], "w").writestr("TesseraProj.DBF", "")' "$package"
link='tessera:///data/My%20Study.tsp?Case=3&Var=INTERVIEW'
answer="$scratch/opened"
mkfifo "$answer"

# Runs an opener in a desktop session that knows only the prefix and the system's MIME types, and prints
# what the installed program was started with. The stand-in writes its arguments into a pipe; reading it
# waits for the program's start, 30 seconds at most.
opened_by() {
    prefix=$1
    shift
    home="$scratch/home"
    rm -rf "$home"
    mkdir -p "$home"
    env -i PATH=/usr/bin:/bin HOME="$home" XDG_DATA_HOME="$home/data" XDG_CONFIG_HOME="$home/config" \
        XDG_DATA_DIRS="$prefix/share:/usr/share" DISPLAY=:0 "$@" >"$scratch/opener.log" 2>&1 &
    opener=$!
    given=$(timeout 30 cat "$answer") || true
    status=0
    wait "$opener" || status=$?
    [ "$status" -eq 0 ] || fail "$* ended with $status: $(cat "$scratch/opener.log")"
    printf '%s' "$given"
}

# Installs into a fresh prefix and checks the files and the databases; prints the entry's path.
install_into() {
    prefix=$1
    "$cmake" --install "$build" --prefix "$prefix" >"$scratch/install.log" 2>&1 || fail "cmake --install failed: $(cat "$scratch/install.log")"
    [ -x "$prefix/bin/tessera" ] || fail "no program in bin"
    [ -f "$prefix/share/tessera/Resources/Tessera Data.ZIP" ] || fail "no sample archives"

    entry="$prefix/share/applications/tessera.desktop"
    [ -f "$entry" ] || fail "no desktop entry"
    desktop-file-validate "$entry" || fail "desktop-file-validate refused the entry"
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

    [ -f "$prefix/share/mime/packages/tessera.xml" ] || fail "no shared-mime-info description"
    # The install updated both databases.
    globs="$prefix/share/mime/globs2"
    [ -f "$globs" ] || fail "the install did not update the MIME database"
    grep -q ':application/x-tessera-project:\*\.tsp$' "$globs" || fail ".tsp is not described"
    grep -q ':application/x-tessera-old-project:\*\.nvz$' "$globs" || fail ".nvz is not described"
    for type in application/x-tessera-project application/x-tessera-old-project; do
        [ -f "$prefix/share/mime/$type.xml" ] || fail "$type is not defined"
    done
    cache="$prefix/share/applications/mimeinfo.cache"
    [ -f "$cache" ] || fail "the install did not update the desktop database"
    grep -q '^x-scheme-handler/tessera=tessera.desktop;' "$cache" || fail "tessera: links have no handler"
    grep -q '^application/x-tessera-project=tessera.desktop;' "$cache" || fail "packages have no handler"

    # The installed program, replaced by the stand-in.
    cat >"$prefix/bin/tessera" <<EOF
#!/bin/sh
printf '%s\n' "\$@" >"$answer"
EOF
    chmod +x "$prefix/bin/tessera"
}

# A plain prefix: the entry names the program unquoted, which xdg-open of Debian 12 needs.
plain="$scratch/prefix"
install_into "$plain"
grep -qx "Exec=$plain/bin/tessera %u" "$plain/share/applications/tessera.desktop" || fail "Exec is not the installed program, unquoted, with %u"
[ "$(opened_by "$plain" xdg-open "$package")" = "$package" ] || fail "xdg-open did not open the package with the program"
[ "$(opened_by "$plain" xdg-open "$link")" = "$link" ] || fail "xdg-open did not open the tessera: link with the program"
[ "$(opened_by "$plain" gio open "$package")" = "$package" ] || fail "gio open did not open the package with the program"
[ "$(opened_by "$plain" gio open "$link")" = "$link" ] || fail "gio open did not open the tessera: link with the program"

# A prefix with a blank: the entry quotes the path, and the desktop still finds the program.
blank="$scratch/with blank/prefix"
install_into "$blank"
grep -qx "Exec=\"$blank/bin/tessera\" %u" "$blank/share/applications/tessera.desktop" || fail "Exec does not quote a path with a blank"
[ "$(opened_by "$blank" gio open "$package")" = "$package" ] || fail "gio open did not open the package through the quoted path"
[ "$(opened_by "$blank" gio open "$link")" = "$link" ] || fail "gio open did not open the tessera: link through the quoted path"

# The README's install for a user who cannot write the build folder: from its app folder, which holds every
# install rule, the same files land and CMake's install manifest is not written into the build folder.
own="$scratch/own"
manifest="$build/install_manifest.txt"
before=$(ls -l --time-style=full-iso "$manifest" 2>/dev/null || true)
"$cmake" --install "$build/app" --prefix "$own" >"$scratch/install.log" 2>&1 || fail "cmake --install of app failed: $(cat "$scratch/install.log")"
[ "$(ls -l --time-style=full-iso "$manifest" 2>/dev/null || true)" = "$before" ] || fail "the install from app wrote $manifest"
(cd "$plain" && find . | sort) >"$scratch/plain.files"
(cd "$own" && find . | sort) >"$scratch/own.files"
cmp -s "$scratch/plain.files" "$scratch/own.files" || fail "the install from app put other files in place: $(diff "$scratch/plain.files" "$scratch/own.files")"

echo "install check passed"
