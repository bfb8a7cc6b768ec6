// How the game writes numbers on screen and in share texts. Whole numbers of a float are written
// the way the phone's "%.f" does: the float widened to double and rounded to the nearest whole
// number, an exact half to the even neighbour (122.5 -> "122", 123.5 -> "124"). std::snprintf does
// exactly that under the default rounding mode, so nothing here rounds by hand.
#pragma once

#include <cstdio>
#include <string>

class WholeNumber {
public:
    // "%.f": the IQ on the menu, the checkpoint's counts, the share texts.
    static std::string rounded(double value) {
        char buf[320]; // room for the largest double written whole
        std::snprintf(buf, sizeof buf, "%.f", value);
        return buf;
    }
    // "%i": stage numbers and the IQ count-up's steps.
    static std::string integer(long long value) {
        char buf[32];
        std::snprintf(buf, sizeof buf, "%lld", value);
        return buf;
    }
};
