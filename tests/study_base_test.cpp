// What host/ offers to any study, where the three plug-ins do not reach it themselves.

#include <gmock/gmock.h>

#include <stdexcept>

#include "host/declared_shape.h"
#include "host/expressions.h"
#include "host/input.h"
#include "standin/host.h"
#include "tests/support/charts.h"

namespace fsd {
namespace {

using testing::ElementsAre;

TEST(StudyText, GrowsInTheStepsThatTheHostUses) {
    StudyText text;
    std::vector<size_t> capacities = {text.capacity()};
    while (text.size() < 100) {
        text << "x";
        if (text.capacity() != capacities.back()) capacities.push_back(text.capacity());
    }
    // The numbers fit one rule: the larger of half as much again and the needed length with its
    // low four bits set. 31 grows to 47, since 32 | 15 is more than 46, and 47 grows to 70, since
    // 48 | 15 is only 63.
    EXPECT_THAT(capacities, ElementsAre(15, 31, 47, 70, 105));
    EXPECT_EQ(std::string(text.c_str()), std::string(100, 'x'));
}

TEST(StudyText, TakesPiecesOfItselfAndReportsWhatDoesNotFit) {
    StudyText text("0123456789");
    text << text;
    text << text;
    // The text has 40 characters by now, so 12 are left from position 28 on and the count of 1000
    // is cut to that. Source and target are the same object, which must not spoil the copy.
    EXPECT_EQ(text.Assign(text, 28, 1000).view(), "890123456789");
    EXPECT_EQ(text.Assign(text, 1, 2).view(), "90");
    EXPECT_THROW(text.Assign(text, 3, 1), std::out_of_range);
    // The view claims far more characters than it has, so the length has to be refused before they
    // are read. The text keeps its content.
    EXPECT_THROW(text << std::string_view("", StudyText::kMaxLength), std::length_error);
    EXPECT_EQ(text.view(), "90");
}

TEST(ComparisonTolerance, SeparatesTwoFromThreeTrillionths) {
    const ComparisonTolerance is;
    // A difference of 2e-12 still counts as equal, one of 3e-12 does not. By the same measure
    // 2e-12 counts as zero and has no sign to compare.
    EXPECT_TRUE(is.Equal(1 + 2e-12, 1) && is.AtMost(1 + 2e-12, 1) && is.AtLeast(1, 1 + 2e-12));
    EXPECT_TRUE(is.Above(1 + 3e-12, 1) && is.Below(1, 1 + 3e-12));
    EXPECT_FALSE(is.SameSign(2e-12, 1) || is.OppositeSign(2e-12, -1));
}

// A stored value that answers with the bars-ago that it is asked for, and lies one bar back itself.
struct Echo : Expression<>, VariableHandle {
    // The assignment yields the member itself, so each evaluation returns the same address and
    // overwrites the answer before it.
    void* EvaluateAt(double bars_ago) override { return &(asked = bars_ago); }
    // Adds to the caller's offset instead of replacing it, so the offsets of a chain of
    // expressions sum up.
    ValueExpression* Unwrap(double* offset) override {
        *offset += 1;
        return behind ? behind : this;
    }
    void BeforeBar(int32_t bar_index) override { events += "before " + std::to_string(bar_index); }
    void AfterBar() override { events += " after"; }
    bool IsConstant() override { return false; }
    ExpressionKind KindCode() override { return ExpressionKind::kStored; }
    void ResetToInitialValue() override {}
    ValueExpression* AsValueExpression() override { return this; }

    double asked = 0;
    ValueExpression* behind = nullptr;
    std::string events;
};

class StudyBase : public testing::Test {
public:
    double Twice(double bars_ago) {
        // Noted before the throw below, so the state of the caches is recorded for a failing
        // callback too.
        caches_were_valid = *runtime.CacheValidAddress();
        if (bars_ago < 0) throw std::domain_error("no such bar");
        return 2 * bars_ago;
    }

protected:
    static double Number(ValueExpression& expression, double bars_ago) {
        return ValueIn<double>(expression.EvaluateAt(bars_ago));
    }

    const standin::ChartData chart =
        standin::ChartAround(standin::kWeeklySettlement, standin::kDayOnly, {});
    // The order of these members matters: the host is built from the chart, the runtime from the
    // host's face, and the callback from the runtime.
    standin::Host host{standin::kPlugins, chart};
    standin::CallMeter& meter = standin::StandInRunnerState().meter;
    StudyRuntime runtime{*host.face(), 0};
    CallbackExpression<double, StudyBase> callback{runtime, *this, &StudyBase::Twice};
    bool caches_were_valid = true;
    Echo echo;
};

TEST_F(StudyBase, ACallbacksResultLastsForTenEvaluations) {
    const void* const first = callback.EvaluateAt(4);
    // Evaluations 2 to 10 must leave the first result in place, so it still reads 2 * 4 = 8. The
    // eleventh reuses its address.
    for (int evaluation = 2; evaluation <= 10; ++evaluation)
        EXPECT_NE(callback.EvaluateAt(0), first);
    EXPECT_EQ(*static_cast<const double*>(first), 8);
    EXPECT_EQ(callback.EvaluateAt(0), first);
}

TEST_F(StudyBase, ACallbackRunsWithoutTheBarCachesAndLeavesThemOffIfItFails) {
    runtime.RefreshCaches(true);
    host.NextBar();
    // The cost of a read reveals the state of the caches: one host call while they are valid, two
    // while they are off.
    const auto calls_for_a_read = [&] {
        const uint64_t before = meter.calls();
        EXPECT_EQ(runtime.BarValue(BarFieldClose, kThisBar), 900);
        return meter.calls() - before;
    };

    callback.EvaluateAt(0);
    EXPECT_FALSE(caches_were_valid);
    EXPECT_EQ(calls_for_a_read(), 1u);
    // The exception leaves the caches off, and they stay so until the next RefreshCaches.
    EXPECT_THROW(callback.EvaluateAt(-1), std::domain_error);
    EXPECT_EQ(calls_for_a_read(), 2u);
    runtime.RefreshCaches(true);
    EXPECT_EQ(calls_for_a_read(), 1u);
}

TEST_F(StudyBase, ACallbackIsConstantIfMarkedSoAndAllItsDependenciesAre) {
    ConstantExpression<double> constant(1);
    callback.AddDependency(&constant);
    EXPECT_FALSE(callback.IsConstant());
    callback.MarkConstant(true);
    EXPECT_TRUE(callback.IsConstant());
    // The mark stays set, but echo is not constant, and one such dependency is enough.
    callback.AddDependency(&echo);
    EXPECT_FALSE(callback.IsConstant());
}

TEST_F(StudyBase, AnOffsetAddsUpAndDisappearsWhenItIsZero) {
    OffsetExpression none(echo, 0);
    OffsetExpression two(echo, 2);
    EXPECT_EQ(none.CurrentExpression(), &echo);
    EXPECT_EQ(two.CurrentExpression(), &two);
    EXPECT_EQ(Number(two, 1), 3);
    double offset = 10;
    EXPECT_EQ(two.Unwrap(&offset), &echo);
    // The 10 passed in, 2 from the expression and 1 from echo itself.
    EXPECT_EQ(offset, 13);
}

TEST_F(StudyBase, AnInputUnwrapsItsProviderAndCachesOnlyAConstant) {
    Input<double> input(runtime);
    EXPECT_EQ(input.ProviderInfo(), nullptr);
    OffsetExpression two_back(echo, 2);
    *input.ProviderSlot() = &two_back;

    runtime.RefreshCaches(true);
    // With the caches on, the input unwraps down to echo and collects echo's own bar as well,
    // giving 4. With them off it evaluates its provider as it stands, which gives 3, so the two
    // paths can be told apart.
    EXPECT_EQ(input.At(1), 1 + 2 + 1);
    runtime.RefreshCaches(false);
    EXPECT_EQ(input.At(1), 1 + 2);

    ConstantExpression<double> seven(7);
    echo.behind = &seven;
    runtime.RefreshCaches(true);
    // Changes the constant after the refresh. Reading 7 below shows that the input answers from
    // its copy.
    ValueIn<double>(seven.EvaluateAt(0)) = 8;
    EXPECT_EQ(*input, 7);
}

TEST_F(StudyBase, AnInputPassesOnTheAnnouncementsOfABarOnceItHasAnExpression) {
    Input<double> input(runtime);
    *input.ProviderSlot() = &echo;
    EXPECT_EQ(input.ProviderInfo(), static_cast<ExpressionInfo*>(&echo));
    // During bar 2 the input has not been refreshed and has no expression to tell. The Refresh
    // that ends this round fetches it, so bar 3 is the first to be passed on.
    for (const int32_t bar_index : {2, 3}) {
        input.BeforeBar(bar_index);
        input.AfterBar();
        input.Refresh(true);
    }
    EXPECT_EQ(echo.events, "before 3 after");
}

TEST_F(StudyBase, AShapeCountsTheElementsOfEveryDimension) {
    // The numbers are the highest indices and counting starts at 0, which gives 2, 3 and 4
    // elements. The cumulative counts multiply from the right: 1, 4, 3 * 4 = 12 and 2 * 12 = 24.
    DeclaredShape shape(&echo, {1, 2, 3});
    EXPECT_THAT(std::vector(shape.ElementCounts(), shape.ElementCounts() + 3),
                ElementsAre(2, 3, 4));
    EXPECT_THAT(std::vector(shape.CumulativeCounts(), shape.CumulativeCounts() + 4),
                ElementsAre(24, 12, 4, 1));
}

}  // namespace
}  // namespace fsd
