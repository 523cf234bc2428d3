#pragma once

// Sums of points: a score stops at the largest value an int holds (and a
// negative one at the smallest), so that no sum of scores overflows, however
// large the saved scores it starts from.
namespace Points {

int add(int a, int b);

}  // namespace Points
