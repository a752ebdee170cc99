#!/usr/bin/env bash
# Installs what is missing, builds Qel and starts it.
set -euo pipefail
cd "$(dirname "$0")"

# The Delta T folder qel will use: the fourth folder line after
# "[Directories]" in Qel.INI of the folder it starts in (an empty or missing
# line is the current folder, as qel reads it), else $HOME/Qel/. Never fails.
deltat_folder() {
  local folder home
  if [[ -f Qel.INI ]] && folder=$(LC_ALL=C awk '
      found { if (++n == 4) { sub(/\r+$/, ""); print; exit } next }
      index($0, "[Directories]") { found = 1 }
      END { if (!found) exit 1 }' Qel.INI 2>/dev/null); then
    printf '%s' "$folder"
    return 0
  fi
  home=${HOME:-}
  [[ -n $home ]] || home=$(getent passwd "$(id -u)" | cut -d: -f6) || true
  [[ $home == */ ]] || home+=/
  printf '%s' "${home}Qel/"
}

# A new user starts with the Delta T table the build made rather than with
# none; a table already in the folder is never replaced.
install_deltat_table() {
  local shipped=build/bin/DeltaTime.dat target temporary
  [[ -f $shipped ]] || return 0
  target="$(deltat_folder)DeltaTime.dat"
  if [[ -e $target || -L $target ]]; then
    return 0
  fi
  mkdir -p -- "$(dirname -- "$target")" || return 0
  temporary=$(mktemp -- "${target}.XXXXXX") || return 0
  # mktemp makes the file private; give it the mode a new file gets here.
  if cp -- "$shipped" "$temporary" \
    && chmod -- "$(printf %o $((0666 & ~0$(umask))))" "$temporary" \
    && mv -n -- "$temporary" "$target"; then
    [[ -e $temporary ]] || echo "Delta T table installed as $target"
  fi
  rm -f -- "$temporary"
}

./tools/install-packages.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=Release -DQEL_BUILD_TESTS=OFF -DQEL_BUILD_BENCH=OFF
cmake --build build -j "$(nproc)"
install_deltat_table || true
exec ./build/bin/qel "$@"
