// The pulse table: slots lit and unlit (editor and in-game), the flash of a
// firing slot, and the scanner's bar.
#include "art/Pen.h"
#include "art/Sprites.h"

namespace art {
using namespace Palette;

namespace {
// A lit slot: a node, a cyan rounded square with a bright core.
eng::Sprite DotOn() {
    Pen p(96, 40);
    p.Body({Box(-0.8f, -0.8f, 0.8f, 0.8f, 0.26f)},
           p.Linear({0, 0.8f}, Lighter(kNode, 0.4f), {0, -0.8f}, Darker(kNode, 0.3f)), Lighter(kNode, 0.7f), 1.6f);
    p.Stroke(Box(-0.44f, -0.44f, 0.44f, 0.44f, 0.12f), 2.5f, Color::white().WithAlpha(0.7f));
    p.Fill(Box(-0.18f, -0.18f, 0.18f, 0.18f, 0.06f), Color::white());
    return p.Done(7, kNode, 1.2f);
}

// An empty slot of the editor: a dark well with a dim rim, clearly tappable.
eng::Sprite DotOff() {
    Pen p(96, 40);
    p.Fill(Box(-0.8f, -0.8f, 0.8f, 0.8f, 0.26f), Color::Hex(0x0A0F26, 0.95f));
    p.Stroke(Box(-0.8f, -0.8f, 0.8f, 0.8f, 0.26f), 3.0f, Color::Hex(0x4A5AA8, 0.95f));
    p.Fill(Box(-0.12f, -0.12f, 0.12f, 0.12f, 0.05f), Color::Hex(0x4A5AA8, 0.6f));
    return p.Done(0, kNode);
}

// An empty slot in the run's table: a faint outline, so the lit ones stand out.
eng::Sprite DotOffInGame() {
    Pen p(96, 40);
    p.Fill(Box(-0.8f, -0.8f, 0.8f, 0.8f, 0.26f), Color::Hex(0x0A0F26, 0.6f));
    p.Stroke(Box(-0.8f, -0.8f, 0.8f, 0.8f, 0.26f), 2.5f, kNode.WithAlpha(0.3f));
    return p.Done(0, kNode);
}

// The flash of a slot whose column fires: a bright halo drawn under the node.
eng::Sprite DotSelect() {
    Pen p(128, 44);
    p.Fill(Box(-1.0f, -1.0f, 1.0f, 1.0f, 0.34f), p.Radial({0, 0}, 1.4f, Color::white(), Lighter(kNode, 0.3f)));
    return p.Done(10, kNode, 1.6f);
}

// The scanner's bar: a bright vertical core with a cyan glow.
eng::Sprite ScanBar() {
    Pen p(40, 256, 16);
    p.Fill(Box(-0.35f, -7.4f, 0.35f, 7.4f, 0.3f),
           p.Linear({0, 7.4f}, Color::white().WithAlpha(0.2f), {0, 0}, Color::white()));
    p.Fill(Box(-0.35f, -7.4f, 0.35f, 0.0f, 0.3f),
           p.Linear({0, 0}, Color::white(), {0, -7.4f}, Color::white().WithAlpha(0.2f)));
    return p.Done(8, kNode, 1.5f);
}
}  // namespace

void RegisterPulseTableSprites() {
    eng::SpriteBook::Register("dot_on", DotOn);
    eng::SpriteBook::Register("dot_off", DotOff);
    eng::SpriteBook::Register("dot_off_ingame", DotOffInGame);
    eng::SpriteBook::Register("dot_select", DotSelect);
    eng::SpriteBook::Register("scan_bar", ScanBar);
}

}  // namespace art
