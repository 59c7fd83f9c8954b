#pragma once

#include <array>
#include <optional>
#include <string_view>

#include "host/abi/study_host.h"
#include "standin/bar_feed.h"
#include "standin/host_object.h"

namespace fsd::standin {

// One binding of a function that the host itself provides: `f_barnumber` or `f_iff`.
class BuiltinCall : public HostObject<BuiltinCall, FunctionCall> {
public:
    enum class Function { kBarNumber, kIff };

    static std::optional<Function> Find(std::string_view name);
    static Table Slots();

    BuiltinCall(Function function, const BarFeed& bars) : function_(function), bars_(bars) {}

private:
    double Evaluate(double bars_ago);

    Function function_;
    const BarFeed& bars_;
    std::array<ValueExpression*, 3> arguments_{};
    double result_ = 0;
};

}  // namespace fsd::standin
