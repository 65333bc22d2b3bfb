#!/bin/sh
# Each program given links neither FLINT nor GMP (they are loaded at the
# first exact result, core/flint_library.h) and offers none of their function
# names to the libraries it loads, so that FLINT's calls among its own
# functions stay inside FLINT.
#   usage: flint_not_linked.sh PROGRAM...
set -eu
status=0
for program in "$@"; do
    needed=$(readelf -d "$program" | grep '(NEEDED)')
    # A dynamic section read wrongly must not pass as one without FLINT.
    echo "$needed" | grep -q 'libc\.so' || { echo "$program: no dynamic section read"; exit 2; }
    if echo "$needed" | grep -E 'libflint|libgmp'; then
        echo "$program links FLINT or GMP"
        status=1
    fi
    exported=$(readelf --dyn-syms -W "$program" | awk '$7 != "UND" { print $8 }' |
        grep -E '^(_?fmpz|_?fmpq|flint_|__gmp)' || true)
    if [ -n "$exported" ]; then
        echo "$program exports FLINT's names: $exported"
        status=1
    fi
done
exit $status
