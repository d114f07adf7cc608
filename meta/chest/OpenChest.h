#pragma once
// Every chest opening of the menu, inside the reward overlay.
//
// An opening rolls its items and grants them the moment it starts: the items
// are made at once (granted as each is made, hidden) and only revealed 2 s
// later, when the chest has played "rung" and "mo". Nothing is paid for
// later, so quitting during the animation loses nothing, and closing the
// overlay early just clears the pictures. One opening at a time: a new one
// first clears the previous one (whose items were granted already).
//
// Screens do not call this directly; they ask the overlay:
//   RewardController::OpenReward(chest::ChestKind::Quest);
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "meta/chest/ChestItem.h"
#include "meta/chest/ChestKind.h"

namespace eng {
class Button;
}

class OpenChest : public eng::Behaviour<OpenChest> {
public:
    // Item templates, each with a label somewhere inside for its "+N".
    eng::Handle<eng::GameObject> coin, gem;
    std::vector<eng::Handle<eng::GameObject>> ship;  // by main ship id 0..4
    std::vector<eng::Handle<eng::GameObject>> SP;    // by drone id 0..7
    // The four chests (each with a skeletal animation) and their glows.
    eng::Handle<eng::GameObject> freeChest, freeFX, crudeChest, crudeFX, silverChest, silverFX, goldenChest, goldenFX;
    // The overlay's close button: off until the items are revealed.
    eng::Handle<eng::Button> closeButton;

    // The items of the current opening, in display order (sibling order too).
    std::vector<eng::Handle<eng::GameObject>> rewardList;
    eng::Handle<eng::GameObject> itemReward;  // the item made last

    // Start an opening in the overlay; each returns what it granted.
    const chest::ChestItems& TurnOnFree() { return TurnOn(chest::ChestKind::Free); }
    const chest::ChestItems& TurnOnSilver() { return TurnOn(chest::ChestKind::Silver); }
    const chest::ChestItems& TurnOnGolden() { return TurnOn(chest::ChestKind::Golden); }
    // The daily quest box and the achievement box; logs "open_dailychest".
    const chest::ChestItems& TurnOnQuestChest() { return TurnOn(chest::ChestKind::Quest); }
    const chest::ChestItems& TurnOn(chest::ChestKind kind);

    // Makes one item under this object with its "+value" label and grants it:
    // kind 0 coins, 1 gems, 2 pieces of drone `id`, 3 pieces of ship `id`.
    eng::GameObject* SpawnItem(const eng::GameObject* item, int kind, int value, int id);

    // The fan-out of the items along y = 224: x = -200, 200 for two,
    // -500, 0, 500 for three, -600, -200, 200, 600 for four; others stay put.
    void SetMove(const std::vector<eng::Handle<eng::GameObject>>& list);
    void SetTween(eng::GameObject* item, float xPosition);
    // Empty for a count that is not fanned out.
    static std::vector<float> FanOut(int count);

    // Destroys the items, stops the animation and hides the chests and glows.
    void ResetReward();

    // What the current opening granted (empty when none).
    const chest::ChestItems& Items() const { return items_; }
    // An opening is on screen (from its start to ResetReward).
    bool IsOpening() const { return opening_; }
    // Its items are revealed (the close button is on).
    bool IsRevealed() const { return revealed_; }
    // Revealed and every item's fan-out tween has ended.
    bool IsSettled() const;

    void OnDestroy() override;

private:
    eng::Routine ChestFX(chest::ChestKind kind);
    void Reveal();
    eng::GameObject* TemplateFor(const chest::ChestItem& item) const;
    eng::GameObject* ChestOf(chest::ChestKind kind) const;
    eng::GameObject* FXOf(chest::ChestKind kind) const;
    void HideChests();
    void SetCloseButton(bool on);

    chest::ChestItems items_;
    eng::RoutineHandle fx_;
    bool opening_ = false;
    bool revealed_ = false;
};
