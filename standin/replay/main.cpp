// The program behind scripts/run, which also supplies the defaults for its files and folders.

#include <sys/stat.h>

#include <cstdlib>
#include <fstream>
#include <iostream>
#include <map>
#include <span>
#include <string>

#include "standin/host_error.h"
#include "standin/replay/chart_files.h"
#include "standin/trade_recorder.h"

namespace fsd::standin {
namespace {

struct Options {
    std::string plugins;
    std::string bars;
    std::string fills;
    RecorderInputs inputs;
};

// Of an option that is given twice, the later holds.
Options ParseOptions(std::span<char*> arguments) {
    Options options;
    const std::map<std::string, std::string*> values = {
        {"--plugins", &options.plugins},
        {"--bars", &options.bars},
        {"--fills", &options.fills},
        {"--name", &options.inputs.strategyname},
        {"--out", &options.inputs.output_trade_file_path},
    };
    for (auto argument = arguments.begin(); argument != arguments.end(); ++argument) {
        const std::string option = *argument;
        if (option == "--weekly") {
            options.inputs.isweeklycontract = 1;
        } else if (!values.contains(option)) {
            throw HostError("unknown option " + option + "; see scripts/run --help");
        } else {
            *values.at(option) = ++argument == arguments.end() ? "" : *argument;
            if (values.at(option)->empty()) throw HostError(option + " needs a value");
        }
    }
    for (const auto& [option, value] : values) {
        if (value->empty()) throw HostError(option + " is missing; see scripts/run --help");
    }
    return options;
}

// Even a replay that writes no line must not pass for a success with nowhere to write.
void RequireFolder(const std::string& path) {
    struct stat status;
    if (stat((path + "/.").c_str(), &status) != 0 || !S_ISDIR(status.st_mode)) {
        throw HostError(path + ": the trade file cannot be written, as this is no folder");
    }
}

void PrintTradeFile(const std::string& path) {
    std::cout << "Trade file: " << path << '\n';
    std::ifstream file(path, std::ios::binary);
    if (!file) std::cout << "(not written, as there was nothing to record)\n";
    for (std::string line; std::getline(file, line);) {
        if (line.ends_with('\r')) line.pop_back();
        std::cout << line << '\n';
    }
    if (!std::cout.flush()) throw HostError(path + ": its lines cannot be printed");
}

void Replay(const Options& options) {
    // Everything is checked before the first bar, on which the last trade file is removed.
    const ChartData chart = ReadChart(options.bars, options.fills);
    RequireFolder(options.inputs.output_trade_file_path);
    Host host(options.plugins, chart);
    StartRecorder(host, options.inputs);

    host.RunToEnd();
    host.Close();
    PrintTradeFile(host.last_file());
}

}  // namespace
}  // namespace fsd::standin

int main(int count, char** arguments) {
    try {
        fsd::standin::Replay(fsd::standin::ParseOptions({arguments + 1, arguments + count}));
        return EXIT_SUCCESS;
    } catch (const std::exception& error) {
        std::cerr << error.what() << '\n';
        return EXIT_FAILURE;
    }
}
