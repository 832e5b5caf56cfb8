#pragma once

#include <vector>

namespace pitboard {

// Places labels `spacing` apart (centre to centre), each as near its `wanted`
// centre as the others let it, all within [low, high] when they fit there.
// Labels keep the order of their wanted centres (ties in input order). Returns
// the placed centres, in the input order.
std::vector<double> SpreadLabels(const std::vector<double>& wanted, double spacing, double low,
                                 double high);

}  // namespace pitboard
