#!/usr/bin/python3
"""Keyboard, assistive technology and window size of the real GTK program on a virtual display.

usage: keyboard_access.py PROGRAM_FOLDER PRINT_TEXTS SCREENSHOT_FOLDER

Works the program with the keyboard alone (xdotool keys): Tab and Shift+Tab go round the tab stops
in template order and never reach the title bar; Enter on each control does what the dialog's
Enter means there; Alt+Space opens the window menu; Escape closes every window. Reads through the
accessibility tree the names and label relations a screen reader uses, and measures the main
window's client area in all eleven languages and at two scales against its template size in
dialog units; checks that the drive list's name follows the entry it shows as drives leave. Run it
inside `dbus-run-session`.
"""
import json
import os
import pathlib
import shutil
import subprocess
import sys
import tempfile
import time

import pyatspi

from end_to_end import (Failure, Session, describe, descendants, expect, extents, labelled_by,
                        message_box, named, texts, wait_for, windows)

LANGUAGES = range(11)
(TXT_COPY_CAPTION, TXT_STEP1, TXT_STEP2, TXT_STEP3, TXT_STEP4, TXT_STEP5, TXT_STEP6,
 TXT_INSTRUCTIONS_BUTTON, TXT_COPY_BUTTON, TXT_LANGUAGE_LABEL, TXT_EXIT_BUTTON, TXT_MANUAL_FILE,
 TXT_WINDOW_TITLE, TXT_COPY_DONE, TXT_ERROR_CAPTION, TXT_PDF_FAILED) = range(16)
# The main window's template: its size, and two controls far apart, in dialog units.
CLIENT_DU = (286, 215)
EXIT_DU = (225, 193)
NUMBER_ONE_DU = (8, 26)


def key(*names):
    for name in names:
        subprocess.run(["xdotool", "key", name], check=True)
        time.sleep(0.25)


class Program:
    """The program in a folder of its own: PROG, no manuals, the settings file, two folder drives."""

    def __init__(self, session, source, work):
        self.session = session
        self.folder = work / "Quintrel"
        self.folder.mkdir()
        shutil.copy2(source / "quintrel", self.folder / "quintrel")
        shutil.copytree(source / "PROG", self.folder / "PROG")
        self.drives = [work / "stick", work / "second"]
        for drive in self.drives:
            drive.mkdir()
        self.process = None

    def start(self, language, **environment):
        (self.folder / "quintrel.ini").write_text(f"[LANGUAGE]\nSLCT_LANG={language}\n")
        env = dict(os.environ, QUINTREL_DRIVE_FOLDERS=":".join(str(d) for d in self.drives),
                   GDK_BACKEND="x11", NO_AT_BRIDGE="0", GTK_A11Y="atspi", **environment)
        self.process = self.session.start([str(self.folder / "quintrel")], env=env)
        main = wait_for("the main window", lambda: next(iter(windows()), None))
        wait_for("the drive list", lambda: descendants(main, pyatspi.ROLE_COMBO_BOX))
        time.sleep(0.5)
        return main

    def wait_end(self, what):
        wait_for(what, lambda: self.process.poll() is not None)
        expect(self.process.returncode == 0, f"the program ended with {self.process.returncode}")

    def stored_language(self):
        return (self.folder / "quintrel.ini").read_text()

    def stop(self):
        if self.process.poll() is None:
            self.process.terminate()
            self.process.wait(5)


def focused_control(main, controls):
    """Which of the controls has the keyboard focus: a button says so itself; a drop-down list
    shows it by taking the Down key (the next entry) and Up (back again)."""
    for name, control in controls.items():
        if control.getRole() == pyatspi.ROLE_PUSH_BUTTON and control.getState().contains(pyatspi.STATE_FOCUSED):
            return name
    for name, control in controls.items():
        if control.getRole() != pyatspi.ROLE_COMBO_BOX:
            continue
        before = control.name
        key("Down")
        moved = control.name != before
        key("Up")
        if moved:
            expect(control.name == before, f"Up did not bring back '{before}' in {describe(control)}")
            return name
    return None


def check_labels(main, english):
    language = named(main, pyatspi.ROLE_COMBO_BOX, " English")
    drive = next(node for node in descendants(main, pyatspi.ROLE_COMBO_BOX) if node is not language)
    for control, text in ((language, english[TXT_LANGUAGE_LABEL]), (drive, english[TXT_STEP3])):
        label = labelled_by(control)
        expect([node.name for node in label] == [text],
               f"{describe(control)} is labelled by {[describe(node) for node in label]}, not '{text}'")
    expect(main.getRole() == pyatspi.ROLE_FRAME, f"the main window is a {main.getRoleName()}")
    for name in ("Window menu", "Close"):
        button = next((node for node in pyatspi.utils.findAllDescendants(main, lambda n: n is not None)
                       if node.name == name), None)
        expect(button is not None and not button.getState().contains(pyatspi.STATE_FOCUSABLE),
               f"the title bar's '{name}' button is missing or takes the keyboard focus")
    return {"language": language, "drive": drive}


def check_keyboard(program, english, screenshots):
    main = program.start(0)
    controls = check_labels(main, english)
    for name, text in (("instructions", TXT_INSTRUCTIONS_BUTTON), ("copy", TXT_COPY_BUTTON), ("exit", TXT_EXIT_BUTTON)):
        controls[name] = named(main, pyatspi.ROLE_PUSH_BUTTON, english[text])

    # The first tab stop has the focus; Tab goes round in template order, Shift+Tab back.
    order = ["instructions", "drive", "copy", "exit", "language"]
    expect(focused_control(main, controls) == "instructions", "the window does not start on Instructions")
    for expected in order[1:] + order[:1]:
        key("Tab")
        got = focused_control(main, controls)
        expect(got == expected, f"Tab went to {got}, not {expected}")
    for expected in reversed(order):
        key("shift+Tab")
        got = focused_control(main, controls)
        expect(got == expected, f"Shift+Tab went to {got}, not {expected}")
    session = program.session
    session.screenshot("keyboard-focus-back-on-instructions.png", main)

    # Enter on Instructions presses it: the missing manual's message, an alert; Enter closes it.
    key("Return")
    warning = wait_for("the manual's failure message", lambda: message_box(english[TXT_PDF_FAILED]))
    expect(warning.getRole() == pyatspi.ROLE_ALERT, f"the message box is a {warning.getRoleName()}")
    key("Return")
    wait_for("Enter to close the message box", lambda: message_box(english[TXT_PDF_FAILED]) is None)
    expect(program.process.poll() is None, "Enter on Instructions or in its message box ended the program")

    # Alt+Space opens the window menu; its About entry opens the About box, a dialog whose icon is
    # named; Enter (its default button) and Escape close it.
    for close in ("Return", "Escape"):
        key("alt+space")
        about_item = wait_for("the window menu", lambda: next(
            (node for node in descendants(main, pyatspi.ROLE_MENU_ITEM)
             if node.name.startswith("About") and node.getState().contains(pyatspi.STATE_SHOWING)), None))
        key("Down", "Return") if not about_item.getState().contains(pyatspi.STATE_SELECTED) else key("Return")
        about = wait_for("the About box", lambda: next(
            (window for window in windows() if window.getRole() == pyatspi.ROLE_DIALOG), None))
        icon = descendants(about, pyatspi.ROLE_ICON) or descendants(about, pyatspi.ROLE_IMAGE)
        expect(len(icon) == 1 and icon[0].name == "quintrel", f"the About icon is named {[i.name for i in icon]}")
        if close == "Return":
            session.screenshot("about-box-by-keyboard.png", about)
        key(close)
        wait_for(f"{close} to close the About box", lambda: about not in windows())
        expect(program.process.poll() is None, f"{close} in the About box ended the program")

    # Enter on Copy runs the copy; Enter closes the completion message.
    key("Tab", "Tab", "Return")
    done = wait_for("the completion message", lambda: message_box(english[TXT_COPY_DONE]), timeout=60)
    expect(done.getRole() == pyatspi.ROLE_ALERT, f"the completion box is a {done.getRoleName()}")
    key("Return")
    wait_for("Enter to close the completion message", lambda: message_box(english[TXT_COPY_DONE]) is None)
    expect((program.drives[0] / "verup.inf").is_file(), "the copy did not reach the stick")

    # Enter on Exit ends the window (Cancel); on either list it ends the window too (OK). Both
    # store the language.
    key("Tab", "Return")
    program.wait_end("Enter on Exit to end the program")
    for tabs, name in ((["Tab"], "the drive list"), (["shift+Tab"], "the language list")):
        main = program.start(1)
        key(*tabs, "Return")
        program.wait_end(f"Enter on {name} to end the program")
        expect("SLCT_LANG=1" in program.stored_language(), f"Enter on {name} did not store the language")

    # Escape ends the main window.
    program.start(0)
    key("Escape")
    program.wait_end("Escape to end the program")


def check_drive_list_name(program):
    """The drive list is named by the entry it shows as drives leave, and by nothing once it shows
    none: first the selected drive leaves and the other one takes its place, then the last one."""
    main = program.start(0)
    language = named(main, pyatspi.ROLE_COMBO_BOX, " English")
    drive = next(node for node in descendants(main, pyatspi.ROLE_COMBO_BOX) if node is not language)
    entries = [f"{letter}:\\ (Removable Disk) {folder}" for letter, folder in zip("EF", program.drives)]
    expect(drive.name == entries[0], f"the drive list is named '{drive.name}', not '{entries[0]}'")
    for leaving, shown in zip(program.drives, (entries[1], "")):
        shutil.rmtree(leaving)
        wait_for(f"the drive list to be named '{shown}' once {leaving} has left", lambda: drive.name == shown)
        print(f"ok: the drive list is named '{shown}'")
    for folder in program.drives:
        folder.mkdir()
    key("Escape")
    program.wait_end("Escape to end the program")


def client_area(main):
    panels = [node for node in descendants(main, pyatspi.ROLE_PANEL)
              if descendants(node, pyatspi.ROLE_COMBO_BOX)]
    return extents(min(panels, key=lambda node: extents(node)[2] * extents(node)[3]))


def check_size(program, texts_of, scale_environment, screenshots):
    """The client area in every language, against the template's size in dialog units as the
    window's own controls measure them: the Exit button and the label "1." stand where the
    template puts them."""
    sizes = {}
    for language in LANGUAGES:
        main = program.start(language, **scale_environment)
        x, y, width, height = client_area(main)
        exit_x, exit_y, _, _ = extents(named(main, pyatspi.ROLE_PUSH_BUTTON, texts_of[language][TXT_EXIT_BUTTON]))
        one_x, one_y, _, _ = extents(named(main, pyatspi.ROLE_LABEL, "1."))
        per_du_x = (exit_x - one_x) / (EXIT_DU[0] - NUMBER_ONE_DU[0])
        per_du_y = (exit_y - one_y) / (EXIT_DU[1] - NUMBER_ONE_DU[1])
        expected = (CLIENT_DU[0] * per_du_x, CLIENT_DU[1] * per_du_y)
        expect(abs(width - expected[0]) <= 3 and abs(height - expected[1]) <= 3,
               f"language {language} {scale_environment}: client area {width}x{height}, "
               f"template size {expected[0]:.0f}x{expected[1]:.0f}")
        sizes[language] = (width, height)
        # At GDK_SCALE=2 the window is larger than the virtual screen; its places in the tree are in
        # logical pixels, which the measure above compares.
        if language in (0, 10) and "GDK_SCALE" not in scale_environment:
            program.session.screenshot(f"size-{language}-{'-'.join(scale_environment) or 'plain'}.png", main)
        program.stop()
    expect(len(set(sizes.values())) == 1, f"the client area changes with the language: {sizes}")
    print(f"client area {next(iter(sizes.values()))} in all languages with {scale_environment or 'no scaling'}")


def run(program_folder, print_texts, screenshots):
    work = pathlib.Path(tempfile.mkdtemp(prefix="quintrel-keys-"))
    session = Session(work, screenshots)
    try:
        texts_of = {int(k): v for k, v in json.loads(subprocess.run(
            [print_texts, *(str(n) for n in LANGUAGES)], check=True, capture_output=True, text=True).stdout).items()}
        program = Program(session, program_folder, work)
        session.start_display()
        check_keyboard(program, texts_of[0], screenshots)
        check_drive_list_name(program)
        for scale in ({}, {"GDK_SCALE": "2"}, {"GDK_DPI_SCALE": "1.5"}):
            check_size(program, texts_of, scale, screenshots)
        print("keyboard and accessibility test passed")
    finally:
        session.stop()
        shutil.rmtree(work, ignore_errors=True)


def main():
    if len(sys.argv) != 4:
        sys.exit(__doc__)
    program_folder, print_texts, screenshots = (pathlib.Path(a) for a in sys.argv[1:])
    screenshots.mkdir(parents=True, exist_ok=True)
    try:
        run(program_folder, print_texts, screenshots)
    except Failure as failure:
        print(f"FAILED: {failure}", file=sys.stderr)
        sys.exit(1)


if __name__ == "__main__":
    main()
