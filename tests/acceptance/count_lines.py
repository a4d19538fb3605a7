#!/usr/bin/env python3
"""Runs a command and counts, per section of its output, the lines that are exactly TEXT.

    count_lines.py --line TEXT --section MARKER=N [--section MARKER=N ...] -- COMMAND [ARG ...]

A section runs from the first line that is exactly MARKER (a script's echo) to the next line
that is a marker of any section, or to the end. Passes when COMMAND exits with 0, every marker
was printed and each section holds exactly N lines that are TEXT: for example one "Vibrate" a
shot, counted per fire mode.
"""

import argparse
import subprocess
import sys


def main(argv):
    if "--" not in argv:
        print("count_lines.py: the command follows --", file=sys.stderr)
        return 2
    split = argv.index("--")
    parser = argparse.ArgumentParser()
    parser.add_argument("--line", required=True)
    parser.add_argument("--section", action="append", required=True)
    args = parser.parse_args(argv[:split])
    command = argv[split + 1:]
    expected = {}
    for section in args.section:
        marker, _, count = section.rpartition("=")
        if not marker or not count.isdigit():
            print("count_lines.py: a section is MARKER=N, not %r" % section, file=sys.stderr)
            return 2
        expected[marker] = int(count)

    run = subprocess.run(command, stdout=subprocess.PIPE, stderr=subprocess.STDOUT)
    output = run.stdout.decode("utf-8", errors="replace")
    sys.stdout.write(output)
    counts = {}
    current = None
    for line in output.splitlines():
        if line in expected:
            current = line
            counts.setdefault(current, 0)
        elif current is not None and line == args.line:
            counts[current] += 1
    failures = []
    if run.returncode != 0:
        failures.append("exited with %d" % run.returncode)
    for marker, count in expected.items():
        if marker not in counts:
            failures.append("printed no line %r" % marker)
        elif counts[marker] != count:
            failures.append("after %r printed %d lines %r, expected %d"
                            % (marker, counts[marker], args.line, count))
    for failure in failures:
        print("count_lines.py: %s %s" % (command[0], failure), file=sys.stderr)
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
