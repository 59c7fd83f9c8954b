// What every plug-in imports from `StudyRunner`, the host's study runtime library.
#pragma once

#include <cstddef>

extern "C" {

// Memory for texts and lists. A block may be freed by the other side of the boundary.
void* _EL_malloc(size_t size);
void _EL_free(void* block);

// Raise a length error and a range error in the host.
[[noreturn]] void _EL_Xlen();
[[noreturn]] void _EL_Xran();
}

namespace fsd {

// Room for `count` elements from `_EL_malloc`. Never null: no room is a length error.
template <class Element>
Element* AllocateElements(size_t count) {
    void* const block = _EL_malloc(count * sizeof(Element));
    if (!block) _EL_Xlen();
    return static_cast<Element*>(block);
}

}  // namespace fsd
