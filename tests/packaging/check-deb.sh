#!/usr/bin/env bash
# Builds the Debian package with cpack and checks it as a user's machine
# would meet it: its control data (name, architecture, and a versioned
# dependency for every library the programs link and for the SVG icon plugin),
# lintian's verdict, its file list (the programs in /usr/bin, their files in
# /usr/share/lumora without the help examples' test fixtures, the windows'
# translations, the desktop
# entry, file types, AppStream metadata, icons, manual pages, copyright and
# changelog), and, unpacked into a scratch root with dpkg -x, that the desktop
# files pass their validators, the programs are hardened, and lumora-cli runs a
# shipped script and finds the placeholder picture in the share folder beside
# its bin folder.
#
# Usage: check-deb.sh BUILD_DIR SOURCE_DIR
set -uo pipefail

build=$1
source_dir=$2
source "$source_dir/tests/support/check-helpers.sh"

fail_now() {
    echo "FAIL: $1"
    exit 1
}

cpack --config "$build/CPackConfig.cmake" -G DEB -B "$work/package" >"$work/cpack.log" 2>&1 ||
    { cat "$work/cpack.log"; fail_now "cpack could not build the package"; }
debs=("$work"/package/*.deb)
((${#debs[@]} == 1)) && [[ -f ${debs[0]} ]] || fail_now "cpack built ${#debs[@]} packages, not one .deb"
deb=${debs[0]}

# Control data.
[[ $(dpkg-deb -f "$deb" Package) == lumora ]] || problems+=("the package is not named lumora")
[[ $(dpkg-deb -f "$deb" Architecture) == "$(dpkg --print-architecture)" ]] ||
    problems+=("the package's architecture is not this machine's")
depends=$(dpkg-deb -f "$deb" Depends)
depends_on() {
    [[ ", $depends," == *", $1"[\ ,]* ]]
}
for package in fonts-liberation "$(dpkg -S '*/iconengines/libqsvgicon.so' | head -n 1 | cut -d: -f1)"; do
    depends_on "$package" || problems+=("Depends lacks $package: $depends")
done
# dpkg-shlibdeps names the lowest versions of the libraries that will do.
for package in libc6 libqt6core6; do
    [[ ", $depends," == *", $package (>= "* ]] || problems+=("Depends has no version of $package: $depends")
done

# lintian, in Debian's default profile: no errors, no warnings. Its hardening
# tags are read at every level, as some are only informational.
if ! lintian --display-info --fail-on none "$deb" >"$work/lintian" 2>"$work/lintian.err"; then
    cat "$work/lintian.err"
    problems+=("lintian could not check the package")
elif grep -E '^[EW]: |^I: [^ ]+: hardening-' "$work/lintian"; then
    problems+=("lintian finds the problems above")
fi

# File list: everything under /usr, and what the programs need there.
dpkg-deb -c "$deb" | sed -E 's/^([^ ]+ +){5}//; s/ -> .*//' >"$work/files"
if grep -v -E '^\./(usr/.*)?$' "$work/files"; then
    problems+=("the package installs outside /usr")
fi
if grep -E '^\./usr/local/' "$work/files"; then
    problems+=("the package installs into /usr/local")
fi
icon_sizes=(16 22 24 32 48 64 128 256)
expected=(./usr/bin/lumora ./usr/bin/lumora-cli ./usr/share/lumora/bird.png
    ./usr/share/applications/lumora.desktop ./usr/share/icons/hicolor/scalable/apps/lumora.svg
    ./usr/share/mime/packages/lumora.xml ./usr/share/metainfo/example.varnholt.Lumora.metainfo.xml
    ./usr/share/man/man1/lumora.1.gz ./usr/share/man/man1/lumora-cli.1.gz
    ./usr/share/doc/lumora/copyright ./usr/share/doc/lumora/changelog.gz)
for size in "${icon_sizes[@]}"; do
    expected+=("./usr/share/icons/hicolor/${size}x$size/apps/lumora.png")
done
for script in "$source_dir"/Scripts/*.pas; do
    expected+=("./usr/share/lumora/Scripts/$(basename "$script")")
done
for page in "$source_dir"/help/*.html; do
    expected+=("./usr/share/lumora/help/$(basename "$page")")
done
for translation in "$source_dir"/translations/*.ts; do
    expected+=("./usr/share/lumora/translations/$(basename "${translation%.ts}").qm")
done
for file in "${expected[@]}"; do
    grep -qxF "$file" "$work/files" || problems+=("the package lacks $file")
done
# The examples' expected output and input are the help tests' fixtures.
if grep -E '^\./usr/share/lumora/help/.*\.(out|err|in)$' "$work/files"; then
    problems+=("the package installs the help examples' test fixtures above")
fi
# lumora-cli loads what needs Qt from its library folder: the drawing half of
# `render` and the form reader of `run --form`. In the multiarch folder, it
# needs no ldconfig run when installed (lintian's maintscript-calls-ldconfig).
modules=()
multiarch=$(dpkg-architecture --query DEB_HOST_MULTIARCH)
for name in lumora-render lumora-forms; do
    module=$(grep -xF "./usr/lib/$multiarch/lumora/$name.so" "$work/files")
    if [[ -n $module ]]; then
        modules+=("${module#./}")
    else
        problems+=("the package lacks ./usr/lib/$multiarch/lumora/$name.so")
    fi
done

# Unpacked into a scratch root.
root=$work/root
dpkg -x "$deb" "$root" || fail_now "dpkg -x cannot unpack the package"
# The files below are checked where the package has them; the file list above
# names those it lacks.
installed() {
    [[ -f $root/$1 ]]
}

# The desktop entry starts lumora on the file opened with it, and offers it
# for the file types the package registers.
entry=$root/usr/share/applications/lumora.desktop
mime=$root/usr/share/mime/packages/lumora.xml
if installed usr/share/applications/lumora.desktop; then
    grep -qx 'Exec=lumora %f' "$entry" && grep -qx 'Icon=lumora' "$entry" ||
        problems+=("the desktop entry does not start lumora on a file, with its icon")
    desktop-file-validate "$entry" || problems+=("desktop-file-validate rejects the desktop entry")
fi
if installed usr/share/applications/lumora.desktop && installed usr/share/mime/packages/lumora.xml; then
    registered=$(grep -o '<mime-type type="[^"]*"' "$mime" | cut -d'"' -f2 | sort | paste -sd';')
    offered=$(sed -n 's/^MimeType=//p' "$entry" | tr ';' '\n' | grep . | sort | paste -sd';')
    [[ -n $registered && $registered == "$offered" ]] ||
        problems+=("the desktop entry offers lumora for '$offered', the package registers '$registered'")
fi

# Each file type is known by its name and by the first line the program
# writes and checks.
project_line=$(sed -n 's/.*Marker = QStringLiteral("\(.*\)");/\1/p' "$source_dir/project/ProjectFile.h")
form_line=$(sed -n 's/.*HeaderLine = QStringLiteral("\(.*\)");/\1/p' "$source_dir/designer/model/FormFile.h")
for type in "x-lumora-project *.qvp $project_line" "x-lumora-form *.form $form_line"; do
    installed usr/share/mime/packages/lumora.xml || break
    read -r name glob line <<<"$type"
    [[ -n $line ]] || problems+=("no first line found in the source for $name")
    awk -v type="application/$name" -v glob="$glob" -v line="$line" '
        index($0, "<mime-type type=\"" type "\"") { inside = 1 }
        inside && index($0, "<glob pattern=\"" glob "\"") { globbed = 1 }
        inside && index($0, "value=\"" line) { magic = 1 }
        inside && /<\/mime-type>/ { inside = 0 }
        END { exit !(globbed && magic) }' "$mime" ||
        problems+=("the file type $name lacks the name $glob or the first line \"$line\"")
done

# What software centres read.
metainfo=usr/share/metainfo/example.varnholt.Lumora.metainfo.xml
if installed "$metainfo"; then
    if ! appstreamcli validate --no-net "$root/$metainfo" >"$work/appstream" 2>&1 ||
        grep -qE '^[EW]: ' "$work/appstream"; then
        cat "$work/appstream"
        problems+=("appstreamcli rejects the AppStream metadata")
    fi
fi

# The icon in every size it claims.
for size in "${icon_sizes[@]}"; do
    icon=usr/share/icons/hicolor/${size}x$size/apps/lumora.png
    installed "$icon" || continue
    [[ $(file "$root/$icon") == *"PNG image data, $size x $size,"* ]] ||
        problems+=("the ${size}x$size icon is not a PNG of that size")
done

# The manual pages render without a warning.
for page in lumora lumora-cli; do
    installed "usr/share/man/man1/$page.1.gz" || continue
    warnings=$(LC_ALL=C.UTF-8 MANROFFSEQ='' MANWIDTH=80 man --warnings -E UTF-8 -l "$root/usr/share/man/man1/$page.1.gz" 2>&1 >/dev/null)
    [[ -z $warnings ]] || problems+=("man warns about $page.1: $warnings")
    zgrep -q "^\.SH NAME" "$root/usr/share/man/man1/$page.1.gz" || problems+=("$page.1 has no NAME section")
done

# Every library the programs link comes from a package the package depends on.
for program in usr/bin/lumora usr/bin/lumora-cli "${modules[@]}"; do
    while read -r library; do
        # "libX.so => /path (addr)", or "/path (addr)" for the dynamic loader.
        path=$(ldd "$root/$program" | awk -v l="$library" '
            $1 == l { print $3; exit }
            { n = split($1, part, "/"); if (n > 1 && part[n] == l) { print $1; exit } }')
        owner=
        for candidate in "$path" "/usr$path" "$(readlink -f "$path")"; do
            [[ -n $path ]] || break
            owner=$(dpkg -S "$candidate" 2>/dev/null | head -n 1 | cut -d: -f1) && [[ -n $owner ]] && break
        done
        if [[ -z $owner ]]; then
            problems+=("no installed package holds $library, which $program links")
        elif ! depends_on "$owner"; then
            problems+=("$program links $library from $owner, which Depends lacks")
        fi
    done < <(objdump -p "$root/$program" | awk '$1 == "NEEDED" { print $2 }')
done

# Hardened as Debian builds programs: position-independent executables,
# relocations read-only and bound at start-up, a stack protector.
for program in usr/bin/lumora usr/bin/lumora-cli "${modules[@]}"; do
    dynamic=$(readelf --dynamic "$root/$program")
    grep -q 'GNU_RELRO' < <(readelf --program-headers "$root/$program") ||
        problems+=("$program has no read-only relocations")
    grep -qE '\(FLAGS\) .*BIND_NOW|\(FLAGS_1\) .*NOW' <<<"$dynamic" ||
        problems+=("$program does not bind its symbols at start-up")
    [[ $program != usr/bin/* ]] || grep -qE '\(FLAGS_1\) .*PIE' <<<"$dynamic" ||
        problems+=("$program is not a position-independent executable")
    [[ $(readelf --dyn-syms --wide "$root/$program") == *" __stack_chk_fail@"* ]] ||
        problems+=("$program has no stack protector")
done

# Running a script starts without Qt.
! objdump -p "$root/usr/bin/lumora-cli" | grep -q 'NEEDED.*Qt' ||
    problems+=("lumora-cli links Qt, which running a script need not load")

# The unpacked lumora-cli runs a shipped script on a form...
cli=$root/usr/bin/lumora-cli
form=$source_dir/help/examples/sample.form
if ! "$cli" run "$root/usr/share/lumora/Scripts/MIDP 2.0 Form.pas" --form "$form" >"$work/Form.java" 2>"$work/stderr"; then
    cat "$work/stderr"
    problems+=("the installed lumora-cli cannot run the shipped form generator")
elif ! grep -q 'class Login extends Form' "$work/Form.java"; then
    problems+=("the shipped form generator did not write the form's class")
fi

# ...and finds the placeholder picture in ../share/lumora: its preview equals
# the build tree's, and differs from that of a copy that has no share folder.
picture_form=$source_dir/tests/packaging/placeholder.form
mkdir -p "$work/alone"
cp "$cli" "$work/alone/lumora-cli"
for module in "${modules[@]}"; do cp "$root/$module" "$work/alone/"; done
"$build/bin/lumora-cli" render "$picture_form" -o "$work/build-tree.png" --project "$work" &&
    "$cli" render "$picture_form" -o "$work/installed.png" --project "$work" &&
    "$work/alone/lumora-cli" render "$picture_form" -o "$work/alone.png" --project "$work" ||
    problems+=("lumora-cli render failed")
cmp -s "$work/build-tree.png" "$work/installed.png" ||
    problems+=("the installed lumora-cli draws the placeholder unlike the build tree's")
! cmp -s "$work/installed.png" "$work/alone.png" ||
    problems+=("the preview does not show whether the placeholder picture was found")

finish "The package $(basename "$deb") installs and runs."
