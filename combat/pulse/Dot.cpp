/*
 * Shows the slot's highlight, then hides it from a coroutine once timeToHideDotSelect seconds have
 * passed.
 */
#include "combat/pulse/Dot.h"

#include "engine/core/GameObject.h"

void Dot::DotSelect() {
    if (!dotSelect) return;
    dotSelect->SetActive(true);
    StartCoroutine(HideSelect());
}

eng::Routine Dot::HideSelect() {
    co_await eng::WaitForSeconds(timeToHideDotSelect);
    if (dotSelect) dotSelect->SetActive(false);
}
