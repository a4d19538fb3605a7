#!/usr/bin/env python3
"""--notifications only reads and prints: standard output holds the listing alone, the log goes
to standard error, and no sound device is opened.

    notifications_listing_test.py GUNSIM
"""

import os
import subprocess
import sys
import tempfile


def main(argv):
    if len(argv) != 1:
        print(__doc__, file=sys.stderr)
        return 2
    gunsim = argv[0]
    failures = []
    with tempfile.TemporaryDirectory(prefix="gunsim-listing-") as data:
        # A driver that does not exist: opening a sound device would fail and say so.
        env = dict(os.environ, SDL_VIDEODRIVER="dummy", SDL_AUDIODRIVER="no-such-driver")
        first = subprocess.run([gunsim, "--headless", "--data-dir", data, "--run-seconds", "0",
                                "--now", "2026-12-23T21:30:00"], env=env,
                               stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        if first.returncode != 0:
            failures.append("the first launch exited with %d" % first.returncode)
        run = subprocess.run([gunsim, "--notifications", "--data-dir", data, "--now",
                              "2026-12-23T22:00:00"], env=env, stdout=subprocess.PIPE,
                             stderr=subprocess.PIPE)
        out = run.stdout.decode("utf-8", errors="replace").splitlines()
        err = run.stderr.decode("utf-8", errors="replace")
        if run.returncode != 0:
            failures.append("--notifications exited with %d" % run.returncode)
        if len(out) != 36:
            failures.append("%d lines on standard output, expected the 36 notifications" % len(out))
        failures += ["not a line of the listing: %r" % line for line in out
                     if line.count(" | ") != 5]
        if "SoundPlayer" in err:
            failures.append("a sound device was opened: " + err)
        if "FileNotificationService" in "\n".join(out) or "LoadLocalData" in "\n".join(out):
            failures.append("log lines on standard output")
    for failure in failures:
        print("notifications_listing_test.py: " + failure, file=sys.stderr)
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
