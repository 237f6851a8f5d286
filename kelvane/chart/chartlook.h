// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The result chart's fixed design: its texts and the colours and fonts of
// everything the data does not colour itself.
//
// The walls are kept light so that the data colours (blue/red and light/dark
// grey bars, the white/yellow line) read as the help page describes them; the
// back wall is left clear. White level texts get a thin dark rim so they stay
// readable over light walls as well as over bars.

#include <string_view>

#include "kelvane/core/chartdata.h"

namespace kelvane::chart::look {

inline constexpr std::string_view kTitle = " (蓝色满足电压降,灰色满足灵敏度)";
inline constexpr std::string_view kBottomAxisTitle =
    "截面:  平方 (红色不满足电压降,深灰色不满足灵敏度)";
inline constexpr std::string_view kLeftAxisTitle = "长度: 电缆最大敷设距离 (米)";
inline constexpr std::string_view kRightAxisTitle = "黑色标注:校正后的载流量 (A)";
inline constexpr std::string_view kHint = "鼠标右键拖动";

inline constexpr Rgb kPanel{240, 240, 240};      // the chart's background
inline constexpr Rgb kFloor{204, 208, 214};      // floor of the plot box
inline constexpr Rgb kLeftWall{220, 223, 228};   // left wall of the plot box
inline constexpr Rgb kGrid{168, 172, 180};       // grid lines on the walls
inline constexpr Rgb kAxisLine{64, 64, 64};      // box edges, ticks
inline constexpr Rgb kText{0, 0, 0};             // title, labels, axis titles, marks
inline constexpr Rgb kBarEdge{32, 32, 32};       // the outline of every bar face
inline constexpr Rgb kLineEdge{40, 40, 40};      // the rim along the white/yellow line
inline constexpr Rgb kMarkArrow{110, 110, 110};  // the line from a point to its mark
inline constexpr Rgb kMarkHalo{248, 248, 248};   // around the black mark texts
inline constexpr Rgb kLevelTextRim{0, 60, 0};    // the rim of the white level texts
inline constexpr Rgb kLevelText{255, 255, 255};  // the level texts
inline constexpr Rgb kLevelLine{0, 128, 0};      // clGreen

// Font families and pixel heights. "Arial" falls back to the system's nearest
// sans-serif face; Chinese text falls back to an installed Chinese face.
inline constexpr std::string_view kFontFamily = "Arial";
inline constexpr int kTitlePixels = 13;
inline constexpr int kAxisLabelPixels = 11;
inline constexpr int kAxisTitlePixels = 12;
inline constexpr int kMarkPixels = 11;
inline constexpr int kLevelTextPixels = 18;

}  // namespace kelvane::chart::look
