#include "combat/hud/DamageNumberStyle.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "art/Palette.h"

namespace hud {
namespace {
constexpr eng::Color kHeal = art::Palette::kConfirm;
constexpr eng::Color kRed = eng::Color::Hex(0xFF3B3B);
constexpr eng::Color kThunder = art::Palette::kElement[static_cast<int>(art::Element::Thunder)];
constexpr eng::Color kDot = eng::Color::Hex(0xCD00CD);
constexpr eng::Color kPlain = eng::Color::Hex(0xFFFFFF);
}  // namespace

HitKind KindOf(Damage loss) {
    const bool thunder = loss.element == Damage::Element::Thunder;
    return {true,
            loss.critical && !thunder,
            thunder,
            loss.critical && thunder,
            loss.element == Damage::Element::Poison,
            loss.element == Damage::Element::Fire};
}

HitKind HealKind() { return {false, false, false, false, false, false}; }

DamageStyle StyleDamage(int damage, const HitKind& k, const std::string& baseText) {
    // The base text, the sign and the number in one string, built once (a
    // number is shown per hit).
    auto text = [&](char sign) {
        std::string t = baseText;
        t += sign;
        t += std::to_string(damage);
        return t;
    };
    if (!k.isReceiveDmg) return {text('+'), 30, kHeal, false};
    if (k.isCritical) return {text('-'), 50, kRed, true};
    if (k.isThunderDmg && k.isThunderHeadShot) return {"Head Shot", 50, kRed, false};
    if (k.isThunderDmg) return {text('-'), 30, kThunder, false};
    if (k.isPoisonDmg || k.isFireDmg) return {text('-'), 0, kDot, false};
    return {text('-'), 0, kPlain, false};
}

int RoundDamage(float damage) {
    if (!std::isfinite(damage)) return 0;
    const double r = std::nearbyint(static_cast<double>(damage));  // default rounding: halves to even
    // Casting a value outside the range of int is undefined, so the limits are applied first, in
    // double, which holds both exactly.
    if (r > 2147483647.0) return 2147483647;
    if (r < -2147483648.0) return -2147483647 - 1;
    return static_cast<int>(r);
}

eng::Vector2 ScreenToReference(eng::Vector2 screen, int w, int h, int manualWidth, int manualHeight) {
    if (w <= 0 || h <= 0) return {};
    const float upY = static_cast<float>(h) - screen.y;  // y up, as the UI's
    const float x = screen.x - static_cast<float>(w / 2);
    const float y = upY - static_cast<float>(h / 2);
    // One factor for both axes, as the UI lays out (engine/ui/UiScreen.h), so
    // a number stays over its enemy on a screen of any shape: the reference
    // spans the window's width or its height, whichever is shorter for its shape.
    const float mw = static_cast<float>(manualWidth), mh = static_cast<float>(manualHeight);
    const float spanX = std::min(static_cast<float>(w), mw * static_cast<float>(h) / mh);
    const float spanY = std::min(static_cast<float>(h), mh * static_cast<float>(w) / mw);
    return {x * mw / spanX, y * mh / spanY};
}

}  // namespace hud
