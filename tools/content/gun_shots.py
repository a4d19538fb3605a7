"""A gun's shot and its variations. A firearm's report is a supersonic crack and a muzzle blast
(noise and a falling thump) whose length and depth follow the calibre, the action's mechanical
clack, and the room. A stun gun is a train of spark snaps over the arc's buzz, heavier for the
batons and prods; the dart launchers start with a gas pop and pulse down the wire.

Each variation changes the pitch, the body and the tail a little and draws its noise afresh, as
two rounds of one box never sound quite alike. Every random choice is seeded by the gun's id and
the variation's number."""

import math
import random
from dataclasses import dataclass

from sound_dsp import (RATE, add, burst, clack, filt, in_room, n_wave, noise, silence, thump)

MAX_SECONDS = 1.2
VARIATIONS = 4


@dataclass(frozen=True)
class Variation:
    number: int  # 1 to VARIATIONS
    pitch: float  # scales every frequency
    body: float  # scales the blast's length
    tail: float  # scales the room's size and decay


def variations(gun_id):
    """The variations of one gun: the first is the gun as authored, the others spread around it
    by a few per cent."""
    rng = random.Random(gun_id * 7919)
    out = [Variation(1, 1.0, 1.0, 1.0)]
    for number in range(2, VARIATIONS + 1):
        out.append(Variation(number, rng.uniform(0.95, 1.05), rng.uniform(0.88, 1.12),
                             rng.uniform(0.92, 1.08)))
    return out


ACTION = {
    "pump_shotgun": "pump", "lever_rifle": "lever", "sniper_rifle": "bolt",
    "revolver": "none", "magnum_revolver": "none", "double_barrel_shotgun": "none",
    "minigun": "motor",
}
RIFLES = ("carbine", "assault_rifle", "battle_rifle", "marksman_rifle", "lever_rifle",
          "light_machine_gun", "sniper_rifle", "minigun")


def firearm(g, v):
    rng = random.Random(g.id * 100 + v.number)
    p = g.power
    fast = g.fire_rate >= 10
    length = min(MAX_SECONDS, (0.4 if fast else 0.55) + 0.3 * p)
    rifle = g.kind in RIFLES
    shotgun = "shotgun" in g.kind
    pitch = v.pitch

    dry = silence(length)
    # The crack: strongest for rifle bullets, a sharp muzzle snap for handguns.
    if rifle:
        add(dry, n_wave((0.0004 + 0.0003 * p) / pitch), 0, 0.9)
    add(dry, burst(rng, 0.03, 0.002 + 0.001 * p, "hp", rng.uniform(2500, 4000) * pitch), 0,
        0.7 if rifle else 0.5)
    # The blast: noise whose colour darkens and whose length grows with the calibre.
    body_tau = (0.012 + 0.03 * p + (0.025 if shotgun else 0.0)) * v.body
    add(dry, burst(rng, 0.4, body_tau, "lp", rng.uniform(1800, 2600) * pitch / p ** 0.6), 0, 1.3)
    add(dry, burst(rng, 0.25, body_tau * 0.5, "bp", rng.uniform(600, 1100) * pitch, 1.2), 0, 0.6)
    f0 = rng.uniform(150, 190) * pitch / p ** 0.5
    add(dry, thump(f0, f0 * 0.4, 0.5, (0.03 + 0.05 * p) * v.body), 0.0005, 0.9 + 0.2 * p)
    if shotgun:
        add(dry, burst(rng, 0.08, 0.012, "bp", rng.uniform(300, 450) * pitch, 1.5), 0.002, 0.5)
    # A distant low rumble after the heavy ones, and the action cycling: both belong to the gun,
    # so they sit in the middle with the blast.
    add(dry, burst(rng, length, (0.08 + 0.1 * p) * v.tail, "lp", 220, attack=0.02), 0.01,
        0.12 * p)
    action = ACTION.get(g.kind, "auto")
    metal = rng.uniform(2600, 4200) * pitch
    if action == "auto":
        clack(rng, rng.uniform(0.035, 0.06) if fast else rng.uniform(0.05, 0.08), dry, 0.12, metal)
    elif action == "pump":
        clack(rng, 0.55, dry, 0.16, metal * 0.7, 2)
        clack(rng, 0.68, dry, 0.2, metal * 0.8, 2)
    elif action == "lever":
        clack(rng, 0.45, dry, 0.14, metal, 2)
        clack(rng, 0.6, dry, 0.16, metal * 0.9, 1)
    elif action == "bolt":
        clack(rng, 0.8, dry, 0.14, metal, 1)
        clack(rng, 0.98, dry, 0.16, metal * 0.8, 2)
    elif action == "motor":
        # The spinning barrels' whine, so a held trigger sounds like a motor under the shots.
        n = len(dry)
        for i in range(n):
            dry[i] += 0.025 * math.sin(2 * math.pi * 420 * pitch * i / RATE) * math.sin(
                math.pi * i / n)
    # The room: a few metres for handguns, larger for the heavy ones, shorter for fast fire so
    # that bursts stay readable.
    size = (0.75 + 0.35 * p + rng.uniform(-0.08, 0.08)) * v.tail
    decay = min(0.86, (0.72 + 0.05 * min(p, 2) - (0.06 if fast else 0)) * v.tail)
    return in_room(dry, size, decay, 0.55)


def stun(g, v):
    rng = random.Random(g.id * 100 + v.number)
    p = g.power
    dart = "dart" in g.kind
    length = min(MAX_SECONDS, (0.5 if not dart else 0.85) + 0.15 * p) * v.body
    n = int(length * RATE)
    out = [0.0] * n
    arc_start = 0.0
    if dart:
        # The cartridge's gas pop launches the darts; the arc follows down the wire.
        add(out, burst(rng, 0.09, 0.01, "lp", 1200 * v.pitch), 0, 1.0)
        add(out, thump(220 * v.pitch, 90 * v.pitch, 0.1, 0.02), 0, 0.6)
        arc_start = 0.06
    # The buzz: the oscillator's square wave through the arc's resonances.
    f_buzz = rng.uniform(110, 180) / p ** 0.5
    if g.kind in ("stun_baton", "cattle_prod"):
        f_buzz = rng.uniform(55, 75)
    f_buzz *= v.pitch
    buzz = []
    phase = 0.0
    for i in range(n):
        phase += f_buzz * (1 + 0.01 * math.sin(i / RATE * 37)) / RATE
        buzz.append(1.0 if (phase % 1.0) < 0.35 else -0.35)
    buzz = [0.6 * a + 0.4 * b for a, b in zip(
        filt(buzz, "bp", rng.uniform(1800, 3200) * v.pitch, 1.5),
        filt(buzz, "bp", rng.uniform(400, 700) * v.pitch, 2))]
    flicker = filt(noise(rng, n), "lp", 30)
    flick_peak = max(abs(x) for x in flicker) or 1.0
    first = int(arc_start * RATE)
    for i in range(first, n):
        ramp = min(1.0, (i - first) / (0.003 * RATE))
        out[i] += 0.5 * ramp * buzz[i] * (0.55 + 0.45 * flicker[i] / flick_peak)
    # The sparks: snaps at an irregular rate; the dart launchers pulse about 19 times a second.
    t = arc_start + 0.003
    rate = 19 if dart else rng.uniform(28, 60) / p ** 0.3
    while t < length - 0.02:
        level = rng.uniform(0.4, 1.0) * (1.0 + 0.3 * p)
        add(out, burst(rng, 0.02, 0.0012 + 0.0008 * p, "hp", rng.uniform(1500, 3500) * v.pitch),
            t, level)
        add(out, burst(rng, 0.02, 0.004, "bp", rng.uniform(700, 1400) * v.pitch, 2), t,
            level * 0.5)
        t += (1 / rate) * (1.0 if dart else rng.uniform(0.4, 1.6))
    # The arc's hiss.
    hiss = filt(noise(rng, n), "hp", 5000)
    for i in range(first, n):
        out[i] += 0.03 * min(1.0, (i - first) / (0.003 * RATE)) * hiss[i]
    if g.kind == "flashlight_stun_gun":
        add(out, burst(rng, 0.01, 0.001, "bp", 5000, 3), 0, 0.4)  # its switch
    # A hand-held arc is heard close up: a small, dry room.
    return in_room(filt(out, "lp", 12000), 0.5 * v.tail, 0.6, 0.25)


def shot(g, v):
    return stun(g, v) if g.type == "STUN" else firearm(g, v)
