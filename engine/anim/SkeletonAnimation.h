#pragma once
// The skeletal-animation stand-in. Named animations are set on tracks, once or
// looped, and advance by the frame's delta times the component's timeScale and
// the entry's own. There are no bones: the object's sprite is drawn with a
// simple procedural motion chosen by the animation's name (idle bob, attack
// pulse, hit flash, in/out scale, spin, death fade). Durations and timed events
// per animation name are template values (`animations`); unknown names last
// defaultDuration.
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/render/SpriteBook.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/render/Drawable.h"
#include "engine/core/TweenTarget.h"

namespace eng {

struct AnimationEventKey {
    float time = 0;  // seconds into the animation
    std::string name;
};

struct AnimationInfo {
    float duration = 1.0f;
    std::vector<AnimationEventKey> events;
};

struct TrackEntry {
    int track = 0;
    std::string animation;
    bool loop = false;
    float time = 0;          // seconds into the current loop
    float duration = 1.0f;
    float timeScale = 1.0f;  // this entry's speed
    int loopsCompleted = 0;
    bool complete = false;   // a once-entry that reached its end (it holds its last pose)
    // Called each time the entry reaches its end (every loop for looped ones).
    std::function<void(const TrackEntry&)> onComplete;
};

enum class AnimationMotion { Still, Bob, Pulse, Flash, ScaleIn, ScaleOut, Spin, Fade };

// The motion an animation name gets ("idle" bobs, "attack"/"gun"/"shot" pulse, ...).
AnimationMotion MotionOf(const std::string& animation);

class SkeletonAnimation : public Behaviour<SkeletonAnimation>, public Drawable, public TweenColorTarget {
public:
    SkeletonAnimation() = default;
    // A copy has the settings and what plays, not the listeners or completion
    // handlers: those belong to whoever subscribed on the original.
    SkeletonAnimation(const SkeletonAnimation& o);

    std::string sprite;            // the sprite book name drawn as the body
    Color color = Color::white();  // the skeleton's colour and alpha
    float timeScale = 1.0f;
    bool flipX = false;
    float defaultDuration = 1.0f;
    std::map<std::string, AnimationInfo> animations;
    // Set at wake, as the editor's starting animation.
    std::string startingAnimation;
    bool startingLoop = true;

    // Any entry's completion, and the timed events of every track.
    Event<const TrackEntry&> Complete;
    Event<const TrackEntry&, const std::string&> OnEvent;

    // Replaces what plays on the track and starts at its beginning.
    TrackEntry* SetAnimation(int track, const std::string& name, bool loop);
    // Queues an animation to start after the current one ends (or after delay seconds).
    TrackEntry* AddAnimation(int track, const std::string& name, bool loop, float delay = 0);
    TrackEntry* GetCurrent(int track);
    const TrackEntry* GetCurrent(int track) const;
    void ClearTrack(int track);
    void ClearTracks();
    // Advances every track by dt seconds before the speeds are applied.
    void Advance(float dt);
    void SetColor(Color c) { color = c; }
    float alpha() const { return color.a; }
    void SetAlpha(float a) { color.a = a; }

    // The procedural pose now: offset (world units), scale factor, rotation, white flash 0..1, alpha factor.
    struct Pose {
        Vector2 offset;
        float scale = 1, rotation = 0, flash = 0, alpha = 1;
    };
    Pose CurrentPose() const;

    void Awake() override;
    void Update() override;
    void Draw(RenderContext& ctx) override;
    Color GetTweenColor() const override { return color; }
    void SetTweenColor(Color c) override { color = c; }

private:
    SpriteLookup lookup_;  // the drawn sprite, looked up once
    struct Queued {
        TrackEntry entry;
        float delay;
    };
    TrackEntry Make(int track, const std::string& name, bool loop) const;
    void Step(TrackEntry& e, float dt);
    std::map<int, TrackEntry> tracks_;
    std::map<int, std::vector<Queued>> queue_;
    float clock_ = 0;
    // Bumped whenever an entry is replaced or removed, so a step notices that
    // a callback changed the track under it.
    uint64_t generation_ = 0;
};

}  // namespace eng
