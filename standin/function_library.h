#pragma once

#include <string>
#include <string_view>

#include "host/abi/host_function_library.h"
#include "standin/host_object.h"

namespace fsd::standin {

// The stand-in's `HostFunctionLibrary`. A plug-in cannot notice that a file operation failed, so
// here that raises a `HostError`. On Linux, "\" in a path is read as "/".
class FunctionLibrary : public HostObject<FunctionLibrary, HostFunctionLibrary> {
public:
    static Table Slots();

    // The file that was last removed or appended to, as this platform names it.
    const std::string& last_file() const { return last_file_; }

private:
    void RemoveFile(const char* path);
    void AppendTextToFile(const char* path, const char* text);
    const char* UsePath(const char* path);
    [[noreturn]] void ReportFileError(const char* what) const;

    const char* Answer(std::string_view text);

    // Every text answer overwrites the one before, which catches a plug-in that fails to copy it.
    std::string answer_;
    std::string last_file_;
};

}  // namespace fsd::standin
