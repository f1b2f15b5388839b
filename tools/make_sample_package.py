#!/usr/bin/env python3
"""Builds the sample update package and the sample manuals from their readable descriptions.

usage: make_sample_package.py PACKAGE_DESCRIPTION MANUALS_DESCRIPTION OUTPUT_FOLDER

Writes OUTPUT_FOLDER/PROG/verup.inf, every file it lists, and one small PDF per manual.
"""
import pathlib
import random
import shlex
import struct
import sys


def records(description):
    """The fields of each record line; a name with blanks is written in quotes."""
    for line in description.read_text(encoding="utf-8").splitlines():
        fields = shlex.split(line, comments=True)
        if fields:
            yield fields


def manifest_record(kind, name):
    """One name record: header (size, kind), the skipped bytes, then the name field."""
    skipped = 4 if kind == 8 else 8
    field = name.encode("cp1252") + b"\0"
    return struct.pack("<II", 8 + skipped + len(field), kind) + bytes(skipped) + field


def file_bytes(size, seed):
    generator = random.Random(seed)
    return bytes(generator.getrandbits(8) for _ in range(size))


def write_package(description, folder):
    prog = folder / "PROG"
    prog.mkdir(parents=True, exist_ok=True)
    manifest = b""
    for fields in records(description):
        if fields[0] == "skip":
            manifest += struct.pack("<II", 8 + int(fields[1]), 1) + bytes(int(fields[1]))
        elif fields[0] == "name":
            kind, name, size, seed = int(fields[1]), fields[2], int(fields[3]), int(fields[4])
            manifest += manifest_record(kind, name)
            (prog / name).write_bytes(file_bytes(size, seed))
        else:
            raise SystemExit(f"unknown record {fields[0]!r} in {description}")
    (prog / "verup.inf").write_bytes(manifest)


def pdf(text):
    """A one-page PDF showing one line of text, with a correct cross-reference table."""
    escaped = text.replace("\\", "\\\\").replace("(", "\\(").replace(")", "\\)")
    stream = f"BT /F1 18 Tf 72 720 Td ({escaped}) Tj ET".encode("latin-1")
    objects = [
        b"<< /Type /Catalog /Pages 2 0 R >>",
        b"<< /Type /Pages /Kids [3 0 R] /Count 1 >>",
        b"<< /Type /Page /Parent 2 0 R /MediaBox [0 0 612 792] "
        b"/Resources << /Font << /F1 4 0 R >> >> /Contents 5 0 R >>",
        b"<< /Type /Font /Subtype /Type1 /BaseFont /Helvetica >>",
        b"<< /Length %d >>\nstream\n" % len(stream) + stream + b"\nendstream",
    ]
    out = b"%PDF-1.4\n"
    offsets = []
    for number, body in enumerate(objects, start=1):
        offsets.append(len(out))
        out += b"%d 0 obj\n" % number + body + b"\nendobj\n"
    xref = len(out)
    out += b"xref\n0 %d\n0000000000 65535 f \n" % (len(objects) + 1)
    out += b"".join(b"%010d 00000 n \n" % offset for offset in offsets)
    out += b"trailer\n<< /Size %d /Root 1 0 R >>\nstartxref\n%d\n%%%%EOF\n" % (len(objects) + 1, xref)
    return out


def write_manuals(description, folder):
    for line in description.read_text(encoding="utf-8").splitlines():
        if line.strip() and not line.startswith("#"):
            name, text = line.split(None, 1)
            (folder / name).write_bytes(pdf(text.strip()))


def main():
    if len(sys.argv) != 4:
        raise SystemExit(__doc__)
    package, manuals, folder = (pathlib.Path(argument) for argument in sys.argv[1:])
    folder.mkdir(parents=True, exist_ok=True)
    write_package(package, folder)
    write_manuals(manuals, folder)


if __name__ == "__main__":
    main()
