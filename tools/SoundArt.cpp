// SPDX-License-Identifier: GPL-3.0-or-later
// The game's sound cues, synthesised: additive voices (harp, flute, brass,
// bell), filtered noise and pitch-dropping drums, with a small reverb for the
// music. Every cue fades in and out and is normalised below full scale.

#include "ArtKit.h"

#include "state/SoundCues.h"

#include <QFile>
#include <QSaveFile>

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>

namespace ArtKit {
namespace {

constexpr double Rate = SampleRate;

class Track {
public:
    // Exactly as long as asked, so a sound of whole 20 ms steps fills the
    // sound buffers exactly and the next one follows without a gap.
    explicit Track(double seconds) : m_samples(size_t(std::lround(seconds * Rate)), 0.0f) { }
    size_t Size() const { return m_samples.size(); }
    double Seconds() const { return double(m_samples.size()) / Rate; }
    void Add(size_t i, double v)
    {
        if (i < m_samples.size())
            m_samples[i] += float(v);
    }
    float& operator[](size_t i) { return m_samples[i]; }
    std::vector<float>& Samples() { return m_samples; }

private:
    std::vector<float> m_samples;
};

size_t At(double seconds) { return size_t(std::max(0.0, seconds) * Rate); }

double Midi(double note) { return 440.0 * std::pow(2.0, (note - 69.0) / 12.0); }

// Attack ramp, exponential decay, and a short release at the end of the note
// so nothing stops with a click.
double Envelope(double t, double length, double attack, double decay, double release = 0.02)
{
    if (t < 0 || t >= length)
        return 0;
    double e = t < attack ? t / attack : (decay > 0 ? std::exp(-(t - attack) / decay) : 1.0);
    const double left = length - t;
    if (left < release)
        e *= left / release;
    return e;
}

// Zavalishin's state-variable filter: stable for any cutoff, even swept.
class Filter {
public:
    enum Kind { Low, Band, High };
    explicit Filter(Kind kind, double q = 0.707) : m_kind(kind), m_k(1.0 / q) { }
    double Step(double x, double cutoff)
    {
        const double g = std::tan(Pi * std::clamp(cutoff, 20.0, Rate * 0.45) / Rate);
        const double a1 = 1.0 / (1.0 + g * (g + m_k));
        const double a2 = g * a1;
        const double a3 = g * a2;
        const double v3 = x - m_ic2;
        const double v1 = a1 * m_ic1 + a2 * v3;
        const double v2 = m_ic2 + a2 * m_ic1 + a3 * v3;
        m_ic1 = 2 * v1 - m_ic1;
        m_ic2 = 2 * v2 - m_ic2;
        switch (m_kind) {
        case Low: return v2;
        case Band: return v1;
        case High: break;
        }
        return x - m_k * v1 - v2;
    }

private:
    Kind m_kind;
    double m_k;
    double m_ic1 = 0, m_ic2 = 0;
};

// A note built from harmonics; amplitude k belongs to harmonic k + 1.
struct Voice {
    std::vector<double> Harmonics;
    double Attack = 0.01;
    double Decay = 0; // 0: sustained
    double Release = 0.05;
    double Vibrato = 0; // depth in semitones
    double Brightening = 0; // upper harmonics grow with the envelope (brass)
    double HighDamping = 0; // upper harmonics decay faster (strings)
};

void Note(Track& track, double start, double length, double freq, double amp, const Voice& voice)
{
    const size_t first = At(start);
    const size_t count = At(length);
    double phase[16] = {};
    for (size_t n = 0; n < count; ++n) {
        const double t = double(n) / Rate;
        const double env = Envelope(t, length, voice.Attack, voice.Decay, voice.Release);
        if (env <= 0)
            continue;
        // Vibrato fades in after the onset, as a player's would.
        const double vib = voice.Vibrato * std::min(1.0, t / 0.3) * std::sin(2 * Pi * 5.2 * t);
        const double f = freq * std::pow(2.0, vib / 12.0);
        double v = 0;
        for (size_t k = 0; k < voice.Harmonics.size() && k < 16; ++k) {
            const double hf = f * double(k + 1);
            if (hf > Rate * 0.45)
                break;
            phase[k] += 2 * Pi * hf / Rate;
            double a = voice.Harmonics[k];
            if (voice.Brightening > 0)
                a *= std::pow(env, voice.Brightening * double(k));
            if (voice.HighDamping > 0)
                a *= std::exp(-t * voice.HighDamping * double(k));
            v += a * std::sin(phase[k]);
        }
        track.Add(first + n, v * env * amp);
    }
}

const Voice Harp { { 1.0, 0.45, 0.25, 0.12, 0.06, 0.03 }, 0.004, 0.9, 0.08, 0, 0, 2.5 };
const Voice Flute { { 1.0, 0.22, 0.08, 0.03 }, 0.06, 0, 0.12, 0.12, 0, 0 };
const Voice Pad { { 1.0, 0.35, 0.2, 0.1, 0.05 }, 0.5, 0, 0.6, 0.05, 0, 0 };
const Voice Brass { { 1.0, 0.8, 0.6, 0.45, 0.3, 0.2, 0.12, 0.08 }, 0.04, 0, 0.08, 0.08, 1.2, 0 };
const Voice Organ { { 1.0, 0.5, 0.0, 0.25, 0.0, 0.12 }, 0.12, 0, 0.4, 0.0, 0, 0 };

// Inharmonic partials of a small bell, the higher ones dying sooner.
void Bell(Track& track, double start, double freq, double amp, double decay)
{
    static const double Ratios[] = { 1.0, 2.0, 2.76, 4.07, 5.43 };
    static const double Levels[] = { 1.0, 0.55, 0.4, 0.2, 0.12 };
    const double length = std::min(decay * 5, track.Seconds() - start);
    for (int i = 0; i < 5; ++i) {
        if (freq * Ratios[i] > Rate * 0.45)
            continue;
        Voice v { { 1.0 }, 0.002, decay / (1.0 + i * 0.8), 0.05, 0, 0, 0 };
        Note(track, start, length, freq * Ratios[i], amp * Levels[i], v);
    }
}

// A drum: a sine whose pitch falls quickly, plus a burst of noise.
void Drum(Track& track, Rng& rng, double start, double high, double low, double decay, double amp,
    double noise = 0.3, double noiseCutoff = 2500)
{
    const double length = decay * 6;
    const size_t first = At(start);
    double phase = 0;
    Filter lp(Filter::Low);
    for (size_t n = 0; n < At(length); ++n) {
        const double t = double(n) / Rate;
        const double f = low + (high - low) * std::exp(-t / 0.03);
        phase += 2 * Pi * f / Rate;
        const double body = std::sin(phase) * Envelope(t, length, 0.002, decay);
        const double hiss = lp.Step(rng.Range(-1, 1), noiseCutoff) * Envelope(t, length, 0.001, decay * 0.3);
        track.Add(first + n, amp * (body + noise * hiss));
    }
}

// Filtered noise whose cutoff moves from one frequency to another along a
// curve; the envelope is a rounded swell with its peak at `peak` (0..1).
void Noise(Track& track, Rng& rng, double start, double length, double amp, Filter::Kind kind, double q,
    const std::function<double(double)>& cutoff, double peak = 0.3)
{
    Filter filter(kind, q);
    const size_t first = At(start);
    for (size_t n = 0; n < At(length); ++n) {
        const double u = double(n) / double(At(length));
        const double e = u < peak ? std::sin(Pi / 2 * u / peak) : std::pow(std::cos(Pi / 2 * (u - peak) / (1 - peak)), 2);
        track.Add(first + n, amp * e * filter.Step(rng.Range(-1, 1), cutoff(u)));
    }
}

// A few detuned, inharmonic partials: the ring of struck metal.
void Clang(Track& track, Rng& rng, double start, std::initializer_list<double> partials, double decay, double amp)
{
    int i = 0;
    for (double f : partials) {
        const double level = 1.0 / (1.0 + i * 0.5);
        Voice ring { { 1.0 }, 0.001, decay / (1.0 + i * 0.35), 0.03, 0, 0, 0 };
        const double length = std::min(decay * 4, track.Seconds() - start);
        Note(track, start, length, f, amp * level, ring);
        Note(track, start, length, f * 1.004, amp * level * 0.5, ring); // beating
        ++i;
    }
    Noise(track, rng, start, 0.03, amp * 1.5, Filter::High, 0.7, [](double) { return 3000.0; }, 0.05);
}

// Schroeder's reverb: four combs in parallel, two all-passes in series.
void Reverb(Track& track, double mix, double room)
{
    std::vector<float>& s = track.Samples();
    const int combDelays[] = { 1116, 1188, 1277, 1356 };
    const int allDelays[] = { 556, 441 };
    std::vector<double> wet(s.size(), 0.0);
    for (int d : combDelays) {
        const size_t delay = size_t(d * Rate / 44100.0);
        std::vector<double> buffer(delay, 0.0);
        size_t pos = 0;
        double low = 0;
        for (size_t i = 0; i < s.size(); ++i) {
            const double out = buffer[pos];
            low = out * 0.6 + low * 0.4; // damping
            buffer[pos] = s[i] + low * room;
            pos = (pos + 1) % delay;
            wet[i] += out * 0.25;
        }
    }
    for (int d : allDelays) {
        const size_t delay = size_t(d * Rate / 44100.0);
        std::vector<double> buffer(delay, 0.0);
        size_t pos = 0;
        for (size_t i = 0; i < s.size(); ++i) {
            const double in = wet[i];
            const double buffered = buffer[pos];
            const double out = -in * 0.5 + buffered;
            buffer[pos] = in + buffered * 0.5;
            pos = (pos + 1) % delay;
            wet[i] = out;
        }
    }
    for (size_t i = 0; i < s.size(); ++i)
        s[i] = float(s[i] * (1 - mix * 0.5) + wet[i] * mix);
}

std::vector<int16_t> Finish(Track& track, double peak)
{
    std::vector<float>& s = track.Samples();
    // Remove any offset, fade both ends, then scale to the wanted peak.
    double mean = 0;
    for (float v : s)
        mean += v;
    mean /= double(s.size());
    const size_t fadeIn = std::min(s.size() / 4, At(0.002));
    const size_t fadeOut = std::min(s.size() / 4, At(0.015));
    double top = 0;
    for (size_t i = 0; i < s.size(); ++i) {
        double v = s[i] - mean;
        if (i < fadeIn)
            v *= double(i) / double(fadeIn);
        if (i >= s.size() - fadeOut)
            v *= double(s.size() - 1 - i) / double(fadeOut);
        s[i] = float(v);
        top = std::max(top, std::abs(v));
    }
    std::vector<int16_t> out(s.size());
    const double scale = top > 0 ? peak * 32767.0 / top : 0;
    for (size_t i = 0; i < s.size(); ++i)
        out[i] = int16_t(std::lround(std::clamp(s[i] * scale, -32767.0, 32767.0)));
    return out;
}

// The opening music: a dorian tune in three-four over harp and soft strings.
std::vector<int16_t> OpeningMusic()
{
    const double beat = 0.45;
    Track t(12 * beat + 1.4);
    struct Tone {
        double Beat, Beats, Pitch;
    };
    const Tone melody[] = {
        { 0, 1, 69 }, { 1, 1, 74 }, { 2, 1, 76 }, // A D E
        { 3, 1.5, 77 }, { 4.5, 0.5, 76 }, { 5, 1, 74 }, // F. E D
        { 6, 1, 72 }, { 7, 1, 71 }, { 8, 1, 67 }, // C B G
        { 9, 0.5, 76 }, { 9.5, 0.5, 72 }, { 10, 2.8, 74 }, // E C D
    };
    for (const Tone& m : melody)
        Note(t, 0.05 + m.Beat * beat, m.Beats * beat + 0.12, Midi(m.Pitch), 0.30, Flute);
    // Chords: D minor, C, G, D minor; harp broken upwards, strings held.
    const double chords[4][3] = { { 50, 57, 65 }, { 48, 55, 64 }, { 43, 50, 59 }, { 50, 57, 62 } };
    for (int bar = 0; bar < 4; ++bar) {
        const double at = 0.05 + bar * 3 * beat;
        const double hold = bar == 3 ? 3 * beat + 1.2 : 3 * beat + 0.2;
        for (int k = 0; k < 3; ++k) {
            Note(t, at, hold, Midi(chords[bar][k] + 12), 0.05, Pad);
            Note(t, at + k * beat, std::min(2.0, t.Seconds() - at - k * beat), Midi(chords[bar][k]), 0.16, Harp);
            if (bar < 3)
                Note(t, at + k * beat + beat / 2, 1.2, Midi(chords[bar][(k + 2) % 3] + 12), 0.07, Harp);
        }
        Note(t, at, hold, Midi(chords[bar][0] - 12), 0.12, Pad);
    }
    Note(t, 0.05 + 11 * beat, 1.8, Midi(74 + 12), 0.06, Harp);
    Reverb(t, 0.35, 0.78);
    return Finish(t, 0.7);
}

// A parchment unrolling: rustling grains over a soft breath of air.
std::vector<int16_t> Scroll(Rng& rng)
{
    Track t(0.75);
    Noise(t, rng, 0.0, 0.72, 0.5, Filter::Band, 0.9, [](double u) { return 500 + 1500 * u; }, 0.45);
    double at = 0.02;
    while (at < 0.62) {
        const double len = rng.Range(0.012, 0.04);
        const double centre = rng.Range(1800, 5200);
        const double level = 0.35 + 0.6 * std::sin(Pi * at / 0.65);
        Noise(t, rng, at, len, level * rng.Range(0.5, 1.0), Filter::Band, 1.5, [centre](double) { return centre; }, 0.2);
        at += rng.Range(0.008, 0.03);
    }
    return Finish(t, 0.6);
}

std::vector<int16_t> SmallButton(Rng& rng)
{
    Track t(0.07);
    Note(t, 0, 0.07, 2100, 0.6, Voice { { 1.0, 0.2 }, 0.0008, 0.009, 0.01, 0, 0, 0 });
    Note(t, 0, 0.07, 1050, 0.4, Voice { { 1.0 }, 0.0008, 0.015, 0.01, 0, 0, 0 });
    Noise(t, rng, 0, 0.012, 0.4, Filter::High, 0.7, [](double) { return 4000.0; }, 0.1);
    return Finish(t, 0.5);
}

std::vector<int16_t> BigButton(Rng& rng)
{
    Track t(0.16);
    Drum(t, rng, 0, 520, 300, 0.035, 0.8, 0.5, 3500);
    Note(t, 0, 0.16, 1240, 0.3, Voice { { 1.0 }, 0.001, 0.018, 0.02, 0, 0, 0 });
    return Finish(t, 0.55);
}

std::vector<int16_t> CommonFound()
{
    Track t(0.7);
    Bell(t, 0.0, Midi(81), 0.5, 0.2); // A5
    return Finish(t, 0.55);
}

std::vector<int16_t> UncommonFound()
{
    Track t(0.85);
    Bell(t, 0.0, Midi(76), 0.45, 0.2); // E5
    Bell(t, 0.16, Midi(83), 0.45, 0.22); // B5
    return Finish(t, 0.6);
}

std::vector<int16_t> RareFound(Rng& rng)
{
    Track t(1.0);
    const double notes[] = { 81, 85, 88, 93, 97, 100 }; // A major, rising two octaves
    for (int i = 0; i < 6; ++i)
        Bell(t, i * 0.065, Midi(notes[i]), 0.3, 0.16);
    for (int i = 0; i < 14; ++i) // glitter
        Note(t, 0.25 + rng.Range(0, 0.5), 0.15, rng.Range(3500, 6000), 0.05,
            Voice { { 1.0 }, 0.001, 0.03, 0.02, 0, 0, 0 });
    Reverb(t, 0.3, 0.7);
    return Finish(t, 0.6);
}

std::vector<int16_t> CastleFound(Rng& rng)
{
    Track t(1.05);
    // Three quick calls and a long tonic, in thirds.
    const double starts[] = { 0.0, 0.11, 0.22, 0.33 };
    const double lengths[] = { 0.1, 0.1, 0.1, 0.68 };
    const double top[] = { 67, 67, 67, 72 };
    const double low[] = { 64, 64, 64, 67 };
    for (int i = 0; i < 4; ++i) {
        Note(t, starts[i], lengths[i], Midi(top[i]), 0.3, Brass);
        Note(t, starts[i], lengths[i], Midi(low[i]), 0.2, Brass);
    }
    Note(t, 0.33, 0.68, Midi(48), 0.2, Brass);
    Drum(t, rng, 0.33, 140, 70, 0.18, 0.4, 0.2, 900);
    Reverb(t, 0.25, 0.6);
    return Finish(t, 0.7);
}

std::vector<int16_t> Combat(Rng& rng)
{
    Track t(1.55);
    const double hits[] = { 0.0, 0.3, 0.45, 0.6, 0.9, 1.0, 1.1 };
    for (double at : hits)
        Drum(t, rng, at, 170, 65, 0.12, at == 0.0 || at == 0.6 ? 0.7 : 0.45, 0.35, 1200);
    Note(t, 0.3, 0.5, Midi(50), 0.25, Brass); // D3
    Note(t, 0.85, 0.65, Midi(57), 0.25, Brass); // A3
    Note(t, 0.85, 0.65, Midi(50), 0.15, Brass);
    Reverb(t, 0.2, 0.6);
    return Finish(t, 0.75);
}

std::vector<int16_t> WonCombat(Rng& rng)
{
    Track t(1.0);
    const double notes[] = { 72, 76, 79 };
    for (int i = 0; i < 3; ++i)
        Note(t, i * 0.12, 0.14, Midi(notes[i]), 0.3, Brass);
    for (double n : { 72.0, 76.0, 79.0, 84.0 })
        Note(t, 0.36, 0.6, Midi(n), 0.15, Brass);
    Drum(t, rng, 0.36, 150, 75, 0.12, 0.35, 0.2, 1000);
    Reverb(t, 0.25, 0.6);
    return Finish(t, 0.7);
}

std::vector<int16_t> WonGame(Rng& rng)
{
    Track t(4.0);
    struct Call {
        double At, Length, Pitch;
    };
    const Call tune[] = {
        { 0.0, 0.18, 67 }, { 0.2, 0.18, 72 }, { 0.4, 0.18, 76 }, { 0.6, 0.5, 79 },
        { 1.15, 0.18, 76 }, { 1.35, 0.18, 79 }, { 1.55, 1.6, 84 },
    };
    for (const Call& c : tune)
        Note(t, c.At, c.Length, Midi(c.Pitch), 0.28, Brass);
    // Horns below in the chords, timpani on the strong notes.
    for (double n : { 60.0, 64.0, 67.0 })
        Note(t, 0.6, 0.5, Midi(n - 12), 0.1, Brass);
    for (double n : { 60.0, 64.0, 67.0, 72.0 })
        Note(t, 1.55, 1.6, Midi(n - 12), 0.1, Brass);
    for (double n : { 48.0, 55.0, 64.0 })
        Note(t, 1.55, 2.3, Midi(n), 0.06, Pad);
    for (double at : { 0.6, 1.55 })
        Drum(t, rng, at, 130, 65, 0.3, 0.4, 0.15, 700);
    for (int i = 0; i < 10; ++i) // a roll into the last chord
        Drum(t, rng, 2.4 + i * 0.05, 120, 65, 0.08, 0.12 + i * 0.02, 0.2, 700);
    Drum(t, rng, 2.95, 130, 60, 0.35, 0.5, 0.2, 700);
    Reverb(t, 0.3, 0.75);
    return Finish(t, 0.75);
}

std::vector<int16_t> Death(Rng& rng)
{
    Track t(2.3);
    // A low bell tolls over a minor chord that sinks by a semitone.
    Bell(t, 0.0, Midi(38), 0.35, 0.6);
    for (double n : { 50.0, 53.0, 57.0 })
        Note(t, 0.0, 1.1, Midi(n), 0.12, Organ);
    for (double n : { 49.0, 52.0, 57.0 })
        Note(t, 1.0, 1.25, Midi(n), 0.12, Organ);
    Note(t, 1.0, 1.25, Midi(38), 0.1, Organ);
    Drum(t, rng, 1.0, 90, 45, 0.3, 0.35, 0.1, 400);
    Reverb(t, 0.35, 0.8);
    return Finish(t, 0.7);
}

using Synth = std::function<std::vector<int16_t>(Rng&)>;

// The eleven blows of a fight: each short and unlike the others. A fight
// plays up to 38 of them one after another, so none lasts over 0.2 s.
const std::map<SoundCue, Synth>& Attacks()
{
    static const std::map<SoundCue, Synth> table = {
        { SoundCue::Attack1, [](Rng& rng) {
             Track t(0.2); // a blade cuts the air, then lands
             Noise(t, rng, 0, 0.1, 0.6, Filter::Band, 1.8, [](double u) { return 3200 - 2400 * u; }, 0.6);
             Drum(t, rng, 0.08, 240, 90, 0.05, 0.8, 0.6, 1800);
             return Finish(t, 0.8);
         } },
        { SoundCue::Attack2, [](Rng& rng) {
             Track t(0.2); // two quick hacks
             Drum(t, rng, 0.0, 300, 120, 0.035, 0.7, 0.9, 2500);
             Drum(t, rng, 0.075, 260, 100, 0.05, 0.8, 0.9, 2000);
             return Finish(t, 0.8);
         } },
        { SoundCue::Attack3, [](Rng& rng) {
             Track t(0.2); // a whip's snap
             Noise(t, rng, 0, 0.006, 1.0, Filter::High, 0.7, [](double) { return 1500.0; }, 0.1);
             Noise(t, rng, 0.003, 0.08, 0.5, Filter::High, 0.7, [](double) { return 2500.0; }, 0.05);
             Note(t, 0.0, 0.2, 2900, 0.12, Voice { { 1.0 }, 0.001, 0.04, 0.02, 0, 0, 0 });
             Noise(t, rng, 0.02, 0.18, 0.1, Filter::Band, 3.0, [](double) { return 900.0; }, 0.1);
             return Finish(t, 0.8);
         } },
        { SoundCue::Attack4, [](Rng& rng) {
             Track t(0.2); // a beast's growl: rough, low, swelling
             Filter lp(Filter::Low, 1.2);
             double phase = 0, wobble = 0;
             for (size_t n = 0; n < t.Size(); ++n) {
                 const double u = double(n) / double(t.Size());
                 wobble += rng.Range(-1, 1) * 0.08;
                 wobble *= 0.97;
                 phase += 2 * Pi * (85 + 20 * std::sin(Pi * u) + 30 * wobble) / Rate;
                 const double saw = 2 * (phase / (2 * Pi) - std::floor(phase / (2 * Pi) + 0.5));
                 const double rough = 0.6 + 0.4 * std::sin(2 * Pi * 31 * n / Rate);
                 const double env = std::sin(Pi * std::pow(u, 0.7));
                 t.Add(n, env * rough * lp.Step(saw + 0.3 * rng.Range(-1, 1), 700 + 500 * env));
             }
             return Finish(t, 0.8);
         } },
        { SoundCue::Attack5, [](Rng& rng) {
             Track t(0.2); // a heavy blow
             Drum(t, rng, 0, 110, 42, 0.08, 1.0, 0.5, 600);
             return Finish(t, 0.85);
         } },
        { SoundCue::Attack6, [](Rng& rng) {
             Track t(0.2); // a wide swing
             Noise(t, rng, 0, 0.19, 0.8, Filter::Band, 2.2,
                 [](double u) { return 450 + 2300 * std::sin(Pi * u); }, 0.5);
             return Finish(t, 0.7);
         } },
        { SoundCue::Attack7, [](Rng& rng) {
             Track t(0.2); // blade on blade, bright
             Clang(t, rng, 0, { 1250, 2730, 3810, 5230 }, 0.08, 0.25);
             return Finish(t, 0.75);
         } },
        { SoundCue::Attack8, [](Rng& rng) {
             Track t(0.2); // a scrape, then a lower ring
             Noise(t, rng, 0, 0.05, 0.5, Filter::Band, 4.0, [](double u) { return 4200 - 1200 * u; }, 0.3);
             Clang(t, rng, 0.04, { 930, 2210, 3470, 4630 }, 0.08, 0.25);
             return Finish(t, 0.75);
         } },
        { SoundCue::Attack9, [](Rng& rng) {
             Track t(0.2); // a fast downward slash
             Noise(t, rng, 0, 0.19, 0.8, Filter::Band, 3.0, [](double u) { return 3600 - 3000 * u; }, 0.25);
             return Finish(t, 0.7);
         } },
        { SoundCue::Attack10, [](Rng& rng) {
             Track t(0.2); // a punch into cloth and leather
             Drum(t, rng, 0, 170, 75, 0.03, 0.9, 1.2, 1400);
             return Finish(t, 0.8);
         } },
        { SoundCue::Attack11, [](Rng& rng) {
             Track t(0.2); // a shield splinters
             Drum(t, rng, 0, 150, 60, 0.05, 0.8, 0.3, 800);
             double at = 0;
             for (int i = 0; i < 6; ++i) {
                 const double centre = rng.Range(1200, 2600);
                 Noise(t, rng, at, 0.025, 0.6 - i * 0.08, Filter::Band, 2.5, [centre](double) { return centre; }, 0.1);
                 at += rng.Range(0.012, 0.03);
             }
             return Finish(t, 0.8);
         } },
    };
    return table;
}

} // namespace

std::vector<int16_t> SynthesiseCue(SoundCue cue, bool* known)
{
    Rng rng(SeedOf(QString::fromLatin1(SoundCues::File(cue))));
    *known = true;
    switch (cue) {
    case SoundCue::OpeningMusic: return OpeningMusic();
    case SoundCue::Scroll: return Scroll(rng);
    case SoundCue::SmallButton: return SmallButton(rng);
    case SoundCue::BigButton: return BigButton(rng);
    case SoundCue::CommonFound: return CommonFound();
    case SoundCue::UncommonFound: return UncommonFound();
    case SoundCue::RareFound: return RareFound(rng);
    case SoundCue::CastleFound: return CastleFound(rng);
    case SoundCue::Combat: return Combat(rng);
    case SoundCue::WonCombat: return WonCombat(rng);
    case SoundCue::WonGame: return WonGame(rng);
    case SoundCue::Death: return Death(rng);
    case SoundCue::Attack1:
    case SoundCue::Attack2:
    case SoundCue::Attack3:
    case SoundCue::Attack4:
    case SoundCue::Attack5:
    case SoundCue::Attack6:
    case SoundCue::Attack7:
    case SoundCue::Attack8:
    case SoundCue::Attack9:
    case SoundCue::Attack10:
    case SoundCue::Attack11:
        if (const auto attack = Attacks().find(cue); attack != Attacks().end())
            return attack->second(rng);
        break;
    }
    // An attack sound left out of Attacks(): a soft blip, so the game still
    // finds a file. Every other cue needs its case above to compile cleanly.
    *known = false;
    Track t(0.15);
    Note(t, 0, 0.15, 660, 0.3, Voice { { 1.0, 0.3 }, 0.005, 0.04, 0.03, 0, 0, 0 });
    return Finish(t, 0.5);
}

bool WriteWave(const std::vector<int16_t>& samples, const QString& path, QString* error)
{
    // RIFF/WAVE, PCM, mono, 16 bits, little-endian whatever the host.
    QByteArray data;
    auto put32 = [&data](uint32_t v) {
        for (int i = 0; i < 4; ++i)
            data.append(char((v >> (8 * i)) & 0xFF));
    };
    auto put16 = [&data](uint16_t v) {
        data.append(char(v & 0xFF));
        data.append(char(v >> 8));
    };
    const uint32_t bytes = uint32_t(samples.size() * 2);
    data.append("RIFF", 4);
    put32(36 + bytes);
    data.append("WAVEfmt ", 8);
    put32(16);
    put16(1); // PCM
    put16(1); // mono
    put32(SampleRate);
    put32(SampleRate * 2);
    put16(2);
    put16(16);
    data.append("data", 4);
    put32(bytes);
    for (int16_t s : samples)
        put16(uint16_t(s));

    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(data) != data.size() || !file.commit()) {
        *error = path + QStringLiteral(": ") + file.errorString();
        return false;
    }
    return true;
}

} // namespace ArtKit
