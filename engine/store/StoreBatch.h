#pragma once
// One hand-over from the store to its writer: the values changed since the
// last one, in the order they are to be written. Keys and texts are copied
// into one buffer; clearing keeps every buffer's capacity, so once a frame's
// worth has been seen a steady frame fills a batch without allocating.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace eng {

class StoreBatch {
public:
    // A value's type, as stored in the file's "type" column.
    enum class Type : int { None = 0, Int = 1, Float = 2, String = 3 };
    struct Op {
        Type type;  // None: the key is deleted
        int i;
        float f;
        std::uint32_t keyAt, keyLength, textLength;  // the text follows its key
    };

    void Clear();
    bool Empty() const { return !clearsFirst_ && ops_.empty(); }

    // Everything in the file goes first (DeleteAll); what is added after stays.
    void ClearFirst() { clearsFirst_ = true; }
    void Erase(std::string_view key);
    void Put(std::string_view key, Type type, int i, float f, std::string_view text);

    bool ClearsFirst() const { return clearsFirst_; }
    const std::vector<Op>& Ops() const { return ops_; }
    std::string_view Key(const Op& op) const { return {text_.data() + op.keyAt, op.keyLength}; }
    std::string_view Text(const Op& op) const { return {text_.data() + op.keyAt + op.keyLength, op.textLength}; }

private:
    bool clearsFirst_ = false;
    std::vector<Op> ops_;
    std::string text_;
};

}  // namespace eng
