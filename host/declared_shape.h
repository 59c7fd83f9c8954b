#pragma once

#include <initializer_list>

#include "host/abi/expression.h"
#include "host/study_list.h"

namespace fsd {

// The shape of an array that is declared by the highest index of each dimension.
class DeclaredShape final : public ArrayShape {
public:
    DeclaredShape(ValueExpression* fill, std::initializer_list<int32_t> upper_bounds)
        : dimension_count_(static_cast<int32_t>(upper_bounds.size())),
          element_counts_(upper_bounds.size(), 0),
          cumulative_counts_(upper_bounds.size() + 1, 1),
          fill_(fill) {
        for (size_t dimension = upper_bounds.size(); dimension-- > 0;) {
            element_counts_[dimension] = upper_bounds.begin()[dimension] + 1;
            cumulative_counts_[dimension] =
                element_counts_[dimension] * cumulative_counts_[dimension + 1];
        }
    }

    ValueExpression* FillExpression() override { return fill_; }
    int32_t DimensionCount() override { return dimension_count_; }
    const int32_t* ElementCounts() override { return element_counts_.data(); }
    const int32_t* CumulativeCounts() override { return cumulative_counts_.data(); }

private:
    int32_t dimension_count_;
    StudyList<int32_t> element_counts_;
    StudyList<int32_t> cumulative_counts_;
    ValueExpression* fill_;
};

}  // namespace fsd
