#include <functional>

#include "art/sfx/Sfx.h"
#include "engine/audio/AudioClip.h"

namespace art::sfx {
namespace {
// Made the first time a clip is asked for, so a headless start costs nothing.
void Register(const std::string& name, std::function<Pcm()> make) {
    eng::AudioClips::Register(name, [name, make = std::move(make)] {
        Pcm pcm = make();
        eng::AudioClip clip;
        clip.name = name;
        clip.sampleRate = pcm.sampleRate;
        clip.samples = std::move(pcm.samples);
        return clip;
    });
}
}  // namespace

void RegisterSoundClips() {
    for (const std::string& name : EffectNames()) Register(name, [name] { return SynthesizeEffect(name); });
    Register(kMenuMusic, SynthesizeMenuMusic);
    Register(kRunMusic, SynthesizeRunMusic);
}

}  // namespace art::sfx
