#!/usr/bin/env bash
# Installs the Debian packages the build needs; does nothing when all are present.
# `deps.sh fuzz` installs what `make fuzz` needs instead (clang and its libFuzzer);
# `deps.sh sweep` the sqlite3 command `make save-sweep` damages saves with.
set -u
if [[ ${1:-} == fuzz ]]; then
  PACKAGES=(cmake make clang libclang-rt-14-dev nlohmann-json3-dev)
elif [[ ${1:-} == sweep ]]; then
  PACKAGES=(sqlite3)
else
PACKAGES=(
  cmake g++ make pkg-config
  libsdl2-dev libsdl2-ttf-dev libsdl2-mixer-dev libsdl2-image-dev fonts-dejavu-core
  libbox2d-dev libsqlite3-dev nlohmann-json3-dev libcurl4-openssl-dev
  libgtest-dev libgmock-dev libbenchmark-dev
)
fi

missing=()
for p in "${PACKAGES[@]}"; do
  status=$(dpkg-query -W -f='${Status}' "$p" 2>/dev/null)
  [[ "$status" == "install ok installed" ]] || missing+=("$p")
done
[[ ${#missing[@]} -eq 0 ]] && exit 0

if ! command -v apt-get >/dev/null 2>&1; then
  echo "deps: missing packages (${missing[*]}) and no apt-get on this machine; install them by hand." >&2
  exit 1
fi
SUDO=()
if [[ $(id -u) -ne 0 ]]; then
  if command -v sudo >/dev/null 2>&1; then SUDO=(sudo); else
    echo "deps: need root or sudo to install: ${missing[*]}" >&2; exit 1
  fi
fi
export DEBIAN_FRONTEND=noninteractive
echo "deps: installing ${missing[*]}"
if [[ -z "$(ls -A /var/lib/apt/lists 2>/dev/null | grep -v -e lock -e partial)" ]]; then
  echo "deps: package lists are empty; running apt-get update"
  "${SUDO[@]}" apt-get update -q || { echo "deps: apt-get update failed" >&2; exit 1; }
fi
if ! "${SUDO[@]}" apt-get install -y -q "${missing[@]}"; then
  echo "deps: install failed; updating package lists and trying again"
  "${SUDO[@]}" apt-get update -q || { echo "deps: apt-get update failed" >&2; exit 1; }
  "${SUDO[@]}" apt-get install -y -q "${missing[@]}" || {
    echo "deps: could not install: ${missing[*]}" >&2; exit 1; }
fi
echo "deps: done"
