#include "foundation/sound/Sound.h"

#include "engine/core/Log.h"
#include "foundation/save/PlayerData.h"
#include "foundation/sound/SoundManager.h"

namespace {
constexpr const char* kNames[Sound::kSoundDataCount] = {
    "GetCoin", "GetGem",    "OpenBox", "Pulse1",   "Pulse2",    "Pulse3",     "Pulse4",
    "Click",   "Spin",      "SetPulse", "LevelUp", "Explode",   "BotShoot",   "PlayerDie",
    "Dash",    "SuperNova", "LazerCanon", "Reflector", "Vortex", "ThunderDischarge",
};
}  // namespace

const char* Sound::NameOf(SoundData s) {
    const int i = static_cast<int>(s);
    return i >= 0 && i < kSoundDataCount ? kNames[i] : "";
}

eng::ClipRef Sound::GetAudioClip(SoundData s) {
    SoundManager* m = SoundManager::Instance();
    if (!m) return nullptr;
    for (const SoundManager::SoundSource& row : m->soundSources)
        if (row.sound == s) return row.audioClip.empty() ? nullptr : eng::AudioClips::Find(row.audioClip);
    return nullptr;
}

void Sound::PlaySound(SoundData s) {
    if (PlayerData::Sound == 0) return;
    SoundManager* m = SoundManager::Instance();
    if (!m || !m->audioSource) {
        // Said once per absence, not on each of the many calls that follow.
        if (!SoundManager::absenceLogged)
            eng::Log::Warning(std::string("sound: no sound manager with a source; '") + NameOf(s) +
                              "' and later effects are not played");
        SoundManager::absenceLogged = true;
        return;
    }
    // By name, so an effect asked for while sounds are still being made plays once it is ready.
    for (const SoundManager::SoundSource& row : m->soundSources) {
        if (row.sound != s) continue;
        if (!row.audioClip.empty()) m->audioSource->PlayOneShot(row.audioClip);
        return;
    }
}
