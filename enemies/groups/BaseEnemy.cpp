/*
 * Spawns a group's members as children of its carrier, keeps handles to them in spawn order and
 * ends the carrier when none is left. SpawnMember fills members_ with what GetEnemy takes from the
 * registry or the tutorial's pool. SettleMembers reads the same list to correct listCount and call
 * End, but only after the derived group has set spawned_. Regroup pairs the list by index with a
 * layout's places.
 */
#include "enemies/groups/BaseEnemy.h"

#include <algorithm>

#include "enemies/Bot.h"
#include "enemies/EnemyController.h"
#include "enemies/HalfScreen.h"
#include "enemies/TutorialEnemies.h"
#include "enemies/groups/SinWave.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/pool/ObjectPool.h"
#include "engine/ui/Tween.h"
#include "foundation/core/RylObjectPool.h"
#include "foundation/core/RylTimer.h"
#include "run/RunState.h"

void BaseEnemy::Start() {
    if (RunState* gc = RunState::Current())
        if (eng::GameObject* p = gc->player.Get()) player = p;
    if (!player)
        if (eng::GameObject* p = eng::FindWithTag("Player")) player = p;
    const eng::Vector2 half = enemies::HalfScreen();
    screenWidth = half.x;
    screenHeight = half.y;
}

bool BaseEnemy::Paused() const {
    const RunState* gc = RunState::Current();
    return gc && gc->isPausing;
}

eng::GameObject* BaseEnemy::GetEnemy(const eng::GameObject* tmpl, eng::Vector3 position, float rotation) {
    if (!tmpl) {
        eng::Log::Warning("group: " + gameObject()->name + " has no member template");
        return nullptr;
    }
    if (!tutorial) {
        EnemyController* reg = EnemyController::Find();
        if (!reg) {
            eng::Log::Warning("group: no enemy registry for " + gameObject()->name);
            return nullptr;
        }
        return reg->GetEnemy(tmpl, position, rotation);
    }
    // The tutorial's members are its own to count; the registry never sees them.
    eng::GameObject* go = RylObjectPool::Instance()->GetObjectPoolGo(tmpl, position, rotation);
    if (go)
        if (auto* lesson = eng::FindObjectOfType<TutorialEnemies>())
            if (Bot* bot = go->GetComponentInChildren<Bot>()) lesson->AddTutorialEnemy(bot);
    return go;
}

void BaseEnemy::MoveEnemy(Bot* member, float speed, float angle, bool wave, float waveSpeed, float waveRangeSize) {
    if (auto* sin = dynamic_cast<SinMover*>(member)) sin->SetSinMove(speed, angle, wave, waveSpeed, waveRangeSize);
}

// A paused frame adds nothing, so the wait stretches by the length of the pause. It ends on a
// whole frame: 0.1 s at 0.04 s a frame takes three unpaused frames (0.12). A waitTime of 0 or less
// ends without yielding.
eng::Routine BaseEnemy::WaitForSeconds(float waitTime) {
    float elapsed = 0.0f;
    while (elapsed < waitTime) {
        if (!Paused()) elapsed += RylTimer::Instance()->getDeltaTime();
        co_await eng::NextFrame{};
    }
}

Bot* BaseEnemy::SpawnMember(GroupPoint at, bool timings, float timeToShot, float timeToNextTurn, bool alwaysListed) {
    const eng::Vector3 where = transform().TransformPoint(at.localPosition);
    const float rot = transform().rotation() + at.localRotation;
    eng::GameObject* go = nullptr;
    if (alwaysListed && tutorial) {
        if (EnemyController* reg = EnemyController::Find()) go = reg->GetEnemy(enemyPrefab.Get(), where, rot);
    } else {
        go = GetEnemy(enemyPrefab.Get(), where, rot);
    }
    if (!go) return nullptr;
    enemyGo = go;
    // The local place is written after the parenting, so the member ends exactly on its point
    // whatever the parenting did to its transform.
    go->transform().SetParent(gameObject(), true);
    go->transform().localPosition = at.localPosition;
    go->transform().localRotation = at.localRotation;
    Bot* bot = go->GetComponent<Bot>();
    if (!bot) bot = go->GetComponentInChildren<Bot>();
    if (!bot) return nullptr;
    if (timings) {
        bot->timeToShot = timeToShot;
        bot->timeToNextTurn = timeToNextTurn;
    }
    members_.emplace_back(bot);
    return bot;
}

int BaseEnemy::LiveMembers() const {
    return static_cast<int>(std::count_if(members_.begin(), members_.end(), [](const eng::Handle<Bot>& h) {
        const Bot* b = h.Get();
        return b && !b->destroyed;
    }));
}

bool BaseEnemy::SettleMembers() {
    if (!spawned_) return false;
    // The count only ever goes down here: 5 with 3 live members becomes 3, while 2 with 3 live
    // stays 2, keeping what dying members already took off. A group that spawned nobody ends on
    // its first call.
    listCount = std::min(listCount, LiveMembers());
    if (listCount > 0) return false;
    End();
    return true;
}

void BaseEnemy::End() {
    eng::GameObject* go = gameObject();
    // Back to its pool once no member is left under it; a member still there
    // ends with it as a destruction would end it.
    if (!go->GetComponentInChildren<Bot>(true) && eng::Pool::Retire(go)) return;
    eng::Destroy(go);
}

void BaseEnemy::Regroup(const std::vector<eng::Vector3>& places) {
    // A gone member keeps its index, so the others keep their own places: with member 1 dead,
    // members 0 and 2 still go to places 0 and 2. Members beyond the end of places stay put.
    for (size_t i = 0; i < members_.size() && i < places.size(); ++i) {
        Bot* m = members_[i].Get();
        if (!m || m->destroyed) continue;
        eng::GameObject* go = m->gameObject();
        auto* glide = go->GetComponent<eng::TweenPosition>();
        if (!glide) {
            glide = go->AddComponent<eng::TweenPosition>();
            glide->duration = 1.0f;
        }
        // Local space lets the glide run while the carrier itself moves or turns.
        glide->worldSpace = false;
        glide->style = eng::TweenStyle::Once;
        // Starting from the current place avoids a jump when a new layout interrupts an earlier
        // glide.
        glide->from = go->transform().localPosition;
        glide->to = places[i];
        glide->delay = 0;
        glide->ResetToBeginning();
        glide->PlayForward();
    }
}
