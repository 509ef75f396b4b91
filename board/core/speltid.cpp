/*
 * Measures elapsed seconds across at most one midnight: from 86390 to 5 gives 15.
 */
#include "board/core/speltid.h"

#include <cmath>

int speltid::avrunda(double sekunder) {
    return static_cast<int>(std::lrint(sekunder));
}

int speltid::geSekunder(int startTid, double nu) {
    constexpr int dygn = 24 * 60 * 60;
    const double skillnad = nu - startTid;
    return avrunda(skillnad < 0 ? skillnad + dygn : skillnad);
}
