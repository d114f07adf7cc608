#include "engine/audio/AudioSource.h"

namespace eng {

void AudioSource::Awake() {
    if (playOnAwake) Play();
}

void AudioSource::Play() {
    AudioDevice& d = Audio::Device();
    if (voice_) d.Stop(voice_);
    voice_ = d.Play(AudioClips::Find(clip), Effective(1.0f), loop);
    appliedVolume_ = volume;
    appliedMute_ = mute;
}

void AudioSource::Stop() {
    AudioDevice& d = Audio::Device();
    if (voice_) d.Stop(voice_);
    voice_ = 0;
    for (const Shot& s : shots_) d.Stop(s.voice);
    shots_.clear();
}

bool AudioSource::isPlaying() const { return voice_ && Audio::Device().IsPlaying(voice_); }

void AudioSource::PlayOneShot(const std::string& clipName, float volumeScale) {
    PlayOneShot(AudioClips::Find(clipName), volumeScale);
}

void AudioSource::PlayOneShot(const ClipRef& c, float volumeScale) {
    if (!c) return;
    Apply();
    int v = Audio::Device().Play(c, Effective(volumeScale), false);
    if (v) shots_.push_back({v, volumeScale});
}

int AudioSource::playingOneShots() const {
    int n = 0;
    for (const Shot& s : shots_)
        if (Audio::Device().IsPlaying(s.voice)) ++n;
    return n;
}

void AudioSource::Apply() {
    AudioDevice& d = Audio::Device();
    std::erase_if(shots_, [&](const Shot& s) { return !d.IsPlaying(s.voice); });
    if (appliedVolume_ == volume && appliedMute_ == mute) return;
    appliedVolume_ = volume;
    appliedMute_ = mute;
    if (voice_) d.SetVolume(voice_, Effective(1.0f));
    for (const Shot& s : shots_) d.SetVolume(s.voice, Effective(s.scale));
}

void AudioSource::Update() { Apply(); }

}  // namespace eng
