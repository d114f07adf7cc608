/*
 * Builds the buttons, badges and panels that the menu sections are assembled from, and places
 * objects relative to the visible screen. MakePanel rests on the others: FadingPanelRoot gives it
 * the fade and the backdrop, PillButton its Close button. Panels start inactive with stopped
 * tweens, and a section fetches those through PanelAlpha and PanelScale to hand them to the code
 * that opens and closes the panel. Child names such as "Text", "Icon" and "Window" are part of the
 * contract, since sections find children by them.
 */
#include "scenes/menu/MenuWidgets.h"

#include "engine/ui/Panel.h"
#include "engine/ui/UiScreen.h"
#include "meta/menu/ButtonMobile.h"

namespace scenes::menu {

using art::Palette::kText;
using eng::GameObject;
using eng::Vector2;

eng::Button* PillButton(const std::string& name, GameObject* parent, Vector2 at, Vector2 size,
                        const std::string& sprite, const std::string& caption, float captionSize,
                        const std::string& icon) {
    GameObject* g = Node(name, parent, at);
    g->AddComponent<eng::UiSprite>(sprite, size)->depth = 2;
    auto* b = g->AddComponent<eng::Button>();
    g->AddComponent<eng::ButtonScale>();
    float textX = 0;
    if (!icon.empty()) {
        const float iconSize = size.y * 0.62f;
        // Icon and caption offsets scale with the button's height. For 270 by 82 the icon is 50.8
        // wide at x = -135 + 45.1 = -89.9, and the caption moves 24.6 to the right to make room.
        Sprite("Icon", g, {-size.x * 0.5f + size.y * 0.55f, 0}, icon, {iconSize, iconSize})->depth = 3;
        textX = size.y * 0.3f;
    }
    Text("Text", g, {textX, 0}, caption, captionSize, kText);
    return b;
}

eng::Button* TileButton(const std::string& name, GameObject* parent, Vector2 at, const std::string& icon,
                        const std::string& caption, eng::Color accent) {
    GameObject* g = Node(name, parent, at);
    auto* frame = g->AddComponent<eng::UiFrame>(Vector2{176, 176}, art::Palette::kPanel, accent, 34, 3);
    frame->depth = 1;
    auto* b = g->AddComponent<eng::Button>();
    g->AddComponent<eng::ButtonScale>();
    Sprite("Icon", g, {0, 14}, icon, {118, 118})->depth = 3;
    Text("Text", g, {0, -64}, caption, 28, kText);
    return b;
}

GameObject* Badge(GameObject* onButton, Vector2 at) {
    GameObject* dot = Node("Warning", onButton, at);
    dot->AddComponent<eng::UiSprite>("badge", Vector2{44, 44})->depth = 6;
    dot->SetActive(false);
    return dot;
}

// onFinished also fires at the end of the opening fade, so the direction is checked and only a
// backward run hides the object. Nothing here activates it again; that is up to whoever opens it.
void HideWhenFadedOut(eng::TweenAlpha* fade) {
    fade->onFinished.Add<eng::TweenAlpha>(fade, [](eng::TweenAlpha& t) {
        if (!t.playingForward()) t.gameObject()->SetActive(false);
    });
}

eng::TweenAlpha* FadingPanelRoot(GameObject* root, int depth, float dim) {
    auto* panel = root->AddComponent<eng::Panel>();
    panel->depth = depth;
    panel->alpha = 0;
    auto* fade = StoppedTween<eng::TweenAlpha>(root, kFadeSeconds);
    fade->from = 0;
    fade->to = 1;
    HideWhenFadedOut(fade);
    // The backdrop covers the window and takes every tap behind the panel.
    Backdrop(root, dim);
    return fade;
}

// Returns plain pointers and stores the same set in b.panels; a second panel with the same name
// would replace the first one's entry.
MenuPanel MakePanel(GameMenuBuild& b, const std::string& name, const std::string& title, Vector2 windowSize,
                    int depth) {
    MenuPanel p;
    p.root = Node(name, b.ui);
    FadingPanelRoot(p.root, depth, 0.72f);

    p.window = Node("Window", p.root);
    auto* grow = StoppedTween<eng::TweenScale>(p.window, kFadeSeconds);
    grow->from = {0.92f, 0.92f, 1};
    grow->to = {1, 1, 1};
    auto* frame = p.window->AddComponent<eng::UiFrame>(windowSize, kWindowFill, art::Palette::kPanelRim, 32, 2);
    frame->depth = 1;
    frame->blocksPointer = true;
    Text("Title", p.window, {0, windowSize.y * 0.5f - 70}, title, 64, art::Palette::kStar);
    p.content = Node("Content", p.window, {0, -30});

    // Hangs on the root, so it fades with the panel but does not scale with the window. For a
    // window of 1460 by 840 it lies at (600, 350), level with the title, its right edge 30 inside
    // the frame.
    eng::Button* close = PillButton("Close", p.root, {windowSize.x * 0.5f - 130, windowSize.y * 0.5f - 70},
                                    {200, 84}, "button_grey", "Close", 36);
    p.close = close->gameObject();

    // Back presses Close, whatever Close is bound to.
    auto* keys = p.root->AddComponent<ButtonMobile>();
    // The handler keeps a handle and tests it before use, so a back press after the button is gone
    // does nothing.
    eng::Handle<eng::Button> closeHandle(close);
    keys->onBack.Add([closeHandle] {
        if (closeHandle) closeHandle->Click();
    });

    p.root->SetActive(false);
    b.panels[name] = p;
    return p;
}

// Both getters give null for a panel that was never built. They look the tween up by type, so a
// second TweenAlpha on the root or TweenScale on the window would make the result ambiguous.
eng::TweenAlpha* PanelAlpha(const MenuPanel& p) { return p.root ? p.root->GetComponent<eng::TweenAlpha>() : nullptr; }
eng::TweenScale* PanelScale(const MenuPanel& p) {
    return p.window ? p.window->GetComponent<eng::TweenScale>() : nullptr;
}

eng::UiFrame* Backdrop(GameObject* parent, float alpha) {
    auto* dim = Node("Backdrop", parent)->AddComponent<eng::UiFrame>(
        ScreenSize(), eng::Color::Hex(0x03040C, alpha), eng::Color::clear(), 0, 0);
    dim->blocksPointer = true;
    dim->FillScreen();
    return dim;
}

Vector2 ScreenSize() { return eng::UiScreen::CurrentVisibleSize(); }

Vector2 ScreenPoint(eng::Pivot where, Vector2 offset) {
    const Vector2 s = ScreenSize();
    const Vector2 f = eng::PivotFraction(where);
    // Positions count from the screen's centre, hence the 0.5. At 1920 by 1080, a pivot fraction
    // of (1, 1) with offset (-90, -62) gives (870, 478).
    return {s.x * (f.x - 0.5f) + offset.x, s.y * (f.y - 0.5f) + offset.y};
}

void AnchorTo(GameObject* obj, eng::Pivot where, Vector2 offset) {
    // A widget holds to the edge as the window changes (the UI layout rule).
    if (auto* w = obj->GetComponent<eng::Widget>()) {
        // The anchor alone decides a widget's place, so the position is not written as well.
        w->SetAnchor(where, offset);
        return;
    }
    const Vector2 p = ScreenPoint(where, offset);
    auto& lp = obj->transform().localPosition;
    // Only x and y change; the object keeps its own z.
    lp = {p.x, p.y, lp.z};
}

}  // namespace scenes::menu
