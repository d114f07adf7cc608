#pragma once
// The one way the menu shows a fractional figure (a mastery's benefit, a ship
// skill's cooldown and damage): the shortest decimal with at most two
// decimals, so float noise such as 1.5999999 reads 1.6 and 6.0 reads 6.
#include <string>

std::string ShortDecimal(double value);
