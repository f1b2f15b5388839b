"""The guest under QEMU as the tests drive it: booted from the cached base on a throwaway overlay,
commands run over the agent's serial port, USB sticks plugged in and pulled through QMP."""
import ctypes
import json
import os
import queue
import shutil
import signal
import socket
import subprocess
import tempfile
import threading
import time


class GuestError(Exception):
    pass


def die_with_parent():
    """QEMU ends with the test, even when the test is killed and cannot end it."""
    PR_SET_PDEATHSIG = 1
    ctypes.CDLL(None, use_errno=True).prctl(PR_SET_PDEATHSIG, signal.SIGKILL)


class LineChannel:
    """A unix socket carrying JSON objects, one a line, read by a thread of its own."""

    def __init__(self, path, deadline, qemu):
        self.socket = socket.socket(socket.AF_UNIX)
        while True:
            try:
                self.socket.connect(path)
                break
            except (FileNotFoundError, ConnectionRefusedError):
                if qemu.poll() is not None or time.monotonic() > deadline:
                    raise GuestError(f"QEMU (exit status {qemu.poll()}) never opened {path}")
                time.sleep(0.05)
        self.write_lock = threading.Lock()
        self.reader = threading.Thread(target=self._read, daemon=True)

    def start(self, handler):
        self.handler = handler
        self.reader.start()

    def _read(self):
        pending = b""
        while True:
            try:
                chunk = self.socket.recv(65536)
            except OSError:
                chunk = b""
            if not chunk:
                self.handler(None)
                return
            pending += chunk
            while b"\n" in pending:
                line, pending = pending.split(b"\n", 1)
                if line.strip():
                    self.handler(json.loads(line))

    def send(self, message):
        with self.write_lock:
            self.socket.sendall((json.dumps(message) + "\n").encode())

    def close(self):
        try:
            self.socket.shutdown(socket.SHUT_RDWR)
        except OSError:
            pass
        self.socket.close()


class Command:
    """A command running in the guest: its lines as they come, then its exit status."""

    def __init__(self, guest, number, argv):
        self.guest, self.number, self.argv = guest, number, argv
        self.events = queue.Queue()
        self.out, self.err, self.status = [], [], None

    def _take(self, message):
        if "out" in message:
            self.out.append(message["out"])
        elif "err" in message:
            self.err.append(message["err"])
        else:
            self.status = message["exit"]  # None when the guest ended first
        self.events.put(message)

    def lines(self, timeout):
        """Yields each line of standard output as it comes, until the command ends."""
        deadline = time.monotonic() + timeout
        while True:
            try:
                message = self.events.get(timeout=max(0.0, deadline - time.monotonic()))
            except queue.Empty:
                raise GuestError(f"{self.argv} said nothing for {timeout} s") from None
            if "out" in message:
                yield message["out"]
            elif "exit" in message:
                return

    def wait_for_error_line(self, text, timeout):
        """Until a line of standard error holds the text (the output is kept meanwhile)."""
        deadline = time.monotonic() + timeout
        while not any(text in line for line in self.err):
            if self.status is not None or time.monotonic() > deadline:
                raise GuestError(f"{self.argv} never said {text!r}: {self.err}")
            time.sleep(0.05)

    def wait(self, timeout):
        for _ in self.lines(timeout):
            pass
        return self.status

    def signal(self, number):
        self.guest.agent.send({"id": self.number, "signal": number})


class Guest:
    def __init__(self, base, share, run_folder, log):
        self.base, self.share, self.folder, self.log = base, share, run_folder, log
        self.qemu = None
        self.sockets = None
        self.commands = {}
        self.paced = {}
        self.next_number = 1
        self.lock = threading.Lock()
        self.qmp_answers = queue.Queue()
        self.qmp_events = []
        self.qmp_event = threading.Condition()

    def boot(self, timeout=300):
        overlay = os.path.join(self.folder, "root.qcow2")
        subprocess.run(["qemu-img", "create", "-q", "-f", "qcow2", "-F", "raw", "-b",
                        os.path.join(self.base, "root.img"), overlay], check=True)
        # A unix socket's path holds at most 107 bytes: the sockets live in a short folder of their
        # own, whatever the depth of the build folder.
        self.sockets = tempfile.mkdtemp(prefix="quintrel-guest-")
        agent_path = os.path.join(self.sockets, "agent.sock")
        qmp_path = os.path.join(self.sockets, "qmp.sock")
        accelerator = os.environ.get("QUINTREL_GUEST_ACCEL", "tcg,thread=multi")
        argv = [
            "qemu-system-x86_64", "-accel", accelerator,
            "-machine", "q35", "-cpu", "max", "-m", "2048",
            "-smp", str(min(4, os.cpu_count() or 1)),
            "-nographic", "-nodefaults", "-no-user-config", "-nic", "none",
            "-serial", "file:" + os.path.join(self.folder, "console.log"),
            "-kernel", os.path.join(self.base, "vmlinuz"),
            "-initrd", os.path.join(self.base, "initrd.img"),
            "-append", "root=/dev/vda rw console=ttyS0 systemd.journald.forward_to_console=1",
            "-drive", f"file={overlay},format=qcow2,if=virtio,cache=unsafe",
            "-virtfs", f"local,path={self.share},mount_tag=host,security_model=none,readonly=on",
            "-device", "virtio-serial-pci",
            "-chardev", f"socket,id=agent,path={agent_path},server=on,wait=off",
            "-device", "virtserialport,chardev=agent,name=quintrel.agent",
            "-qmp", f"unix:{qmp_path},server=on,wait=off",
            "-device", "qemu-xhci,id=xhci",
        ]
        self.qemu = subprocess.Popen(argv, stdin=subprocess.DEVNULL, stdout=self.log,
                                     stderr=self.log, start_new_session=True,
                                     preexec_fn=die_with_parent)
        deadline = time.monotonic() + timeout
        try:
            self.qmp = LineChannel(qmp_path, deadline, self.qemu)
        except GuestError as error:
            self.log.flush()
            with open(self.log.name, errors="replace") as said:
                raise GuestError(f"{error}; QEMU said: {said.read()[-2000:]}") from None
        self.qmp.start(self._qmp_message)
        self.qmp_call("qmp_capabilities")
        self.agent = LineChannel(agent_path, deadline, self.qemu)
        self.agent.start(self._agent_message)
        # The agent answers once systemd has started it; until then the port keeps what is sent.
        started = time.monotonic()
        probe = self.start(["true"], user=None)
        try:
            answered = probe.wait(max(1.0, deadline - time.monotonic())) == 0
        except GuestError:
            answered = False
        if not answered:
            raise GuestError(f"the guest did not answer within {timeout} s (QEMU's status: "
                             f"{self.qemu.poll()}); the end of its console:\n"
                             f"{self.console_tail()}")
        return time.monotonic() - started

    def console_tail(self, lines=40):
        try:
            with open(os.path.join(self.folder, "console.log"), errors="replace") as console:
                return "".join(console.readlines()[-lines:])
        except OSError:
            return "(no console)"

    def _agent_message(self, message):
        if message is None:  # QEMU ended: no command will say more
            for command in list(self.commands.values()):
                if command.status is None:
                    command._take({"exit": None})
            return
        command = self.commands.get(message["id"])
        if command:
            command._take(message)

    def _qmp_message(self, message):
        if message is None:
            return
        if "event" in message:
            with self.qmp_event:
                self.qmp_events.append(message)
                self.qmp_event.notify_all()
        elif "return" in message or "error" in message:
            self.qmp_answers.put(message)

    def qmp_call(self, name, **arguments):
        request = {"execute": name}
        if arguments:
            request["arguments"] = arguments
        self.qmp.send(request)
        answer = self.qmp_answers.get(timeout=30)
        if "error" in answer:
            raise GuestError(f"QMP {name}: {answer['error']['desc']}")
        return answer["return"]

    def start(self, argv, user="tester", env=None):
        with self.lock:
            number = self.next_number
            self.next_number += 1
        command = Command(self, number, argv)
        self.commands[number] = command
        request = {"id": number, "argv": argv, "user": user}
        if env:
            request["env"] = env
        self.agent.send(request)
        return command

    def run(self, argv, user="tester", timeout=120, env=None):
        command = self.start(argv, user, env)
        command.wait(timeout)
        return command

    def shell(self, script, user=None, timeout=120, check=True):
        """A bash script as root (or a user); fails the test when it fails, with its output."""
        command = self.run(["bash", "-euo", "pipefail", "-c", script], user, timeout)
        if check and command.status != 0:
            raise GuestError(f"in the guest: {script}\nexit status {command.status}\n"
                             + "\n".join(command.out + command.err))
        return command

    def plug(self, image, name, serial, removable=True, write_limits=None):
        """A USB stick of the image on the guest's xHCI bus, removable or not, its writes held to
        the limits of a throttle group (such as {"bps-write": 2000000}) when given."""
        node = {"driver": "raw", "file": {"driver": "file", "filename": image}}
        if write_limits:
            self.qmp_call("object-add", **{"qom-type": "throttle-group", "id": f"{name}-pace",
                                           "limits": write_limits})
            node = {"driver": "throttle", "throttle-group": f"{name}-pace", "file": node}
        self.qmp_call("blockdev-add", **{"node-name": name}, **node)
        self.qmp_call("device_add", driver="usb-storage", bus="xhci.0", drive=name, id=name,
                      removable=removable, serial=serial)
        self.paced[name] = bool(write_limits)

    def pull(self, name, timeout=30):
        """The stick gone at once, as when it is pulled from its port; its image closed after."""
        with self.qmp_event:
            seen = len(self.qmp_events)
        self.qmp_call("device_del", id=name)
        deadline = time.monotonic() + timeout
        with self.qmp_event:
            while not any(event["event"] == "DEVICE_DELETED" and
                          event.get("data", {}).get("device") == name
                          for event in self.qmp_events[seen:]):
                if not self.qmp_event.wait(max(0.0, deadline - time.monotonic())):
                    raise GuestError(f"the stick {name} was not removed within {timeout} s")
        self.qmp_call("blockdev-del", **{"node-name": name})
        if self.paced.pop(name, False):
            self.qmp_call("object-del", id=f"{name}-pace")

    def close(self):
        if self.qemu and self.qemu.poll() is None:
            try:
                self.qmp_call("quit")
                self.qemu.wait(timeout=10)
            except Exception:
                self.qemu.kill()
                self.qemu.wait()
        for channel in ("agent", "qmp"):
            if hasattr(self, channel):
                getattr(self, channel).close()
        shutil.rmtree(self.folder, ignore_errors=True)
        if self.sockets:
            shutil.rmtree(self.sockets, ignore_errors=True)
