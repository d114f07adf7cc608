#pragma once
// The game's sounds, synthesised at start-up (no audio files ship): the twenty
// effects, named as the game's sound table names them ("GetCoin", "Click",
// "Explode"...), and the two music loops. Plain functions over PCM so they can
// be checked without an audio device.
#include <string>
#include <string_view>
#include <vector>

namespace art::sfx {

constexpr int kSampleRate = 44100;  // the device rate, so no resampling

// Mono samples in [-1, 1].
struct Pcm {
    int sampleRate = kSampleRate;
    std::vector<float> samples;
    bool loop = false;  // made to repeat without a seam
    double Seconds() const { return static_cast<double>(samples.size()) / sampleRate; }
    bool empty() const { return samples.empty(); }
};

// The twenty effect names, in the order of the game's sound table.
const std::vector<std::string>& EffectNames();
// Empty for a name that is not an effect.
Pcm SynthesizeEffect(std::string_view name);

constexpr const char* kMenuMusic = "MenuMusic";
constexpr const char* kRunMusic = "RunMusic";
Pcm SynthesizeMenuMusic();
Pcm SynthesizeRunMusic();

// Registers every effect and both loops as audio clips under their names,
// each synthesised the first time it is asked for.
void RegisterSoundClips();

}  // namespace art::sfx
