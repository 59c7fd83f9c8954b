#pragma once

#include <cstdlib>
#include <string>
#include <unordered_map>
#include <utility>

namespace fsd::standin {

// Hands out memory and keeps account of it. Blocks are freed in destructors, where nothing may be
// thrown, so a bad free is remembered until the audit.
class BlockLedger {
public:
    explicit BlockLedger(const char* name) : name_(name) {}
    BlockLedger(const BlockLedger&) = delete;

    void* Allocate(size_t size) {
        void* const block = std::malloc(size);
        if (block) sizes_[block] = size;
        ++allocations_;
        return block;
    }

    void Free(void* block) {
        if (sizes_.erase(block) == 1) {
            std::free(block);
        } else if (block) {
            ++bad_frees_;
        }
    }

    // Says what has gone wrong, or nothing, and starts afresh.
    std::string Audit() {
        std::string faults;
        const auto report = [&](size_t count, const char* what) {
            if (count > 0) faults += std::to_string(count) + " block(s) of " + name_ + what;
        };
        report(std::exchange(bad_frees_, 0), " freed twice or never allocated. ");
        report(sizes_.size(), " never freed. ");
        while (!sizes_.empty()) Free(sizes_.begin()->first);
        return faults;
    }

    size_t allocations() const { return allocations_; }
    size_t BytesInUse() const {
        size_t bytes = 0;
        for (const auto& [block, size] : sizes_) bytes += size;
        return bytes;
    }

private:
    const char* name_;
    std::unordered_map<void*, size_t> sizes_;
    size_t allocations_ = 0;
    size_t bad_frees_ = 0;
};

}  // namespace fsd::standin
