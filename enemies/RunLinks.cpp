/*
 * Holds the one shared set of links; Reset replaces it whole, which empties every link together.
 */
#include "enemies/RunLinks.h"

namespace {
RunLinks links;
}

RunLinks& RunLinks::Get() { return links; }
void RunLinks::Reset() { links = RunLinks{}; }
