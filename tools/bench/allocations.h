#pragma once
// C++ allocations of this program (every operator new), counted.
#include <cstddef>

namespace bench::allocations {

long long count();
long long bytes();

}  // namespace bench::allocations
