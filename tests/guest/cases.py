#!/usr/bin/env python3
"""The program's Linux paths on a real kernel: in the guest, FAT32 and exFAT USB sticks are mounted
by UDisks2 and written by the kernel's own vfat and exfat drivers, found by GIO's volume monitor,
ejected through UDisks2 and pulled through QMP; the sticks are then read on the host.

usage: cases.py GUEST_BASE DEB BUILD_FOLDER [CASE...]   (the cases whose names hold a CASE)
"""
import json
import os
import pathlib
import shutil
import signal
import subprocess
import sys
import tempfile
import time
import traceback

here = pathlib.Path(__file__).resolve().parent
sys.path.insert(0, str(here.parent.parent / "tools"))
from guest import Guest, GuestError  # noqa: E402
import make_sample_package  # noqa: E402

# Whole pages over several write pieces, a file of a few bytes past a sector, an empty one and a
# long name with blanks, between two larger files: moments during a file and between files.
PACKAGE = """
name 2 SYSTEM.BIN 1500000 31
name 4 "Update package part with a long name.bin" 70001 32
skip 8
name 8 EMPTY.DAT 0 33
name 2 readme.txt 513 34
name 2 KERNEL.IMG 1200000 35
"""
USER = "tester"


def stick_file_systems():
    return [("fat32", "QFAT32"), ("exfat", "QEXFAT")]


class Stick:
    """A stick's image on the host, made fresh, and its names on the QEMU side."""

    count = 0

    def __init__(self, folder, file_system, label):
        Stick.count += 1
        self.file_system, self.label = file_system, label
        self.name = f"stick{Stick.count}"
        self.serial = f"QS{Stick.count:04d}"
        self.image = os.path.join(folder, f"{self.name}.img")
        subprocess.run(["truncate", "-s", "64M", self.image], check=True)
        make = (["mkfs.vfat", "-F", "32", "-n", label] if file_system == "fat32"
                else ["mkfs.exfat", "-L", label])
        subprocess.run(make + [self.image], check=True, stdout=subprocess.DEVNULL)

    def by_id(self):
        return f"/dev/disk/by-id/usb-*_{self.serial}-0:0"


class Run:
    def __init__(self, guest, work, package, sample):
        self.guest, self.work, self.package, self.sample = guest, work, package, sample

    # Sticks in the guest ------------------------------------------------------------------------

    def plug(self, stick, removable=True, write_limits=None):
        self.guest.plug(stick.image, stick.name, stick.serial, removable, write_limits)
        answer = self.guest.shell(
            f"for i in $(seq 600); do for d in {stick.by_id()}; do [ -e \"$d\" ] && "
            f"readlink -f \"$d\" && exit 0; done; sleep 0.1; done; exit 1")
        stick.device = answer.out[-1]
        self.guest.shell("udevadm settle")
        return stick.device

    def mount(self, stick):
        """Mounted by UDisks2 for the user, as the desktop's automounter does on arrival."""
        self.guest.shell(f"udisksctl mount --no-user-interaction -b {stick.device}", user=USER)
        stick.folder = self.guest.shell(f"findmnt -n -o TARGET {stick.device}").out[-1]
        return stick.folder

    def plug_and_mount(self, stick, write_limits=None):
        self.plug(stick, write_limits=write_limits)
        return self.mount(stick)

    def pull(self, stick):
        """Pulled from its port; then gone from the guest, its mount cleaned up by UDisks2."""
        self.guest.pull(stick.name)
        self.guest.shell(
            f"for i in $(seq 300); do if ! ls {stick.by_id()} >/dev/null 2>&1 && "
            f"! findmnt -n {stick.device} >/dev/null; then exit 0; fi; sleep 0.1; done; "
            f"echo still there: $(ls {stick.by_id()} 2>&1) $(findmnt -n {stick.device}); exit 1")

    def quintrel(self, *arguments):
        return ["quintrel", "--json"] + list(arguments)

    def events(self, command, timeout=120):
        for line in command.lines(timeout):
            yield json.loads(line)

    # The stick read on the host -----------------------------------------------------------------

    def host_check(self, stick, package=None):
        """The file system is clean, and its files are the package's, byte for byte."""
        fsck = ["fsck.vfat", "-n"] if stick.file_system == "fat32" else ["fsck.exfat", "-n"]
        checked = subprocess.run(fsck + [stick.image], capture_output=True, text=True)
        expect(checked.returncode == 0, f"{' '.join(fsck)} found faults:\n{checked.stdout}"
               f"{checked.stderr}")
        with tempfile.TemporaryDirectory(dir=self.work) as copy:
            read_stick_files(stick, copy)
            expect_same_files(package or self.package, pathlib.Path(copy))


def read_stick_files(stick, folder):
    if stick.file_system == "fat32":
        subprocess.run(["mcopy", "-s", "-n", "-i", stick.image, "::/*", folder], check=True)
        return
    # exfat-fuse serves block devices only: the image on a read-only loop device.
    mount = os.path.join(folder, ".mount")
    os.mkdir(mount)
    loop = subprocess.run(["losetup", "--find", "--show", "--read-only", stick.image],
                          check=True, capture_output=True, text=True).stdout.strip()
    try:
        subprocess.run(["mount.exfat-fuse", "-o", "ro", loop, mount], check=True,
                       stdout=subprocess.DEVNULL)
        try:
            for entry in os.listdir(mount):
                shutil.copy(os.path.join(mount, entry), os.path.join(folder, entry))
        finally:
            subprocess.run(["umount", mount], check=True)
    finally:
        subprocess.run(["losetup", "-d", loop], check=True)
        os.rmdir(mount)


def expect_same_files(package, folder):
    wanted = sorted(entry.name for entry in package.iterdir())
    found = sorted(entry.name for entry in folder.iterdir() if not entry.name.startswith("."))
    expect(found == wanted, f"the stick holds {found}, the package {wanted}")
    for name in wanted:
        expect((folder / name).read_bytes() == (package / name).read_bytes(),
               f"{name} on the stick is not the package's")


class Failed(Exception):
    pass


def expect(condition, message):
    if not condition:
        raise Failed(message)


# The cases, in the order they run ---------------------------------------------------------------

CASES = []


def case(function):
    CASES.append(function)
    return function


def drive_size(run, folder):
    """The file system's size as the guest's kernel has it, as the desktop writes sizes."""
    blocks, size = run.guest.shell(f"stat -f -c '%b %S' {folder}").out[-1].split()
    value, units = int(blocks) * int(size) / 1000.0, ["kB", "MB", "GB", "TB"]
    while value >= 999.95:
        value, units = value / 1000.0, units[1:]
    return f"{value:.1f} {units[0]}"


def listed(run):
    command = run.guest.run(run.quintrel("list"))
    expect(command.status == 0, f"quintrel list: {command.status} {command.err}")
    return [json.loads(line) for line in command.out]


@case
def list_shows_sticks_as_mounted(run):
    """Sticks mounted by UDisks2 are listed by label and size, and leave the list when pulled; a
    USB disk without the removable-media bit is never listed."""
    sticks = [Stick(run.work, fs, label) for fs, label in stick_file_systems()]
    fixed = Stick(run.work, "fat32", "QFIXED")
    run.plug(fixed, removable=False)
    run.mount(fixed)
    for stick in sticks:
        run.plug_and_mount(stick)
    described = {stick.folder: f"{stick.label}, {drive_size(run, stick.folder)}"
                 for stick in sticks}
    expect_listed(run, described)
    run.pull(sticks[0])
    del described[sticks[0].folder]
    expect_listed(run, described)
    run.pull(sticks[1])
    run.pull(fixed)
    expect_listed(run, {})


def expect_listed(run, described):
    """The list names each folder once, with its description, on the letters from E: on (a new
    process gives them in the volume monitor's order)."""
    drives = listed(run)
    found = {drive["folder"]: drive for drive in drives}
    expect(sorted(found) == sorted(described) and len(drives) == len(described),
           f"quintrel list: {drives}, not the sticks {described}")
    expect(sorted(drive["drive"] for drive in drives) == [f"{letter}:\\" for letter in
                                                           "EFGHIJ"[:len(drives)]],
           f"quintrel list gave the letters {[drive['drive'] for drive in drives]}")
    for folder, drive in found.items():
        wanted = f"{drive['drive']} (Removable Disk) {described[folder]}"
        expect(drive["entry"] == wanted, f"quintrel list: {drive['entry']!r}, not {wanted!r}")


@case
def watch_ejects_the_sticks_it_writes(run):
    """`watch --eject` writes each stick mounted after it started and ejects it through UDisks2:
    the device is gone from the guest; the stick, read on the host, is clean and holds the
    package."""
    watch = run.guest.start(run.quintrel("watch", "--eject", "--no-record", "--package", "pkg"))
    watch.wait_for_error_line("Waiting", 30)
    sticks = []
    for file_system, label in stick_file_systems():
        stick = Stick(run.work, file_system, label)
        run.plug_and_mount(stick)
        ends = {}
        for event in run.events(watch):
            ending = event["event"] in ("done", "failed", "ejected")
            if event.get("target") == stick.folder and ending:
                ends[event["event"]] = event
                if event["event"] != "done":
                    break
        expect(ends.get("done", {}).get("code") == "completed", f"{stick.label}: {ends}")
        expect(ends.get("ejected", {}).get("removable") is True, f"{stick.label}: {ends}")
        gone = run.guest.shell(f"for i in $(seq 100); do [ -e {stick.device} ] || exit 0; "
                               f"sleep 0.1; done; exit 1", check=False)
        expect(gone.status == 0, f"{stick.device} is still there after its eject")
        sticks.append(stick)
    watch.signal(signal.SIGINT)
    expect(watch.wait(30) == 0, f"watch ended with {watch.status}: {watch.err[-3:]}")
    for stick in sticks:
        run.guest.pull(stick.name)
        run.host_check(stick)


# Moments of a run at which its stick is pulled, as the copy's own events tell them as they come:
# the event, its phase (for `progress`) and the file it is about (for `progress`, the one the last
# `file` event named). The stick is slowed in QEMU so that the pull lands within the moment its
# event tells of.
MOMENTS = [
    ("while the first file is written", "progress", "writing", "SYSTEM.BIN"),
    ("while the first file is read back", "progress", "verifying", "SYSTEM.BIN"),
    ("between two files", "verified", None, "SYSTEM.BIN"),
    ("as a small file begins", "file", None, "readme.txt"),
    ("while the last file is written", "progress", "writing", "KERNEL.IMG"),
    ("right before the manifest's rename", "verified", None, "KERNEL.IMG"),
    ("right after the manifest's rename", "done", None, None),
]


def at_moment(moment, event, file):
    _, kind, phase, name = moment
    return (event["event"] == kind and phase in (None, event.get("phase")) and
            name in (None, file))


STICK_PACE = {"bps-write": 2_000_000, "iops-write": 20, "bps-read": 4_000_000}
# What a pulled stick's copy ends with: the write or the open that failed, or, pulled once every
# file is read back, the manifest's (the kernel's vfat answers the run's last look at the names on
# a stick that is gone with "no such file", which must not be told as a change by another program).
PULLED_CODES = {"write", "open-destination", "not-accessible"}


def copy_until_pulled(run, stick, moment):
    """Copies onto the stick and pulls it at the moment; the copy's last event and exit status."""
    copy = run.guest.start(run.quintrel("copy", "--no-record", "--package", "pkg", stick.folder))
    file, pulled, last = None, False, None
    for event in run.events(copy):
        file = event.get("file", file)
        if event.get("target") == stick.folder:
            last = event
        if not pulled and at_moment(moment, event, file):
            run.guest.pull(stick.name)
            pulled = True
    expect(pulled, f"the copy ended before the moment came: {last}")
    return last, copy.status


def holds_manifest_beside_whole_package(run, stick, when):
    """Plugged in again: whether the stick holds a manifest; when it does, every listed file must
    be there as the package has it."""
    folder = run.plug_and_mount(stick)
    check = run.guest.shell(
        f"cd {folder}; ls -A; [ -e verup.inf ] || exit 3; "
        "for file in ~/pkg/PROG/*; do cmp \"$file\" \"./${file##*/}\"; done", user=USER,
        check=False)
    run.guest.shell(f"udisksctl unmount --no-user-interaction -b {stick.device} >/dev/null",
                    user=USER)
    run.pull(stick)
    expect(check.status in (0, 3), f"{when}: a manifest beside an incomplete package: "
                                   f"{check.out} {check.err}")
    return check.status == 0


@case
def a_pulled_stick_never_holds_a_manifest_beside_an_incomplete_package(run):
    """Pulled at each moment of the table, on both file systems: a copy that did not complete
    fails as a pulled stick's does, and plugged in again the stick holds no manifest unless it
    holds the whole package; a stick pulled mid-file fails that file and holds no manifest at
    all, and one whose copy completed holds the manifest and the whole package."""
    for file_system, label in stick_file_systems():
        for moment in MOMENTS:
            name = moment[0]
            stick = Stick(run.work, file_system, label)
            run.plug_and_mount(stick, STICK_PACE)
            last, status = copy_until_pulled(run, stick, moment)
            if status == 0:
                expect(last["event"] == "done", f"{file_system}, {name}: {last}")
            else:
                expect(status == 1 and last["event"] == "failed" and
                       last["code"] in PULLED_CODES, f"{file_system}, {name}: exit status "
                                                     f"{status}, {last}")
            manifest = holds_manifest_beside_whole_package(run, stick, f"{file_system}, {name}")
            # "Copying was completed." only once the whole package is on the medium.
            expect(status != 0 or manifest,
                   f"{file_system}, {name}: completed, but the stick holds no manifest")
            if moment[1] == "progress":  # in the middle of a file: that file fails, as the window
                wanted = f"Copying {moment[3]} is failed."  # would say, and no manifest is left
                expect(status == 1 and last["message"] == wanted and not manifest,
                       f"{file_system}, {name}: exit status {status}, {last}, manifest: {manifest}")
            print(f"         {file_system}, pulled {name}: {last['event']} "
                  f"{last.get('code', '')}, manifest {'and package' if manifest else 'none'}",
                  flush=True)


def quintrel_inhibitors(run):
    listed = run.guest.shell("busctl --json=short call org.freedesktop.login1 "
                             "/org/freedesktop/login1 org.freedesktop.login1.Manager "
                             "ListInhibitors").out[-1]
    return [entry for entry in json.loads(listed)["data"][0] if entry[1] == "Quintrel"]


def wait_for_inhibitors(run, wanted, timeout=15):
    """Quintrel's inhibitors once they are as wanted, or as they are when the time is up."""
    deadline = time.monotonic() + timeout
    while True:
        found = quintrel_inhibitors(run)
        if wanted(found) or time.monotonic() > deadline:
            return found
        time.sleep(0.1)


@case
def watch_holds_off_sleep_while_it_writes(run):
    """`watch` takes logind's sleep and idle inhibitor when a stick arrives, holds it while the
    stick is written, and lets go after, while it goes on waiting."""
    watch = run.guest.start(run.quintrel("watch", "--no-record", "--package", "pkg"))
    watch.wait_for_error_line("Waiting", 30)
    expect(quintrel_inhibitors(run) == [], "an inhibitor while the watch only waits")
    stick = Stick(run.work, "exfat", "QSLEEP")
    run.plug_and_mount(stick, {"bps-write": 400_000})
    held, ended = None, None
    for event in run.events(watch):
        if event["event"] == "started" and held is None:
            held = wait_for_inhibitors(run, bool)
        if event["event"] in ("done", "failed"):
            ended = event
            break
    expect(ended and ended["code"] == "completed", f"the copy ended with {ended}")
    uid = int(run.guest.shell("id -u tester").out[-1])
    expect(len(held) == 1 and held[0][0] == "sleep:idle" and held[0][3] == "block"
           and held[0][4] == uid, f"while the stick was written, Quintrel's inhibitors: {held}")
    expect(wait_for_inhibitors(run, lambda found: not found) == [],
           "the inhibitor is still held after the copy ended")
    watch.signal(signal.SIGINT)
    expect(watch.wait(30) == 0, f"watch ended with {watch.status}: {watch.err[-3:]}")
    run.pull(stick)


@case
def the_window_copies_onto_a_stick_that_arrives_and_leaves(run):
    """The window on Xvfb lists a stick once UDisks2 mounts it, copies onto it ("Copying was
    completed."), and drops it once it is unmounted and pulled; the stick holds the sample package
    the window copied."""
    stick = Stick(run.work, "fat32", "QWINDOW")
    window = run.guest.start(["dbus-run-session", "--", "python3", "-B", "/mnt/host/window.py",
                              stick.label, "/mnt/host/english.json"],
                             env={"PYTHONPATH": "/mnt/host"})
    lines = window.lines(180)

    def step(name):
        # Lines of the script's own steps; the accessibility library says things of its own.
        line = next((line for line in lines if line.split(" ", 1)[0] in
                     ("window", "arrived", "copied", "left", "ended", "FAILED:")),
                    "(the window's script ended)")
        expect(line.startswith(name), f"the window: {line}, not {name} ({window.err[-5:]})")
        return line

    step("window")
    run.plug_and_mount(stick)
    arrived = step("arrived")
    wanted = f"arrived E:\\ (Removable Disk) {stick.label}, {drive_size(run, stick.folder)}"
    expect(arrived == wanted, f"the window's drive list: {arrived!r}, not {wanted!r}")
    step("copied")
    run.guest.shell(f"udisksctl unmount --no-user-interaction -b {stick.device} >/dev/null",
                    user=USER)
    run.pull(stick)
    step("left")
    step("ended")
    expect(window.wait(30) == 0, f"the window's script ended with {window.status}")
    run.host_check(stick, run.sample)


def main():
    base, deb, build = sys.argv[1:4]
    work_parent = os.path.join(build, "guest")
    chosen = [function for function in CASES
              if not sys.argv[4:] or any(part in function.__name__ for part in sys.argv[4:])]
    os.makedirs(work_parent, exist_ok=True)
    work = tempfile.mkdtemp(prefix="run-", dir=work_parent)
    signal.signal(signal.SIGTERM, lambda *_: sys.exit(143))
    failures = 0
    guest = None
    try:
        share = os.path.join(work, "share")
        os.makedirs(share)
        for tool in (here / "agent.py", here / "window.py", here.parent / "gtk" / "end_to_end.py"):
            shutil.copy(tool, share)
        texts = subprocess.run([os.path.join(build, "tests", "gtk", "print_texts"), "0"],
                               check=True, capture_output=True, text=True).stdout
        pathlib.Path(share, "english.json").write_text(json.dumps(json.loads(texts)["0"]))
        # The sample package as the .deb carries it (installed into /opt/quintrel/PROG), for the
        # window's copy.
        subprocess.run(["dpkg-deb", "-x", deb, os.path.join(work, "deb")], check=True)
        sample = pathlib.Path(work, "deb", "usr", "share", "quintrel", "sample", "PROG")
        shutil.copy(deb, os.path.join(share, "quintrel.deb"))
        description = pathlib.Path(work, "package.txt")
        description.write_text(PACKAGE)
        make_sample_package.write_package(description, pathlib.Path(share, "pkg"))
        package = pathlib.Path(share, "pkg", "PROG")
        qemu_log = open(os.path.join(work, "qemu.log"), "w")
        guest = Guest(base, share, os.path.join(work, "qemu"), qemu_log)
        os.makedirs(guest.folder)
        started = time.monotonic()
        took = guest.boot()
        print(f"guest: booted and answering after {took:.1f} s", flush=True)
        guest.shell("dpkg -i /mnt/host/quintrel.deb >/dev/null")
        guest.shell("cp -r /mnt/host/pkg ~/pkg", user=USER)
        version = guest.run(["quintrel", "--version"])
        expect(version.status == 0, f"quintrel --version: {version.err}")
        print(f"guest: {version.out[-1]} installed after {time.monotonic() - started:.1f} s",
              flush=True)
        run = Run(guest, work, package, sample)
        for function in chosen:
            began = time.monotonic()
            try:
                function(run)
                print(f"[  OK  ] {function.__name__} ({time.monotonic() - began:.1f} s)",
                      flush=True)
            except (Failed, GuestError) as error:
                failures += 1
                print(f"[FAILED] {function.__name__}: {error}", flush=True)
            except Exception:
                failures += 1
                print(f"[FAILED] {function.__name__}:", flush=True)
                traceback.print_exc()
    except (Failed, GuestError) as error:
        failures += 1
        print(f"[FAILED] the guest: {error}", flush=True)
    except Exception:
        failures += 1
        traceback.print_exc()
    finally:
        if guest:
            guest.close()
        shutil.rmtree(work, ignore_errors=True)
    print(f"guest tests: {len(chosen)} cases, {failures} failed")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
