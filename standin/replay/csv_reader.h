#pragma once

#include <array>
#include <fstream>
#include <string>
#include <string_view>
#include <vector>

namespace fsd::standin {

// Reads a comma-separated file with a header line, row by row. Whatever is wrong with the file
// raises a `HostError` of the form "file:line: reason".
class CsvReader {
public:
    // The header must name these columns, in any order and any case; others are passed over.
    CsvReader(std::string path, std::vector<std::string_view> columns);

    // False at the end of the file. Blank lines are passed over.
    bool NextRow();
    // Good until the next row is read.
    std::string_view operator[](std::string_view column) const;

    [[noreturn]] void Reject(const std::string& reason) const;
    // "<column> "<its text>" <complaint>"
    [[noreturn]] void Reject(std::string_view column, const std::string& complaint) const;

private:
    bool NextFields();
    bool NextLine(std::string_view& line);

    std::string path_;
    std::ifstream file_;
    std::array<char, 4096> buffer_;
    size_t line_number_ = 0;
    std::vector<std::string_view> fields_;
    std::vector<std::string> header_;
};

}  // namespace fsd::standin
