#pragma once
// Text on SDL2_ttf with the DejaVu fonts: font handles per pixel size, text
// measuring (no renderer needed) and white text surfaces for the renderer to
// tint. A missing font is logged once; text then measures by estimate and draws nothing.
#include <string>

#include "engine/core/Math.h"
#include "engine/ui/UiCanvas.h"

struct SDL_Surface;
typedef struct _TTF_Font TTF_Font;

namespace eng {

// TextAlign comes from the UI drawing contract.

namespace Text {
inline constexpr const char* kRegularFont = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
inline constexpr const char* kBoldFont = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";

// nullptr when the font cannot be opened.
TTF_Font* Font(int pixelSize, bool bold);
// Size in pixels of the text as drawn ('\n' breaks lines; wrapWidth > 0 wraps).
Vector2 Measure(const std::string& text, int pixelSize, bool bold, int wrapWidth = 0);
// White, anti-aliased text with transparent ground; the caller frees it. nullptr for empty text.
SDL_Surface* Render(const std::string& text, int pixelSize, bool bold, int wrapWidth, TextAlign align);
}  // namespace Text

}  // namespace eng
