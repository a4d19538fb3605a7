"""The sounds around a shot, one set per sound kind of gun: the dry click of an empty gun, the
reload, and the chambering when the gun is taken up. Each is built from the gun's mechanical
parts: clicks of small springs and sears, the scrape of a slide or a magazine, the thump of a
heavy part coming home. A stun gun has no parts to move: its dry click is a dead switch, its
reload the capacitor's rising charge whine, its chambering the power switch and a short hum.

Every random choice is seeded by the kind's name, so a run makes the same files."""

import math
import random
import zlib

from sound_dsp import RATE, add, burst, clack, in_room, scrape, silence, thump


def _rng(kind, what):
    return random.Random(zlib.crc32(f"{kind}/{what}".encode()))


# How each kind's metal sounds: the ring of its clicks (Hz) and how heavy its parts are (a
# pistol's slide 1, a belt-fed gun's bolt group 2).
METAL = {"pistol": (3600, 1.0), "revolver": (3000, 1.1), "shotgun": (2200, 1.6),
         "rifle": (2800, 1.4), "machine_gun": (2400, 2.0)}


def _slam(rng, out, at, metal, weight, level=0.3):
    """A heavy part coming home: a click with a low knock under it."""
    clack(rng, at, out, level, metal * 0.8, 2)
    add(out, thump(260 / weight ** 0.5, 110 / weight ** 0.5, 0.08, 0.015 * weight), at, level)


def _pull(rng, out, at, seconds, metal, weight, level=0.2):
    """A slide, bolt or pump drawn back: the scrape and the stop at its end."""
    scrape(rng, at, out, seconds, level * 0.4, metal * 0.45)
    clack(rng, at + seconds, out, level, metal, 1)


def dry_fire(kind):
    rng = _rng(kind, "dry")
    out = silence(0.22)
    if kind == "stun_gun":
        # The switch clicks and the dead oscillator gives one weak fizz.
        clack(rng, 0.01, out, 0.4, 5200, 1)
        add(out, burst(rng, 0.06, 0.015, "hp", 4000), 0.03, 0.05)
    else:
        metal, weight = METAL[kind]
        # The trigger's travel, then the hammer or striker falling on nothing.
        clack(rng, 0.01, out, 0.15, metal * 1.3, 1)
        clack(rng, 0.05, out, 0.45, metal, 2 if kind == "revolver" else 1)
        add(out, thump(300 / weight ** 0.5, 150, 0.05, 0.008), 0.05, 0.2)
    return in_room(out, 0.35, 0.5, 0.15)


def reload(kind):
    rng = _rng(kind, "reload")
    if kind == "stun_gun":
        return in_room(_charge_whine(), 0.4, 0.5, 0.15)
    metal, weight = METAL[kind]
    if kind == "revolver":
        out = silence(1.55)
        clack(rng, 0.0, out, 0.3, metal, 2)  # the cylinder swings out
        for i in range(6):  # the empties fall out, six thin rings
            add(out, burst(rng, 0.05, 0.01, "bp", rng.uniform(5000, 7000), 6), 0.12 + 0.025 * i,
                0.2)
        for i in range(3):  # a speed loader's rounds, pushed home in pairs
            clack(rng, 0.5 + 0.18 * i, out, 0.2, metal * 0.8, 2)
        _slam(rng, out, 1.1, metal, weight)  # the cylinder swings shut
        for i in range(8):  # and spins down under the thumb
            clack(rng, 1.2 + 0.02 * i + 0.002 * i * i, out, 0.12, metal * 1.2, 1)
        return in_room(out, 0.45, 0.55, 0.2)
    if kind == "shotgun":
        out = silence(1.6)
        for i in range(4):  # shells thumbed into the tube, each with its latch click
            at = 0.05 + 0.26 * i
            add(out, thump(180, 120, 0.06, 0.01), at, 0.35)
            clack(rng, at + 0.03, out, 0.15, metal, 1)
        _pull(rng, out, 1.15, 0.12, metal, weight, 0.3)  # the pump back
        _slam(rng, out, 1.34, metal, weight, 0.35)  # and forward
        return in_room(out, 0.45, 0.55, 0.2)
    # Magazine guns: the catch and the empty magazine out, the full one in, the slide or bolt.
    out = silence(1.5 if kind == "machine_gun" else 1.3)
    clack(rng, 0.0, out, 0.2, metal * 1.2, 1)  # the catch
    scrape(rng, 0.02, out, 0.12, 0.12, metal * 0.4)  # the magazine slides out
    seated = 0.5 if kind != "machine_gun" else 0.6
    scrape(rng, seated - 0.15, out, 0.14, 0.12, metal * 0.4)
    _slam(rng, out, seated, metal, weight * 0.8, 0.32)  # seated
    rack = seated + 0.3
    _pull(rng, out, rack, 0.1 * weight ** 0.5, metal, weight, 0.25)
    _slam(rng, out, rack + 0.1 * weight ** 0.5 + 0.06, metal, weight, 0.38)
    return in_room(out, 0.45, 0.55, 0.2)


def chamber(kind):
    rng = _rng(kind, "chamber")
    if kind == "stun_gun":
        out = silence(0.6)
        clack(rng, 0.01, out, 0.35, 5200, 1)  # the power switch
        for i in range(int(0.5 * RATE)):  # the oscillator comes up to its hum
            t = i / RATE
            level = min(1.0, t / 0.25) * (1 - t / 0.5)
            out[int(0.05 * RATE) + i] += 0.08 * level * math.sin(
                2 * math.pi * (900 + 1800 * t) * t)
        return in_room(out, 0.4, 0.5, 0.15)
    metal, weight = METAL[kind]
    out = silence(0.7)
    if kind == "revolver":
        # The hammer cocked: two ratchet clicks, and the cylinder turning one chamber on.
        clack(rng, 0.05, out, 0.25, metal * 1.2, 1)
        clack(rng, 0.14, out, 0.35, metal, 2)
        clack(rng, 0.2, out, 0.12, metal * 1.4, 1)
    else:
        pull = 0.09 * weight ** 0.5
        _pull(rng, out, 0.03, pull, metal, weight, 0.25)
        _slam(rng, out, 0.03 + pull + 0.08, metal, weight, 0.4)
    return in_room(out, 0.45, 0.55, 0.2)


def _charge_whine():
    """The capacitor charging: a tone rising from a low hum to a high whine, then the ready
    click."""
    out = silence(1.3)
    seconds = 1.0
    phase = 0.0
    for i in range(int(seconds * RATE)):
        t = i / RATE
        f = 400 + 5600 * (t / seconds) ** 1.6
        phase += 2 * math.pi * f / RATE
        level = min(1.0, t / 0.1) * (0.6 + 0.4 * t / seconds)
        out[i] = 0.12 * level * (math.sin(phase) + 0.3 * math.sin(2 * phase))
    rng = _rng("stun_gun", "ready")
    clack(rng, seconds + 0.02, out, 0.35, 5200, 1)
    return out


SOUNDS = {"DryFire": dry_fire, "Reload": reload, "Chamber": chamber}
