# SPDX-License-Identifier: MIT
"""What became of a program whose window never showed: whether it still runs and where each of
its threads is blocked, and the X server's windows, the program's own among them with their map
state and what the window manager set on them. For a test's failure message, read from the X
server of DISPLAY.
"""

import subprocess

from title_bar import WAIT_SECONDS

# gdb attaching to a large Qt program and walking its threads' stacks on a busy machine.
STACK_SECONDS = max(WAIT_SECONDS, 30)


def run(*command, seconds=WAIT_SECONDS, env=None):
    try:
        result = subprocess.run(command, capture_output=True, text=True, timeout=seconds, env=env)
    except (OSError, subprocess.TimeoutExpired) as error:
        return f"({' '.join(command)}: {error})"
    return (result.stdout + result.stderr).strip()


def process_status(process):
    if process.poll() is not None:
        return f"the program ended with status {process.returncode}"
    return f"the program {running_state(process.pid)}"


def running_state(pid):
    """How a process that has not ended stands, from /proc."""
    fields = {}
    try:
        with open(f"/proc/{pid}/status", encoding="utf-8") as status:
            for line in status:
                key, _, value = line.partition(":")
                fields[key] = value.strip()
        with open(f"/proc/{pid}/wchan", encoding="utf-8") as wchan:
            waiting_in = wchan.read().strip() or "-"
    except OSError:
        return f"(pid {pid}) has ended"
    return (f"(pid {pid}) still runs: state {fields.get('State')}, {fields.get('Threads')} "
            f"threads, waiting in {waiting_in}")


def thread_stacks(pid):
    return run("gdb", "-batch", "-nx", "-p", str(pid), "-ex", "set pagination off",
               "-ex", "thread apply all bt 30", seconds=STACK_SECONDS)


def windows_of(pid):
    found = subprocess.run(["xdotool", "search", "--pid", str(pid)], capture_output=True,
                           text=True).stdout.split()
    lines = []
    for window in found:
        state = run("xwininfo", "-id", window, "-stats")
        shown = [line.strip() for line in state.splitlines()
                 if line.strip().startswith(("Map State", "Absolute", "Width", "Height"))]
        properties = run("xprop", "-id", window, "WM_NAME", "WM_STATE", "_NET_WM_STATE",
                         "_NET_FRAME_EXTENTS", "WM_TRANSIENT_FOR")
        lines.append(f"window {window}: {'; '.join(shown)}\n  " +
                     properties.replace("\n", "\n  "))
    return "\n".join(lines) or "no X window has the program's pid"


def describe(process):
    """A report of the program's state, for when its window is missing."""
    parts = [process_status(process)]
    if process.poll() is None:
        parts += ["its X windows:", windows_of(process.pid),
                  "its threads:", thread_stacks(process.pid)]
    parts += ["the X server's windows:", run("xwininfo", "-root", "-tree")]
    return "\n".join(parts)


def platform_plugin(pid):
    """The Qt platform plugin the process has loaded, once it has one."""
    with open(f"/proc/{pid}/maps", encoding="utf-8") as maps:
        text = maps.read()
    for plugin in ("libqxcb.so", "libqwayland-generic.so"):
        if plugin in text:
            return plugin
    return None


def focus(env=None):
    """Which window has the X input focus and which the window manager calls active, on the X
    server of `env` (by default this process's)."""
    focused = run("xdotool", "getwindowfocus", env=env)
    name = run("xdotool", "getwindowfocus", "getwindowname", env=env)
    active = run("xprop", "-root", "_NET_ACTIVE_WINDOW", env=env)
    return f"the X focus: {focused} ({name!r}); {active}"
