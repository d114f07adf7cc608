/*
 * Runs the registered passes whenever the UI draws the topmost layer, and lets them draw buttons
 * that report clicks. AddPass makes the layer on demand and registers the pass in one shared
 * event. Between drawings the layer queues pointer releases; DrawTo hands the queue to a fresh
 * ImmediateGui and raises the event with it, so a click lasts for one drawing.
 */
#include "services/ImmediateGui.h"

#include <memory>

#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/ui/Ui.h"
#include "engine/ui/UiRoot.h"
#include "engine/ui/UiScreen.h"
#include "engine/ui/Widget.h"

namespace services {
namespace {

eng::Event<ImmediateGui&>& Passes() {
    static eng::Event<ImmediateGui&> e;
    return e;
}

// Clicks in window pixels, collected from the scene's pointer events.
std::vector<eng::Vector2>& PendingClicks() {
    static std::vector<eng::Vector2> v;
    return v;
}

// Draws nothing itself and is never hit (no size); it only gives the passes
// their place in the UI's drawing, above every other root.
class GuiLayer : public eng::UiBehaviour<GuiLayer> {
public:
    GuiLayer() { size = {0, 0}; }
    void OnEnable() override {
        if (eng::Input* in = eng::Input::Current()) {
            input_ = in;
            listener_ = in->OnPointer.AddListener(this, [](const eng::PointerEvent& e) {
                if (e.phase == eng::PointerPhase::Up) PendingClicks().push_back(e.position);
            });
        }
    }
    void OnDisable() override {
        // The stored pointer is compared before it is used, so an input that has since been
        // replaced is not dereferenced.
        if (input_ && eng::Input::Current() == input_) input_->OnPointer.RemoveListener(listener_);
        input_ = nullptr;
    }
    void DrawTo(eng::UiCanvas& canvas, const eng::UiRect&, float, float, eng::Vector2) override {
        eng::Ui* ui = eng::Ui::Current();
        const eng::Vector2 screen = ui ? ui->screenSize()
                                       : eng::Vector2{eng::UiScreen::kReferenceWidth, eng::UiScreen::kReferenceHeight};
        ImmediateGui gui(canvas, screen, std::exchange(PendingClicks(), {}));
        Passes().Raise(gui);
    }

private:
    eng::Input* input_ = nullptr;
    uint64_t listener_ = 0;
};

eng::Handle<eng::GameObject>& Layer() {
    static eng::Handle<eng::GameObject> h;
    return h;
}

void EnsureLayer() {
    // Without a world no layer is made, yet AddPass still registers its pass; a later AddPass that
    // finds a world makes the layer for both.
    if (Layer() || !eng::World::Current()) return;
    eng::GameObject* root = eng::NewUiRoot("ImmediateGui", 1 << 20);
    eng::DontDestroyOnLoad(root);
    eng::NewObject("Passes", root)->AddComponent<GuiLayer>();  // the UI draws a root's children
    Layer() = root;
}
}  // namespace

uint64_t ImmediateGui::AddPass(const eng::Component* owner, Pass pass) {
    EnsureLayer();
    return Passes().AddListener(owner, std::move(pass));
}

void ImmediateGui::RemovePass(uint64_t id) { Passes().RemoveListener(id); }

bool ImmediateGui::Button(const eng::UiRect& rect, const std::string& sprite) {
    eng::UiSpriteDraw d;
    d.sprite = sprite;
    const eng::Vector2 tl = eng::UiScreen::WindowToReference({rect.x, rect.y}, screen_);
    // Both corners are converted and the size is their difference, so an offset in the mapping
    // cancels out.
    const eng::Vector2 br = eng::UiScreen::WindowToReference({rect.x + rect.w, rect.y + rect.h}, screen_);
    d.rect = {tl.x, tl.y, br.x - tl.x, br.y - tl.y};
    d.color = eng::Color{1, 1, 1, 1};
    canvas_.DrawSprite(d);
    // Clicks are tested against the unconverted rect, as both are in window pixels. The right and
    // bottom edges lie outside: with x 100 and w 50, 149 hits and 150 misses, so buttons side by
    // side do not share a click.
    for (const eng::Vector2& c : clicks_)
        if (c.x >= rect.x && c.x < rect.x + rect.w && c.y >= rect.y && c.y < rect.y + rect.h) return true;
    return false;
}

}  // namespace services
