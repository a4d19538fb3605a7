#!/usr/bin/env python3
"""The manual page names every option that `gunsim --help` lists, and no option it lacks."""
import re
import subprocess
import sys


def main() -> int:
    program, page = sys.argv[1], sys.argv[2]
    help_text = subprocess.run([program, "--help"], capture_output=True, text=True,
                               check=True).stdout
    listed = set(re.findall(r"(?<![\w-])--[a-z][a-z-]*", help_text))
    with open(page, encoding="utf-8") as f:
        manual = f.read().replace("\\-", "-")
    documented = set(re.findall(r"(?<![\w-])--[a-z][a-z-]*", manual))
    missing = sorted(listed - documented)
    stale = sorted(documented - listed)
    for option in missing:
        print(f"man_page_test: {page} lacks {option}")
    for option in stale:
        print(f"man_page_test: {page} names {option}, which gunsim does not have")
    return 1 if missing or stale else 0


if __name__ == "__main__":
    sys.exit(main())
