#pragma once

#include <string>

namespace fsd::standin {

// A DLL or a shared object, loaded for as long as this lives. Failures raise a `HostError`.
class SharedLibrary {
public:
    // The platform's file ending is added to `name`.
    SharedLibrary(const std::string& folder, const std::string& name);
    SharedLibrary(const SharedLibrary&) = delete;
    ~SharedLibrary();

    template <class Function>
    Function* Find(const char* name) const {
        return reinterpret_cast<Function*>(FindAddress(name));
    }

    const std::string& path() const { return path_; }

private:
    void* FindAddress(const char* name) const;

    std::string path_;
    void* handle_;
};

}  // namespace fsd::standin
