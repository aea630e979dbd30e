# SPDX-License-Identifier: MIT
"""The keyboard a test types on: its X layouts and active group (setxkbmap, XKB's group lock),
the key names to type a letter on that group with xdotool, and IBus as the input method."""

import ctypes
import ctypes.util
import os
import signal
import subprocess
import time

from checks import TIMEOUT_SECONDS

_XKB_USE_CORE_KBD = 0x100


class _XkbState(ctypes.Structure):
    _fields_ = [(name, ctypes.c_ubyte) for name in (
        "group", "locked_group")] + [("base_group", ctypes.c_ushort),
                                     ("latched_group", ctypes.c_ushort)] + [
        (name, ctypes.c_ubyte) for name in (
            "mods", "base_mods", "latched_mods", "locked_mods", "compat_state", "grab_mods",
            "compat_grab_mods", "lookup_mods", "compat_lookup_mods")] + [
        ("ptr_buttons", ctypes.c_ushort)]


def _xlib():
    x11 = ctypes.CDLL(ctypes.util.find_library("X11"))
    x11.XOpenDisplay.restype = ctypes.c_void_p
    x11.XOpenDisplay.argtypes = [ctypes.c_char_p]
    x11.XCloseDisplay.argtypes = [ctypes.c_void_p]
    x11.XkbLockGroup.argtypes = [ctypes.c_void_p, ctypes.c_uint, ctypes.c_uint]
    x11.XkbGetState.argtypes = [ctypes.c_void_p, ctypes.c_uint, ctypes.POINTER(_XkbState)]
    x11.XSync.argtypes = [ctypes.c_void_p, ctypes.c_int]
    x11.XStringToKeysym.restype = ctypes.c_ulong
    x11.XStringToKeysym.argtypes = [ctypes.c_char_p]
    x11.XKeysymToKeycode.restype = ctypes.c_ubyte
    x11.XKeysymToKeycode.argtypes = [ctypes.c_void_p, ctypes.c_ulong]
    x11.XkbKeycodeToKeysym.restype = ctypes.c_ulong
    x11.XkbKeycodeToKeysym.argtypes = [ctypes.c_void_p, ctypes.c_ubyte, ctypes.c_int, ctypes.c_int]
    x11.XKeysymToString.restype = ctypes.c_char_p
    x11.XKeysymToString.argtypes = [ctypes.c_ulong]
    return x11


class Keyboard:
    """The X server's keyboard: layouts set with setxkbmap, one group locked."""

    def __init__(self, setxkbmap_arguments, group=0):
        subprocess.run(["setxkbmap", *setxkbmap_arguments.split()], check=True)
        self._x11 = _xlib()
        self._display = self._x11.XOpenDisplay(None)
        if not self._display:
            raise RuntimeError("cannot open the X display")
        self.group = group
        self._x11.XkbLockGroup(self._display, _XKB_USE_CORE_KBD, group)
        self._x11.XSync(self._display, 0)
        if self.active_group() != group:
            raise RuntimeError(f"the keyboard has no group {group}")

    def active_group(self):
        state = _XkbState()
        self._x11.XkbGetState(self._display, _XKB_USE_CORE_KBD, ctypes.byref(state))
        return state.locked_group

    def on_group(self, key):
        """xdotool's name for `key` ("alt+o", "3") typed on the locked group: a letter is
        named by what its key gives there (alt+Cyrillic_shcha), so that xdotool types it on
        that group and not on the first."""
        *modifiers, name = key.split("+")
        if len(name) != 1 or not name.isalpha() or self.group == 0:
            return key
        code = self._x11.XKeysymToKeycode(self._display, self._x11.XStringToKeysym(name.encode()))
        symbol = self._x11.XkbKeycodeToKeysym(self._display, code, self.group, 0)
        found = self._x11.XKeysymToString(symbol) if symbol else None
        return "+".join([*modifiers, found.decode()]) if found else key

    def keys_on_group(self, keys):
        return " ".join(self.on_group(key) for key in keys.split())


def start_ibus(environment, engine="xkb:us::eng"):
    """ibus-daemon for the display of `environment`, with `engine` (libpinyin, say) active;
    returns the process once IBus has taken the engine. Sets QT_IM_MODULE to IBus."""
    daemon = subprocess.Popen(["ibus-daemon", "--replace", "--panel=disable"],
                              env=environment, stdout=subprocess.DEVNULL,
                              stderr=subprocess.DEVNULL, start_new_session=True)
    deadline = time.monotonic() + TIMEOUT_SECONDS
    # Setting an engine can answer a failure and still take effect: it is read back.
    while subprocess.run(["ibus", "engine", engine], env=environment, capture_output=True) \
            and subprocess.run(["ibus", "engine"], env=environment, capture_output=True,
                               text=True).stdout.strip() != engine:
        if daemon.poll() is not None or time.monotonic() > deadline:
            daemon.kill()
            raise RuntimeError(f"ibus-daemon did not start with {engine}")
        time.sleep(0.05)
    environment["QT_IM_MODULE"] = "ibus"
    return daemon


def start_fcitx5(environment, input_method="pinyin"):
    """Fcitx 5 for the display of `environment`, with `input_method` the only one of its group,
    so that it is active in every input context; returns the process once Fcitx 5 answers.
    Sets QT_IM_MODULE to Fcitx."""
    config = os.path.join(environment["HOME"], ".config", "fcitx5")
    os.makedirs(config, exist_ok=True)
    with open(os.path.join(config, "profile"), "w", encoding="utf-8") as profile:
        profile.write("[Groups/0]\nName=Default\nDefault Layout=us\n"
                      f"DefaultIM={input_method}\n\n[Groups/0/Items/0]\nName={input_method}\n"
                      "Layout=\n\n[GroupOrder]\n0=Default\n")
    daemon = subprocess.Popen(["fcitx5", "--replace"], env=environment,
                              stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL,
                              start_new_session=True)
    deadline = time.monotonic() + TIMEOUT_SECONDS
    while subprocess.run(["fcitx5-remote"], env=environment, capture_output=True).returncode:
        if daemon.poll() is not None or time.monotonic() > deadline:
            daemon.kill()
            raise RuntimeError("fcitx5 did not start")
        time.sleep(0.05)
    environment["QT_IM_MODULE"] = "fcitx"
    return daemon


def fcitx5_has_focus(environment):
    """Whether Fcitx 5 has an input context with the focus (it names that context's input
    method)."""
    return bool(subprocess.run(["fcitx5-remote", "-n"], env=environment, capture_output=True,
                               text=True).stdout.strip())


def _group_alive(group):
    try:
        os.killpg(group, 0)
    except ProcessLookupError:
        return False
    return True


def stop_input_method(daemon):
    """Ends the input method that start_ibus or start_fcitx5 started, if any, with the engines
    it started (a pinyin engine writes its history as it ends): its whole process group."""
    if daemon is None:
        return
    os.killpg(daemon.pid, signal.SIGTERM)
    daemon.wait()
    deadline = time.monotonic() + TIMEOUT_SECONDS
    while _group_alive(daemon.pid) and time.monotonic() < deadline:
        time.sleep(0.05)
    if _group_alive(daemon.pid):
        os.killpg(daemon.pid, signal.SIGKILL)
