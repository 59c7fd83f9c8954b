// The other tests are worth only as much as the stand-in is right and strict.

#include "standin/replay/chart_files.h"
#include "tests/support/scratch_test.h"

namespace fsd::standin {
namespace {

using testing::ElementsAre;

using StandIn = ScratchTest;

TEST_F(StandIn, ReportsBlocksThatAreFreedTwiceOrNever) {
    const ChartData chart;
    Host host(kPlugins, chart);
    HostAllocator& allocator = *host.face()->GetServices()->GetAllocator();
    void* const block = allocator.Allocate(8);
    allocator.Free(block);
    allocator.Free(block);
    _EL_malloc(8);
    EXPECT_THAT([&] { host.Close(); },
                FailsWith("1 block(s) of HostAllocator freed twice or never allocated. "
                          "1 block(s) of _EL_malloc never freed."));
}

TEST_F(StandIn, ReportsACallToASlotThatItLacks) {
    const ChartData chart;
    Host host(kPlugins, chart);
    EXPECT_THAT([&] { host.LoadFunction("f__tevu_settlement").ResultRelayD(true); },
                FailsWith("slot 4 of ResultSeries"));
}

TEST_F(StandIn, ClosesTradesFirstInFirstOut) {
    // On the first bar the buys stand as trades of 1 and 3, and the sale at the close is not
    // visible yet. On the second, the 2 sold have closed the trade of 1 and split the trade of 3
    // into 1 closed and 2 open. On the third, selling 5 closes those 2 and opens a short position
    // with the remaining 3.
    const ChartData chart = ChartAround(kWeeklySettlement, kDayOnly,
                                        {During(kTue, 900, +1, 10), During(kTue, 900, +3, 11),
                                         AtClose(kTue, 900, -2, 12), During(kTue, 1315, -5, 13)});
    Host host(kPlugins, chart);
    PositionHistory& history = *host.face()->GetPositionHistory();
    // Quantity, entry price, exit price.
    using Trade = std::array<double, 3>;
    // Position 0 is the current one and 1 the one before it. A trade that is still open has the
    // exit price 0.
    const auto trades = [&](double ago) {
        std::vector<Trade> list;
        for (double trade = 0; trade < history.TradeCountOfPosition(ago); ++trade) {
            list.push_back({history.QuantityOfTrade(ago, trade),
                            history.EntryPriceOfTrade(ago, trade),
                            history.ExitPriceOfTrade(ago, trade)});
        }
        return list;
    };

    host.NextBar();
    EXPECT_THAT(trades(0), ElementsAre(Trade{1, 10, 0}, Trade{3, 11, 0}));
    // No position has ended yet, so the previous one has no trades to ask about.
    EXPECT_THAT([&] { history.ExitKindOfTrade(1, -1); },
                FailsWith("trade -1 of a position that has 0"));
    host.NextBar();
    EXPECT_THAT(trades(0), ElementsAre(Trade{1, 10, 12}, Trade{1, 11, 12}, Trade{2, 11, 0}));
    host.NextBar();
    EXPECT_THAT(trades(1), ElementsAre(Trade{1, 10, 12}, Trade{1, 11, 12}, Trade{2, 11, 13}));
    EXPECT_THAT(trades(0), ElementsAre(Trade{3, 13, 0}));
}

TEST_F(StandIn, NoticesATradeFileThatCannotBeRemovedOrWritten) {
    const ChartData chart = ChartAround(kWeeklySettlement, kDayOnly, {During(kTue, 900, 1, 10)});
    // A directory under the file's name cannot be removed as the trade file, so the run fails
    // before it writes.
    std::filesystem::create_directory(folder + "/taken_0.txt");
    EXPECT_THAT(
        [&] {
            Record(chart, {"taken", 0, folder});
        },
        FailsWith("taken_0.txt: cannot be removed"));
    // Removing a file that does not exist is no failure. The missing folder is noticed only when
    // Tuesday's entry is to be written.
    EXPECT_THAT(
        [&] {
            Record(chart, {"s", 0, folder + "/missing"});
        },
        FailsWith("s_0.txt: cannot be written"));
}

class ChartFiles : public ScratchTest {
protected:
    ChartData Read(const std::string& bars, const std::string& fills) {
        return ReadChart(Put("bars.csv", bars), Put("fills.csv", fills));
    }

    const std::string bars_header = "date,time,open,close\n";
    const std::string two_bars = bars_header + "2024-03-12,09:00,1,2\n2024-03-12,09:15,3,4\n";
    const std::string fills_header = "date,time,when,quantity,price\n";
};

TEST_F(ChartFiles, TakesWhatASpreadsheetSaves) {
    // The byte order mark is a literal of its own, because the D of "Date" is a hex digit and
    // would be drawn into the escape before it. Headers may differ in case and order, the extra
    // High column and blank lines are passed over, and spaces are trimmed. The year is counted
    // from 1900, so 2024-02-29 becomes 1240229.
    const ChartData chart = Read(
        "\xEF\xBB\xBF"
        "Date,Time,Open,High,Close\r\n\r\n2024-02-29, 23:59 ,1.5,9,2e3",
        "price,quantity,when,time,date\r\n7.25,+3,close,23:59,2024-02-29\r\n");
    ASSERT_EQ(chart.bars.size(), 1u);
    EXPECT_THAT(chart.bars[0], testing::FieldsAre(testing::_, 1240229, 2359, 1.5, 2000));
    EXPECT_THAT(chart.fills, ElementsAre(testing::FieldsAre(0, FillTime::kAtClose, 3, 7.25)));
}

TEST_F(ChartFiles, NamesTheLineAndTheFaultOfBadBars) {
    // The zip-like text needs its length of 6, since it would otherwise end at the first zero
    // byte. 2025 has no 29 February, and 1e999 overflows a double. The last case repeats the time
    // of the bar before it, so times must rise strictly.
    const std::pair<std::string, const char*> cases[] = {
        {"", ":1: the file is empty"},
        {bars_header, ":2: the file has no bars"},
        {std::string("PK\3\4\0\0", 6), ":1: this is not plain text"},
        {"2024-03-12,09:00,1,2\n", ":1: the header line needs one column named date"},
        {two_bars + std::string(5000, '1'), ":4: the line is too long"},
        {two_bars + "2024-03-12,09:30,1\n", ":4: 3 field(s) where the header has 4"},
        {two_bars + "2025-02-29,09:30,1,2\n", ":4: date \"2025-02-29\" is not a date"},
        {two_bars + "2024-03-12,24:00,1,2\n", ":4: time \"24:00\" is not a time"},
        {two_bars + "2024-03-12,09:30,1x,2\n", ":4: open \"1x\" is not a finite number"},
        {two_bars + "2024-03-12,09:30,1,nan\n", ":4: close \"nan\" is not a finite number"},
        {two_bars + "2024-03-12,09:30,1,1e999\n", ":4: close \"1e999\" is not a finite number"},
        {two_bars + "2024-03-12,09:15,1,2\n", ":4: bars out of order"},
    };
    for (const auto& [bars, fault] : cases) {
        // The lambda stands in parentheses because the comma in its capture list would otherwise
        // split the macro's arguments.
        EXPECT_THAT(([&, &bars = bars] { Read(bars, fills_header); }),
                    FailsWith(std::string("bars.csv") + fault));
    }
    EXPECT_THAT([&] { ReadChart(folder + "/none.csv", ""); },
                FailsWith("none.csv: cannot be opened"));
}

TEST_F(ChartFiles, NamesTheLineAndTheFaultOfBadFills) {
    const std::pair<const char*, const char*> cases[] = {
        {"09:16,during,1,5", "the fill is on no bar"},
        {"09:15,open,1,5", "when \"open\" is neither"},
        {"09:15,during,0,5", "quantity \"0\" is not a whole number"},
        {"09:15,during,1.5,5", "quantity \"1.5\" is not a whole number"},
        {"09:15,during,-10001,5", "quantity \"-10001\" is not a whole number"},
        {"09:15,during,99999999999,5", "quantity \"99999999999\" is not a whole number"},
        {"09:15,during,1,inf", "price \"inf\" is not a finite number"},
        {"09:00,during,1,5", "fills out of order"},
    };
    for (const auto& [fill, fault] : cases) {
        const std::string fills = fills_header + "2024-03-12,09:00,close,1,5\n2024-03-12," + fill;
        EXPECT_THAT([&] { Read(two_bars, fills); },
                    FailsWith(std::string("fills.csv:3: ") + fault));
    }
}

}  // namespace
}  // namespace fsd::standin
