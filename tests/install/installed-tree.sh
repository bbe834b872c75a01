#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Quillect developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# Installs Quillect under a fresh prefix with `cmake --install`, as a user or a distribution
# does, and checks that the desktop can find it there, show it with its icon, start it and
# match its window to its entry.
# Usage: installed-tree.sh BUILD_DIR SOURCE_DIR APP_ID RENDER_DIR SIZE...
# (the icon's renders, RENDER_DIR/quillect-SIZE.png, one for each SIZE)
set -euo pipefail

build=$1 source=$2 id=$3 renders=$4
shift 4
sizes=("$@")
work=$(mktemp -d)
trap 'stop_display; rm -rf "${work}"' EXIT
# shellcheck source=tests/install/started-window.sh
source "$(dirname "${BASH_SOURCE[0]}")/started-window.sh"

prefix=${work}/prefix
cmake --install "${build}" --prefix "${prefix}" >"${work}/install.log"

desktop=${prefix}/share/applications/${id}.desktop
icons=${prefix}/share/icons/hicolor
metainfo=${prefix}/share/metainfo/${id}.metainfo.xml
for file in "${desktop}" "${icons}/scalable/apps/${id}.svg" "${metainfo}" \
    "${prefix}/share/man/man1/quillect.1.gz" "${prefix}/share/doc/quillect/copyright"; do
    [[ -f ${file} ]] || fail "not installed: ${file#"${prefix}"/}"
done
[[ -x ${prefix}/bin/quillect ]] || fail "not installed as a program: bin/quillect"
((failures == 0)) || exit 1

desktop-file-validate "${desktop}" || fail "desktop-file-validate rejects the desktop entry"
# The metadata with the entry it launches, as a catalogue reads them: not a note, down to the
# pedantic ones, but that AppStream before 1.0 knows no <developer>, which 1.0 asks for in place
# of the <developer_name> it deprecates.
if validation=$(appstreamcli validate-tree --pedantic --no-net --explain "${prefix}" 2>&1); then
    notes=$(grep -E '^ *[EWIP]: ' <<<"${validation}" || true)
    version=$(appstreamcli --version | sed -n 's/^AppStream version: //p')
    if dpkg --compare-versions "${version}" lt 1.0; then
        notes=$(grep -vE "^ *I: ${id//./\\.}:[0-9]+: unknown-tag developer\$" <<<"${notes}" || true)
    fi
    [[ -z ${notes} ]] || fail "appstreamcli ${version} has notes on the AppStream metadata:
${validation}"
else
    fail "appstreamcli rejects the AppStream metadata:
${validation}"
fi

# One key of the desktop entry's main group.
entry() {
    sed -n "/^\[Desktop Entry\]/,/^\[/{s/^$1=//p}" "${desktop}"
}
[[ $(entry Type) == Application ]] || fail "Type is not Application"
[[ $(entry Name) == Quillect ]] || fail "Name is '$(entry Name)'"
[[ $(entry GenericName) == *MPEG* && $(entry Comment) == *MPEG* ]] ||
    fail "GenericName and Comment do not say what it joins"
[[ $(entry Terminal) == false ]] || fail "Terminal is not false"
[[ ";$(entry Categories)" == *";AudioVideo;"* && ";$(entry Categories)" == *";Video;"* ]] ||
    fail "Categories '$(entry Categories)' are not video software"
# The menu starts the program found on PATH under the installed name, and asks nothing of it.
[[ $(entry Exec) == quillect ]] || fail "Exec is '$(entry Exec)'"
[[ $(entry Icon) == "${id}" ]] || fail "Icon '$(entry Icon)' is not the installed icon's name"

# The theme's icons: the drawing itself, to scale to any size, and the build's render of it at
# each size (which the icon test compares with the window's picture), where the theme looks.
cmp -s "${icons}/scalable/apps/${id}.svg" "${source}/resources/quillect.svg" ||
    fail "the scalable icon is not resources/quillect.svg"
for size in "${sizes[@]}"; do
    icon=${icons}/${size}x${size}/apps/${id}.png
    if [[ ! -f ${icon} ]]; then
        fail "not installed: ${icon#"${prefix}"/}"
    elif ! cmp -s "${icon}" "${renders}/quillect-${size}.png"; then
        fail "the installed icon of ${size} by ${size} is not the build's render"
    fi
done
installed=$(find "${icons}" -type f | wc -l)
((installed == ${#sizes[@]} + 1)) ||
    fail "the icon theme holds ${installed} icons, not the ${#sizes[@]} renders and the drawing"

# AppStream: the component names the entry it launches, and the screenshot is the README's.
tag() {
    sed -n "s|.*<$1[^>]*>\(.*\)</$1>.*|\1|p" "${metainfo}"
}
[[ $(tag id) == "${id}" ]] || fail "component id '$(tag id)' is not ${id}"
[[ $(tag launchable) == "${id}.desktop" ]] ||
    fail "launchable '$(tag launchable)' is not the installed desktop entry"
[[ -n $(tag summary) ]] || fail "no summary"
grep -q '<description>' "${metainfo}" || fail "no description"
grep -q '<content_rating type="oars-1.1"' "${metainfo}" || fail "no content rating"
# The screenshot is the README's, as the newest release's tag holds it: what a branch holds
# changes after the release.
readme_screenshot=$(sed -n 's/^!\[[^]]*\](\([^)]*\)).*/\1/p' "${source}/README.md" | head -n1)
screenshot=$(tag image)
release=$(sed -n 's/.*<release version="\([^"]*\)".*/\1/p' "${metainfo}" | head -n 1)
[[ -n ${readme_screenshot} && -n ${release} &&
    ${screenshot} == https://*/"v${release}/${readme_screenshot}" ]] ||
    fail "screenshot '${screenshot}' is not the README's ${readme_screenshot} of release ${release}"

# Started from the installed tree, the program shows its window, and the window's class is the
# entry's StartupWMClass, so the desktop puts the window under the entry's name and icon.
start_display
folder=${work}/home
mkdir "${folder}"
start_program "${prefix}/bin/quillect" "${folder}" Quillect
mapfile -t class < <(window_class "${window_id}")
[[ ${class[1]:-} == "$(entry StartupWMClass)" ]] ||
    fail "window class '${class[*]}' does not match StartupWMClass '$(entry StartupWMClass)'"
[[ ${class[0]:-} == quillect ]] || fail "window instance name is '${class[0]:-}'"
end_program || fail "the installed program did not run until told to end"

((failures == 0))
