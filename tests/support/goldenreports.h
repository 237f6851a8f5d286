// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Reports worked out independently of the code, with exact rational
// arithmetic rounded to 80-bit extended at every step, on the four-core copper
// type of the tests (sections 16 ... 120): the engine's tests and
// kelvane-calc's check the same lines.

#include <string>
#include <vector>

namespace goldens {

// The window's start values: 50 kW, cos φ 0.70, three-phase, 100 m, soil.
inline const std::vector<std::string> kStartReport = {
    "用户: 计算结果: 截面 S = 70 平方",
    "弯曲半径 R = 650 mm   电缆重量 W = 2354 kg/km",
    "计算功率 Pjs = 50 kw   计算电流 Ijs = 108.53A",
    "功率因素 Cos = 0.70   相位 : 三相   校正系数 = 0.70",
    "",
    "1:按线路压降选择时，截面 S = 25 平方  满足",
    "计算电压降 U% = 2.800 %  <  线路允许电压降 = 4.00 %",
    "U%= (0.7270x0.70+0.0800x0.71)x108.53x100x1.732/380*10",
    "",
    "2:按灵敏度选择时，截面 S = 50 平方  满足",
    "线路允许长度 L = 220V/(线路相保阻抗x1.3x自动开关整定电流x瞬动倍数 > 100.0m",
    "     115.6m = 220V/(1.1710x1.3x125Ax10) > 100.0m",
    "注意：此计算未考虑上级系统，实际电缆长度可能会更短，截面要增加一档。",
    "",
    "3:按整定电流选择时，截面 S = 70 平方  满足",
    "A,校正后载流量=样本载流量x校正系数x样本温度/环境温度",
    "     170.10 A=243.00Ax0.70x25.00/25",
    "B,校正后载流量/1.1 > 自动开关整定电流 ",
    "     170.10A/1.1=154.64A>125A",
};

// 60 kW, cos φ 0.90, phases AB, breaker 400 A ×12, 140 m, 5 %, air, user 张工
// only in kelvane-calc's (its first line differs): only the drop is met.
inline const std::vector<std::string> kPhasesAbInAirReport = {
    "用户: 计算结果: 截面 S = 120 平方  不能满足!",
    "弯曲半径 R = 820 mm   电缆重量 W = 4010 kg/km",
    "计算功率 Pjs = 60 kw   计算电流 Ijs = 175.44A",
    "功率因素 Cos = 0.90   相位 : AB相   校正系数 = 0.70",
    "",
    "1:按线路压降选择时，截面 S = 50 平方  满足",
    "计算电压降 U% = 4.942 %  <  线路允许电压降 = 5 %",
    "U%= (0.3870x0.90+0.0780x0.44)x175.44x140x2/380*10",
    "",
    "2:按灵敏度选择时，截面 S = 120 平方  不满足",
    "线路允许长度 L = 220V/(线路相保阻抗x1.3x自动开关整定电流x瞬动倍数 > 140.0m",
    "     73.0m = 220V/(0.4829x1.3x400Ax12) < 140.0m",
    "注意：此计算未考虑上级系统，实际电缆长度可能会更短，截面要增加一档。",
    "",
    "3:按整定电流选择时，截面 S = 120 平方  不满足",
    "A,校正后载流量=样本载流量x校正系数x样本温度/环境温度",
    "     375.20 A=335.00Ax0.70x40.00/25",
    "B,校正后载流量/1.1 > 自动开关整定电流 ",
    "     375.20A/1.1=341.09A<400A",
};

}  // namespace goldens
