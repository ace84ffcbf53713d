// sfxgen: synthesises Glow Care's sound effects and music loops as 16-bit mono 44.1 kHz WAV.
//
//   sfxgen <out-dir> [name...]     writes <out-dir>/<name>.wav for each name (all when none given)
//   sfxgen --list                  prints every known name
//
// Each sound draws its randomness from a generator seeded with its own name, so a rebuild
// produces the same bytes and adding a sound never changes the others.
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace {

// Builds sounds by adding layers into buffers of doubles, then levels them and writes them as WAV
// files. main() looks a name up in registry(), seeds an Rng from it and hands that to the recipe,
// which returns a Sound. Recipes layer a few generators whose pitch, level and cutoff are
// functions of local time; filters and reverb work in place on whole buffers. Loops go through
// loopify() or renderSong() so their ends meet. finish() has to run before writeWav(), because raw
// levels may exceed 1. The Rng is shared by reference within a recipe, so draws in one layer shift
// those of later layers.
constexpr double kRate = 44100.0;
constexpr double kPi = 3.14159265358979323846;
constexpr double kTwoPi = 2.0 * kPi;

using Buf = std::vector<double>;
using Fn = std::function<double(double)>;

// Rounds to the nearest frame instead of truncating: 0.0015 s is 66.15 frames and becomes 66.
// Lengths and start offsets both pass through here, so equal times land on equal frames.
int frames(double seconds) { return static_cast<int>(std::lround(seconds * kRate)); }
Buf silence(double seconds) { return Buf(static_cast<size_t>(frames(seconds)), 0.0); }
Fn constant(double v) {
    return [v](double) { return v; };
}

// splitmix64: tiny, fast and identical on every compiler, unlike the <random> distributions.
struct Rng {
    // The whole generator is this one counter. Copying an Rng would fork the sequence and repeat
    // the same numbers, which is why recipes and generators pass it by reference.
    uint64_t state;
    explicit Rng(uint64_t seed) : state(seed) {}
    uint64_t next() {
        uint64_t z = (state += 0x9E3779B97F4A7C15ull);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        return z ^ (z >> 31);
    }
    // Keeps the top 53 bits, as many as a double holds exactly, and scales by 2^-53. The result
    // lies in [0, 1) and cannot reach 1.0, so bi() stays in [-1, 1) and a test such as uni() < 1
    // always succeeds.
    double uni() { return static_cast<double>(next() >> 11) * (1.0 / 9007199254740992.0); }
    double bi() { return uni() * 2.0 - 1.0; }
    double range(double a, double b) { return a + (b - a) * uni(); }
};

// Xors in a byte and then multiplies, so the order of letters matters as well as the letters
// themselves. The unsigned char loop variable stops bytes above 127 from being sign-extended.
// Changing either constant would reseed every sound.
uint64_t hashName(const std::string& s) {
    uint64_t h = 1469598103934665603ull;
    for (unsigned char c : s) {
        h ^= c;
        h *= 1099511628211ull;
    }
    return h;
}

// ---------------------------------------------------------------------------------------------
// Filters

// Topology-preserving state-variable filter: stays stable while the cutoff is swept per sample.
struct Svf {
    // The two integrator states are the filter's memory and start at rest. Each signal needs its
    // own Svf: feeding two signals through one would blend their histories.
    double ic1 = 0.0, ic2 = 0.0;
    void run(double x, double cutoff, double q, double& lp, double& bp, double& hp) {
        // tan() below runs to infinity at half the sample rate, so the cutoff is held at or under
        // 0.45 of the rate, 19845 Hz. The floor of 10 Hz keeps g above zero. Swept cutoffs can
        // therefore overshoot without breaking the filter.
        cutoff = std::clamp(cutoff, 10.0, kRate * 0.45);
        const double g = std::tan(kPi * cutoff / kRate);
        // Damping is the inverse of q, with q floored at 0.05 so k never exceeds 20 and a zero q
        // cannot divide by zero.
        const double k = 1.0 / std::max(q, 0.05);
        const double a1 = 1.0 / (1.0 + g * (g + k));
        const double a2 = g * a1;
        const double a3 = g * a2;
        const double v3 = x - ic2;
        const double v1 = a1 * ic1 + a2 * v3;
        const double v2 = ic2 + a2 * ic1 + a3 * v3;
        // Trapezoidal integrator update: each state is mirrored around the value just solved. Both
        // lines need the old states already used up in v1 and v2, so they must follow those two.
        ic1 = 2.0 * v1 - ic1;
        ic2 = 2.0 * v2 - ic2;
        lp = v2;
        bp = v1;
        // The outputs satisfy lp + k * bp + hp = x. At the cutoff lp and hp cancel, leaving bp = x
        // / k = q * x, so a band-pass with a high q is also louder at its centre; layer gains in
        // the recipes depend on this.
        hp = x - k * v1 - v2;
    }
};

enum class Filt { None, LP, BP, HP };

double filterSample(Svf& f, Filt type, double x, double cutoff, double q) {
    // None bypasses the filter without touching its state, so the cutoff and q passed along with
    // it have no effect.
    if (type == Filt::None) return x;
    double lp, bp, hp;
    f.run(x, cutoff, q, lp, bp, hp);
    switch (type) {
        case Filt::LP:
            return lp;
        case Filt::BP:
            return bp;
        case Filt::HP:
            return hp;
        default:
            return x;
    }
}

// Filters the whole buffer in place at a fixed cutoff, starting from a filter at rest. Everything
// already mixed into the buffer is affected, so layers that should stay untouched must be added
// after the call or kept in another buffer.
void filter(Buf& b, Filt type, double cutoff, double q = 0.707) {
    Svf f;
    for (double& x : b) x = filterSample(f, type, x, cutoff, q);
}
void lowpass(Buf& b, double cutoff, double q = 0.707) { filter(b, Filt::LP, cutoff, q); }
void highpass(Buf& b, double cutoff, double q = 0.707) { filter(b, Filt::HP, cutoff, q); }

// Adds `src` times `gain` into `dst` from frame `s0`, as far as `dst` reaches.
void mixAt(Buf& dst, const Buf& src, int s0, double gain = 1.0) {
    for (size_t i = 0; i < src.size(); ++i) {
        // A negative s0 turns into a huge unsigned index, so the loop stops at once and nothing is
        // mixed. addFrames() differs: it skips the frames before zero and adds the rest.
        const size_t k = static_cast<size_t>(s0) + i;
        if (k >= dst.size()) break;
        dst[k] += gain * src[i];
    }
}

// Small mono Schroeder/Freeverb-style room; enough to give chimes and music some air.
void reverb(Buf& b, double mix, double room = 0.80, double damp = 0.30) {
    // Delay lengths in frames: 1116 is about 25 ms and 1491 about 34 ms. The unequal lengths keep
    // the echoes from piling up on the same instants and sounding like one repeated echo.
    static const int combLen[] = {1116, 1188, 1277, 1356, 1422, 1491};
    static const int apLen[] = {556, 441, 341};
    std::vector<Buf> combs;
    // The counts 6 and 3 here and at apPos must match the two length tables, since the loops below
    // index these vectors by comb and all-pass number.
    std::vector<double> combStore(6, 0.0);
    std::vector<size_t> combPos(6, 0);
    for (int n : combLen) combs.emplace_back(static_cast<size_t>(n), 0.0);
    std::vector<Buf> aps;
    std::vector<size_t> apPos(3, 0);
    for (int n : apLen) aps.emplace_back(static_cast<size_t>(n), 0.0);
    for (double& x : b) {
        // Scales the input down because the combs add up. For a steady input each comb settles at
        // in / (1 - room), five times in for a room of 0.80; six of them make 30 times, and 0.12
        // brings that to 3.6 times x. A room of 1 or more would make the feedback grow without
        // end.
        const double in = x * 0.12;
        double out = 0.0;
        for (size_t c = 0; c < combs.size(); ++c) {
            Buf& line = combs[c];
            const double y = line[combPos[c]];
            // A one-pole low-pass inside the feedback path, so treble dies away sooner than bass
            // with every trip round the delay. A larger damp gives a darker tail.
            combStore[c] = y * (1.0 - damp) + combStore[c] * damp;
            line[combPos[c]] = in + combStore[c] * room;
            combPos[c] = (combPos[c] + 1) % line.size();
            out += y;
        }
        for (size_t a = 0; a < aps.size(); ++a) {
            Buf& line = aps[a];
            const double y = line[apPos[a]];
            // All-pass stage: it smears the echoes in time. The line must be written before out is
            // replaced, because it stores the stage's undelayed input.
            line[apPos[a]] = out + y * 0.5;
            out = y - out;
            apPos[a] = (apPos[a] + 1) % line.size();
        }
        // The dry signal keeps its full level and the room is added on top. The buffer does not
        // grow, so a recipe has to allocate enough time after its last note for the tail to ring.
        x += mix * out;
    }
}

// ---------------------------------------------------------------------------------------------
// Envelopes (t is local time in seconds)

double rampIn(double t, double a) {
    // Testing t <= 0 and then t >= a means the division is reached only when a is positive; with a
    // of zero the ramp is a plain step from 0 to 1. Halfway, at t = a / 2, the value is 0.5.
    if (t <= 0.0) return 0.0;
    if (t >= a) return 1.0;
    return 0.5 - 0.5 * std::cos(kPi * t / a);
}
// Raised-cosine attack, then exponential decay with time constant tau.
double perc(double t, double a, double tau) {
    if (t < 0.0) return 0.0;
    if (t < a) return rampIn(t, a);
    // Decay is counted from the end of the attack, where both branches equal 1, so the level has
    // no jump. One tau later it is about 0.37.
    return std::exp(-(t - a) / tau);
}
// Attack, hold until `until`, raised-cosine release of length r.
double gate(double t, double a, double until, double r) {
    if (t < 0.0) return 0.0;
    double v = rampIn(t, a);
    // The release multiplies the attack instead of replacing it, so a hold that ends before the
    // attack is complete still gives a smooth curve. The level reaches zero at until + r: gate(t,
    // 0.05, 1.2, 0.7) is silent from 1.9 s.
    if (t > until) v *= 1.0 - rampIn(t - until, r);
    return v;
}
// Smooth bump over [0, dur].
double hump(double t, double dur) {
    if (t <= 0.0 || t >= dur) return 0.0;
    const double s = std::sin(kPi * t / dur);
    return s * s;
}
// Exponential glide from a to b over time d, then holds b.
double glide(double t, double a, double b, double d) {
    // Clamping holds a before the glide and b after it. Interpolating the ratio covers equal
    // musical intervals in equal times: halfway from 260 to 1200 Hz is about 559 Hz, not 730. a
    // and b must be nonzero with the same sign, and d must not be zero.
    const double x = std::clamp(t / d, 0.0, 1.0);
    return a * std::pow(b / a, x);
}

// ---------------------------------------------------------------------------------------------
// Generators: every one adds into the buffer from t0 for dur seconds and ends on silence.

enum class Wave { Sine, Tri, Saw, Soft };

// Correction that rounds off the jump of a sawtooth over the frame on either side of the wrap,
// which cuts aliasing. At ph = 0 it returns -1, so the saw in tone() gives 2 * 0 - 1 + 1 = 0, the
// middle of the jump. It expects ph in [0, 1) and a positive dt well under one half.
double polyBlep(double ph, double dt) {
    if (ph < dt) {
        const double x = ph / dt;
        return x + x - x * x - 1.0;
    }
    if (ph > 1.0 - dt) {
        const double x = (ph - 1.0) / dt;
        return x * x + x + x + 1.0;
    }
    return 0.0;
}

double endFade(double t, double dur, double len = 0.006) {
    // Falls in a straight line to zero over the last len seconds, so a layer whose envelope is
    // still open at its end does not click. A layer shorter than len starts already reduced.
    const double left = dur - t;
    return left >= len ? 1.0 : std::max(0.0, left / len);
}

// Walks the frames of [t0, t0 + dur) up to the buffer's end: `sample(i, t)` gives the value of
// frame i (local time t), added where the frame lies inside the buffer.
template <class Sample>
void addFrames(Buf& b, double t0, double dur, Sample&& sample) {
    const int s0 = frames(t0);
    const int n = frames(dur);
    for (int i = 0; i < n; ++i) {
        const int idx = s0 + i;
        // Stopping here also stops the calls to sample, so a noise layer that runs past the
        // buffer's end draws no random numbers for the lost frames. Changing a buffer's length can
        // thus change the layers that follow.
        if (idx >= static_cast<int>(b.size())) break;
        const double v = sample(i, i / kRate);
        // Frames before the buffer are still computed above and only their output is dropped, so
        // oscillator phase, filter state and random draws are right when frame 0 is reached.
        if (idx >= 0) b[idx] += v;
    }
}

void tone(Buf& b, double t0, double dur, const Fn& freq, const Fn& amp, Wave w = Wave::Sine, double drive = 2.5) {
    // Phase is counted in cycles and accumulated frame by frame. Computing sin(2 * pi * f * t)
    // directly would make the pitch wrong whenever freq changes over time.
    double ph = 0.0;
    addFrames(b, t0, dur, [&](int, double t) {
        const double dt = freq(t) / kRate;
        double v = 0.0;
        switch (w) {
            case Wave::Sine:
                v = std::sin(kTwoPi * ph);
                break;
            case Wave::Tri:
                // asin(sin()) folds the phase into straight slopes between -pi/2 and pi/2, and
                // 2/pi scales them to -1 and 1.
                v = (2.0 / kPi) * std::asin(std::sin(kTwoPi * ph));
                break;
            case Wave::Saw:
                v = 2.0 * ph - 1.0 - polyBlep(ph, dt);
                break;
            case Wave::Soft:
                // Squashes a sine towards a square wave; dividing by tanh(drive) keeps the peak at
                // 1, so drive changes the tone colour and not the peak level. The other waves
                // ignore drive.
                v = std::tanh(drive * std::sin(kTwoPi * ph)) / std::tanh(drive);
                break;
        }
        ph += dt;
        // Keeps ph in [0, 1), as polyBlep() and the saw require, and stops precision from fading
        // as the phase grows.
        ph -= std::floor(ph);
        return amp(t) * endFade(t, dur) * v;
    });
}

// `excite(t)` through a filter whose cutoff may move.
template <class Excite>
void filtered(Buf& b, double t0, double dur, Excite&& excite, const Fn& amp, Filt type, const Fn& cutoff, double q) {
    Svf f;
    addFrames(b, t0, dur, [&](int, double t) {
        const double x = excite(t);
        // The envelope is applied after the filter, so the ringing of a resonant filter is shaped
        // and faded along with everything else.
        return amp(t) * endFade(t, dur) * filterSample(f, type, x, cutoff(t), q);
    });
}

// White noise, one draw per frame written, shaped by filtered(). r is used by reference, so the
// length of this layer decides where the next one picks up the sequence.
void noise(Buf& b, Rng& r, double t0, double dur, const Fn& amp, Filt type, const Fn& cutoff, double q = 0.707) {
    filtered(
        b, t0, dur, [&r](double) { return r.bi(); }, amp, type, cutoff, q);
}

// Random impulses at `rate` per second through a filter: crackle, bristles, rips.
void crackle(Buf& b, Rng& r, double t0, double dur, const Fn& rate, const Fn& amp, Filt type, const Fn& cutoff,
             double q) {
    // Each frame fires with probability rate / kRate: at 1800 per second that is about 0.04. A hit
    // costs a second draw for its height and sign, so changing the rate also shifts the random
    // numbers of later layers.
    filtered(
        b, t0, dur, [&](double t) { return r.uni() < rate(t) / kRate ? r.bi() : 0.0; }, amp, type, cutoff, q);
}

// Sum of decaying partials: ratios, relative amplitudes and relative decay times.
// Runs as rotating phasors with multiplicative decay; the music uses thousands of these.
void partials(Buf& b, double t0, double dur, double f, double amp, double attack, double tau,
              const std::vector<std::array<double, 3>>& parts) {
    struct Osc {
        double c, s, x, y, level, decay, gain;
    };
    std::vector<Osc> osc;
    for (const auto& p : parts) {
        const double fk = f * p[0];
        // Partials at or above 19845 Hz are dropped because they would fold back as false lower
        // tones. For a bell at 4186 Hz the 2.76 partial (11553 Hz) stays, while the 5.40 one
        // (22604 Hz) goes.
        if (fk >= kRate * 0.45) continue;
        const double w = kTwoPi * fk / kRate;
        // Each phasor starts at x = 1, y = 0, and y is what is heard, so the partials begin at
        // zero without a click. The per-frame decay factor brings level down to 1/e after tau *
        // p[2] seconds.
        osc.push_back({std::cos(w), std::sin(w), 1.0, 0.0, 1.0, std::exp(-1.0 / (kRate * tau * p[2])), p[1]});
    }
    const int na = frames(attack);
    addFrames(b, t0, dur, [&](int i, double t) {
        const double a = i < na ? rampIn(t, attack) : 1.0;
        double v = 0.0;
        for (Osc& o : osc) {
            v += o.gain * o.level * o.y;
            // Turns the phasor by one frame's angle. The new x waits in a local because the next
            // line still needs the old o.x.
            const double x = o.x * o.c - o.y * o.s;
            o.y = o.x * o.s + o.y * o.c;
            o.x = x;
            // Decay waits until the attack is over, so the note reaches its full level before it
            // starts to fall, as in perc().
            if (i >= na) o.level *= o.decay;
        }
        // Rounding slowly changes the phasor's length, which would alter the volume of long notes.
        // Every 1024 frames it is pulled back to length 1, often enough to be inaudible and seldom
        // enough to stay cheap.
        if ((i & 1023) == 1023) {
            for (Osc& o : osc) {
                const double m = 1.0 / std::sqrt(o.x * o.x + o.y * o.y);
                o.x *= m;
                o.y *= m;
            }
        }
        return amp * a * endFade(t, dur, 0.02) * v;
    });
}

// Glockenspiel-like bell: bright, clean and cheerful.
void glock(Buf& b, double t0, double f, double amp, double tau = 0.5) {
    // Six time constants bring the main partial down to about 0.0025 of its level, so the final
    // fade has almost nothing left to cut. The partial ratios are not whole numbers, which is what
    // gives a metallic ring.
    partials(b, t0, tau * 6.0, f, amp, 0.0015, tau,
             {{{1.0, 1.0, 1.0}}, {{2.76, 0.32, 0.45}}, {{5.40, 0.14, 0.25}}, {{8.93, 0.06, 0.15}}});
}

// Plucked string/harp: harmonic series whose upper partials fade first.
void pluckNote(Buf& b, double t0, double f, double amp, double tau = 0.7, double bright = 0.5) {
    std::vector<std::array<double, 3>> parts;
    for (int h = 1; h <= 9; ++h) {
        // bright sets how steeply the harmonics fall: at 0.5 the exponent is -1.6 and the second
        // harmonic has about 0.33 of the first, at 1 the exponent is only -0.9.
        const double a = std::pow(static_cast<double>(h), -(2.3 - 1.4 * bright));
        // Upper harmonics are slightly sharp, as on a stiff string, and fade sooner. The ninth
        // sits at 9 * 1.0243, about 9.22 times f, and decays in 1 / 6.6 of the fundamental's time.
        parts.push_back({{h * (1.0 + 0.0003 * h * h), a, 1.0 / (1.0 + 0.7 * (h - 1))}});
    }
    partials(b, t0, std::min(4.0, tau * 5.0), f, amp, 0.002, tau, parts);
}

void marimba(Buf& b, double t0, double f, double amp, double tau = 0.45) {
    partials(b, t0, tau * 5.0, f, amp, 0.0015, tau, {{{1.0, 1.0, 1.0}}, {{3.93, 0.28, 0.18}}, {{9.2, 0.08, 0.05}}});
}

// Note 69 is 440 Hz and 12 steps double the frequency. Fractions are allowed, which the pads use
// for detuning: 0.12 is 12 hundredths of a semitone.
double midiHz(double m) { return 440.0 * std::pow(2.0, (m - 69.0) / 12.0); }

// Crossfades the tail past `loopFrames` into the head so the sound loops without a seam.
Buf loopify(const Buf& raw, int loopFrames) {
    // raw must hold at least loopFrames frames; x is what lies beyond them and sets the crossfade
    // length. With nothing beyond, the head is returned unchanged.
    const int x = static_cast<int>(raw.size()) - loopFrames;
    Buf out(raw.begin(), raw.begin() + loopFrames);
    for (int i = 0; i < x && i < loopFrames; ++i) {
        const double p = (i + 0.5) / x;
        // At the start the output is almost purely raw[loopFrames + i], the natural continuation
        // of the last frame kept, so playback wraps without a jump. Sine and cosine weights have
        // squares that sum to 1, which keeps the loudness of unrelated noise steady through the
        // fade.
        out[i] = raw[i] * std::sin(0.5 * kPi * p) + raw[loopFrames + i] * std::cos(0.5 * kPi * p);
    }
    return out;
}

// ---------------------------------------------------------------------------------------------
// Sound effects. Each returns raw audio; finishing (DC, fades, level) happens afterwards.

struct Sound {
    Buf data;
    // Chooses the path in finish(): loops skip the high-pass, the trimming and the fades, each of
    // which would spoil the joined ends.
    bool loop = false;
    double punch = 0.0;  // soft saturation for thin transient sounds, so they read as loud as the rest
};

Sound oneShot(Buf b, double punch = 0.0) { return {std::move(b), false, punch}; }
Sound looped(Buf b) { return {std::move(b), true, 0.0}; }

// A main blip that falls from 1520 Hz towards 620 Hz, with a very short high tick and a trace of
// hiss to sharpen its onset.
Sound uiClick(Rng& r) {
    Buf b = silence(0.14);
    tone(
        b, 0, 0.12, [](double t) { return 620.0 + 900.0 * std::exp(-t / 0.018); },
        [](double t) { return perc(t, 0.001, 0.02); });
    tone(b, 0, 0.05, constant(2600), [](double t) { return 0.25 * perc(t, 0.0008, 0.006); });
    noise(
        b, r, 0, 0.02, [](double t) { return 0.12 * perc(t, 0.0005, 0.003); }, Filt::HP, constant(3000));
    return oneShot(b);
}

Sound itemPick(Rng& r) {
    Buf b = silence(0.22);
    tone(
        b, 0, 0.2, [](double t) { return 330.0 + 650.0 * (1.0 - std::exp(-t / 0.03)); },
        [](double t) { return perc(t, 0.003, 0.05); });
    // The overtone repeats the pitch curve of the main tone times two, so it stays an exact octave
    // above while both rise from 330 Hz towards 980 Hz. A change to one curve has to be made in
    // both.
    tone(
        b, 0, 0.2, [](double t) { return 2.0 * (330.0 + 650.0 * (1.0 - std::exp(-t / 0.03))); },
        [](double t) { return 0.15 * perc(t, 0.003, 0.03); });
    noise(
        b, r, 0, 0.03, [](double t) { return 0.2 * perc(t, 0.001, 0.008); }, Filt::BP, constant(1500), 1.5);
    return oneShot(b);
}

Sound itemDrop(Rng& r) {
    Buf b = silence(0.35);
    tone(
        b, 0, 0.3, [](double t) { return 85.0 + 170.0 * std::exp(-t / 0.035); },
        [](double t) { return perc(t, 0.003, 0.08); });
    tone(
        b, 0.005, 0.15, [](double t) { return 240.0 + 320.0 * std::exp(-t / 0.03); },
        [](double t) { return 0.3 * perc(t, 0.002, 0.035); });
    noise(
        b, r, 0, 0.1, [](double t) { return 0.45 * perc(t, 0.001, 0.02); }, Filt::LP, constant(700));
    return oneShot(b);
}

Sound taskComplete(Rng&) {
    // The last bell lasts 0.55 * 6 = 3.3 s, longer than this buffer, so the buffer's end cuts it
    // and the fade-out in finish() hides the cut.
    Buf b = silence(1.6);
    glock(b, 0.00, midiHz(88), 0.55, 0.35);  // E6
    glock(b, 0.08, midiHz(91), 0.55, 0.38);  // G6
    glock(b, 0.16, midiHz(96), 0.70, 0.55);  // C7
    partials(b, 0.16, 1.2, midiHz(84), 0.25, 0.01, 0.4, {{{1, 1, 1}}, {{2, 0.3, 0.6}}});
    reverb(b, 0.35);
    return oneShot(b);
}

Sound levelComplete(Rng& r) {
    Buf b = silence(2.6);
    const double run[] = {72, 76, 79, 84, 88};
    for (int i = 0; i < 5; ++i) {
        pluckNote(b, i * 0.1, midiHz(run[i]), 0.45, 0.25, 0.7);
        glock(b, i * 0.1, midiHz(run[i] + 12), 0.12, 0.18);
    }
    const double chord[] = {72, 76, 79, 84};
    const double hit = 0.6;
    for (double m : chord) {
        pluckNote(b, hit, midiHz(m), 0.32, 0.9, 0.6);
        // The pad gets a buffer of its own so that the low-pass below softens the saws without
        // dulling the plucks and bells already in b. Three copies 0.12 semitone apart beat slowly
        // against each other and sound wider.
        Buf pad = silence(2.0);
        for (double det : {-0.12, 0.0, 0.12}) {
            tone(
                pad, 0, 1.9, [m, det](double) { return midiHz(m + det); },
                [](double t) { return 0.06 * gate(t, 0.05, 1.2, 0.7); }, Wave::Saw);
        }
        lowpass(pad, 2200);
        mixAt(b, pad, frames(hit));
    }
    tone(b, hit, 1.6, constant(midiHz(48)), [](double t) { return 0.35 * perc(t, 0.005, 0.5); });
    glock(b, hit, midiHz(96), 0.35, 0.6);
    const double sparkle[] = {96, 100, 103, 108, 103, 100, 108};
    for (int i = 0; i < 7; ++i) {
        // The random delay is at most 0.03 s, well under the 0.11 s step, so the notes keep their
        // order. Their level falls from 0.12 to 0.06 over the run.
        glock(b, hit + 0.15 + i * 0.11 + r.range(0, 0.03), midiHz(sparkle[i]), 0.12 - i * 0.01, 0.2);
    }
    reverb(b, 0.3);
    return oneShot(b);
}

// A cartoon "aww": a sawtooth voice through "aw" formants, sliding down with a little vibrato.
Sound levelFail(Rng&) {
    Buf b = silence(1.8);
    auto voice = [&b](double t0, double dur, double f0, double f1, double amp) {
        Buf v = silence(dur);
        Fn freq = [=](double t) {
            // Vibrato stays off for the first 0.15 s and then grows over 0.2 s, so each note
            // starts on a steady pitch as a voice does.
            const double vib = 1.0 + 0.012 * std::sin(kTwoPi * 5.5 * t) * rampIn(t - 0.15, 0.2);
            return glide(t, f0, f1, dur * 0.8) * vib;
        };
        Fn env = [=](double t) { return amp * gate(t, 0.04, dur - 0.25, 0.24); };
        tone(v, 0, dur, freq, env, Wave::Saw);
        Buf f1b = v, f2b = v;
        // Two filters, because both formants are taken side by side from the same dry voice; one
        // shared state would mix them.
        Svf a, c;
        for (size_t i = 0; i < v.size(); ++i) {
            f1b[i] = filterSample(a, Filt::BP, v[i], 680, 4.0);
            f2b[i] = filterSample(c, Filt::BP, v[i], 1100, 5.0);
        }
        // A sine following the same pitch and envelope puts back the fundamental, which lies below
        // the 680 Hz formant and is weakened by it.
        Buf body = silence(dur);
        tone(body, 0, dur, freq, env, Wave::Sine);
        for (size_t i = 0; i < v.size(); ++i) v[i] = 0.9 * f1b[i] + 0.5 * f2b[i] + 0.35 * body[i];
        mixAt(b, v, frames(t0));
    };
    voice(0.0, 0.45, midiHz(67), midiHz(66), 1.0);
    voice(0.45, 1.2, midiHz(64), midiHz(59), 1.0);
    lowpass(b, 3200);
    reverb(b, 0.2);
    return oneShot(b);
}

Sound bellyBtnClean(Rng& r) {
    Buf b = silence(0.75);
    auto squeak = [&](double t0, double dur, double fa, double fb) {
        Buf s = silence(dur);
        // A saw whose pitch shakes 23 times and whose level flutters 41 times a second, giving the
        // rough stick-slip of rubbed skin. Only this part passes through the band-pass below; the
        // noise goes straight into b.
        tone(
            s, 0, dur, [=](double t) { return glide(t, fa, fb, dur) * (1.0 + 0.03 * std::sin(kTwoPi * 23 * t)); },
            [=](double t) { return hump(t, dur) * (0.8 + 0.2 * std::sin(kTwoPi * 41 * t)); }, Wave::Saw);
        filter(s, Filt::BP, 2400, 2.5);
        mixAt(b, s, frames(t0));
        noise(
            b, r, t0, dur, [=](double t) { return 0.25 * hump(t, dur); }, Filt::BP, constant(1800), 1.2);
    };
    squeak(0.0, 0.28, 820, 1120);
    squeak(0.34, 0.3, 1150, 860);
    return oneShot(b);
}

Sound sanitizer(Rng& r) {
    Buf b = silence(0.6);
    noise(
        b, r, 0, 0.18, [](double t) { return 0.8 * hump(t, 0.18); }, Filt::BP,
        [](double t) { return glide(t, 350, 1400, 0.16); }, 5.0);
    tone(
        b, 0.02, 0.12, [](double t) { return glide(t, 260, 620, 0.12); }, [](double t) { return 0.3 * hump(t, 0.12); });
    // The spray starts at 0.14 s, before the pump noise ends at 0.18 s, so the two run together as
    // one gesture.
    noise(
        b, r, 0.14, 0.4, [](double t) { return 0.55 * perc(t, 0.01, 0.09); }, Filt::BP,
        [](double t) { return glide(t, 5200, 3800, 0.3); }, 0.9);
    return oneShot(b);
}

Sound dirtPick(Rng& r) {
    Buf b = silence(0.14);
    tone(
        b, 0, 0.12, [](double t) { return 950.0 + 800.0 * (1.0 - std::exp(-t / 0.012)); },
        [](double t) { return perc(t, 0.001, 0.022); });
    noise(
        b, r, 0, 0.02, [](double t) { return 0.25 * perc(t, 0.0005, 0.003); }, Filt::HP, constant(4000));
    return oneShot(b);
}

// Water drop: a bubble whose resonance rises quickly.
void bloop(Buf& b, double t0, double fa, double fb, double rise, double amp, double tau) {
    // The pitch reaches fb after rise seconds and then holds while the sound dies away with tau.
    // Its length follows tau, so short drops stay cheap even when a recipe scatters many of them.
    tone(
        b, t0, tau * 6, [=](double t) { return glide(t, fa, fb, rise); },
        [=](double t) { return amp * perc(t, 0.002, tau); });
}

Sound oilDrop(Rng&) {
    Buf b = silence(0.6);
    bloop(b, 0.0, 260, 1200, 0.08, 1.0, 0.05);
    bloop(b, 0.13, 520, 1600, 0.05, 0.3, 0.03);
    reverb(b, 0.25);
    return oneShot(b);
}

void pop(Buf& b, Rng& r, double t0, double f, double amp) {
    // The pitch drops from f to a fifth of it: for 950 Hz, towards 190 Hz with a time constant of
    // 15 ms. The fast fall is what reads as a pop instead of a note.
    tone(
        b, t0, 0.15, [=](double t) { return 0.2 * f + 0.8 * f * std::exp(-t / 0.015); },
        [=](double t) { return amp * perc(t, 0.001, 0.03); });
    noise(
        b, r, t0, 0.04, [=](double t) { return amp * 0.6 * perc(t, 0.0005, 0.006); }, Filt::BP, constant(f * 1.4), 1.0);
}

Sound pimple(Rng& r) {
    Buf b = silence(0.3);
    pop(b, r, 0.0, 950, 1.0);
    noise(
        b, r, 0.01, 0.15, [](double t) { return 0.3 * perc(t, 0.005, 0.04); }, Filt::BP,
        [](double t) { return glide(t, 900, 500, 0.1); }, 3.0);
    return oneShot(b);
}

void snipRing(Buf& b, Rng& r, double t0, double pitch, double amp) {
    noise(
        b, r, t0, 0.03, [=](double t) { return amp * perc(t, 0.0005, 0.004); }, Filt::HP, constant(2500));
    // Each row is frequency ratio, level and decay time. The ratios are not whole numbers, so the
    // tones do not merge into one pitch and sound like struck metal; the higher ones die first.
    for (auto [ratio, a, tau] :
         std::vector<std::array<double, 3>>{{{1.0, 0.35, 0.03}}, {{1.52, 0.25, 0.022}}, {{2.21, 0.15, 0.015}}}) {
        tone(b, t0, tau * 6, constant(pitch * ratio), [=](double t) { return amp * a * perc(t, 0.0005, tau); });
    }
}

Sound nailCut(Rng& r) {
    Buf b = silence(0.2);
    snipRing(b, r, 0.0, 3100, 1.0);
    tone(
        b, 0, 0.06, [](double t) { return 380.0 + 600.0 * std::exp(-t / 0.01); },
        [](double t) { return 0.4 * perc(t, 0.0005, 0.012); });
    snipRing(b, r, 0.035, 3600, 0.35);
    return oneShot(b, 2.5);
}

void snip(Buf& b, Rng& r, double t0, double pitch, double amp) {
    // The blades sliding: noise that swells and brightens for 45 ms, up to the moment snipRing()
    // sounds the closing. Both times must move together, or the click separates from the swell.
    noise(
        b, r, t0, 0.05, [=](double t) { return amp * 0.35 * rampIn(t, 0.045); }, Filt::BP,
        [](double t) { return glide(t, 3500, 6500, 0.05); }, 2.0);
    snipRing(b, r, t0 + 0.045, pitch, amp);
}

Sound massClipper(Rng& r) {
    Buf b = silence(0.3);
    snip(b, r, 0, 3300, 1.0);
    return oneShot(b, 2.5);
}

Sound scissors(Rng& r) {
    Buf b = silence(0.4);
    noise(
        b, r, 0, 0.1, [](double t) { return 0.3 * hump(t, 0.1); }, Filt::BP,
        [](double t) { return glide(t, 2500, 6000, 0.1); }, 1.5);
    snip(b, r, 0.06, 3000, 1.0);
    snipRing(b, r, 0.2, 3900, 0.3);
    return oneShot(b, 2.5);
}

Sound cuttings(Rng& r) {
    Buf b = silence(0.75);
    for (int i = 0; i < 3; ++i) snip(b, r, i * 0.21 + r.range(0, 0.02), r.range(2900, 3700), 1.0 - 0.15 * i);
    return oneShot(b, 2.5);
}

Sound timesUp(Rng&) {
    Buf b = silence(1.6);
    const double hits[] = {0.0, 0.2, 0.55, 0.75};
    // Two pairs of strikes, 0.2 s apart within a pair. The bells last 0.9 s, so earlier ones still
    // ring under the later ones.
    for (double h : hits) {
        partials(b, h, 0.9, midiHz(81), 0.6, 0.001, 0.3,
                 {{{1.0, 1.0, 1.0}}, {{2.0, 0.4, 0.6}}, {{2.76, 0.3, 0.4}}, {{5.4, 0.12, 0.2}}});
    }
    reverb(b, 0.2);
    return oneShot(b);
}

Sound mole(Rng& r) {
    Buf b = silence(0.45);
    // The filter's centre climbs from 350 to 850 Hz and returns within 0.24 s, with a tremble of
    // 18 Hz on top. The pop further down starts at 0.21 s, just before this strain has ended.
    noise(
        b, r, 0, 0.24, [](double t) { return 0.8 * hump(t, 0.24) * (0.6 + 0.4 * std::sin(kTwoPi * 18 * t)); }, Filt::BP,
        [](double t) { return 350 + 500 * std::sin(kPi * t / 0.24); }, 6.0);
    tone(
        b, 0, 0.24, [](double t) { return 130 + 60 * std::sin(kTwoPi * 9 * t); },
        [](double t) { return 0.3 * hump(t, 0.24); });
    pop(b, r, 0.21, 800, 0.9);
    return oneShot(b);
}

Sound wax(Rng& r) {
    Buf b = silence(0.65);
    // One envelope drives both layers so the crackle and the tearing noise swell and stop
    // together. It closes at 0.38 + 0.16 = 0.54 s, inside their 0.6 s length.
    Fn env = [](double t) { return gate(t, 0.015, 0.38, 0.16); };
    crackle(
        b, r, 0, 0.6, [](double t) { return 1800 + 3500 * t; }, [env](double t) { return 3.0 * env(t); }, Filt::BP,
        [](double t) { return glide(t, 1400, 3800, 0.5); }, 0.9);
    noise(
        b, r, 0, 0.6, [env](double t) { return 0.35 * env(t) * (0.7 + 0.3 * std::sin(kTwoPi * 55 * t)); }, Filt::BP,
        [](double t) { return glide(t, 1200, 3000, 0.5); }, 1.2);
    return oneShot(b);
}

Sound waxClean(Rng& r) {
    Buf b = silence(0.6);
    Fn env = [](double t) { return hump(t, 0.55); };
    noise(
        b, r, 0, 0.56,
        [env](double t) {
            // fabs() turns each cycle of the 13 Hz sine into two bumps, so the rubbing pulses 26
            // times a second, between 0.55 and full level.
            const double grit = 0.55 + 0.45 * std::fabs(std::sin(kTwoPi * 13 * t));
            return 0.6 * env(t) * grit;
        },
        Filt::BP, constant(2200), 2.0);
    crackle(
        b, r, 0, 0.56, constant(700), [env](double t) { return 1.5 * env(t); }, Filt::BP, constant(3200), 1.5);
    return oneShot(b);
}

Sound popit(Rng& r) {
    Buf b = silence(0.2);
    // With the rate equal to kRate each frame is a hit, so this is a 2 ms burst of unfiltered
    // noise. It is shorter than the 6 ms end fade, so it starts at a third of its level and falls
    // from there.
    crackle(b, r, 0, 0.002, constant(kRate), constant(1.0), Filt::None, constant(0), 1);
    Buf body = silence(0.2);
    // Two frames of impulse are enough to make the narrow filter ring at 720 Hz. With q at 14 the
    // ring fades with a time constant of q / (pi * cutoff), about 6 ms.
    body[0] = 1.0;
    body[1] = -0.6;
    filter(body, Filt::BP, 720, 14.0);
    for (size_t i = 0; i < b.size(); ++i) b[i] = 0.15 * b[i] + body[i] * 4.0;
    tone(
        b, 0, 0.12, [](double t) { return 420 + 260 * std::exp(-t / 0.02); },
        [](double t) { return 0.5 * perc(t, 0.001, 0.025); });
    return oneShot(b);
}

Sound popIn(Rng& r) {
    Buf b = silence(0.5);
    // The swell is cut off at 0.28 s, shortly after the tone at 0.26 s has taken over, so the rush
    // of air seems to end in the pop.
    noise(
        b, r, 0, 0.3, [](double t) { return 0.5 * rampIn(t, 0.26) * (t < 0.28 ? 1.0 : 0.0); }, Filt::BP,
        [](double t) { return glide(t, 400, 3200, 0.28); }, 1.8);
    tone(
        b, 0.26, 0.2, [](double t) { return glide(t, 520, 1150, 0.05); },
        [](double t) { return perc(t, 0.002, 0.045); });
    return oneShot(b);
}

Sound popOut(Rng& r) {
    Buf b = silence(0.4);
    tone(
        b, 0, 0.3, [](double t) { return glide(t, 1000, 300, 0.13); }, [](double t) { return perc(t, 0.002, 0.07); });
    noise(
        b, r, 0, 0.2, [](double t) { return 0.2 * hump(t, 0.2); }, Filt::BP,
        [](double t) { return glide(t, 3000, 500, 0.2); }, 1.5);
    return oneShot(b);
}

Sound waterSuck(Rng& r) {
    Buf b = silence(1.05);
    noise(
        b, r, 0, 0.8, [](double t) { return 0.45 * gate(t, 0.08, 0.6, 0.2); }, Filt::BP,
        [](double t) { return 600 + 500 * std::sin(kTwoPi * 3.2 * t) + 700 * t; }, 3.0);
    double t = 0.02;
    // Bubbles start 25 to 60 ms apart and last 72 ms each, so they overlap into a gurgle. How many
    // there are depends on the random gaps.
    while (t < 0.7) {
        bloop(b, t, r.range(250, 450), r.range(800, 1400), 0.02, r.range(0.2, 0.45), 0.012);
        t += r.range(0.025, 0.06);
    }
    noise(
        b, r, 0.7, 0.32, [](double t) { return 0.7 * hump(t, 0.32); }, Filt::BP,
        [](double t) { return glide(t, 700, 2600, 0.3); }, 4.0);
    bloop(b, 0.9, 300, 1300, 0.05, 0.4, 0.03);
    return oneShot(b);
}

Sound hairComb(Rng& r) {
    Buf b = silence(0.62);
    noise(
        b, r, 0, 0.58, [](double t) { return 0.5 * hump(t, 0.58); }, Filt::BP,
        [](double t) { return 3000 + 2500 * std::sin(kPi * t / 0.58); }, 0.8);
    // The teeth: a quickening train of tiny ticks.
    double t = 0.03, gap = 0.012;
    // Each gap is 4 percent shorter than the last until it meets the 6 ms floor, which takes 17
    // ticks from 12 ms. The floor also guarantees that t keeps advancing and the loop ends.
    while (t < 0.55) {
        // u is time within one tick and t its place in the stroke, so hump(t + u, 0.58) makes the
        // teeth follow the same swell as the noise of the whole stroke.
        noise(
            b, r, t, 0.006, [t](double u) { return 0.25 * hump(t + u, 0.58) * perc(u, 0.0003, 0.0015); }, Filt::BP,
            constant(4500), 3.0);
        t += gap;
        gap = std::max(0.006, gap * 0.96);
    }
    return oneShot(b);
}

Sound injection(Rng& r) {
    Buf b = silence(0.5);
    noise(
        b, r, 0, 0.45, [](double t) { return gate(t, 0.015, 0.18, 0.25); }, Filt::BP,
        [](double t) { return glide(t, 7200, 5000, 0.4); }, 0.7);
    return oneShot(b);
}

Sound coins(Rng& r) {
    Buf b = silence(0.9);
    // One coin is a rounded square tone, a bell an octave above and a tick of hiss. The second
    // coin starts at 0.07 s while the first is still sounding, which gives the familiar two-note
    // chime.
    auto coin = [&](double t0, double m, double amp, double tau) {
        tone(
            b, t0, tau * 6, constant(midiHz(m)), [=](double t) { return amp * perc(t, 0.001, tau); }, Wave::Soft, 2.0);
        glock(b, t0, midiHz(m + 12), amp * 0.35, tau * 0.6);
        noise(
            b, r, t0, 0.02, [=](double t) { return amp * 0.3 * perc(t, 0.0005, 0.003); }, Filt::HP, constant(5000));
    };
    coin(0.0, 83, 0.5, 0.06);   // B5
    coin(0.07, 88, 0.6, 0.22);  // E6
    lowpass(b, 7000);
    reverb(b, 0.2);
    return oneShot(b);
}

Sound sparkle(Rng& r) {
    Buf b = silence(1.4);
    const double scale[] = {96, 98, 100, 103, 105, 108};
    double t = 0.0;
    for (int i = 0; i < 8; ++i) {
        // The random part adds 0 or 1 to the index. Even i picks 96 or 98 and odd i picks 103 or
        // 105, so the bells hop between a low and a high pair while getting quieter.
        glock(b, t, midiHz(scale[(i * 3 + static_cast<int>(r.range(0, 2))) % 6]), 0.5 - 0.04 * i, 0.18);
        t += r.range(0.05, 0.09);
    }
    noise(
        b, r, 0, 0.7, [](double t) { return 0.05 * hump(t, 0.7); }, Filt::HP, constant(8000));
    reverb(b, 0.35);
    return oneShot(b);
}

Sound levelUnlock(Rng& r) {
    Buf b = silence(2.0);
    snipRing(b, r, 0.0, 1800, 0.6);
    snipRing(b, r, 0.07, 2400, 0.5);
    const double notes[] = {67, 72, 76, 79};
    for (int i = 0; i < 4; ++i) {
        const double t0 = 0.18 + i * 0.11;
        // The last note is held for 1.2 s as the arrival; the others last 0.2 s but start 0.11 s
        // apart, so they overlap.
        const double len = i == 3 ? 1.2 : 0.2;
        Buf brass = silence(len + 0.1);
        const double f = midiHz(notes[i]);
        for (double det : {-0.08, 0.08})
            tone(
                brass, 0, len + 0.05,
                [f, det](double t) {
                    return f * std::pow(2.0, det / 12.0) * (1.0 + 0.006 * std::sin(kTwoPi * 5 * t) * rampIn(t, 0.3));
                },
                [len](double t) { return 0.16 * gate(t, 0.02, len - 0.15, 0.15); }, Wave::Saw);
        Svf fl;
        for (size_t k = 0; k < brass.size(); ++k) {
            const double tt = k / kRate;
            // The cutoff opens from 900 to 3400 Hz in 30 ms and then closes again, so each note
            // begins bright like a blown horn. The filter belongs to one note, which keeps the
            // sweep in step with its attack.
            brass[k] = filterSample(fl, Filt::LP, brass[k], 900 + 2500 * perc(tt, 0.03, 0.2), 0.9);
        }
        mixAt(b, brass, frames(t0));
        glock(b, t0, midiHz(notes[i] + 12), 0.3, i == 3 ? 0.6 : 0.25);
    }
    for (int i = 0; i < 5; ++i) glock(b, 0.7 + i * 0.08, midiHz(96 + (i % 3) * 4), 0.12, 0.2);
    reverb(b, 0.3);
    return oneShot(b);
}

Sound wrong(Rng&) {
    Buf b = silence(0.6);
    // Two falling "uh-uh" notes: soft square plus a sine, each dying away rather than held.
    auto note = [&b](double t0, double fa, double fb, double len) {
        tone(
            b, t0, len, [=](double t) { return glide(t, fa, fb, len); },
            [=](double t) { return 0.45 * perc(t, 0.012, 0.11); }, Wave::Soft, 1.6);
        tone(
            b, t0, len, [=](double t) { return glide(t, fa, fb, len); },
            [=](double t) { return 0.5 * perc(t, 0.012, 0.14); });
    };
    note(0.0, 220, 208, 0.22);
    note(0.19, 185, 165, 0.36);
    lowpass(b, 1100);
    return oneShot(b);
}

Sound mosquito(Rng& r) {
    Buf b = silence(1.6);
    // Random points for a wandering pitch. They are drawn before the tone so that the lambda only
    // reads them.
    std::vector<double> wob(64);
    for (double& w : wob) w = r.bi();
    tone(
        b, 0, 1.55,
        [&wob](double t) {
            const double x = t * 12.0;
            // Twelve points a second, joined by straight lines: at t = 0.3, x is 3.6, giving 0.4 *
            // wob[3] + 0.6 * wob[4]. The modulo by 63 keeps i + 1 within the 64 entries.
            const int i = static_cast<int>(x) % 63;
            const double f = x - std::floor(x);
            const double w = wob[i] * (1 - f) + wob[i + 1] * f;
            return 560.0 * (1.0 + 0.04 * w + 0.05 * std::sin(kTwoPi * 0.6 * t));
        },
        [](double t) { return hump(t, 1.55) * (0.8 + 0.2 * std::sin(kTwoPi * 27 * t)); }, Wave::Saw);
    filter(b, Filt::BP, 1500, 1.2);
    return oneShot(b);
}

Sound balloonPop(Rng& r) {
    Buf b = silence(0.5);
    noise(
        b, r, 0, 0.15, [](double t) { return perc(t, 0.0005, 0.018); }, Filt::LP, constant(6500));
    noise(
        b, r, 0, 0.05, [](double t) { return 0.5 * perc(t, 0.0005, 0.008); }, Filt::BP, constant(1100), 2.0);
    tone(
        b, 0, 0.3, [](double t) { return 70 + 60 * std::exp(-t / 0.02); },
        [](double t) { return 0.6 * perc(t, 0.001, 0.05); });
    reverb(b, 0.2);
    return oneShot(b);
}

Sound spray(Rng& r) {
    Buf b = silence(0.7);
    snipRing(b, r, 0.0, 1500, 0.25);  // the trigger
    noise(
        b, r, 0.02, 0.62, [](double t) { return gate(t, 0.012, 0.3, 0.3) * (0.9 + 0.1 * std::sin(kTwoPi * 31 * t)); },
        Filt::HP, [](double t) { return glide(t, 3500, 5000, 0.5); }, 0.6);
    lowpass(b, 11000);
    return oneShot(b);
}

Sound wipe(Rng& r) {
    Buf b = silence(0.55);
    Buf s = silence(0.5);
    tone(
        s, 0, 0.48, [](double t) { return glide(t, 430, 560, 0.45) * (1.0 + 0.02 * std::sin(kTwoPi * 17 * t)); },
        [](double t) { return hump(t, 0.48) * (0.75 + 0.25 * std::sin(kTwoPi * 36 * t)); }, Wave::Saw);
    filter(s, Filt::BP, 1600, 2.0);
    mixAt(b, s, 0);
    noise(
        b, r, 0, 0.48, [](double t) { return 0.2 * hump(t, 0.48); }, Filt::BP, constant(2500), 1.0);
    return oneShot(b);
}

// --- Loops: modulation rates are whole cycles per loop; the noise seam is crossfaded.

Sound scrub(Rng& r) {
    // The extra xf seconds are the material loopify() fades into the head. Both the stroke rate
    // and any other modulation must fit len a whole number of times; here 4 strokes fit in 1 s.
    const double len = 1.0, xf = 0.12;
    Buf b = silence(len + xf);
    // Four strokes a second, each brighter as the sponge moves forward.
    Fn stroke = [](double t) { return 0.35 + 0.65 * std::pow(std::fabs(std::sin(kPi * 4.0 * t)), 1.5); };
    noise(
        b, r, 0, len + xf, [stroke](double t) { return 0.7 * stroke(t); }, Filt::BP,
        [stroke](double t) { return 900 + 900 * stroke(t); }, 1.2);
    crackle(
        b, r, 0, len + xf, [stroke](double t) { return 400 + 900 * stroke(t); },
        [stroke](double t) { return 1.4 * stroke(t); }, Filt::BP, constant(3400), 1.5);
    // Foam: tiny bubble pops.
    double t = 0.0;
    while (t < len + xf) {
        bloop(b, t, r.range(1800, 2600), r.range(3200, 4500), 0.01, r.range(0.03, 0.08), 0.006);
        t += r.range(0.02, 0.07);
    }
    return looped(loopify(b, frames(len)));
}

Sound motorLoop(Rng& r, double len, double hz, double cutoff, double resonance, double noiseAmp, double amTwitch) {
    const double xf = 0.1;
    Buf b = silence(len + xf);
    // The layer is asked to last 0.01 s longer than the buffer, so the 6 ms end fade falls outside
    // it and the part used for the crossfade stays at full level. hz and the 8 Hz throb should
    // complete whole cycles in len, as 120 and 190 Hz do in 1 s.
    tone(
        b, 0, len + xf + 0.01, constant(hz),
        [amTwitch](double t) { return 0.5 * (1.0 - amTwitch + amTwitch * std::sin(kTwoPi * 8.0 * t)); }, Wave::Saw);
    tone(b, 0, len + xf + 0.01, constant(hz * 2.0), constant(0.12), Wave::Sine);
    Svf f1, f2;
    // Runs before the noise is added, so only the two tones are shaped. The low-pass carries the
    // body, and the band-pass adds a resonance like that of a plastic housing.
    for (double& x : b) {
        const double low = filterSample(f1, Filt::LP, x, cutoff, 0.8);
        const double res = filterSample(f2, Filt::BP, x, resonance, 3.0);
        x = low + 0.5 * res;
    }
    noise(b, r, 0, len + xf + 0.01, constant(noiseAmp), Filt::BP, constant(resonance * 1.3), 1.0);
    return looped(loopify(b, frames(len)));
}

Sound razor(Rng& r) { return motorLoop(r, 1.0, 120.0, 1600, 2800, 0.05, 0.1); }
Sound trimmer(Rng& r) { return motorLoop(r, 1.0, 190.0, 2400, 3400, 0.08, 0.15); }

Sound drill(Rng& r) {
    const double len = 1.0, xf = 0.1;
    Buf b = silence(len + xf);
    // The overtones below call this same function times 2 and 3, so all three partials wobble
    // together and are heard as one whine.
    Fn f = [](double t) { return 1100.0 * (1.0 + 0.01 * std::sin(kTwoPi * 30.0 * t)); };
    tone(b, 0, len + xf + 0.01, f, constant(0.5));
    tone(
        b, 0, len + xf + 0.01, [f](double t) { return 2.0 * f(t); }, constant(0.18));
    tone(
        b, 0, len + xf + 0.01, [f](double t) { return 3.0 * f(t); }, constant(0.07));
    noise(b, r, 0, len + xf + 0.01, constant(0.1), Filt::BP, constant(2800), 1.5);
    return looped(loopify(b, frames(len)));
}

Sound shower(Rng& r) {
    const double len = 2.0, xf = 0.2;
    Buf b = silence(len + xf);
    noise(b, r, 0, len + xf + 0.01, constant(0.35), Filt::LP, constant(4500), 0.6);
    // Kept apart from b so that the 12 kHz low-pass tames only the hiss and leaves the body of the
    // water as it is.
    Buf hiss = silence(len + xf);
    noise(hiss, r, 0, len + xf + 0.01, constant(0.25), Filt::HP, constant(6000), 0.7);
    lowpass(hiss, 12000);
    mixAt(b, hiss, 0);
    double t = 0.0;
    while (t < len + xf) {
        bloop(b, t, r.range(900, 2000), r.range(2000, 4200), 0.008, r.range(0.04, 0.14), 0.005);
        t += r.range(0.004, 0.016);
    }
    return looped(loopify(b, frames(len)));
}

Sound vacuum(Rng& r) {
    const double len = 1.5, xf = 0.15;
    Buf b = silence(len + xf);
    noise(b, r, 0, len + xf + 0.01, constant(0.7), Filt::LP, constant(900), 0.7);
    // The 2 Hz swell makes 3 whole cycles in the 1.5 s loop, and the 140 and 280 Hz tones make 210
    // and 420. Changing len means checking all three.
    noise(
        b, r, 0, len + xf + 0.01, [](double t) { return 0.12 * (1.0 + 0.2 * std::sin(kTwoPi * 2.0 * t)); }, Filt::BP,
        constant(2300), 8.0);
    tone(b, 0, len + xf + 0.01, constant(140), constant(0.12), Wave::Soft, 2.0);
    tone(b, 0, len + xf + 0.01, constant(280), constant(0.05));
    return looped(loopify(b, frames(len)));
}

// ---------------------------------------------------------------------------------------------
// Music: soft pad, plucked melody, bass, a quiet arpeggio and light percussion. The song is
// rendered three times end to end (with its reverb) and the middle pass kept, so the tails
// of the end flow into the start and the file loops without a seam.

int parseNote(const std::string& s) {
    // Pitch classes are listed from A, so 'C' - 'A' = 2 yields 0. The note must start with a
    // capital A to G and end in an octave number, or the lookup and std::stoi fail. "E5" becomes
    // 12 * 6 + 4 = 76.
    static const int pcs[] = {9, 11, 0, 2, 4, 5, 7};  // A..G
    int pc = pcs[s[0] - 'A'];
    size_t i = 1;
    if (i < s.size() && s[i] == '#') {
        ++pc;
        ++i;
    }
    if (i < s.size() && s[i] == 'b') {
        --pc;
        ++i;
    }
    const int octave = std::stoi(s.substr(i));
    return 12 * (octave + 1) + pc;
}

struct Chord {
    int root = 0;  // pitch class
    // Semitones above the root, starting with 0; a seventh and a ninth follow the triad when
    // present.
    std::vector<int> intervals;
};

Chord parseChord(const std::string& s) {
    Chord c;
    size_t i = 1;
    static const int pcs[] = {9, 11, 0, 2, 4, 5, 7};
    c.root = pcs[s[0] - 'A'];
    if (i < s.size() && s[i] == '#') {
        c.root = (c.root + 1) % 12;
        ++i;
    }
    const std::string rest = s.substr(i);
    // "maj" also begins with m, so it is ruled out here. "Em" gives 0, 3, 7, while "Cmaj7" gives
    // 0, 4, 7, 11; maj7 has to be tested before the plain 7 that it contains.
    const bool minor = !rest.empty() && rest[0] == 'm' && rest.rfind("maj", 0) != 0;
    c.intervals = {0, minor ? 3 : 4, 7};
    if (rest.find("maj7") != std::string::npos)
        c.intervals.push_back(11);
    else if (rest.find('7') != std::string::npos)
        c.intervals.push_back(10);
    if (rest.find("add9") != std::string::npos) c.intervals.push_back(14);
    return c;
}

// chords and melody run side by side, one entry per bar. The melody is later joined into a single
// row of eighths, so a bar with more or fewer than 8 tokens would shift all the notes after it.
struct SongDef {
    double bpm;
    std::vector<std::string> chords;  // one per bar
    std::vector<std::string> melody;  // one per bar: 8 eighth-note tokens, "-" holds, "." rests
    bool marimbaLead;
    bool busyDrums;
};

// Runs of spaces count as one separator and never produce empty tokens, which parseNote() could
// not read.
std::vector<std::string> split(const std::string& s) {
    std::vector<std::string> out;
    size_t i = 0;
    while (i < s.size()) {
        while (i < s.size() && s[i] == ' ') ++i;
        size_t j = i;
        while (j < s.size() && s[j] != ' ') ++j;
        if (j > i) out.push_back(s.substr(i, j - i));
        i = j;
    }
    return out;
}

// Adds one full run of the song into out, starting at frame passStart. It adds and never clears,
// so notes ringing past the end of the pass sound over the start of the next.
void renderPass(Buf& out, const SongDef& song, int passStart, uint64_t seed) {
    Rng r(seed);  // identical noise every pass keeps the loop point exact
    // Four beats of 60 / bpm seconds: 2.5 s at 96 bpm, with a step, one eighth note, of 0.3125 s.
    const double bar = 240.0 / song.bpm;
    const double step = bar / 8.0;
    // renderSong() works out the loop length from the same rounded bar, so bars and passes line up
    // to the frame. The two calculations have to stay the same.
    const int barFrames = frames(bar);
    const int nBars = static_cast<int>(song.chords.size());

    // Melody: flatten tokens so held notes can cross bar lines.
    struct Note {
        int step;
        int len;
        int midi;
    };
    std::vector<Note> notes;
    std::vector<std::string> tokens;
    for (const auto& m : song.melody)
        for (auto& t : split(m)) tokens.push_back(t);
    for (int i = 0; i < static_cast<int>(tokens.size()); ++i) {
        if (tokens[i] == "-" || tokens[i] == ".") continue;
        // Counts the "-" tokens that follow a note. "E5 - G5 -" gives E5 at step 0 and G5 at step
        // 2, each 2 steps long; a "-" after a rest belongs to no note and is skipped.
        int len = 1;
        while (i + len < static_cast<int>(tokens.size()) && tokens[i + len] == "-") ++len;
        notes.push_back({i, len, parseNote(tokens[i])});
    }

    for (int barIdx = 0; barIdx < nBars; ++barIdx) {
        const int b0 = passStart + barIdx * barFrames;
        const double t0 = b0 / kRate;
        const Chord c = parseChord(song.chords[barIdx]);

        // Pad: warm detuned saws, low-passed, voiced around middle C for smooth movement.
        std::vector<int> voicing;
        for (int iv : c.intervals) {
            // Folds each chord tone into notes 56 to 67. A minor becomes 57, 60, 64 and F becomes
            // 57, 60, 65, so only one voice moves between them instead of the whole chord jumping.
            int m = 60 + (c.root + iv) % 12;
            if (m > 67) m -= 12;
            voicing.push_back(m);
        }
        std::sort(voicing.begin(), voicing.end());
        // The release ends 0.7 s into the next bar and overlaps the attack of the next pad, so the
        // chords melt into each other. The buffer must be longer than that.
        Buf pad = silence(bar + 0.8);
        for (int m : voicing) {
            for (double det : {-0.1, 0.0, 0.1}) {
                const double f = midiHz(m + det);
                tone(
                    pad, 0, bar + 0.75, constant(f), [bar](double t) { return 0.045 * gate(t, 0.35, bar - 0.1, 0.8); },
                    Wave::Saw);
            }
        }
        lowpass(pad, 1100, 0.6);
        mixAt(out, pad, b0);

        // Bass: root on 1, octave bounce, fifth leading into the next bar.
        const int bassRoot = 40 + ((c.root - 4) % 12 + 12) % 12;
        // Pairs of eighth-note step and semitones above the root. For C that is note 48 at step 0,
        // 60 at step 3 and 55 at step 4.
        const std::array<std::pair<int, int>, 3> bassPat = {{{0, 0}, {3, 12}, {4, 7}}};
        for (auto [st, iv] : bassPat) {
            const double f = midiHz(bassRoot + iv);
            const double len = st == 0 ? step * 2.8 : step * 1.8;
            tone(out, t0 + st * step, len + 0.05, constant(f),
                 [len](double t) { return 0.32 * gate(t, 0.006, len - 0.06, 0.06) * std::exp(-t / 0.9); });
            tone(out, t0 + st * step, len + 0.05, constant(2 * f),
                 [len](double t) { return 0.08 * gate(t, 0.006, len - 0.06, 0.06) * std::exp(-t / 0.3); });
        }

        // Arpeggio: quiet kalimba-like eighths an octave up.
        static const int arpPat[] = {0, 1, 2, 1, 3, 2, 1, 2};
        // The lowest voice an octave up serves as a fourth note, so index 3 of the pattern works
        // for plain triads. For C the line runs 72, 76, 79, 76, 84, 79, 76, 79.
        std::vector<int> arp = voicing;
        arp.push_back(voicing[0] + 12);
        for (int st = 0; st < 8; ++st) {
            const int m = arp[static_cast<size_t>(arpPat[st]) % arp.size()] + 12;
            pluckNote(out, t0 + st * step, midiHz(m), st % 2 == 0 ? 0.07 : 0.05, 0.35, 0.3);
        }

        // Percussion.
        for (int st = 0; st < 8; ++st) {
            const double ts = t0 + st * step;
            // Kicks fall on beats one and three; busy songs add one on step 5 of each second bar.
            const bool kick = st == 0 || st == 4 || (song.busyDrums && st == 5 && barIdx % 2 == 1);
            if (kick) {
                tone(
                    out, ts, 0.3, [](double t) { return 48.0 + 90.0 * std::exp(-t / 0.025); },
                    [](double t) { return 0.45 * perc(t, 0.002, 0.12); });
            }
            if (st == 2 || st == 6) {  // soft snap
                // Three bursts 9 ms apart, the last one louder and longer, blur into one snap,
                // much like several hands clapping not quite together.
                for (int k = 0; k < 3; ++k)
                    noise(
                        out, r, ts + k * 0.009, 0.12,
                        [k](double t) { return (k == 2 ? 0.16 : 0.08) * perc(t, 0.001, k == 2 ? 0.05 : 0.008); },
                        Filt::BP, constant(1700), 1.2);
            }
            // The off-beat eighths are the louder ones, which gives the pattern its lift.
            const double accent = st % 2 == 1 ? 1.0 : 0.55;
            noise(
                out, r, ts, 0.06, [accent](double t) { return 0.06 * accent * perc(t, 0.004, 0.022); }, Filt::HP,
                constant(7000));
            if (song.busyDrums) {
                noise(
                    out, r, ts + step * 0.5, 0.04, [](double t) { return 0.025 * perc(t, 0.003, 0.015); }, Filt::HP,
                    constant(8000));
            }
        }
    }

    for (const Note& n : notes) {
        // Counted in seconds from the start of the pass, while bars are counted in rounded frames.
        // At 96 and 112 bpm a bar is exactly 110250 and 94500 frames, so both agree; another tempo
        // could leave them a fraction of a frame apart per bar.
        const double ts = passStart / kRate + n.step * step;
        const double f = midiHz(n.midi);
        const double hold = n.len * step;
        if (song.marimbaLead) {
            marimba(out, ts, f, 0.33, 0.25 + 0.15 * n.len);
            pluckNote(out, ts, f * 2.0, 0.06, 0.25, 0.4);
        } else {
            // Longer notes ring longer, up to a limit: 2 steps give a tau of 0.85 s, while 4 steps
            // would give 1.35 s and are held to 1.2 s.
            pluckNote(out, ts, f, 0.30, std::min(1.2, 0.35 + 0.25 * n.len), 0.55);
            // A soft sine doubling gives the pluck a singing sustain on long notes.
            tone(
                out, ts, hold + 0.3, constant(f), [hold](double t) { return 0.07 * gate(t, 0.06, hold - 0.05, 0.3); },
                Wave::Tri);
        }
    }
}

Buf renderSong(const SongDef& song, uint64_t seed) {
    const int loopFrames = frames(240.0 / song.bpm) * static_cast<int>(song.chords.size());
    // The 3 s beyond the third pass hold notes that are still ringing at its end.
    Buf all(static_cast<size_t>(loopFrames) * 3 + static_cast<size_t>(frames(3.0)), 0.0);
    for (int pass = 0; pass < 3; ++pass) renderPass(all, song, pass * loopFrames, seed);
    reverb(all, 0.28, 0.82, 0.35);
    // Cut only after the reverb, so the piece kept already contains the notes and room sound left
    // over from the first pass. Those match what its own end leaves behind, since each pass uses
    // the same seed.
    return Buf(all.begin() + loopFrames, all.begin() + 2 * loopFrames);
}

Sound bgMusic(Rng& r) {
    // Twelve bars at 96 bpm make a 30 s loop, with plucked lead and plain drums as the last two
    // flags say.
    SongDef s{96.0,
              {"C", "Am", "F", "G", "C", "Am", "F", "G", "C", "Am", "F", "G"},
              {"E5 - G5 - A5 G5 E5 -", "C5 - E5 - G5 - E5 -", "F5 - A5 - C6 - A5 G5", "G5 - - - D5 - . .",
               "C6 - B5 - G5 - E5 -", "A5 - G5 - E5 - C5 -", "D5 E5 F5 - A5 - G5 F5", "E5 - D5 - B4 - D5 -",
               "E5 - G5 - A5 G5 E5 -", "C5 - E5 - A5 - G5 -", "F5 - A5 - C6 - D6 -", "B5 - - - G5 - . ."},
              false,
              false};
    return looped(renderSong(s, r.next()));
}

Sound bgGameplay(Rng& r) {
    // Sixteen bars at 112 bpm, about 34 s, with the marimba lead and busy drums switched on. The
    // final G5 leads back into the A5 that opens the loop.
    SongDef s{112.0,
              {"F", "G", "Em", "Am", "F", "G", "C", "C", "F", "G", "Em", "Am", "F", "G", "C", "C"},
              {"A5 - C6 - A5 G5 F5 -", "G5 - B5 - D6 - B5 -", "G5 - E5 - B4 - E5 G5", "A5 - - - E5 - . .",
               "F5 A5 C6 - A5 - F5 -", "D5 G5 B5 - D6 - C6 B5", "C6 - G5 - E5 - G5 -", "C6 - - - . . . .",
               "C6 - A5 - F5 - A5 -", "B5 - G5 - D5 - G5 -", "E5 G5 B5 - G5 - E5 -", "C6 - B5 - A5 - E5 -",
               "F5 - A5 - C6 - A5 -", "B5 - D6 - G5 - B5 -", "C6 - E6 - D6 C6 G5 -", "C6 - - - . . G5 -"},
              true,
              true};
    return looped(renderSong(s, r.next()));
}

// ---------------------------------------------------------------------------------------------
// Finishing and output

void finish(Sound& s) {
    Buf& b = s.data;
    if (b.empty()) return;
    // Loops lose their DC offset by subtracting the mean, which moves all frames equally. A
    // high-pass starts from rest and would treat the first frames unlike the last, opening the
    // seam again.
    if (s.loop) {
        double mean = 0.0;
        for (double x : b) mean += x;
        mean /= static_cast<double>(b.size());
        for (double& x : b) x -= mean;
    } else {
        highpass(b, 18.0, 0.6);
        // Trim the silent tail (below -60 dB of the peak), then fade in and out to avoid clicks.
        double peak = 0.0;
        for (double x : b) peak = std::max(peak, std::fabs(x));
        // Walks back from the end to the last frame at or above a thousandth of the peak. An
        // all-zero buffer keeps its length, because nothing is below a limit of zero; 10 ms are
        // then left after that frame.
        size_t end = b.size();
        while (end > 0 && std::fabs(b[end - 1]) < peak * 0.001) --end;
        end = std::min(b.size(), end + static_cast<size_t>(frames(0.01)));
        b.resize(end);
        // Each fade is limited to a quarter of the sound, so the two cannot overlap however short
        // it is. rampIn() gets frame counts here instead of seconds, which works because only
        // their ratio matters.
        const int fin = std::min<int>(frames(0.002), static_cast<int>(b.size()) / 4);
        const int fout = std::min<int>(frames(0.015), static_cast<int>(b.size()) / 4);
        for (int i = 0; i < fin; ++i) b[i] *= rampIn(i + 0.5, fin);
        for (int i = 0; i < fout; ++i) b[b.size() - 1 - i] *= rampIn(i + 0.5, fout);
    }
    // Measured afresh, since filtering, fading or removing the mean has changed the levels.
    double peak = 0.0;
    for (double x : b) peak = std::max(peak, std::fabs(x));
    // Silence stays silence; going on would divide by zero.
    if (peak <= 0.0) return;
    if (s.punch > 0.0) {
        const double k = s.punch;
        // Lifts the quieter parts while the peak stays at 1: with k = 2.5 a frame at 0.2 of the
        // peak rises to about 0.47. The peak is therefore set to 1 below for the gain calculation.
        for (double& x : b) x = std::tanh(k * x / peak) / std::tanh(k);
        peak = 1.0;
    }
    // Peak at -3 dBFS, but dense sounds (drones, buzzes) are held to -15 dBFS RMS so a
    // steady loop never sits louder than the one-shots around it.
    double gain = std::pow(10.0, -3.0 / 20.0) / peak;
    double energy = 0.0;
    for (double x : b) energy += x * x;
    const double rms = std::sqrt(energy / static_cast<double>(b.size())) * gain;
    const double maxRms = std::pow(10.0, -15.0 / 20.0);
    // Only ever lowers the gain. A steady sine at the -3 dB peak has an RMS of about 0.5 against a
    // limit of 0.178, so it is cut to roughly 0.36 of that and ends with a peak near 0.25.
    if (rms > maxRms) gain *= maxRms / rms;
    for (double& x : b) x *= gain;
}

void put16(std::FILE* f, uint16_t v) {
    // Splits the value by hand so the low byte comes first, as WAV requires, whatever the byte
    // order of the machine.
    const unsigned char b[2] = {static_cast<unsigned char>(v & 0xff), static_cast<unsigned char>(v >> 8)};
    std::fwrite(b, 1, 2, f);
}
void put32(std::FILE* f, uint32_t v) {
    put16(f, static_cast<uint16_t>(v & 0xffff));
    put16(f, static_cast<uint16_t>(v >> 16));
}

bool writeWav(const std::string& path, const Buf& b, Rng& dither) {
    std::FILE* f = std::fopen(path.c_str(), "wb");
    if (!f) return false;
    const uint32_t dataBytes = static_cast<uint32_t>(b.size() * 2);
    std::fwrite("RIFF", 1, 4, f);
    // The RIFF size counts what follows its own field: the 44-byte header less 8, plus the
    // samples.
    put32(f, 36 + dataBytes);
    std::fwrite("WAVEfmt ", 1, 8, f);
    put32(f, 16);
    put16(f, 1);  // PCM
    put16(f, 1);  // mono
    put32(f, static_cast<uint32_t>(kRate));
    // Bytes per second, then bytes per frame and bits per sample: one channel of 2 bytes. A change
    // of channels or sample width has to reach all of these as well as dataBytes.
    put32(f, static_cast<uint32_t>(kRate) * 2);
    put16(f, 2);
    put16(f, 16);
    std::fwrite("data", 1, 4, f);
    put32(f, dataBytes);
    for (double x : b) {
        // The difference of two uniform draws has a triangular spread of up to one 16-bit step
        // either way. Added before rounding, it turns the rounding error of quiet tails into faint
        // even noise instead of distortion.
        const double tpdf = (dither.uni() - dither.uni()) / 32768.0;
        // Clamping before scaling keeps the value within 32767 either way, so the cast to int16_t
        // cannot wrap a loud peak round to the opposite sign.
        const long v = std::lround(std::clamp(x + tpdf, -1.0, 1.0) * 32767.0);
        put16(f, static_cast<uint16_t>(static_cast<int16_t>(std::clamp(v, -32767L, 32767L))));
    }
    const bool ok = std::fclose(f) == 0;
    return ok;
}

using Maker = Sound (*)(Rng&);
// The name is the command-line argument, the file name and the random seed at once, so renaming an
// entry also changes any randomness in its sound. The order here is the order of --list and of a
// full run. The table is built once and returned by reference, so iterators from separate calls
// belong to the same vector.
const std::vector<std::pair<std::string, Maker>>& registry() {
    static const std::vector<std::pair<std::string, Maker>> r = {
        {"uiClick", uiClick},
        {"levelComplete", levelComplete},
        {"levelFail", levelFail},
        {"itemPick", itemPick},
        {"itemDrop", itemDrop},
        {"taskComplete", taskComplete},
        {"bellyBtnClean", bellyBtnClean},
        {"sanitizer", sanitizer},
        {"dirtPick", dirtPick},
        {"oilDrop", oilDrop},
        {"pimple", pimple},
        {"nailCut", nailCut},
        {"massClipper", massClipper},
        {"timesUp", timesUp},
        {"mole", mole},
        {"wax", wax},
        {"popit", popit},
        {"waxClean", waxClean},
        {"popIn", popIn},
        {"popOut", popOut},
        {"waterSuck", waterSuck},
        {"hairComb", hairComb},
        {"injection", injection},
        {"coins", coins},
        {"sparkle", sparkle},
        {"levelUnlock", levelUnlock},
        {"cuttings", cuttings},
        {"wrong", wrong},
        {"drill", drill},
        {"mosquito", mosquito},
        {"scissors", scissors},
        {"balloonPop", balloonPop},
        {"scrub", scrub},
        {"razor", razor},
        {"trimmer", trimmer},
        {"spray", spray},
        {"shower", shower},
        {"vacuum", vacuum},
        {"wipe", wipe},
        {"bgMusic", bgMusic},
        {"bgGameplay", bgGameplay},
    };
    return r;
}

}  // namespace

int main(int argc, char** argv) {
    // Checked before the first argument is taken as a folder. Exit codes are 0 for success, 1 for
    // an unknown name or a failed write, and 2 for wrong usage.
    if (argc >= 2 && std::strcmp(argv[1], "--list") == 0) {
        for (const auto& [name, fn] : registry()) std::printf("%s\n", name.c_str());
        return 0;
    }
    if (argc < 2) {
        std::fprintf(stderr, "usage: sfxgen <out-dir> [name...] | sfxgen --list\n");
        return 2;
    }
    const std::string dir = argv[1];
    std::vector<std::string> wanted;
    for (int i = 2; i < argc; ++i) wanted.emplace_back(argv[i]);
    if (wanted.empty())
        for (const auto& entry : registry()) wanted.push_back(entry.first);

    for (const std::string& name : wanted) {
        const auto it =
            std::find_if(registry().begin(), registry().end(), [&](const auto& e) { return e.first == name; });
        // Names are looked up one by one as they are rendered, so files for the names before an
        // unknown one have already been written when the run stops.
        if (it == registry().end()) {
            std::fprintf(stderr, "sfxgen: unknown sound '%s'\n", name.c_str());
            return 1;
        }
        Rng rng(hashName(name));
        Sound s = it->second(rng);
        finish(s);
        // Dither has its own sequence, so changing how many numbers a recipe draws leaves the
        // dither as it was.
        Rng dither(hashName(name) ^ 0xD17Eull);
        // Opening a file does not create folders, so the output folder has to exist already;
        // otherwise the first write fails and the run ends.
        const std::string path = dir + "/" + name + ".wav";
        if (!writeWav(path, s.data, dither)) {
            std::fprintf(stderr, "sfxgen: cannot write %s\n", path.c_str());
            return 1;
        }
    }
    return 0;
}
