/*
 * Shows load progress on an overlay while one coroutine polls the scene load each frame. LoadScene
 * admits one request at a time, SetStartLoading resets and shows the overlay, UpdateLoading draws
 * each step and SetDoneLoading hides it.
 */
#include "foundation/loading/LoadingScreen.h"

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/ui/NumberFormat.h"
#include "foundation/core/KeepFirst.h"
#include "foundation/loading/SceneRequest.h"

void LoadingScreen::Awake() {
    KeepFirstAcrossScenes(instance_, this);
}

void LoadingScreen::UpdateLoading(float fraction) {
    if (eng::Label* l = percentText.Get()) l->SetText(eng::FormatNumber(fraction * 100.0, "0") + "%");
    if (eng::UiSprite* f = fillLoading.Get()) f->SetFillAmount(fraction);
}

void LoadingScreen::SetStartLoading() {
    // Reset before the overlay is activated, so the figures of an earlier load do not show.
    if (eng::UiSprite* f = fillLoading.Get()) f->SetFillAmount(0);
    if (eng::Label* l = percentText.Get()) l->SetText("0%");
    if (eng::GameObject* g = loading.Get()) g->SetActive(true);
}

void LoadingScreen::SetDoneLoading() {
    // Also stops a load routine still polling, which could otherwise go on updating the hidden
    // overlay.
    StopAllCoroutines();
    if (eng::GameObject* g = loading.Get()) g->SetActive(false);
}

void LoadingScreen::LoadScene(const std::string& sceneName) {
    if (!AcceptSceneRequest("loading screen", sceneName, busy())) return;
    routine_ = StartCoroutine(LoadRoutine(sceneName));
}

eng::Routine LoadingScreen::LoadRoutine(std::string sceneName) {
    SetStartLoading();
    std::shared_ptr<eng::SceneLoad> op = eng::SceneManager::LoadSceneAsync(sceneName);
    if (!op) co_return;
    op->allowSceneActivation = true;
    // Dividing by 0.9 stretches the range to the full bar: 0.45 shows 50%. At exactly 0.9 the loop
    // shows 100% and keeps waiting for progress to move past it.
    while (op->progress <= 0.9f) {
        UpdateLoading(op->progress / 0.9f);
        co_await eng::NextFrame{};
    }
    SetDoneLoading();
}

void LoadingScreen::RemapReferences(const eng::CloneMap& map) {
    percentText.Remap(map);
    fillLoading.Remap(map);
    loading.Remap(map);
}
