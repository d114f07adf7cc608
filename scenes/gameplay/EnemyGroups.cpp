// The formation templates that are groups: an invisible carrier that spawns
// its kind's template as members and moves them as a body. The member
// templates keep their kinds' names (and so their guns); the carriers take
// their places among the formation templates.
#include <cmath>
#include <string>
#include <vector>

#include "enemies/groups/Enemy006Parent.h"
#include "enemies/groups/Enemy021Parent.h"
#include "enemies/groups/Enemy024Parent.h"
#include "enemies/groups/RotateWave.h"
#include "enemies/groups/Transfigure.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/Tween.h"
#include "scenes/gameplay/EnemyData.h"

namespace scenes {
namespace {

// Tuning of the carriers, one row per group template.
struct GroupTuning {
    int members;
    float radius;      // ring and carrier places: distance from the centre
    float spinSeconds;  // one full turn
    float speed;       // wandering carriers, units per second
    float firstLeg;    // corner tours: seconds of the leg onto the screen
    float timeToMove;  // corner tours: wait before each further leg
    float timeToChange;  // regrouping blocks: layout period
};
constexpr GroupTuning kRing{6, 2.2f, 5.0f, 3.5f, 0, 0, 0};           // template 1
constexpr GroupTuning kCornerRing{3, 1.8f, 5.0f, 0, 3.0f, 6.0f, 0};  // template 6
constexpr GroupTuning kShapes{6, 0, 0, 0, 3.0f, 6.0f, 5.0f};         // template 16
constexpr GroupTuning kBlock{5, 0, 0, 0, 3.0f, 0, 6.0f};             // template 21
constexpr GroupTuning kCarrier{2, 1.6f, 8.0f, 2.5f, 0, 0, 0};        // template 24
constexpr float kGlideSeconds = 0.8f;  // a member's move into a new layout
// The blocks tour inside the screen (their layouts reach about 3 units out),
// their upper corners under the top bars, their lower ones above the bottom controls.
const eng::Vector3 kBlockCorners[4] = {{-12.5f, 4.5f, 0}, {12.5f, 4.5f, 0}, {-12.5f, -3.5f, 0}, {12.5f, -3.5f, 0}};

// Place i of a ring of n: heading -step*i, facing out.
std::vector<GroupPoint> Ring(int n, float radius, float step) {
    std::vector<GroupPoint> out;
    for (int i = 0; i < n; ++i) {
        const float h = -step * static_cast<float>(i);
        const eng::Vector2 d = eng::Mathf::DirectionOf(h);
        out.push_back({{d.x * radius, d.y * radius, 0}, h});
    }
    return out;
}

eng::GameObject* Carrier(const std::string& name) {
    eng::GameObject* t = eng::NewTemplate(name);
    t->tag = "Untagged";
    return t;
}

eng::TweenRotation* Spin(eng::GameObject* t, float seconds) {
    auto* spin = t->AddComponent<eng::TweenRotation>();
    spin->from = 0;
    spin->to = -360;
    spin->duration = seconds;
    spin->style = eng::TweenStyle::Loop;
    spin->SetEnabled(false);
    return spin;
}

eng::TweenPosition* Legs(eng::GameObject* t, float firstLeg) {
    auto* legs = t->AddComponent<eng::TweenPosition>();
    legs->worldSpace = true;
    legs->duration = firstLeg;
    legs->method = eng::TweenEase::EaseInOut;
    legs->SetEnabled(false);
    return legs;
}

// The members of the regrouping blocks glide into each layout on their own tween.
void GiveGlide(eng::GameObject* member) {
    auto* glide = member->GetComponent<eng::TweenPosition>();
    if (!glide) glide = member->AddComponent<eng::TweenPosition>();
    glide->duration = kGlideSeconds;
    glide->method = eng::TweenEase::EaseOut;
    glide->SetEnabled(false);
}

eng::GameObject* RotateWaveTemplate(eng::GameObject* member) {
    eng::GameObject* t = Carrier("RotateWave");
    auto* g = t->AddComponent<RotateWave>();
    g->enemyPrefab = member;
    g->enemyNum = kRing.members;
    g->angle = 360.0f / static_cast<float>(kRing.members);
    g->listRotatePoint = Ring(kRing.members, kRing.radius, g->angle);
    g->speed = kRing.speed;
    g->stopDistance = 6.0f;
    g->timeToShot = 2.0f;
    g->timeToNextTurn = 4.0f;
    g->tweenRotation = Spin(t, kRing.spinSeconds);
    return t;
}

eng::GameObject* CornerRingTemplate(eng::GameObject* member) {
    eng::GameObject* t = Carrier("Enemy006Parent");
    auto* g = t->AddComponent<Enemy006Parent>();
    g->enemyPrefab = member;
    g->enemyNum = kCornerRing.members;
    g->rotatePointList = Ring(kCornerRing.members, kCornerRing.radius, g->angle);
    g->timeToMove = kCornerRing.timeToMove;
    g->tweenRotation = Spin(t, kCornerRing.spinSeconds);
    g->tweenPosition = Legs(t, kCornerRing.firstLeg);
    return t;
}

// The regrouping blocks' common part: members, layout period, the corners
// inside the screen, the corner legs and the members' glide.
template <class Block>
Block* AddBlock(eng::GameObject* t, eng::GameObject* member, const GroupTuning& tuning) {
    auto* g = t->AddComponent<Block>();
    g->enemyPrefab = member;
    g->enemyNum = tuning.members;
    g->timeToChange = tuning.timeToChange;
    g->movePoint1 = kBlockCorners[0];
    g->movePoint2 = kBlockCorners[1];
    g->movePoint3 = kBlockCorners[2];
    g->movePoint4 = kBlockCorners[3];
    g->tweenPosition = Legs(t, tuning.firstLeg);
    GiveGlide(member);
    return g;
}

eng::GameObject* ShapesTemplate(eng::GameObject* member) {
    eng::GameObject* t = Carrier("Transfigure");
    auto* g = AddBlock<Transfigure>(t, member, kShapes);
    g->timeToMove = kShapes.timeToMove;
    // A row, a chevron and a hexagon of six.
    Transfigure::Geometry row{"Row", {}}, chevron{"Chevron", {}}, hexagon{"Hexagon", {}};
    for (int i = 0; i < 6; ++i) {
        const float f = static_cast<float>(i);
        row.listPos.push_back({-3.75f + 1.5f * f, 0, 0});
        const float side = i % 2 == 0 ? -1.0f : 1.0f;
        const float step = static_cast<float>(i / 2 + 1);
        chevron.listPos.push_back({side * 1.3f * step, 1.8f - 1.1f * step, 0});
        const eng::Vector2 d = eng::Mathf::DirectionOf(60.0f * f);
        hexagon.listPos.push_back({d.x * 2.0f, d.y * 2.0f, 0});
    }
    g->listGeometry = {row, chevron, hexagon};
    return t;
}

eng::GameObject* BlockTemplate(eng::GameObject* member) {
    eng::GameObject* t = Carrier("Enemy021Parent");
    auto* g = AddBlock<Enemy021Parent>(t, member, kBlock);
    g->timeToShot = 2.5f;
    g->timeToNextTurn = 3.5f;
    // A cross, a wedge and a column of five.
    g->geoList = {
        {{{0, 0, 0}, {-1.8f, 0, 0}, {1.8f, 0, 0}, {0, 1.8f, 0}, {0, -1.8f, 0}}},
        {{{0, -1.2f, 0}, {-1.4f, 0, 0}, {1.4f, 0, 0}, {-2.8f, 1.2f, 0}, {2.8f, 1.2f, 0}}},
        {{{0, 0, 0}, {0, 1.6f, 0}, {0, -1.6f, 0}, {0, 3.2f, 0}, {0, -3.2f, 0}}},
    };
    return t;
}

eng::GameObject* CarrierTemplate(eng::GameObject* member) {
    eng::GameObject* t = Carrier("Enemy024Parent");
    auto* g = t->AddComponent<Enemy024Parent>();
    g->enemyPrefab = member;
    g->enemyNum = kCarrier.members;
    g->angle = 360.0f / static_cast<float>(kCarrier.members);
    g->spawnPoints = Ring(kCarrier.members, kCarrier.radius, g->angle);
    g->speed = kCarrier.speed;
    g->tweenRotation = Spin(t, kCarrier.spinSeconds);
    return t;
}

}  // namespace

void ReplaceWithGroups(std::vector<eng::GameObject*>& formationTemplates) {
    struct Slot {
        int index;
        eng::GameObject* (*make)(eng::GameObject*);
    };
    const Slot slots[] = {{1, RotateWaveTemplate}, {6, CornerRingTemplate}, {16, ShapesTemplate},
                          {21, BlockTemplate},     {24, CarrierTemplate}};
    for (const Slot& s : slots) {
        if (s.index >= static_cast<int>(formationTemplates.size()) || !formationTemplates[static_cast<size_t>(s.index)]) {
            eng::Log::Error("enemy groups: no member template " + std::to_string(s.index));
            continue;
        }
        eng::GameObject*& slot = formationTemplates[static_cast<size_t>(s.index)];
        slot = s.make(slot);
    }
}

}  // namespace scenes
