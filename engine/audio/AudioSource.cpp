/*
 * Turns a source's settings into device voices: one main voice and a list of one-shots. Clips
 * still being synthesised are remembered, and Update tries them again before Apply drops ended
 * shots and passes on changes of volume or mute. Fields can therefore be set directly and take
 * effect at the next Update or one-shot.
 */
#include "engine/audio/AudioSource.h"

namespace eng {

void AudioSource::Awake() {
    if (playOnAwake) Play();
}

void AudioSource::Play() {
    AudioDevice& d = Audio::Device();
    if (voice_) d.Stop(voice_);
    voice_ = 0;
    bool pending = false;
    ClipRef c = AudioClips::FindReady(clip, pending);
    mainPending_ = pending;
    if (c) voice_ = d.Play(c, Effective(1.0f), loop);
    // Remembers what the voice started with, so Apply calls the device only after a later change.
    appliedVolume_ = volume;
    appliedMute_ = mute;
}

void AudioSource::Stop() {
    AudioDevice& d = Audio::Device();
    if (voice_) d.Stop(voice_);
    voice_ = 0;
    mainPending_ = false;
    pendingShots_.clear();
    for (const Shot& s : shots_) d.Stop(s.voice);
    shots_.clear();
}

bool AudioSource::isPlaying() const { return mainPending_ || (voice_ && Audio::Device().IsPlaying(voice_)); }

void AudioSource::PlayOneShot(const std::string& clipName, float volumeScale) {
    bool pending = false;
    ClipRef c = AudioClips::FindReady(clipName, pending);
    if (pending) pendingShots_.emplace_back(clipName, volumeScale);
    else PlayOneShot(c, volumeScale);
}

void AudioSource::StartPending() {
    // FindReady resets this on each call, so one clip's answer does not carry over to the next.
    bool pending = false;
    if (mainPending_) {
        if (ClipRef c = AudioClips::FindReady(clip, pending)) {
            mainPending_ = false;
            voice_ = Audio::Device().Play(c, Effective(1.0f), loop);
        } else if (!pending) {
            mainPending_ = false;  // the clip went away
        }
    }
    for (size_t i = 0; i < pendingShots_.size();) {
        ClipRef c = AudioClips::FindReady(pendingShots_[i].first, pending);
        if (!c && pending) {
            ++i;
            continue;
        }
        const float scale = pendingShots_[i].second;
        // Erasing moves the next shot to index i, so i stays put. A clip that is neither ready nor
        // pending is dropped here too, as PlayOneShot ignores null.
        pendingShots_.erase(pendingShots_.begin() + static_cast<std::ptrdiff_t>(i));
        PlayOneShot(c, scale);
    }
}

void AudioSource::PlayOneShot(const ClipRef& c, float volumeScale) {
    if (!c) return;
    // Clears ended shots and brings older voices to the current volume before the new one joins
    // them.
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
    // Each shot's own scale is kept, so its level can be worked out again: scale 0.8 at volume 0.5
    // plays at 0.4, and at 0.8 once volume is 1.
    for (const Shot& s : shots_) d.SetVolume(s.voice, Effective(s.scale));
}

void AudioSource::Update() {
    if (mainPending_ || !pendingShots_.empty()) StartPending();
    Apply();
}

}  // namespace eng
