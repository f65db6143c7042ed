#pragma once
// A benchmark's figures, one to a line: "figure<TAB>what<TAB>values<TAB>unit", values joined by
// " / " when a figure has several (the same measure in several cases). scripts/bench gathers the
// lines of every benchmark into one table; any other line it passes on as a note.
#include <cstdio>
#include <initializer_list>

inline void reportFigure(const wchar_t* what, std::initializer_list<double> values, const wchar_t* unit,
                         int decimals = 1) {
    wprintf(L"figure\t%ls\t", what);
    const wchar_t* between = L"";
    for (double v : values) {
        wprintf(L"%ls%.*f", between, decimals, v);
        between = L" / ";
    }
    wprintf(L"\t%ls\n", unit);
}
