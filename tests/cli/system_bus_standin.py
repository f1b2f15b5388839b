#!/usr/bin/python3
"""Stand-ins for the system's logind and UDisks2 on a private bus, for the terminal's tests.

Usage: system_bus_standin.py ADDRESS [--repoint LINK=TARGET] [MOUNT[=busy|=slow][@DEVICE] ...]

Each MOUNT is a folder that the stand-in UDisks2 reports as the mount point of a file system on a
removable drive of its own; "=busy" makes its unmount fail as a busy file system does, "=slow"
makes it take four seconds, as a stick with much to write back does (the stand-in answers nothing
else meanwhile). Its block's DeviceNumber is DEVICE, or else the device of the folder MOUNT when
asked (0 while there is none). "--repoint LINK=TARGET" points the link LINK at TARGET when the
objects are first asked for, as a user may between a copy and its eject. Prints "ready" once both
names are owned, then one line per call: "inhibit WHAT MODE", "released" when the inhibitor's
descriptor is closed, "unmounting MOUNT" as a slow unmount begins, "unmount MOUNT", "poweroff
MOUNT".
"""

import os
import sys
import time

import dbus
import dbus.mainloop.glib
import dbus.service
from gi.repository import GLib

UDISKS = "org.freedesktop.UDisks2"


def say(line):
    print(line, flush=True)


class Login(dbus.service.Object):
    @dbus.service.method("org.freedesktop.login1.Manager", in_signature="ssss", out_signature="h")
    def Inhibit(self, what, who, why, mode):
        reader, writer = os.pipe()
        say(f"inhibit {what} {mode}")

        def closed(fd, condition):
            say("released")
            os.close(fd)
            return False

        GLib.io_add_watch(reader, GLib.IO_HUP | GLib.IO_ERR, closed)
        handle = dbus.types.UnixFd(writer)
        os.close(writer)
        return handle


class UnmountBusy(dbus.DBusException):
    _dbus_error_name = "org.freedesktop.UDisks2.Error.DeviceBusy"


class Block(dbus.service.Object):
    def __init__(self, bus, path, mount, kind):
        super().__init__(bus, path)
        self.mount, self.kind = mount, kind

    @dbus.service.method(UDISKS + ".Filesystem", in_signature="a{sv}")
    def Unmount(self, options):
        if self.kind == "busy":
            raise UnmountBusy(f"Error unmounting {self.mount}: target is busy")
        if self.kind == "slow":
            say(f"unmounting {self.mount}")
            time.sleep(4)
        say(f"unmount {self.mount}")


class Drive(dbus.service.Object):
    def __init__(self, bus, path, mount):
        super().__init__(bus, path)
        self.mount = mount

    @dbus.service.method(UDISKS + ".Drive", in_signature="a{sv}")
    def PowerOff(self, options):
        say(f"poweroff {self.mount}")


class Manager(dbus.service.Object):
    def __init__(self, bus, mounts, repoint):
        super().__init__(bus, "/org/freedesktop/UDisks2")
        self.mounts, self.repoint = [], repoint
        self.keep = []
        for index, (mount, kind, device) in enumerate(mounts):
            block = f"/org/freedesktop/UDisks2/block_devices/sd{chr(ord('b') + index)}1"
            drive = f"/org/freedesktop/UDisks2/drives/Stick_{index}"
            self.keep += [Block(bus, block, mount, kind), Drive(bus, drive, mount)]
            self.mounts.append((mount, device, dbus.ObjectPath(block), dbus.ObjectPath(drive)))

    @dbus.service.method("org.freedesktop.DBus.ObjectManager", out_signature="a{oa{sa{sv}}}")
    def GetManagedObjects(self):
        if self.repoint:
            link, target = self.repoint
            os.unlink(link)
            os.symlink(target, link)
            self.repoint = None
        objects = {}
        for mount, device, block, drive in self.mounts:
            if device is None:
                device = os.stat(mount).st_dev if os.path.isdir(mount) else 0
            point = dbus.Array([dbus.Byte(b) for b in os.fsencode(mount) + b"\0"], signature="y")
            objects[block] = {
                UDISKS + ".Block": {"Drive": drive, "DeviceNumber": dbus.UInt64(device)},
                UDISKS + ".Filesystem": {"MountPoints": dbus.Array([point], signature="ay")},
            }
            objects[drive] = {UDISKS + ".Drive": {"Removable": True, "CanPowerOff": True}}
        return objects


def mount_of(arg):
    """MOUNT[=KIND][@DEVICE] as (MOUNT, KIND, DEVICE or None)."""
    arg, _, device = arg.partition("@")
    mount, _, kind = arg.partition("=")
    return mount, kind, int(device) if device else None


def main():
    dbus.mainloop.glib.DBusGMainLoop(set_as_default=True)
    bus = dbus.bus.BusConnection(sys.argv[1])
    args, repoint = sys.argv[2:], None
    if args[:1] == ["--repoint"]:
        repoint, args = args[1].split("=", 1), args[2:]
    names = [dbus.service.BusName(name, bus) for name in ("org.freedesktop.login1", UDISKS)]
    services = [Login(bus, "/org/freedesktop/login1"), Manager(bus, map(mount_of, args), repoint)]
    say("ready")
    GLib.MainLoop().run()
    del names, services


if __name__ == "__main__":
    main()
