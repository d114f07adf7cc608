#pragma once
// One roulette column: a vertical reel of skill cards. While the panel is
// closed the reel is filled with every skill the run may still take, in
// random order, and held on its first card; once the panel opens it glides
// past them all to the last card, whose button takes that skill.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Routine.h"

namespace eng {
class CenterOnChild;
class GameObject;
class Grid;
class Label;
class ScrollView;
class TweenScale;
}  // namespace eng

class SelectSkillController : public eng::Behaviour<SelectSkillController> {
public:
    eng::Handle<eng::CenterOnChild> uiCenterOnChild;
    eng::Handle<eng::Grid> uiGrid;  // on the reel's object, the parent of the cards
    eng::Handle<eng::ScrollView> uiScrollView;
    // Card templates in id order: template i carries id i + 1.
    std::vector<eng::Handle<eng::GameObject>> skillPrefab;
    std::vector<eng::Handle<eng::GameObject>> listSkillPrefab;
    std::vector<eng::Handle<eng::GameObject>> listSkill;
    float basicSpringStrength = 4;
    float timeToScroll = 0.5f;
    eng::Handle<eng::TweenScale> skillTs;
    eng::Handle<eng::Label> skillNameText;
    bool allowGenerate = true;
    std::vector<int> skillData;
    eng::Handle<eng::GameObject> skill;  // the card placed last

    void Start() override;
    void Update() override;
    void RemapReferences(const eng::CloneMap& map) override;

    void CreateListSkill();
    void GenerateSkill();
    void StartReroll();
    static std::string GetSkillName(int id);

    // The card the reel landed on, while its button may take it; else nullptr.
    eng::GameObject* landedCard() const;
    // Stops every landed card taking a tap (a pick was made in some column).
    void DisableLanded();

private:
    eng::Routine StartScroll();
    eng::Routine ResetGenerate();
    eng::Routine RerollCoroutine();
    eng::Handle<eng::GameObject> landed_;
};
