#pragma once

#include <algorithm>
#include <cstddef>
#include <type_traits>

#include "host/abi/study_runner.h"

namespace fsd {

// A list of pointers or numbers on `_EL_malloc`. It owns its storage and nothing that it points to.
template <class Entry>
class StudyList {
    static_assert(std::is_scalar_v<Entry>);

public:
    StudyList() = default;
    StudyList(size_t size, Entry value)
        : entries_(AllocateElements<Entry>(size)), size_(size), capacity_(size) {
        std::fill_n(entries_, size_, value);
    }
    StudyList(const StudyList&) = delete;
    ~StudyList() { ReleaseStorage(); }

    // On failure the list is as it was.
    void Append(Entry entry) {
        if (size_ == capacity_) Grow();
        entries_[size_++] = entry;
    }

    // An index beyond the list is a range error.
    Entry& operator[](size_t index) {
        if (index >= size_) _EL_Xran();
        return entries_[index];
    }

    // Visits the entries that the list has now. The visitor may append to it.
    void ForEach(auto visit) {
        for (size_t index = 0, count = size_; index < count; ++index) visit((*this)[index]);
    }

    Entry* data() { return entries_; }
    size_t size() const { return size_; }

private:
    void Grow() {
        const size_t capacity = std::max(capacity_ + capacity_ / 2, size_ + 1);
        Entry* const entries = AllocateElements<Entry>(capacity);
        std::copy_n(entries_, size_, entries);
        ReleaseStorage();
        entries_ = entries;
        capacity_ = capacity;
    }

    void ReleaseStorage() {
        if (entries_) _EL_free(entries_);
    }

    Entry* entries_ = nullptr;
    size_t size_ = 0;
    size_t capacity_ = 0;
};

}  // namespace fsd
