/*
 * Holds named sprites that are painted on first use. Register stores only a painter; the first
 * Find runs it, trims the result, stamps it with a fresh serial and keeps it for later calls. One
 * mutex guards the book, while the generation is atomic and can be polled without it.
 */
#include "engine/render/SpriteBook.h"

#include <algorithm>
#include <atomic>
#include <map>
#include <mutex>
#include <set>

#include "engine/core/Log.h"

namespace eng {
namespace {
struct Entry {
    SpriteBook::Painter painter;
    std::unique_ptr<Sprite> sprite;
};
struct Book {
    std::mutex mu;
    std::map<std::string, Entry> entries;
    std::set<std::string> missingLogged;
    uint64_t serial = 0;
};
// Cuts away fully transparent margins (glow padding) and keeps the pivot on the
// same image point, so drawing costs only the pixels that show. Sliced sprites keep their size.
void Trim(Sprite& s) {
    const Image& img = s.image;
    // Trimming a sliced sprite would shift the image under its borders.
    if (s.sliced() || img.empty()) return;
    int x0 = img.width, y0 = img.height, x1 = -1, y1 = -1;
    for (int y = 0; y < img.height; ++y)
        for (int x = 0; x < img.width; ++x)
            if (img.rgba[(static_cast<size_t>(y) * img.width + x) * 4 + 3] > 1) {
                x0 = std::min(x0, x), x1 = std::max(x1, x);
                y0 = std::min(y0, y), y1 = std::max(y1, y);
            }
    // x1 is still -1 when no pixel has alpha above 1; such an image is left as it is.
    if (x1 < 0) return;
    // Keep one clear pixel all round so filtering fades out at the edge.
    x0 = std::max(0, x0 - 1), y0 = std::max(0, y0 - 1);
    x1 = std::min(img.width - 1, x1 + 1), y1 = std::min(img.height - 1, y1 + 1);
    const int w = x1 - x0 + 1, h = y1 - y0 + 1;
    if (w == img.width && h == img.height) return;
    Image out{w, h, std::vector<uint8_t>(static_cast<size_t>(w) * h * 4)};
    for (int y = 0; y < h; ++y)
        std::copy_n(&img.rgba[(static_cast<size_t>(y + y0) * img.width + x0) * 4], static_cast<size_t>(w) * 4,
                    &out.rgba[static_cast<size_t>(y) * w * 4]);
    // With a width of 100, x0 = 20 and w = 50, a pivot of 0.5 becomes (50 - 20) / 50 = 0.6. This
    // must come before the move below, because img refers to s.image.
    s.pivot = {(s.pivot.x * img.width - x0) / w, (s.pivot.y * img.height - y0) / h};
    s.image = std::move(out);
}

std::atomic<uint64_t> g_generation{1};

Book& TheBook() {
    static Book b;
    return b;
}
}  // namespace

void SpriteBook::Register(const std::string& name, Painter painter) {
    Book& b = TheBook();
    std::lock_guard lock(b.mu);
    // Registering a name again destroys its painted sprite, so a pointer Find returned earlier
    // must not be used afterwards.
    b.entries[name] = Entry{std::move(painter), nullptr};
    g_generation.fetch_add(1, std::memory_order_release);
}

uint64_t SpriteBook::Generation() { return g_generation.load(std::memory_order_acquire); }

bool SpriteBook::Has(const std::string& name) {
    Book& b = TheBook();
    std::lock_guard lock(b.mu);
    return b.entries.count(name) > 0;
}

const Sprite* SpriteBook::Find(const std::string& name) {
    Book& b = TheBook();
    std::lock_guard lock(b.mu);
    auto it = b.entries.find(name);
    if (it == b.entries.end()) {
        if (!name.empty() && b.missingLogged.insert(name).second)
            Log::Warning("sprite book: no sprite named '" + name + "'");
        return nullptr;
    }
    Entry& e = it->second;
    if (!e.sprite) {
        // The painter runs with the book locked, and the mutex is not recursive, so it must not
        // call back into SpriteBook, except for Generation.
        e.sprite = std::make_unique<Sprite>(e.painter());
        Trim(*e.sprite);
        e.sprite->name = name;
        e.sprite->serial = ++b.serial;
    }
    return e.sprite.get();
}

std::vector<std::string> SpriteBook::Names() {
    Book& b = TheBook();
    std::lock_guard lock(b.mu);
    std::vector<std::string> out;
    for (auto& [n, e] : b.entries) out.push_back(n);
    return out;
}

}  // namespace eng
