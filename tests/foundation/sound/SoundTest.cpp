/*
 * Runs the sound, vibration, settings and camera shake components in a headless world and checks
 * their outward effects. Sounds go through the static Sound calls to the scene's SoundManager and
 * end in the audio device's history, while vibrations end in the recording platform. Both depend
 * on the PlayerData settings, which the toggle tests change by tapping the buttons. The shake
 * tests use a separate fixture and follow the camera's local position frame by frame.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/audio/Audio.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/platform/Platform.h"
#include "foundation/save/PlayerData.h"
#include "foundation/sound/CameraShake.h"
#include "foundation/sound/SettingToggles.h"
#include "foundation/sound/Sound.h"
#include "foundation/sound/SoundManager.h"
#include "foundation/sound/VibrationController.h"
#include "tests/support/HeadlessWorld.h"

using namespace eng;
using SD = Sound::SoundData;

namespace {
void RegisterClip(const std::string& name) {
    AudioClip c;
    c.name = name;
    c.samples.assign(441, 0.1f);
    AudioClips::Register(std::move(c));
}

// A headless world with a sound manager, the null audio device's history as
// the record of what was heard, and a recording platform for the vibrator.
struct SoundAndSettings : ::testing::Test {
    test::HeadlessWorld hw;
    RecordingPlatform platform;
    SoundManager* manager = nullptr;

    // The platform and the clips are in place before the scene is built, so the manager starts in
    // a world that already has them.
    void SetUp() override {
        Audio::Close();
        Platform::Use(&platform);
        RegisterClip("click-a");
        RegisterClip("click-b");
        RegisterClip("coin");
        hw.BuildScene("boot", [this] {
            GameObject* g = NewObject("SoundManager");
            manager = g->AddComponent<SoundManager>();
            manager->audioSource = g->AddComponent<AudioSource>();
            // Click has two rows on purpose: hearing click-a shows that the first matching row
            // wins.
            manager->soundSources = {{SD::Click, "click-a"}, {SD::GetCoin, "coin"}, {SD::Click, "click-b"}};
        });
        // Drops whatever the setup may have played, so a test's history starts empty.
        Audio::Device().ClearHistory();
    }
    // Runs before the fixture's members are destroyed, so the global platform pointer does not
    // outlive the object it points to.
    void TearDown() override { Platform::Use(nullptr); }

    std::vector<std::string> Heard() const {
        std::vector<std::string> out;
        for (auto& p : Audio::Device().history()) out.push_back(p.clip);
        return out;
    }
};
}  // namespace

// Sound is not set before the first calls, so this also relies on the setting being on by default.
TEST_F(SoundAndSettings, PlaysTheFirstRowsClipOnlyWhenSoundIsOn) {
    Sound::PlaySound(SD::Click);
    Sound::PlaySound(SD::Click);  // overlapping one-shots
    Sound::PlaySound(SD::GetCoin);
    Sound::PlaySound(SD::Explode);  // no row: nothing
    EXPECT_EQ(Heard(), (std::vector<std::string>{"click-a", "click-a", "coin"}));
    // No frame is stepped in between, so the three one-shots are still playing together; a second
    // click does not cut off the first.
    EXPECT_EQ(manager->audioSource->playingOneShots(), 3);
    ASSERT_NE(Sound::GetAudioClip(SD::Click), nullptr);
    EXPECT_EQ(Sound::GetAudioClip(SD::Click)->name, "click-a");
    EXPECT_EQ(Sound::GetAudioClip(SD::Explode), nullptr);

    Audio::Device().ClearHistory();
    PlayerData::Sound = 0;
    Sound::PlaySound(SD::Click);
    EXPECT_TRUE(Heard().empty());
}

TEST_F(SoundAndSettings, WithoutAManagerNothingPlaysAndItIsLogged) {
    Destroy(manager->gameObject());  // persistent, so only by hand
    // The step lets the destruction finish before any sound is requested; the manager pointer is
    // not used after it.
    hw.Step();
    LogCapture log;
    Sound::PlaySound(SD::Click);
    Sound::PlaySound(SD::Click);
    EXPECT_TRUE(Heard().empty());
    // Two calls were made but one line is expected: the message is not repeated for the second
    // call.
    EXPECT_EQ(log.Count("no sound manager"), 1);
    EXPECT_EQ(Sound::GetAudioClip(SD::Click), nullptr);
}

TEST_F(SoundAndSettings, TheFirstManagerSurvivesScenesAndALaterCopyDestroysItself) {
    hw.BuildScene("menu", [] {
        GameObject* g = NewObject("SoundManager");
        // The copy maps Click to a different clip, so the sound heard at the end tells which
        // manager's table was used.
        g->AddComponent<SoundManager>()->soundSources = {{SD::Click, "coin"}};
    });
    EXPECT_TRUE(manager->IsAlive());
    EXPECT_EQ(SoundManager::Instance(), manager);
    hw.Step();
    // Counted only after a step, which gives the copy a frame in which to go away.
    EXPECT_EQ(FindObjectsOfType<SoundManager>().size(), 1u);
    Sound::PlaySound(SD::Click);
    EXPECT_EQ(Heard(), std::vector<std::string>{"click-a"});
}

TEST_F(SoundAndSettings, VibrateDoesNothingWithTheSettingAtZero) {
    PlayerData::Vibrate = 0;
    // Zero and a very long duration are tried too, so the setting alone must stop the call,
    // whatever the length.
    for (int64_t ms : {20, 0, 5000}) VibrationController::Vibrate(ms);
    EXPECT_TRUE(platform.vibrations.empty());
    PlayerData::Vibrate = 1;
    VibrationController::Vibrate(20);
    EXPECT_EQ(platform.vibrations, std::vector<int64_t>{20});
}

namespace {
// Selects the component to add, the button method to call and the setting to read back.
enum class Kind { Music, Sound, Vibrate };

// One tap on one toggle: the settings before it and everything it should cause.
struct ToggleCase {
    const char* what;
    Kind kind;
    int sound, music, vibrate;  // settings before the tap
    int after;                  // the toggled setting after it
    bool offShown;
    int clicks;
    std::vector<int64_t> vibrations;
};
}  // namespace

// The feedback follows the settings as they are after the tap. Turning sound off goes from 1 to 0
// and is silent, while turning it on goes from 0 to 1 and clicks. A stored 7 is not 1, so the tap
// turns it into 1 and clicks.
TEST_F(SoundAndSettings, ToggleTable) {
    const ToggleCase cases[] = {
        {"sound off: no click", Kind::Sound, 1, 1, 1, 0, true, 0, {}},
        {"sound on: click", Kind::Sound, 0, 1, 1, 1, false, 1, {}},
        {"vibration on: 20 ms and a click", Kind::Vibrate, 1, 1, 0, 1, false, 1, {20}},
        {"vibration on, sound off: 20 ms only", Kind::Vibrate, 0, 1, 0, 1, false, 0, {20}},
        {"vibration off: click only", Kind::Vibrate, 1, 1, 1, 0, true, 1, {}},
        {"vibration off, sound off: nothing", Kind::Vibrate, 0, 1, 1, 0, true, 0, {}},
        {"music off: click", Kind::Music, 1, 1, 1, 0, true, 1, {}},
        {"music on: click", Kind::Music, 1, 0, 1, 1, false, 1, {}},
        {"a damaged value counts as off", Kind::Sound, 7, 1, 1, 1, false, 1, {}},
    };
    for (const ToggleCase& c : cases) {
        SCOPED_TRACE(c.what);
        // Written before the toggle exists, so whenever it first reads a setting it finds this
        // row's values.
        PlayerData::Sound = c.sound;
        PlayerData::Music = c.music;
        PlayerData::Vibrate = c.vibrate;
        GameObject* panel = NewObject("Settings");
        GameObject* off = NewObject("Off", panel);
        GameObject* button = NewObject("Toggle", panel);
        SettingToggle* toggle = nullptr;
        switch (c.kind) {
            case Kind::Music: toggle = button->AddComponent<ToggleMusic>(); break;
            case Kind::Sound: toggle = button->AddComponent<ToggleSound>(); break;
            case Kind::Vibrate: toggle = button->AddComponent<ToggleVibrate>(); break;
        }
        toggle->offButton = off;
        int musicEvents = 0;
        PlayerData::OnMusicChange.AddListener(toggle, [&] { ++musicEvents; });
        // Cleared after the panel is built, so only the effects of the tap are counted.
        Audio::Device().ClearHistory();
        platform.vibrations.clear();

        // The casts are valid because the switch above created the component from the same kind.
        switch (c.kind) {
            case Kind::Music: static_cast<ToggleMusic*>(toggle)->ToggleMusicButton(); break;
            case Kind::Sound: static_cast<ToggleSound*>(toggle)->ToggleSoundButton(); break;
            case Kind::Vibrate: static_cast<ToggleVibrate*>(toggle)->ToggleVibrateButton(); break;
        }
        const int setting = c.kind == Kind::Music ? PlayerData::Music.Get()
                            : c.kind == Kind::Sound ? PlayerData::Sound.Get()
                                                    : PlayerData::Vibrate.Get();
        EXPECT_EQ(setting, c.after);
        EXPECT_EQ(off->activeSelf(), c.offShown);
        EXPECT_EQ(static_cast<int>(Heard().size()), c.clicks);
        EXPECT_EQ(platform.vibrations, c.vibrations);
        // A music tap must notify the listener exactly once, and the other toggles must not notify
        // it.
        EXPECT_EQ(musicEvents, c.kind == Kind::Music ? 1 : 0);
        Destroy(panel);
    }
}

TEST_F(SoundAndSettings, ShowingTheToggleReadsTheStoredSetting) {
    for (int stored : {0, 1, 2}) {
        PlayerData::Sound = stored;
        GameObject* panel = NewObject("Settings");
        // With the panel inactive, offButton can be assigned before the toggle is shown;
        // activating the panel is then what makes it read the setting.
        panel->SetActive(false);
        GameObject* off = NewObject("Off", panel);
        auto* toggle = NewObject("Toggle", panel)->AddComponent<ToggleSound>();
        toggle->offButton = off;
        panel->SetActive(true);
        EXPECT_EQ(toggle->counter, stored);
        // Only 1 counts as on: a stored 2 stays 2 in counter, yet the off mark is shown.
        EXPECT_EQ(off->activeSelf(), stored != 1) << stored;
        Destroy(panel);
    }
}

namespace {
struct CameraShakeTest : ::testing::Test {
    test::HeadlessWorld hw;
    GameObject* cam = nullptr;
    CameraShake* shake = nullptr;
    void SetUp() override {
        hw.BuildScene("run", [this] {
            GameObject* rig = NewObject("CameraRig");
            // The rig is moved off the origin so that local and world positions differ; the tests
            // compare local ones.
            rig->transform().localPosition = {5, 5, 0};
            cam = NewObject("Main Camera", rig);
            cam->transform().localPosition = {0.5f, -0.25f, -10};
            shake = cam->AddComponent<CameraShake>();
        });
        hw.Step();  // start: pos is taken
    }
};
}  // namespace

TEST_F(CameraShakeTest, AZeroSecondShakeLeavesTheCameraAtPos) {
    const Vector3 pos{0.5f, -0.25f, -10};
    EXPECT_EQ(shake->pos, pos);
    shake->duration = 0;
    shake->StartShake();
    EXPECT_EQ(cam->transform().localPosition, pos);
    hw.Step(3);
    EXPECT_EQ(cam->transform().localPosition, pos);
}

TEST_F(CameraShakeTest, ShakesAroundTheParentsOriginForItsDurationThenReturns) {
    shake->duration = 0.25f;
    shake->magnitude = 0.6f;
    shake->StartShake();
    int frames = 0;
    bool moved = false;
    // The shake must already have displaced the camera when StartShake returns, or the loop ends
    // at zero frames. The limit of 100 stops a shake that does not return.
    while (cam->transform().localPosition != shake->pos && frames < 100) {
        const Vector3 p = cam->transform().localPosition;
        // The bound is around 0, not around pos: a shake centred on x = 0.5 could reach 1.1 and
        // fail here.
        EXPECT_LE(std::fabs(p.x), 0.6f);
        EXPECT_LE(std::fabs(p.y), 0.6f);
        EXPECT_EQ(p.z, -10.0f);
        moved = moved || p.x != 0.5f;
        hw.Step();
        ++frames;
    }
    EXPECT_TRUE(moved);
    // 0.25 s at 60 frames a second is 15 frames; one frame either way allows for rounding in the
    // summed time.
    EXPECT_NEAR(frames, 15, 1);  // 0.25 s of 1/60 s frames
    EXPECT_EQ(cam->transform().localPosition, shake->pos);
}
