#!/usr/bin/env python3
"""Runs a command and checks both how it ended and what it said.

    run_expecting.py --exit-code N --output TEXT [--output TEXT ...] [--absent TEXT ...]
                     -- COMMAND [ARG ...]

Passes when COMMAND exits with exactly N and its standard output and error together contain
every --output TEXT and no --absent TEXT. CTest's own output checks ignore the exit status, and WILL_FAIL accepts any failure,
a crash included; a run that must fail in one particular way needs both checks at once.
"""

import argparse
import subprocess
import sys


def main(argv):
    if "--" not in argv:
        print("run_expecting.py: the command follows --", file=sys.stderr)
        return 2
    split = argv.index("--")
    parser = argparse.ArgumentParser()
    parser.add_argument("--exit-code", type=int, required=True)
    parser.add_argument("--output", action="append", default=[], required=True)
    parser.add_argument("--absent", action="append", default=[])
    args = parser.parse_args(argv[:split])
    command = argv[split + 1:]
    if not command:
        print("run_expecting.py: no command after --", file=sys.stderr)
        return 2

    run = subprocess.run(command, stdout=subprocess.PIPE, stderr=subprocess.STDOUT)
    output = run.stdout.decode("utf-8", errors="replace")
    sys.stdout.write(output)
    failures = []
    if run.returncode != args.exit_code:
        failures.append("exited with %d, expected %d" % (run.returncode, args.exit_code))
    failures += ["printed no line containing %r" % text for text in args.output
                 if text not in output]
    failures += ["printed a line containing %r" % text for text in args.absent if text in output]
    for failure in failures:
        print("run_expecting.py: %s %s" % (command[0], failure), file=sys.stderr)
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
