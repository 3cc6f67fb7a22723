#!/bin/sh
# Builds the Debian package from a finished build tree, unpacks it into a scratch root and runs
# the programs from there: the command-line tool's help, a configuration file read from the
# packaged simulator, and the print-out of that file to PDF.
# Usage: PackageTest.sh BUILD_DIR
set -eu

build=$1
scratch=$(mktemp -d "${TMPDIR:-/tmp}/rv6200-package-XXXXXX")
sim_pid=
finish() {
    status=$?
    if [ -n "$sim_pid" ]; then
        kill "$sim_pid" 2>/dev/null || true
        wait "$sim_pid" 2>/dev/null || true
    fi
    if [ "$status" -eq 0 ]; then
        rm -rf "$scratch"
    else
        echo "kept scratch folder $scratch" >&2
    fi
    exit "$status"
}
trap finish EXIT
fail() {
    echo "FAIL: $*" >&2
    exit 1
}

# Nothing the programs do may reach the person's own settings.
export HOME="$scratch/home" XDG_CONFIG_HOME="$scratch/home/.config"
mkdir -p "$XDG_CONFIG_HOME"

cpack -G DEB --config "$build/CPackConfig.cmake" -B "$scratch/package" >"$scratch/cpack.log" 2>&1 \
    || { cat "$scratch/cpack.log" >&2; fail "cpack -G DEB"; }
set -- "$scratch"/package/rv6200_*.deb
[ -f "$1" ] || fail "no rv6200_*.deb in $scratch/package"
deb=$1

depends=$(dpkg-deb -f "$deb" Depends)
for lib in libqt6core6 libqt6gui6 libqt6widgets6 libqt6printsupport6 libstdc++6 libc6; do
    case ", $depends," in
        *", $lib "* | *", $lib,"*) ;;
        *) fail "Depends lacks $lib: $depends" ;;
    esac
done

root=$scratch/root
dpkg -x "$deb" "$root"
for file in usr/bin/rv6200 usr/bin/rv6200-cli usr/bin/rv6200-sim \
            usr/share/applications/rv6200.desktop usr/share/mime/packages/rv6200.xml \
            usr/share/icons/hicolor/scalable/apps/rv6200.svg \
            usr/share/icons/hicolor/scalable/mimetypes/application-x-rv6200-configuration.svg \
            usr/share/man/man1/rv6200.1.gz usr/share/man/man1/rv6200-cli.1.gz \
            usr/share/man/man1/rv6200-sim.1.gz; do
    [ -f "$root/$file" ] || fail "the package does not install /$file"
done
for page in "$root"/usr/share/man/man1/*.1.gz; do
    gzip -t "$page" || fail "$page is not a gzip file"
done

# The programs must run on the system's libraries alone, not on anything in the build tree.
for program in rv6200 rv6200-cli rv6200-sim; do
    if ldd "$root/usr/bin/$program" | grep -q 'not found'; then
        fail "$program needs a library that is not installed"
    fi
done

bin=$root/usr/bin
"$bin/rv6200-cli" --help >"$scratch/help.txt" || fail "rv6200-cli --help exited with $?"
grep -q '^Usage: rv6200-cli' "$scratch/help.txt" || fail "rv6200-cli --help printed no usage"

# A small installation on the packaged simulator; its first line is the terminal to use.
"$bin/rv6200-sim" --modules 0@0.22,3@0.18 >"$scratch/sim.out" 2>"$scratch/sim.err" &
sim_pid=$!
tries=0
until [ -s "$scratch/sim.out" ]; do
    kill -0 "$sim_pid" 2>/dev/null || { cat "$scratch/sim.err" >&2; fail "rv6200-sim ended"; }
    tries=$((tries + 1))
    [ "$tries" -le 600 ] || fail "rv6200-sim printed no device within a minute"
    sleep 0.1
done
device=$(head -n 1 "$scratch/sim.out")
"$bin/rv6200-cli" --device "$device" read -o "$scratch/plant.rvc" 2>"$scratch/read.err" \
    || { cat "$scratch/read.err" >&2; fail "rv6200-cli read exited with $?"; }
kill "$sim_pid"
wait "$sim_pid" 2>/dev/null || true
sim_pid=

"$bin/rv6200" --print-to-pdf "$scratch/plant.pdf" --module 3 "$scratch/plant.rvc" \
    2>"$scratch/print.err" || { cat "$scratch/print.err" >&2; fail "rv6200 --print-to-pdf exited with $?"; }
[ "$(head -c 5 "$scratch/plant.pdf")" = "%PDF-" ] || fail "plant.pdf is not a PDF file"
echo "package $(basename "$deb") installs and runs"
