#pragma once
// What the ship's side puts on an enemy to act on its weapon hits: the main
// ship's element (BotOnMainShipDamage). Bot calls it on every weapon hit,
// before the hit's loss; whatever it takes goes through Bot::LoseHp.
#include "engine/core/Component.h"
#include "shots/Damage.h"

class ElementHook : public eng::Component {
public:
    virtual void OnMainShipDamage(Damage hit) = 0;

protected:
    ElementHook() = default;
    ElementHook(const ElementHook&) = default;
    ElementHook& operator=(const ElementHook&) = default;
};
