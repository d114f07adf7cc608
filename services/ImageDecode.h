#pragma once
// Pictures from downloaded bytes (PNG, JPEG, BMP, whatever the image library reads).
#include <optional>
#include <string>

#include "engine/render/Canvas.h"

namespace services {

// Straight-alpha RGBA; nullopt (logged) when the bytes are not a picture.
std::optional<eng::Image> DecodeImage(const std::string& bytes);

}  // namespace services
