#!/usr/bin/env python3
"""What `make run` and `make test` would install on a bare Debian 12 system, as apt counts it.

The bare system is this machine's packages of priority required (with apt and what they depend
on), written as a dpkg status file; apt then simulates installing each package list against it.
Needs the apt package lists (apt-get update). Prints the number of packages, the download and the
disk space for `run` (tools/debian-packages-run.txt) and for `test` (both lists).
"""
import pathlib
import re
import subprocess
import tempfile

TOOLS = pathlib.Path(__file__).resolve().parent


def field(paragraph, name):
    match = re.search(rf"^{name}: (.*)$", paragraph, re.M)
    return match.group(1) if match else ""


def bare_status():
    installed = {}
    for paragraph in pathlib.Path("/var/lib/dpkg/status").read_text().split("\n\n"):
        if "Status: install ok installed" in paragraph:
            installed[field(paragraph, "Package")] = paragraph
    provided = {}
    for name, paragraph in installed.items():
        for virtual in filter(None, (p.strip().split(" ")[0] for p in field(paragraph, "Provides").split(","))):
            provided.setdefault(virtual, name)
    todo = [n for n, p in installed.items()
            if field(p, "Priority") == "required" or field(p, "Essential") == "yes"] + ["apt"]
    kept = set()
    while todo:
        name = todo.pop()
        if name in kept or name not in installed:
            continue
        kept.add(name)
        for relation in ("Pre-Depends", "Depends"):
            for alternatives in filter(None, field(installed[name], relation).split(",")):
                for choice in alternatives.split("|"):
                    choice = choice.strip().split(" ")[0].split(":")[0]
                    if choice in installed or choice in provided:
                        todo.append(choice if choice in installed else provided[choice])
                        break
    return "\n\n".join(installed[n] for n in sorted(kept)) + "\n\n", len(kept)


def packages(*lists):
    names = []
    for name in lists:
        for line in (TOOLS / name).read_text().splitlines():
            if line.strip() and not line.startswith("#"):
                names.append(line.strip())
    return names


def main():
    status, count = bare_status()
    with tempfile.NamedTemporaryFile("w", suffix=".status") as file:
        file.write(status)
        file.flush()
        apt = ["apt-get", "install", "--no-install-recommends", "-o", f"Dir::State::status={file.name}",
               "-o", "Debug::NoLocking=1"]
        print(f"bare Debian 12: {count} packages")
        for label, lists in (("run", ["debian-packages-run.txt"]),
                             ("test", ["debian-packages-run.txt", "debian-packages.txt"])):
            names = packages(*lists)
            plan = subprocess.run(apt + ["-s"] + names, capture_output=True, text=True).stdout
            sizes = subprocess.run(apt + ["--assume-no"] + names, capture_output=True, text=True).stdout
            get = re.search(r"Need to get (?:[\d.,]+ [kMG]?B/)?([\d.,]+ [kMG]?B)", sizes)
            disk = re.search(r"After this operation, ([\d.,]+ [kMG]?B)", sizes)
            print(f"{label}: {plan.count(chr(10) + 'Inst ')} packages, "
                  f"{get.group(1) if get else '?'} to download, {disk.group(1) if disk else '?'} on disk")


main()
