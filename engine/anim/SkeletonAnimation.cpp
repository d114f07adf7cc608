/*
 * Plays named animations on numbered tracks and shows them by moving, scaling, turning, fading or
 * flashing a single sprite. SetAnimation replaces a track at once and AddAnimation queues a
 * follow-up. Each Update steps the tracks in number order, raising timed events and completion
 * callbacks, and Draw turns the time of one track into a pose. Callbacks may change the tracks
 * while they are being stepped, so generation_ counts such changes and Step compares it after each
 * event handler.
 */
#include "engine/anim/SkeletonAnimation.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/render/SpriteBook.h"

namespace eng {

namespace {
bool Has(const std::string& s, const char* part) { return s.find(part) != std::string::npos; }
}  // namespace

// Picks the motion from words in the name, ignoring case. The first match wins, so the order of
// the tests matters: "Attack_Hit" contains both "hit" and "attack" and gives Flash.
AnimationMotion MotionOf(const std::string& a) {
    std::string s = a;
    // Takes unsigned char because std::tolower is undefined for negative values other than EOF.
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    if (Has(s, "hit") || Has(s, "hurt") || Has(s, "damage")) return AnimationMotion::Flash;
    if (Has(s, "die") || Has(s, "dead") || Has(s, "death")) return AnimationMotion::Fade;
    if (Has(s, "attack") || Has(s, "gun") || Has(s, "shot") || Has(s, "shoot") || Has(s, "fire") || Has(s, "mechanical"))
        return AnimationMotion::Pulse;
    if (Has(s, "spin") || Has(s, "rung") || Has(s, "rotate")) return AnimationMotion::Spin;
    // "in" must match the whole name, since as a part it would also match names such as "walking".
    if (s == "in" || Has(s, "appear") || Has(s, "show") || Has(s, "open")) return AnimationMotion::ScaleIn;
    if (s == "out" || Has(s, "disappear") || Has(s, "hide") || Has(s, "close")) return AnimationMotion::ScaleOut;
    if (Has(s, "idle") || Has(s, "look")) return AnimationMotion::Bob;
    // Names with no known word still get a gentle motion.
    return AnimationMotion::Bob;
}

SkeletonAnimation::SkeletonAnimation(const SkeletonAnimation& o)
    : Behaviour<SkeletonAnimation>(o),
      Drawable(o),
      TweenColorTarget(o),
      sprite(o.sprite),
      color(o.color),
      timeScale(o.timeScale),
      flipX(o.flipX),
      defaultDuration(o.defaultDuration),
      animations(o.animations),
      startingAnimation(o.startingAnimation),
      startingLoop(o.startingLoop),
      tracks_(o.tracks_),
      queue_(o.queue_),
      clock_(o.clock_) {
    // The copy keeps its place in each animation but drops the callbacks, which were set for the
    // source object and would otherwise fire for the copy as well. OnEvent and Complete are left
    // out of the list above for the same effect.
    for (auto& [id, e] : tracks_) e.onComplete = nullptr;
    for (auto& [id, q] : queue_)
        for (auto& item : q) item.entry.onComplete = nullptr;
}

void SkeletonAnimation::Awake() {
    // Tracks that were copied or set earlier go on playing instead of being restarted.
    if (!startingAnimation.empty() && tracks_.empty()) SetAnimation(0, startingAnimation, startingLoop);
}

TrackEntry SkeletonAnimation::Make(int track, const std::string& name, bool loop) const {
    TrackEntry e;
    e.track = track;
    e.animation = name;
    e.loop = loop;
    auto it = animations.find(name);
    // An unknown name still plays, for defaultDuration. The lower bound keeps the later divisions
    // by duration away from zero.
    e.duration = std::max(1e-3f, it != animations.end() ? it->second.duration : defaultDuration);
    return e;
}

TrackEntry* SkeletonAnimation::SetAnimation(int track, const std::string& name, bool loop) {
    ++generation_;
    // Replacing a track drops its queue, so follow-ups must be added after this call: set
    // "attack", then add "idle" with delay 0, and idle follows once attack has ended.
    queue_.erase(track);
    tracks_[track] = Make(track, name, loop);
    return &tracks_[track];
}

TrackEntry* SkeletonAnimation::AddAnimation(int track, const std::string& name, bool loop, float delay) {
    if (!tracks_.count(track)) {
        if (delay <= 0) return SetAnimation(track, name, loop);
    }
    auto& q = queue_[track];
    q.push_back({Make(track, name, loop), delay});
    // Points at the waiting entry. When its turn comes the entry is moved into the track, and from
    // then on GetCurrent gives the live one.
    return &q.back().entry;
}

TrackEntry* SkeletonAnimation::GetCurrent(int track) {
    auto it = tracks_.find(track);
    return it == tracks_.end() ? nullptr : &it->second;
}

const TrackEntry* SkeletonAnimation::GetCurrent(int track) const {
    auto it = tracks_.find(track);
    return it == tracks_.end() ? nullptr : &it->second;
}

void SkeletonAnimation::ClearTrack(int track) {
    ++generation_;
    tracks_.erase(track);
    queue_.erase(track);
}

void SkeletonAnimation::ClearTracks() {
    ++generation_;
    tracks_.clear();
    queue_.clear();
}

void SkeletonAnimation::Update() { Advance(Time::deltaTime()); }

void SkeletonAnimation::Advance(float dt) {
    clock_ += dt * timeScale;
    // Callbacks may add, replace or clear tracks: find the next track by number
    // each time rather than holding an iterator.
    for (auto it = tracks_.begin(); it != tracks_.end();) {
        const int id = it->first;
        Step(it->second, dt * timeScale);
        // A track added by a callback is stepped in this same pass if its number is higher than
        // id, otherwise from the next pass on.
        it = tracks_.upper_bound(id);
    }
}

void SkeletonAnimation::Step(TrackEntry& entry, float dt) {
    const int track = entry.track;
    float step = dt * entry.timeScale;
    // A queued follow-up starts after its delay, or (delay 0) when this entry ends.
    auto q = queue_.find(track);
    if (q != queue_.end() && !q->second.empty()) {
        Queued& next = q->second.front();
        bool due = entry.complete;
        // Only the front of the queue counts down, at the speed of the running entry. A positive
        // delay can cut that entry short; with delay 0 the follow-up waits for complete.
        if (next.delay > 0) {
            next.delay -= step;
            due = next.delay <= 0;
        }
        if (due) {
            TrackEntry e = std::move(next.entry);
            q->second.erase(q->second.begin());
            ++generation_;
            // The new entry starts at its own time; what is left of this step is not carried over.
            entry = std::move(e);
            return;
        }
    }
    if (entry.complete) return;
    // A follow-up with delay 0 ends a looping entry at the close of its current pass. One with a
    // positive delay lets it loop until the delay runs out.
    const bool queuedNext = q != queue_.end() && !q->second.empty() && q->second.front().delay <= 0;
    // Copied because a handler may replace the entry that holds the name.
    const std::string name = entry.animation;
    const uint64_t gen = generation_;
    // Handlers may replace or clear this track (entry then refers to another
    // entry, or to nothing): after each one, stop unless the track is untouched.
    auto fireEvents = [&](float from, float to) {
        auto it = animations.find(name);
        if (it == animations.end()) return true;
        for (size_t k = 0; k < it->second.events.size(); ++k) {
            const AnimationEventKey& ev = it->second.events[k];
            // The range includes from but not to, so an event on the border between two steps
            // fires in the later one and not twice.
            if (ev.time >= from && ev.time < to) {
                const std::string evName = ev.name;
                TrackEntry copy = entry;
                OnEvent.Raise(copy, evName);
                if (generation_ != gen) return false;
                // The handler may also have changed the animation table, so the old iterator is
                // not reused.
                it = animations.find(name);
                if (it == animations.end()) return true;
            }
        }
        return true;
    };
    const float before = entry.time;
    const float after = before + step;
    if (after < entry.duration) {
        if (fireEvents(before, after)) entry.time = after;
        return;
    }
    // The small addition lets an event placed exactly at the end fire as well.
    if (!fireEvents(before, entry.duration + 1e-6f)) return;
    if (entry.loop && !queuedNext) {
        // With duration 1, time 0.9 and step 0.3, after is 1.2: events from 0.9 to the end fire,
        // loops is 1, time becomes 0.2, and events from 0 up to 0.2 fire next.
        int loops = static_cast<int>(after / entry.duration);
        entry.time = std::fmod(after, entry.duration);
        entry.loopsCompleted += loops;
        if (!fireEvents(0, entry.time)) return;
    } else {
        // A finished entry stays on its track at full time, so its last pose holds: a Fade stays
        // invisible.
        entry.time = entry.duration;
        entry.complete = true;
        entry.loopsCompleted += 1;
    }
    // Callbacks may replace the entry: copy what they need first.
    TrackEntry done = entry;
    // Runs at the end of a looping pass too, not only when an entry finishes. Complete is raised
    // from the copy, even if the callback cleared the track.
    if (done.onComplete) done.onComplete(done);
    Complete.Raise(done);
}

SkeletonAnimation::Pose SkeletonAnimation::CurrentPose() const {
    Pose p;
    const TrackEntry* e = GetCurrent(0);
    if (!e) {
        // Without track 0 the lowest-numbered track decides the pose; with no tracks the default
        // pose is used.
        if (!tracks_.empty()) e = &tracks_.begin()->second;
        else return p;
    }
    float t = Mathf::Clamp01(e->time / e->duration);
    float phase = 2 * kPi * t;
    switch (MotionOf(e->animation)) {
        case AnimationMotion::Still:
            break;
        case AnimationMotion::Bob:
            // Both sines are zero at t = 0 and t = 1, so a loop joins without a jump.
            p.offset.y = std::sin(phase) * 0.06f;
            p.scale = 1 + std::sin(phase * 2) * 0.015f;
            break;
        case AnimationMotion::Pulse:
            // Peaks halfway, at scale 1.12 and flash 0.25, and is back to normal at the end.
            p.scale = 1 + 0.12f * std::sin(kPi * t);
            p.flash = 0.25f * std::sin(kPi * t);
            break;
        case AnimationMotion::Flash:
            p.flash = 1 - t;
            p.offset.x = std::sin(phase * 4) * 0.03f * (1 - t);
            break;
        case AnimationMotion::ScaleIn:
            // Grows fast and then settles: at t = 0.5 the scale is already 0.75 while alpha is
            // 0.5.
            p.scale = 1 - (1 - t) * (1 - t);
            p.alpha = t;
            break;
        case AnimationMotion::ScaleOut:
            p.scale = 1 - t * t;
            p.alpha = 1 - t;
            break;
        case AnimationMotion::Spin:
            p.rotation = -360.0f * t;
            break;
        case AnimationMotion::Fade:
            p.scale = 1 + 0.3f * t;
            p.alpha = 1 - t;
            p.flash = 0.5f * (1 - t);
            break;
    }
    return p;
}

void SkeletonAnimation::Draw(RenderContext& ctx) {
    const Sprite* s = lookup_.Get(sprite);
    if (!s || color.a <= 0) return;
    Pose p = CurrentPose();
    const Transform& t = transform();
    Vector3 sc = t.lossyScale();
    Vector2 scale{sc.x * p.scale, sc.y * p.scale};
    float rot = t.rotation() + p.rotation;
    // The offset follows the object's scale and rotation but not the pose's own spin, so a
    // spinning sprite stays in place.
    Vector2 pos = Vector2(t.position()) + Mathf::Rotate({p.offset.x * sc.x, p.offset.y * sc.y}, t.rotation());
    Color c = color.WithAlpha(color.a * p.alpha);
    ctx.DrawSprite(*s, pos, rot, scale, c, flipX, false, BlendMode::Alpha);
    // The flash is a second, additive white pass over the same sprite. Its strength includes c.a,
    // so it fades along with the body: at full alpha a flash of 0.25 is drawn at 0.2.
    if (p.flash > 0.01f)
        ctx.DrawSprite(*s, pos, rot, scale, Color::white().WithAlpha(c.a * p.flash * 0.8f), flipX, false,
                       BlendMode::Additive);
}

}  // namespace eng
