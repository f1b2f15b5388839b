#!/usr/bin/python3
"""End-to-end test of the real GTK program on a virtual display.

usage: end_to_end.py PROGRAM_FOLDER PRINT_TEXTS SAMPLE_TOOL SCREENSHOT_FOLDER

Copies the program into a temporary folder with a package large enough to watch the copy run,
starts it in German on Xvfb with folders standing for removable drives, and works it as a user
does: it reads the windows through the accessibility tree and clicks at the widgets' places with
xdotool (a click does not block while the program sits in a modal loop). Run it inside
`dbus-run-session`; it starts the accessibility bus itself.
"""
import json
import os
import pathlib
import random
import shutil
import signal
import subprocess
import sys
import tempfile
import time

import pyatspi

LNG_ENGLISH, LNG_GERMAN, LNG_ITALIAN, LNG_DUTCH = 0, 2, 4, 5
# TextId order of the language table.
(TXT_COPY_CAPTION, TXT_STEP1, TXT_STEP2, TXT_STEP3, TXT_STEP4, TXT_STEP5, TXT_STEP6,
 TXT_INSTRUCTIONS_BUTTON, TXT_COPY_BUTTON, TXT_LANGUAGE_LABEL, TXT_EXIT_BUTTON, TXT_MANUAL_FILE,
 TXT_WINDOW_TITLE, TXT_COPY_DONE, TXT_ERROR_CAPTION, TXT_PDF_FAILED) = range(16)
STEPS = range(TXT_STEP1, TXT_STEP6 + 1)
WAIT = 30  # seconds for any one thing to happen

PACKAGE = """\
skip 24
name 2 SYSTEM.BIN 30000000 11
name 4 KERNEL.IMG 300000 12
name 8 FONTS.DAT 4099 13
name 2 EMPTY.TXT 0 14
"""


class Failure(Exception):
    pass


def wait_for(what, probe, timeout=WAIT):
    deadline = time.monotonic() + timeout
    while True:
        try:
            result = probe()
        except Exception:  # the tree changes under us while windows come and go
            result = None
        if result:
            return result
        if time.monotonic() > deadline:
            raise Failure(f"timed out after {timeout} s waiting for {what}")
        time.sleep(0.1)


def expect(condition, message):
    if not condition:
        raise Failure(message)


class Session:
    def __init__(self, work, screenshots):
        self.work = work
        self.screenshots = screenshots
        self.processes = []

    def start(self, command, **kwargs):
        process = subprocess.Popen(command, **kwargs)
        self.processes.append(process)
        return process

    def start_display(self):
        # A display number of its own, away from the low numbers other sessions on the machine use.
        first = random.randrange(200, 900)
        for number in range(first, first + 20):
            if pathlib.Path(f"/tmp/.X{number}-lock").exists():
                continue
            server = self.start(["Xvfb", f":{number}", "-screen", "0", "1024x768x24", "-nolisten", "tcp", "-noreset"],
                                stderr=subprocess.DEVNULL)
            socket = pathlib.Path(f"/tmp/.X11-unix/X{number}")
            if wait_for(f"Xvfb on :{number}", lambda: socket.exists() or server.poll() is not None, 10) \
                    and server.poll() is None:
                os.environ["DISPLAY"] = f":{number}"
                self.start(["/usr/libexec/at-spi-bus-launcher", "--launch-immediately"],
                           stderr=subprocess.DEVNULL)
                return
        raise Failure("Xvfb did not start")

    def stop(self):
        for process in reversed(self.processes):
            if process.poll() is None:
                process.send_signal(signal.SIGTERM)
                try:
                    process.wait(5)
                except subprocess.TimeoutExpired:
                    process.kill()
                    process.wait()

    def screenshot(self, name, accessible=None):
        path = self.screenshots / name
        command = ["import", "-window", "root"]
        if accessible is not None:
            x, y, width, height = extents(accessible)
            command += ["-crop", f"{width + 16}x{height + 16}+{max(x - 8, 0)}+{max(y - 8, 0)}"]
        subprocess.run(command + [str(path)], check=True)
        print(f"screenshot: {path}")


def extents(accessible):
    box = accessible.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    return box.x, box.y, box.width, box.height


def click(accessible):
    x, y, width, height = extents(accessible)
    expect(width > 0 and height > 0, f"{describe(accessible)} has no place on the screen")
    subprocess.run(["xdotool", "mousemove", str(x + width // 2), str(y + height // 2), "click", "1"], check=True)


def describe(accessible):
    return f"{accessible.getRoleName()} '{accessible.name}'"


def application():
    for candidate in pyatspi.Registry.getDesktop(0):
        if candidate is not None and candidate.name == "quintrel":
            return candidate
    return None


def showing(accessible):
    return accessible.getState().contains(pyatspi.STATE_SHOWING)


def windows():
    app = application()
    return [window for window in app if window is not None and showing(window)] if app else []


def window_titled(title):
    return next((window for window in windows() if window.name == title), None)


def descendants(root, role):
    return pyatspi.utils.findAllDescendants(root, lambda node: node is not None and node.getRole() == role)


def named(root, role, name):
    return next((node for node in descendants(root, role) if node.name == name), None)


def texts(root):
    return [label.name for label in descendants(root, pyatspi.ROLE_LABEL)]


def message_box(text):
    """The open message box that shows the text."""
    for window in windows():
        if window.getRole() in (pyatspi.ROLE_ALERT, pyatspi.ROLE_DIALOG) and text in texts(window):
            return window
    return None


def labelled_by(accessible):
    """The accessibles that label this one."""
    return [relation.getTarget(i) for relation in accessible.getRelationSet()
            if relation.getRelationType() == pyatspi.RELATION_LABELLED_BY
            for i in range(relation.getNTargets())]


def combo_entries(combo):
    menus = descendants(combo, pyatspi.ROLE_MENU)
    return [item.name for item in descendants(menus[0], pyatspi.ROLE_MENU_ITEM)] if menus else []


def pick(combo, entry):
    click(combo)
    item = wait_for(f"entry '{entry}' of the drop-down list",
                    lambda: next((node for node in descendants(combo, pyatspi.ROLE_MENU_ITEM)
                                  if node.name == entry and showing(node)), None))
    time.sleep(0.3)  # the popup settles before it takes a click
    click(item)


def x_window(title):
    """The X window id of the program's window with exactly this title."""
    found = subprocess.run(["xdotool", "search", "--name", f"^{title}$"], capture_output=True, text=True).stdout.split()
    return int(found[0]) if len(found) == 1 else None


def transient_for(window_id):
    """The X window id that the window is transient for (its owner), or None."""
    line = subprocess.run(["xprop", "-id", str(window_id), "WM_TRANSIENT_FOR"], capture_output=True, text=True).stdout
    return int(line.rsplit("#", 1)[1], 16) if "#" in line else None


def same_bytes(a, b):
    return a.is_file() and b.is_file() and a.read_bytes() == b.read_bytes()


def run(program_folder, print_texts, sample_tool, screenshots):
    work = pathlib.Path(tempfile.mkdtemp(prefix="quintrel-e2e-"))
    session = Session(work, screenshots)
    try:
        text = {int(k): v for k, v in json.loads(subprocess.run(
            [print_texts, *(str(n) for n in (LNG_ENGLISH, LNG_GERMAN, LNG_DUTCH))], check=True, capture_output=True, text=True).stdout).items()}
        german, dutch = text[LNG_GERMAN], text[LNG_DUTCH]

        # The program's folder: the program, a package, the manuals but the Dutch one, German set.
        folder = work / "Quintrel"
        folder.mkdir()
        shutil.copy2(program_folder / "quintrel", folder / "quintrel")
        (work / "package.txt").write_text(PACKAGE)
        manuals = "".join(f"{name} Sample manual\n" for name in (german[TXT_MANUAL_FILE], "TorvixQuintrel_EN.pdf"))
        (work / "manuals.txt").write_text(manuals)
        subprocess.run([sys.executable, sample_tool, work / "package.txt", work / "manuals.txt", folder], check=True)
        expect(not (folder / dutch[TXT_MANUAL_FILE]).exists(), "the Dutch manual should be missing")
        (folder / "quintrel.ini").write_text("[LANGUAGE]\nSLCT_LANG=2\n")
        stick, second = work / "stick", work / "second"
        stick.mkdir()

        session.start_display()
        environment = dict(os.environ, QUINTREL_DRIVE_FOLDERS=f"{stick}:{second}", GDK_BACKEND="x11",
                           NO_AT_BRIDGE="0", GTK_A11Y="atspi")
        program = session.start([str(folder / "quintrel")], env=environment)

        main = wait_for("the main window in German", lambda: window_titled(german[TXT_WINDOW_TITLE]))
        time.sleep(0.5)
        session.screenshot("main-window-german.png", main)
        labels = texts(main)
        for step in STEPS:
            expect(german[step] in labels, f"German step {step} missing: {labels}")
        language = named(main, pyatspi.ROLE_COMBO_BOX, " Deutsch")
        expect(language is not None, "the language list does not show ' Deutsch'")

        pick(language, " Nederlands")
        main = wait_for("the caption in Dutch", lambda: window_titled(dutch[TXT_WINDOW_TITLE]))
        labels = texts(main)
        for step in STEPS:
            expect(dutch[step] in labels, f"Dutch step {step} missing after the switch: {labels}")
        expect(not any(german[step] in labels for step in STEPS), "German steps are still shown")
        for button in (TXT_INSTRUCTIONS_BUTTON, TXT_COPY_BUTTON, TXT_EXIT_BUTTON):
            expect(named(main, pyatspi.ROLE_PUSH_BUTTON, dutch[button]) is not None,
                   f"no button '{dutch[button]}' after the switch")
        session.screenshot("main-window.png", main)

        # A folder drive's entry names its folder after the documented text.
        entry_e, entry_f = f"E:\\ (Removable Disk) {stick}", f"F:\\ (Removable Disk) {second}"
        drive = wait_for("the folder drive selected", lambda: named(main, pyatspi.ROLE_COMBO_BOX, entry_e))
        click(named(main, pyatspi.ROLE_PUSH_BUTTON, dutch[TXT_COPY_BUTTON]))
        copy = wait_for("the copy dialog", lambda: window_titled(dutch[TXT_COPY_CAPTION]))
        expect(copy.getRole() == pyatspi.ROLE_DIALOG, f"the copy dialog is a {copy.getRoleName()}")
        wait_for("a file name in the copy dialog", lambda: any(texts(copy)), timeout=10)
        bar = descendants(copy, pyatspi.ROLE_PROGRESS_BAR)[0]
        label = labelled_by(bar)
        expect(len(label) == 1 and label[0].getRole() == pyatspi.ROLE_LABEL and label[0].name in texts(copy),
               f"the progress bar is labelled by {[describe(node) for node in label]}, not the file name")
        session.screenshot("copy-dialog.png", copy)
        # The main window is disabled while the copy runs, and while the completion box is open:
        # its Exit button does nothing.
        exit_button = named(main, pyatspi.ROLE_PUSH_BUTTON, dutch[TXT_EXIT_BUTTON])
        click(exit_button)
        done = wait_for("the completion box", lambda: message_box(dutch[TXT_COPY_DONE]), timeout=120)
        expect(done.name == "", f"the completion box has the caption '{done.name}', not an empty one")
        expect(window_titled(dutch[TXT_COPY_CAPTION]) is None, "the copy dialog is still open")
        click(exit_button)
        time.sleep(0.5)
        expect(program.poll() is None, "Exit pressed during the copy or under the completion box ended the program")
        expect(message_box(dutch[TXT_COPY_DONE]) is not None, "the completion box went away")
        click(named(done, pyatspi.ROLE_PUSH_BUTTON, "OK"))
        wait_for("the completion box to close", lambda: message_box(dutch[TXT_COPY_DONE]) is None)

        package = folder / "PROG"
        listed = sorted(path.name for path in package.iterdir())
        expect(len(listed) == 5, f"unexpected package: {listed}")
        for name in listed:
            expect(same_bytes(package / name, stick / name), f"{name} on the drive differs from the package")

        # Three windows at once: a failing copy shows its message over the copy dialog, which stands
        # over the main window. Each is owned by the window below it, the copy dialog by the main
        # window.
        blocked = next(name for name in listed if name != "verup.inf")
        (stick / blocked).unlink()
        (stick / blocked).mkdir()
        click(named(main, pyatspi.ROLE_PUSH_BUTTON, dutch[TXT_COPY_BUTTON]))
        failure = wait_for("the copy run's failure box", lambda: message_box(f"Copying {blocked} is failed."), timeout=60)
        owners = {title: x_window(title) for title in (dutch[TXT_WINDOW_TITLE], dutch[TXT_COPY_CAPTION], "Error")}
        expect(None not in owners.values(), f"windows not found: {owners}")
        expect(transient_for(owners["Error"]) == owners[dutch[TXT_COPY_CAPTION]], "the failure box is not owned by the copy dialog")
        expect(transient_for(owners[dutch[TXT_COPY_CAPTION]]) == owners[dutch[TXT_WINDOW_TITLE]],
               "the copy dialog is not owned by the main window")
        session.screenshot("three-windows.png", failure)
        click(named(failure, pyatspi.ROLE_PUSH_BUTTON, "OK"))
        outcome = wait_for("the outcome of the failed copy", lambda: message_box("Media writing could not be completed."))
        click(named(outcome, pyatspi.ROLE_PUSH_BUTTON, "OK"))
        wait_for("the outcome box to close", lambda: message_box("Media writing could not be completed.") is None)
        (stick / blocked).rmdir()

        # A run that fails its check before writing (the package lacks a listed file) shows its
        # message with the copy dialog standing on that file: the label names it, and the bar is
        # where the run would have set it, FONTS.DAT being the fourth file of five.
        missing = package / "FONTS.DAT"
        kept = missing.read_bytes()
        missing.unlink()
        click(named(main, pyatspi.ROLE_PUSH_BUTTON, dutch[TXT_COPY_BUTTON]))
        failure = wait_for("the failure box of the check", lambda: message_box("Copying FONTS.DAT is failed."))
        copy = window_titled(dutch[TXT_COPY_CAPTION])
        expect(copy is not None and "FONTS.DAT" in texts(copy),
               f"the copy dialog shows {texts(copy) if copy else None}, not FONTS.DAT")
        position = descendants(copy, pyatspi.ROLE_PROGRESS_BAR)[0].queryValue().currentValue
        expect(abs(position - 0.8) < 1e-9, f"the progress bar stands at {position}, not at 80 %")
        session.screenshot("check-failed.png", copy)
        click(named(failure, pyatspi.ROLE_PUSH_BUTTON, "OK"))
        outcome = wait_for("the outcome of the refused copy", lambda: message_box("Media writing could not be completed."))
        click(named(outcome, pyatspi.ROLE_PUSH_BUTTON, "OK"))
        wait_for("the outcome box to close", lambda: message_box("Media writing could not be completed.") is None)
        missing.write_bytes(kept)

        second.mkdir()
        wait_for("the second drive to arrive and be selected",
                 lambda: named(main, pyatspi.ROLE_COMBO_BOX, entry_f))
        expect(combo_entries(drive) in ([], [entry_e, entry_f]), f"drive list holds {combo_entries(drive)}")
        second.rmdir()
        wait_for("the second drive to leave", lambda: named(main, pyatspi.ROLE_COMBO_BOX, entry_e))

        click(named(main, pyatspi.ROLE_PUSH_BUTTON, dutch[TXT_INSTRUCTIONS_BUTTON]))
        warning = wait_for("the manual's failure message", lambda: message_box(dutch[TXT_PDF_FAILED]))
        expect(warning.name == dutch[TXT_ERROR_CAPTION], f"the warning's caption is '{warning.name}'")
        time.sleep(0.3)
        session.screenshot("message-box.png", warning)
        click(named(warning, pyatspi.ROLE_PUSH_BUTTON, "OK"))
        wait_for("the warning to close", lambda: message_box(dutch[TXT_PDF_FAILED]) is None)

        click(named(main, pyatspi.ROLE_PUSH_BUTTON, dutch[TXT_EXIT_BUTTON]))
        wait_for("the program to end", lambda: program.poll() is not None)
        expect(program.returncode == 0, f"the program ended with {program.returncode}")
        settings = (folder / "quintrel.ini").read_text()
        expect("SLCT_LANG=5" in settings, f"the settings file holds {settings!r}")

        # Italian shows " English" in the list; picking the entry already shown switches to English.
        (folder / "quintrel.ini").write_text("[LANGUAGE]\nSLCT_LANG=4\n")
        program = session.start([str(folder / "quintrel")], env=environment)
        main = wait_for("the main window in Italian", lambda: next(
            (window for window in windows() if named(window, pyatspi.ROLE_COMBO_BOX, " English")), None))
        expect(main.name != text[LNG_ENGLISH][TXT_WINDOW_TITLE], "the window starts in English, not Italian")
        pick(named(main, pyatspi.ROLE_COMBO_BOX, " English"), " English")
        main = wait_for("the caption in English", lambda: window_titled(text[LNG_ENGLISH][TXT_WINDOW_TITLE]))
        subprocess.run(["xdotool", "key", "Escape"], check=True)
        wait_for("Escape to end the program", lambda: program.poll() is not None)
        settings = (folder / "quintrel.ini").read_text()
        expect("SLCT_LANG=0" in settings, f"after Escape the settings file holds {settings!r}")
        print("end-to-end test passed")
    finally:
        session.stop()
        shutil.rmtree(work, ignore_errors=True)


def main():
    if len(sys.argv) != 5:
        sys.exit(__doc__)
    program_folder, print_texts, sample_tool, screenshots = (pathlib.Path(a) for a in sys.argv[1:])
    screenshots.mkdir(parents=True, exist_ok=True)
    try:
        run(program_folder, print_texts, sample_tool, screenshots)
    except Failure as failure:
        print(f"FAILED: {failure}", file=sys.stderr)
        sys.exit(1)


if __name__ == "__main__":
    main()
