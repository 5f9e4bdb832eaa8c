#!/usr/bin/env bash
# `cmake --install` of a build tree into a temporary folder, as a person installing ORB would:
# exactly the files that belong under the prefix (the README's pictures among them), a desktop
# entry desktop-file-validate takes without a word, every icon of the size its folder names, a
# manual page that renders without a warning and has its sections and every option of --help,
# and the build's orb.
#   install_test.sh BUILD_DIR
set -euo pipefail
build=$1
dest=$(mktemp -d)
trap 'rm -rf "$dest"' EXIT
fail() { echo "install_test: $*" >&2; exit 1; }

DESTDIR="$dest" cmake --install "$build" --prefix /usr >/dev/null
root="$dest/usr"

want="bin/orb
share/applications/orb.desktop
share/doc/orb/LICENSE
share/doc/orb/README.md
share/icons/hicolor/128x128/apps/orb.png
share/icons/hicolor/16x16/apps/orb.png
share/icons/hicolor/256x256/apps/orb.png
share/icons/hicolor/32x32/apps/orb.png
share/icons/hicolor/64x64/apps/orb.png
share/man/man6/orb.6"
# and every picture the installed README shows, beside it under the name its link gives
linked=$(grep -o '](docs/[^)]*)' "$root/share/doc/orb/README.md" | sed 's|^](|share/doc/orb/|; s|)$||')
want=$(printf '%s\n%s\n' "$want" "$linked" | LC_ALL=C sort -u)
got=$(cd "$root" && find . -type f | sed 's|^\./||' | LC_ALL=C sort)
[ "$got" = "$want" ] || fail "installed files differ: $(diff <(echo "$want") <(echo "$got") || true)"

said=$(desktop-file-validate "$root/share/applications/orb.desktop" 2>&1) || fail "$said"
[ -z "$said" ] || fail "desktop-file-validate: $said"

# A PNG's width and height are the big-endian words at bytes 16 and 20.
for icon in "$root"/share/icons/hicolor/*/apps/orb.png; do
  size=$(basename "$(dirname "$(dirname "$icon")")")
  read -r w0 w1 w2 w3 h0 h1 h2 h3 < <(od -An -tu1 -j16 -N8 "$icon")
  dims="$(( (w0 << 24) | (w1 << 16) | (w2 << 8) | w3 ))x$(( (h0 << 24) | (h1 << 16) | (h2 << 8) | h3 ))"
  [ "$dims" = "$size" ] || fail "$icon is $dims"
done

page="$root/share/man/man6/orb.6"
warnings=$(LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -l "$page" 2>&1 >/dev/null) || true
[ -z "$warnings" ] || fail "the manual page: $warnings"
text=$(LC_ALL=C.UTF-8 MANWIDTH=200 man -l "$page" 2>/dev/null)
for section in NAME SYNOPSIS DESCRIPTION ARGUMENTS OPTIONS "SCRIPT COMMANDS" "WINDOW KEYS" \
               "EXIT STATUS" DATA; do
  grep -qx "$section" <<<"$text" || fail "the manual page has no section $section"
done
for option in $("$build/orb" --help | grep -o -- '--[a-z][a-z-]*' | sort -u); do
  grep -q -- "$option" <<<"$text" || fail "the manual page does not name $option"
done

[ "$("$root/bin/orb" --version)" = "$("$build/orb" --version)" ] ||
  fail "the installed orb is not the build's"
echo "install_test: $(wc -l <<<"$want") files installed and checked"
