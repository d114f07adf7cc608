/*
 * Optional digits drop trailing zeros: 2.50 reads 2.5, 0.25 stays.
 */
#include "meta/ShortDecimal.h"

#include "engine/ui/NumberFormat.h"

std::string ShortDecimal(double value) { return eng::FormatNumber(value, "0.##"); }
