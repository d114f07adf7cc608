/*
 * Claims the shared instance on waking and builds the default effect table.
 */
#include "foundation/sound/SoundManager.h"

#include "engine/core/GameObject.h"
#include "foundation/core/KeepFirst.h"

void SoundManager::Awake() {
    if (KeepFirstAcrossScenes(instance_, this)) absenceLogged = false;
}

std::vector<SoundManager::SoundSource> SoundManager::DefaultTable() {
    std::vector<SoundSource> rows;
    for (int i = 0; i < Sound::kSoundDataCount; ++i) {
        // Relies on the enum values running from 0 to 19 without a gap.
        const auto s = static_cast<Sound::SoundData>(i);
        rows.push_back({s, Sound::NameOf(s)});
    }
    return rows;
}
