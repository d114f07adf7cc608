#pragma once
// The menu's building blocks, shared by every menu section: buttons, stopped
// tweens, the standard panel and the screen anchors (nodes, labels, sprites
// and frames are the scenes' own, scenes/Widgets.h).
#include <string>

#include "art/Palette.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/Tween.h"
#include "engine/ui/UiSprite.h"
#include "engine/ui/Widget.h"
#include "scenes/Widgets.h"
#include "scenes/menu/GameMenuScene.h"

namespace scenes::menu {

// Panel depths: what covers what.
constexpr int kCarouselDepth = 0;
constexpr int kPanelDepth = 10;
constexpr int kTopBarDepth = 15;
// Under the top bar: its energy counter and countdown stay in sight over the panel.
constexpr int kEnergyPanelDepth = kTopBarDepth - 1;
constexpr int kOverPanelDepth = 20;  // the coin and gem shops, the reward overlay: opened from other panels
constexpr int kModalDepth = 40;      // the resume prompt
constexpr float kFadeSeconds = 0.25f;
// A panel's window: nearly opaque, so the page behind never reads through it.
constexpr eng::Color kWindowFill = eng::Color::Hex(0x101634, 0.97f);

// A pill button with a caption (and an icon on its left when given).
eng::Button* PillButton(const std::string& name, eng::GameObject* parent, eng::Vector2 at, eng::Vector2 size,
                        const std::string& sprite, const std::string& caption, float captionSize = 40,
                        const std::string& icon = "");
// A square main-page button: a framed icon with its caption below.
eng::Button* TileButton(const std::string& name, eng::GameObject* parent, eng::Vector2 at,
                        const std::string& icon, const std::string& caption, eng::Color accent);
// The red dot of an affordable upgrade or a free reward, hidden at first.
eng::GameObject* Badge(eng::GameObject* onButton, eng::Vector2 at = {62, 62});

// Hides the object when its alpha tween has played back to the start.
void HideWhenFadedOut(eng::TweenAlpha* fade);

// A full-screen panel root: a Panel at `depth`, transparent until its alpha
// tween plays (hidden again once faded out), with a backdrop dimmed to
// `dim` that takes every tap behind it. Returns the fade.
eng::TweenAlpha* FadingPanelRoot(eng::GameObject* root, int depth, float dim);

// The standard panel: a dimmed backdrop that takes every tap, a framed
// window with a title and a Close button, hidden until opened. Registers it
// in b.panels under `name`, with a back-key handler that presses Close.
MenuPanel MakePanel(GameMenuBuild& b, const std::string& name, const std::string& title,
                    eng::Vector2 windowSize = {1400, 820}, int depth = kPanelDepth);
// The panel's tweens: the fade on its root, the scale on its window.
eng::TweenAlpha* PanelAlpha(const MenuPanel& p);
eng::TweenScale* PanelScale(const MenuPanel& p);

// A full-screen dim that takes every tap that reaches it.
eng::UiFrame* Backdrop(eng::GameObject* parent, float alpha);

// The visible screen (UiScreen.h, at least 1920 x 1080) and where a point of
// it lies, so HUD pieces keep to the edges at any landscape shape.
eng::Vector2 ScreenSize();
eng::Vector2 ScreenPoint(eng::Pivot where, eng::Vector2 offset = {});
// Places an object at a point of the visible screen plus an offset: a widget
// through its anchor (kept as the window changes), another object once. The
// object's parent must be a full-screen node (a page, a panel root).
void AnchorTo(eng::GameObject* obj, eng::Pivot where, eng::Vector2 offset = {});

}  // namespace scenes::menu
