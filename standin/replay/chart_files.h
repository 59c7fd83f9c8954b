#pragma once

#include <string>

#include "standin/chart_data.h"

namespace fsd::standin {

// Reads and checks both files in full; usage.txt gives their columns. The first fault raises a
// `HostError` that names the file, the line and the reason.
ChartData ReadChart(const std::string& bars_path, const std::string& fills_path);

}  // namespace fsd::standin
