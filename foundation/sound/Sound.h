#pragma once
// Sound effects from anywhere: Sound::PlaySound(Sound::SoundData::Click) plays
// the effect once, over whatever is playing, on the persistent SoundManager's
// source, when the "Sound" setting is on.
#include "engine/audio/AudioClip.h"

class Sound {
public:
    Sound() = delete;

    enum class SoundData {
        GetCoin = 0,
        GetGem = 1,
        OpenBox = 2,
        Pulse1 = 3,
        Pulse2 = 4,
        Pulse3 = 5,
        Pulse4 = 6,
        Click = 7,
        Spin = 8,
        SetPulse = 9,
        LevelUp = 10,
        Explode = 11,
        BotShoot = 12,
        PlayerDie = 13,
        Dash = 14,
        SuperNova = 15,
        LazerCanon = 16,
        Reflector = 17,
        Vortex = 18,
        ThunderDischarge = 19,
    };
    static constexpr int kSoundDataCount = 20;
    // "GetCoin", "Click"...: the name of the effect, also its clip's name.
    static const char* NameOf(SoundData s);

    static void PlaySound(SoundData s);
    // The clip of the first row of the manager's table for the effect; nullptr
    // when no row has it or there is no manager.
    static eng::ClipRef GetAudioClip(SoundData s);
};
