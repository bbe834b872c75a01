#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Quillect developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# Mounts, for a test, a file system of a kind users keep their files on, as a desktop mounts it,
# in a work folder of the test's own, and takes it down again with every process it started.
# Servers listen on 127.0.0.1 alone, or on a pipe. Needs root and /dev/fuse.
#
# Usage: file-systems.sh mount KIND WORK   prints the writable folder on the new file system
#        file-systems.sh unmount WORK      unmounts it, ends its servers, and says nothing
#        file-systems.sh cut WORK          cuts the power of an xfs or ext4 volume
#        file-systems.sh restart WORK      mounts that volume again, as after a restart
# KIND:  ntfs     an NTFS image through ntfs-3g, as a dual-boot disk or a USB drive is
#        fat32    a FAT32 image through fusefat, as a USB stick
#        exfat    an exFAT image through exfat-fuse, as an SD card
#        smb      a Samba share, opened through gvfs as GNOME opens smb:// addresses
#        sshfs    a folder of an SFTP server, through sshfs, as an SSH server's folders are
#        xfs      an XFS volume on a loop device, as a Linux disk is
#        ext4     an ext4 volume on a loop device, with the options mkfs gives it
#        btrfs    a btrfs volume on a loop device, with the options mkfs gives it
# On XFS (as mkfs makes it) and btrfs, files can share blocks.
# A power cut is the file system's own shutdown, as its test suite makes one: the journal is
# written to the disk, and whatever data nobody synced is lost.
set -euo pipefail

action=${1:?usage: file-systems.sh mount KIND WORK | unmount WORK}

# What unmount undoes, one line each, last first: "mount PATH", "loop DEVICE" or "process PID".
undo_list() { echo "${work}/undo"; }
remember() { echo "$*" >>"$(undo_list)"; }

fail() {
    echo "file-systems.sh: $*" >&2
    exit 1
}

# Whether a TCP port is taken on this machine (a listening socket or any other).
port_taken() {
    local hex
    hex=$(printf '%04X' "$1")
    cat /proc/net/tcp /proc/net/tcp6 2>/dev/null | awk -v port=":${hex}" \
        'NR > 1 && substr($2, length($2) - 4) == port {found = 1} END {exit !found}'
}

free_port() {
    local port
    for _ in $(seq 50); do
        port=$((20000 + RANDOM % 30000))
        port_taken "${port}" || { echo "${port}"; return 0; }
    done
    fail "no free port found"
}

# Waits until a server listens on the port, for at most ten seconds.
wait_listening() {
    for _ in $(seq 100); do
        port_taken "$1" && return 0
        sleep 0.1
    done
    return 1
}

# Runs a program quietly, its output kept for the message should it fail.
quietly() {
    "$@" </dev/null >"${work}/last.log" 2>&1 || fail "$* failed: $(tail -n 5 "${work}/last.log")"
}

mount_image() {
    local kind=$1 image=${work}/volume.img folder=${work}/volume
    mkdir -p "${folder}"
    case ${kind} in
        ntfs)
            quietly truncate -s 32M "${image}"
            quietly mkntfs -q -F -f -L quillect "${image}"
            quietly ntfs-3g "${image}" "${folder}"
            ;;
        fat32)
            quietly truncate -s 64M "${image}"
            quietly mkfs.fat -F 32 -n QUILLECT "${image}"
            quietly fusefat -o rw+ "${image}" "${folder}"
            ;;
        exfat)
            quietly truncate -s 32M "${image}"
            quietly mkfs.exfat -L quillect "${image}"
            # exfat-fuse mounts only a block device for root, as the disk a card reader shows.
            local device
            device=$(losetup --find --show "${image}") || fail "no loop device for the image"
            remember loop "${device}"
            quietly mount.exfat-fuse "${device}" "${folder}"
            ;;
    esac
    remember mount "${folder}"
    echo "${folder}"
}

# Sparse images: XFS takes no volume under 300 MiB, yet the test writes only a few of them.
mount_loop_volume() {
    local kind=$1 image=${work}/volume.img folder=${work}/volume device
    mkdir -p "${folder}"
    case ${kind} in
        xfs)
            quietly truncate -s 300M "${image}"
            quietly mkfs.xfs -q "${image}"
            ;;
        ext4)
            quietly truncate -s 32M "${image}"
            quietly mkfs.ext4 -q -F "${image}"
            ;;
        btrfs)
            quietly truncate -s 300M "${image}"
            quietly mkfs.btrfs -q -f "${image}"
            ;;
    esac
    device=$(losetup --find --show "${image}") || fail "no loop device for the image"
    remember loop "${device}"
    quietly mount -t "${kind}" "${device}" "${folder}"
    remember mount "${folder}"
    echo "${kind} ${device} ${folder}" >"${work}/loop-volume"
    echo "${folder}"
}

mount_smb() {
    local port smb=${work}/smb
    port=$(free_port)
    mkdir -p "${smb}"/{share,private,lock,state,cache,pid,ncalrpc} "${work}/run"
    chmod 700 "${work}/run"
    cat >"${smb}/smb.conf" <<CONF
[global]
  smb ports = ${port}
  interfaces = lo
  bind interfaces only = yes
  server role = standalone server
  private dir = ${smb}/private
  lock directory = ${smb}/lock
  state directory = ${smb}/state
  cache directory = ${smb}/cache
  pid directory = ${smb}/pid
  ncalrpc dir = ${smb}/ncalrpc
  log file = ${smb}/smbd.log
  map to guest = Bad User
  guest account = root
  load printers = no
  printcap name = /dev/null
  disable spoolss = yes
[share]
  path = ${smb}/share
  read only = no
  guest ok = yes
  force user = root
CONF
    # In a session of its own: smbd ends its whole process group when it ends.
    setsid smbd --foreground --no-process-group -s "${smb}/smb.conf" </dev/null >"${smb}/smbd.out" 2>&1 &
    remember process $!
    wait_listening "${port}" || fail "smbd did not listen on port ${port}: $(tail -n 5 "${smb}/smbd.out")"

    # A session bus of the test's own, on which gvfs's daemons start as on a desktop; its FUSE
    # folder is the session's.
    export XDG_RUNTIME_DIR=${work}/run GVFS_REMOTE_VOLUME_MONITOR_IGNORE=1
    export DBUS_SESSION_BUS_ADDRESS=unix:path=${work}/run/bus
    dbus-daemon --session --fork --address="${DBUS_SESSION_BUS_ADDRESS}" --print-pid=3 \
        3>"${work}/dbus.pid" </dev/null >/dev/null 2>&1 || fail "dbus-daemon did not start"
    remember process "$(cat "${work}/dbus.pid")"
    quietly timeout 60 gio mount -a "smb://127.0.0.1:${port}/share"
    remember mount "${work}/run/gvfs"
    local folder="${work}/run/gvfs/smb-share:port=${port},server=127.0.0.1,share=share"
    for _ in $(seq 100); do
        [[ -d ${folder} ]] && break
        sleep 0.1
    done
    [[ -d ${folder} ]] || fail "gvfs shows no folder for the share in ${work}/run/gvfs"
    echo "${folder}"
}

# sshfs speaks SFTP to the server over a pipe of its own, as it speaks to the sftp-server that
# an SSH server starts for it: the same server program, with no SSH server, keys or port.
mount_sshfs() {
    local folder=${work}/volume sftp=${work}/sftp
    mkdir -p "${sftp}" "${work}/remote" "${folder}"
    mkfifo "${sftp}/requests" "${sftp}/replies"
    local server
    for server in /usr/lib/openssh/sftp-server /usr/libexec/sftp-server; do
        [[ -x ${server} ]] && break
    done
    [[ -x ${server} ]] || fail "no sftp-server (the package openssh-sftp-server)"
    # Each in a session of its own, as the other servers here. A pipe opens once both ends are
    # open: sshfs opens the end the server waits on first.
    setsid "${server}" -e <"${sftp}/requests" >"${sftp}/replies" 2>"${sftp}/server.log" &
    remember process $!
    setsid sshfs -f -o passive "127.0.0.1:${work}/remote" "${folder}" \
        >"${sftp}/requests" <"${sftp}/replies" 2>"${sftp}/sshfs.log" &
    remember process $!
    for _ in $(seq 100); do
        mountpoint -q "${folder}" && break
        sleep 0.1
    done
    mountpoint -q "${folder}" || fail "sshfs did not mount: $(tail -n 5 "${sftp}/sshfs.log")"
    remember mount "${folder}"
    echo "${folder}"
}

case ${action} in
    mount)
        kind=${2:?the kind of file system}
        work=${3:?the work folder}
        case ${kind} in
            ntfs | fat32 | exfat) mount_image "${kind}" ;;
            xfs | ext4 | btrfs) mount_loop_volume "${kind}" ;;
            smb) mount_smb ;;
            sshfs) mount_sshfs ;;
            *) fail "no such kind: ${kind}" ;;
        esac
        ;;
    cut | restart)
        work=${2:?the work folder}
        read -r kind device folder <"${work}/loop-volume" || fail "no xfs or ext4 volume in ${work}"
        if [[ ${action} == cut ]]; then
            quietly xfs_io -x -c "shutdown -f" "${folder}"
        else
            quietly umount "${folder}"
            quietly mount -t "${kind}" "${device}" "${folder}"
        fi
        ;;
    unmount)
        work=${2:?the work folder}
        [[ -f $(undo_list) ]] || exit 0
        tac "$(undo_list)" | while read -r what target; do
            case ${what} in
                mount) umount "${target}" 2>/dev/null || umount -l "${target}" 2>/dev/null || true ;;
                loop) losetup -d "${target}" 2>/dev/null || true ;;
                process)
                    kill "${target}" 2>/dev/null || true
                    for _ in $(seq 10); do
                        kill -0 "${target}" 2>/dev/null || break
                        sleep 0.1
                    done
                    kill -9 "${target}" 2>/dev/null || true
                    ;;
            esac
        done
        rm -f "$(undo_list)"
        ;;
    *) fail "no such action: ${action}" ;;
esac
