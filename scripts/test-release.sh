#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Quillect developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# Tries Quillect on a Debian release as a new user of that release would: makes a clean system of
# it with debootstrap, as minimal as a container image, clones the project's committed state
# into it with ../shared beside the clone, and runs the README's test command there as root, with
# no display and no standard input, /tmp as the release has it at boot. Once the command has
# ended, no SSH or Samba server may run in the system or be enabled for its boot. The system is
# removed afterwards, whatever the outcome.
#
# Usage (as root): scripts/test-release.sh [--keep] RELEASE [COMMAND...]
#   RELEASE   a Debian suite: bookworm, trixie, sid, ...
#   COMMAND   run in the clone instead of scripts/test.sh (scripts/run.sh, say)
#   --keep    keep the system, and say where, to look into it afterwards
# Exits with the command's status, or 1 where a server was left running or enabled.
set -euo pipefail

cd "$(dirname "${BASH_SOURCE[0]}")/.."

keep=false
if [[ ${1:-} == --keep ]]; then
    keep=true
    shift
fi
release=${1:?usage: test-release.sh [--keep] RELEASE [COMMAND...]}
shift
command=("$@")
((${#command[@]} > 0)) || command=(scripts/test.sh)

if [[ ${EUID} -ne 0 ]]; then
    echo "test-release.sh: run as root: making a system and entering it needs root" >&2
    exit 1
fi
shared=$(realpath ../shared)
scripts/lib/install-missing-packages.sh debootstrap git

# The mirror this machine installs from, which the new system takes too.
# shellcheck disable=SC2016 # apt's format fields, which apt expands, not the shell
mirror=$(apt-get indextargets --format '$(ORIGIN) $(REPO_URI) $(RELEASE)' 'Created-By: Packages' |
    awk '$1 == "Debian" && $3 !~ /-(security|updates|backports)$/ {print $2; exit}')
mirror=${mirror:-http://deb.debian.org/debian/}

started=${SECONDS}
system=$(mktemp -d "/var/tmp/quillect-${release}.XXXXXX")
chmod 755 "${system}"
# A checkout of a person's, run through sudo, is one that git trusts for this script's reading.
if [[ $(stat -c %u .) != 0 ]]; then
    printf '[safe]\n\tdirectory = %s\n\tdirectory = %s/.git\n' "${PWD}" "${PWD}" \
        >"${system}.gitconfig"
    export GIT_CONFIG_GLOBAL=${system}.gitconfig
fi
# shellcheck disable=SC2317,SC2329 # called by the EXIT trap alone
remove_system() {
    local pid
    # What the command left running inside ends with it.
    for pid in /proc/[0-9]*; do
        if [[ $(readlink "${pid}/root" 2>/dev/null) == "${system}" ]]; then
            kill -9 "${pid##*/}" 2>/dev/null || true
        fi
    done
    if ${keep}; then
        echo "test-release.sh: the ${release} system is kept in ${system}"
    else
        # Whatever was mounted inside was mounted in a namespace of its own, gone by now; the
        # removal stays on the system's own file system all the same.
        rm -rf --one-file-system "${system}"
    fi
    rm -f "${system}.gitconfig"
}
trap remove_system EXIT

echo "test-release.sh: making a clean Debian ${release} system in ${system} from ${mirror}"
mkdir -p /var/cache/quillect/debootstrap
# As minimal as a container image (the minbase variant: the essential packages and apt), so that
# whatever package the project's scripts forget to install shows here.
if ! debootstrap --variant=minbase --cache-dir=/var/cache/quillect/debootstrap "${release}" \
    "${system}" "${mirror}" </dev/null >"${system}.log" 2>&1; then
    tail -n 20 "${system}.log" >&2
    echo "test-release.sh: debootstrap failed; its log is ${system}.log" >&2
    exit 1
fi
rm -f "${system}.log"
# As an installed system has them: the release's updates and security updates, where it has any.
if [[ ${release} != sid && ${release} != unstable ]]; then
    cat >>"${system}/etc/apt/sources.list" <<SOURCES
deb ${mirror} ${release}-updates main
deb http://deb.debian.org/debian-security ${release}-security main
SOURCES
fi
cp /etc/resolv.conf "${system}/etc/resolv.conf"
# The mirror may be a snapshot of the archive, whose unstable suite outlives the week its index
# claims to be valid for; this throw-away system takes it as it is.
echo 'Acquire::Check-Valid-Until "false";' >"${system}/etc/apt/apt.conf.d/99quillect-trial"

# A fresh clone of what is committed, with ../shared beside it as beside this checkout.
mkdir -p "${system}/work/shared"
git clone --quiet --no-hardlinks "${PWD}" "${system}/work/quillect"
echo "test-release.sh: system ready in $((SECONDS - started)) s; running ${command[*]}" \
    "in a clone of $(git rev-parse --short HEAD)"

# /tmp as the release has it at boot: a tmpfs of its own where the release's systemd mounts one
# by default (Debian 13 on), with the options of its unit; else a folder of the root file
# system. A minimal system has no systemd: its unit is read from the release's own package.
tmp_options=
# shellcheck disable=SC2016 # the inner shell expands its own variables
tmp_unit=$(chroot "${system}" /usr/bin/env -i PATH=/usr/sbin:/usr/bin:/sbin:/bin bash -c '
    set -euo pipefail
    folder=$(mktemp -d)
    # apt fetches as its own user, into a folder that user may write.
    chown _apt "${folder}"
    cd "${folder}"
    apt-get -qq update </dev/null >/dev/null
    apt-get -qq download systemd </dev/null >/dev/null
    dpkg-deb --fsys-tarfile systemd_*.deb |
        tar -xO ./usr/lib/systemd/system/tmp.mount ./lib/systemd/system/tmp.mount 2>/dev/null ||
        true
    cd / && rm -rf "${folder}"
') || {
    echo "test-release.sh: cannot read the ${release} systemd package's units" >&2
    exit 1
}
if [[ -n ${tmp_unit} ]]; then
    tmp_options=$(sed -n 's/^Options=//p' <<<"${tmp_unit}" | sed 's/%%/%/g')
fi
if [[ -n ${tmp_options} ]]; then
    echo "test-release.sh: /tmp is a tmpfs (${tmp_options}), as the release mounts it"
else
    echo "test-release.sh: /tmp is a folder of the root file system, as the release has it"
fi

# The system's own /proc, /sys, /dev (FUSE and pseudo-terminals included), a fresh /run and
# /dev/shm, and /tmp as above, mounted in a mount namespace of the command's own, so that nothing
# stays mounted once it ends, and ../shared read-only.
ran=${SECONDS}
status=0
# shellcheck disable=SC2016 # the inner shell expands its own arguments
unshare --mount --propagation private bash -euo pipefail -c '
    system=$1 shared=$2 tmp_options=$3
    shift 3
    mount -t proc proc "${system}/proc"
    mount -t sysfs sysfs "${system}/sys"
    mount --bind /dev "${system}/dev"
    mount --bind /dev/pts "${system}/dev/pts"
    mount -t tmpfs tmpfs "${system}/dev/shm"
    mount -t tmpfs tmpfs "${system}/run"
    if [[ -n ${tmp_options} ]]; then
        mount -t tmpfs -o "${tmp_options}" tmpfs "${system}/tmp"
    fi
    mount --bind -o ro "${shared}" "${system}/work/shared"
    exec chroot "${system}" /usr/bin/env -i PATH=/usr/local/sbin:/usr/local/bin:/usr/sbin:/usr/bin:/sbin:/bin \
        HOME=/root TERM=dumb ${CI:+CI=${CI}} bash -c "cd /work/quillect && exec \"\$@\"" bash "$@"
' bash "${system}" "${shared}" "${tmp_options}" "${command[@]}" </dev/null || status=$?

# Whatever the command installed and ran, it left no SSH or Samba server running in the system
# or enabled for its boot: the tests start their own and end them.
servers='sshd|smbd|nmbd|samba|samba-dcerpcd|winbindd'
for pid in /proc/[0-9]*; do
    if [[ $(readlink "${pid}/root" 2>/dev/null) == "${system}" ]] &&
        grep -qxE "${servers}" "${pid}/comm" 2>/dev/null; then
        echo "test-release.sh: FAIL: $(cat "${pid}/comm") (process ${pid##*/}) still runs" >&2
        status=1
    fi
done
enabled=$(find "${system}/etc/systemd/system" "${system}"/etc/rc[2-5].d -mindepth 1 \
    \( -path '*.wants/*' -o -path '*/etc/rc?.d/S*' \) 2>/dev/null |
    grep -E '/(S[0-9]*)?(ssh|smbd|nmbd|samba|winbind)[^/]*$' || true)
if [[ -n ${enabled} ]]; then
    echo "test-release.sh: FAIL: SSH or Samba services are enabled for boot:" \
        "$(tr '\n' ' ' <<<"${enabled}")" >&2
    status=1
fi

echo "test-release.sh: ${command[*]} on Debian ${release} ended with status ${status}" \
    "after $((SECONDS - ran)) s ($((SECONDS - started)) s in all)"
exit "${status}"
