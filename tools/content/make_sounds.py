#!/usr/bin/env python3
"""Synthesises every sound of the app into assets/Sounds/ as Ogg Vorbis, measures what it wrote
and checks it.

    python3 tools/content/make_sounds.py           # make, measure, check, write the figures
    python3 tools/content/make_sounds.py --check   # measure the committed files and check them

Per gun, its VARIATIONS shots (gun_shots.py) in one file, Sounds/Guns/<stem>.ogg, in equal
parts (a file's headers cost about 4 kB, more than a short shot); per sound kind, the dry click,
the reload and the chambering (handling_sounds.py) in Sounds/Kinds/<Kind>/; and the button
click. Shots and handling sounds are 48 kHz stereo: the gun in the middle, the room on
both sides. Plain Python 3 and Debian's vorbis-tools (oggenc, oggdec); every random choice is
seeded, and each stream gets a serial number from its name, so a run makes the same files.

Each sound is matched to its loudness under a soft clipper, then encoded; the figures printed
and written to sound_figures.txt are measured on the decoded files, as the app plays them:
integrated loudness per ITU-R BS.1770 (K-weighting, 400 ms blocks, both gates), true peak (4
times oversampled) and duration. The run fails when a gun's shots differ by more than
MAX_SPREAD_LU or any sound reaches TRUE_PEAK_LIMIT.
"""

import argparse
import math
import multiprocessing
import os
import pathlib
import random
import subprocess
import sys
import tempfile
import wave
import zlib

sys.dont_write_bytecode = True  # keep the tree clean of caches
sys.path.insert(0, str(pathlib.Path(__file__).resolve().parent))
from catalogue import GUNS, SOUND_KIND_FOLDER  # noqa: E402
from gun_shots import shot, variations  # noqa: E402
from handling_sounds import SOUNDS as HANDLING  # noqa: E402
from sound_dsp import RATE, add, burst, filt, silence  # noqa: E402
from sound_measure import loudness, peak_db, read_wav, true_peak_db  # noqa: E402

SHOT_LUFS = -16.0
HANDLING_LUFS = -24.0
CLICK_LUFS = -22.0
# The soft clipper never reaches its ceiling; a sound whose true peak still passes CEILING_DB
# is made again under a lower one. The encoder's ringing adds a little, hence the margin to the
# limit the decoded files are held to.
CEILING_DB = -2.0
TRUE_PEAK_LIMIT = -1.0
MAX_SPREAD_LU = 0.5
# Silence after each packed sound, and the passes of measuring and correcting a file.
GUARD_SECONDS = 0.02
MAX_PASSES = 8
# Vorbis quality: the lowest setting keeps the 48 kHz stereo shots of every gun in well under a
# megabyte, and a shot's noise and room hide what it loses.
QUALITY = "-1"
ROOT = pathlib.Path(__file__).resolve().parents[2]
SOUNDS = ROOT / "assets" / "Sounds"
FIGURES = pathlib.Path(__file__).resolve().parent / "sound_figures.txt"


def button_click():
    rng = random.Random(7)
    out = silence(0.06)
    add(out, burst(rng, 0.03, 0.0015, "bp", 3500, 2.5), 0, 0.8)
    blip = [math.sin(2 * math.pi * 1800 * i / RATE) * math.exp(-i / (0.006 * RATE))
            for i in range(int(0.04 * RATE))]
    add(out, blip, 0, 0.5)
    return [out]


# ---- the list of sounds ----------------------------------------------------------------------


def jobs():
    """(name, recipes, loudness) for every file, the name a path under Sounds/. A file of
    several recipes holds them one after the other in equal parts: a gun's shot variations."""
    out = []
    for g in GUNS:
        out.append((f"Guns/{g.file_stem}", [("shot", g.id, v.number) for v in variations(g.id)],
                    SHOT_LUFS))
    for kind, folder in SOUND_KIND_FOLDER.items():
        for sound in HANDLING:
            out.append((f"Kinds/{folder}/{sound}", [("handling", kind, sound)], HANDLING_LUFS))
    out.append(("UI/ButtonClick", [("click",)], CLICK_LUFS))
    return out


def synthesise(recipe):
    if recipe[0] == "shot":
        g = next(g for g in GUNS if g.id == recipe[1])
        return shot(g, next(v for v in variations(g.id) if v.number == recipe[2]))
    if recipe[0] == "handling":
        return HANDLING[recipe[2]](recipe[1])
    return button_click()


# ---- finishing -------------------------------------------------------------------------------


def finish(channels, target, ceiling_db):
    """Removes DC and rumble, matches the loudness under the ceiling, fades both ends."""
    channels = [filt(filt(c, "hp", 25), "hp", 25) for c in channels]
    while True:
        y = limit(channels, target, 10 ** (ceiling_db / 20))
        excess = true_peak_db(y) - CEILING_DB
        if excess <= 0:
            break
        ceiling_db -= excess + 0.2
    return [fade(c) for c in y]


def limit(channels, target, ceiling):
    gain = 10 ** ((target - loudness(channels)) / 20)
    y = channels
    for _ in range(12):
        y = [[ceiling * math.tanh(v * gain / ceiling) for v in c] for c in channels]
        err = target - loudness(y)
        if abs(err) < 0.03:
            break
        gain *= 10 ** (err / 20)
    return y


def fade(y):
    fade_in, fade_out = int(0.0015 * RATE), int(0.03 * RATE)
    for i in range(fade_in):
        y[i] *= 0.5 - 0.5 * math.cos(math.pi * i / fade_in)
    for i in range(fade_out):
        y[len(y) - 1 - i] *= 0.5 - 0.5 * math.cos(math.pi * i / fade_out)
    y[0] = y[-1] = 0.0
    return y


def packed(sounds):
    """The sounds one after the other, each padded with silence to one length, so that the app
    finds each by dividing the file into equal parts. The padding also keeps the encoder's
    ringing before the next sound's attack out of the sound before it."""
    slot = max(len(c[0]) for c in sounds) + int(GUARD_SECONDS * RATE) * (len(sounds) > 1)
    return [sum((c[i] + [0.0] * (slot - len(c[i])) for c in sounds), [])
            for i in range(len(sounds[0]))]


def write_wav(path, channels):
    frames = bytearray()
    for frame in zip(*channels):
        for v in frame:
            frames += int(max(-32767, min(32767, round(v * 32767)))).to_bytes(2, "little",
                                                                              signed=True)
    with wave.open(str(path), "wb") as w:
        w.setnchannels(len(channels))
        w.setsampwidth(2)
        w.setframerate(RATE)
        w.writeframes(bytes(frames))


def encode(channels, ogg, name):
    ogg.parent.mkdir(parents=True, exist_ok=True)
    with tempfile.TemporaryDirectory() as folder:
        wav = pathlib.Path(folder) / "sound.wav"
        write_wav(wav, channels)
        subprocess.run(["oggenc", "-Q", "-q", QUALITY, "--serial",
                        str(zlib.crc32(name.encode())), "-o", str(ogg), str(wav)], check=True)


# ---- measuring -------------------------------------------------------------------------------


def measure(ogg, parts):
    """Loudness, true peak and duration of each of the equal parts of an Ogg Vorbis file, as it
    decodes, the way the app divides it."""
    with tempfile.TemporaryDirectory() as folder:
        wav = pathlib.Path(folder) / "decoded.wav"
        subprocess.run(["oggdec", "-Q", "-o", str(wav), str(ogg)], check=True)
        channels, rate = read_wav(wav)
    assert rate == RATE, f"{ogg}: {rate} Hz"
    length = len(channels[0]) // parts
    figures = []
    for p in range(parts):
        part = [c[p * length:(p + 1) * length] for c in channels]
        figures.append({"channels": len(part), "seconds": length / RATE, "lufs": loudness(part),
                        "peak": peak_db(part), "true_peak": true_peak_db(part)})
    return figures


def part_name(name, parts, p):
    return f"{name} #{p + 1}" if parts > 1 else name


def make(job):
    """Makes one file, then corrects each sound's gain (or, when the encoder pushed its peak up,
    its ceiling) by what the decoded file measures, until every sound is on its mark."""
    name, recipes, target = job
    raws = [synthesise(r) for r in recipes]
    offsets = [0.0] * len(raws)
    ceilings = [CEILING_DB] * len(raws)
    ogg = SOUNDS / f"{name}.ogg"
    for _ in range(MAX_PASSES):
        encode(packed([finish(raw, target + offset, ceiling)
                       for raw, offset, ceiling in zip(raws, offsets, ceilings)]), ogg, name)
        figures = measure(ogg, len(raws))
        settled = True
        for i, f in enumerate(figures):
            if f["true_peak"] > TRUE_PEAK_LIMIT - 0.3:
                ceilings[i] -= f["true_peak"] - (TRUE_PEAK_LIMIT - 0.3) + 0.3
                settled = False
            if abs(target - f["lufs"]) > 0.1:
                offsets[i] += target - f["lufs"]
                settled = False
        if settled:
            break
    return [(part_name(name, len(raws), p), f) for p, f in enumerate(figures)]


def check_only(job):
    name, recipes, _ = job
    return [(part_name(name, len(recipes), p), f)
            for p, f in enumerate(measure(SOUNDS / f"{name}.ogg", len(recipes)))]


# ---- report ----------------------------------------------------------------------------------


def gun_of(name):
    """The gun of a shot ("Guns/Gun_10"), or None for any other sound."""
    return name.split(" ")[0] if name.startswith("Guns/") else None


def report(figures):
    """The figures table and the failures: a gun's shots spread too wide, a sound too hot."""
    lines = [f"{'sound':<30} {'ch':>2} {'seconds':>7} {'LUFS':>7} {'peak dBFS':>9} "
             f"{'true peak':>9}"]
    failures = []
    guns = {}
    for name, f in figures:
        lines.append(f"{name:<30} {f['channels']:>2} {f['seconds']:7.3f} {f['lufs']:7.2f} "
                     f"{f['peak']:9.2f} {f['true_peak']:9.2f}")
        if f["true_peak"] >= TRUE_PEAK_LIMIT:
            failures.append(f"{name}: true peak {f['true_peak']:.2f} dBTP reaches "
                            f"{TRUE_PEAK_LIMIT} dBTP")
        if gun_of(name):
            guns.setdefault(gun_of(name), []).append(f["lufs"])
    lines.append("")
    lines.append(f"{'gun':<30} {'shots':>5} {'LUFS from':>9} {'to':>7} {'spread LU':>9}")
    for gun, values in guns.items():
        spread = max(values) - min(values)
        lines.append(f"{gun:<30} {len(values):>5} {min(values):9.2f} {max(values):7.2f} "
                     f"{spread:9.2f}")
        if spread > MAX_SPREAD_LU:
            failures.append(f"{gun}: its shots' loudness spreads {spread:.2f} LU, more than "
                            f"{MAX_SPREAD_LU}")
    return "\n".join(lines) + "\n", failures


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    parser.add_argument("--check", action="store_true",
                        help="measure and check the committed files instead of making them")
    args = parser.parse_args()
    work = check_only if args.check else make
    # Four workers at most: the machine is shared.
    with multiprocessing.Pool(min(4, os.cpu_count() or 1)) as pool:
        figures = [f for file in pool.map(work, jobs()) for f in file]
    table, failures = report(figures)
    print(table, end="")
    if not args.check:
        FIGURES.write_text(table, encoding="utf-8")
    for failure in failures:
        print(f"make_sounds: {failure}", file=sys.stderr)
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
