#!/usr/bin/env python3
"""Cuts the demo data (".Dmo") into one seed file per recorded answer or access trace.

Usage: demo_seeds.py answers|traces OUTDIR FILE.Dmo...
A section begins with "# " + key (an answer) or "# TRC " / "$ TRC " + key (its trace); lines
beginning "; DMP" are notes.
"""
import pathlib
import sys


def sections(path):
    kind, lines = None, []
    for line in path.read_bytes().split(b"\n"):
        if line.startswith(b"; DMP"):
            continue
        if line.startswith((b"# ", b"$ ")):
            if kind and lines:
                yield kind, lines
            kind = "traces" if line[2:6] == b"TRC " else "answers"
            lines = []
        elif kind:
            lines.append(line)
    if kind and lines:
        yield kind, lines


def main():
    wanted, out = sys.argv[1], pathlib.Path(sys.argv[2])
    out.mkdir(parents=True, exist_ok=True)
    for source in map(pathlib.Path, sys.argv[3:]):
        for number, (kind, lines) in enumerate(sections(source)):
            if kind == wanted:
                (out / f"{source.stem}-{number:04d}").write_bytes(b"\n".join(lines) + b"\n")


main()
