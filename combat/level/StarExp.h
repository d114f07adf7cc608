#pragma once
// An experience star left by a killed enemy. Once the wave has ended it
// waits 1 s, then flies to the ship, speeding up; touching the ship gives
// its experience (and as many coins) once.
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/core/Routine.h"

namespace eng {
class Collider2D;
class GameObject;
}  // namespace eng

class StarExp : public eng::Behaviour<StarExp> {
public:
    static constexpr const char* PlayerTag = "Player";
    // The template every star is copied from (set by the run scene).
    static inline eng::Handle<eng::GameObject> starTemplate;

    eng::Handle<eng::GameObject> player;
    float randomScale = 1;
    bool allowMove = false;
    eng::Handle<eng::Collider2D> col;
    float exp = 0;
    float speed = 10;
    float speedIncrease = 0;

    // A copy of the template at `at` worth `value` (the dropping enemy has
    // counted it in the registry). nullptr without a template.
    static StarExp* Drop(eng::Vector3 at, float rotation, float value);

    void OnEnable() override;
    void Start() override;
    void Update() override;
    void OnTriggerEnter2D(eng::Collider2D* other) override;
    void RemapReferences(const eng::CloneMap& map) override;

    bool collected() const { return collected_; }

private:
    eng::Routine WaitForWaveEnd();
    bool collected_ = false;
};
