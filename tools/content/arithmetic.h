// Works out the sums that content may hold in place of a number.
#pragma once

#include <string_view>

namespace content {

// Numbers, + - * / and brackets. Anything else is a fault.
double Evaluate(std::string_view sum);

}  // namespace content
