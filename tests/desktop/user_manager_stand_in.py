# SPDX-License-Identifier: MIT
"""A stand-in for the user's service manager on the session bus of the nested GNOME session.

gnome-shell started outside a user service starts ibus-daemon itself, with a JavaScript
function run in the forked child before exec; on a busy machine that child can block for good
on a lock another thread of the shell held at the fork, and the shell's start then waits for it
forever. A shell that runs in a user service (its cgroup says so) asks the service manager
whether input methods are a unit of their own, and leaves them to it when they are. This answers
that they are, and takes the shell's start and stop of its X11 services as done: the session
then has no input method daemon, which the program's checks do not need.

Usage: /usr/bin/python3 user_manager_stand_in.py       (on the session bus; runs until killed)
"""

import signal

from gi.repository import Gio, GLib

NAME = "org.freedesktop.systemd1"
PATH = "/org/freedesktop/systemd1"
MANAGED_UNITS = {"org.freedesktop.IBus.session.GNOME.service"}
INTERFACE = Gio.DBusNodeInfo.new_for_xml("""
<node>
  <interface name="org.freedesktop.systemd1.Manager">
    <method name="GetUnit">
      <arg type="s" name="name" direction="in"/><arg type="o" name="unit" direction="out"/>
    </method>
    <method name="StartUnit">
      <arg type="s" name="name" direction="in"/><arg type="s" name="mode" direction="in"/>
      <arg type="o" name="job" direction="out"/>
    </method>
    <method name="StopUnit">
      <arg type="s" name="name" direction="in"/><arg type="s" name="mode" direction="in"/>
      <arg type="o" name="job" direction="out"/>
    </method>
    <signal name="JobRemoved">
      <arg type="u" name="id"/><arg type="o" name="job"/><arg type="s" name="unit"/>
      <arg type="s" name="result"/>
    </signal>
  </interface>
</node>""").interfaces[0]


def unit_path(name):
    escaped = "".join(c if c.isalnum() else f"_{ord(c):02x}" for c in name)
    return f"{PATH}/unit/{escaped}"


def on_call(connection, _sender, _path, interface, method, parameters, invocation):
    name = parameters.unpack()[0]
    if method == "GetUnit":
        if name in MANAGED_UNITS:
            invocation.return_value(GLib.Variant("(o)", (unit_path(name),)))
        else:
            invocation.return_dbus_error("org.freedesktop.systemd1.NoSuchUnit",
                                         f"Unit {name} not loaded.")
        return
    # A start or a stop is a job, which the caller waits to see removed, done.
    job_ids.append(len(job_ids) + 1)
    job = f"{PATH}/job/{job_ids[-1]}"
    invocation.return_value(GLib.Variant("(o)", (job,)))
    connection.emit_signal(None, PATH, interface, "JobRemoved",
                           GLib.Variant("(uoss)", (job_ids[-1], job, name, "done")))


job_ids = []


def main():
    loop = GLib.MainLoop()
    bus = Gio.bus_get_sync(Gio.BusType.SESSION)
    bus.register_object(PATH, INTERFACE, on_call, None, None)

    owned = []
    lost = []

    # The name is lost too when the session bus ends under it, which is no failure.
    def on_lost(*_):
        lost.append(not owned)
        loop.quit()
    Gio.bus_own_name_on_connection(bus, NAME, Gio.BusNameOwnerFlags.DO_NOT_QUEUE,
                                   lambda *_: owned.append(True), on_lost)
    GLib.unix_signal_add(GLib.PRIORITY_DEFAULT, signal.SIGTERM, loop.quit)
    loop.run()
    if any(lost):
        raise SystemExit(f"{NAME} is taken on this session bus")


if __name__ == "__main__":
    main()
