/*
 * Plays generated tones through an AudioSource and reads the result back from the device: its
 * history of started sounds, the volume of each voice and the number playing. The fixture closes
 * Audio before and after each test, so no history carries over, and registers a 0.5 s and a 2 s
 * clip. Two tests without the fixture choose the device themselves through SDL_AUDIODRIVER. The
 * last two hold a clip's synthesis on a worker until the test lets it go, to see what becomes of
 * sounds requested meanwhile.
 */
#include <gtest/gtest.h>

#include <condition_variable>
#include <cstdlib>
#include <mutex>

#include "engine/audio/Audio.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "tests/support/HeadlessWorld.h"

using namespace eng;

namespace {
AudioClip Tone(const std::string& name, float seconds) {
    AudioClip c;
    c.name = name;
    // A constant level is enough, as only the length matters: it comes from the number of samples,
    // seconds times the clip's rate.
    c.samples.assign(static_cast<size_t>(seconds * c.sampleRate), 0.1f);
    return c;
}

struct AudioFixture : ::testing::Test {
    test::HeadlessWorld hw;
    AudioSource* src = nullptr;
    void SetUp() override {
        Audio::Close();  // a fresh null device
        AudioClips::Register(Tone("t_short", 0.5f));
        AudioClips::Register(Tone("t_long", 2.0f));
        hw.BuildScene("a", [&] { src = NewObject("speaker")->AddComponent<AudioSource>(); });
    }
    void TearDown() override { Audio::Close(); }
    // Asks Audio on every call instead of keeping a reference, since the fixture closes the device
    // between tests.
    AudioDevice& dev() { return Audio::Device(); }
};
}  // namespace

TEST_F(AudioFixture, OneShotsOverlapOnOneSource) {
    src->clip = "t_long";
    src->loop = true;
    src->Play();
    src->PlayOneShot("t_short");
    src->PlayOneShot("t_short", 0.5f);
    EXPECT_TRUE(src->isPlaying());
    EXPECT_EQ(src->playingOneShots(), 2);
    EXPECT_EQ(dev().PlayingCount(), 3);
    ASSERT_EQ(dev().history().size(), 3u);
    // Entries are in starting order: 0 is the main clip, 1 and 2 the one-shots, so 2 is the one
    // played at half volume.
    EXPECT_EQ(dev().history()[2].clip, "t_short");
    EXPECT_FLOAT_EQ(dev().history()[2].volume, 0.5f);

    // The one-shots end with their clip; the looped main clip goes on.
    hw.StepSeconds(0.6);
    EXPECT_EQ(src->playingOneShots(), 0);
    // 2.6 s in all, longer than the 2 s clip, so the source can only be playing because it loops.
    hw.StepSeconds(2.0);
    EXPECT_TRUE(src->isPlaying());
    src->Stop();
    EXPECT_FALSE(src->isPlaying());
    EXPECT_EQ(dev().PlayingCount(), 0);
}

TEST_F(AudioFixture, NullDeviceLetsGoOfEndedOneShots) {
    // A long headless run fires a shot every frame; the device must not keep them all.
    auto& null = dynamic_cast<NullAudioDevice&>(dev());
    for (int i = 0; i < 600; ++i) {
        src->PlayOneShot("t_short");
        hw.Step();
    }
    EXPECT_LE(null.voiceCount(), 40u);  // about 0.5 s of shots at 60 a second
    // 600 frames are 10 s of shots, of which the last 0.5 s, about 30, are still sounding. The
    // upper bound catches ended voices that are kept, this lower one shots dropped too early.
    EXPECT_GE(src->playingOneShots(), 25);
}

TEST_F(AudioFixture, MuteSilencesEverythingPlayingAndNewOneShots) {
    src->volume = 0.8f;
    src->PlayOneShot("t_long", 0.5f);
    int first = dev().history().back().voice;
    // A voice's volume is the source's times the one-shot's own: 0.8 * 0.5 = 0.4.
    EXPECT_FLOAT_EQ(dev().VolumeOf(first), 0.4f);

    src->mute = true;
    hw.Step();
    EXPECT_FLOAT_EQ(dev().VolumeOf(first), 0.0f);  // still playing, silently
    src->PlayOneShot("t_long");
    int second = dev().history().back().voice;
    // No frame in between: a one-shot started while muted has to be silent from the start, not
    // from the next update.
    EXPECT_FLOAT_EQ(dev().VolumeOf(second), 0.0f);
    EXPECT_EQ(src->playingOneShots(), 2);

    src->mute = false;
    src->volume = 0.5f;
    hw.Step();
    // The one-shot's own 0.5 outlived the mute and is applied to the new source volume, 0.5 * 0.5.
    // The second was played at 1, so it gets 0.5.
    EXPECT_FLOAT_EQ(dev().VolumeOf(first), 0.25f);
    EXPECT_FLOAT_EQ(dev().VolumeOf(second), 0.5f);
}

TEST_F(AudioFixture, DisablingTheSourceStopsItsSoundsAndUnknownClipsPlayNothing) {
    LogCapture log;
    src->PlayOneShot("t_long");
    src->PlayOneShot("no_such_clip");
    EXPECT_EQ(dev().PlayingCount(), 1);
    EXPECT_TRUE(log.Contains("no_such_clip"));
    src->gameObject()->SetActive(false);
    // Read without a step in between: the sound stops within SetActive.
    EXPECT_EQ(dev().PlayingCount(), 0);
}

TEST(Audio, NullDeviceWhenNoDeviceOpens) {
    test::HeadlessWorld hw;
    const char* old = std::getenv("SDL_AUDIODRIVER");
    // Copied because setenv may invalidate the string getenv returned; after that, old only tells
    // whether the variable was set.
    std::string saved = old ? old : "";
    setenv("SDL_AUDIODRIVER", "no_such_driver", 1);
    LogCapture log;
    // False means that no real device opened, not that audio is unusable: the null device is in
    // place and takes sounds.
    EXPECT_FALSE(Audio::Open(AudioMode::Device));
    EXPECT_TRUE(Audio::usingNull());
    EXPECT_TRUE(log.Contains("no audio device"));
    // Sounds still go through and are recorded.
    AudioClips::Register(Tone("t_null", 0.2f));
    // Zero would mean that no voice was started.
    EXPECT_NE(Audio::Device().Play(AudioClips::Find("t_null"), 1, false), 0);
    EXPECT_EQ(Audio::Device().history().size(), 1u);
    if (old) setenv("SDL_AUDIODRIVER", saved.c_str(), 1);
    else unsetenv("SDL_AUDIODRIVER");

    // Headless asks for the null device and gets it without trying SDL.
    EXPECT_FALSE(Audio::Open(AudioMode::Null));
    EXPECT_TRUE(Audio::usingNull());
    Audio::Close();
}

TEST(Audio, MixerDeviceOnTheDummyDriverPlaysAndOverlaps) {
    test::HeadlessWorld hw;
    const char* old = std::getenv("SDL_AUDIODRIVER");
    std::string saved = old ? old : "";
    // SDL's dummy driver needs no sound hardware, so the real mixer path can run on a machine
    // without any.
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    if (!Audio::Open(AudioMode::Device)) GTEST_SKIP() << "no SDL audio here";
    EXPECT_FALSE(Audio::usingNull());
    AudioClips::Register(Tone("t_mix", 1.0f));
    ClipRef c = AudioClips::Find("t_mix");
    // The same clip twice at once must give two voices; b loops, so only Stop ends it.
    int a = Audio::Device().Play(c, 1, false), b = Audio::Device().Play(c, 0.5f, true);
    EXPECT_NE(a, 0);
    EXPECT_NE(b, a);
    EXPECT_TRUE(Audio::Device().IsPlaying(a));
    EXPECT_TRUE(Audio::Device().IsPlaying(b));
    EXPECT_FLOAT_EQ(Audio::Device().VolumeOf(b), 0.5f);
    Audio::Device().Stop(b);
    EXPECT_FALSE(Audio::Device().IsPlaying(b));
    Audio::Close();
    if (old) setenv("SDL_AUDIODRIVER", saved.c_str(), 1);
    else unsetenv("SDL_AUDIODRIVER");
}

// Clips made on a worker: a sound asked for before its clip is ready starts
// once it is, the main clip and one-shots alike; nothing is lost or doubled.
TEST_F(AudioFixture, SoundsAskedForDuringBackgroundSynthesisStartWhenReady) {
    std::mutex mu;
    std::condition_variable cv;
    bool release = false;
    int made = 0;
    // Runs on the worker and uses the test's locals by reference, so the worker has to be joined
    // before the test returns. For the same reason only EXPECT stands before the release: a failed
    // ASSERT would return with the worker still waiting.
    AudioClips::Register("t_slow", [&] {
        std::unique_lock lock(mu);
        cv.wait(lock, [&] { return release; });
        ++made;
        return Tone("t_slow", 1.0f);
    });
    AudioClips::SynthesizeInBackground({"t_slow"});
    src->clip = "t_slow";
    src->loop = true;
    src->Play();
    src->PlayOneShot("t_slow", 0.5f);
    EXPECT_TRUE(src->isPlaying()) << "a sound waiting for its clip counts as playing";
    hw.Step();
    EXPECT_EQ(dev().history().size(), 0u) << "nothing may start before the clip exists";
    {
        // The lock is let go before the join below. Held across it, the worker could not wake to
        // see release, and StopBackground would never return.
        std::lock_guard lock(mu);
        release = true;
    }
    cv.notify_all();
    AudioClips::StopBackground();  // joins once the clip under way is made
    hw.Step();
    ASSERT_EQ(dev().history().size(), 2u);
    // The waiting sounds start in the order they were asked for, the looped main clip before the
    // one-shot.
    EXPECT_TRUE(dev().history()[0].loop);
    EXPECT_FALSE(dev().history()[1].loop);
    EXPECT_EQ(made, 1);
    // Find returns the clip the worker made; the count after it shows that looking it up doesn't
    // synthesize again.
    EXPECT_EQ(AudioClips::Find("t_slow")->length(), 1.0f);
    EXPECT_EQ(made, 1) << "made once";
    src->Stop();
}

TEST_F(AudioFixture, StoppingASourceDropsTheSoundsItWaitsFor) {
    std::mutex mu;
    std::condition_variable cv;
    bool release = false;
    AudioClips::Register("t_slow2", [&] {
        std::unique_lock lock(mu);
        cv.wait(lock, [&] { return release; });
        return Tone("t_slow2", 1.0f);
    });
    AudioClips::SynthesizeInBackground({"t_slow2"});
    src->clip = "t_slow2";
    src->Play();
    src->PlayOneShot("t_slow2");
    // Comes while both sounds still wait for the clip, so there is no voice to stop, only the
    // requests to forget.
    src->Stop();
    {
        std::lock_guard lock(mu);
        release = true;
    }
    cv.notify_all();
    AudioClips::StopBackground();
    // The clip is ready now, so a request that had been kept would start in these frames and
    // appear in the history.
    hw.Step(2);
    EXPECT_EQ(dev().history().size(), 0u);
    EXPECT_FALSE(src->isPlaying());
}
