// The version of the host's study interface that this build is for.
#pragma once

#include <cstdint>

namespace fsd {

inline constexpr int32_t kHostVersion = FSD_HOST_VERSION;
inline constexpr int32_t kBarFieldCount = kHostVersion == 294 ? 28 : 38;

}  // namespace fsd
