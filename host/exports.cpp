// The three functions that every plug-in exports; cmake/plugin.def gives their ordinals.

#include "host/host_block.h"
#include "host/host_version.h"
#include "host/study_class.h"

namespace fsd {
extern "C" {

#ifdef __GNUC__
#pragma GCC visibility push(default)
#endif
VersionFunction Version;
CreateFunction Create;
DestroyFunction Destroy;
#ifdef __GNUC__
#pragma GCC visibility pop
#endif

int32_t Version() { return kHostVersion; }

StudyHandle Create(StudyHost* host, CreationContext context, StudyFlags flags) {
    HostBlock block(*host, kPluginClass.size);
    if (block.get()) kPluginClass.construct(block.get(), *host, context, flags);
    return block.Release();
}

void Destroy(StudyHost* host, StudyHandle study) {
    if (study) kPluginClass.destruct(study);
    FreeToHost(*host, study);
}

}  // extern "C"
}  // namespace fsd
