#pragma once
// A benchmark's figures, one to a line: "figure<TAB>what<TAB>values<TAB>unit", values joined by
// " / " when a figure has several (the same measure in several cases), "-" for a case not measured
// (NaN). scripts/bench gathers the lines of every benchmark into one table; any other line it
// passes on as a note.
#include <cmath>
#include <cstdio>
#include <vector>

inline void reportFigure(const wchar_t* what, const std::vector<double>& values, const wchar_t* unit,
                         int decimals = 1) {
    wprintf(L"figure\t%ls\t", what);
    const wchar_t* between = L"";
    for (double v : values) {
        if (std::isnan(v)) wprintf(L"%ls-", between);
        else wprintf(L"%ls%.*f", between, decimals, v);
        between = L" / ";
    }
    wprintf(L"\t%ls\n", unit);
    fflush(stdout);
}
