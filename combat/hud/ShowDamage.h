#pragma once
// Floating numbers over the run: damage, heals and special hits, styled by
// kind (DamageNumberStyle), rising and fading over `duration`. The numbers
// are pooled copies of `sampleLabel`: hits come by the hundred.
#include <vector>

#include "combat/hud/DamageNumberStyle.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"

namespace eng {
class Camera;
class GameObject;
}  // namespace eng

class ShowDamage : public eng::Behaviour<ShowDamage> {
public:
    static inline eng::Handle<ShowDamage> Instance;

    // A template with a Label, a TweenPosition and a TweenAlpha.
    eng::Handle<eng::GameObject> sampleLabel;
    eng::Vector2 moveAmount{60, 90};  // horizontal spread and rise, reference pixels
    float duration = 1.0f;
    eng::Handle<eng::Camera> gameMainCamera;
    int manualWidth = 1920;
    int manualHeight = 1080;

    void Awake() override;
    void OnDestroy() override;
    void Update() override;

    // A loss's number over the world position, styled by its kind.
    void OnTakeDamage(Damage loss, eng::Vector3 worldPosition);
    // A heal's number over the world position.
    void OnHeal(float amount, eng::Vector3 worldPosition);
    void Show(int damage, eng::Vector2 position, const hud::HitKind& kind);

    // Numbers still up (one whose label was destroyed elsewhere counts until its time).
    size_t liveNumbers() const { return live_.size() - head_; }

private:
    struct Live {
        eng::Handle<eng::GameObject> label;
        double until;
    };
    void Expire(Live& n);
    void ShowAt(float amount, eng::Vector3 worldPosition, const hud::HitKind& kind);
    // Oldest first from head_. Numbers shown with one duration end in the
    // order they came, so a frame looks only at the front; a changed duration
    // makes the list unordered until it empties, and then every number is looked at.
    std::vector<Live> live_;
    size_t head_ = 0;
    bool ordered_ = true;
};
