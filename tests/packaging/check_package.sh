#!/usr/bin/env bash
# Builds the Debian package with ./package.sh into a temporary folder and
# checks it as a school's administrator and the desktop would see it: the
# control fields, every file the program needs in its place under /usr,
# nothing of the build machine inside, a desktop entry and software-centre
# metadata that their validators accept, and lintian without error or warning.
# Usage: check_package.sh SOURCE_DIR VERSION WITH_SKINWRIGHT(0|1)
set -uo pipefail
source_dir=$1
version=$2
with_skinwright=$3

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0
fail() {
    echo "FAIL: $*"
    failures=$((failures + 1))
}

if ! "$source_dir/package.sh" "$work" >"$work/package.log" 2>&1; then
    cat "$work/package.log"
    echo "FAIL: ./package.sh failed"
    exit 1
fi
deb="$work/solvika_${version}_amd64.deb"
if [ ! -f "$deb" ]; then
    ls "$work"
    echo "FAIL: no $(basename "$deb")"
    exit 1
fi

# Control fields.
field() { dpkg-deb -f "$deb" "$1"; }
[ "$(field Package)" = solvika ] || fail "Package is '$(field Package)'"
[ "$(field Version)" = "$version" ] || fail "Version is '$(field Version)', not $version"
[ "$(field Architecture)" = amd64 ] || fail "Architecture is '$(field Architecture)'"
[ "$(field Section)" = education ] || fail "Section is '$(field Section)'"
depends=$(field Depends)
for needed in libqt6widgets6 libqt6gui6 libqt6core6 libc6 libginac11 fonts-liberation qt6-translations-l10n; do
    tr ',' '\n' <<<"$depends" | awk '{ print $1 }' | grep -qxF "$needed" \
        || fail "Depends lacks $needed: $depends"
done
# The help is shown by the program: nothing that opens documents (xdg-utils,
# and through it a terminal and an editor) is pulled in for it.
[ -z "$(field Recommends)" ] || fail "Recommends pulls in '$(field Recommends)'"
description=$(field Description)
grep -q 'step by step in Russian' <<<"$description" || fail "no English description"
grep -q 'объясняет решение по шагам' <<<"$description" || fail "no Russian description"
# Written as it is in packaging/description.txt, not as XML.
grep -qF "the textbook's" <<<"$description" || fail "the description's apostrophe is lost"
if grep -qE '&[a-z]+;' <<<"$description"; then
    fail "the description has XML entities: $(grep -oE '&[a-z]+;' <<<"$description" | sort -u | tr '\n' ' ')"
fi

# Files: everything the program, the menu and the software centre need.
dpkg-deb -c "$deb" | awk '{ print $6 }' | sed 's|^\./|/|' >"$work/contents"
engine=/usr/lib/$(dpkg-architecture -qDEB_HOST_MULTIARCH)/solvika/libsolvika_exact.so
expected=(
    /usr/bin/solvika
    "$engine"
    /usr/share/applications/io.github.solvika.Solvika.desktop
    /usr/share/metainfo/io.github.solvika.Solvika.metainfo.xml
    /usr/share/icons/hicolor/scalable/apps/solvika.svg
    /usr/share/doc/solvika/copyright
    /usr/share/doc/solvika/changelog.gz
    /usr/share/man/man1/solvika.1.gz
    /usr/share/man/ru/man1/solvika.1.gz
)
for size in 16 24 32 48 64 128 256; do
    expected+=("/usr/share/icons/hicolor/${size}x${size}/apps/solvika.png")
done
while IFS= read -r file; do
    expected+=("/usr/share/solvika/${file#"$source_dir"/}")
done < <(find "$source_dir/help" "$source_dir/skins" -type f | sort)
if [ "$with_skinwright" = 1 ]; then
    expected+=(/usr/bin/skinwright
        /usr/share/applications/io.github.solvika.SkinWright.desktop
        /usr/share/man/man1/skinwright.1.gz
        /usr/share/icons/hicolor/scalable/apps/skinwright.svg)
    for size in 16 24 32 48 64 128 256; do
        expected+=("/usr/share/icons/hicolor/${size}x${size}/apps/skinwright.png")
    done
fi
for file in "${expected[@]}"; do
    grep -qxF "$file" "$work/contents" || fail "missing $file"
done
grep -v '^/usr/' "$work/contents" | grep -vx '/' && fail "files outside /usr"
grep '^/usr/local' "$work/contents" && fail "files under /usr/local"

# Nothing of the build machine: no path of the source or build tree in any file.
mkdir "$work/root"
dpkg-deb -x "$deb" "$work/root"
grep -rlF "$source_dir" "$work/root" && fail "files name the build folder $source_dir"
grep -rlF /usr/local "$work/root" && fail "files name /usr/local"
# The program's own data folder, a UTF-16 text in the program.
strings -el "$work/root/usr/bin/solvika" | grep -q '^/usr/share/solvika' \
    || fail "the program does not look for its data in /usr/share/solvika"

# The program finds its exact engine where the package puts it.
readelf -d "$work/root/usr/bin/solvika" | grep -q "RUNPATH.*\[$(dirname "$engine")\]" \
    || fail "the program does not look for its exact engine in $(dirname "$engine")"

# The packed program starts, from the package's own files.
QT_QPA_PLATFORM=offscreen XDG_RUNTIME_DIR="$work" HOME="$work" \
    timeout 3 "$work/root/usr/bin/solvika" >"$work/start.log" 2>&1
status=$?
[ $status -eq 124 ] || { cat "$work/start.log"; fail "the packed program ended with $status at start-up"; }

# The desktop entry and the software-centre metadata.
for entry in "$work"/root/usr/share/applications/*.desktop; do
    output=$(desktop-file-validate "$entry" 2>&1)
    [ $? -eq 0 ] && [ -z "$output" ] || fail "desktop-file-validate $(basename "$entry"): $output"
done
metainfo="$work/root/usr/share/metainfo/io.github.solvika.Solvika.metainfo.xml"
output=$(appstreamcli validate --no-net --no-color "$metainfo" 2>&1)
[ $? -eq 0 ] && ! grep -qE '^[EW]: ' <<<"$output" || fail "appstreamcli validate: $output"

# Screenshots are the repository's own pictures, named by their address there.
for image in $(grep -o '<image>[^<]*' "$metainfo" | cut -d'>' -f2); do
    [ -f "$source_dir/${image#https://github.com/solvika/solvika/raw/main/}" ] \
        || fail "the metainfo shows $image, which the repository does not hold"
done

# The version stands the same in the change log and the metadata's newest release.
changelog_version=$(zcat "$work/root/usr/share/doc/solvika/changelog.gz" | sed -n '1s/^solvika (\([^)]*\)).*/\1/p')
[ "$changelog_version" = "$version" ] || fail "changelog.gz starts with version '$changelog_version'"
release=$(grep -o '<release version="[^"]*"' "$metainfo" | head -1 | cut -d'"' -f2)
[ "$release" = "$version" ] || fail "the metainfo's newest release is '$release'"

lintian --fail-on error,warning "$deb" >"$work/lintian.log" 2>&1
status=$?
output=$(grep -v 'running with root privileges' "$work/lintian.log")
if [ $status -eq 0 ]; then echo "lintian: ${output:-clean}"; else fail "lintian: $output"; fi

if [ $failures -gt 0 ]; then
    echo "$failures check(s) of $(basename "$deb") failed"
    exit 1
fi
echo "$(basename "$deb"): all checks passed"
