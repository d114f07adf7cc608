/*
 * Runs the passage from one wave to the next. SpawnLoad places a portal, the player's contact with
 * it calls FadeInOut, and two chained coroutines darken the screen, remove the portal, clear the
 * screen and advance the wave. Ship controls stop at the contact and come back only at the end of
 * FadeIn, so both fades must run to their end. The wave banner is separate and is shown by its own
 * call.
 */
#include "enemies/LoadWave.h"

#include <string>

#include "run/RunState.h"
#include "enemies/EnemyController.h"
#include "enemies/EnemySpawner.h"
#include "enemies/EnemyHooks.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/physics/Collider2D.h"
#include "engine/ui/Label.h"
#include "engine/ui/Tween.h"
#include "engine/ui/Widget.h"
#include "foundation/loading/Loading.h"
#include "foundation/save/GameData.h"
#include "services/KZBridge.h"

void LoadWave::Awake() {
    if (!Instance) Instance = this;
}

// Only the registered instance clears the handle, so a second LoadWave going away leaves the first
// one reachable.
void LoadWave::OnDestroy() {
    if (Instance == this) Instance = nullptr;
}

void LoadWave::SpawnLoad(eng::Vector3 position) {
    const eng::GameObject* t = loadWavePrefab.Get();
    if (!t) {
        eng::Log::Warning("portal: no portal template");
        return;
    }
    eng::GameObject* portal = eng::Instantiate(t, position, 0.0f);
    loadWave = portal;
    if (BlackHole* hole = portal->GetComponent<BlackHole>()) hole->ChangeScale(true);
}

void LoadWave::SetFade(float alpha) {
    if (eng::Widget* w = bgSprite.Get()) {
        w->gameObject()->SetActive(true);
        w->SetColor(eng::Color(0, 0, 0, alpha));
    }
}

void LoadWave::FadeInOut(bool skipFadeIn) {
    const float inTime = skipFadeIn ? 0.1f : 0.5f;
    // FadeIn starts from FadeOut's callback, so the two never write the fade's alpha in competing
    // loops. The flag only shortens the way back, from 0.5 s to 0.1 s.
    StartCoroutine(FadeOut(0.5f, [this, inTime] {
        StartCoroutine(FadeIn(inTime, [] {}));
    }));
    if (eng::GameObject* portal = loadWave.Get())
        if (BlackHole* hole = portal->GetComponent<BlackHole>()) hole->ChangeScale(false);
}

eng::Routine LoadWave::FadeOut(float time, std::function<void()> done) {
    for (float t = 0.0f; t < time; t += eng::Time::deltaTime()) {
        SetFade(t / time);
        co_await eng::NextFrame{};
    }
    // The loop stops at the first t at or past time and so never sets the end value itself;
    // without this line the screen would stay slightly short of black.
    SetFade(1.0f);
    if (done) done();
    if (eng::GameObject* portal = loadWave.Get()) eng::Destroy(portal);
    // Called at full black with the portal already marked for removal, and before FadeIn reaches
    // AdvanceWave.
    CallHook(EnemyHooks::Get().changeWave);
}

eng::Routine LoadWave::FadeIn(float time, std::function<void()> done) {
    for (float t = 0.0f; t < time; t += eng::Time::deltaTime()) {
        SetFade(1.0f - t / time);
        co_await eng::NextFrame{};
    }
    SetFade(0.0f);
    // Must follow the last SetFade, since SetFade switches the widget on again at each call.
    if (eng::Widget* w = bgSprite.Get()) w->gameObject()->SetActive(false);
    EnemySpawner::AdvanceWave(GameData::GameWave + 1, EnemyController::Find());
    CallHook(EnemyHooks::Get().allowMoveControl);
    if (done) done();
}

void BlackHole::RemapReferences(const eng::CloneMap& map) {
    col.Remap(map);
    tweenScale.Remap(map);
}

void BlackHole::ChangeScale(bool show) {
    if (eng::TweenScale* tw = tweenScale.Get()) {
        if (show) {
            tw->ResetToBeginning();
            tw->PlayForward();
        } else {
            // No reset here, unlike when showing: the reverse run is not first sent back to the
            // tween's beginning.
            tw->PlayReverse();
        }
    }
}

void BlackHole::OnTriggerEnter2D(eng::Collider2D* other) {
    if (!other || !other->gameObject() || !other->gameObject()->CompareTag("Player")) return;
    eng::Collider2D* mine = col.Get();
    if (mine && !mine->enabled()) return;
    // Switched off at the first contact, so that another contact stops at the check above and
    // cannot start a second fade or scene load.
    if (mine) mine->SetEnabled(false);
    if (tutorial) {
        CallHook(EnemyHooks::Get().stopShipControls);
        GameData::TutorialPlay = 0;
        if (Loading* loading = Loading::Instance()) loading->LoadScene("GamePlay");
        eng::Destroy(gameObject(), 1.0f);
        if (KZBridge* bridge = KZBridge::instance.Get()) bridge->LogCustomEvent("player_tutorial_end");
        eng::Log::Info("tutorial: end");
        // The tutorial leaves through a scene load, so it must not reach the fade and the wave
        // advance below.
        return;
    }
    if (LoadWave* lw = LoadWave::Instance.Get()) lw->FadeInOut(false);
    CallHook(EnemyHooks::Get().stopShipControls);
    if (RunState* gc = RunState::Current()) gc->specialGiftRewarded = false;
    CallHook(EnemyHooks::Get().stopScanner);
}

void WaveController::Show() {
    const eng::GameObject* t = waveLabelPrefab.Get();
    if (!t) return;
    eng::GameObject* banner = eng::Instantiate(t, gameObject());
    wave = banner;
    const std::string text = "Wave " + std::to_string(GameData::GameWave.Get());
    if (eng::Label* label = banner->GetComponentInChildren<eng::Label>()) label->SetText(text);
    eng::Destroy(banner, 2.0f);
}
