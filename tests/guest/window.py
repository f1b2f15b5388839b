#!/usr/bin/python3
"""In the guest: the installed program's window on Xvfb, as a stick is mounted, copied onto
through the window and pulled. Tells each step on a line of its own (`window`, `arrived ENTRY`,
`copied`, `left`, `ended`) for the host, which mounts and pulls the stick in between; a failure is
a last line `FAILED: why` and the exit status 1.

usage: window.py LABEL ENGLISH_TEXTS_JSON   (run inside dbus-run-session, with the GTK tests'
                                             end_to_end.py beside it or on PYTHONPATH)
"""
import json
import os
import pathlib
import sys
import tempfile

import pyatspi

from end_to_end import (TXT_COPY_BUTTON, TXT_COPY_DONE, TXT_EXIT_BUTTON, TXT_WINDOW_TITLE, Failure,
                        Session, click, descendants, expect, message_box, named, wait_for,
                        window_titled)


def say(line):
    print(line, flush=True)


def stick_entry(main, start):
    """The drive list, when the entry it shows begins as a stick's does."""
    return next((combo for combo in descendants(main, pyatspi.ROLE_COMBO_BOX)
                 if combo.name.startswith(start)), None)


def main():
    label, texts = sys.argv[1], json.loads(pathlib.Path(sys.argv[2]).read_text())
    session = Session(pathlib.Path(tempfile.gettempdir()), None)
    try:
        session.start_display()
        environment = dict(os.environ, GDK_BACKEND="x11", NO_AT_BRIDGE="0", GTK_A11Y="atspi")
        program = session.start(["/usr/bin/quintrel"], env=environment)
        main_window = wait_for("the main window", lambda: window_titled(texts[TXT_WINDOW_TITLE]))
        say("window")
        start = f"E:\\ (Removable Disk) {label}, "
        drives = wait_for("the stick in the drive list", lambda: stick_entry(main_window, start),
                          timeout=60)
        say(f"arrived {drives.name}")
        click(named(main_window, pyatspi.ROLE_PUSH_BUTTON, texts[TXT_COPY_BUTTON]))
        done = wait_for("the completion box", lambda: message_box(texts[TXT_COPY_DONE]),
                        timeout=120)
        click(named(done, pyatspi.ROLE_PUSH_BUTTON, "OK"))
        wait_for("the completion box to close", lambda: message_box(texts[TXT_COPY_DONE]) is None)
        say("copied")
        wait_for("the stick to leave the drive list",
                 lambda: stick_entry(main_window, start) is None, timeout=60)
        say("left")
        click(named(main_window, pyatspi.ROLE_PUSH_BUTTON, texts[TXT_EXIT_BUTTON]))
        wait_for("the program to end", lambda: program.poll() is not None)
        expect(program.returncode == 0, f"the program ended with {program.returncode}")
        say("ended")
    except Failure as failure:
        say(f"FAILED: {failure}")
        sys.exit(1)
    finally:
        session.stop()


if __name__ == "__main__":
    main()
