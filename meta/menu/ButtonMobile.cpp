/*
 * Routes the back and home keys among the enabled panels. Each instance enters a shared list when
 * enabled and leaves it when disabled, and every Update compares itself with Topmost. A shared
 * frame stamp lets one instance act on a press, whatever order the updates run in.
 */
#include "meta/menu/ButtonMobile.h"

#include <vector>

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/platform/Platform.h"
#include "engine/ui/Tween.h"

namespace {

// Grows with every enable, so reopening a panel puts it on top again.
uint64_t g_serial = 0;
// The frame whose key press was already handled, so a panel hidden by the
// press does not hand the same press to the one below it.
uint64_t g_handledFrame = ~0ull;

std::vector<eng::Handle<ButtonMobile>>& Open() {
    static std::vector<eng::Handle<ButtonMobile>> open;
    return open;
}

bool TakeFrame() {
    const uint64_t f = eng::Time::frameCount();
    if (g_handledFrame == f) return false;
    g_handledFrame = f;
    return true;
}

}  // namespace

void ButtonMobile::OnEnable() {
    serial_ = ++g_serial;
    Open().push_back(eng::Handle<ButtonMobile>(this));
}

void ButtonMobile::OnDisable() {
    // Handles whose object is gone are swept out along with this one.
    std::erase_if(Open(), [this](const eng::Handle<ButtonMobile>& h) { return !h || h.Get() == this; });
}

ButtonMobile* ButtonMobile::Topmost() {
    ButtonMobile* top = nullptr;
    for (const auto& h : Open()) {
        ButtonMobile* b = h.Get();
        if (!b || !b->isActiveAndEnabled()) continue;
        // A panel fading out is already closed.
        if (auto* fade = b->gameObject()->GetComponent<eng::TweenAlpha>(); fade && !fade->playingForward()) continue;
        if (!top || b->serial_ > top->serial_) top = b;
    }
    return top;
}

void ButtonMobile::Update() {
    if (eng::Input::GetKeyDown(eng::Key::DeviceHome)) {
        if (!TakeFrame()) return;
        eng::Log::Info("menu: quit key=home");
        eng::Platform::Quit();
        return;
    }
    // TakeFrame comes last because it has a side effect: a panel that is not topmost must not use
    // up the press.
    if (!eng::Input::GetKeyDown(eng::Key::Escape) || Topmost() != this || !TakeFrame()) return;
    if (gameObject()->name == kMainMenu) {
        eng::Log::Info("menu: quit key=back");
        eng::Platform::Quit();
        return;
    }
    // The frame is already taken, so the press ends here and does not reach a panel below.
    if (absorbBack) return;
    if (!onBack.empty()) {
        onBack.Invoke();
        return;
    }
    if (main) main->SetActive(true);
    gameObject()->SetActive(false);
}
