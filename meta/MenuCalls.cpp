#include "meta/MenuCalls.h"

namespace menucalls {

void NotEnough(bool) {}
void OpenShop(bool) {}
void CheckBadges() {}

}  // namespace menucalls
