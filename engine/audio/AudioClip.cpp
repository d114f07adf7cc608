#include "engine/audio/AudioClip.h"

#include <map>
#include <mutex>
#include <set>

#include "engine/core/Log.h"

namespace eng {
namespace {
struct Registry {
    std::mutex mu;
    std::map<std::string, ClipRef> clips;
    std::map<std::string, std::function<AudioClip()>> makers;
    std::set<std::string> missing;
};
Registry& R() {
    static Registry r;
    return r;
}
}  // namespace

void AudioClips::Register(AudioClip clip) {
    std::lock_guard lock(R().mu);
    std::string name = clip.name;
    R().makers.erase(name);
    R().clips[name] = std::make_shared<const AudioClip>(std::move(clip));
}

void AudioClips::Register(const std::string& name, std::function<AudioClip()> make) {
    std::lock_guard lock(R().mu);
    R().clips.erase(name);
    R().makers[name] = std::move(make);
}

ClipRef AudioClips::Find(const std::string& name) {
    std::lock_guard lock(R().mu);
    auto it = R().clips.find(name);
    if (it != R().clips.end()) return it->second;
    if (auto m = R().makers.find(name); m != R().makers.end()) {
        AudioClip c = m->second();
        c.name = name;
        auto ref = std::make_shared<const AudioClip>(std::move(c));
        R().clips[name] = ref;
        return ref;
    }
    if (!name.empty() && R().missing.insert(name).second) Log::Warning("audio: no clip named '" + name + "'");
    return nullptr;
}

bool AudioClips::Has(const std::string& name) {
    std::lock_guard lock(R().mu);
    return R().clips.count(name) > 0 || R().makers.count(name) > 0;
}

std::vector<std::string> AudioClips::Names() {
    std::lock_guard lock(R().mu);
    std::vector<std::string> out;
    for (auto& [n, c] : R().clips) out.push_back(n);
    for (auto& [n, m] : R().makers)
        if (!R().clips.count(n)) out.push_back(n);
    return out;
}

}  // namespace eng
