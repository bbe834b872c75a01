#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Quillect developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# Installs those of the Debian packages named as arguments that are missing, unattended: no
# prompts but sudo's password, no display, no standard input. Asks apt only for what is missing,
# so a prepared machine needs no network, no time and no root. A user who is not root is told
# what is missing and why, and it is installed through sudo, which asks for the password in the
# terminal.
#
# What it installs starts no service, and a network server it installs is not enabled for boot
# either: apt runs under a policy that lets no service start (policy-rc.d), unless the machine
# has a policy of its own, and the services of the packages named after --server that this run
# installed are disabled again. Such servers are started by the tests themselves, on 127.0.0.1,
# with configurations of their own.
#
# Usage: install-missing-packages.sh [--for WHAT] [--server PACKAGE]... PACKAGE...
#   --for WHAT        what the packages are for, said to a user who must install them
#   --server PACKAGE  a package among those named whose services must stay off
set -euo pipefail

purpose="what was asked"
servers=()
while (($# > 0)); do
    case $1 in
        --for) purpose=$2 && shift 2 ;;
        --server) servers+=("$2") && shift 2 ;;
        *) break ;;
    esac
done

installed() {
    [[ $(dpkg-query -W -f='${db:Status-Status}' "$1" 2>/dev/null || true) == installed ]]
}

missing=()
for package in "$@"; do
    installed "${package}" || missing+=("${package}")
done
if ((${#missing[@]} == 0)); then
    exit 0
fi

if [[ ${EUID} -ne 0 ]]; then
    echo "install-missing-packages.sh: ${purpose} needs these Debian packages, which are missing:" \
        "${missing[*]}" >&2
    if ! command -v sudo >/dev/null; then
        echo "install-missing-packages.sh: sudo is not installed; as root, run:" \
            "apt-get install --no-install-recommends ${missing[*]}" >&2
        exit 1
    fi
    echo "install-missing-packages.sh: installing them with sudo (it may ask for your password)" >&2
    own_servers=()
    for server in "${servers[@]}"; do
        own_servers+=(--server "${server}")
    done
    if ! sudo -- "$0" --for "${purpose}" "${own_servers[@]}" "${missing[@]}"; then
        echo "install-missing-packages.sh: could not install them through sudo; ask whoever" \
            "administers this machine to install them, or run as root:" \
            "apt-get install --no-install-recommends ${missing[*]}" >&2
        exit 1
    fi
    exit 0
fi

# The links that start a service at boot, systemd's and System V's, one per line.
boot_links() {
    find /etc/systemd/system /etc/rc[2-5].d -mindepth 1 \
        \( -path '*.wants/*' -o -path '*.requires/*' -o -path '/etc/rc[2-5].d/S*' \) \
        2>/dev/null | sort
}

policy=/usr/sbin/policy-rc.d
own_policy=false
# shellcheck disable=SC2317,SC2329 # called by the EXIT trap alone
remove_own_policy() {
    if ${own_policy}; then
        rm -f "${policy}"
    fi
}
trap remove_own_policy EXIT
if [[ ! -e ${policy} ]]; then
    own_policy=true
    printf '#!/bin/sh\n# Quillect'"'"'s install-missing-packages.sh: no service starts while it installs.\nexit 101\n' \
        >"${policy}"
    chmod 755 "${policy}"
fi
links_before=$(boot_links)

echo "Installing: ${missing[*]}"
export DEBIAN_FRONTEND=noninteractive
apt-get update </dev/null
apt-get install -y --no-install-recommends "${missing[@]}" </dev/null

# The boot links this install made for the servers' own services, undone as an administrator
# disables a service, which the packages' upgrades respect: through systemctl and update-rc.d
# (a system without systemctl has nothing else that reads the links it made).
new_links=$(comm -13 <(echo "${links_before}") <(boot_links))
for server in "${servers[@]}"; do
    [[ " ${missing[*]} " == *" ${server} "* ]] || continue
    while read -r file; do
        case ${file} in
            */lib/systemd/system/*.service | */lib/systemd/system/*.socket)
                unit=${file##*/}
                if grep -q "/${unit}\$" <<<"${new_links}"; then
                    if command -v systemctl >/dev/null; then
                        systemctl disable --quiet "${unit}"
                    else
                        grep "/${unit}\$" <<<"${new_links}" | xargs rm -f
                    fi
                    echo "install-missing-packages.sh: ${unit} of ${server} is left disabled"
                fi
                ;;
            /etc/init.d/*)
                script=${file##*/}
                if grep -qE "/S[0-9]*${script}\$" <<<"${new_links}"; then
                    update-rc.d "${script}" disable >/dev/null 2>&1
                    echo "install-missing-packages.sh: /etc/init.d/${script} of ${server} is left disabled"
                fi
                ;;
        esac
    done < <(dpkg-query -L "${server}")
done
