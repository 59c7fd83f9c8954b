#include "standin/replay/csv_reader.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstring>
#include <utility>

#include "standin/host_error.h"

namespace fsd::standin {
namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

std::string_view Trimmed(std::string_view text) {
    const size_t first = text.find_first_not_of(" \t");
    if (first == text.npos) return {};
    return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

std::string LowerCase(std::string_view text) {
    std::string lower(text);
    for (char& letter : lower) letter = std::tolower(static_cast<unsigned char>(letter));
    return lower;
}

bool IsBinary(unsigned char byte) { return byte < ' ' && byte != '\t'; }

}  // namespace

CsvReader::CsvReader(std::string path, std::vector<std::string_view> columns)
    : path_(std::move(path)), file_(path_, std::ios::binary) {
    if (!file_) {
        const char* const reason = std::strerror(errno);
        throw HostError(path_ + ": cannot be opened (" + reason + ")");
    }
    if (!NextFields()) Reject("the file is empty");
    for (const std::string_view name : fields_) header_.push_back(LowerCase(name));
    for (const std::string_view column : columns) {
        if (std::ranges::count(header_, column) != 1) {
            Reject("the header line needs one column named " + std::string(column));
        }
    }
}

bool CsvReader::NextRow() {
    if (!NextFields()) return false;
    if (fields_.size() != header_.size()) {
        Reject(std::to_string(fields_.size()) + " field(s) where the header has " +
               std::to_string(header_.size()));
    }
    return true;
}

std::string_view CsvReader::operator[](std::string_view column) const {
    return fields_.at(std::ranges::find(header_, column) - header_.begin());
}

void CsvReader::Reject(const std::string& reason) const {
    throw HostError(path_ + ":" + std::to_string(line_number_) + ": " + reason);
}

void CsvReader::Reject(std::string_view column, const std::string& complaint) const {
    Reject(std::string(column) + " \"" + std::string((*this)[column]) + "\" " + complaint);
}

bool CsvReader::NextFields() {
    std::string_view line;
    do {
        if (!NextLine(line)) return false;
    } while (Trimmed(line).empty());

    fields_.clear();
    for (size_t start = 0; start <= line.size();) {
        const size_t end = std::min(line.find(',', start), line.size());
        fields_.push_back(Trimmed(line.substr(start, end - start)));
        start = end + 1;
    }
    return true;
}

bool CsvReader::NextLine(std::string_view& line) {
    ++line_number_;
    file_.getline(buffer_.data(), buffer_.size());
    if (file_.bad()) Reject("the file cannot be read");
    if (file_.gcount() == 0) return false;

    // The count includes the line feed, if reading stopped at one.
    line = {buffer_.data(), static_cast<size_t>(file_.gcount()) - (file_.good() ? 1 : 0)};
    if (line.ends_with('\r')) line.remove_suffix(1);
    if (line_number_ == 1 && line.starts_with(kByteOrderMark)) {
        line.remove_prefix(kByteOrderMark.size());
    }
    if (std::ranges::any_of(line, IsBinary)) Reject("this is not plain text (ASCII or UTF-8)");
    if (file_.fail()) Reject("the line is too long");
    return true;
}

}  // namespace fsd::standin
