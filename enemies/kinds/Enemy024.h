#pragma once
// Carrier: launches an Enemy009 walker every timeToSpawnChild seconds, pause
// or not; neither moves by itself nor fires. A launch that would put more
// than kMaxLiveChildren of its walkers in play is skipped, so a carrier left
// alive cannot flood the field and hold its wave open for ever.
#include <array>

#include "enemies/kinds/EnemySteps.h"

class Enemy024 : public BotKind<Enemy024, EnemySteps> {
public:
    static constexpr const char* kKind = "Enemy024";
    static constexpr int kMaxLiveChildren = 3;
    eng::Handle<eng::GameObject> childPrefab;  // scene: must carry an Enemy009
    float timeToSpawnChild = 0.0f;

    int LiveChildren() const;

    void Start() override;

protected:
    void Tick(float dt) override;

private:
    std::array<eng::Handle<Bot>, kMaxLiveChildren> children_;
};
