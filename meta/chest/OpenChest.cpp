/*
 * Plays a chest opening. TurnOn rolls and grants the items, spawns them hidden, and starts two
 * separate timers: the ChestFX coroutine for the chest and a delayed Reveal for the items. Reveal
 * fans the items out and enables the close button. The grant comes first, so an opening cut short
 * has already paid out. ResetReward clears the visible state and stops both timers.
 */
#include "meta/chest/OpenChest.h"

#include "engine/anim/SkeletonAnimation.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/Tween.h"
#include "foundation/sound/Sound.h"
#include "meta/chest/ChestGrant.h"
#include "meta/chest/ChestRoll.h"
#include "meta/chest/RewardController.h"

using chest::ChestItem;
using chest::ChestItems;
using chest::ChestKind;
using chest::ItemKind;

namespace {

// The items are made when the opening starts and revealed when the chest
// has played its "rung" and "mo".
constexpr float kRevealDelay = 2.0f;
constexpr float kItemHeight = 224.0f;

// Null for an id outside the list as well as for a handle that holds no object.
eng::GameObject* At(const std::vector<eng::Handle<eng::GameObject>>& list, int id) {
    return id >= 0 && static_cast<size_t>(id) < list.size() ? list[static_cast<size_t>(id)].Get() : nullptr;
}

void Show(const eng::Handle<eng::GameObject>& obj, bool on) {
    if (obj) obj->SetActive(on);
}

}  // namespace

const ChestItems& OpenChest::TurnOn(ChestKind kind) {
    // Clears an earlier opening, finished or not, so its items and pending timers don't mix with
    // the new ones.
    if (opening_ || !rewardList.empty()) ResetReward();
    opening_ = true;
    revealed_ = false;
    SetCloseButton(false);

    items_ = chest::ChestRoll::Roll(kind);
    for (const ChestItem& item : items_) {
        eng::GameObject* obj = SpawnItem(TemplateFor(item), static_cast<int>(item.kind), item.value, item.id);
        if (obj) {
            // The list size before the append is the item's index, 0, 1, 2 and so on, with no gap
            // for an item that had no template.
            obj->transform().SetSiblingIndex(static_cast<int>(rewardList.size()));
            rewardList.emplace_back(obj);
        }
    }
    // Opened just reports. SpawnItem has already granted the items, so ChestGrant::Open here would
    // roll and grant a second set.
    chest::ChestGrant::Opened(kind, items_);

    fx_ = StartCoroutine(ChestFX(kind));
    Invoke("Reveal", kRevealDelay, [this] { Reveal(); });
    RewardController::SetMenuMusicVolume(RewardController::kOpeningMusicVolume);
    // Refers to the member, which the next ResetReward empties, so a caller that needs the items
    // later must copy them.
    return items_;
}

eng::GameObject* OpenChest::SpawnItem(const eng::GameObject* item, int kind, int value, int id) {
    // Granted before the template check, so an item without a picture still reaches the save.
    chest::ChestGrant::Grant({static_cast<ItemKind>(kind), value, id});
    if (!item) return nullptr;
    eng::GameObject* obj = eng::Instantiate(item, gameObject());
    if (auto* label = obj->GetComponentInChildren<eng::Label>(true)) {
        std::string text = std::to_string(value);
        text.insert(text.begin(), '+');  // not "+" + ...: g++ 12 warns falsely on that at -O2
        label->SetText(std::move(text));
    }
    // Hidden in the chest until the fan-out grows it.
    obj->transform().SetLocalPosition({0, 0, 0});
    obj->transform().localScale = {0, 0, 0};
    itemReward = obj;
    return obj;
}

// Offsets exist for 2 to 4 items, spread evenly about 0; another count gives an empty list, and
// SetMove then starts no tween.
std::vector<float> OpenChest::FanOut(int count) {
    switch (count) {
        case 2: return {-200, 200};
        case 3: return {-500, 0, 500};
        case 4: return {-600, -200, 200, 600};
        default: return {};
    }
}

void OpenChest::SetMove(const std::vector<eng::Handle<eng::GameObject>>& list) {
    const std::vector<float> xs = FanOut(static_cast<int>(list.size()));
    for (size_t i = 0; i < xs.size(); ++i)
        if (eng::GameObject* item = list[i].Get()) SetTween(item, xs[i]);
}

void OpenChest::SetTween(eng::GameObject* item, float xPosition) {
    eng::TweenPosition::Begin(item, 0.5f, eng::Vector3{0, 0, 0}, eng::Vector3{xPosition, kItemHeight, 0}, 0.3f);
    eng::TweenScale::Begin(item, 0.4f, eng::Vector3{0, 0, 0}, eng::Vector3{1, 1, 1}, 0.3f);
    Sound::PlaySound(Sound::SoundData::OpenBox);
}

void OpenChest::Reveal() {
    if (!opening_) return;
    revealed_ = true;
    SetMove(rewardList);
    SetCloseButton(true);
}

bool OpenChest::IsSettled() const {
    if (!revealed_) return false;
    for (const auto& h : rewardList) {
        const eng::GameObject* item = h.Get();
        // A destroyed item, or one without tweens, counts as settled and can't hold up the result.
        if (!item) continue;
        const auto* move = item->GetComponent<eng::TweenPosition>();
        const auto* grow = item->GetComponent<eng::TweenScale>();
        if ((move && move->isPlaying()) || (grow && grow->isPlaying())) return false;
    }
    return true;
}

void OpenChest::ResetReward() {
    // Clearing opening_ alone would not stop an old Reveal: TurnOn sets it again right after a
    // reset, so the leftover call would pass its check and show the new items early. A leftover
    // coroutine could likewise switch on the old chest's effect.
    CancelInvoke("Reveal");
    if (fx_) StopCoroutine(fx_);
    fx_ = {};
    for (const auto& h : rewardList)
        if (eng::GameObject* item = h.Get()) eng::Destroy(item);
    rewardList.clear();
    itemReward = nullptr;
    items_.clear();
    opening_ = false;
    revealed_ = false;
    HideChests();
}

// Drops the handles without destroying the items, unlike ResetReward.
void OpenChest::OnDestroy() { rewardList.clear(); }

eng::Routine OpenChest::ChestFX(ChestKind kind) {
    HideChests();
    eng::GameObject* box = ChestOf(kind);
    // Without a chest object the effect is skipped too, but the items still appear, since Reveal
    // is scheduled apart.
    if (!box) co_return;
    box->SetActive(true);
    auto* anim = box->GetComponent<eng::SkeletonAnimation>();
    if (anim) {
        anim->ClearTracks();
        anim->SetAnimation(0, "rung", true);
    }
    co_await eng::WaitForSeconds(0.5f);
    if (anim) anim->SetAnimation(0, "mo", false);
    // Added to the 0.5 seconds above, the free chest's effect comes at about 2.0 seconds, level
    // with kRevealDelay, and the others at 2.5, half a second after the items start to fan out.
    co_await eng::WaitForSeconds(kind == ChestKind::Free ? 1.5f : 2.0f);
    if (eng::GameObject* fx = FXOf(kind)) fx->SetActive(true);
}

eng::GameObject* OpenChest::TemplateFor(const ChestItem& item) const {
    switch (item.kind) {
        case ItemKind::Coin: return coin.Get();
        case ItemKind::Gem: return gem.Get();
        case ItemKind::DronePiece: return At(SP, item.id);
        case ItemKind::ShipPiece: return At(ship, item.id);
    }
    return nullptr;
}

eng::GameObject* OpenChest::ChestOf(ChestKind kind) const {
    switch (kind) {
        case ChestKind::Free: return freeChest.Get();
        case ChestKind::Silver: return silverChest.Get();
        case ChestKind::Golden: return goldenChest.Get();
        case ChestKind::Quest: return crudeChest.Get();
    }
    return nullptr;
}

eng::GameObject* OpenChest::FXOf(ChestKind kind) const {
    switch (kind) {
        case ChestKind::Free: return freeFX.Get();
        case ChestKind::Silver: return silverFX.Get();
        case ChestKind::Golden: return goldenFX.Get();
        case ChestKind::Quest: return crudeFX.Get();
    }
    return nullptr;
}

// Effects are hidden along with the chests, so ChestFX starts clear whichever kind was shown last.
void OpenChest::HideChests() {
    for (const auto* h : {&freeChest, &freeFX, &crudeChest, &crudeFX, &silverChest, &silverFX, &goldenChest, &goldenFX})
        Show(*h, false);
}

void OpenChest::SetCloseButton(bool on) {
    if (closeButton) closeButton->SetInteractable(on);
}
