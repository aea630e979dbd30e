# SPDX-License-Identifier: MIT
# Sourced by the test scripts: the suite's one limit on waiting, and waits for conditions.
# ORVANNE_WAIT_SECONDS is the longest that any one wait may take before its test fails. CTest
# sets it for every test from the machine (tests/CMakeLists.txt); a script run by hand takes 60 s
# unless it is set. A wait ends as soon as its condition holds: the limit only bounds a failure.

wait_seconds=${ORVANNE_WAIT_SECONDS:-60}

# wait_until COMMAND [ARG...]: runs COMMAND, quietly, every 50 ms until it succeeds; returns 1
# when it has not succeeded within the limit.
wait_until() {
    local deadline=$((SECONDS + wait_seconds))
    until "$@" >/dev/null 2>&1; do
        ((SECONDS < deadline)) || return 1
        sleep 0.05
    done
}

# process_ended PID: true once PID is no longer running.
process_ended() {
    ! kill -0 "$1" 2>/dev/null
}

# start_atspi_bus: starts the AT-SPI bus on this session bus, as a desktop session does, and
# waits until it answers; sets atspi_bus_pid. Returns 1 when it does not answer.
start_atspi_bus() {
    /usr/libexec/at-spi-bus-launcher --launch-immediately &
    atspi_bus_pid=$!
    wait_until dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus \
        org.a11y.Bus.GetAddress
}
