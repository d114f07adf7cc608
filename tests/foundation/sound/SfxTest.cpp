/*
 * Checks the synthesized effects and music by measuring their samples instead of comparing them
 * with recordings. The helpers reduce a stretch of a Pcm to one number, a peak, a loudness or a
 * rate of sign changes, and the tests hold it against a bound or against another stretch or sound.
 * Effects are synthesized by the name Sound::NameOf gives, so the shape checks rest on the two
 * name lists agreeing, which the first test establishes. The last test moves on to the clip
 * registry.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>

#include "art/sfx/Sfx.h"
#include "engine/audio/AudioClip.h"
#include "foundation/sound/Sound.h"
#include "foundation/sound/SoundManager.h"

using art::sfx::Pcm;

namespace {
// Covers samples a up to but not including b; an empty range gives 0.
float Peak(const std::vector<float>& s, size_t a, size_t b) {
    float p = 0;
    for (size_t i = a; i < b; ++i) p = std::max(p, std::fabs(s[i]));
    return p;
}
// The bounds are fractions of the sample count: 0.25 to 0.75 of 1000 samples covers 250 to 749. A
// range without samples gives 0 instead of dividing by zero.
float Rms(const Pcm& p, double from, double to) {
    const size_t a = static_cast<size_t>(from * p.samples.size()), b = static_cast<size_t>(to * p.samples.size());
    double sum = 0;
    for (size_t i = a; i < b; ++i) sum += p.samples[i] * p.samples[i];
    return b > a ? static_cast<float>(std::sqrt(sum / (b - a))) : 0.0f;
}
// Sign changes per second over a fraction of the sound: a rough pitch (or noisiness).
double CrossingsPerSecond(const Pcm& p, double from, double to) {
    const size_t a = static_cast<size_t>(from * p.samples.size()), b = static_cast<size_t>(to * p.samples.size());
    int n = 0;
    // Starts one past a because each step looks back one sample. Zero counts as positive, and a
    // pure tone crosses twice per cycle, so 1500 crossings a second mean about 750 Hz.
    for (size_t i = a + 1; i < b; ++i)
        if ((p.samples[i - 1] < 0) != (p.samples[i] < 0)) ++n;
    return n / (static_cast<double>(b - a) / p.sampleRate);
}
Pcm Effect(Sound::SoundData s) { return art::sfx::SynthesizeEffect(Sound::NameOf(s)); }
}  // namespace

TEST(Sfx, OneEffectPerSoundDataNamedAsTheTable) {
    const auto& names = art::sfx::EffectNames();
    ASSERT_EQ(static_cast<int>(names.size()), Sound::kSoundDataCount);
    for (int i = 0; i < Sound::kSoundDataCount; ++i)
        EXPECT_EQ(names[i], Sound::NameOf(static_cast<Sound::SoundData>(i))) << i;
    for (const auto& row : SoundManager::DefaultTable()) EXPECT_EQ(row.audioClip, Sound::NameOf(row.sound));
    EXPECT_TRUE(art::sfx::SynthesizeEffect("Fanfare").empty());
}

TEST(Sfx, EffectsAreShortCleanAndDistinct) {
    // A sound's fingerprint is its length plus a coarse sum of its samples; two effects clash only
    // when both parts are equal.
    std::set<std::pair<size_t, long>> seen;
    for (const std::string& name : art::sfx::EffectNames()) {
        SCOPED_TRACE(name);
        Pcm p = art::sfx::SynthesizeEffect(name);
        ASSERT_FALSE(p.empty());
        EXPECT_FALSE(p.loop);
        EXPECT_GE(p.Seconds(), 0.02);
        EXPECT_LE(p.Seconds(), 1.5);
        const float peak = Peak(p.samples, 0, p.samples.size());
        EXPECT_GT(peak, 0.5f);
        EXPECT_LE(peak, 1.0f);
        // The peak check cannot catch a NaN, because std::max keeps its first argument when the
        // comparison is false.
        for (float s : p.samples) ASSERT_TRUE(std::isfinite(s));
        // Faded at both ends: no click when it starts or stops.
        EXPECT_LT(std::fabs(p.samples.front()), 0.02f);
        EXPECT_LT(std::fabs(p.samples.back()), 0.02f);
        long sum = 0;
        for (size_t i = 0; i < p.samples.size(); i += 97) sum += std::lround(p.samples[i] * 1000);
        EXPECT_TRUE(seen.insert({p.samples.size(), sum}).second) << "sounds like another effect";
    }
}

TEST(Sfx, EachEffectHasTheShapeOfWhatItMarks) {
    using SD = Sound::SoundData;
    // The stretches measured below are fractions of each sound's own length, so they move along
    // when a duration is retuned.
    const Pcm click = Effect(SD::Click), coin = Effect(SD::GetCoin), boom = Effect(SD::Explode),
              laser = Effect(SD::LazerCanon), levelUp = Effect(SD::LevelUp), pulse1 = Effect(SD::Pulse1),
              pulse4 = Effect(SD::Pulse4);
    // A click is a tick; a fanfare takes its time.
    EXPECT_LT(click.Seconds(), 0.05);
    EXPECT_GT(levelUp.Seconds(), 0.8);
    // The coin chime is bright and tonal.
    EXPECT_GT(CrossingsPerSecond(coin, 0.3, 0.6), 1500);
    // An explosion hits hard and dies away.
    EXPECT_GT(Rms(boom, 0.0, 0.2), 4 * Rms(boom, 0.7, 0.9));
    // The laser falls in pitch after its charge.
    EXPECT_GT(CrossingsPerSecond(laser, 0.2, 0.4), 1.5 * CrossingsPerSecond(laser, 0.8, 0.95));
    // The fanfare climbs to its chord.
    EXPECT_GT(CrossingsPerSecond(levelUp, 0.35, 0.6), CrossingsPerSecond(levelUp, 0.0, 0.1));
    // The pulse-table voices climb from column sound 1 to 4.
    EXPECT_GT(CrossingsPerSecond(pulse4, 0.0, 0.5), CrossingsPerSecond(pulse1, 0.0, 0.5));
}

TEST(Sfx, MusicLoopsRepeatWithoutASeam) {
    struct Case {
        const char* name;
        Pcm pcm;
        double beats, bpm;
    };
    const Case cases[] = {
        {"menu", art::sfx::SynthesizeMenuMusic(), 16, 84},
        {"run", art::sfx::SynthesizeRunMusic(), 16, 128},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_TRUE(c.pcm.loop);
        // Sixteen beats at 128 bpm last 7.5 s; at 84 bpm they last about 11.43 s.
        EXPECT_NEAR(c.pcm.Seconds(), c.beats * 60 / c.bpm, 0.001);
        // When the loop repeats, the last sample is followed directly by the first, so a large
        // jump between them would be heard as a click.
        EXPECT_LT(std::fabs(c.pcm.samples.back() - c.pcm.samples.front()), 0.05f);
        EXPECT_GT(Rms(c.pcm, 0, 1), 0.05f);  // it is heard
        EXPECT_LE(Peak(c.pcm.samples, 0, c.pcm.samples.size()), 1.0f);
    }
}

TEST(Sfx, RegistersEveryClipByName) {
    art::sfx::RegisterSoundClips();
    for (const std::string& name : art::sfx::EffectNames()) EXPECT_TRUE(eng::AudioClips::Has(name)) << name;
    ASSERT_TRUE(eng::AudioClips::Has(art::sfx::kMenuMusic));
    ASSERT_TRUE(eng::AudioClips::Has(art::sfx::kRunMusic));
    EXPECT_EQ(eng::AudioClips::Find("Click")->sampleRate, art::sfx::kSampleRate);
}
