/*
 * A practice target for the tutorial: hits only show their damage, and dying takes it off the
 * lesson's list and leaves an effect behind.
 */
#include "combat/tutorial/BotTutorial.h"

#include <vector>

#include "combat/tutorial/TutorialPlay.h"
#include "enemies/EnemyHooks.h"
#include "engine/core/GameObject.h"

void BotTutorial::Start() {
    if (eng::GameObject* p = eng::FindWithTag("Player")) player = p;
}

void BotTutorial::TakeDamage(Damage hit) { CallHook(EnemyHooks::Get().showDamage, hit, transform().position()); }

void BotTutorial::Die() {
    // Read before Destroy, since the effect is placed only after the object has been given up.
    const eng::Vector3 at = transform().position();
    if (TutorialPlay* lesson = TutorialPlay::Instance.Get())
        std::erase_if(lesson->botList, [this](const eng::Handle<BotTutorial>& h) { return h.Refers(this); });
    eng::Destroy(gameObject());
    if (const eng::GameObject* t = dieFxPrefab.Get()) eng::InstantiateFor(t, at, 0.0f, 1.0f);
}
