#pragma once
// The edge diver: it appears on a random screen edge, locks the ship's
// position, dives that way with its trail on and fires timeToShot into the
// dive; out of sight, it picks a new edge. In `once` mode it starts at its
// template point, flies straight and leaves play once out of sight.
#include "enemies/kinds/EnemySteps.h"

class Enemy012 : public BotKind<Enemy012, EnemySteps> {
public:
    static constexpr const char* kKind = "Enemy012";
    bool allowChangePosition = false;
    bool allowMove = false;
    bool once = false;                            // template
    eng::Handle<eng::GameObject> impactFxPrefab;  // template
    eng::Handle<eng::GameObject> trailFx;         // template
    eng::Vector3 tempPosition;                    // template: the start point in `once` mode
    eng::Vector2 newPos, newMovePos, moveDir;

    void Start() override;
    void OnTriggerEnter2D(eng::Collider2D* other) override;
    void RemapReferences(const eng::CloneMap& map) override;

    // A point on edge `side` of the screen: 0 left, 1 right, 2 bottom, 3 top.
    eng::Vector2 EdgePoint(int side) const;

protected:
    void Tick(float dt) override;

private:
    eng::Routine QuickShot();
    eng::Routine GetNewPos();
    void Trail(bool on);
};
