#!/usr/bin/env python3
"""Runs the host's commands in the guest, over the virtio serial port given as the argument.

Requests and answers are JSON objects, one a line. The host sends
  {"id": N, "argv": [...], "user": "tester"}   run a command (as that user; root without one)
  {"id": N, "signal": 2}                        send a signal to command N's process group
and for each command it gets its output as it comes, one line each, then its exit status:
  {"id": N, "out": "line"}  {"id": N, "err": "line"}  {"id": N, "exit": 0}
An exit status below 0 is the signal that ended the command. Commands run at once, side by side.
"""
import json
import os
import pwd
import subprocess
import sys
import threading
import time

port = os.open(sys.argv[1], os.O_RDWR)
write_lock = threading.Lock()
processes = {}


def send(message):
    data = (json.dumps(message) + "\n").encode()
    with write_lock:
        while data:
            data = data[os.write(port, data):]


def forward(number, stream, kind):
    for raw in iter(stream.readline, b""):
        send({"id": number, kind: raw.decode("utf-8", "replace").rstrip("\n")})


def as_user(name):
    """The environment and the switch to a user, as a login of that user would have them."""
    entry = pwd.getpwnam(name)
    environment = {"HOME": entry.pw_dir, "USER": name, "LOGNAME": name,
                   "PATH": "/usr/local/bin:/usr/bin:/bin", "LANG": "C.UTF-8"}
    switch = ["setpriv", f"--reuid={entry.pw_uid}", f"--regid={entry.pw_gid}", "--init-groups"]
    return environment, switch, entry.pw_dir


def run(request):
    number = request["id"]
    argv = request["argv"]
    environment = {"PATH": "/usr/sbin:/usr/bin:/sbin:/bin", "LANG": "C.UTF-8", "HOME": "/root"}
    folder = "/root"
    if request.get("user"):
        environment, switch, folder = as_user(request["user"])
        argv = switch + argv
    environment.update(request.get("env", {}))
    try:
        process = subprocess.Popen(argv, stdin=subprocess.DEVNULL, stdout=subprocess.PIPE,
                                   stderr=subprocess.PIPE, env=environment, cwd=folder,
                                   start_new_session=True)
    except OSError as error:
        send({"id": number, "err": str(error)})
        send({"id": number, "exit": 127})
        return
    processes[number] = process
    readers = [threading.Thread(target=forward, args=(number, process.stdout, "out")),
               threading.Thread(target=forward, args=(number, process.stderr, "err"))]
    for reader in readers:
        reader.start()
    for reader in readers:
        reader.join()
    status = process.wait()
    processes.pop(number, None)
    send({"id": number, "exit": status})


def handle(line):
    request = json.loads(line)
    if "signal" in request:
        process = processes.get(request["id"])
        if process:
            try:
                os.killpg(process.pid, request["signal"])
            except ProcessLookupError:
                pass
        return
    threading.Thread(target=run, args=(request,), daemon=True).start()


pending = b""
while True:
    chunk = os.read(port, 65536)
    if not chunk:  # no host connected yet
        time.sleep(0.1)
        continue
    pending += chunk
    while b"\n" in pending:
        line, pending = pending.split(b"\n", 1)
        if line.strip():
            handle(line)
