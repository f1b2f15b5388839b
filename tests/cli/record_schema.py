#!/usr/bin/env python3
"""Checks each line of a record file against the record's schema: one JSON object a line, with the
required members of their types, the optional ones of theirs, and no other member.
Usage: record_schema.py FILE [LINES]  (LINES: how many lines the file must hold)."""
import json
import re
import sys

REQUIRED = {"time": str, "command": str, "target": str, "drive": str, "files": int,
            "bytes": int, "total": int, "message": str, "code": str, "ejected": bool}
OPTIONAL = {"label": str, "uuid": str, "model": str, "size": int, "fingerprint": str,
            "detail": str}

def problems(line):
    try:
        entry = json.loads(line)
    except ValueError as error:
        return [f"not JSON: {error}"]
    if not isinstance(entry, dict):
        return ["not an object"]
    found = []
    for key, kind in REQUIRED.items():
        if key not in entry:
            found.append(f"lacks {key}")
    for key, value in entry.items():
        kind = REQUIRED.get(key) or OPTIONAL.get(key)
        # bool is an int in Python: a count must not be true or false.
        if kind is None:
            found.append(f"has an unknown member {key}")
        elif not isinstance(value, kind) or (kind is int and isinstance(value, bool)):
            found.append(f"{key} is not a {kind.__name__}")
    if not re.fullmatch(r"\d{4}-\d\d-\d\dT\d\d:\d\d:\d\dZ", str(entry.get("time"))):
        found.append("time is not UTC in ISO 8601")
    if entry.get("command") not in ("copy", "verify", "watch"):
        found.append("command is none of copy, verify and watch")
    if not re.fullmatch(r"[E-Z]:\\", str(entry.get("drive"))):
        found.append("drive is no drive root")
    if "fingerprint" in entry and not re.fullmatch(r"[0-9a-f]{64}", str(entry["fingerprint"])):
        found.append("fingerprint is not 64 hexadecimal digits")
    if not re.fullmatch(r"[a-z-]+", str(entry.get("code"))):
        found.append("code is no code word")
    return found

def main():
    with open(sys.argv[1], "rb") as record:
        data = record.read()
    if data and not data.endswith(b"\n"):
        print("the last line has no line feed")
        return 1
    lines = data.decode("utf-8").splitlines()
    failures = 0
    for number, line in enumerate(lines, 1):
        for problem in problems(line):
            print(f"line {number}: {problem}: {line}")
            failures += 1
    if len(sys.argv) > 2 and len(lines) != int(sys.argv[2]):
        print(f"{len(lines)} lines, not {sys.argv[2]}")
        failures += 1
    return 1 if failures else 0

sys.exit(main())
