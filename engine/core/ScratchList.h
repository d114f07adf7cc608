#pragma once
// A list lent from a free list of its element type and given back, emptied
// but with its room kept, when it goes out of scope: for lists made per call
// in hot code that may be re-entered or suspended (a routine's frame), where
// one shared scratch would be overwritten. Once as many have been lent at
// once as will ever be, lending allocates nothing. Per thread.
#include <utility>
#include <vector>

namespace eng {

template <class T>
class ScratchList {
public:
    ScratchList() {
        auto& spare = Spare();
        if (!spare.empty()) {
            list_ = std::move(spare.back());
            spare.pop_back();
        }
    }
    ~ScratchList() {
        list_.clear();
        Spare().push_back(std::move(list_));
    }
    ScratchList(const ScratchList&) = delete;
    ScratchList& operator=(const ScratchList&) = delete;

    std::vector<T>& operator*() { return list_; }
    std::vector<T>* operator->() { return &list_; }

private:
    static std::vector<std::vector<T>>& Spare() {
        thread_local std::vector<std::vector<T>> spare;
        return spare;
    }
    std::vector<T> list_;
};

}  // namespace eng
