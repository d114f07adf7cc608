/*
 * Opens fonts on demand, one handle per clamped pixel size and weight, and uses them to measure or
 * rasterize UTF-8 text. Measure and Render both go through Font, which starts the font engine on
 * first use and returns nullptr when the engine or the font file fails. One mutex guards the
 * shared handle table and is taken again while rendering, after Font has let it go.
 */
#include "engine/render/Text.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <map>
#include <mutex>

#include "engine/core/Log.h"
#include "engine/ui/UiCanvas.h"

namespace eng::Text {
namespace {
struct Fonts {
    std::mutex mu;
    bool initTried = false, ok = false, failLogged = false;
    std::map<std::pair<int, bool>, TTF_Font*> open;
    ~Fonts() {
        // Fonts must close before TTF_Quit, and failed opens sit in the map as nullptr.
        for (auto& [k, f] : open)
            if (f) TTF_CloseFont(f);
        if (ok) TTF_Quit();
    }
};
Fonts& F() {
    static Fonts f;
    return f;
}

std::vector<std::string> Lines(const std::string& text) {
    // Starting with one line means n breaks give n + 1 lines, so a trailing break counts as an
    // empty last line.
    std::vector<std::string> out(1);
    for (char c : text) {
        if (c == '\n') out.emplace_back();
        else out.back() += c;
    }
    return out;
}
}  // namespace

TTF_Font* Font(int px, bool bold) {
    px = std::clamp(px, 4, 512);
    Fonts& f = F();
    std::lock_guard lock(f.mu);
    if (!f.initTried) {
        f.initTried = true;
        f.ok = TTF_Init() == 0;
        if (!f.ok) Log::Error(std::string("text: cannot start the font engine: ") + TTF_GetError());
    }
    if (!f.ok) return nullptr;
    auto key = std::make_pair(px, bold);
    auto it = f.open.find(key);
    if (it != f.open.end()) return it->second;
    TTF_Font* font = TTF_OpenFont(bold ? kBoldFont : kRegularFont, px);
    if (!font && !f.failLogged) {
        f.failLogged = true;
        Log::Error(std::string("text: cannot open ") + (bold ? kBoldFont : kRegularFont) + ": " + TTF_GetError());
    }
    // A failed open is stored too, so that size and weight is not tried again.
    f.open[key] = font;
    return font;
}

Vector2 Measure(const std::string& text, int px, bool bold, int wrapWidth) {
    if (text.empty()) return {0, 0};
    TTF_Font* font = Font(px, bold);
    if (!font) {
        // An estimate keeps layout sane without fonts.
        size_t longest = 0;
        auto lines = Lines(text);
        // Sizes count bytes: "abc\nde" at 20 px gives 3 * 20 * 0.55 = 33 wide and 2 * 20 * 1.17 =
        // 46.8 high.
        for (auto& l : lines) longest = std::max(longest, l.size());
        return {static_cast<float>(longest) * px * 0.55f, static_cast<float>(lines.size() * px) * 1.17f};
    }
    if (wrapWidth > 0) {
        // Wrapping is left to the font library, so the size comes from a real surface, freed here.
        SDL_Surface* s = Render(text, px, bold, wrapWidth, TextAlign::Left);
        if (!s) return {0, 0};
        Vector2 size{static_cast<float>(s->w), static_cast<float>(s->h)};
        SDL_FreeSurface(s);
        return size;
    }
    int wmax = 0;
    auto lines = Lines(text);
    for (auto& l : lines) {
        int w = 0, h = 0;
        if (!l.empty() && TTF_SizeUTF8(font, l.c_str(), &w, &h) == 0) wmax = std::max(wmax, w);
    }
    int lineSkip = TTF_FontLineSkip(font);
    return {static_cast<float>(wmax), static_cast<float>(lineSkip * static_cast<int>(lines.size()))};
}

SDL_Surface* Render(const std::string& text, int px, bool bold, int wrapWidth, TextAlign align) {
    if (text.empty()) return nullptr;
    TTF_Font* font = Font(px, bold);
    if (!font) return nullptr;
    SDL_Color white{255, 255, 255, 255};
    SDL_Surface* s = nullptr;
    {
        // Alignment is state on the shared handle, so setting it and rendering stay under one
        // lock.
        std::lock_guard lock(F().mu);
        TTF_SetFontWrappedAlign(font, align == TextAlign::Center  ? TTF_WRAPPED_ALIGN_CENTER
                                      : align == TextAlign::Right ? TTF_WRAPPED_ALIGN_RIGHT
                                                                  : TTF_WRAPPED_ALIGN_LEFT);
        // With a wrap width of 0 the wrapped call breaks only at newlines.
        bool multi = wrapWidth > 0 || text.find('\n') != std::string::npos;
        s = multi ? TTF_RenderUTF8_Blended_Wrapped(font, text.c_str(), white, static_cast<Uint32>(std::max(0, wrapWidth)))
                  : TTF_RenderUTF8_Blended(font, text.c_str(), white);
    }
    if (!s) Log::Warning(std::string("text: cannot draw a text: ") + TTF_GetError());
    return s;
}

}  // namespace eng::Text
