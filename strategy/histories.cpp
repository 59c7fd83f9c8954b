/*
 * Moves the remembered values on by one bar: the current value becomes the previous one and a
 * fresh one is read. `Shift` therefore belongs exactly once in a bar; a second call would
 * overwrite the previous bar's values with this bar's.
 */
#include "strategy/histories.h"

namespace fsd {
namespace {

void Advance(auto& history, auto read_new_value) {
    history.before() = history.now();
    history.now() = read_new_value();
}

}  // namespace

void Histories::Shift() {
    Advance(v_.iogbartime, [&] { return host_.DateTimeOfBar(kOwnDataStream); });
    Advance(v_.cprice, [&] { return chart_.Close(kThisBar); });
    Advance(v_.issettlement, [&] {
        return (inputs_.FollowsWeeklyContract() ? weekly_ : monthly_).Evaluate<Boolean>();
    });
    Advance(v_.cp, [&] { return SignedPosition(); });
    Advance(v_.ismonthlysettlement, [&] { return monthly_.Evaluate<Boolean>(); });
}

double Histories::SignedPosition() {
    const double factor = host_.PositionFactorA();
    return factor * host_.PositionFactorB();
}

}  // namespace fsd
