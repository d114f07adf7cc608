// The touch controls and the ship's life: the floating joystick's base and
// knob, the active-skill button with its cool-down fill and eight icons, and
// the invincibility-core bubble around the ship.
#include <string>

#include "art/Pen.h"
#include "art/Sprites.h"

namespace art {
using namespace Palette;

namespace {
const Color kControl = Color::Hex(0xBFD4FF);

eng::Sprite JoyBase() {
    Pen p(256, 124);
    p.Fill(Circle({0, 0}, 0.98f), p.Radial({0, 0}, 1.0f, kControl.WithAlpha(0.05f), kControl.WithAlpha(0.22f)));
    p.Stroke(Circle({0, 0}, 0.96f), 4, kControl.WithAlpha(0.75f));
    p.Stroke(Circle({0, 0}, 0.5f), 2, kControl.WithAlpha(0.25f));
    // Four faint direction ticks.
    for (int i = 0; i < 4; ++i) {
        const float a = 90.0f * i;
        const Vector2 d = eng::Mathf::Rotate({0, 1}, a);
        p.Stroke({d * 0.74f, d * 0.86f}, 3, kControl.WithAlpha(0.5f), false);
    }
    return p.Done(6, kControl, 0.6f);
}

eng::Sprite JoyKnob() {
    Pen p(128, 56);
    p.Fill(Circle({0, 0}, 0.92f), p.Radial({-0.25f, 0.3f}, 1.1f, Color::white(), Darker(kControl, 0.25f)));
    p.Stroke(Circle({0, 0}, 0.9f), 3, Color::white().WithAlpha(0.9f));
    p.Fill(Circle({-0.25f, 0.3f}, 0.25f), Color::white().WithAlpha(0.5f));
    return p.Done(8, kNode, 0.9f);
}

// Half see-through: a ship or an enemy that flies under it stays in sight.
eng::Sprite SkillButton() {
    Pen p(192, 92);
    p.Fill(Circle({0, 0}, 0.98f), p.Radial({0, 0.2f}, 1.1f, Color::Hex(0x26306E, 0.5f), Color::Hex(0x0C1230, 0.42f)));
    p.Stroke(Circle({0, 0}, 0.95f), 4, kPanelRim);
    return p.Done(6, kVideo, 0.7f);
}

// A disc filled white, drawn dark over the icon while the skill cools down.
eng::Sprite SkillFill() {
    Pen p(192, 92);
    p.Fill(Circle({0, 0}, 0.93f), Color::white());
    return p.Done(0, Color::clear());
}

eng::Sprite Core() {
    Pen p(192, 88);
    p.Fill(Circle({0, 0}, 0.96f), p.Radial({0, 0}, 1.0f, kNode.WithAlpha(0.0f), kNode.WithAlpha(0.35f)));
    Path hex;
    for (int i = 0; i < 6; ++i) hex.push_back(eng::Mathf::Rotate({0, 0.94f}, 60.0f * i));
    p.Stroke(hex, 4, Lighter(kNode, 0.4f));
    p.Stroke(Circle({0, 0}, 0.7f), 2, kNode.WithAlpha(0.5f));
    return p.Done(10, kNode, 1.2f);
}

// The eight active ship skills, white on the button, each a different outline.
eng::Sprite Icon(int id) {
    Pen p(128, 52);
    const Color ink = Color::white();
    const Color accent = id < 2 ? kNode : id == 2 ? kEnemyOrange : id == 3 ? kEnemyPink
                         : id == 4 ? kGem : id == 5 ? kEnemyPurple : id == 6 ? Palette::kElement[2] : kConfirm;
    switch (id) {
        case 0:  // dash: double chevron
            for (float y : {-0.35f, 0.25f})
                p.Fill({{0, y + 0.5f}, {0.7f, y - 0.15f}, {0.45f, y - 0.35f}, {0, y + 0.05f}, {-0.45f, y - 0.35f}, {-0.7f, y - 0.15f}},
                       ink);
            break;
        case 1:  // piercer: a spear head through a ring
            p.Stroke(Circle({0, -0.1f}, 0.55f), 5, accent);
            p.Fill({{0, 0.95f}, {0.3f, 0.35f}, {0.1f, 0.35f}, {0.1f, -0.9f}, {-0.1f, -0.9f}, {-0.1f, 0.35f}, {-0.3f, 0.35f}}, ink);
            break;
        case 2:  // supernova: a burst
            p.Fill(eng::shapes::StarShape({0, 0}, 0.95f, 0.38f, 10), accent);
            p.Fill(Circle({0, 0}, 0.3f), ink);
            break;
        case 3:  // laser: a beam from a lens
            p.Fill(Box(-0.16f, -0.2f, 0.16f, 0.98f, 0.08f), accent);
            p.Fill(Box(-0.06f, -0.2f, 0.06f, 0.98f, 0.04f), ink);
            p.Fill(Circle({0, -0.5f}, 0.38f), ink);
            break;
        case 4: {  // reflector: a hexagonal shield
            Path hex;
            for (int i = 0; i < 6; ++i) hex.push_back(eng::Mathf::Rotate({0, 0.9f}, 60.0f * i));
            p.Stroke(hex, 6, ink);
            p.Fill({{0, 0.5f}, {0.42f, 0.25f}, {0.42f, -0.25f}, {0, -0.5f}, {-0.42f, -0.25f}, {-0.42f, 0.25f}}, accent);
            break;
        }
        case 5:  // vortex: three sweeping arms
            for (int i = 0; i < 3; ++i)
                p.Fill(Ellipse(eng::Mathf::Rotate({0.38f, 0}, 120.0f * i), 0.6f, 0.2f, 120.0f * i + 55.0f), i == 0 ? ink : accent);
            p.Fill(Circle({0, 0}, 0.2f), ink);
            break;
        case 6:  // thunder discharge: a bolt
            p.Fill({{0.15f, 0.95f}, {-0.5f, -0.05f}, {-0.05f, -0.05f}, {-0.2f, -0.95f}, {0.5f, 0.1f}, {0.05f, 0.1f}}, accent);
            p.Stroke({{0.15f, 0.95f}, {-0.5f, -0.05f}, {-0.05f, -0.05f}, {-0.2f, -0.95f}, {0.5f, 0.1f}, {0.05f, 0.1f}}, 3, ink);
            break;
        default:  // size up: a small and a large bullet with an arrow
            p.Fill(Circle({-0.45f, -0.45f}, 0.25f), ink);
            p.Fill(Circle({0.3f, 0.3f}, 0.55f), accent);
            p.Stroke({{-0.45f, -0.45f}, {0.1f, 0.1f}}, 5, ink, false);
            break;
    }
    return p.Done(5, accent, 0.8f);
}
}  // namespace

std::string ActiveSkillSprite(int id) { return id >= 0 && id < 8 ? "active_skill_" + std::to_string(id) : ""; }

void RegisterControlSprites() {
    eng::SpriteBook::Register("joy_base", JoyBase);
    eng::SpriteBook::Register("joy_knob", JoyKnob);
    eng::SpriteBook::Register("skill_button", SkillButton);
    eng::SpriteBook::Register("skill_fill", SkillFill);
    eng::SpriteBook::Register("fx_core", Core);
    for (int id = 0; id < 8; ++id) eng::SpriteBook::Register(ActiveSkillSprite(id), [id] { return Icon(id); });
}

}  // namespace art
