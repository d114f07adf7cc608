#pragma once
// A one-time pack's button: the starter pack (ID not 0, key "Starter") or
// the deal pack (ID 0, key "Deal"). The button is on while its key is 1; the
// key is created with 1 the first time the button is shown. The starter pack
// is bought through the store and granted on its success (shop::PackStore);
// the deal pack has nothing to grant, so its button stays off.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"

namespace eng {
class Button;
class SkeletonAnimation;
}  // namespace eng

class PurchasePack : public eng::Behaviour<PurchasePack> {
public:
    eng::Handle<eng::Button> thisButton;
    int ID = 1;
    int tmp = 1;
    eng::Handle<eng::SkeletonAnimation> buyButtonAnim;
    eng::Handle<eng::GameObject> offLabel;

    void OnEnable() override;
    void RemapReferences(const eng::CloneMap& map) override;

    // The button: buys the starter pack (the deal pack's button is never on).
    void OnBuy();
    // After a grant: the button off, "sale_look" once, the discount label
    // hidden, the hangar views refreshed.
    void Granted();

    std::string Key() const { return ID != 0 ? "Starter" : "Deal"; }

private:
    void SetButton(bool on);
    bool buying_ = false;
};
