# SPDX-License-Identifier: MIT
"""The real program in GNOME's Wayland session (gnome-shell nested in an Xvfb), as its users
start it: no QT_QPA_PLATFORM, the session's WAYLAND_DISPLAY, DISPLAY and XDG_SESSION_TYPE. The
shell draws no title bars for Wayland windows, so the program runs through XWayland, where the
shell frames it as on X11: the window's frame centred in the work area, no Maximize on the
fixed-size window, each message box over the window, the typical order typed in bursts through
the nested shell's own keyboard. QT_QPA_PLATFORM=wayland still starts it natively.

With ORVANNE_GNOME_KEY_ORDER=1 it checks only the order of keys typed in bursts around
message boxes, on a fresh program for each trial (check_key_order).

Usage: /usr/bin/python3 gnome_wayland_client.py PROGRAM OUT_DIR SHELL_LOG SHELL_PID
       (tests/support on PYTHONPATH)
Exits non-zero with a message on the first check that fails; saves the Summary box's screenshot
in OUT_DIR.
"""

import glob
import os
import re
import subprocess
import sys

import program_state
import title_bar
from checks import watch_program
from title_bar import CheckFailed, output, wait_for
from window_checks import ProgramChecks, active_window, visible_windows


def log_line(log, pattern):
    with open(log, encoding="utf-8", errors="replace") as text:
        match = re.search(pattern, text.read())
    return match.group(1) if match else None


class Shell:
    """The nested gnome-shell: its displays, and its window on the outer X server."""

    def __init__(self, log, pid):
        self.outer = os.environ["DISPLAY"]
        self.runtime = os.environ["XDG_RUNTIME_DIR"]
        self.last_answer = None

        def started():
            if subprocess.run(["kill", "-0", str(pid)]).returncode != 0:
                raise CheckFailed("gnome-shell ended")
            # Logged once the start-up animation, and with it the start-up overview, is over.
            return log_line(log, r"Using public X11 display (:\d+)") and \
                log_line(log, r"(GNOME Shell started at)") and \
                self.overview_active() is not None
        try:
            wait_for("gnome-shell to finish its start", started)
        except CheckFailed as failure:
            raise CheckFailed(f"{failure}\nthe last answer: {self.last_answer}\n"
                              f"gnome-shell {program_state.running_state(pid)}\n"
                              f"its threads:\n{program_state.thread_stacks(pid)}") from None
        self.x_display = log_line(log, r"Using public X11 display (:\d+)")
        self.wayland_display = log_line(log, r"Using Wayland display name '([^']+)'")
        self.xauthority = wait_for("XWayland's authority file", lambda: next(
            iter(glob.glob(os.path.join(self.runtime, ".mutter-Xwaylandauth.*"))), None))
        if not self.x_display or not self.wayland_display:
            raise CheckFailed("gnome-shell's log names no X11 or no Wayland display")
        self.window = self.outer_window()

    def outer_window(self):
        tree = output("xwininfo", "-display", self.outer, "-root", "-children")
        match = re.search(r"(0x[0-9a-f]+) \"gnome-shell\"", tree)
        if not match:
            raise CheckFailed(f"no gnome-shell window on {self.outer}")
        return match.group(1)

    def keys(self, *names):
        """Real X key events on the outer server, where the nested shell takes them: one burst
        with no delay between keys."""
        output("xdotool", "key", "--clearmodifiers", "--delay", "0", *names,
               env=dict(os.environ, DISPLAY=self.outer))

    def focus(self):
        """Gives the nested shell's window the outer X focus, once the window is shown."""
        env = dict(os.environ, DISPLAY=self.outer)

        def focused():
            subprocess.run(["xdotool", "windowfocus", self.window], env=env, capture_output=True)
            return int(output("xdotool", "getwindowfocus", env=env).strip()) == \
                int(self.window, 16)
        wait_for("the outer X focus on gnome-shell", focused)

    def overview_active(self):
        """Whether the shell shows its overview; None while it does not answer."""
        reply = subprocess.run(["gdbus", "call", "--session", "--dest", "org.gnome.Shell",
                                "--object-path", "/org/gnome/Shell", "--method",
                                "org.freedesktop.DBus.Properties.Get", "org.gnome.Shell",
                                "OverviewActive"], capture_output=True, text=True)
        self.last_answer = (reply.stdout + reply.stderr).strip()
        if reply.returncode != 0:
            return None
        return "true" in reply.stdout

    def leave_overview(self):
        """The shell starts in its overview; Esc leaves it, as a user would. A shell still busy
        with its start may miss the key, so it is pressed again while the overview stays."""
        def left():
            if self.overview_active() is False:
                return True
            self.keys("Escape")
            return False
        wait_for("the overview to close", left)

    def screenshot(self, path):
        output("import", "-display", self.outer, "-window", "root", path)
        print(f"screenshot {path}")

    def program_environment(self, **extra):
        environment = {key: value for key, value in os.environ.items()
                       if key != "QT_QPA_PLATFORM"}
        environment.update(DISPLAY=self.x_display, XAUTHORITY=self.xauthority,
                           WAYLAND_DISPLAY=self.wayland_display, XDG_SESSION_TYPE="wayland",
                           XDG_CURRENT_DESKTOP="GNOME", LC_ALL="en_US.UTF-8")
        environment.update(extra)
        return environment


def check_native_by_hand(shell, program):
    """QT_QPA_PLATFORM=wayland chooses the Wayland plugin, as the user asked."""
    process = subprocess.Popen([program], env=shell.program_environment(
        QT_QPA_PLATFORM="wayland"))
    watch_program(process)
    try:
        plugin = wait_for("the program to load a platform plugin",
                          lambda: program_state.platform_plugin(process.pid))
        if plugin != "libqwayland-generic.so":
            raise CheckFailed(f"QT_QPA_PLATFORM=wayland loaded {plugin}")
        print("QT_QPA_PLATFORM=wayland: the Wayland plugin, as chosen")
    finally:
        process.kill()
        process.wait()
        watch_program(None)


def start_through_xwayland(shell, program):
    """With the session's own environment the program starts on XWayland; its window shows
    there and is active."""
    process = subprocess.Popen([program], env=shell.program_environment())
    watch_program(process)
    plugin = wait_for("the program to load a platform plugin",
                      lambda: program_state.platform_plugin(process.pid))
    if plugin != "libqxcb.so":
        process.kill()
        raise CheckFailed(f"the program started on {plugin}, not through XWayland")
    window = wait_for("the window Orvanne on XWayland",
                      lambda: next(iter(visible_windows("Orvanne", process.pid)), None))

    # A shell busy with its start can open its start-up overview late, over the new window,
    # which it then does not activate: a user leaves the overview with Esc, and so does this.
    def active():
        if shell.overview_active():
            shell.keys("Escape")
            return False
        return active_window() == window
    wait_for("the window to be active", active)
    print(f"no QT_QPA_PLATFORM: {plugin}, the window on XWayland {shell.x_display}")
    return process, window


def check_key_order(shell, program, out_dir):
    """Bursts of keys around message boxes typed through the shell's keyboard, each on a fresh
    program as the session starts it, read over AT-SPI (key_order_client.py, which the
    environment's ORVANNE_* settings steer)."""
    here = os.path.dirname(os.path.abspath(__file__))
    environment = shell.program_environment(
        DISPLAY=shell.outer, ORVANNE_PLATFORM="xwayland",
        ORVANNE_XWAYLAND_DISPLAY=shell.x_display, ORVANNE_XWAYLAND_AUTHORITY=shell.xauthority,
        QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1")
    status = subprocess.run([os.path.join(here, "..", "support", "with_atspi_bus"),
                             sys.executable, os.path.join(here, "key_order_client.py"), program,
                             out_dir], env=environment).returncode
    if status != 0:
        raise CheckFailed("a burst of keys did not act in the order typed")


def main():
    program, out_dir, log, shell_pid = sys.argv[1], sys.argv[2], sys.argv[3], int(sys.argv[4])
    process = None
    shell = None
    try:
        shell = Shell(log, shell_pid)
        shell.focus()
        shell.leave_overview()
        if os.environ.get("ORVANNE_GNOME_KEY_ORDER") == "1":
            check_key_order(shell, program, out_dir)
            print("PASS: the keys in GNOME's Wayland session")
            return
        check_native_by_hand(shell, program)
        # From here on the X tools read XWayland, and screenshots come from the outer server.
        os.environ.update(DISPLAY=shell.x_display, XAUTHORITY=shell.xauthority)
        title_bar.SCREEN_DISPLAY = shell.outer
        process, window = start_through_xwayland(shell, program)
        ProgramChecks(process, window, shell.keys, shell.screenshot, out_dir,
                      "gnome-wayland").run()
    except CheckFailed as failure:
        if shell is not None:
            shell.screenshot(os.path.join(out_dir, "failed-gnome-wayland.png"))
        if process is not None:
            failure = f"{failure}\n{program_state.focus()}"
        sys.exit(f"FAIL in GNOME's Wayland session: {failure}")
    finally:
        if process is not None and process.poll() is None:
            process.kill()
    print("PASS in GNOME's Wayland session")


main()
