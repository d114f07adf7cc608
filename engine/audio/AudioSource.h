#pragma once
// A sound emitter on an object: one main clip (Play/Stop, optionally looped)
// and any number of overlapping one-shots. Volume and mute apply to all of
// them at once, also to sounds already playing; muted sounds go on silently.
#include <string>
#include <vector>

#include "engine/audio/Audio.h"
#include "engine/core/Component.h"

namespace eng {

class AudioSource : public Behaviour<AudioSource> {
public:
    AudioSource() = default;
    // A copy has the settings, not the playing voices.
    AudioSource(const AudioSource& o)
        : Behaviour<AudioSource>(o), clip(o.clip), volume(o.volume), mute(o.mute), loop(o.loop),
          playOnAwake(o.playOnAwake) {}

    std::string clip;  // the main clip's name
    float volume = 1.0f;
    bool mute = false;
    bool loop = false;
    bool playOnAwake = false;

    // A clip still being synthesised starts once it is ready.
    void Play();
    void Stop();  // stops the main clip and every one-shot
    bool isPlaying() const;  // also while waiting for its clip
    // Plays a clip once over whatever is playing; volumeScale multiplies volume.
    void PlayOneShot(const std::string& clipName, float volumeScale = 1.0f);
    void PlayOneShot(const ClipRef& clip, float volumeScale = 1.0f);
    int playingOneShots() const;

    void Awake() override;
    void Update() override;
    void OnDisable() override { Stop(); }

private:
    float Effective(float scale) const { return mute ? 0.0f : volume * scale; }
    void Apply();
    int voice_ = 0;
    struct Shot {
        int voice;
        float scale;
    };
    std::vector<Shot> shots_;
    void StartPending();
    bool mainPending_ = false;
    std::vector<std::pair<std::string, float>> pendingShots_;  // by name, oldest first
    float appliedVolume_ = -1;
    bool appliedMute_ = false;
};

}  // namespace eng
