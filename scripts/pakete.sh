# shellcheck shell=bash
# installiere_fehlende PAKET...: installs with apt-get (as root, or through sudo) those of
# the named Debian packages that are not installed, each once, and does nothing when all
# of them are there. A name may carry an architecture (qt6-base-dev:arm64).
# fuege_architektur_hinzu ARCH: lets dpkg install packages of another architecture
# (multiarch), where it does not already; the next installiere_fehlende then reads that
# architecture's package lists too.
# Sourced by the scripts that install what they use. apt-get and dpkg wait up to ten
# minutes for another install on the machine to finish rather than fail on its lock.

_als_root() {
    if [ "$(id -u)" -ne 0 ]; then
        sudo "$@"
    else
        "$@"
    fi
}

_apt_get() {
    _als_root env DEBIAN_FRONTEND=noninteractive apt-get -o DPkg::Lock::Timeout=600 "$@"
}

# Set by fuege_architektur_hinzu: the package lists must be read anew.
_pakete_listen_alt=0

fuege_architektur_hinzu() {
    local arch=$1
    if [ "$arch" = "$(dpkg --print-architecture)" ] ||
        dpkg --print-foreign-architectures | grep -qxF "$arch"; then
        return 0
    fi
    echo "Adding the architecture $arch to dpkg"
    _als_root dpkg --add-architecture "$arch"
    _pakete_listen_alt=1
}

installiere_fehlende() {
    local fehlt=() p
    for p in "$@"; do
        if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
            # A package named twice is asked for once.
            [[ " ${fehlt[*]} " == *" $p "* ]] || fehlt+=("$p")
        fi
    done
    [ ${#fehlt[@]} -eq 0 ] && [ "$_pakete_listen_alt" = 0 ] && return 0

    _apt_get update
    _pakete_listen_alt=0
    [ ${#fehlt[@]} -eq 0 ] && return 0
    echo "Installing: ${fehlt[*]}"
    _apt_get install -y --no-install-recommends "${fehlt[@]}"
}
