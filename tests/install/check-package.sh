#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the Debian package and checks it as a user and as Debian's checker would see it.
#
#   check-package.sh build    CPACK_CONFIG DIR   build the package into DIR (fresh)
#   check-package.sh contents DIR                check the built package's files and commands
#   check-package.sh lintian  DIR                run lintian: no error and no warning allowed
#
# "lintian" exits 77 (skipped) where lintian is not installed.
set -eu

mode=$1
fail() { echo "FAIL: $*" >&2; status=1; }
status=0

the_package() {
    set -- "$1"/pakta_*.deb
    [ -f "$1" ] || { echo "no pakta_*.deb in $(dirname "$1"): run the build step first" >&2; exit 1; }
    echo "$1"
}

case $mode in
build)
    config=$2 dir=$3
    rm -rf "$dir"
    mkdir -p "$dir"
    "${CPACK:-cpack}" --config "$config" -G DEB -B "$dir"
    set -- "$dir"/pakta_*.deb
    [ $# -eq 1 ] && [ -f "$1" ] || { echo "cpack made no single pakta_*.deb: $*" >&2; exit 1; }
    ;;

contents)
    deb=$(the_package "$2")
    root=$2/unpacked
    rm -rf "$root"
    dpkg-deb -x "$deb" "$root"

    [ "$(dpkg-deb -f "$deb" Section)" = games ] || fail "section is '$(dpkg-deb -f "$deb" Section)', not games"

    # Games live in /usr/games, with their pages in section 6; nothing goes to /usr/bin.
    for f in usr/games/pakta-solve usr/lib/pakta/pakta usr/lib/pakta/rules.txt usr/lib/pakta/hwd.txt \
             usr/lib/pakta/SOUND/APPLAUS.WAV usr/lib/pakta/SOUND/example.gif \
             usr/share/man/man6/pakta.6.gz usr/share/man/man6/pakta-solve.6.gz \
             usr/share/doc/pakta/changelog.gz usr/share/doc/pakta/copyright; do
        [ -f "$root/$f" ] && [ -s "$root/$f" ] || fail "missing or empty: /$f"
    done
    [ ! -e "$root/usr/bin" ] || fail "the package has /usr/bin: $(ls "$root/usr/bin")"
    link=$(readlink "$root/usr/games/pakta" || true)
    [ "$link" = ../lib/pakta/pakta ] || fail "/usr/games/pakta is not the link ../lib/pakta/pakta (got '$link')"
    for x in usr/games/pakta-solve usr/lib/pakta/pakta; do
        [ -x "$root/$x" ] || fail "/$x is not executable"
    done

    # The package's version and maintainer are those of its changelog's latest entry.
    gzip -dc "$root/usr/share/doc/pakta/changelog.gz" > "$2/changelog"
    for field in Version Maintainer; do
        want=$(dpkg-parsechangelog -l "$2/changelog" -S "$field")
        got=$(dpkg-deb -f "$deb" "$field")
        [ "$got" = "$want" ] || fail "the package's $field is '$got', its changelog's '$want'"
    done

    # A Wayland session gets Qt's Wayland plugin with the game.
    case ", $(dpkg-deb -f "$deb" Recommends), " in
    *", qt6-wayland, "*) ;;
    *) fail "the package does not recommend qt6-wayland: '$(dpkg-deb -f "$deb" Recommends)'" ;;
    esac

    # The packaged solver runs (stripped, without the build tree) and answers.
    deal="0-1 5-6 0-4 2-6 0-0 0-2 4-6 1-3 3-5 6-6 1-1 5-5 2-2 4-4 2-3 0-3 3-6 0-5 1-6 0-6 1-2 4-5 1-4 2-5 1-5 3-4 2-4 3-3"
    # shellcheck disable=SC2086
    answer=$("$root/usr/games/pakta-solve" $deal | head -n 1) || true
    [ "$answer" = winnable ] || fail "the packaged pakta-solve answered '$answer' to a winnable deal"

    # man finds each page from the command's folder on the PATH, as it does once installed.
    if command -v man >/dev/null; then
        for page in pakta pakta-solve; do
            found=$(PATH="$root/usr/games:$PATH" MANPATH='' man -w "$page" 2>&1) || true
            [ "$found" = "$root/usr/share/man/man6/$page.6.gz" ] || fail "man -w $page finds '$found'"
            name=$(MANWIDTH=80 man -l "$root/usr/share/man/man6/$page.6.gz" 2>&1 | sed -n '/^NAME/{n;p;q}')
            case $name in
            *"$page - "*) ;;
            *) fail "the page $page.6 has no NAME line for $page (got '$name')" ;;
            esac
        done
    else
        echo "man is not installed: the pages are not looked up" >&2
    fi
    exit $status
    ;;

lintian)
    deb=$(the_package "$2")
    if ! command -v lintian >/dev/null; then
        echo "SKIPPED: lintian is not installed (apt install lintian); the package is not checked"
        exit 77
    fi
    # Informational tags are shown but allowed; any error or warning fails.
    lintian --display-info --fail-on error,warning --tag-display-limit 0 "$deb"
    ;;

*)
    echo "usage: $0 build CPACK_CONFIG DIR | contents DIR | lintian DIR" >&2
    exit 2
    ;;
esac
