#pragma once
// The wave-exit portal and the fade between waves: flying into the portal
// fades to black and back (0.5 s each), then the next wave starts.
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"

#include <functional>

namespace eng {
class GameObject;
class Collider2D;
class TweenScale;
class Widget;
}  // namespace eng

class LoadWave : public eng::Behaviour<LoadWave> {
public:
    static inline eng::Handle<LoadWave> Instance;

    eng::Handle<eng::GameObject> loadWavePrefab;  // scene: the portal template
    eng::Handle<eng::Widget> bgSprite;            // scene: the full-screen fade
    eng::Handle<eng::GameObject> loadWave;        // the portal on screen

    void Awake() override;
    void OnDestroy() override;

    void SpawnLoad(eng::Vector3 position);
    void FadeInOut(bool skipFadeIn);
    eng::Routine FadeOut(float time, std::function<void()> done);
    eng::Routine FadeIn(float time, std::function<void()> done);

private:
    void SetFade(float alpha);
};

// On the portal template: the player flying in starts the fade.
class BlackHole : public eng::Behaviour<BlackHole> {
public:
    eng::Handle<eng::Collider2D> col;
    eng::Handle<eng::TweenScale> tweenScale;
    bool tutorial = false;  // scene

    void OnTriggerEnter2D(eng::Collider2D* other) override;
    void ChangeScale(bool show);
    // The collider and the tween are the portal's own: a copy points at its own.
    void RemapReferences(const eng::CloneMap& map) override;
};

// The banner "Wave N" that opens every wave.
class WaveController : public eng::Behaviour<WaveController> {
public:
    eng::Handle<eng::GameObject> waveLabelPrefab;  // scene: carries a Label
    eng::Handle<eng::GameObject> wave;             // the banner on screen

    void Show();
};
