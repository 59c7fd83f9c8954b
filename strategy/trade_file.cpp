#include "strategy/trade_file.h"

namespace fsd {
namespace {

constexpr std::string_view kSeparator = "\\";
constexpr const char* kDateFormat = "yyyy/MM/dd";

// `path` holds the folder. The file that the name leads to gets removed, so a separator is disarmed
// where it may leave the folder: it climbs after a dot or a space (which Windows drops there),
// reaches another drive after a question mark, and a network share after a lone "\". Others stay,
// because a name may lead into a subfolder, and in a double-byte code page "\" can be half of a
// character.
void AppendConfinedName(StudyText& path, std::string_view name) {
    bool separator_may_leave = path == kSeparator;
    for (const char character : name) {
        const bool is_separator = character == '\\' || character == '/';
        path << (is_separator && separator_may_leave ? "_" : std::string_view(&character, 1));
        separator_may_leave = character == '.' || character == ' ' || character == '?';
    }
}

}  // namespace

void TradeFile::Prepare() {
    if (IsFirstBar() && v_.realoutputtradefilepath->empty()) SettleFolder();

    // Built in place: this runs on every bar and must not allocate.
    StudyText& filename = *v_.filename;
    filename = *v_.realoutputtradefilepath;
    AppendConfinedName(filename, *inputs_.strategyname);
    filename << "_" << TextOf(Field::Whole(*inputs_.isweeklycontract)) << ".txt";

    if (IsFirstBar()) library_.RemoveFile(filename.c_str());
}

void TradeFile::SetBody(const RecordBody& body) {
    StudyText& text = *v_.contract_change_info;
    text = TextOf(body.price);
    text << "," << body.tag << body.tag_suffix << "," << body.side << "," << TextOf(body.sign)
         << "," << TextOf(body.position);
}

void TradeFile::Write(SerialDateTime date, std::string_view time, double contracts) {
    const StudyText terminator(library_.LineTerminator());
    StudyText& line = *v_.output_trade;
    line = host_.InstrumentName(kOwnDataStream);
    line << "," << library_.FormatDateText(kDateFormat, date) << "," << time << ","
         << *v_.contract_change_info << terminator;

    double& copy = *v_.value3;
    for (copy = 1; CounterAtMost(copy, contracts); ++copy) {
        library_.AppendTextToFile(v_.filename->c_str(), line.c_str());
    }
}

bool TradeFile::IsFirstBar() const { return is_.Equal(bar_number_.Evaluate<double>(), 1); }

void TradeFile::SettleFolder() {
    const StudyText& folder = *inputs_.output_trade_file_path;
    const bool ends_in_separator = library_.RightText(folder.c_str(), 1) == kSeparator;
    *v_.realoutputtradefilepath = ends_in_separator ? folder : folder + kSeparator;
}

const char* TradeFile::TextOf(const Field& field) {
    return field.text ? field.text : library_.NumberToText(field.number, field.decimals);
}

}  // namespace fsd
