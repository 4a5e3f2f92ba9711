# shellcheck shell=bash
# The Debian 13 (trixie) system that scripts/test-debian13 and scripts/test-windows-uia run
# in, sourced by both. It is made once with debootstrap (from Debian's own archive, through
# the mirror this system's apt sources use: scripts/debian-spiegel) and kept outside the
# checkout:
#
#   ${QB_DEBIAN13_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/quelvo-brisalo/debian13}/basis
#
# debian13_kopie NAME copies it to $cache/NAME for one run (the path is in $lauf), with
# /proc, /sys and /dev mounted and this machine's resolver; when the script ends the
# mounts go and so does the copy, unless QB_DEBIAN13_BEHALTEN=1 keeps it for a look.
# debian13_einhaengen PFAD [ro] shows a folder of this machine at the same path in the
# copy; debian13_chroot BEFEHL... runs a command there as root, with a clean environment.
# Needs root (debootstrap, chroot, mounts); installs debootstrap where it is missing.

cache=${QB_DEBIAN13_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/quelvo-brisalo/debian13}
basis=$cache/basis
spiegel_finden=$(dirname "${BASH_SOURCE[0]}")/debian-spiegel
# shellcheck source=scripts/pakete.sh
source "$(dirname "${BASH_SOURCE[0]}")/pakete.sh"
lauf=
eingehaengt=()

debian13_basis() {
    if [ "$(id -u)" -ne 0 ]; then
        echo "$(basename "$0"): needs root for debootstrap and chroot" >&2
        exit 2
    fi
    [ -f "$basis/.fertig" ] && return
    installiere_fehlende debootstrap
    local spiegel sicherheit
    spiegel=$("$spiegel_finden")
    sicherheit=$("$spiegel_finden" --sicherheit)
    rm -rf "$basis"
    mkdir -p "$cache"
    # What a minimal Debian 13 has, plus what it takes to clone and call make.
    debootstrap --variant=minbase --include=ca-certificates,git,make trixie "$basis" "$spiegel"
    # Security and point-release updates, as an installed Debian 13 has them.
    cat >"$basis/etc/apt/sources.list" <<EOF
deb $spiegel trixie main
deb $spiegel trixie-updates main
deb $sicherheit trixie-security main
EOF
    touch "$basis/.fertig"
}

# Removes the copy, unless a folder of this machine is still mounted in it: that would go
# with it.
debian13_entferne() {
    if awk -v lauf="$lauf/" 'index($2, lauf) == 1 { da = 1 } END { exit !da }' /proc/self/mounts
    then
        echo "$(basename "$0"): still mounted below $lauf, left in place" >&2
        return 1
    fi
    rm -rf "$lauf"
}

debian13_aufraeumen() {
    for ((i = ${#eingehaengt[@]} - 1; i >= 0; i--)); do
        umount -l "${eingehaengt[$i]}" 2>/dev/null || true
    done
    if [ -n "$lauf" ] && [ "${QB_DEBIAN13_BEHALTEN:-0}" != 1 ]; then
        debian13_entferne || true
    fi
}

debian13_einhaengen() { # <path> [ro]
    mkdir -p "$lauf$1"
    mount --bind "$1" "$lauf$1"
    eingehaengt+=("$lauf$1")
    if [ "${2:-}" = ro ]; then
        mount -o remount,bind,ro "$lauf$1"
    fi
}

debian13_kopie() { # <name>
    debian13_basis
    lauf=$cache/$1
    debian13_entferne
    trap debian13_aufraeumen EXIT
    cp -a "$basis" "$lauf"
    cp /etc/resolv.conf "$lauf/etc/resolv.conf"
    for ziel in proc sys dev dev/pts dev/shm; do
        case $ziel in
        proc) mount -t proc proc "$lauf/proc" ;;
        sys) mount -t sysfs sys "$lauf/sys" ;;
        dev) mount --bind /dev "$lauf/dev" ;;
        dev/pts) mount -t devpts devpts "$lauf/dev/pts" ;;
        dev/shm) mount -t tmpfs shm "$lauf/dev/shm" ;;
        esac
        eingehaengt+=("$lauf/$ziel")
    done
}

debian13_chroot() { # <command> [arguments...]
    chroot "$lauf" /usr/bin/env -i HOME=/root LANG=C.UTF-8 TERM=dumb \
        PATH=/usr/local/sbin:/usr/local/bin:/usr/sbin:/usr/bin:/sbin:/bin "$@"
}
