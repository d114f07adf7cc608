/*
 * Defines the Element numbering and the compile-time colours that the painters share. Of and
 * DeepOf turn an element into its main and shaded colour by using its value as an array index, so
 * the enum and both arrays must keep the same order. Lighter and Darker derive further shades from
 * a colour and leave its alpha alone.
 */
#pragma once
// The one palette every sprite, effect and panel is drawn from.
#include "engine/core/Math.h"

namespace art {

// A new element needs a value that continues this sequence and an entry in both kElement and
// kElementDeep. The switches in art/Ships.cpp also need a case for it.
enum class Element { Water = 0, Fire = 1, Thunder = 2, Poison = 3, Ice = 4 };

namespace Palette {
using eng::Color;
inline constexpr Color kSpace = Color::Hex(0x070A1A);
inline constexpr Color kSpaceDeep = Color::Hex(0x03040C);
// Chapter tints, worlds 1 to 4.
inline constexpr Color kChapter[4] = {Color::Hex(0x3A1C71), Color::Hex(0x0F4C5C), Color::Hex(0x5C0F1F),
                                      Color::Hex(0x5C3A0F)};
// Elements, in Element order.
inline constexpr Color kElement[5] = {Color::Hex(0x3FA9F5), Color::Hex(0xFF6B35), Color::Hex(0xFFD23F),
                                      Color::Hex(0x8BD346), Color::Hex(0xB8F3FF)};
// The shaded side of each element's colour (hue kept, not greyed).
inline constexpr Color kElementDeep[5] = {Color::Hex(0x174A9A), Color::Hex(0xB3280F), Color::Hex(0xC7800A),
                                          Color::Hex(0x3A7A16), Color::Hex(0x3F8FB8)};
inline constexpr Color kEnemyPink = Color::Hex(0xFF3CAC);
inline constexpr Color kEnemyOrange = Color::Hex(0xFF9F1C);
inline constexpr Color kEnemyMagenta = Color::Hex(0xD62AD0);
inline constexpr Color kEnemyRed = Color::Hex(0xE8254A);
inline constexpr Color kEnemyPurple = Color::Hex(0x8A3FFC);
inline constexpr Color kCoin = Color::Hex(0xFFC93C);
inline constexpr Color kCoinRim = Color::Hex(0xB07A12);
inline constexpr Color kGem = Color::Hex(0x7B61FF);
inline constexpr Color kEnergy = Color::Hex(0x3CFF8F);
inline constexpr Color kStar = Color::Hex(0xFFF3A0);
inline constexpr Color kNode = Color::Hex(0x2EE6F0);
inline constexpr Color kPanel = Color::Hex(0x101634, 0.85f);
inline constexpr Color kPanelRim = Color::Hex(0x8FA8FF, 0.9f);
inline constexpr Color kConfirm = Color::Hex(0x2BD66B);
inline constexpr Color kBuy = Color::Hex(0xFFB627);
inline constexpr Color kVideo = Color::Hex(0x2F8CFF);
inline constexpr Color kCancel = Color::Hex(0x6B7390);
inline constexpr Color kText = Color::Hex(0xF2F5FF);
inline constexpr Color kTextDim = Color::Hex(0x9AA6D6);

// The index is not checked, so a value cast from outside 0 to 4 would read past the array.
inline Color Of(Element e) { return kElement[static_cast<int>(e)]; }
inline Color DeepOf(Element e) { return kElementDeep[static_cast<int>(e)]; }
// The target takes the alpha of c, so only the colour channels move. With t = 0.5 on kCoin, blue
// goes from 60 to about 157, halfway to 255; t = 0 gives c back.
inline Color Lighter(Color c, float t) { return Color::Lerp(c, Color::white().WithAlpha(c.a), t); }
inline Color Darker(Color c, float t) { return Color::Lerp(c, Color(0, 0, 0, c.a), t); }
}  // namespace Palette

}  // namespace art
