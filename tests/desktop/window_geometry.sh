#!/usr/bin/env bash
# Drives the real program window on a virtual 1280 x 800 screen under the
# openbox window manager, the way a user restarts, maximises and closes it,
# and checks where the window manager's frame ends up:
#   - ten starts from a stored position and size open the frame exactly there,
#     and the file still holds it afterwards (closing with Alt+F4 and Alt+X);
#   - a restart keeps the place the window manager chose when there was no file;
#   - a window closed maximised comes back maximised, and unmaximising it
#     gives a window smaller than the screen, fully on it;
#   - ten rounds of closing maximised, starting, unmaximising and closing
#     keep the normal frame to the pixel;
#   - a stored size larger than the screen, the default size at twice the
#     scale, and an input panel stored on a large screen opened at twice the
#     scale open fully on the screen, title bar included.
# Positions and sizes are those of the frame, read from the X server itself.
#
# usage: window_geometry.sh PROGRAM
# Prints one line per check and "N passed, N failed"; exits 1 when a check
# fails, 2 when the harness cannot run, 0 (skipped) without Xvfb or openbox.
# KOVRIN_GEOMETRY_SHOTS=DIR saves pictures of the screen there (needs import
# from imagemagick).
set -uo pipefail

program=${1:?usage: window_geometry.sh PROGRAM}
if [ ! -x "$program" ]; then
    echo "window geometry: no program at $program" >&2
    exit 2
fi
for tool in Xvfb openbox; do
    if ! command -v "$tool" >/dev/null; then
        echo "window geometry: skipped, $tool is not installed (scripts/install-deps.sh installs it)"
        exit 0
    fi
done
for tool in xdotool xwininfo xprop; do
    if ! command -v "$tool" >/dev/null; then
        echo "window geometry: $tool is missing (scripts/install-deps.sh installs it)" >&2
        exit 2
    fi
done

work=$(mktemp -d "${TMPDIR:-/tmp}/kovrin-geometry.XXXXXX")
xvfb_pid=""
wm_pid=""
app_pid=""

stop_process() {
    local pid=$1
    [ -n "$pid" ] || return 0
    kill "$pid" 2>/dev/null || return 0
    for _ in $(seq 20); do
        kill -0 "$pid" 2>/dev/null || break
        sleep 0.1
    done
    kill -9 "$pid" 2>/dev/null
    wait "$pid" 2>/dev/null
}

cleanup() {
    stop_process "$app_pid"
    stop_process "$wm_pid"
    stop_process "$xvfb_pid"
    rm -rf "$work"
}
trap cleanup EXIT
trap 'exit 2' INT TERM

fail_setup() {
    echo "window geometry: $*" >&2
    exit 2
}

# Nothing of the caller's desktop may take part: a display of our own, our
# own settings folders, and the real window system rather than offscreen.
unset DISPLAY WAYLAND_DISPLAY QT_SCALE_FACTOR QT_SCREEN_SCALE_FACTORS QT_AUTO_SCREEN_SCALE_FACTOR
export QT_QPA_PLATFORM=xcb
export HOME="$work/home" XDG_CONFIG_HOME="$work/home/.config" XDG_RUNTIME_DIR="$work/runtime"
mkdir -p "$XDG_CONFIG_HOME" "$XDG_RUNTIME_DIR"
chmod 700 "$XDG_RUNTIME_DIR"

# -displayfd lets the server pick a free display number, so runs side by
# side do not collide.
Xvfb -displayfd 3 -screen 0 1280x800x24 -nolisten tcp 3>"$work/display" >"$work/xvfb.log" 2>&1 &
xvfb_pid=$!
for _ in $(seq 100); do
    [ -s "$work/display" ] && break
    kill -0 "$xvfb_pid" 2>/dev/null || break
    sleep 0.1
done
[ -s "$work/display" ] || fail_setup "Xvfb did not start: $(cat "$work/xvfb.log")"
export DISPLAY=":$(tr -d '[:space:]' <"$work/display")"

# The keys a user has under any desktop: Alt+F4 closes, Super+Up and
# Super+Down maximise and restore.
cat >"$work/rc.xml" <<'EOF'
<?xml version="1.0" encoding="UTF-8"?>
<openbox_config xmlns="http://openbox.org/3.4/rc">
  <focus><focusNew>yes</focusNew></focus>
  <placement><policy>Smart</policy><center>yes</center></placement>
  <desktops><number>1</number></desktops>
  <keyboard>
    <keybind key="A-F4"><action name="Close"/></keybind>
    <keybind key="W-Up"><action name="Maximize"/></keybind>
    <keybind key="W-Down"><action name="Unmaximize"/></keybind>
  </keyboard>
</openbox_config>
EOF
openbox --config-file "$work/rc.xml" >"$work/openbox.log" 2>&1 &
wm_pid=$!
for _ in $(seq 100); do
    xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && break
    kill -0 "$wm_pid" 2>/dev/null || break
    sleep 0.1
done
xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' ||
    fail_setup "openbox did not start: $(cat "$work/openbox.log")"

read -r screen_w screen_h < <(xwininfo -root | awk '/^ *Width:/ {w=$2} /^ *Height:/ {h=$2} END {print w, h}')

passed=0
failed=0
check() { # NAME OK DETAIL
    if [ "$2" = 1 ]; then
        echo "PASS $1: $3"
        passed=$((passed + 1))
    else
        echo "FAIL $1: $3"
        failed=$((failed + 1))
    fi
}

# The program reads the settings file beside its own file, so each scenario
# gets a folder of its own holding a copy of the program.
new_copy() { # NAME -> folder
    local folder="$work/$1"
    mkdir -p "$folder"
    cp "$program" "$folder/kovrin"
    echo "$folder"
}

store_position() { # FOLDER LEFT TOP WIDTH HEIGHT
    printf '[Position]\nLeft=%s\nTop=%s\nWidth=%s\nHeight=%s\n' "$2" "$3" "$4" "$5" >"$1/kovrin.ini"
}

stored_position() { # FOLDER -> "LEFT TOP WIDTH HEIGHT" as the file holds them
    awk -F= '/^\[/ {inside = ($0 ~ /^\[Position\]/)}
             inside && $1 == "Left" {l=$2} inside && $1 == "Top" {t=$2}
             inside && $1 == "Width" {w=$2} inside && $1 == "Height" {h=$2}
             END {gsub(/\r/, "", l); gsub(/\r/, "", t); gsub(/\r/, "", w); gsub(/\r/, "", h); print l, t, w, h}' \
        "$1/kovrin.ini" 2>/dev/null
}

# The window manager puts each client window into a frame window of its own,
# a direct child of the root: that frame is what the user sees.
frame_of() { # WINDOW -> frame window id
    local window=$1 info parent root
    for _ in 1 2 3 4 5 6 7 8; do
        info=$(xwininfo -children -id "$window" 2>/dev/null) || return 1
        root=$(awk '/Root window id:/ {print $4}' <<<"$info")
        parent=$(awk '/Parent window id:/ {print $4}' <<<"$info")
        [ -n "$parent" ] || return 1
        if [ "$parent" = "$root" ]; then
            echo "$window"
            return 0
        fi
        window=$parent
    done
    return 1
}

outer_geometry() { # WINDOW -> "X Y W H" of its frame, border included
    local frame
    frame=$(frame_of "$1") || return 1
    xwininfo -id "$frame" 2>/dev/null | awk '
        /Absolute upper-left X:/ {x=$4} /Absolute upper-left Y:/ {y=$4}
        /^ *Width:/ {w=$2} /^ *Height:/ {h=$2} /Border width:/ {b=$3}
        END {if (w == "") exit 1; print x - b, y - b, w + 2 * b, h + 2 * b}'
}

# Waits until the frame has kept its place and size for 1.5 s: the window
# manager and the program may each move the window once it is on the screen.
settled_geometry() { # WINDOW -> "X Y W H"
    local last="" now same=0
    for _ in $(seq 60); do
        now=$(outer_geometry "$1") || now=""
        if [ -n "$now" ] && [ "$now" = "$last" ]; then
            same=$((same + 1))
            [ "$same" -ge 6 ] && { echo "$now"; return 0; }
        else
            same=0
        fi
        last=$now
        sleep 0.25
    done
    [ -n "$last" ] && echo "$last"
}

is_maximised() { # WINDOW -> 0 when both maximised states are set
    local state
    state=$(xprop -id "$1" _NET_WM_STATE 2>/dev/null)
    grep -q _NET_WM_STATE_MAXIMIZED_VERT <<<"$state" && grep -q _NET_WM_STATE_MAXIMIZED_HORZ <<<"$state"
}

program_windows() {
    xdotool search --onlyvisible --pid "$app_pid" 2>/dev/null
}

maximised_is() { # WINDOW yes|no
    if [ "$2" = yes ]; then is_maximised "$1"; else ! is_maximised "$1"; fi
}

# Super+Up and Super+Down set a state rather than toggle it, so a key press
# the server dropped (the first one sent to a new window sometimes is) can be
# repeated safely.
set_maximised() { # WINDOW yes|no
    local keys=super+Up
    [ "$2" = no ] && keys=super+Down
    for _ in 1 2 3 4; do
        timeout 5 xdotool windowactivate --sync "$1" >/dev/null 2>&1
        xdotool key "$keys"
        for _ in $(seq 10); do
            maximised_is "$1" "$2" && return 0
            sleep 0.1
        done
    done
    return 1
}

window=""
start_program() { # WHAT FOLDER [VAR=VALUE...]; sets window, app_pid
    local what=$1 folder=$2
    shift 2
    window=""
    env "$@" "$folder/kovrin" >>"$work/program.log" 2>&1 &
    app_pid=$!
    window=$(timeout 20 xdotool search --sync --onlyvisible --pid "$app_pid" 2>/dev/null | head -n 1)
    if [ -z "$window" ]; then
        check "$what" 0 "no window within 20 s; the program said: $(tail -n 5 "$work/program.log" | tr '\n' ' ')"
        stop_process "$app_pid"
        app_pid=""
        return 1
    fi
}

# Closes the window as a user does and waits for the program to end. A
# question left on the screen keeps it running; that counts as a failure.
close_program() { # WHAT KEYS (alt+F4 for the window manager, alt+x for the program)
    local what=$1 keys=$2
    timeout 5 xdotool windowactivate --sync "$window" >/dev/null 2>&1
    xdotool key "$keys"
    for tick in $(seq 100); do
        kill -0 "$app_pid" 2>/dev/null || { wait "$app_pid" 2>/dev/null; app_pid=""; return 0; }
        # A key the server dropped is pressed again, but only while no
        # other window of the program (a question) has come up.
        if [ $((tick % 30)) -eq 0 ] && [ "$(program_windows | wc -l)" -le 1 ]; then
            timeout 5 xdotool windowactivate --sync "$window" >/dev/null 2>&1
            xdotool key "$keys"
        fi
        sleep 0.1
    done
    check "$what" 0 "the program still ran 10 s after $keys, $(program_windows | wc -l) window(s) open"
    shoot still-open
    stop_process "$app_pid"
    app_pid=""
    return 1
}

shoot() { # NAME
    [ -n "${KOVRIN_GEOMETRY_SHOTS:-}" ] && command -v import >/dev/null || return 0
    mkdir -p "$KOVRIN_GEOMETRY_SHOTS"
    import -window root "$KOVRIN_GEOMETRY_SHOTS/$1.png" && echo "     picture: $KOVRIN_GEOMETRY_SHOTS/$1.png"
}

fits_screen() { # "X Y W H" -> 0 when the whole frame is on the screen
    local x y w h
    read -r x y w h <<<"$1"
    [ -n "$h" ] && [ "$x" -ge 0 ] && [ "$y" -ge 0 ] && [ $((x + w)) -le "$screen_w" ] && [ $((y + h)) -le "$screen_h" ]
}

# A restored window is on the screen and leaves some of it uncovered.
is_normal() { # "X Y W H"
    local x y w h
    read -r x y w h <<<"$1"
    fits_screen "$1" && [ "$w" -lt "$screen_w" ] && [ "$h" -lt "$screen_h" ]
}

shown() { # "X Y W H" -> "W x H at X,Y"
    local x y w h
    read -r x y w h <<<"$1"
    echo "${w}x${h} at ${x},${y}"
}

ok() { "$@" && echo 1 || echo 0; }

echo "== window geometry on a ${screen_w}x${screen_h} screen ($DISPLAY) under openbox"

# Ten starts from one stored position and size, closed alternately through
# the window manager and with the program's own key.
folder=$(new_copy restarts)
stored="100 60 807 388"
store_position "$folder" $stored
for start in $(seq 10); do
    keys=alt+F4
    [ $((start % 2)) -eq 0 ] && keys=alt+x
    start_program "start $start" "$folder" || break
    geometry=$(settled_geometry "$window")
    check "start $start from the stored $(shown "$stored")" "$(ok test "$geometry" = "$stored")" "frame $(shown "$geometry")"
    close_program "close $start with $keys" "$keys" || break
done
check "stored position after ten starts" "$(ok test "$(stored_position "$folder")" = "$stored")" \
    "the file holds $(shown "$(stored_position "$folder")"), was $(shown "$stored")"

# Without a settings file the window manager places the window; the next
# start must keep that place.
folder=$(new_copy first-start)
if start_program "first start without settings" "$folder"; then
    first=$(settled_geometry "$window")
    if close_program "close after the first start" alt+F4 &&
        start_program "restart after the first start" "$folder"; then
        again=$(settled_geometry "$window")
        check "restart after a first start without settings" "$(ok test "$again" = "$first")" \
            "first $(shown "$first"), then $(shown "$again")"
        close_program "close after the restart" alt+F4
    fi
fi

# Maximised through the window manager, closed, started again.
folder=$(new_copy maximised)
store_position "$folder" 100 60 807 388
if start_program "start before maximising" "$folder"; then
    normal=$(settled_geometry "$window")
    if ! set_maximised "$window" yes; then
        check "maximise through the window manager" 0 "the window manager did not maximise the window"
        close_program "close after maximising failed" alt+F4
    else
        maximised=$(settled_geometry "$window")
        if close_program "close while maximised" alt+F4 &&
            start_program "restart after closing maximised" "$folder"; then
            again=$(settled_geometry "$window")
            check "restart after closing maximised" "$(ok is_maximised "$window")" \
                "maximised state $(is_maximised "$window" && echo set || echo not set), frame $(shown "$again")"
            check "maximised frame after the restart" "$(ok test "$again" = "$maximised")" \
                "frame $(shown "$again"), before the close $(shown "$maximised")"
            set_maximised "$window" no
            restored=$(settled_geometry "$window")
            check "unmaximise after the restart gives a normal window" "$(ok is_normal "$restored")" \
                "frame $(shown "$restored"), before maximising $(shown "$normal")"
            close_program "close after unmaximising" alt+F4
        fi
    fi
fi

# Ten rounds of closing maximised, starting, unmaximising and closing
# again: the window comes back where and as large as it was before the first.
folder=$(new_copy maximise-rounds)
stored="100 60 807 388"
store_position "$folder" $stored
for round in $(seq "${KOVRIN_GEOMETRY_ROUNDS:-10}"); do
    start_program "round $round: start" "$folder" || break
    settled_geometry "$window" >/dev/null
    set_maximised "$window" yes || { check "round $round: maximise" 0 "not maximised"; close_program "round $round: close" alt+F4; break; }
    settled_geometry "$window" >/dev/null
    close_program "round $round: close maximised" alt+F4 || break
    start_program "round $round: start maximised" "$folder" || break
    settled_geometry "$window" >/dev/null
    set_maximised "$window" no || { check "round $round: unmaximise" 0 "still maximised"; close_program "round $round: close" alt+F4; break; }
    restored=$(settled_geometry "$window")
    [ "$restored" = "$stored" ] || { check "round $round: unmaximised frame" 0 "frame $(shown "$restored"), stored $(shown "$stored")"; close_program "round $round: close" alt+F4; break; }
    close_program "round $round: close normal" alt+F4 || break
done
check "normal frame after ${KOVRIN_GEOMETRY_ROUNDS:-10} maximise rounds" "$(ok test "$(stored_position "$folder")" = "$stored")" \
    "the file holds $(shown "$(stored_position "$folder")"), was $(shown "$stored")"

# A stored size far larger than the screen, partly off it.
folder=$(new_copy oversized)
store_position "$folder" -500 -400 3000 2000
if start_program "start with an oversized stored size" "$folder"; then
    geometry=$(settled_geometry "$window")
    check "stored 3000x2000 at -500,-400 opens on the screen" "$(ok fits_screen "$geometry")" \
        "frame $(shown "$geometry") on ${screen_w}x${screen_h}"
    shoot oversized
    close_program "close after the oversized start" alt+F4
fi

# The default size at twice the scale is wider than the screen.
folder=$(new_copy scaled)
if start_program "start at scale 2" "$folder" QT_SCALE_FACTOR=2; then
    geometry=$(settled_geometry "$window")
    check "default size at scale 2 opens on the screen" "$(ok fits_screen "$geometry")" \
        "frame $(shown "$geometry") on ${screen_w}x${screen_h}"
    shoot scaled
    close_program "close after the scale 2 start" alt+F4
fi

# The height of the input panel stored on a large screen, at twice the
# scale on a small one: the window still fits the screen.
folder=$(new_copy scaled-input-height)
printf '[Position]\nLeft=10\nTop=10\nWidth=900\nHeight=700\nInpHeight=383\n' >"$folder/kovrin.ini"
if start_program "start at scale 2 with a tall input panel" "$folder" QT_SCALE_FACTOR=2; then
    geometry=$(settled_geometry "$window")
    check "stored input height 383 at scale 2 opens on the screen" "$(ok fits_screen "$geometry")" \
        "frame $(shown "$geometry") on ${screen_w}x${screen_h}"
    close_program "close after the tall input start" alt+F4
fi

echo "$passed passed, $failed failed"
[ "$failed" -eq 0 ] && [ "$passed" -gt 0 ]
