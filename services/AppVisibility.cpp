/*
 * Keeps one process-wide flag and stores the new value before raising Changed, so listeners that
 * call IsHidden see it.
 */
#include "services/AppVisibility.h"

namespace services {
namespace {
bool g_hidden = false;
}  // namespace

void AppVisibility::SetHidden(bool hidden) {
    if (hidden == g_hidden) return;
    g_hidden = hidden;
    Changed().Raise(hidden);
}

bool AppVisibility::IsHidden() { return g_hidden; }

eng::Event<bool>& AppVisibility::Changed() {
    static eng::Event<bool> e;
    return e;
}

}  // namespace services
