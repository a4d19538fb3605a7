"""Measures sounds as ITU-R BS.1770 does: integrated loudness with K-weighting and gating over
every channel, and the true peak between samples. Plain Python 3."""

import math
import wave

from sound_dsp import RATE, biquad

# The K-weighting at 48 kHz: the head's shelf, then the RLB high-pass.
K_SHELF = (1.53512485958697, -2.69169618940638, 1.19839281085285, -1.69065929318241,
           0.73248077421585)
K_HIGHPASS = (1.0, -2.0, 1.0, -1.99004745483398, 0.99007225036621)
BLOCK, HOP = int(0.4 * RATE), int(0.1 * RATE)


def _lufs(power):
    return -0.691 + 10 * math.log10(power) if power > 0 else -200.0


def loudness(channels):
    """Integrated loudness in LUFS (400 ms blocks, 75 % overlap, absolute and relative gates).
    The channels' weighted powers add, with weight 1 for left, right and mono."""
    n = max(BLOCK, max(len(c) for c in channels))
    squares = [0.0] * n
    for c in channels:
        k = biquad(biquad(c + [0.0] * (n - len(c)), *K_SHELF), *K_HIGHPASS)
        for i, v in enumerate(k):
            squares[i] += v * v
    prefix = [0.0]
    for v in squares:
        prefix.append(prefix[-1] + v)
    powers = [(prefix[s + BLOCK] - prefix[s]) / BLOCK for s in range(0, n - BLOCK + 1, HOP)]
    above_abs = [p for p in powers if _lufs(p) > -70]
    if not above_abs:
        return -200.0
    relative = _lufs(sum(above_abs) / len(above_abs)) - 10
    gated = [p for p in above_abs if _lufs(p) > relative]
    return _lufs(sum(gated) / len(gated))


def peak_db(channels):
    p = max(abs(v) for c in channels for v in c)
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
# Between two samples the band-limited signal rises at most a few dB above them, so only the
# stretches near the loud samples can hold the true peak; the rest is skipped for speed.
_NEAR_PEAK = 10 ** (-9 / 20)


def true_peak_db(channels):
    """The peak between samples too (4 times oversampled, as BS.1770 measures true peak)."""
    best = max(abs(v) for c in channels for v in c)
    threshold = best * _NEAR_PEAK
    for x in channels:
        padded = [0.0] * 8 + x + [0.0] * 8
        for i, v in enumerate(x):
            if abs(v) < threshold and abs(padded[i + 9]) < threshold:
                continue
            window = padded[i + 1:i + 17]
            for taps in _TP_PHASES:
                s = abs(sum(a * b for a, b in zip(window, taps)))
                if s > best:
                    best = s
    return 20 * math.log10(best) if best > 0 else -200.0


def read_wav(path):
    """The channels of a 16-bit PCM WAV file as lists of floats, and its sample rate."""
    with wave.open(str(path), "rb") as w:
        count, width, rate = w.getnchannels(), w.getsampwidth(), w.getframerate()
        assert width == 2, f"{path}: 16-bit PCM expected"
        data = w.readframes(w.getnframes())
    samples = memoryview(data).cast("h")
    return [[v / 32768 for v in samples[c::count]] for c in range(count)], rate
