# SPDX-License-Identifier: MIT
# Sourced by the test scripts: the suite's one limit on waiting, waits for conditions, how a
# script reports a failed check, and the pieces the launchers (with_xvfb, with_weston,
# with_atspi_bus) and the sessions under them share.
# ORVANNE_WAIT_SECONDS is the longest that any one wait may take before its test fails. CTest
# sets it for every test from the machine (tests/CMakeLists.txt); a script run by hand takes 60 s
# unless it is set. A wait ends as soon as its condition holds: the limit only bounds a failure.

wait_seconds=${ORVANNE_WAIT_SECONDS:-60}
support_dir=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)

# watch_program PID: from now on a wait that has not come about fails at once, saying so, when
# PID (the program under test) has ended; the Python clients run by debian_python watch it too.
watched_pid=
watch_program() {
    watched_pid=$1
}

# wait_until COMMAND [ARG...]: runs COMMAND, quietly, every 50 ms until it succeeds; returns 1
# when it has not succeeded within the limit, or once the watched program has ended.
wait_until() {
    local deadline=$((SECONDS + wait_seconds))
    until "$@" >/dev/null 2>&1; do
        if [[ -n $watched_pid ]] && process_ended "$watched_pid"; then
            # The condition may have come about as the program ended.
            "$@" >/dev/null 2>&1 && return 0
            echo "the program (process $watched_pid) has ended while waiting" >&2
            return 1
        fi
        ((SECONDS < deadline)) || return 1
        sleep 0.05
    done
}

# find_window SEARCH_ARG...: waits until `xdotool search SEARCH_ARG...` finds a window and
# prints the first one found; returns 1 as wait_until does.
find_window() {
    wait_until xdotool search "$@" || return 1
    xdotool search "$@" | head -n 1
}

# process_ended PID: true once PID is no longer running (or only a zombie).
process_ended() {
    local stat
    { read -r stat <"/proc/$1/stat"; } 2>/dev/null || return 0
    # The state follows the command's name, which is in parentheses.
    stat=${stat##*) }
    [[ $stat == Z* ]]
}

# fail MESSAGE: a check failed. The script ends with status 1 here, unless it sets
# keep_checking=1 to run its other checks too and ends with checks_done. A script that defines
# on_failure has it called first, to show what the failure needs (a program's own log, say).
failures=0
fail() {
    echo "FAIL: $*" >&2
    failures=$((failures + 1))
    if declare -F on_failure >/dev/null; then on_failure; fi
    [[ -n ${keep_checking:-} ]] || exit 1
}

# checks_done MESSAGE: the end of a script that kept checking after a failure: status 1 when any
# check failed, else MESSAGE.
checks_done() {
    ((failures == 0)) || { echo "$failures check(s) failed" >&2; exit 1; }
    echo "$*"
}

# ends_by_itself PID AFTER: PID, the program started by this shell, must end by itself with
# status 0 once AFTER (the key or button that closes it) has been pressed; fails otherwise.
ends_by_itself() {
    local pid=$1 after=$2 status=0
    wait_until process_ended "$pid" || fail "the program still runs $wait_seconds s after $after"
    [[ $watched_pid != "$pid" ]] || watched_pid=
    wait "$pid" || status=$?
    ((status == 0)) || fail "the program ended with status $status after $after"
    echo "the program ended with status 0 after $after"
}

# debian_python SCRIPT [ARG...]: runs SCRIPT with Debian's Python, whose AT-SPI bindings live
# there and not in another python3 that PATH may find first, with the tests' shared modules
# (tests/support) importable.
debian_python() {
    PYTHONPATH=$support_dir${PYTHONPATH:+:$PYTHONPATH} ORVANNE_PROGRAM_PID=$watched_pid \
        /usr/bin/python3 "$@"
}

# A launcher runs one COMMAND beside a server of its own (an X server, a compositor):
# launcher_begins makes its folder ($launcher_work, with a private XDG_RUNTIME_DIR inside, as a
# desktop session has and Qt wants) and sees to it that, however the launcher ends, COMMAND's
# process group and then the server ($server_pid, once set) are stopped and the folder removed.
launcher_begins() {
    launcher_work=$(mktemp -d)
    server_pid=
    command_pid=
    trap launcher_ends EXIT
    trap 'exit 143' TERM INT HUP
    mkdir -m 700 "$launcher_work/runtime"
    export XDG_RUNTIME_DIR=$launcher_work/runtime
}
launcher_ends() {
    if [[ -n $command_pid ]]; then kill -- "-$command_pid" 2>/dev/null || true; fi
    if [[ -n $server_pid ]]; then
        kill "$server_pid" 2>/dev/null || true
        wait "$server_pid" 2>/dev/null || true
    fi
    rm -rf "$launcher_work"
}

# run_command COMMAND [ARG...]: runs COMMAND as the leader of its own process group, so that
# whatever it starts and leaves running is found and stopped at the end; returns its status.
run_command() {
    local status=0
    setsid "$@" &
    command_pid=$!
    wait "$command_pid" || status=$?
    return "$status"
}
