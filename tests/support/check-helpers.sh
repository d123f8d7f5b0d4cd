# Sourced by the checks written in bash: a scratch folder, $work, removed on
# exit, and the list of problems that finish reports.
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export XDG_RUNTIME_DIR=$work/runtime # keeps Qt's notice about it off standard error
mkdir -m 700 "$XDG_RUNTIME_DIR"

problems=()

# Fails naming every problem found, or succeeds saying $1.
finish() {
    if ((${#problems[@]})); then
        printf 'FAIL: %s\n' "${problems[@]}"
        exit 1
    fi
    echo "$1"
}
