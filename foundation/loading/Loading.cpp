/*
 * Runs a scene change as one coroutine, with the fade-in as a second one beside it. LoadRoutine
 * waits for both the load and the isDone flag set by the fade-in, lets the scene activate, holds,
 * then fades out. The routine handle kept by LoadScene is what busy() reads to turn away
 * overlapping requests.
 */
#include "foundation/loading/Loading.h"

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "foundation/core/KeepFirst.h"
#include "foundation/loading/SceneRequest.h"

namespace {
// An unset or destroyed tween is skipped; the fades wait fixed times, so a missing one does not
// stall them.
template <class T>
void Forward(const eng::Handle<T>& t) {
    if (T* p = t.Get()) p->PlayForward();
}
template <class T>
void Reverse(const eng::Handle<T>& t) {
    if (T* p = t.Get()) p->PlayReverse();
}
}  // namespace

void Loading::Awake() {
    KeepFirstAcrossScenes(instance_, this);
}

bool Loading::busy() const { return routine_ && IsRunning(routine_); }

void Loading::LoadScene(const std::string& sceneName) {
    if (!AcceptSceneRequest("loading", sceneName, busy())) return;
    routine_ = StartCoroutine(LoadRoutine(sceneName, nullptr));
}

// The name is taken by value because the coroutine outlives the caller's string.
eng::Routine Loading::LoadRoutine(std::string sceneName, std::function<void()> onComplete) {
    std::shared_ptr<eng::SceneLoad> op =
        sceneLoader ? sceneLoader(sceneName) : eng::SceneManager::LoadSceneAsync(sceneName);
    if (!op) co_return;
    op->allowSceneActivation = false;
    // Cleared before FadeIn starts; a true left from the previous load would let the scene switch
    // before the screen is covered.
    isDone = false;
    StartCoroutine(FadeIn([this] { isDone = true; }));
    while (op->progress < kReadyProgress || !isDone) co_await eng::NextFrame{};
    if (onComplete) onComplete();
    op->allowSceneActivation = true;
    co_await eng::WaitForSeconds(kHoldSeconds);
    // Awaited rather than started separately, so busy() stays true until the overlay is hidden,
    // about 2.1 s after activation is allowed (1 + 0.1 + 1).
    co_await FadeOut(nullptr);
}

eng::Routine Loading::FadeIn(std::function<void()> onComplete) {
    if (eng::GameObject* root = tween.Get()) root->SetActive(true);
    Forward(leftBgTweenAlpha);
    Forward(leftBgTweenPosition);
    Forward(rightBgTweenAlpha);
    Forward(rightBgTweenPosition);
    Forward(imageCenterTweenScale);
    Forward(imageCenterTweenAlpha);
    co_await eng::WaitForSeconds(kFadeInSeconds);
    if (onComplete) onComplete();
}

eng::Routine Loading::FadeOut(std::function<void()> onComplete) {
    Reverse(imageCenterTweenScale);
    Reverse(imageCenterTweenAlpha);
    co_await eng::WaitForSeconds(kCenterLeadSeconds);
    Reverse(leftBgTweenAlpha);
    Reverse(leftBgTweenPosition);
    Reverse(rightBgTweenAlpha);
    Reverse(rightBgTweenPosition);
    co_await eng::WaitForSeconds(kFadeOutSeconds);
    // Hidden only after the last wait, since the reverse tweens play on the overlay until then.
    if (eng::GameObject* root = tween.Get()) root->SetActive(false);
    if (onComplete) onComplete();
}

void Loading::RemapReferences(const eng::CloneMap& map) {
    leftBgTweenPosition.Remap(map);
    rightBgTweenPosition.Remap(map);
    leftBgTweenAlpha.Remap(map);
    rightBgTweenAlpha.Remap(map);
    imageCenterTweenAlpha.Remap(map);
    imageCenterTweenScale.Remap(map);
    tween.Remap(map);
}
