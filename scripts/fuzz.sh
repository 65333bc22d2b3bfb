#!/usr/bin/env bash
# Builds the libFuzzer targets with clang in build-fuzz and runs each for
# FUZZ_SECONDS (default 60) on a copy of its seed corpus, so the repository's
# corpus is never changed. Exits non-zero on any crash, leak or sanitizer report.
set -euo pipefail

root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="${FUZZ_BUILD_DIR:-$root/build-fuzz}"
seconds="${FUZZ_SECONDS:-60}"

CC=clang-14 CXX=clang++-14 cmake -S "$root" -B "$build" \
    -DKOVRIN_FUZZ=ON -DKOVRIN_UI=OFF -DKOVRIN_BENCH=OFF -DCMAKE_BUILD_TYPE=RelWithDebInfo

targets=(equation_file_fuzz ini_file_fuzz)
[[ -f "$root/fuzz/parse_entry_fuzz.cpp" ]] && targets+=(parse_entry_fuzz)
cmake --build "$build" -j2 --target "${targets[@]}"

work="$(mktemp -d "${TMPDIR:-/tmp}/kovrin-fuzz-XXXXXX")"
trap 'rm -rf "$work"' EXIT

export ASAN_OPTIONS="detect_leaks=1:abort_on_error=1${ASAN_OPTIONS:+:$ASAN_OPTIONS}"
export UBSAN_OPTIONS="halt_on_error=1:print_stacktrace=1${UBSAN_OPTIONS:+:$UBSAN_OPTIONS}"

failed=0
for target in "${targets[@]}"; do
    seeds="$root/fuzz/corpus/${target%_fuzz}"
    corpus="$work/$target/corpus"
    artifacts="$work/$target/artifacts"
    mkdir -p "$corpus" "$artifacts"
    [[ -d "$seeds" ]] && cp -R "$seeds/." "$corpus/"
    echo "== $target: ${seconds}s"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 \
        -artifact_prefix="$artifacts/" "$corpus" >"$work/$target/log" 2>&1; then
        failed=1
        echo "!! $target failed; its last output:"
        tail -n 60 "$work/$target/log"
        if compgen -G "$artifacts/*" >/dev/null; then
            mkdir -p "$build/fuzz-artifacts/$target"
            cp "$artifacts"/* "$build/fuzz-artifacts/$target/"
            echo "!! inputs kept in $build/fuzz-artifacts/$target"
        fi
    else
        grep -E '^(#[0-9]+ *DONE|Done [0-9]+ runs)' "$work/$target/log" | tail -n 1 || true
    fi
done
exit "$failed"
