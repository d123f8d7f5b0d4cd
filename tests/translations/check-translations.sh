#!/usr/bin/env bash
# Checks that each translation holds every text the windows show, and no
# other: lupdate, run on a copy of each .ts as the update-translations target
# runs it, may find no new or changed text (unfinished), no text the sources
# no longer have (vanished), and nothing to warn about (a tr() without a
# class to name its context).
#
# Usage: check-translations.sh LUPDATE SOURCE_DIR SOURCE_LIST
set -uo pipefail

lupdate=$1
source_dir=$2
source_list=$3
source "$source_dir/tests/support/check-helpers.sh"

for ts in "$source_dir"/translations/*.ts; do
    name=$(basename "$ts")
    copy=$work/$name
    cp "$ts" "$copy"
    if ! "$lupdate" -silent -locations none -I "$source_dir" "@$source_list" -ts "$copy" >"$work/lupdate.log" 2>&1; then
        cat "$work/lupdate.log"
        problems+=("lupdate cannot update $name")
        continue
    fi
    if [[ -s $work/lupdate.log ]]; then
        cat "$work/lupdate.log"
        problems+=("lupdate warns about the sources of $name (above)")
    fi
    # Names each message whose translation is missing or left over, by its
    # source text's first line.
    while IFS= read -r text; do
        problems+=("$name: $text")
    done < <(awk '
        /<source>/ { text = $0; sub(/.*<source>/, "", text); sub(/<\/source>.*/, "", text) }
        /<translation type="unfinished"/ { print "not translated: " text }
        /<translation type="(vanished|obsolete)"/ { print "no longer in the sources: " text }' "$copy")
done

((${#problems[@]})) && problems+=("build the update-translations target, then translate what it marks unfinished")
finish "Every text of the windows is translated."
