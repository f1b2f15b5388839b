#!/usr/bin/python3
"""End-to-end test of the real GTK program onto the file systems of real sticks.

usage: fuse_sticks_e2e.py PROGRAM_FOLDER PRINT_TEXTS SAMPLE_TOOL STICK_SESSION PACKAGES_FOLDER
                          SCREENSHOT_FOLDER

For an exFAT and a FAT32 stick in turn (images mounted through FUSE by STICK_SESSION, see
tests/sticks/StickSession.cpp): builds the package PACKAGES_FOLDER/package-FORMAT.txt describes,
starts the program on Xvfb with the stick as its drive, copies through its windows as a user does,
ends it, then has the stick unmounted, checked by fsck and read back by other code, which must find
exactly the package's files, byte for byte. The exFAT package holds long and accented names; the
FAT32 one long ASCII names only, since fusefat refuses to create any other name. Run it inside
`dbus-run-session`. Exits with 77 when a stick cannot be mounted here, printing why.
"""
import json
import os
import pathlib
import shutil
import signal
import subprocess
import sys
import tempfile

import pyatspi

from end_to_end import (LNG_ENGLISH, TXT_COPY_BUTTON, TXT_COPY_DONE, TXT_EXIT_BUTTON, TXT_WINDOW_TITLE,
                        Failure, Session, click, expect, message_box, named, wait_for, window_titled)

SKIPPED = 77
STICK_MIB = 64  # the smallest FAT32 that mtools reads back is 40 MiB


def copy_onto_stick(session, tools, english, form, work):
    """One complete copy onto a fresh stick of the form ("exfat" or "fat32"); False if skipped."""
    program_folder, sample_tool, stick_session, packages = tools
    folder = work / f"Quintrel-{form}"
    folder.mkdir()
    shutil.copy2(program_folder / "quintrel", folder / "quintrel")
    subprocess.run([sys.executable, sample_tool, packages / f"package-{form}.txt", os.devnull, folder], check=True)
    (folder / "quintrel.ini").write_text(f"[LANGUAGE]\nSLCT_LANG={LNG_ENGLISH}\n")
    stick = work / f"{form}-stick"
    tool = subprocess.Popen([stick_session, form, str(STICK_MIB), stick, folder / "PROG"],
                            stdout=subprocess.PIPE, text=True)
    try:
        first = tool.stdout.readline().strip()
        if first.startswith("skip:"):
            print(f"{form} stick skipped: {first[5:].strip()}")
            return False
        expect(first == "mounted", f"the {form} stick did not mount: {first!r}")

        environment = dict(os.environ, QUINTREL_DRIVE_FOLDERS=str(stick), GDK_BACKEND="x11",
                           NO_AT_BRIDGE="0", GTK_A11Y="atspi")
        program = session.start([str(folder / "quintrel")], env=environment)
        main = wait_for("the main window", lambda: window_titled(english[TXT_WINDOW_TITLE]))
        # A folder named as a drive is told apart by its folder.
        wait_for("the stick as drive E:", lambda: named(main, pyatspi.ROLE_COMBO_BOX, f"E:\\ (Removable Disk) {stick}"))
        click(named(main, pyatspi.ROLE_PUSH_BUTTON, english[TXT_COPY_BUTTON]))
        done = wait_for("the completion box", lambda: message_box(english[TXT_COPY_DONE]), timeout=120)
        session.screenshot(f"{form}-stick-completed.png", done)
        click(named(done, pyatspi.ROLE_PUSH_BUTTON, "OK"))
        wait_for("the completion box to close", lambda: message_box(english[TXT_COPY_DONE]) is None)
        click(named(main, pyatspi.ROLE_PUSH_BUTTON, english[TXT_EXIT_BUTTON]))
        wait_for("the program to end", lambda: program.poll() is not None)
        expect(program.returncode == 0, f"the program ended with {program.returncode}")

        tool.send_signal(signal.SIGUSR1)
        report = tool.communicate(timeout=300)[0]
        print(f"{form} stick after the copy:\n{report}", end="")
        expect(tool.returncode == 0, f"the {form} stick does not hold the package")
        return True
    finally:
        if tool.poll() is None:
            tool.terminate()  # unmounts the stick unchecked
            tool.wait(60)


def main():
    if len(sys.argv) != 7:
        sys.exit(__doc__)
    program_folder, print_texts, sample_tool, stick_session, packages, screenshots = (
        pathlib.Path(a) for a in sys.argv[1:])
    screenshots.mkdir(parents=True, exist_ok=True)
    work = pathlib.Path(tempfile.mkdtemp(prefix="quintrel-sticks-"))
    session = Session(work, screenshots)
    try:
        english = json.loads(subprocess.run([print_texts, str(LNG_ENGLISH)], check=True, capture_output=True,
                                            text=True).stdout)[str(LNG_ENGLISH)]
        session.start_display()
        tools = (program_folder, sample_tool, stick_session, packages)
        copied = [copy_onto_stick(session, tools, english, form, work) for form in ("exfat", "fat32")]
    except Failure as failure:
        print(f"FAILED: {failure}", file=sys.stderr)
        sys.exit(1)
    finally:
        session.stop()
        shutil.rmtree(work, ignore_errors=True)
    if not all(copied):
        sys.exit(SKIPPED)
    print("end-to-end test onto exFAT and FAT32 sticks passed")


if __name__ == "__main__":
    main()
