#pragma once
// The small synthesiser the effects and loops are built with: oscillators,
// envelopes, pitch sweeps and filtered noise mixed into a float buffer, then
// peak-normalised. Deterministic: noise comes from a fixed-seed
// generator, so every launch sounds the same.
#include <cstdint>
#include <functional>
#include <vector>

#include "art/sfx/Sfx.h"

namespace art::sfx {

enum class Wave { Sine, Square, Saw, Triangle, Noise };

// Attack, then exponential-ish decay to silence at the end of the note.
struct Envelope {
    float attack = 0.005f;   // seconds
    float release = 0.05f;   // seconds of fade at the end
    float decay = 0.0f;      // > 0: exp(-t * decay) over the body
    float sustain = 1.0f;    // level the decay settles on
};

// A note: frequency glides from f0 to f1 over its length (exponentially).
struct Note {
    float start = 0;      // seconds
    float length = 0.1f;  // seconds
    float f0 = 440, f1 = 0;  // f1 <= 0: no glide
    Wave wave = Wave::Sine;
    float gain = 0.5f;
    Envelope env;
    float vibratoHz = 0, vibratoDepth = 0;  // depth as a fraction of the pitch
    float duty = 0.5f;  // square only
};

class Mixer {
public:
    explicit Mixer(float seconds, uint32_t seed = 1);
    void Add(const Note& n);
    // Noise through a one-pole low-pass whose cutoff glides from c0 to c1 Hz.
    void AddNoise(float start, float length, float gain, float c0, float c1, Envelope env);
    // Clicks: very short noise ticks at the given times.
    void AddTick(float at, float gain, float length = 0.008f);
    float seconds() const { return static_cast<float>(buf_.size()) / kSampleRate; }
    std::vector<float>& buffer() { return buf_; }
    // Peak-normalises to `peak` of full scale; a 2 ms fade at both ends unless looped.
    Pcm Finish(float peak = 0.8f, bool loop = false) const;

private:
    float Rand();  // [-1, 1]
    std::vector<float> buf_;
    uint32_t state_;
};

float EnvelopeAt(const Envelope& e, float t, float length);
float NoteHz(int midi);

}  // namespace art::sfx
