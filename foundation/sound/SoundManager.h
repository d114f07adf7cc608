#pragma once
// The persistent owner of the effects' audio source and of the table from
// effect to clip. Lives from the boot scene on; a later copy destroys its own
// object on waking, so the first one stays.
#include <string>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "foundation/sound/Sound.h"

class SoundManager : public eng::Behaviour<SoundManager> {
public:
    struct SoundSource {
        Sound::SoundData sound = Sound::SoundData::GetCoin;
        std::string audioClip;  // a registered clip's name
    };

    static SoundManager* Instance() { return instance_.Get(); }

    eng::Handle<eng::AudioSource> audioSource;
    std::vector<SoundSource> soundSources;

    void Awake() override;
    void RemapReferences(const eng::CloneMap& map) override { audioSource.Remap(map); }

    // One row per effect, each named after its effect (the synthesised clips).
    static std::vector<SoundSource> DefaultTable();

    // Set once a missing manager was logged; cleared when one takes over.
    static inline bool absenceLogged = false;

private:
    static inline eng::Handle<SoundManager> instance_;
};
