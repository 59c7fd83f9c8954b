#include "standin/shared_library.h"

#ifdef _WIN32
#include <windows.h>
#else
#include <dlfcn.h>
#endif

#include "standin/host_error.h"

namespace fsd::standin {
namespace {

#ifdef _WIN32
constexpr const char* kEnding = ".dll";
void* Open(const char* path) { return LoadLibraryA(path); }
void Close(void* handle) { FreeLibrary(static_cast<HMODULE>(handle)); }
void* Lookup(void* handle, const char* name) {
    return reinterpret_cast<void*>(GetProcAddress(static_cast<HMODULE>(handle), name));
}
std::string LastError() { return "Windows error " + std::to_string(GetLastError()); }
#else
constexpr const char* kEnding = ".so";
void* Open(const char* path) { return dlopen(path, RTLD_NOW | RTLD_LOCAL); }
void Close(void* handle) { dlclose(handle); }
void* Lookup(void* handle, const char* name) { return dlsym(handle, name); }
std::string LastError() { return dlerror(); }
#endif

}  // namespace

SharedLibrary::SharedLibrary(const std::string& folder, const std::string& name)
    : path_(folder + "/" + name + kEnding), handle_(Open(path_.c_str())) {
    if (!handle_) {
        const std::string reason = LastError();
        throw HostError(path_ + ": the plug-in does not load (" + reason + ")");
    }
}

SharedLibrary::~SharedLibrary() { Close(handle_); }

void* SharedLibrary::FindAddress(const char* name) const {
    void* const address = Lookup(handle_, name);
    if (!address) throw HostError(path_ + ": the plug-in does not export " + name);
    return address;
}

}  // namespace fsd::standin
