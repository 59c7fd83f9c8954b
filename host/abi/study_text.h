#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string_view>

#include "host/abi/study_runner.h"

namespace fsd {

// A NUL-terminated text of 8-bit characters, in the layout in which the host hands texts by
// address. Its buffer comes from `_EL_malloc`, so either side may assign to the other's text.
// A buffer never shrinks, and a failed operation leaves the text as it was.
class StudyText {
public:
    static constexpr size_t kMaxLength = PTRDIFF_MAX / 2;

    StudyText() {
        static_assert(sizeof(StudyText) == 40 && offsetof(StudyText, inline_) == 8 &&
                      offsetof(StudyText, length_) == 24 && offsetof(StudyText, capacity_) == 32);
        inline_[0] = '\0';
    }
    explicit StudyText(std::string_view text) : StudyText() { *this = text; }
    StudyText(const StudyText& other) : StudyText(other.view()) {}
    ~StudyText() { ReleaseBuffer(); }

    StudyText& operator=(std::string_view text) { return ReplaceFrom(0, text); }
    StudyText& operator=(const StudyText& other) { return Assign(other, 0, other.size()); }

    // A count beyond the end takes the rest; a start beyond the end is a range error.
    StudyText& Assign(const StudyText& other, size_t start, size_t count) {
        if (start > other.size()) _EL_Xran();
        return *this = {other.c_str() + start, std::min(count, other.size() - start)};
    }

    // Appends. In `text << a() << b()` the result of a() is copied before b() is called.
    StudyText& operator<<(std::string_view tail) { return ReplaceFrom(length_, tail); }

    friend StudyText operator+(const StudyText& head, std::string_view tail) {
        StudyText joined(head);
        joined << tail;
        return joined;
    }
    bool operator==(std::string_view text) const { return view() == text; }

    const char* c_str() const { return IsInline() ? inline_ : buffer_; }
    std::string_view view() const { return {c_str(), length_}; }
    operator std::string_view() const { return view(); }
    size_t size() const { return length_; }
    size_t capacity() const { return capacity_; }
    bool empty() const { return length_ == 0; }

private:
    static constexpr size_t kInlineCapacity = 15;

    static void Copy(std::string_view from, char* to) {
        if (!from.empty()) std::memmove(to, from.data(), from.size());
    }

    bool IsInline() const { return capacity_ <= kInlineCapacity; }
    char* data() { return IsInline() ? inline_ : buffer_; }

    size_t CapacityFor(size_t length) const {
        const size_t rounded = length | kInlineCapacity;
        return rounded / 3 < capacity_ / 2 ? capacity_ + capacity_ / 2 : rounded;
    }

    // Keeps the first `kept` characters and puts `tail` behind them. `tail` may lie in this text.
    StudyText& ReplaceFrom(size_t kept, std::string_view tail) {
        if (tail.size() > kMaxLength - kept) _EL_Xlen();
        const size_t length = kept + tail.size();
        if (length > capacity_) {
            const size_t capacity = CapacityFor(length);
            char* const buffer = AllocateElements<char>(capacity + 1);
            Copy({data(), kept}, buffer);
            Copy(tail, buffer + kept);
            ReleaseBuffer();
            buffer_ = buffer;
            capacity_ = capacity;
        } else {
            Copy(tail, data() + kept);
        }
        length_ = length;
        data()[length] = '\0';
        return *this;
    }

    void ReleaseBuffer() {
        if (!IsInline()) _EL_free(buffer_);
    }

    [[maybe_unused]] std::byte never_written_[8];
    union {
        char inline_[kInlineCapacity + 1];
        char* buffer_;
    };
    uint64_t length_ = 0;
    uint64_t capacity_ = kInlineCapacity;
};

}  // namespace fsd
