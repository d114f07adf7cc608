// The two music loops. Each is a whole number of bars; notes that ring past the
// end are folded back onto the start, so the loop repeats without a seam.
#include <algorithm>

#include "art/sfx/Sfx.h"
#include "art/sfx/Synth.h"

namespace art::sfx {
namespace {

Pcm FoldLoop(Mixer& m, float loopSeconds, float peak) {
    std::vector<float>& b = m.buffer();
    const size_t n = static_cast<size_t>(loopSeconds * kSampleRate);
    for (size_t i = n; i < b.size(); ++i) b[i - n] += b[i];
    b.resize(std::min(n, b.size()));
    return m.Finish(peak, true);
}

}  // namespace

// The menu: a slow, spacious minor progression with a soft arpeggio.
Pcm SynthesizeMenuMusic() {
    constexpr float bpm = 84, beat = 60.0f / bpm, bar = 4 * beat;
    constexpr int bars = 4;
    const float loop = bars * bar, tail = 1.5f;
    Mixer m(loop + tail, 31);
    // Am, F, C, G as (root, third, fifth) MIDI notes.
    const int chords[bars][3] = {{57, 60, 64}, {53, 57, 60}, {48, 52, 55}, {55, 59, 62}};
    for (int b = 0; b < bars; ++b) {
        const float t0 = b * bar;
        for (int v = 0; v < 3; ++v) {
            const float hz = NoteHz(chords[b][v]);
            const Envelope pad{0.8f, 1.2f, 0, 1};
            m.Add({t0, bar + 1.0f, hz, 0, Wave::Triangle, 0.12f, pad, 0.3f, 0.003f});
            m.Add({t0, bar + 1.0f, hz * 1.004f, 0, Wave::Sine, 0.10f, pad, 0.2f, 0.002f});
        }
        m.Add({t0, bar, NoteHz(chords[b][0] - 12), 0, Wave::Sine, 0.25f, Envelope{0.05f, 0.6f, 0.6f, 0.5f}});
        // Arpeggio in eighths: up through the chord and an octave.
        const int arp[8] = {0, 1, 2, 3, 2, 1, 0, 1};
        for (int k = 0; k < 8; ++k) {
            const int idx = arp[k];
            const int midi = idx < 3 ? chords[b][idx] + 12 : chords[b][0] + 24;
            m.Add({t0 + k * beat / 2, 0.9f, NoteHz(midi), 0, Wave::Sine, 0.11f, Envelope{0.004f, 0.2f, 4, 0}});
        }
    }
    return FoldLoop(m, loop, 0.6f);
}

// The run: a driving bass, a four-on-the-floor kick, off-beat hats and a quick
// lead arpeggio.
Pcm SynthesizeRunMusic() {
    constexpr float bpm = 128, beat = 60.0f / bpm, bar = 4 * beat;
    constexpr int bars = 4;
    const float loop = bars * bar, tail = 0.6f;
    Mixer m(loop + tail, 32);
    // Em, C, D, Bm roots and their chord tones.
    const int roots[bars] = {40, 36, 38, 35};
    const int thirds[bars] = {3, 4, 4, 3};
    for (int b = 0; b < bars; ++b) {
        const float t0 = b * bar;
        const int r = roots[b];
        for (int e = 0; e < 8; ++e) {  // bass in eighths, octave jumps
            const int midi = r + (e % 2 ? 12 : 0);
            m.Add({t0 + e * beat / 2, beat / 2 * 0.9f, NoteHz(midi), 0, Wave::Saw, 0.22f,
                   Envelope{0.003f, 0.03f, 6, 0.3f}});
        }
        for (int q = 0; q < 4; ++q) {
            const float t = t0 + q * beat;
            m.Add({t, 0.25f, 140, 42, Wave::Sine, 0.9f, Envelope{0.001f, 0.05f, 14, 0}});  // kick
            m.AddTick(t + beat / 2, 0.25f, 0.02f);                                           // hat
            if (q == 1 || q == 3) m.AddNoise(t, 0.12f, 0.35f, 5000, 1500, Envelope{0.001f, 0.03f, 25, 0});
        }
        const int tones[4] = {r + 24, r + 24 + thirds[b], r + 31, r + 36};
        for (int s = 0; s < 16; ++s) {  // lead in sixteenths
            const int midi = tones[(s * 3 + b) % 4];
            m.Add({t0 + s * beat / 4, beat / 4, NoteHz(midi), 0, Wave::Square, 0.07f,
                   Envelope{0.002f, 0.02f, 10, 0.2f}, 0, 0, 0.25f});
        }
    }
    return FoldLoop(m, loop, 0.65f);
}

}  // namespace art::sfx
