#pragma once
// Sound data and the named clips. Clips are mono samples in [-1, 1]; the art
// layer synthesises them at start-up and registers them here by name.
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace eng {

struct AudioClip {
    std::string name;
    int sampleRate = 44100;
    std::vector<float> samples;
    float length() const { return sampleRate > 0 ? static_cast<float>(samples.size()) / sampleRate : 0.0f; }
};

using ClipRef = std::shared_ptr<const AudioClip>;

class AudioClips {
public:
    // A later registration of a name replaces the earlier one.
    static void Register(AudioClip clip);
    // A clip made the first time it is asked for (synthesis costs start-up time).
    static void Register(const std::string& name, std::function<AudioClip()> make);
    // nullptr (logged once per name) for an unknown name. A clip not made yet
    // is made now (or, while the background synthesis has it, waited for).
    static ClipRef Find(const std::string& name);
    // As Find, but never waits: while the background synthesis has not made
    // the clip yet, nullptr with pending set, so a sound can start when ready.
    static ClipRef FindReady(const std::string& name, bool& pending);

    // Makes every registered clip on a worker thread, those named first in
    // that order, so the first frame need not wait for synthesis.
    static void SynthesizeInBackground(const std::vector<std::string>& first = {});
    // Stops after the clip under way and joins; what is left is made on demand.
    static void StopBackground();
    static bool Has(const std::string& name);
    static std::vector<std::string> Names();
};

}  // namespace eng
