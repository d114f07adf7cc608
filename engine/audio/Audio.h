#pragma once
// The audio device: SDL2_mixer when a device opens, otherwise (headless, or no
// device) the null device, which plays nothing but keeps the same voices and
// a history of what was started, so tests can check what was heard.
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"

namespace eng {

class AudioDevice {
public:
    virtual ~AudioDevice() = default;
    virtual bool isNull() const = 0;
    virtual std::string name() const = 0;
    // Starts a clip on a voice of its own; 0 when it cannot play.
    virtual int Play(const ClipRef& clip, float volume, bool loop) = 0;
    virtual void Stop(int voice) = 0;
    virtual void StopAll() = 0;
    virtual void SetVolume(int voice, float volume) = 0;
    virtual float VolumeOf(int voice) const = 0;  // -1 when the voice is not playing
    virtual bool IsPlaying(int voice) const = 0;
    virtual int PlayingCount() const = 0;

    struct Played {
        std::string clip;
        float volume;
        bool loop;
        int voice;
    };
    // Every start, oldest first (the last 1000).
    const std::vector<Played>& history() const { return history_; }
    void ClearHistory() { history_.clear(); }

protected:
    void Record(const std::string& clip, float volume, bool loop, int voice);

private:
    std::vector<Played> history_;
};

// Voices end by the clock of the current world (unscaled time), as a real device's would.
class NullAudioDevice : public AudioDevice {
public:
    bool isNull() const override { return true; }
    std::string name() const override { return "null"; }
    int Play(const ClipRef& clip, float volume, bool loop) override;
    void Stop(int voice) override;
    void StopAll() override { voices_.clear(); }
    void SetVolume(int voice, float volume) override;
    float VolumeOf(int voice) const override;
    bool IsPlaying(int voice) const override;
    int PlayingCount() const override;
    // Voices held, the ended ones included until the next start drops them.
    size_t voiceCount() const { return voices_.size(); }

private:
    struct Voice {
        int id;
        ClipRef clip;
        float volume;
        bool loop;
        double start;
    };
    const Voice* Find(int voice) const;
    std::vector<Voice> voices_;
    int next_ = 0;
};

enum class AudioMode { Null, Device };

class Audio {
public:
    // Opens the device for the mode; a device that will not open falls back to
    // the null device (logged). Returns true when a real device is in use.
    static bool Open(AudioMode mode);
    static void Close();  // back to a fresh null device
    // For the process's last moments: silences the device at once and leaves
    // it to the system to reclaim, since a close waits for the sound library's
    // thread to drain two buffers (50-70 ms). Afterwards the null device is in
    // use, and the audio subsystem must not be shut down (SDL_Quit would close
    // the device and wait after all). Returns true when a real device was left.
    static bool CloseAtExit();
    static AudioDevice& Device();
    static bool usingNull() { return Device().isNull(); }
};

}  // namespace eng
