/*
 * Turns a Damage into a HitKind with KindOf and that into text, size and colour with StyleDamage,
 * so a change in either step shows here.
 */
#include <gtest/gtest.h>

#include "combat/hud/DamageNumberStyle.h"

namespace {

// What each loss a hit can carry reads as, through the number's style.
TEST(DamageNumberStyle, ALossReadsByItsCriticalRollAndItsElement) {
    using E = Damage::Element;
    // A loss lists its amount, its critical roll and its element, and parts left out keep their
    // defaults. Thunder alone gives 30, and with a critical roll it becomes a Head Shot.
    struct Case {
        Damage loss;
        const char* text;
        float size;
        bool vibrate;
    } cases[] = {
        {{14}, "-14", 0, false},                     // a plain hit
        {{100, true}, "-100", 50, true},             // a critical roll
        {{7, false, E::Thunder}, "-7", 30, false},  // a chain
        {{80, true, E::Thunder}, "Head Shot", 50, false},
        {{9, false, E::Poison}, "-9", 0, false},
        {{9, false, E::Fire}, "-9", 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const hud::DamageStyle s = hud::StyleDamage(static_cast<int>(c.loss.amount), hud::KindOf(c.loss));
        EXPECT_EQ(s.text, c.text);
        EXPECT_EQ(s.fontSize, c.size);
        EXPECT_EQ(s.vibrate, c.vibrate);
    }
    const eng::Color dot = eng::Color::Hex(0xCD00CD);
    // Fire and poison match a plain hit in text and size, so the colour alone sets them apart.
    EXPECT_EQ(hud::StyleDamage(9, hud::KindOf({9, false, E::Fire})).color, dot);
    EXPECT_EQ(hud::StyleDamage(9, hud::KindOf({9, false, E::Poison})).color, dot);
    EXPECT_NE(hud::StyleDamage(9, hud::KindOf({9})).color, dot);
    EXPECT_EQ(hud::StyleDamage(12, hud::HealKind()).text, "+12");
}

}  // namespace
