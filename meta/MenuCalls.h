#pragma once
// The menu hub's steps that the masteries and ship-skill screens call: the
// not-enough warning with its shop, and the badges' re-evaluation. Each does
// nothing while the hub is absent (a screen tested on its own).
namespace menucalls {

// The coin (or gem) warning flash and that shop.
void NotEnough(bool coins);
// Only the shop (the ship-skill screen opens it without the flash).
void OpenShop(bool coins);
// Every mastery and ship-skill badge against the coins and gems held.
void CheckBadges();

}  // namespace menucalls
