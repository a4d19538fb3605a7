#!/usr/bin/env python3
"""Synthesises one sound per gun of catalogue.py, and the button click, into assets/Sounds/.

Plain Python 3, no packages: anyone can re-run it (`python3 tools/content/make_sounds.py`) and gets
the same files, since every random choice is seeded by the gun's id.

A firearm's report is a supersonic crack and a muzzle blast (noise and a falling thump) whose
length and depth follow the calibre, the action's mechanical clack, and a room tail from a small
Schroeder reverb. A stun gun is a train of spark snaps over the arc's buzz, heavier for the
batons and prods; the dart launchers start with a gas pop and pulse down the wire.

Every file is 48 kHz mono 16-bit, has short fades at both ends, is under 1.5 s, peaks below
-1 dBFS (a soft clipper holds the ceiling) and is matched to one integrated loudness, measured
per ITU-R BS.1770 (K-weighting, 400 ms blocks, absolute and relative gates). The script prints
each file's loudness and peak.
"""

import math
import pathlib
import random
import struct
import sys
import wave

sys.dont_write_bytecode = True  # keep the tree clean of caches
sys.path.insert(0, str(pathlib.Path(__file__).resolve().parent))
from catalogue import GUNS, SPECIAL  # noqa: E402

RATE = 48000
TARGET_LUFS = -16.0
# The soft clipper never reaches the ceiling; a file whose true peak still passes TRUE_PEAK_MAX is
# made again under a lower one.
CEILING_DB = -1.5
TRUE_PEAK_MAX = -1.5
MAX_SECONDS = 1.45
SOUNDS = pathlib.Path(__file__).resolve().parents[2] / "assets" / "Sounds"


# ---- filters --------------------------------------------------------------------------------


def biquad(x, b0, b1, b2, a1, a2):
    y = [0.0] * len(x)
    x1 = x2 = y1 = y2 = 0.0
    for i, v in enumerate(x):
        out = b0 * v + b1 * x1 + b2 * x2 - a1 * y1 - a2 * y2
        x2, x1, y2, y1 = x1, v, y1, out
        y[i] = out
    return y


def rbj(kind, freq, q=0.707):
    """Coefficients of the audio-EQ-cookbook filters, normalised so a0 = 1."""
    w = 2 * math.pi * min(freq, RATE * 0.45) / RATE
    cw, alpha = math.cos(w), math.sin(w) / (2 * q)
    if kind == "lp":
        b = ((1 - cw) / 2, 1 - cw, (1 - cw) / 2)
    elif kind == "hp":
        b = ((1 + cw) / 2, -(1 + cw), (1 + cw) / 2)
    else:  # band pass, 0 dB peak
        b = (alpha, 0.0, -alpha)
    a0, a1, a2 = 1 + alpha, -2 * cw, 1 - alpha
    return (b[0] / a0, b[1] / a0, b[2] / a0, a1 / a0, a2 / a0)


def filt(x, kind, freq, q=0.707):
    return biquad(x, *rbj(kind, freq, q))


def reverb(x, size, decay, damp):
    """Four damped combs in parallel, then two all-passes (a small Schroeder room)."""
    n = len(x)
    wet = [0.0] * n
    for base in (1557, 1617, 1491, 1422):
        d = max(1, int(base * size))
        buf = [0.0] * d
        store = 0.0
        k = 0
        for i in range(n):
            out = buf[k]
            store = out * (1 - damp) + store * damp
            buf[k] = x[i] + store * decay
            wet[i] += out
            k = k + 1 if k + 1 < d else 0
    for base in (556, 441):
        d = max(1, int(base * size))
        buf = [0.0] * d
        k = 0
        for i in range(n):
            b = buf[k]
            buf[k] = wet[i] + b * 0.5
            wet[i] = b - wet[i]
            k = k + 1 if k + 1 < d else 0
    return [v * 0.25 for v in wet]


# ---- measuring ------------------------------------------------------------------------------

# The K-weighting of BS.1770 at 48 kHz: the head's shelf, then the RLB high-pass.
K_SHELF = (1.53512485958697, -2.69169618940638, 1.19839281085285, -1.69065929318241,
           0.73248077421585)
K_HIGHPASS = (1.0, -2.0, 1.0, -1.99004745483398, 0.99007225036621)


def loudness(x):
    """Integrated loudness in LUFS of a mono signal (gated, 400 ms blocks, 75 % overlap)."""
    block, hop = int(0.4 * RATE), int(0.1 * RATE)
    if len(x) < block:
        x = x + [0.0] * (block - len(x))
    k = biquad(biquad(x, *K_SHELF), *K_HIGHPASS)
    sq = [v * v for v in k]
    powers = []
    start = 0
    while start + block <= len(sq):
        powers.append(sum(sq[start:start + block]) / block)
        start += hop

    def lufs(p):
        return -0.691 + 10 * math.log10(p) if p > 0 else -200.0

    above_abs = [p for p in powers if lufs(p) > -70]
    if not above_abs:
        return -200.0
    relative = lufs(sum(above_abs) / len(above_abs)) - 10
    gated = [p for p in above_abs if lufs(p) > relative]
    return lufs(sum(gated) / len(gated))


def peak_db(x):
    p = max(abs(v) for v in x)
    return 20 * math.log10(p) if p > 0 else -200.0


def _phase_taps(frac, half=8):
    taps = []
    for k in range(-half + 1, half + 1):
        t = k - frac
        sinc = 1.0 if t == 0 else math.sin(math.pi * t) / (math.pi * t)
        window = 0.5 + 0.5 * math.cos(math.pi * t / half)
        taps.append(sinc * window)
    return taps


_TP_PHASES = [_phase_taps(f / 4) for f in (1, 2, 3)]


def true_peak_db(x):
    """The peak between samples too (4 times oversampled, as BS.1770 measures true peak)."""
    best = max(abs(v) for v in x)
    n = len(x)
    padded = [0.0] * 8 + x + [0.0] * 8
    for taps in _TP_PHASES:
        for i in range(n):
            window = padded[i + 1:i + 17]
            v = abs(sum(a * b for a, b in zip(window, taps)))
            if v > best:
                best = v
    return 20 * math.log10(best) if best > 0 else -200.0


# ---- building blocks ------------------------------------------------------------------------


def silence(seconds):
    return [0.0] * int(seconds * RATE)


def noise(rng, n):
    return [rng.uniform(-1, 1) for _ in range(n)]


def add(dst, src, at=0, gain=1.0):
    start = int(at * RATE)
    for i, v in enumerate(src):
        j = start + i
        if j >= len(dst):
            break
        dst[j] += v * gain


def decay_env(n, tau, attack=0.0005):
    a = max(1, int(attack * RATE))
    return [min(1.0, i / a) * math.exp(-i / (tau * RATE)) for i in range(n)]


def shaped(x, env):
    return [v * e for v, e in zip(x, env)]


def tapered(x, seconds=0.004):
    """Ends a part smoothly, so that cutting it off leaves no click."""
    n = min(len(x), int(seconds * RATE))
    for i in range(n):
        x[len(x) - 1 - i] *= i / n
    return x


def burst(rng, seconds, tau, kind, freq, q=0.707, attack=0.0005):
    n = int(seconds * RATE)
    return tapered(shaped(filt(noise(rng, n), kind, freq, q), decay_env(n, tau, attack)))


def thump(f_start, f_end, seconds, tau):
    """A falling sine: the pressure wave's low body."""
    n = int(seconds * RATE)
    out, phase = [0.0] * n, 0.0
    for i in range(n):
        t = i / RATE
        f = f_end + (f_start - f_end) * math.exp(-t / (tau * 0.6))
        phase += 2 * math.pi * f / RATE
        out[i] = math.sin(phase) * math.exp(-t / tau) * min(1.0, i / (0.0008 * RATE))
    return tapered(out)


def n_wave(seconds):
    """The supersonic bullet's crack: a sharp rise, a linear fall through zero, a sharp return."""
    n = max(4, int(seconds * RATE))
    return [1 - 2 * i / (n - 1) for i in range(n)]


def clack(rng, at, out, level, freq, parts=2):
    """A mechanical action: a few short metallic clicks."""
    t = at
    for _ in range(parts):
        add(out, burst(rng, 0.012, 0.0018, "bp", freq * rng.uniform(0.85, 1.2), 4), t, level)
        t += rng.uniform(0.012, 0.03)


# ---- the guns -------------------------------------------------------------------------------

ACTION = {
    "pump_shotgun": "pump", "lever_rifle": "lever", "sniper_rifle": "bolt",
    "revolver": "none", "magnum_revolver": "none", "double_barrel_shotgun": "none",
    "minigun": "motor",
}


def firearm(g):
    rng = random.Random(g.id)
    p = g.power
    fast = g.fire_rate >= 10
    length = min(MAX_SECONDS, (0.45 if fast else 0.7) + 0.35 * p)
    out = silence(length)
    rifle = g.kind in ("carbine", "assault_rifle", "battle_rifle", "marksman_rifle", "lever_rifle",
                       "light_machine_gun", "sniper_rifle", "minigun")
    shotgun = "shotgun" in g.kind

    dry = silence(length)
    # The crack: strongest for rifle bullets, a sharp muzzle snap for handguns.
    if rifle:
        add(dry, n_wave(0.0004 + 0.0003 * p), 0, 0.9)
    add(dry, burst(rng, 0.03, 0.002 + 0.001 * p, "hp", rng.uniform(2500, 4000)), 0,
        0.7 if rifle else 0.5)
    # The blast: noise whose colour darkens and whose length grows with the calibre.
    body_tau = 0.012 + 0.03 * p + (0.025 if shotgun else 0.0)
    add(dry, burst(rng, 0.4, body_tau, "lp", rng.uniform(1800, 2600) / p ** 0.6), 0, 1.3)
    add(dry, burst(rng, 0.25, body_tau * 0.5, "bp", rng.uniform(600, 1100), 1.2), 0, 0.6)
    f0 = rng.uniform(150, 190) / p ** 0.5
    add(dry, thump(f0, f0 * 0.4, 0.5, 0.03 + 0.05 * p), 0.0005, 0.9 + 0.2 * p)
    if g.kind == "double_barrel_shotgun":
        pass  # one barrel per shot; its weight is in the body
    if shotgun:
        add(dry, burst(rng, 0.08, 0.012, "bp", rng.uniform(300, 450), 1.5), 0.002, 0.5)

    for i, v in enumerate(dry):
        out[i] += v
    # The room: a few metres for handguns, larger for the heavy ones, shorter for fast fire so
    # that bursts stay readable.
    size = 0.75 + 0.35 * p + rng.uniform(-0.08, 0.08)
    decay = 0.72 + 0.05 * min(p, 2) - (0.06 if fast else 0)
    wet = reverb(filt(dry, "lp", 5000), size, decay, 0.35)
    add(out, wet, 0, 0.55)
    # A distant low rumble after the heavy ones.
    add(out, burst(rng, length, 0.08 + 0.1 * p, "lp", 220, attack=0.02), 0.01, 0.12 * p)

    action = ACTION.get(g.kind, "auto")
    metal = rng.uniform(2600, 4200)
    if action == "auto":
        clack(rng, rng.uniform(0.035, 0.06) if fast else rng.uniform(0.05, 0.08), out, 0.12, metal)
    elif action == "pump" and length > 0.9:
        clack(rng, 0.62, out, 0.16, metal * 0.7, 2)
        clack(rng, 0.78, out, 0.2, metal * 0.8, 2)
    elif action == "lever":
        clack(rng, 0.5, out, 0.14, metal, 2)
        clack(rng, 0.66, out, 0.16, metal * 0.9, 1)
    elif action == "bolt":
        clack(rng, 0.85, out, 0.14, metal, 1)
        clack(rng, 1.05, out, 0.16, metal * 0.8, 2)
    elif action == "motor":
        # The spinning barrels' whine, so a held trigger sounds like a motor under the shots.
        n = len(out)
        for i in range(n):
            t = i / RATE
            out[i] += 0.025 * math.sin(2 * math.pi * 420 * t) * math.sin(math.pi * i / n)
    return out


def stun(g):
    rng = random.Random(g.id)
    p = g.power
    dart = "dart" in g.kind
    length = min(MAX_SECONDS, (0.55 if not dart else 0.95) + 0.18 * p)
    n = int(length * RATE)
    out = [0.0] * n
    arc_start = 0.0
    if dart:
        # The cartridge's gas pop launches the darts; the arc follows down the wire.
        add(out, burst(rng, 0.09, 0.01, "lp", 1200), 0, 1.0)
        add(out, thump(220, 90, 0.1, 0.02), 0, 0.6)
        arc_start = 0.06
    # The buzz: the oscillator's square wave through the arc's resonances.
    f_buzz = rng.uniform(110, 180) / p ** 0.5
    if g.kind in ("stun_baton", "cattle_prod"):
        f_buzz = rng.uniform(55, 75)
    buzz = []
    phase = 0.0
    for i in range(n):
        phase += f_buzz * (1 + 0.01 * math.sin(i / RATE * 37)) / RATE
        buzz.append(1.0 if (phase % 1.0) < 0.35 else -0.35)
    buzz = [0.6 * a + 0.4 * b for a, b in zip(filt(buzz, "bp", rng.uniform(1800, 3200), 1.5),
                                                filt(buzz, "bp", rng.uniform(400, 700), 2))]
    flicker = filt(noise(rng, n), "lp", 30)
    flick_peak = max(abs(v) for v in flicker) or 1.0
    first = int(arc_start * RATE)
    for i in range(first, n):
        ramp = min(1.0, (i - first) / (0.003 * RATE))
        out[i] += 0.5 * ramp * buzz[i] * (0.55 + 0.45 * flicker[i] / flick_peak)
    # The sparks: snaps at an irregular rate; the dart launchers pulse about 19 times a second.
    t = arc_start + 0.003
    rate = 19 if dart else rng.uniform(28, 60) / p ** 0.3
    while t < length - 0.02:
        level = rng.uniform(0.4, 1.0) * (1.0 + 0.3 * p)
        add(out, burst(rng, 0.02, 0.0012 + 0.0008 * p, "hp", rng.uniform(1500, 3500)), t, level)
        add(out, burst(rng, 0.02, 0.004, "bp", rng.uniform(700, 1400), 2), t, level * 0.5)
        t += (1 / rate) * (1.0 if dart else rng.uniform(0.4, 1.6))
    # The arc's hiss.
    hiss = filt(noise(rng, n), "hp", 5000)
    for i in range(first, n):
        out[i] += 0.03 * min(1.0, (i - first) / (0.003 * RATE)) * hiss[i]
    if g.kind == "flashlight_stun_gun":
        add(out, burst(rng, 0.01, 0.001, "bp", 5000, 3), 0, 0.4)  # its switch
    return filt(out, "lp", 12000)


def button_click():
    rng = random.Random(7)
    out = silence(0.06)
    add(out, burst(rng, 0.03, 0.0015, "bp", 3500, 2.5), 0, 0.8)
    blip = [math.sin(2 * math.pi * 1800 * i / RATE) * math.exp(-i / (0.006 * RATE))
            for i in range(int(0.04 * RATE))]
    add(out, blip, 0, 0.5)
    return out


# ---- finishing ------------------------------------------------------------------------------


def finish(x, target):
    """Removes DC and rumble, matches the loudness under the ceiling, fades both ends."""
    x = filt(filt(x, "hp", 25), "hp", 25)
    ceiling_db = CEILING_DB
    while True:
        y = limit(x, target, 10 ** (ceiling_db / 20))
        excess = true_peak_db(y) - TRUE_PEAK_MAX
        if excess <= 0:
            break
        ceiling_db -= excess + 0.2
    return fade(y)


def limit(x, target, ceiling):
    gain = 10 ** ((target - loudness(x)) / 20)
    y = x
    for _ in range(12):
        y = [ceiling * math.tanh(v * gain / ceiling) for v in x]
        err = target - loudness(y)
        if abs(err) < 0.05:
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


def write(path, x):
    path.parent.mkdir(parents=True, exist_ok=True)
    frames = b"".join(struct.pack("<h", max(-32767, min(32767, round(v * 32767)))) for v in x)
    with wave.open(str(path), "wb") as w:
        w.setnchannels(1)
        w.setsampwidth(2)
        w.setframerate(RATE)
        w.writeframes(frames)


def main():
    print(f"{'file':<28} {'seconds':>7} {'LUFS':>7} {'peak dBFS':>9} {'true peak':>9}")
    figures = []
    jobs = [(f"Guns/{g.file_stem}.wav", firearm(g) if g.type == SPECIAL else stun(g), TARGET_LUFS)
            for g in GUNS]
    jobs.append(("UI/ButtonClick.wav", button_click(), TARGET_LUFS - 6))
    for name, raw, target in jobs:
        x = finish(raw, target)
        write(SOUNDS / name, x)
        lufs, peak, true_peak = loudness(x), peak_db(x), true_peak_db(x)
        if name.startswith("Guns/"):
            figures.append(lufs)
        print(f"{name:<28} {len(x) / RATE:7.3f} {lufs:7.2f} {peak:9.2f} {true_peak:9.2f}")
    print(f"guns: loudness from {min(figures):.2f} to {max(figures):.2f} LUFS "
          f"(spread {max(figures) - min(figures):.2f} LU)")


if __name__ == "__main__":
    main()
