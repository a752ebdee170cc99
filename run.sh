#!/usr/bin/env bash
# Installs what is missing, builds Qel and starts it in the user's Qel folder
# ($HOME/Qel/), where its settings file Qel.INI lives and its file dialogs
# open: the checkout stays as it is.
set -euo pipefail
caller=$PWD
cd "$(dirname "$0")"
checkout=$PWD

# $HOME/Qel/, where qel makes its own folders. Never fails.
qel_folder() {
  local home
  home=${HOME:-}
  [[ -n $home ]] || home=$(getent passwd "$(id -u)" | cut -d: -f6) || true
  [[ $home == */ ]] || home+=/
  printf '%s' "${home}Qel/"
}

# The Delta T folder qel will use: the fourth folder line after
# "[Directories]" in Qel.INI of the folder it starts in (an empty or missing
# line is that folder, as qel reads it), else the Qel folder. Run in the
# folder qel starts in. Never fails.
deltat_folder() {
  local folder
  if [[ -f Qel.INI ]] && folder=$(LC_ALL=C awk '
      found { if (++n == 4) { sub(/\r+$/, ""); print; exit } next }
      index($0, "[Directories]") { found = 1 }
      END { if (!found) exit 1 }' Qel.INI 2>/dev/null); then
    printf '%s' "$folder"
    return 0
  fi
  qel_folder
}

# A new user starts with the Delta T table the build made rather than with
# none; a table already in the folder is never replaced.
install_deltat_table() {
  local shipped=$checkout/build/bin/DeltaTime.dat target temporary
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

# Qel.INI that an earlier run.sh left in the checkout moves to the Qel folder
# once; one already there is kept, and the checkout's goes beside it.
move_checkout_settings() {
  local folder=$1 target
  [[ -f $checkout/Qel.INI ]] || return 0
  target="${folder}Qel.INI"
  [[ -e $target || -L $target ]] && target="${folder}Qel.INI.checkout"
  if [[ -e $target || -L $target ]]; then
    echo "Qel.INI of the checkout left where it is: $target exists" >&2
    return 0
  fi
  mv -n -- "$checkout/Qel.INI" "$target" && echo "Qel.INI of the checkout moved to $target"
}

./tools/install-packages.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=Release -DQEL_BUILD_TESTS=OFF -DQEL_BUILD_BENCH=OFF
cmake --build build -j "$(nproc)"

# A file named on the command line is where the caller stands.
args=("$@")
for ((i = 0; i + 1 < ${#args[@]}; ++i)); do
  if [[ ${args[i]} == --screenshot && ${args[i + 1]} != /* ]]; then
    args[i + 1]="$caller/${args[i + 1]}"
  fi
done

folder=$(qel_folder)
if ! mkdir -p -- "$folder"; then
  echo "Cannot make the Qel folder $folder" >&2
  exit 1
fi
move_checkout_settings "$folder" || true
cd -- "$folder"
install_deltat_table || true
exec "$checkout/build/bin/qel" "${args[@]}"
