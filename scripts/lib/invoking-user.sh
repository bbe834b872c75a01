# SPDX-FileCopyrightText: 2026 The Quillect developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# shellcheck shell=bash
# Sourced by the scripts a person runs in a clone of Quillect: whom they work for. A person runs
# them as themselves, and they ask sudo for the packages they install. Root may run them for a
# person (through sudo or pkexec, or with a desktop's display at hand in a clone the person
# owns): they then install as root and do the rest as that person, so that no file in the clone
# becomes root's and no program of root's shows on the person's desktop. Root with no person at
# hand (CI, a container, an SSH session to root) works as itself.
#
# Call from the root of the clone: invoking_user prints the person, or nothing when the script
# works as whoever runs it; continue_as PERSON ARGS... runs the calling script again as PERSON.

display_at_hand() {
    [[ -n ${DISPLAY:-} || -n ${WAYLAND_DISPLAY:-} ]]
}

invoking_user() {
    ((EUID == 0)) || return 0
    local name=
    if [[ -n ${SUDO_USER:-} && ${SUDO_USER} != root ]]; then
        name=${SUDO_USER}
    elif [[ -n ${PKEXEC_UID:-} && ${PKEXEC_UID} != 0 ]]; then
        name=$(id -nu "${PKEXEC_UID}" 2>/dev/null) || name=
    elif display_at_hand && [[ $(stat -c %u .) != 0 ]]; then
        # As root through su at a desktop: the clone's owner is the person at it.
        name=$(id -nu "$(stat -c %u .)" 2>/dev/null) || name=
    fi
    echo "${name}"
}

# The calling script, run again as `person` in this folder, with that person's session at hand:
# the display that sudo kept, the person's runtime folder and session bus where logind made
# them. Build trees that an earlier run as root left here are given back to the person first.
continue_as() {
    local person=$1 script=$0
    shift
    local uid group
    uid=$(id -u "${person}")
    group=$(id -gn "${person}")
    if ! runuser -u "${person}" -- test -w . ; then
        echo "${script##*/}: ${PWD} is not ${person}'s to write: clone Quillect as ${person}," \
            "and run ${script} there as ${person}" >&2
        exit 1
    fi
    local tree
    for tree in build build-*; do
        if [[ -d ${tree} ]] && [[ -n $(find "${tree}" ! -user "${person}" -print -quit) ]]; then
            echo "${script##*/}: ${tree}/ holds files of another user's, from an earlier run as" \
                "root; giving them to ${person}" >&2
            chown -R "${person}:${group}" "${tree}"
        fi
    done
    local session=(-u XDG_RUNTIME_DIR)
    if [[ -d /run/user/${uid} && $(stat -c %u "/run/user/${uid}") == "${uid}" ]]; then
        session=(XDG_RUNTIME_DIR="/run/user/${uid}")
        if [[ -z ${DBUS_SESSION_BUS_ADDRESS:-} && -S /run/user/${uid}/bus ]]; then
            session+=(DBUS_SESSION_BUS_ADDRESS="unix:path=/run/user/${uid}/bus")
        fi
    fi
    echo "${script##*/}: going on as ${person}, for whom it was started as root" >&2
    exec runuser -u "${person}" -- env "${session[@]}" "${script}" "$@"
}
