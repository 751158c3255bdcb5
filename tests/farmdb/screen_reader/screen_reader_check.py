"""What a screen reader hears of OrvaneDb, read live through the desktop's accessibility bus.

Runs the program on a fresh copy of the shipped database under a virtual display of its own,
with the toolkit's accessibility always on, and reads its windows as a screen reader reads
them (AT-SPI): a refused save is announced as an alert whose description is the refusal, with
the focus on its OK button; the calendar opened from the planting date names its month arrows,
its year and its table of days, and every part of it a user reaches has a name.

Run inside a session bus of its own, with the system's Python (it has the AT-SPI bindings):
    dbus-run-session -- /usr/bin/python3 screen_reader_check.py OrvaneDb db2_97.mdb
It ends with status 0 when everything is heard as it should be, else 1 with what was heard.
"""

import ctypes
import os
import shutil
import signal
import subprocess
import sys
import tempfile
import time
import warnings

WAIT = 20.0  # seconds to wait for anything the program shows

ERROR_TITLE = "خــــطـــــأ"
NO_SECTOR = "ادخل اسم القطاع"
OK = "موافـــق"


class Failed(Exception):
    pass


def die_with_this_process():
    # The display and the program end with the check, however it ends.
    ctypes.CDLL("libc.so.6", use_errno=True).prctl(1, signal.SIGTERM)  # PR_SET_PDEATHSIG


def start_display():
    """Starts a virtual display on a free number; returns the server and its name."""
    read_end, write_end = os.pipe()
    server = subprocess.Popen(
        ["Xvfb", "-displayfd", str(write_end), "-screen", "0", "1280x1024x24", "-nolisten", "tcp"],
        pass_fds=[write_end], preexec_fn=die_with_this_process,
        stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    os.close(write_end)
    number = b""
    deadline = time.monotonic() + WAIT
    while not number.endswith(b"\n"):
        if time.monotonic() > deadline or server.poll() is not None:
            raise Failed("the virtual display did not start")
        chunk = os.read(read_end, 16)
        if not chunk:
            raise Failed("the virtual display did not start")
        number += chunk
    os.close(read_end)
    return server, ":" + number.decode().strip()


def main(program, database):
    server, display = start_display()
    os.environ["DISPLAY"] = display
    # The accessibility bus and its registry are started by the session bus when first asked
    # for: they must find the display (the registry presses the mouse there).
    subprocess.run(["dbus-update-activation-environment", "DISPLAY=" + display], check=True)

    import gi
    gi.require_version("Atspi", "2.0")
    from gi.repository import Atspi, GLib

    def pump(seconds):
        end = time.monotonic() + seconds
        context = GLib.MainContext.default()
        while True:
            while context.iteration(False):
                pass
            if time.monotonic() >= end:
                return
            time.sleep(0.02)

    def wait_for(what, find):
        deadline = time.monotonic() + WAIT
        while time.monotonic() < deadline:
            try:
                found = find()
            except GLib.Error:
                found = None  # an object that went away while it was read
            if found is not None:
                return found
            pump(0.05)
        raise Failed("not heard within %d s: %s" % (WAIT, what))

    def states(node):
        return node.get_state_set()

    def showing(node):
        return states(node).contains(Atspi.StateType.SHOWING)

    def children(node):
        for i in range(node.get_child_count()):
            child = node.get_child_at_index(i)
            if child is not None:
                yield child

    def find(node, test):
        """The first of the node and what it holds that passes the test; the cells of a
        table are not looked into."""
        if test(node):
            return node
        for child in children(node):
            if child.get_role() == Atspi.Role.TABLE_CELL:
                continue
            found = find(child, test)
            if found is not None:
                return found
        return None

    def shown(role, name=None):
        return lambda node: (node.get_role() == role and showing(node)
                             and (name is None or node.get_name() == name))

    def the_program():
        desktop = Atspi.get_desktop(0)
        for app in children(desktop):
            if app.get_name() == "OrvaneDb":
                return app
        return None

    def press(node):
        for i in range(node.get_n_actions()):
            with warnings.catch_warnings():  # its newer name is not in every version
                warnings.simplefilter("ignore", DeprecationWarning)
                name = node.get_action_name(i)
            if name == "Press":
                node.do_action(i)
                return
        raise Failed("%r cannot be pressed" % node.get_name())

    def click(node):
        place = node.get_extents(Atspi.CoordType.SCREEN)
        Atspi.generate_mouse_event(place.x + place.width // 2, place.y + place.height // 2, "b1c")

    run_dir = tempfile.mkdtemp(prefix="orvanedb-screen-reader-")
    shutil.copy(database, os.path.join(run_dir, "db2_97.mdb"))
    env = dict(os.environ, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1", QT_QPA_PLATFORM="xcb")
    orvane = subprocess.Popen([program], cwd=run_dir, env=env, preexec_fn=die_with_this_process)
    try:
        app = wait_for("the program's start form",
                       lambda: (lambda a: a if a is not None and find(
                           a, shown(Atspi.Role.PUSH_BUTTON, "حفظ")) else None)(
                               the_program()))

        # A save with no farm chosen is refused: the refusal is announced with the dialog.
        press(find(app, shown(Atspi.Role.PUSH_BUTTON, "حفظ")))
        alert = wait_for("the refusal as an alert", lambda: find(app, shown(Atspi.Role.ALERT)))
        heard = (alert.get_name(), alert.get_description())
        print("heard: alert %r: %r" % heard)
        if heard != (ERROR_TITLE, NO_SECTOR):
            raise Failed("the alert says %r, not %r" % (heard, (ERROR_TITLE, NO_SECTOR)))
        focused = wait_for("the focus on OK", lambda: find(
            alert, lambda n: states(n).contains(Atspi.StateType.FOCUSED)))
        if (focused.get_role(), focused.get_name()) != (Atspi.Role.PUSH_BUTTON, OK):
            raise Failed("the focus is on %r, not on OK" % focused.get_name())
        picture = find(alert, shown(Atspi.Role.IMAGE))
        if picture is None or picture.get_name() != "خطأ":
            raise Failed("the alert's picture is named %r"
                         % (picture.get_name() if picture else None))
        press(focused)
        wait_for("the alert closed",
                 lambda: True if find(app, shown(Atspi.Role.ALERT)) is None else None)

        # A click into the planting date opens the calendar.
        click(find(app, shown(Atspi.Role.TEXT, "تاريخ الزراعة")))
        calendar = wait_for("the calendar", lambda: find(app, shown(Atspi.Role.TABLE, "التقويم")))
        previous = wait_for("the previous month's button", lambda: find(
            calendar, shown(Atspi.Role.PUSH_BUTTON, "الشهر السابق")))
        after = find(calendar, shown(Atspi.Role.PUSH_BUTTON, "الشهر التالي"))
        if after is None:
            raise Failed("no button named the next month")
        if find(calendar, shown(Atspi.Role.TABLE, "أيام الشهر")) is None:
            raise Failed("no table named the days of the month")
        unnamed = []

        def look(node):
            reached = (states(node).contains(Atspi.StateType.FOCUSABLE)
                       or node.get_role() == Atspi.Role.PUSH_BUTTON)
            if reached and not node.get_name():
                unnamed.append(node.get_role_name())
            for child in children(node):
                if child.get_role() != Atspi.Role.TABLE_CELL:
                    look(child)
        look(calendar)
        if unnamed:
            raise Failed("parts of the calendar without a name: %s" % ", ".join(unnamed))
        bar = [(child.get_role_name(), child.get_name()) for child in children(previous.get_parent())]
        print("heard: calendar %r: %r" % (calendar.get_name(), bar))

        # The named arrow turns the month: the month's button then reads another month.
        arrows = ("الشهر السابق", "الشهر التالي")
        month = find(calendar, lambda n: n.get_role() == Atspi.Role.PUSH_BUTTON and showing(n)
                     and n.get_name() not in arrows and not n.get_name().isdigit())
        before = month.get_name()
        press(after)
        wait_for("another month after the next month's button",
                 lambda: True if month.get_name() != before else None)
        print("heard: %r after %r" % (month.get_name(), before))
    finally:
        orvane.terminate()
        try:
            orvane.wait(WAIT)
        except subprocess.TimeoutExpired:
            orvane.kill()
            orvane.wait()
        server.terminate()
        server.wait()
        shutil.rmtree(run_dir, ignore_errors=True)


if __name__ == "__main__":
    if len(sys.argv) != 3:
        sys.exit("usage: screen_reader_check.py ORVANEDB DATABASE")
    try:
        main(os.path.abspath(sys.argv[1]), os.path.abspath(sys.argv[2]))
    except Failed as failure:
        print("FAILED:", failure, file=sys.stderr)
        sys.exit(1)
    print("everything was heard as it should be")
