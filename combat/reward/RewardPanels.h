#pragma once
// The two reward panels between waves: the boss gift (coins, gems or a minor
// skill; all three after a video) and the support package (a heal and a minor
// package; both after a video). A panel credits once per opening: the first
// take disables its buttons at once, and only the video's completion may take
// the rest.
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace eng {
class Button;
class GameObject;
class Label;
class UiSprite;
}  // namespace eng

namespace minor {
constexpr int kCount = 7;
// The label and the sprite name of a minor effect; empty outside 0..6.
std::string Name(int index);
// The icon of a minor effect: that of the run skill it is a small dose of.
std::string IconSprite(int index);
// Applies minor effect index to the run and announces it.
void Apply(int index);
}  // namespace minor

class SpecialGiftController;

class SpecialGiftSlot : public eng::Behaviour<SpecialGiftSlot> {
public:
    enum class RewardInfo { Skill = 0, Gem = 1, Coin = 2 };

    eng::Handle<SpecialGiftController> specialGiftController;  // scene
    RewardInfo rewardInfo = RewardInfo::Coin;                  // scene
    eng::Handle<eng::UiSprite> rewardSprite;
    eng::Handle<eng::Label> rewardText;
    eng::Handle<eng::Button> button;
    int randomSkill = 0;
    int gem = 0;
    int coin = 0;

    void Start() override;
    void OnRewardButton();
    void ChangeReward();
    // The coin gift for a wave and chapter at draw u in [40, 50].
    static int CoinFor(int wave, int chapter, float u);

private:
    friend class SpecialGiftController;
    void Take();
};

class SpecialGiftController : public eng::Behaviour<SpecialGiftController> {
public:
    static inline eng::Handle<SpecialGiftController> Instance;

    eng::Handle<eng::GameObject> panel;  // scene: shown while open
    eng::Handle<eng::Button> claimAllButton;
    std::vector<eng::Handle<SpecialGiftSlot>> specialGiftSlots;  // scene

    void Awake() override;
    void OnDestroy() override;

    void Show();
    void ShowGift();
    void OnButtonClaimAll();
    // True from ShowGift until the first take.
    bool isOpen() const { return open_; }

private:
    friend class SpecialGiftSlot;
    // False when the panel already gave its take (a late tap).
    bool BeginTake(bool fromVideo);
    void OnDone();
    void SetButtons(bool on);
    bool open_ = false;
    bool claimingAll_ = false;
    bool done_ = false;
};

class PackageSupportController;

class PackageSupport : public eng::Behaviour<PackageSupport> {
public:
    eng::Handle<PackageSupportController> packageSupportController;  // scene
    bool packageHeal = false;                                        // scene
    eng::Handle<eng::Button> packageButton;
    eng::Handle<eng::Label> packageLabel;
    eng::Handle<eng::UiSprite> packageSprite;
    int packageId = 0;

    void Start() override;
    void OnButtonPackageSelect();
    void ChangePackage();

private:
    friend class PackageSupportController;
    void Take();
};

class PackageSupportController : public eng::Behaviour<PackageSupportController> {
public:
    static inline eng::Handle<PackageSupportController> Instance;

    eng::Handle<eng::GameObject> panel;  // scene
    std::vector<eng::Handle<PackageSupport>> packageSupports;  // scene
    eng::Handle<eng::Button> takeBothButton;                   // scene
    float takeBothChance = 0.2f;

    void Awake() override;
    void OnDestroy() override;

    // The ship met the support ship: the panel in, the ship's controls stopped.
    void ShowPanel();
    void OnButtonTakeBoth();
    bool isOpen() const { return open_; }

private:
    friend class PackageSupport;
    bool BeginTake(bool fromVideo);
    void Close();
    void SetButtons(bool on);
    bool open_ = false;
    bool takingBoth_ = false;
    bool done_ = false;
};
