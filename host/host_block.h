#pragma once

#include <cstddef>
#include <utility>

#include "host/abi/study_host.h"

namespace fsd {

inline void FreeToHost(StudyHost& host, void* block) {
    host.GetServices()->GetAllocator()->Free(block);
}

// A block from `HostAllocator` while an object is being built on it. Unless it is released, the
// block goes back to the host, so a constructor that fails leaks nothing.
class HostBlock {
public:
    HostBlock(StudyHost& host, size_t size)
        : host_(host), block_(host.GetServices()->GetAllocator()->Allocate(size)) {}
    HostBlock(const HostBlock&) = delete;
    ~HostBlock() {
        if (block_) FreeToHost(host_, block_);
    }

    // Null when the host had no memory.
    void* get() const { return block_; }
    void* Release() { return std::exchange(block_, nullptr); }

private:
    StudyHost& host_;
    void* block_;
};

}  // namespace fsd
