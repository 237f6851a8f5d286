// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The fourteen numbers of a cable data line as the programs' help texts name
// them for users: the item name and its unit, in file order (UTF-8).

#include <array>
#include <string_view>

#include "cablefile/cablefilereader.h"

namespace cablefile {

struct FieldLabel {
    std::string_view name;
    std::string_view unit;
};

inline constexpr std::array<FieldLabel, kFieldCount> kFieldLabels = {{
    {"电缆截面", "单位：平方毫米"},
    {"近似外径", "单位：毫米"},
    {"近似重量", "单位：公斤/千米"},
    {"空气中载流量", "单位：安培"},
    {"直埋土壤中载流量", "单位：安培"},
    {"正负序电阻", "单位：毫欧/米"},
    {"正负序电抗", "单位：毫欧/米"},
    {"相保电阻", "单位：毫欧/米"},
    {"相保电抗", "单位：毫欧/米"},
    {"样本中校正系数1.0时的空气温度", "单位：摄氏度"},
    {"样本中校正系数1.0时的土壤温度", "单位：摄氏度"},
    {"样本中校正系数1.0时的电缆埋深", "单位：米"},
    {"样本中校正系数1.0时的热阻系数", "单位：无"},
    {"样本中电缆最高工作温度", "单位：摄氏度"},
}};

// Items 10 to 14 have names too long for a unit column beside them; the help
// texts put their unit on a line of its own.
inline constexpr int kFieldsWithUnitBeside = 9;

}  // namespace cablefile
