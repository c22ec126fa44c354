#!/usr/bin/env python3
"""Synthesises the game's sound effects into content/sounds/.

  letter_click.wav  ~60 ms  soft wooden tick (letter placed, returned, picked)
  button_click.wav  ~80 ms  brighter click for buttons
  win.wav           ~0.8 s  rising C-E-G arpeggio for a won level
  wrong.wav         ~0.3 s  two soft low notes falling, for a full answer that is wrong

22050 Hz, mono, 16-bit PCM. Every clip starts and ends with a short fade so the
mixer never hears a step at either end. The output is deterministic: the noise
comes from a fixed-seed generator, so rerunning gives identical files.

    python3 scripts/make_sounds.py
"""
import math
import os
import struct
import wave

RATE = 22050
ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
OUT = os.path.join(ROOT, "content", "sounds")


class Noise:
    """Small linear congruential generator; enough for a click's transient."""

    def __init__(self, seed):
        self.state = seed

    def Next(self):
        self.state = (self.state * 1103515245 + 12345) & 0x7FFFFFFF
        return self.state / 0x3FFFFFFF - 1.0


def Samples(seconds):
    return int(round(seconds * RATE))


def Modes(seconds, modes, noise_ms, noise_gain, seed):
    """Struck-object sound: damped sine partials plus a brief noise burst.

    modes: (frequency Hz, amplitude, decay time constant s) per partial.
    """
    noise = Noise(seed)
    noise_len = Samples(noise_ms / 1000)
    out = []
    for n in range(Samples(seconds)):
        t = n / RATE
        v = sum(a * math.exp(-t / tau) * math.sin(2 * math.pi * f * t) for f, a, tau in modes)
        if n < noise_len:
            v += noise_gain * noise.Next() * (1 - n / noise_len)
        out.append(v)
    return out


def Note(freq, start, length, total):
    """A bell-like note: fundamental with two soft overtones and a gentle decay."""
    out = [0.0] * total
    first = Samples(start)
    for n in range(min(Samples(length), total - first)):
        t = n / RATE
        env = math.exp(-t / 0.28) * min(1.0, t / 0.006)
        v = (math.sin(2 * math.pi * freq * t)
             + 0.35 * math.sin(2 * math.pi * 2 * freq * t) * math.exp(-t / 0.12)
             + 0.12 * math.sin(2 * math.pi * 3 * freq * t) * math.exp(-t / 0.06))
        out[first + n] = env * v
    return out


def Fade(samples, in_ms, out_ms):
    fade_in = max(1, Samples(in_ms / 1000))
    fade_out = max(1, Samples(out_ms / 1000))
    count = len(samples)
    for n in range(count):
        gain = 1.0
        if n < fade_in:
            gain *= n / fade_in
        if n >= count - fade_out:
            gain *= (count - 1 - n) / fade_out
        samples[n] *= gain
    return samples


def Normalise(samples, peak):
    top = max(abs(v) for v in samples) or 1.0
    return [v * peak / top for v in samples]


def Write(name, samples):
    os.makedirs(OUT, exist_ok=True)
    path = os.path.join(OUT, name)
    frames = b"".join(struct.pack("<h", max(-32767, min(32767, int(round(v * 32767))))) for v in samples)
    with wave.open(path, "wb") as w:
        w.setnchannels(1)
        w.setsampwidth(2)
        w.setframerate(RATE)
        w.writeframes(frames)
    print("%-17s %4d ms %6d bytes" % (name, len(samples) * 1000 // RATE, os.path.getsize(path)))


def LetterClick():
    # Low, quickly damped partials read as wood rather than metal.
    modes = [(820, 1.0, 0.010), (1930, 0.45, 0.006), (3150, 0.18, 0.004)]
    return Fade(Normalise(Modes(0.060, modes, 2.5, 0.35, 7), 0.55), 0.8, 12)


def ButtonClick():
    modes = [(1480, 1.0, 0.014), (3240, 0.55, 0.008), (5150, 0.25, 0.005)]
    return Fade(Normalise(Modes(0.080, modes, 3.0, 0.45, 11), 0.6), 0.8, 15)


def Win():
    total = Samples(0.80)
    c5, e5, g5, c6 = 523.25, 659.25, 783.99, 1046.50
    mix = [0.0] * total
    # Three rising notes; the last one carries a soft octave so the end sounds settled.
    for freq, start, gain in ((c5, 0.00, 0.8), (e5, 0.13, 0.85), (g5, 0.26, 1.0), (c6, 0.26, 0.3)):
        for n, v in enumerate(Note(freq, start, 0.80 - start, total)):
            mix[n] += gain * v
    return Fade(Normalise(mix, 0.7), 2, 60)


def Wrong():
    # Two short low notes a tritone-ish step down: clearly "no", never harsh.
    total = Samples(0.32)
    mix = [0.0] * total
    for freq, start in ((311.13, 0.00), (233.08, 0.12)):
        first = Samples(start)
        for n in range(min(Samples(0.20), total - first)):
            t = n / RATE
            env = math.exp(-t / 0.07) * min(1.0, t / 0.004)
            # A square-ish tone (odd partials) reads as a buzzer but stays soft.
            v = (math.sin(2 * math.pi * freq * t)
                 + 0.33 * math.sin(2 * math.pi * 3 * freq * t)
                 + 0.12 * math.sin(2 * math.pi * 5 * freq * t))
            mix[first + n] += env * v
    return Fade(Normalise(mix, 0.5), 1, 40)


def main():
    Write("letter_click.wav", LetterClick())
    Write("button_click.wav", ButtonClick())
    Write("win.wav", Win())
    Write("wrong.wav", Wrong())


if __name__ == "__main__":
    main()
