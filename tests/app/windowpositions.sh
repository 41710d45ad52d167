#!/usr/bin/env bash
# Drives the program on a real X server with a window manager, as a pupil
# would, and checks that windows stay where they were put: the quadratic
# window opened from the functions menu is centred and does not move when
# the graph is used, when «Показать решение» grows it or when a context menu
# opens, and every context menu opens at the pointer. The sequence is run
# ROUNDS times (20 by default) in one program.
#
#   windowpositions.sh <solvika program> [rounds]
#
# Exits 77 (skipped) with the reason when Xvfb, openbox or xdotool is missing.
set -u

program=$1
rounds=${2:-20}

for tool in Xvfb openbox xdotool; do
    if ! command -v "$tool" >/dev/null 2>&1; then
        echo "SKIPPED: $tool is not installed (tools/setup.sh installs it)"
        exit 77
    fi
done

work=$(mktemp -d)
pids=()
cleanup() {
    for pid in "${pids[@]}"; do
        kill "$pid" 2>/dev/null
    done
    wait 2>/dev/null
    rm -rf "$work"
}
trap cleanup EXIT

fail() {
    echo "FAIL: $*"
    if [ -n "${DISPLAY:-}" ] && command -v import >/dev/null 2>&1 && [ -n "${SOLVIKA_SHOTS_DIR:-}" ]; then
        import -window root "$SOLVIKA_SHOTS_DIR/windowpositions-failure.png" 2>/dev/null
    fi
    exit 1
}

# Waits (up to 20 s) until the command succeeds.
wait_until() {
    local tries=400
    until "$@"; do
        tries=$((tries - 1))
        [ "$tries" -gt 0 ] || return 1
        sleep 0.05
    done
}

# A display of our own, chosen by the server.
Xvfb -displayfd 3 -screen 0 1366x768x24 -nolisten tcp 3>"$work/display" 2>"$work/xvfb.log" &
pids+=($!)
wait_until test -s "$work/display" || fail "Xvfb did not start: $(cat "$work/xvfb.log")"
export DISPLAY=":$(head -n 1 "$work/display")"
openbox --startup "touch $work/wm" >"$work/openbox.log" 2>&1 &
pids+=($!)
wait_until test -e "$work/wm" || fail "openbox did not start"

mkdir -p "$work/home"
HOME="$work/home" XDG_CONFIG_HOME="$work/home/.config" "$program" >"$work/solvika.log" 2>&1 &
app=$!
pids+=("$app")

visible() { xdotool search --onlyvisible --pid "$app" 2>/dev/null; }

# X, Y, WIDTH, HEIGHT of a window as the X server has it.
read_geometry() {
    unset X Y WIDTH HEIGHT
    eval "$(xdotool getwindowgeometry --shell "$1" 2>/dev/null)"
    [ -n "${X:-}" ]
}

# The visible window of the given width, or of the given height when the
# width is 0 (the program's windows have fixed sizes; the functions menu is
# as wide as its links in the installed font); prints its id.
find_window() {
    local id
    for id in $(visible); do
        if read_geometry "$id" && { [ "$WIDTH" -eq "$1" ] || { [ "$1" -eq 0 ] && [ "$HEIGHT" -eq "$2" ]; }; }; then
            echo "$id"
            return 0
        fi
    done
    return 1
}

wanted_width=0
wanted_height=0
found=""
found_window() { found=$(find_window "$wanted_width" "$wanted_height"); }

# Waits for the visible window of that width; prints its id.
window_of_width() {
    wanted_width=$1
    wanted_height=0
    wait_until found_window || fail "$2 did not appear"
    echo "$found"
}

# Waits for the visible window of that height; prints its id.
window_of_height() {
    wanted_width=0
    wanted_height=$1
    wait_until found_window || fail "$2 did not appear"
    echo "$found"
}

is_hidden() { ! visible | grep -qx "$1"; }

click() { xdotool mousemove --window "$1" "$2" "$3" click "${4:-1}"; }

main=$(window_of_width 596 "the main window")

near() { [ $(($1 - $2)) -le 2 ] && [ $(($2 - $1)) -le 2 ]; }

# The quadratic window stands where it stood first.
check_place() {
    read_geometry "$quadratic" || fail "round $round: the quadratic window is gone ($1)"
    near "$X" "$placeX" && near "$Y" "$placeY" \
        || fail "round $round: the quadratic window moved to $X,$Y from $placeX,$placeY ($1)"
}

# The window shown since "before" was taken, in "popup".
popup=""
before=""
new_window() {
    popup=$(comm -13 <(echo "$before") <(visible | sort) | head -n 1)
    [ -n "$popup" ]
}

grown() { read_geometry "$quadratic" && [ "$HEIGHT" -gt 297 ]; }

quadratic=""
for round in $(seq 1 "$rounds"); do
    click "$main" 28 40
    menu=$(window_of_height 347 "round $round: the functions menu")
    click "$menu" 60 82
    quadratic=$(window_of_width 483 "round $round: the quadratic window")
    if [ "$round" -eq 1 ]; then
        wait_until read_geometry "$quadratic"
        # Centred on the screen (no panels: the whole screen is available).
        placeX=$(((1366 - 483) / 2))
        placeY=$(((768 - 297) / 2))
    fi
    check_place "opened"

    # A, B and C, Решить, Построить график.
    xdotool mousemove --window "$quadratic" 70 90 click 1 key ctrl+a 1 \
        mousemove --window "$quadratic" 230 90 click 1 key ctrl+a minus 3 \
        mousemove --window "$quadratic" 390 90 click 1 key ctrl+a 2 \
        mousemove --window "$quadratic" 200 120 click 1 \
        mousemove --window "$quadratic" 400 26 click 1
    graph=$(window_of_width 760 "round $round: the graph window")
    # Строить, Показывать сетку, Закрыть.
    xdotool mousemove --window "$graph" 540 414 click 1 mousemove --window "$graph" 680 371 click 1 \
        mousemove --window "$graph" 714 414 click 1
    wait_until is_hidden "$graph" || fail "round $round: the graph window stays"
    check_place "after the graph"

    click "$quadratic" 90 192 # Показать решение
    wait_until grown || fail "round $round: the solution is not shown"
    check_place "after «Показать решение»"

    before=$(visible | sort)
    click "$quadratic" 100 330 3
    wait_until new_window || fail "round $round: no context menu"
    wait_until read_geometry "$popup"
    eval "$(xdotool getmouselocation --shell)"
    pointerX=$X pointerY=$Y
    read_geometry "$popup"
    # At the pointer, or turned up or left where the screen ends.
    { near "$X" "$pointerX" || near $((X + WIDTH)) "$pointerX"; } \
        && { near "$Y" "$pointerY" || near $((Y + HEIGHT)) "$pointerY"; } \
        || fail "round $round: the context menu opened at $X,$Y, the pointer is at $pointerX,$pointerY"
    xdotool key Escape
    wait_until is_hidden "$popup" || fail "round $round: the context menu stays"
    check_place "after the context menu"

    click "$quadratic" 408 192 # Закрыть
    wait_until is_hidden "$quadratic" || fail "round $round: the quadratic window stays"
done

kill -0 "$app" 2>/dev/null || fail "the program ended: $(cat "$work/solvika.log")"
echo "PASS: $rounds rounds, the windows stayed where they were put"
