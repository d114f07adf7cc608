#pragma once
// The persistent scene fader: every change of scene after start-up goes
// through Loading::Instance()->LoadScene(name). It covers the screen with a
// two-sided fade, loads the scene in the background with its activation held
// back, switches once the load reached 0.9 and the 1 s fade-in is over, and
// uncovers the screen 1 s later (the centre image first, the sides 0.1 s after).
//
// The fader's waits run in game time, so a caller that may have stopped time
// sets the time scale back to 1 before asking (the scenes also set it to 1 when
// they wake); while the time scale is 0 the cover holds and nothing switches.
//
// A second LoadScene while one is under way, or an unknown scene name, is
// logged and changes nothing.
#include <functional>
#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/World.h"
#include "engine/ui/Tween.h"

class Loading : public eng::Behaviour<Loading> {
public:
    static Loading* Instance() { return instance_.Get(); }

    eng::Handle<eng::TweenPosition> leftBgTweenPosition;
    eng::Handle<eng::TweenPosition> rightBgTweenPosition;
    eng::Handle<eng::TweenAlpha> leftBgTweenAlpha;
    eng::Handle<eng::TweenAlpha> rightBgTweenAlpha;
    eng::Handle<eng::TweenAlpha> imageCenterTweenAlpha;
    eng::Handle<eng::TweenScale> imageCenterTweenScale;
    eng::Handle<eng::GameObject> tween;  // the fade overlay's root
    bool isDone = false;                 // the fade-in has finished

    static constexpr float kFadeInSeconds = 1.0f;
    static constexpr float kHoldSeconds = 1.0f;
    static constexpr float kCenterLeadSeconds = 0.1f;
    static constexpr float kFadeOutSeconds = 1.0f;
    static constexpr float kReadyProgress = 0.9f;

    void Awake() override;
    void LoadScene(const std::string& sceneName);
    // From the request until the fade-out has ended.
    bool busy() const;

    void RemapReferences(const eng::CloneMap& map) override;

    // Where the background loads come from; empty: the scene manager. Tests
    // put a recorder in front to hold a load back.
    using SceneLoader = std::function<std::shared_ptr<eng::SceneLoad>(const std::string&)>;
    static inline SceneLoader sceneLoader;

private:
    eng::Routine LoadRoutine(std::string sceneName, std::function<void()> onComplete);
    eng::Routine FadeIn(std::function<void()> onComplete);
    eng::Routine FadeOut(std::function<void()> onComplete);

    eng::RoutineHandle routine_;
    static inline eng::Handle<Loading> instance_;
};
