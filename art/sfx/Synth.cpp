/*
 * Builds sounds by summing notes and filtered noise into one float buffer, which Finish copies,
 * fades and scales into a Pcm. Gains are therefore relative to each other, not final levels. Noise
 * draws on a single generator state per Mixer, so the order and length of noise calls affect the
 * samples that come out.
 */
#include "art/sfx/Synth.h"

#include <algorithm>
#include <cmath>

namespace art::sfx {
namespace {
constexpr float kTau = 6.28318530717958647692f;

// Phase counts cycles, not radians, and only its fraction matters. With duty 0.25 a square is high
// for the first quarter of a cycle.
float Osc(Wave w, float phase, float duty) {
    const float p = phase - std::floor(phase);
    switch (w) {
        case Wave::Sine: return std::sin(kTau * p);
        case Wave::Square: return p < duty ? 1.0f : -1.0f;
        case Wave::Saw: return 2.0f * p - 1.0f;
        case Wave::Triangle: return p < 0.5f ? 4.0f * p - 1.0f : 3.0f - 4.0f * p;
        case Wave::Noise: return 0.0f;  // handled by the caller
    }
    return 0.0f;
}
}  // namespace

// Equal temperament from note 69 at 440 Hz: 81 gives 880 Hz, 60 about 261.6 Hz.
float NoteHz(int midi) { return 440.0f * std::pow(2.0f, (static_cast<float>(midi) - 69.0f) / 12.0f); }

float EnvelopeAt(const Envelope& e, float t, float length) {
    if (t < 0 || t > length) return 0.0f;
    float a = e.attack > 0 ? std::min(1.0f, t / e.attack) : 1.0f;
    float body = 1.0f;
    // Decay runs from the start of the note, not from the end of the attack, so a slow attack
    // peaks below 1. With sustain 0.5 and decay 2, the level at 0.5 s is about 0.68.
    if (e.decay > 0) body = e.sustain + (1.0f - e.sustain) * std::exp(-t * e.decay);
    float r = 1.0f;
    if (e.release > 0 && t > length - e.release) r = std::max(0.0f, (length - t) / e.release);
    return a * body * r;
}

// A negative duration gives an empty buffer. Seed 0 is replaced because the xorshift in Rand would
// stay at zero.
Mixer::Mixer(float seconds, uint32_t seed)
    : buf_(static_cast<size_t>(std::max(0.0f, seconds) * kSampleRate), 0.0f), state_(seed ? seed : 1) {}

float Mixer::Rand() {
    state_ ^= state_ << 13;
    state_ ^= state_ >> 17;
    state_ ^= state_ << 5;
    return static_cast<float>(state_) / 2147483648.0f - 1.0f;
}

void Mixer::Add(const Note& n) {
    const size_t first = static_cast<size_t>(std::max(0.0f, n.start) * kSampleRate);
    const size_t count = static_cast<size_t>(n.length * kSampleRate);
    const bool glide = n.f1 > 0 && n.f1 != n.f0;
    // A glide takes the logarithm of f1 / f0, so f0 must be above zero too. Pitch then moves by
    // equal ratios: 110 to 55 Hz passes about 77.8 Hz halfway.
    const float ratio = glide ? std::log(n.f1 / n.f0) : 0.0f;
    float phase = 0;
    // Whatever runs past the buffer is dropped, so a caller that wants a ringing tail must size
    // the Mixer for it.
    for (size_t i = 0; i < count && first + i < buf_.size(); ++i) {
        const float t = static_cast<float>(i) / kSampleRate;
        float f = glide ? n.f0 * std::exp(ratio * t / n.length) : n.f0;
        if (n.vibratoHz > 0) f *= 1.0f + n.vibratoDepth * std::sin(kTau * n.vibratoHz * t);
        // Summing the phase step by step keeps the wave continuous while glide and vibrato change
        // the frequency.
        phase += f / kSampleRate;
        const float s = n.wave == Wave::Noise ? Rand() : Osc(n.wave, phase, n.duty);
        buf_[first + i] += s * n.gain * EnvelopeAt(n.env, t, n.length);
    }
}

void Mixer::AddNoise(float start, float length, float gain, float c0, float c1, Envelope env) {
    const size_t first = static_cast<size_t>(std::max(0.0f, start) * kSampleRate);
    const size_t count = static_cast<size_t>(length * kSampleRate);
    float y = 0;
    for (size_t i = 0; i < count && first + i < buf_.size(); ++i) {
        const float t = static_cast<float>(i) / kSampleRate;
        const float cutoff = c0 + (c1 - c0) * (t / length);
        // Turns the cutoff into the share of the gap to the new noise value closed per sample:
        // about 0.57 at 6000 Hz. The 20 Hz floor keeps the filter moving.
        const float a = 1.0f - std::exp(-kTau * std::max(20.0f, cutoff) / kSampleRate);
        y += a * (Rand() - y);
        buf_[first + i] += y * gain * EnvelopeAt(env, t, length);
    }
}

void Mixer::AddTick(float at, float gain, float length) {
    AddNoise(at, length, gain, 6000, 3000, Envelope{0.0005f, 0.002f, 400.0f, 0.0f});
}

Pcm Mixer::Finish(float peak, bool loop) const {
    std::vector<float> v = buf_;
    if (!loop) {
        // That is 88 samples, capped at half the sound so the two fades can't overlap.
        const size_t fade = std::min(v.size() / 2, static_cast<size_t>(0.002f * kSampleRate));
        for (size_t i = 0; i < fade; ++i) {
            const float k = static_cast<float>(i) / static_cast<float>(fade);
            v[i] *= k;
            v[v.size() - 1 - i] *= k;
        }
    }
    float maxAbs = 0;
    for (float s : v) maxAbs = std::max(maxAbs, std::fabs(s));
    // Near silence is scaled to zero instead of dividing by almost nothing. Otherwise a peak of
    // 0.8 over a maximum of 1.6 halves every sample.
    const float scale = maxAbs > 1e-6f ? peak / maxAbs : 0.0f;
    Pcm out;
    out.loop = loop;
    out.samples.resize(v.size());
    for (size_t i = 0; i < v.size(); ++i) out.samples[i] = std::clamp(v[i] * scale, -1.0f, 1.0f);
    return out;
}

}  // namespace art::sfx
