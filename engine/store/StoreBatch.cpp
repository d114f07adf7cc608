/*
 * Packs one hand-over's operations in order, with keys and texts end to end in one buffer.
 */
#include "engine/store/StoreBatch.h"

namespace eng {

void StoreBatch::Clear() {
    clearsFirst_ = false;
    ops_.clear();
    text_.clear();
}

void StoreBatch::Erase(std::string_view key) { Put(key, Type::None, 0, 0.0f, {}); }

void StoreBatch::Put(std::string_view key, Type type, int i, float f, std::string_view text) {
    // An offset survives the buffer's reallocation; with 10 bytes held, key "hp" starts at 10 and
    // its text at 12.
    const auto at = static_cast<std::uint32_t>(text_.size());
    text_.append(key);
    text_.append(text);
    ops_.push_back({type, i, f, at, static_cast<std::uint32_t>(key.size()), static_cast<std::uint32_t>(text.size())});
}

}  // namespace eng
