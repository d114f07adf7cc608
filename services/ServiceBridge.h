#pragma once
// The boot scene's service bridge: the persistent "KZBridge" object with one
// child per service (KZAD, KZFA, KZSO, KZFB, KZPROMO), filled with the
// identifiers and the store address of the current settings
// (Services::Settings). Call it from the boot scene's builder.
#include "engine/core/GameObject.h"

namespace services {

eng::GameObject* BuildServiceBridge();

}  // namespace services
