#!/usr/bin/env bash
# Checks that includes between the source folders only run downwards: each
# folder may include its own headers and those of the folders listed for it,
# nothing else of ours; and that the plain C++ folders include no Qt.
# Usage: tools/check-layers.sh [repository root]
set -euo pipefail
cd "${1:-$(dirname "$0")/..}"

# folder -> the folders it may include, lowest layer first.
declare -A allowed=(
    [scripting/engine]=""
    [textio]=""
    [formrules]=""
    [designer/model]="textio formrules"
    [designer/document]="designer/model"
    [designer/preview]="designer/model"
    [designer/phone]="designer/preview designer/model formrules"
    [designer]="designer/document designer/phone designer/preview designer/model"
    [scripting]="scripting/engine"
    [scripting/forms]="scripting designer/model"
    [widgets]=""
    [toolwindows]="widgets designer/document designer/model formrules"
    [project]="toolwindows widgets designer/document designer/model"
    [scriptwindow]="widgets scripting/forms scripting scripting/engine designer/model"
    [mainwindow]="scriptwindow project toolwindows widgets scripting/forms scripting scripting/engine designer designer/document designer/phone designer/preview designer/model"
    [app]="mainwindow scriptwindow project toolwindows widgets scripting/forms scripting scripting/engine designer designer/document designer/phone designer/preview designer/model"
    [cli]="formrules scripting scripting/engine textio"
    [cli/modules]="cli project scripting/forms scripting scripting/engine designer/phone designer/preview designer/model formrules"
)

# The folder an included path belongs to: its nearest listed parent folder.
folder_of() {
    local folder=$1
    while [[ $folder == */* ]]; do
        folder=${folder%/*}
        if [[ -v "allowed[$folder]" ]]; then
            echo "$folder"
            return
        fi
    done
}

# Folders of plain C++: lumora-cli runs scripts without loading Qt.
qt_free=(scripting/engine textio scripting formrules cli)

status=0
for folder in "${qt_free[@]}"; do
    while IFS= read -r file; do
        if grep -qE '^[[:space:]]*#[[:space:]]*include[[:space:]]*<Q' "$file"; then
            echo "$file includes Qt: $folder is plain C++"
            status=1
        fi
    done < <(find "$folder" -maxdepth 1 -type f \( -name '*.h' -o -name '*.cpp' \))
done
for folder in "${!allowed[@]}"; do
    while IFS= read -r file; do
        while IFS= read -r included; do
            target=$(folder_of "$included")
            [[ -z $target || $target == "$folder" ]] && continue
            if [[ " ${allowed[$folder]} " != *" $target "* ]]; then
                echo "$file includes $included: $folder may not use $target"
                status=1
            fi
        done < <(sed -n 's/^[[:space:]]*#[[:space:]]*include[[:space:]]*"\([^"]*\)".*/\1/p' "$file")
    done < <(find "$folder" -maxdepth 1 -type f \( -name '*.h' -o -name '*.cpp' \))
done
if ((status == 0)); then
    echo "Includes run only downwards between the source folders, and the plain ones include no Qt."
fi
exit "$status"
