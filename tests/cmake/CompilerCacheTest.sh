#!/usr/bin/env bash
# Builds a small program through cmake/BuildSpeed.cmake where ccache cannot
# serve, and checks that it builds as it would without ccache, and that a
# program built from objects another clone compiled names this clone's files.
# Usage: CompilerCacheTest.sh SOURCE_DIR CMAKE CXX_COMPILER NINJA
set -uo pipefail
source_dir=$1 cmake=$2 compiler=$3 ninja=$4
ccache=$(command -v ccache) || { echo "ccache is not installed: nothing to check"; exit 77; }
work=$(mktemp -d)
trap 'rm -rf -- "$work"' EXIT
failed=0 passed=0

fail() {
  echo "FAILED: $*"
  failed=$((failed + 1))
}

# A copy of the small project in $1/, configured in $1/build with the
# environment settings that follow, and after "--" cmake's own arguments.
configure() {
  local clone=$1 settings=() arguments=()
  shift
  while (($#)) && [[ $1 != -- ]]; do
    settings+=("$1")
    shift
  done
  (($#)) && shift
  arguments=("$@")
  mkdir -p -- "$clone"
  cp -r -- "$source_dir/tests/cmake/compiler_cache_project/." "$clone/"
  env "${settings[@]}" "$cmake" -S "$clone" -B "$clone/build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DCMAKE_CXX_COMPILER="$compiler" -DCMAKE_MAKE_PROGRAM="$ninja" -DQEL_SOURCE_DIR="$source_dir" \
    "${arguments[@]}" >"$clone/configure.log" 2>&1
}

build() {
  local clone=$1
  shift
  env "$@" "$cmake" --build "$clone/build" >"$clone/build.log" 2>&1
}

# The one line configure says of the cache.
cache_line() { grep -h "Compiler cache:" "$1/configure.log" | tail -n 1; }

# 1. A cache folder that cannot be made (below a regular file), as a
# read-only home or a user without one gives.
case_unwritable_folder() {
  local clone=$work/unwritable
  : >"$work/a-file"
  local settings=(CCACHE_DIR="$work/a-file/cache")
  configure "$clone" "${settings[@]}" || { fail "unwritable folder: configure failed"; cat "$clone/configure.log"; return; }
  [[ $(cache_line "$clone") == *"not used ("*")"* ]] || fail "unwritable folder: configure says: $(cache_line "$clone")"
  if build "$clone" "${settings[@]}"; then
    passed=$((passed + 1))
  else
    fail "unwritable folder: the build failed"
    tail -n 5 "$clone/build.log"
  fi
}

# 2. ccache removed since configure: the build configures again by itself,
# and so does an explicit cmake, and both compile without it. Only the
# folder of its own link is searched, so it can go without privileges.
case_ccache_gone() {
  local clone=$work/gone tools=$work/tools
  mkdir -p -- "$tools"
  ln -s -- "$ccache" "$tools/ccache"
  ln -s -- "$(command -v env)" "$tools/env"
  local settings=(CCACHE_DIR="$work/cache" PATH="$tools:$PATH")
  configure "$clone" "${settings[@]}" -- -DCMAKE_IGNORE_PATH="/usr/bin;/bin;/usr/local/bin;/usr/lib/ccache" ||
    { fail "ccache gone: configure failed"; cat "$clone/configure.log"; return; }
  [[ $(cache_line "$clone") == "-- Compiler cache: $tools/ccache" ]] ||
    { fail "ccache gone: the cache was not used to begin with: $(cache_line "$clone")"; return; }
  build "$clone" "${settings[@]}" || { fail "ccache gone: the first build failed"; return; }
  rm -- "$tools/ccache"
  touch "$clone/Small.cpp"
  if build "$clone" "${settings[@]}"; then
    passed=$((passed + 1))
  else
    fail "ccache gone: the build after it went failed"
    tail -n 5 "$clone/build.log"
  fi
  touch "$clone/Small.cpp"
  if env "${settings[@]}" "$cmake" "$clone/build" >"$clone/configure.log" 2>&1 && build "$clone" "${settings[@]}"; then
    [[ $(cache_line "$clone") == *"not used (ccache is not installed)"* ]] &&
      passed=$((passed + 1)) || fail "ccache gone: configure says: $(cache_line "$clone")"
  else
    fail "ccache gone: cmake again and build failed"
    tail -n 5 "$clone/configure.log" "$clone/build.log"
  fi
}

# 3. Two clones share a cache: the second compiles nothing, and its program
# names its own folders, not the first clone's.
case_other_clone() {
  local first=$work/first second=$work/second
  local settings=(CCACHE_DIR="$work/shared-cache")
  configure "$first" "${settings[@]}" && build "$first" "${settings[@]}" || { fail "other clone: the first build failed"; return; }
  configure "$second" "${settings[@]}" || { fail "other clone: configure failed"; return; }
  env "${settings[@]}" "$ccache" --zero-stats >/dev/null
  build "$second" "${settings[@]}" || { fail "other clone: the second build failed"; return; }
  local hits
  hits=$(env "${settings[@]}" "$ccache" --print-stats | awk -F'\t' '$1 ~ /^direct_cache_hit$|^preprocessed_cache_hit$/ { n += $2 } END { print n + 0 }')
  [[ $hits -ge 1 ]] || fail "other clone: the second build compiled anew (no cache hit)"
  if grep -q -a -F -- "$first" "$second/build/small"; then
    fail "other clone: the second program names the first clone's folder $first"
  elif ! readelf --debug-dump=info "$second/build/small" 2>/dev/null | grep -q "DW_AT_comp_dir.*\./build"; then
    fail "other clone: the program's compile folder is not named relative to its clone"
  else
    passed=$((passed + 1))
  fi
}

case_unwritable_folder
case_ccache_gone
case_other_clone
echo "$passed passed, $failed failed"
((failed == 0))
