#!/usr/bin/env bash
# Formats the C++ and QML sources, or with --check lists those that are not formatted.
# usage: format.sh [--check] [FILE...]
set -euo pipefail
cd "$(dirname "$0")/.."

export check=false
if [[ ${1-} == --check ]]; then
    check=true
    shift
fi

format_one() {
    local formatted
    case $1 in
    *.qml) formatted=$(/usr/lib/qt6/bin/qmlformat "$1") ;;
    *.cpp | *.h) formatted=$(clang-format-19 "$1") ;;
    *) return 0 ;;
    esac
    if [[ -z $formatted ]]; then
        echo "$1 cannot be parsed" >&2
        return 1
    elif [[ $formatted == "$(<"$1")" ]]; then
        return 0
    elif $check; then
        echo "$1 is not formatted; run make format" >&2
        return 1
    fi
    printf '%s\n' "$formatted" >"$1"
}
export -f format_one

if (($#)); then printf '%s\0' "$@"; else find src tests tools assets -type f \( -name '*.cpp' -o -name '*.h' -o -name '*.qml' \) -print0; fi |
    LC_ALL=C.UTF-8 xargs -0 -r -n 1 -P "$(nproc)" bash -c 'format_one "$1"' _
