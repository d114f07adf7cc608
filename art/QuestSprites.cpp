// The quest panel: row buttons, the two tabs and the box.
#include "art/Pen.h"
#include "art/Sprites.h"

namespace art {
using namespace Palette;
namespace sh = eng::shapes;

namespace {

// A tab: rounded on top, square at the foot where it meets its page.
eng::Sprite Tab(bool on) {
    eng::Canvas c(160, 72);
    const Color fill = on ? Color::Hex(0x2A4FD8) : Color::Hex(0x141B40, 0.92f);
    const Color rim = on ? Lighter(kPanelRim, 0.4f) : kPanelRim.WithAlpha(0.45f);
    auto outer = sh::RoundedRect(1, 1, 158, 96, 26);  // the foot runs off the canvas
    c.Fill(outer, Paint::Solid(rim));
    c.Fill(sh::RoundedRect(4, 4, 152, 96, 23),
           Paint::Linear({0, 4}, on ? Lighter(fill, 0.3f) : fill, {0, 72}, on ? Darker(fill, 0.2f) : Darker(fill, 0.3f)));
    if (on) c.Fill(sh::RoundedRect(18, 9, 124, 14, 7), Paint::Linear({0, 9}, Color::white().WithAlpha(0.4f), {0, 23}, Color::white().WithAlpha(0.0f)));
    eng::Sprite s;
    s.image = c.ToImage();
    s.border[0] = s.border[2] = 32;
    s.border[1] = 30;
    s.border[3] = 12;
    return s;
}

// The day's box: a chest in gold with a violet band.
eng::Sprite QuestBox() {
    Pen p(128, 56);
    const Color wood = Color::Hex(0x7A3FD1);
    p.Body({Box(-0.9f, -0.75f, 0.9f, 0.15f, 0.08f), Box(-0.9f, 0.1f, 0.9f, 0.7f, 0.3f)},
           p.Linear({0, 0.7f}, Lighter(wood, 0.3f), {0, -0.75f}, Darker(wood, 0.3f)), Lighter(kCoin, 0.2f), 2.0f);
    p.Fill(Box(-0.9f, 0.05f, 0.9f, 0.2f), kCoin);
    p.Fill(Box(-0.58f, -0.75f, -0.44f, 0.7f), kCoin.WithAlpha(0.9f));
    p.Fill(Box(0.44f, -0.75f, 0.58f, 0.7f), kCoin.WithAlpha(0.9f));
    p.Fill(Box(-0.16f, -0.28f, 0.16f, 0.22f, 0.06f), Lighter(kCoin, 0.3f));
    p.Fill(Circle({0, -0.06f}, 0.06f), Darker(kCoin, 0.5f));
    return p.Done(7, kCoin, 0.9f);
}

}  // namespace

void RegisterQuestSprites() {
    // In progress the row's button wears the video colour, dimmed by its
    // disabled tint; reached, the gold of a reward.
    eng::SpriteBook::Register("Ui_specialgift_button_watchvideo", [] { return PaintButton(kVideo); });
    eng::SpriteBook::Register("Ui_specialgift_button_buy_coin", [] { return PaintButton(kBuy); });
    eng::SpriteBook::Register("DailyQuestOn", [] { return Tab(true); });
    eng::SpriteBook::Register("DailyQuestOff", [] { return Tab(false); });
    eng::SpriteBook::Register("AchievementOn", [] { return Tab(true); });
    eng::SpriteBook::Register("AchievementOff", [] { return Tab(false); });
    eng::SpriteBook::Register("quest_box", QuestBox);
}

}  // namespace art
