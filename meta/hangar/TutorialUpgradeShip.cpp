/*
 * Copies the shown flags of the hint rules onto the two hint objects, at the start and after each
 * frame's timer step, touching an object only when its state differs.
 */
#include "meta/hangar/TutorialUpgradeShip.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"

void TutorialUpgradeShip::Start() {
    if (selectAtStart) OnSelectMainShip();
    Mirror();
}

void TutorialUpgradeShip::Update() {
    hints_.Update(eng::Time::deltaTime());
    Mirror();
}

void TutorialUpgradeShip::Mirror() {
    if (eng::GameObject* g = selectShip.Get())
        if (g->activeSelf() != hints_.selectShown()) g->SetActive(hints_.selectShown());
    if (eng::GameObject* g = upgradeShip.Get())
        if (g->activeSelf() != hints_.upgradeShown()) g->SetActive(hints_.upgradeShown());
}
