# shellcheck shell=bash
# installiere_fehlende PAKET...: installs with apt-get (as root, or through sudo) those of
# the named Debian packages that are not installed, each once, and does nothing when all
# of them are there. Sourced by the scripts that install what they use.

installiere_fehlende() {
    local fehlt=() p
    for p in "$@"; do
        if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
            # A package named twice is asked for once.
            [[ " ${fehlt[*]} " == *" $p "* ]] || fehlt+=("$p")
        fi
    done
    [ ${#fehlt[@]} -eq 0 ] && return 0

    echo "Installing: ${fehlt[*]}"
    local sudo=()
    if [ "$(id -u)" -ne 0 ]; then
        sudo=(sudo)
    fi
    export DEBIAN_FRONTEND=noninteractive
    "${sudo[@]}" apt-get update
    "${sudo[@]}" apt-get install -y --no-install-recommends "${fehlt[@]}"
}
