#!/usr/bin/env bash
# Installs those of the Debian packages named as arguments that are missing, unattended: no
# prompts, no display, no standard input. Asks apt only for what is missing, so a prepared
# machine needs no network, no time and no root.
set -euo pipefail

missing=()
for package in "$@"; do
    status=$(dpkg-query -W -f='${db:Status-Status}' "${package}" 2>/dev/null || true)
    if [[ ${status} != installed ]]; then
        missing+=("${package}")
    fi
done

if ((${#missing[@]} == 0)); then
    exit 0
fi

if [[ ${EUID} -ne 0 ]]; then
    echo "install-packages.sh: these Debian packages are missing: ${missing[*]}" >&2
    echo "install-packages.sh: run as root to install them" >&2
    exit 1
fi

echo "Installing: ${missing[*]}"
export DEBIAN_FRONTEND=noninteractive
apt-get update </dev/null
apt-get install -y --no-install-recommends "${missing[@]}" </dev/null
