// The objects the boot scene places and that live across every scene.
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Label.h"
#include "engine/ui/Panel.h"
#include "engine/ui/Tween.h"
#include "engine/ui/UiRoot.h"
#include "engine/ui/UiSprite.h"
#include "foundation/loading/Loading.h"
#include "foundation/loading/LoadingScreen.h"
#include "foundation/loading/RandomBgLoading.h"
#include "foundation/sound/SoundManager.h"
#include "scenes/Scenes.h"
#include "scenes/Widgets.h"
#include "services/KZBridge.h"
#include "services/ServiceBridge.h"

namespace scenes {
namespace {
using eng::Color;
using eng::Vector3;

const Color kCover = Color::Hex(0x101634);
const Color kRim = Color::Hex(0x6C7BD9, 0.9f);
const Color kAccent = Color::Hex(0xFFD23F);
// The halves close in 0.6 s; the logo fades in over the last part of the fader's 1 s.
constexpr float kLogoDelay = 0.5f, kLogoSeconds = 0.4f;

// Slides and fades in within the fader's 1 s (the fader's waits keep the
// timeline; the motion itself runs on real time).
eng::GameObject* Side(eng::GameObject* parent, const char* name, float sign,
                      eng::Handle<eng::TweenPosition>& pos, eng::Handle<eng::TweenAlpha>& alpha) {
    // Each half is wide and tall enough to cover its side of a 21:9 or a 4:3
    // screen; shown, the halves overlap a little in the middle.
    constexpr eng::Vector2 kHalf{1400, 1500};
    constexpr float kShown = kHalf.x * 0.5f - 15, kHidden = kShown + 1300;
    eng::GameObject* g = eng::NewObject(name, parent);
    auto* frame = g->AddComponent<eng::UiFrame>(kHalf, kCover, kRim, 0, 6);
    frame->SetAlpha(0);
    g->transform().localPosition = {sign * kHidden, 0, 0};
    auto* tp = StoppedTween<eng::TweenPosition>(g, 0.6f);
    tp->from = {sign * kHidden, 0, 0};
    tp->to = {sign * kShown, 0, 0};
    auto* ta = StoppedTween<eng::TweenAlpha>(g, 0.6f);
    ta->from = 0;
    ta->to = 1;
    pos = tp;
    alpha = ta;
    return g;
}
}  // namespace

eng::GameObject* BuildLoading() {
    eng::GameObject* root = eng::NewUiRoot("Loading", 100);
    auto* fader = root->AddComponent<Loading>();

    eng::GameObject* cover = eng::NewObject("Tween", root);
    cover->AddComponent<eng::Panel>()->depth = 100;
    auto* blocker = cover->AddComponent<eng::Widget>();  // no tap reaches the scene while covered
    blocker->FillScreen();
    blocker->blocksPointer = true;
    fader->tween = cover;

    Side(cover, "LeftBg", -1, fader->leftBgTweenPosition, fader->leftBgTweenAlpha);
    Side(cover, "RightBg", 1, fader->rightBgTweenPosition, fader->rightBgTweenAlpha);

    eng::GameObject* center = eng::NewObject("ImageCenter", cover);
    auto* emblem = center->AddComponent<eng::UiSprite>("ship_thunder", eng::Vector2{240, 240});
    emblem->depth = 2;
    emblem->SetAlpha(0);
    center->transform().localScale = {0.6f, 0.6f, 1};
    eng::GameObject* title = eng::NewObject("Title", center);
    title->transform().localPosition = {0, -190, 0};
    auto* label = title->AddComponent<eng::Label>("PULSEWING", 72);
    label->bold = true;
    label->color = kAccent;
    label->depth = 2;
    auto* ts = StoppedTween<eng::TweenScale>(center, kLogoSeconds);
    ts->from = {0.6f, 0.6f, 1};
    ts->to = {1, 1, 1};
    auto* ta = StoppedTween<eng::TweenAlpha>(center, kLogoSeconds);
    ta->from = 0;
    ta->to = 1;
    // The logo comes in once the halves have nearly met, so it never shows
    // over the screen being left (the button just pressed); it leaves first,
    // at once, as the halves open.
    for (eng::Tweener* t : {static_cast<eng::Tweener*>(ts), static_cast<eng::Tweener*>(ta)}) {
        t->delay = kLogoDelay;
        t->onFinished.Add<eng::Tweener>(
            t, [](eng::Tweener& self) { self.delay = self.playingForward() ? 0.0f : kLogoDelay; });
    }
    fader->imageCenterTweenScale = ts;
    fader->imageCenterTweenAlpha = ta;

    cover->SetActive(false);
    return root;
}

eng::GameObject* BuildLoadingScreen() {
    eng::GameObject* root = eng::NewUiRoot("LoadingScreen", 90);
    auto* screen = root->AddComponent<LoadingScreen>();

    eng::GameObject* overlay = eng::NewObject("LoadingOverlay", root);
    auto* back = overlay->AddComponent<eng::UiFrame>(eng::Vector2{1920, 1080}, Color::Hex(0x070A1A), Color::clear(), 0);
    back->blocksPointer = true;
    back->FillScreen();
    screen->loading = overlay;

    eng::GameObject* picture = eng::NewObject("Bg", overlay);
    picture->transform().localPosition = {0, 120, 0};
    auto* image = picture->AddComponent<eng::UiSprite>("ship_water", eng::Vector2{420, 420});
    image->depth = 1;
    auto* random = picture->AddComponent<RandomBgLoading>();
    random->bgUI = image;
    random->bg = {"ship_water", "ship_fire", "ship_thunder", "ship_poison", "ship_ice"};

    eng::GameObject* barBack = eng::NewObject("BarBack", overlay);
    barBack->transform().localPosition = {0, -300, 0};
    barBack->AddComponent<eng::UiSprite>("bar_back", eng::Vector2{900, 40})->depth = 1;
    eng::GameObject* fill = eng::NewObject("FillLoading", overlay);
    fill->transform().localPosition = {0, -300, 0};
    auto* fillSprite = fill->AddComponent<eng::UiSprite>("bar_fill", eng::Vector2{900, 40});
    fillSprite->depth = 2;
    fillSprite->fillAmount = 0;
    screen->fillLoading = fillSprite;

    eng::GameObject* percent = eng::NewObject("PercentText", overlay);
    percent->transform().localPosition = {0, -230, 0};
    auto* label = percent->AddComponent<eng::Label>("0%", 48);
    label->bold = true;
    label->depth = 2;
    screen->percentText = label;

    overlay->SetActive(false);
    return root;
}

eng::GameObject* BuildSoundManager() {
    eng::GameObject* g = eng::NewObject("SoundManager");
    auto* source = g->AddComponent<eng::AudioSource>();
    source->volume = 0.8f;
    auto* manager = g->AddComponent<SoundManager>();
    // PlaySound needs both of these: without a source it logs a warning and gives up, and without
    // a row for the effect it plays nothing.
    manager->audioSource = source;
    manager->soundSources = SoundManager::DefaultTable();
    return g;
}

void BuildPersistentIfMissing() {
    if (!Loading::Instance()) BuildLoading();
    if (!LoadingScreen::Instance()) BuildLoadingScreen();
    if (!SoundManager::Instance()) BuildSoundManager();
    if (!KZBridge::instance) services::BuildServiceBridge();
}

}  // namespace scenes
