#pragma once

#include <cstddef>
#include <new>

#include "host/abi/study_host.h"

namespace fsd {

// What the exports need to know of a study class. The class's first base must be the interface
// that the host calls, because the address of its memory is the study handle.
struct StudyClass {
    size_t size;
    void (*construct)(void* memory, StudyHost&, CreationContext, StudyFlags);
    void (*destruct)(StudyHandle);
};

template <class Study>
constexpr StudyClass kClassOf = {
    sizeof(Study),
    [](void* memory, StudyHost& host, CreationContext context, StudyFlags flags) {
        new (memory) Study(host, context, flags);
    },
    [](StudyHandle study) { static_cast<Study*>(study)->~Study(); },
};

// The one class of which a plug-in makes studies. Each plug-in defines it.
extern const StudyClass kPluginClass;

}  // namespace fsd
