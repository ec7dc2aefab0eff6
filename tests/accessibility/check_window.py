#!/usr/bin/python3
"""Checks Tarnwick's window as a screen reader meets it: over AT-SPI, the bus that Orca
listens to. scripts/check-accessibility runs it on an X server and a D-Bus session of
its own.

Usage: check_window.py PATH-TO-TARNWICK

Prints one line per check and exits with status 1 when any fails.
"""
import os
import subprocess
import sys
import time

import gi

gi.require_version("Atspi", "2.0")
from gi.repository import Atspi, Gio, GLib  # noqa: E402
import pyatspi  # noqa: E402

failures = 0


def check(passed, what, detail=""):
    global failures
    print(("ok   " if passed else "FAIL ") + what + ("" if passed or not detail else ": " + detail))
    failures += not passed
    return passed


def wait_for(condition, seconds):
    """Dispatches AT-SPI events until the condition holds or the time is up."""
    context = GLib.MainContext.default()
    end = time.monotonic() + seconds
    while True:
        while context.pending():
            context.iteration(False)
        try:
            result = condition()
        except GLib.Error:  # the program's tree is still being built
            result = None
        if result or time.monotonic() > end:
            return result
        time.sleep(0.02)


def enable_screen_reader():
    """Says that a screen reader runs, as Orca does, so that the toolkit opens its bridge."""
    Gio.bus_get_sync(Gio.BusType.SESSION).call_sync(
        "org.a11y.Bus", "/org/a11y/bus", "org.freedesktop.DBus.Properties", "Set",
        GLib.Variant("(ssv)", ("org.a11y.Status", "ScreenReaderEnabled", GLib.Variant("b", True))),
        None, Gio.DBusCallFlags.NONE, 5000, None)


def find(root, predicate):
    return pyatspi.findDescendant(root, predicate)


def has_state(accessible, state):
    return accessible.getState().contains(state)


def plain(text):
    """The words of a text, whatever breaks its lines."""
    return " ".join(text.split())


def text_of(accessible):
    return plain(accessible.queryText().getText(0, -1))


def press(keysym, modifiers=0):
    if modifiers:
        Atspi.generate_keyboard_event(modifiers, None, Atspi.KeySynthType.LOCKMODIFIERS)
    Atspi.generate_keyboard_event(keysym, None, Atspi.KeySynthType.SYM)
    if modifiers:
        Atspi.generate_keyboard_event(modifiers, None, Atspi.KeySynthType.UNLOCKMODIFIERS)


def type_text(text):
    Atspi.generate_keyboard_event(0, text, Atspi.KeySynthType.STRING)


ALT = 1 << 3  # Mod1
KEY_C, KEY_TAB, KEY_SPACE = 0x63, 0xFF09, 0x20


def main(program):
    enable_screen_reader()
    # Orca speaks a notification as it appears, wherever the focus is: its role, its name
    # and its description.
    notifications = []

    def on_showing(event):
        if event.detail1 and event.source.getRole() == pyatspi.ROLE_NOTIFICATION:
            notifications.append((event.source.name, plain(event.source.description)))

    pyatspi.Registry.registerEventListener(on_showing, "object:state-changed:showing")

    tarnwick = subprocess.Popen([program], env=dict(os.environ, LC_ALL="en_US.UTF-8"))
    try:
        desktop = pyatspi.Registry.getDesktop(0)
        window = wait_for(lambda: find(desktop, lambda a: a.getRole() in (pyatspi.ROLE_DIALOG, pyatspi.ROLE_FRAME)
                                       and a.getApplication().get_process_id() == tarnwick.pid), 20)
        if not check(window is not None, "the window is a dialog or a frame"):
            return
        check(window.name == "Tarnwick", "the window is named Tarnwick", repr(window.name))

        code_box = wait_for(lambda: find(window, lambda a: has_state(a, pyatspi.STATE_FOCUSED)), 5)
        if not check(code_box is not None and code_box.getRole() == pyatspi.ROLE_TEXT,
                     "the focus starts in a text box"):
            return
        check(code_box.name == "ErrorCode:", "the code box is named by its label", repr(code_box.name))
        labels = [relation.getTarget(i).name for relation in code_box.getRelationSet()
                  if relation.getRelationType() == pyatspi.RELATION_LABELLED_BY
                  for i in range(relation.getNTargets())]
        check(labels == ["ErrorCode:"], "the code box is labelled by the label ErrorCode:", repr(labels))

        result_box = find(window, lambda a: a.getRole() == pyatspi.ROLE_TEXT and a.name == "Message")
        if not check(result_box is not None, "the result box is named Message"):
            return
        check(has_state(result_box, pyatspi.STATE_READ_ONLY), "the result box is read-only")

        type_text("5")
        press(KEY_C, ALT)
        wait_for(lambda: len(notifications) >= 1, 5)
        result = text_of(result_box)
        check(result.startswith("Access was refused.") and result.endswith("(Code:00000005)"),
              "Alt+C shows the result of code 5", repr(result))
        check(notifications == [("Message", result)], "the result appears as a notification", repr(notifications))
        check(has_state(code_box, pyatspi.STATE_FOCUSED), "the focus stays in the code box")

        press(KEY_C, ALT)
        wait_for(lambda: len(notifications) >= 2, 5)
        check(notifications[1:] == [("Message", result)], "the same result again appears again",
              repr(notifications[1:]))

        type_text("99999")
        press(KEY_TAB)
        wait_for(lambda: not has_state(code_box, pyatspi.STATE_FOCUSED), 5)
        press(KEY_SPACE)
        wait_for(lambda: len(notifications) >= 3 and has_state(code_box, pyatspi.STATE_FOCUSED), 5)
        result = text_of(result_box)
        check(result == "unknown error code. (Code:00099999)", "Space on Call shows the result of 99999",
              repr(result))
        check(notifications[2:] == [("Message", result)], "that result appears as a notification",
              repr(notifications[2:]))
        check(has_state(code_box, pyatspi.STATE_FOCUSED), "the focus is back in the code box")

        # A window destroyed on the X server, not closed, ends the program all the same.
        ids = subprocess.run(["xdotool", "search", "--pid", str(tarnwick.pid), "--name", "^Tarnwick$"],
                             capture_output=True, text=True).stdout.split()
        subprocess.run(["xdotool", "windowclose", ids[0]] if ids else ["false"])
        try:
            status = tarnwick.wait(10)
        except subprocess.TimeoutExpired:
            status = None
        check(status == 0, "the program ends with status 0 when its window is destroyed", repr(status))
    finally:
        pyatspi.Registry.deregisterEventListener(on_showing, "object:state-changed:showing")
        tarnwick.terminate()
        tarnwick.wait(10)


if __name__ == "__main__":
    if len(sys.argv) != 2:
        sys.exit("Usage: check_window.py PATH-TO-TARNWICK")
    main(sys.argv[1])
    print(f"{failures} failed" if failures else "every check passed")
    sys.exit(1 if failures else 0)
