/*
 * Empties the bar, picks the first scene from the saved flag and loads it in a coroutine that
 * copies progress to the bar each frame until the load is done.
 */
#include "foundation/loading/LoadingStartScene.h"

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "foundation/save/GameData.h"

// Only the value 1 selects the tutorial; any other value leads to the menu.
std::string LoadingStartScene::FirstScene() { return GameData::TutorialPlay == 1 ? "TutorialOld" : "GameMenu"; }

void LoadingStartScene::Start() {
    if (eng::UiSprite* f = fill.Get()) f->SetFillAmount(0);
    LoadLevel(FirstScene());
}

void LoadingStartScene::LoadLevel(const std::string& sceneName) { StartCoroutine(LoadRoutine(sceneName)); }

eng::Routine LoadingStartScene::LoadRoutine(std::string sceneName) {
    co_await eng::WaitForSeconds(kWaitSeconds);
    std::shared_ptr<eng::SceneLoad> op = eng::SceneManager::LoadSceneAsync(sceneName);
    if (!op) co_return;  // unknown: logged by the scene manager, the boot scene stays
    op->allowSceneActivation = true;
    while (!op->isDone) {
        // Progress is drawn unscaled, so 0.9 fills the bar to 90%.
        if (eng::UiSprite* f = fill.Get()) f->SetFillAmount(op->progress);
        co_await eng::NextFrame{};
    }
}
