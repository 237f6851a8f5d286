// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The mouse read-out above the chart: for the section under the mouse, the
// longest line by voltage drop (ShowM), by sensitivity (ShowR) and the corrected
// current rating (ShowL), each with the colour of its chart point, and the
// cross-hair the mouse drags over the rear wall.

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "kelvane/chart/chartlayout.h"
#include "kelvane/core/chartdata.h"

namespace kelvane::chart {

// The section under horizontal pixel `x`: the bottom axis value there, rounded
// to three decimals as the axis writes its values, truncated toward zero. The
// index is k from the centre of section k to just before the centre of k + 1
// (and 0 also left of the centre of section 0); it may lie outside the sections.
int sectionIndexAt(const ChartLayout& layout, int x) noexcept;

// A point's value as a read-out shows it: truncated toward zero, grouped by
// thousands, followed by the unit ("1,234m", "235A").
std::string readoutText(double value, std::string_view unit);

// One read-out: the value label's caption and the title label's colour; no
// colour means the window's face colour.
struct ReadoutField {
    std::string text;
    std::optional<Rgb> titleColor;
    friend bool operator==(const ReadoutField&, const ReadoutField&) = default;
};

struct Readouts {
    ReadoutField ShowM;  // series 1, "m"
    ReadoutField ShowR;  // series 2, "m"
    ReadoutField ShowL;  // series 3, "A"
};

// The three read-outs for the mouse at horizontal pixel `x`. A read-out shows a
// value only when a calculation has completed and the section index is within
// the cable table (`sectionCount` sections) and the series' points; otherwise it
// is empty with the face colour.
Readouts readOut(const ChartLayout& layout, const ChartData& data, int x, int sectionCount,
                 bool calculated);

// The cross-hair protocol of a mouse move: the cross-hair now on screen (at
// crossX, crossY; crossX == -1 for none) is erased by drawing it again, then a
// new one is drawn at (x, y) when the mouse is over the rear wall. `drawXor`
// draws one cross-hair by exclusive or. Returns true when the mouse is over the
// rear wall, that is when the read-outs are to be updated.
bool moveCrossHair(const ChartLayout& layout, int x, int y, int& crossX, int& crossY,
                   const std::function<void(int x, int y)>& drawXor);

}  // namespace kelvane::chart
