#!/usr/bin/env python3
"""The committed sounds against the sound tool: they measure as the figures it wrote, they keep
its limits (a gun's shots within MAX_SPREAD_LU of each other, no sound up to TRUE_PEAK_LIMIT),
a run of the tool makes a gun's file that measures the same again, its check catches sounds
that break a limit, and the assets folder keeps within its size with all of them."""

import multiprocessing
import pathlib
import re
import sys
import tempfile
import unittest

sys.dont_write_bytecode = True
TOOL = pathlib.Path(__file__).resolve().parents[2] / "tools" / "content" / "make_sounds.py"
sys.path.insert(0, str(TOOL.parent))
import make_sounds  # noqa: E402  (by name, so the pool's workers find its functions)

ROW = re.compile(r"^(\S+(?: #\d+)?)\s+(\d+)\s+([\d.]+)\s+(-?[\d.]+)\s+(-?[\d.]+)\s+(-?[\d.]+)$")
LU_TOLERANCE = 0.05
# What the app may ship in assets/: fonts, pictures, templates and every sound.
ASSETS_BUDGET_BYTES = 2_500_000


def written_figures():
    figures = {}
    for line in make_sounds.FIGURES.read_text(encoding="utf-8").splitlines():
        match = ROW.match(line)
        if match:
            name, channels, seconds, lufs, peak, true_peak = match.groups()
            figures[name] = {"channels": int(channels), "seconds": float(seconds),
                             "lufs": float(lufs), "peak": float(peak),
                             "true_peak": float(true_peak)}
    return figures


def figure(channels=2, seconds=0.5, lufs=-16.0, true_peak=-3.0):
    return {"channels": channels, "seconds": seconds, "lufs": lufs, "peak": true_peak,
            "true_peak": true_peak}


class CommittedSoundsTest(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        with multiprocessing.Pool(4) as pool:
            files = pool.map(make_sounds.check_only, make_sounds.jobs())
        cls.measured = [f for file in files for f in file]
        cls.written = written_figures()

    def test_every_sound_measures_as_the_tool_wrote(self):
        self.assertEqual(sorted(self.written), sorted(name for name, _ in self.measured))
        for name, measured in self.measured:
            with self.subTest(name):
                written = self.written[name]
                self.assertEqual(measured["channels"], written["channels"])
                self.assertAlmostEqual(measured["seconds"], written["seconds"], delta=0.001)
                for key in ("lufs", "peak", "true_peak"):
                    self.assertAlmostEqual(measured[key], written[key], delta=LU_TOLERANCE,
                                           msg=key)

    def test_the_sounds_keep_the_limits(self):
        _, failures = make_sounds.report(self.measured)
        self.assertEqual(failures, [])

    def test_shots_and_the_sounds_around_them_are_stereo_and_each_gun_has_four_shots(self):
        shots = {}
        for name, measured in self.measured:
            if name.startswith(("Guns/", "Kinds/")):
                self.assertEqual(measured["channels"], 2, name)
            if name.startswith("Guns/"):
                shots.setdefault(name.split(" ")[0], []).append(name)
        self.assertTrue(shots)
        for gun, names in shots.items():
            self.assertGreaterEqual(len(names), 4, gun)


class BudgetTest(unittest.TestCase):
    def test_the_assets_folder_stays_under_its_budget_with_every_sound(self):
        assets = make_sounds.SOUNDS.parent
        size = sum(f.stat().st_size for f in assets.rglob("*") if f.is_file())
        self.assertLess(size, ASSETS_BUDGET_BYTES)


class ToolTest(unittest.TestCase):
    def test_a_run_makes_a_gun_that_measures_as_the_committed_one(self):
        job = next(j for j in make_sounds.jobs() if j[0] == "Guns/Gun_10")
        written = written_figures()
        committed = make_sounds.SOUNDS
        with tempfile.TemporaryDirectory() as folder:
            make_sounds.SOUNDS = pathlib.Path(folder)
            try:
                made = make_sounds.make(job)
            finally:
                make_sounds.SOUNDS = committed
        self.assertEqual(len(made), 4)
        for name, measured in made:
            with self.subTest(name):
                self.assertAlmostEqual(measured["lufs"], written[name]["lufs"],
                                       delta=LU_TOLERANCE)
                self.assertAlmostEqual(measured["true_peak"], written[name]["true_peak"],
                                       delta=LU_TOLERANCE)

    def test_the_check_fails_a_wide_spread_and_a_hot_peak(self):
        cases = [
            ("in limits", [figure(lufs=-16.2), figure(lufs=-15.8)], []),
            ("spread", [figure(lufs=-16.3), figure(lufs=-15.75)], ["spreads 0.55 LU"]),
            ("true peak", [figure(), figure(true_peak=-0.9)], ["true peak -0.90 dBTP"]),
        ]
        for label, shots, expected in cases:
            with self.subTest(label):
                names = [f"Guns/Gun_99 #{i + 1}" for i in range(len(shots))]
                _, failures = make_sounds.report(list(zip(names, shots)))
                self.assertEqual(len(failures), len(expected), failures)
                for failure, text in zip(failures, expected):
                    self.assertIn(text, failure)


if __name__ == "__main__":
    unittest.main()
