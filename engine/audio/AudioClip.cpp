/*
 * Keeps named clips in one registry behind a mutex and makes those registered as functions when
 * they are first needed. Find, FindReady and the worker thread all go through Make, which lets one
 * thread at a time make a given name and releases the lock while the maker runs. Find waits for a
 * clip that another thread has under way, while FindReady reports it as pending.
 * SynthesizeInBackground fills a queue for the worker, and StopBackground joins it and clears what
 * is left.
 */
#include "engine/audio/AudioClip.h"

#include <algorithm>
#include <condition_variable>
#include <map>
#include <mutex>
#include <set>
#include <thread>

#include "engine/core/Log.h"

namespace eng {
namespace {
// The mutex guards everything here but the thread object, which only SynthesizeInBackground and
// StopBackground touch.
struct Registry {
    std::mutex mu;
    std::condition_variable made;  // a clip finished, or the worker stopped
    std::map<std::string, ClipRef> clips;
    std::map<std::string, std::function<AudioClip()>> makers;
    std::set<std::string> missing;
    std::set<std::string> making;  // being made now, by whichever thread
    std::vector<std::string> queue;  // the worker's, in order
    bool background = false;  // the worker runs (or has clips queued)
    bool stop = false;
    std::thread worker;
};
Registry& R() {
    static Registry r;
    return r;
}

// With the lock held: the clip if made; otherwise makes it on this thread,
// unless another is making it (then waits, or returns nullptr when !wait).
ClipRef Make(std::unique_lock<std::mutex>& lock, const std::string& name, bool wait, bool& pending) {
    Registry& r = R();
    // Starts over after each wait or queue change, since the maps may have changed while the lock
    // was released.
    for (;;) {
        if (auto it = r.clips.find(name); it != r.clips.end()) return it->second;
        auto m = r.makers.find(name);
        if (m == r.makers.end()) return nullptr;
        // Being queued counts only while the worker runs. A clip neither queued nor under way is
        // made on the calling thread, even when wait is false.
        const bool queued = r.background && std::find(r.queue.begin(), r.queue.end(), name) != r.queue.end();
        if (r.making.count(name) || (queued && !wait)) {
            if (!wait) {
                pending = true;
                return nullptr;
            }
            if (!r.making.count(name)) {
                // Queued but not started: make it here instead of waiting in line.
                r.queue.erase(std::find(r.queue.begin(), r.queue.end(), name));
                continue;
            }
            r.made.wait(lock);
            continue;
        }
        // A copy, because Register may replace or erase the map's entry while the lock is
        // released.
        auto make = m->second;
        r.making.insert(name);
        // Synthesis runs unlocked so other names stay available meanwhile; the mark in making
        // keeps a second thread from starting this one.
        lock.unlock();
        AudioClip c = make();
        lock.lock();
        r.making.erase(name);
        c.name = name;
        auto ref = std::make_shared<const AudioClip>(std::move(c));
        // A registration meanwhile replaced the maker: keep the newer one's clip instead.
        if (r.makers.count(name)) r.clips[name] = ref;
        r.made.notify_all();
        return ref;
    }
}

void WorkerLoop() {
    Registry& r = R();
    std::unique_lock lock(r.mu);
    // The stop flag is looked at between clips, so a clip under way is finished first.
    while (!r.stop && !r.queue.empty()) {
        const std::string name = r.queue.front();
        r.queue.erase(r.queue.begin());
        bool pending = false;
        Make(lock, name, true, pending);
    }
    r.background = false;
    r.made.notify_all();
}
}  // namespace

void AudioClips::Register(AudioClip clip) {
    std::lock_guard lock(R().mu);
    // Copied before the clip is moved from, as it is the key for both maps.
    std::string name = clip.name;
    R().makers.erase(name);
    R().clips[name] = std::make_shared<const AudioClip>(std::move(clip));
}

void AudioClips::Register(const std::string& name, std::function<AudioClip()> make) {
    std::lock_guard lock(R().mu);
    // Drops the made clip so the next request runs the new maker. Holders of the old ClipRef keep
    // their sound.
    R().clips.erase(name);
    R().makers[name] = std::move(make);
}

ClipRef AudioClips::Find(const std::string& name) {
    std::unique_lock lock(R().mu);
    bool pending = false;
    if (ClipRef c = Make(lock, name, true, pending)) return c;
    if (!name.empty() && R().missing.insert(name).second) Log::Warning("audio: no clip named '" + name + "'");
    return nullptr;
}

ClipRef AudioClips::FindReady(const std::string& name, bool& pending) {
    pending = false;
    std::unique_lock lock(R().mu);
    if (ClipRef c = Make(lock, name, false, pending)) return c;
    // A pending clip is not missing, so it is not logged. The set insert succeeds once per name,
    // which limits the warning to one.
    if (!pending && !name.empty() && R().missing.insert(name).second)
        Log::Warning("audio: no clip named '" + name + "'");
    return nullptr;
}

void AudioClips::SynthesizeInBackground(const std::vector<std::string>& first) {
    // The previous worker must be joined first: assigning to a std::thread that is still joinable
    // ends the program.
    StopBackground();
    Registry& r = R();
    std::lock_guard lock(r.mu);
    r.queue.clear();
    // With makers a, b and c, c already made and b asked for first, the queue becomes b, a. Names
    // without a maker are skipped.
    for (const std::string& n : first)
        if (r.makers.count(n) && !r.clips.count(n)) r.queue.push_back(n);
    for (auto& [n, m] : r.makers)
        if (!r.clips.count(n) && std::find(r.queue.begin(), r.queue.end(), n) == r.queue.end())
            r.queue.push_back(n);
    if (r.queue.empty()) return;
    r.stop = false;
    r.background = true;
    r.worker = std::thread(WorkerLoop);
}

void AudioClips::StopBackground() {
    Registry& r = R();
    {
        std::lock_guard lock(r.mu);
        r.stop = true;
    }
    // Joined without the lock, since the worker needs it to finish its clip and leave. A worker
    // that ran out of clips is still joinable and is joined here too.
    if (r.worker.joinable()) r.worker.join();
    std::lock_guard lock(r.mu);
    r.queue.clear();
    r.background = false;
    r.stop = false;
}

bool AudioClips::Has(const std::string& name) {
    std::lock_guard lock(R().mu);
    return R().clips.count(name) > 0 || R().makers.count(name) > 0;
}

std::vector<std::string> AudioClips::Names() {
    std::lock_guard lock(R().mu);
    std::vector<std::string> out;
    for (auto& [n, c] : R().clips) out.push_back(n);
    // A made clip keeps its maker, so names already listed from clips are skipped to avoid
    // duplicates.
    for (auto& [n, m] : R().makers)
        if (!R().clips.count(n)) out.push_back(n);
    return out;
}

}  // namespace eng
