// The twenty effects. Each has a shape that says what it marks: chimes for
// rewards, blips for the pulse table, noise for destruction, sweeps for skills.
#include <cmath>
#include <functional>
#include <utility>

#include "art/sfx/Sfx.h"
#include "art/sfx/Synth.h"

namespace art::sfx {
namespace {

Envelope Pluck(float decay) { return Envelope{0.003f, 0.03f, decay, 0.0f}; }

// Two bright notes a fourth apart: the classic pick-up chime.
Pcm GetCoin() {
    Mixer m(0.42f, 11);
    m.Add({0.00f, 0.09f, NoteHz(83), 0, Wave::Square, 0.35f, Pluck(8), 0, 0, 0.25f});
    m.Add({0.07f, 0.35f, NoteHz(88), 0, Wave::Square, 0.35f, Pluck(9), 0, 0, 0.25f});
    m.Add({0.07f, 0.35f, NoteHz(100), 0, Wave::Sine, 0.15f, Pluck(12)});
    return m.Finish();
}

// A quick glassy arpeggio with a shimmer on top.
Pcm GetGem() {
    Mixer m(0.6f, 12);
    const int notes[] = {84, 88, 91, 96};
    for (int i = 0; i < 4; ++i)
        m.Add({0.05f * i, 0.4f, NoteHz(notes[i]), 0, Wave::Sine, 0.3f, Pluck(7), 6.0f, 0.004f});
    m.Add({0.15f, 0.45f, NoteHz(103), 0, Wave::Triangle, 0.1f, Pluck(10), 9.0f, 0.01f});
    return m.Finish();
}

// The lid: a low thump, a rising swish, then a sparkle.
Pcm OpenBox() {
    Mixer m(0.8f, 13);
    m.Add({0.0f, 0.18f, 110, 55, Wave::Sine, 0.7f, Pluck(18)});
    m.AddNoise(0.0f, 0.06f, 0.4f, 1800, 600, Pluck(50));
    m.AddNoise(0.08f, 0.3f, 0.25f, 800, 5000, Envelope{0.15f, 0.1f, 0, 1});
    const int sparkle[] = {88, 91, 95, 100};
    for (int i = 0; i < 4; ++i)
        m.Add({0.3f + 0.06f * i, 0.35f, NoteHz(sparkle[i]), 0, Wave::Sine, 0.25f, Pluck(9)});
    return m.Finish();
}

// The pulse table's four column voices: short soft blips on a pentatonic scale.
Pcm PulseBlip(int midi) {
    Mixer m(0.16f, 14 + midi);
    m.Add({0, 0.16f, NoteHz(midi), 0, Wave::Triangle, 0.5f, Pluck(28)});
    m.Add({0, 0.08f, NoteHz(midi + 12), 0, Wave::Sine, 0.15f, Pluck(45)});
    return m.Finish(0.7f);
}

// A dry, very short tick for every button.
Pcm Click() {
    Mixer m(0.035f, 15);
    m.Add({0, 0.035f, 1900, 1200, Wave::Sine, 0.6f, Envelope{0.0005f, 0.005f, 160, 0}});
    m.AddTick(0.0f, 0.4f, 0.006f);
    return m.Finish(0.7f);
}

// A roulette wheel: ticks that slow down as it turns.
Pcm Spin() {
    Mixer m(0.9f, 16);
    float t = 0, gap = 0.035f;
    while (t < 0.85f) {
        m.AddTick(t, 0.6f);
        m.Add({t, 0.02f, 2400, 0, Wave::Square, 0.08f, Pluck(200), 0, 0, 0.3f});
        t += gap;
        gap *= 1.07f;
    }
    return m.Finish(0.7f);
}

// A node dropping into its slot: a rounded "plop".
Pcm SetPulse() {
    Mixer m(0.14f, 17);
    m.Add({0, 0.14f, 700, 280, Wave::Sine, 0.7f, Pluck(22)});
    m.AddTick(0.0f, 0.15f);
    return m.Finish(0.75f);
}

// A rising four-note fanfare ending on a held major chord.
Pcm LevelUp() {
    Mixer m(1.1f, 18);
    const int run[] = {72, 76, 79};
    for (int i = 0; i < 3; ++i)
        m.Add({0.1f * i, 0.12f, NoteHz(run[i]), 0, Wave::Square, 0.3f, Envelope{0.004f, 0.02f, 3, 0.6f}, 0, 0, 0.3f});
    const int chord[] = {84, 88, 91};
    for (int n : chord)
        m.Add({0.3f, 0.8f, NoteHz(n), 0, Wave::Square, 0.18f, Envelope{0.005f, 0.3f, 2, 0.5f}, 5.5f, 0.006f, 0.4f});
    m.Add({0.3f, 0.8f, NoteHz(60), 0, Wave::Triangle, 0.35f, Envelope{0.005f, 0.3f, 2, 0.4f}});
    return m.Finish();
}

// A boom: low-passed noise whose cutoff falls, over a sinking rumble.
Pcm Explode() {
    Mixer m(0.7f, 19);
    m.AddNoise(0, 0.7f, 1.0f, 3500, 150, Envelope{0.002f, 0.1f, 6, 0});
    m.Add({0, 0.5f, 90, 35, Wave::Sine, 0.8f, Envelope{0.002f, 0.1f, 7, 0}});
    return m.Finish(0.85f);
}

// An enemy volley: a short falling square zap.
Pcm BotShoot() {
    Mixer m(0.13f, 20);
    m.Add({0, 0.13f, 950, 260, Wave::Square, 0.4f, Pluck(20), 0, 0, 0.35f});
    return m.Finish(0.6f);
}

// The ship breaking up: a long fall in pitch under crackling noise.
Pcm PlayerDie() {
    Mixer m(1.3f, 21);
    m.Add({0, 1.3f, 600, 50, Wave::Saw, 0.4f, Envelope{0.005f, 0.3f, 1.5f, 0.2f}, 7, 0.03f});
    m.AddNoise(0, 1.0f, 0.9f, 2500, 200, Envelope{0.002f, 0.2f, 3, 0});
    m.Add({0.0f, 0.4f, 80, 40, Wave::Sine, 0.7f, Pluck(8)});
    return m.Finish(0.85f);
}

// A whoosh: noise whose band sweeps up and away.
Pcm Dash() {
    Mixer m(0.4f, 22);
    m.AddNoise(0, 0.4f, 1.0f, 400, 6000, Envelope{0.08f, 0.2f, 0, 1});
    m.Add({0, 0.3f, 200, 900, Wave::Sine, 0.15f, Envelope{0.05f, 0.15f, 0, 1}});
    return m.Finish(0.75f);
}

// A star going off: a deep boom, then a rising bright shimmer.
Pcm SuperNova() {
    Mixer m(1.2f, 23);
    m.Add({0, 0.8f, 70, 30, Wave::Sine, 0.9f, Envelope{0.002f, 0.2f, 4, 0}});
    m.AddNoise(0, 0.9f, 0.7f, 5000, 300, Envelope{0.002f, 0.2f, 4, 0});
    for (int i = 0; i < 3; ++i)
        m.Add({0.15f + 0.05f * i, 0.9f, NoteHz(79 + 5 * i), NoteHz(91 + 5 * i), Wave::Triangle, 0.15f,
               Envelope{0.2f, 0.4f, 0, 1}, 11, 0.01f});
    return m.Finish(0.85f);
}

// A beam weapon: a buzzing saw that charges up and then drops with a wobble.
Pcm LazerCanon() {
    Mixer m(0.85f, 24);
    m.Add({0, 0.15f, 300, 1500, Wave::Saw, 0.3f, Envelope{0.01f, 0.01f, 0, 1}});
    m.Add({0.15f, 0.7f, 1500, 400, Wave::Saw, 0.35f, Envelope{0.003f, 0.2f, 1.5f, 0.4f}, 28, 0.04f});
    m.Add({0.15f, 0.7f, 750, 200, Wave::Square, 0.15f, Envelope{0.003f, 0.2f, 1.5f, 0.4f}, 28, 0.04f, 0.2f});
    return m.Finish(0.8f);
}

// A shield: a metallic ring of inharmonic partials.
Pcm Reflector() {
    Mixer m(0.7f, 25);
    const float base = 520;
    const float partials[] = {1.0f, 2.76f, 5.4f, 8.93f};
    for (int i = 0; i < 4; ++i)
        m.Add({0, 0.7f, base * partials[i], 0, Wave::Sine, 0.4f / (i + 1), Pluck(4.0f + 3 * i), 5, 0.003f});
    m.AddTick(0.0f, 0.3f);
    return m.Finish(0.8f);
}

// A swirl: a tone that wobbles faster as it rises, over a hollow wind.
Pcm Vortex() {
    Mixer m(1.0f, 26);
    for (int k = 0; k < 4; ++k)
        m.Add({0.25f * k, 0.3f, 180.0f + 60 * k, 500.0f + 120 * k, Wave::Triangle, 0.35f,
               Envelope{0.05f, 0.1f, 0, 1}, 8.0f + 4 * k, 0.06f});
    m.AddNoise(0, 1.0f, 0.35f, 300, 1200, Envelope{0.2f, 0.3f, 0, 1});
    return m.Finish(0.75f);
}

// Lightning: sharp crackles over a rolling rumble.
Pcm ThunderDischarge() {
    Mixer m(0.8f, 27);
    m.AddNoise(0, 0.8f, 0.6f, 600, 120, Envelope{0.01f, 0.25f, 3, 0});
    const float cracks[] = {0.0f, 0.03f, 0.05f, 0.11f, 0.14f, 0.22f, 0.3f, 0.41f};
    for (int i = 0; i < 8; ++i) m.AddNoise(cracks[i], 0.025f, 1.0f - 0.08f * i, 9000, 4000, Pluck(120));
    m.Add({0, 0.2f, 1200, 200, Wave::Square, 0.15f, Pluck(25), 0, 0, 0.1f});
    return m.Finish(0.85f);
}

using Maker = std::function<Pcm()>;
const std::vector<std::pair<std::string, Maker>>& Table() {
    static const std::vector<std::pair<std::string, Maker>> table = {
        {"GetCoin", GetCoin},
        {"GetGem", GetGem},
        {"OpenBox", OpenBox},
        {"Pulse1", [] { return PulseBlip(72); }},
        {"Pulse2", [] { return PulseBlip(74); }},
        {"Pulse3", [] { return PulseBlip(76); }},
        {"Pulse4", [] { return PulseBlip(79); }},
        {"Click", Click},
        {"Spin", Spin},
        {"SetPulse", SetPulse},
        {"LevelUp", LevelUp},
        {"Explode", Explode},
        {"BotShoot", BotShoot},
        {"PlayerDie", PlayerDie},
        {"Dash", Dash},
        {"SuperNova", SuperNova},
        {"LazerCanon", LazerCanon},
        {"Reflector", Reflector},
        {"Vortex", Vortex},
        {"ThunderDischarge", ThunderDischarge},
    };
    return table;
}

}  // namespace

const std::vector<std::string>& EffectNames() {
    static const std::vector<std::string> names = [] {
        std::vector<std::string> v;
        for (auto& [name, make] : Table()) v.push_back(name);
        return v;
    }();
    return names;
}

Pcm SynthesizeEffect(std::string_view name) {
    for (auto& [n, make] : Table())
        if (n == name) return make();
    return {};
}

}  // namespace art::sfx
