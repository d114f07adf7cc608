/*
 * Plays clips through one current device, which is either a silent one that times its voices by
 * the clock or one that drives SDL_mixer channels. Callers hold voice ids: the silent device looks
 * them up in its list, the mixer device maps them to channels. Open and Close swap the current
 * device, and ids do not carry over from one to the next. Both devices log each successful start
 * through Record.
 */
#include "engine/audio/Audio.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <map>

#include "engine/core/Log.h"
#include "engine/core/World.h"

namespace eng {
namespace {
double Now() {
    if (World* w = World::Current()) return w->unscaledTime();
    using namespace std::chrono;
    return duration<double>(steady_clock::now().time_since_epoch()).count();
}
}  // namespace

void AudioDevice::Record(const std::string& clip, float volume, bool loop, int voice) {
    // A full list drops its oldest 500 in one go, so the costly shift to the front happens once in
    // 500 starts rather than at each one.
    if (history_.size() >= 1000) history_.erase(history_.begin(), history_.begin() + 500);
    history_.push_back({clip, volume, loop, voice});
}

// ---------------------------------------------------------------- null device

int NullAudioDevice::Play(const ClipRef& clip, float volume, bool loop) {
    if (!clip) return 0;
    // Ended one-shots go here, as a device frees its channels; otherwise a long
    // headless run keeps every shot it ever played.
    const double now = Now();
    std::erase_if(voices_, [now](const Voice& v) { return !v.loop && now - v.start >= v.clip->length(); });
    int id = ++next_;
    voices_.push_back({id, clip, volume, loop, now});
    Record(clip->name, volume, loop, id);
    return id;
}

const NullAudioDevice::Voice* NullAudioDevice::Find(int voice) const {
    for (auto& v : voices_)
        if (v.id == voice) return &v;
    return nullptr;
}

void NullAudioDevice::Stop(int voice) {
    std::erase_if(voices_, [&](const Voice& v) { return v.id == voice; });
}

void NullAudioDevice::SetVolume(int voice, float volume) {
    for (auto& v : voices_)
        if (v.id == voice) v.volume = volume;
}

bool NullAudioDevice::IsPlaying(int voice) const {
    const Voice* v = Find(voice);
    // A one-shot of 22050 samples at 44100 Hz lasts 0.5 s: started at 10.0, it counts as playing
    // until just before 10.5. A loop plays until it is stopped.
    return v && (v->loop || Now() - v->start < v->clip->length());
}

float NullAudioDevice::VolumeOf(int voice) const {
    // Find cannot return null here, as IsPlaying has just found the same voice.
    return IsPlaying(voice) ? Find(voice)->volume : -1.0f;
}

int NullAudioDevice::PlayingCount() const {
    int n = 0;
    for (auto& v : voices_)
        if (IsPlaying(v.id)) ++n;
    return n;
}

// ---------------------------------------------------------------- SDL2_mixer

namespace {
constexpr int kRate = 44100;
constexpr int kChannels = 48;

// Voice ids only count up while channels are reused, so an old id cannot stop or change the sound
// that has since taken its channel.
class MixerDevice : public AudioDevice {
public:
    ~MixerDevice() override {
        // The order matters: the channels stop before their chunks are freed, and the chunks go
        // while the library is still open. The sample buffers outlive this body, since members are
        // destroyed after it.
        Mix_HaltChannel(-1);
        for (auto& [clip, c] : chunks_) Mix_FreeChunk(c.chunk);
        Mix_CloseAudio();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
    bool isNull() const override { return false; }
    std::string name() const override { return "SDL2_mixer"; }

    int Play(const ClipRef& clip, float volume, bool loop) override {
        if (!clip) return 0;
        Mix_Chunk* chunk = ChunkOf(clip);
        if (!chunk) return 0;
        int ch = Mix_PlayChannel(-1, chunk, loop ? -1 : 0);
        if (ch < 0) {
            // Every channel busy: a lost one-shot is better than a stall.
            Log::Debug(std::string("audio: no free channel for ") + clip->name);
            return 0;
        }
        // A channel keeps the volume of the sound it played before, so it is set at each start.
        Mix_Volume(ch, ToMix(volume));
        int id = ++next_;
        channelVoice_[ch] = id;
        volume_[ch] = volume;
        Record(clip->name, volume, loop, id);
        return id;
    }
    void Stop(int voice) override {
        int ch = ChannelOf(voice);
        if (ch >= 0) Mix_HaltChannel(ch);
    }
    void StopAll() override { Mix_HaltChannel(-1); }
    void SetVolume(int voice, float volume) override {
        int ch = ChannelOf(voice);
        if (ch < 0) return;
        Mix_Volume(ch, ToMix(volume));
        volume_[ch] = volume;
    }
    float VolumeOf(int voice) const override {
        int ch = ChannelOf(voice);
        return ch >= 0 ? volume_[ch] : -1.0f;
    }
    bool IsPlaying(int voice) const override { return ChannelOf(voice) >= 0; }
    int PlayingCount() const override { return Mix_Playing(-1); }

private:
    struct Chunk {
        std::vector<int16_t> pcm;  // interleaved stereo
        Mix_Chunk* chunk = nullptr;
    };
    // Half volume gives 64 of the mixer's 128; values outside 0 to 1 are clamped, though volume_
    // keeps the number as it was asked for.
    static int ToMix(float v) { return static_cast<int>(std::lround(std::clamp(v, 0.0f, 1.0f) * MIX_MAX_VOLUME)); }
    int ChannelOf(int voice) const {
        // Ids start at 1, and 0 marks a channel not used yet, so 0 must not match one.
        if (voice <= 0) return -1;
        for (int ch = 0; ch < kChannels; ++ch)
            if (channelVoice_[ch] == voice) return Mix_Playing(ch) ? ch : -1;
        return -1;
    }
    // Converts a clip on its first play and returns the same chunk for later ones; null for a clip
    // without samples.
    Mix_Chunk* ChunkOf(const ClipRef& clip) {
        auto it = chunks_.find(clip.get());
        if (it != chunks_.end()) return it->second.chunk;
        Chunk c;
        // Resample to the device rate by nearest sample; our clips are made at 44.1 kHz.
        double step = static_cast<double>(clip->sampleRate) / kRate;
        // A clip at 22050 Hz has step 0.5, so 1000 samples become 2000 frames, each source sample
        // used twice.
        size_t n = static_cast<size_t>(clip->samples.size() / step);
        c.pcm.resize(n * 2);
        for (size_t i = 0; i < n; ++i) {
            float s = clip->samples[std::min(clip->samples.size() - 1, static_cast<size_t>(i * step))];
            auto v = static_cast<int16_t>(std::lround(std::clamp(s, -1.0f, 1.0f) * 32767));
            c.pcm[i * 2] = c.pcm[i * 2 + 1] = v;
        }
        if (c.pcm.empty()) return nullptr;
        // The chunk points into pcm without copying it, so pcm must stay unchanged for as long as
        // the chunk is in use. The length is in bytes, two per value.
        c.chunk = Mix_QuickLoad_RAW(reinterpret_cast<Uint8*>(c.pcm.data()), static_cast<Uint32>(c.pcm.size() * 2));
        keep_.push_back(clip);  // holds the clip so its address stays a unique key
        auto& slot = chunks_[clip.get()];
        // Moving hands over the vector's buffer, so the chunk's pointer stays good; a copy would
        // leave it pointing at freed memory.
        slot = std::move(c);
        return slot.chunk;
    }

    std::map<const AudioClip*, Chunk> chunks_;
    std::vector<ClipRef> keep_;
    int channelVoice_[kChannels] = {};
    float volume_[kChannels] = {};
    int next_ = 0;
};

// Starts out as the null device, so Device has something to return before Open is called.
std::unique_ptr<AudioDevice>& Current() {
    static std::unique_ptr<AudioDevice> d = std::make_unique<NullAudioDevice>();
    return d;
}
}  // namespace

bool Audio::Open(AudioMode mode) {
    // An earlier mixer device is shut down here, before the subsystem is started again.
    Close();
    if (mode == AudioMode::Null) return false;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        Log::Warning(std::string("audio: no audio device (") + SDL_GetError() + "); sounds are silent");
        return false;
    }
    if (Mix_OpenAudioDevice(kRate, AUDIO_S16SYS, 2, 1024, nullptr, 0) != 0) {
        Log::Warning(std::string("audio: no audio device (") + Mix_GetError() + "); sounds are silent");
        // No MixerDevice exists yet to undo the subsystem start in its destructor, so it is undone
        // here.
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    Mix_AllocateChannels(kChannels);
    Current() = std::make_unique<MixerDevice>();
    Log::Info(std::string("audio: playing on ") + (SDL_GetCurrentAudioDriver() ? SDL_GetCurrentAudioDriver() : "?"));
    return true;
}

// Replacing the pointer destroys the old device, and a mixer device closes the library as it goes.
void Audio::Close() { Current() = std::make_unique<NullAudioDevice>(); }

bool Audio::CloseAtExit() {
    if (Device().isNull()) {
        Close();
        return false;
    }
    Mix_HaltChannel(-1);  // silent now: the mixer's thread reads no chunk again
    // The device and its chunks go with the process.
    static_cast<void>(Current().release());
    Current() = std::make_unique<NullAudioDevice>();
    return true;
}

AudioDevice& Audio::Device() { return *Current(); }

}  // namespace eng
