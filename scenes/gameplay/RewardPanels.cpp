// The boss gift and support-package panels, drawn over the run screen. Both
// panels live under one always-active object so their timers run while hidden.
#include <string>

#include "art/Palette.h"
#include "combat/reward/RewardPanels.h"
#include "enemies/EnemyHooks.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/Panel.h"
#include "engine/ui/UiSprite.h"
#include "engine/ui/Widget.h"
#include "scenes/Widgets.h"
#include "scenes/gameplay/GamePlayScene.h"

namespace scenes {
namespace {

using art::Palette::kPanel;
using art::Palette::kPanelRim;
using art::Palette::kText;
using eng::GameObject;
using eng::Vector2;

// The run's pause panel uses depth 40 and the rating panel 50, so both are drawn over the rewards.
constexpr int kRewardDepth = 30;  // above the HUD, below the continue offer
// Cards are placed 400 apart, which leaves 80 between neighbours. A wider card needs a wider step
// in both builders.
constexpr Vector2 kCard{320, 380};

// Returns the inner frame, since that is where callers put their content. The object to show or
// hide is the frame's parent, which callers reach through the transform.
GameObject* Screen(const std::string& name, GameObject* parent, Vector2 frameSize, const std::string& title) {
    GameObject* panel = Node(name, parent);
    panel->AddComponent<eng::Widget>()->FillScreen();
    panel->AddComponent<eng::Panel>()->depth = kRewardDepth;
    Dim(panel, 0.6f);
    // Raised by 60 from the centre; everything the callers place is relative to this point.
    GameObject* frame = Node("Frame", panel, {0, 60});
    frame->AddComponent<eng::UiFrame>(frameSize, kPanel, kPanelRim, 28, 2)->depth = 1;
    // The title keeps 60 units below the frame's top edge whatever the height: for 640 it sits at
    // 260.
    Text("Text", frame, {0, frameSize.y * 0.5f - 60}, title, 56);
    return frame;
}

// A card button: a rimmed tile with an icon and a caption.
eng::Button* Card(const std::string& name, GameObject* parent, Vector2 at, const std::string& icon, eng::Color rim,
                  eng::UiSprite** iconOut, eng::Label** captionOut) {
    GameObject* g = Node(name, parent, at);
    g->AddComponent<eng::UiFrame>(kCard, eng::Color::Hex(0x0B1030, 0.95f), rim, 22, 3)->depth = 2;
    auto* b = g->AddComponent<eng::Button>();
    g->AddComponent<eng::ButtonScale>();
    auto* sprite = Node("Icon", g, {0, 50})->AddComponent<eng::UiSprite>(icon, Vector2{170, 170});
    sprite->depth = 3;
    auto* caption = Text("Text", g, {0, -120}, "", 34);
    // Both out pointers are optional. They hand back the parts that a reward may have to change
    // later, while the button is the return value.
    if (iconOut) *iconOut = sprite;
    if (captionOut) *captionOut = caption;
    return b;
}

// The caption is shifted 30 to the right to balance the icon at the left end of the 460 wide pill.
eng::Button* VideoButton(const std::string& name, GameObject* parent, Vector2 at, const std::string& caption) {
    GameObject* g = Node(name, parent, at);
    g->AddComponent<eng::UiSprite>("button_blue", Vector2{460, 110})->depth = 2;
    auto* b = g->AddComponent<eng::Button>();
    g->AddComponent<eng::ButtonScale>();
    Node("Icon", g, {-170, 2})->AddComponent<eng::UiSprite>("icon_video", Vector2{58, 58})->depth = 3;
    Text("Text", g, {30, 0}, caption, 40);
    return b;
}

void BuildGiftPanel(GameObject* root, SpecialGiftController* ctl) {
    GameObject* frame = Screen("SpecialGiftPanel", root, {1240, 640}, "Boss gift");
    // Screen gave back the frame; the controller needs the whole panel, including the dimmed
    // backdrop.
    GameObject* panel = frame->transform().parent()->gameObject();
    ctl->panel = panel;
    struct Kind {
        SpecialGiftSlot::RewardInfo info;
        const char* icon;
        eng::Color rim;
    };
    const Kind kinds[] = {
        {SpecialGiftSlot::RewardInfo::Coin, "icon_coin", art::Palette::kCoin},
        {SpecialGiftSlot::RewardInfo::Gem, "icon_gem", art::Palette::kGem},
        {SpecialGiftSlot::RewardInfo::Skill, "icon_energy", art::Palette::kEnergy},
    };
    // The bound is written out and must match the entries in kinds.
    for (int i = 0; i < 3; ++i) {
        eng::UiSprite* icon = nullptr;
        eng::Label* caption = nullptr;
        // The cards stand at -400, 0 and 400. The outer edges reach 560 on either side, inside the
        // frame's half width of 620.
        eng::Button* b = Card("Gift" + std::to_string(i), frame, {-400.0f + 400.0f * i, 20}, kinds[i].icon, kinds[i].rim,
                              &icon, &caption);
        auto* slot = b->gameObject()->AddComponent<SpecialGiftSlot>();
        slot->specialGiftController = ctl;
        slot->rewardInfo = kinds[i].info;
        slot->rewardText = caption;
        // Only the skill slot is given its icon to change; the coin and gem slots leave
        // rewardSprite unset and keep the icon from the table above.
        if (kinds[i].info == SpecialGiftSlot::RewardInfo::Skill) slot->rewardSprite = icon;
        slot->button = b;
        // A smaller size than the card's usual 34, to give the skill's text more room.
        if (kinds[i].info == SpecialGiftSlot::RewardInfo::Skill) caption->SetFontSize(26);
        b->onClick.Add(slot, &SpecialGiftSlot::OnRewardButton);
        ctl->specialGiftSlots.emplace_back(slot);
    }
    // With a height of 110 the button spans -190 to -300: 20 under the cards, whose lower edge is
    // at -170, and 20 above the frame's bottom edge at -320.
    eng::Button* all = VideoButton("ClaimAllButton", frame, {0, -245}, "Claim all");
    all->onClick.Add(ctl, &SpecialGiftController::OnButtonClaimAll);
    ctl->claimAllButton = all;
    // Only the panel is switched off. The controller sits on the root above it and stays active.
    panel->SetActive(false);
}

// Built like the gift panel, with two cards at -200 and 200 in a narrower frame.
void BuildPackagePanel(GameObject* root, PackageSupportController* ctl) {
    GameObject* frame = Screen("PackageSupportPanel", root, {900, 640}, "Support package");
    GameObject* panel = frame->transform().parent()->gameObject();
    ctl->panel = panel;
    for (int i = 0; i < 2; ++i) {
        // The first card is the heal package, the second the minor one; the flag picks the name,
        // icon and rim here and is passed on to the package below.
        const bool heal = i == 0;
        eng::Label* caption = nullptr;
        eng::UiSprite* icon = nullptr;
        eng::Button* b = Card(heal ? "HealPackage" : "MinorPackage", frame, {-200.0f + 400.0f * i, 20},
                              heal ? "icon_energy" : "", heal ? art::Palette::kConfirm : art::Palette::kGem, &icon,
                              &caption);
        auto* package = b->gameObject()->AddComponent<PackageSupport>();
        // The heal card's icon is fixed, so just the other package receives a sprite that it can
        // fill in.
        if (!heal) package->packageSprite = icon;
        package->packageSupportController = ctl;
        package->packageHeal = heal;
        package->packageButton = b;
        package->packageLabel = caption;
        // Only the minor package's caption is reduced, as with the skill card of the gift panel.
        if (!heal) caption->SetFontSize(26);
        b->onClick.Add(package, &PackageSupport::OnButtonPackageSelect);
        ctl->packageSupports.emplace_back(package);
    }
    eng::Button* both = VideoButton("TakeBothButton", frame, {0, -245}, "Take both");
    both->onClick.Add(ctl, &PackageSupportController::OnButtonTakeBoth);
    ctl->takeBothButton = both;
    panel->SetActive(false);
}

}  // namespace

void AddRewardPanels(GamePlayBuild& b) {
    if (!b.ui) return;
    GameObject* root = Node("RewardPanels", b.ui);
    // Both controllers go on the root and not on their panels, because the panels are deactivated
    // at the end of their builders.
    auto* gift = root->AddComponent<SpecialGiftController>();
    auto* package = root->AddComponent<PackageSupportController>();
    BuildGiftPanel(root, gift);
    BuildPackagePanel(root, package);
    // The real panels take over from the enemies' stand-ins.
    EnemyHooks& links = EnemyHooks::Get();
    // The hooks capture nothing and look up the controller on each call. If no controller exists
    // at that moment, the call does nothing.
    links.specialGift = [] {
        if (SpecialGiftController* c = SpecialGiftController::Instance.Get()) c->Show();
    };
    // The support ship's flight-in is not in the scene: the panel opens as the wave starts.
    links.packageWaveStarted = [] {
        if (PackageSupportController* c = PackageSupportController::Instance.Get()) c->ShowPanel();
    };
}

}  // namespace scenes
