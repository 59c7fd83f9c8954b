#pragma once

#include <stdexcept>

namespace fsd::standin {

// Whatever the stand-in objects to. The message is one line, fit to show to a user.
class HostError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

}  // namespace fsd::standin
