// SPDX-License-Identifier: GPL-3.0-or-later
#include "kelvane/board/core/rowmessage.h"

#include <array>
#include <utility>

#include "kelvane/board/core/boardcolumns.h"

namespace kelvaneboard {
namespace {

using kelvanecalc::ErrorCause;
using Runtime = common::RuntimeError::Kind;

struct OptionWords {
    std::string_view option;
    std::string_view title;     // empty: the grid's column title
    std::string_view expected;  // what a value must be
};

// Every option a board row can hold, with what its value must be (the
// ranges kelvane-calc checks).
constexpr std::array<OptionWords, 31> kOptions{{
    {"power", "Pjs", "应为 0 或以上的负荷功率（kW）"},
    {"cos", "", "应为 0.05 至 1、步长 0.05 的功率因数"},
    {"phase", "", "应为三相、A相、B相、C相、AB相、BC相或AC相"},
    {"breaker", "整定电流", "应为大于 0 的整定电流（A）"},
    {"ki", "", "应为 1 至 1000 的整数倍数"},
    {"length", "长度", "应为 0 或以上的线路长度（m）"},
    {"drop", "允许压降", "应为 0 或以上的允许压降（%）"},
    {"medium", "敷设", "应为土壤或空气"},
    {"temp", "环境温度", "应为 -20 至 100 °C 的整数"},
    {"coef", "", "应为 0 或以上的校正系数"},
    {"user", "用户", "无效"},
    {"arrangement", "敷设方式", "不是已知的敷设方式"},
    {"circuits", "回路数", "应为 1 或以上的整数"},
    {"trays", "托盘层数", "应为 1 或以上的整数"},
    {"cores", "芯数", "应为 multi（多芯）或 single（单芯）"},
    {"formation", "托盘排列", "应为 touching（紧靠）或 spaced（有间距）"},
    {"spacing", "间距", "不是表中的间距（m）"},
    {"soil-resistivity", "土壤热阻系数", "应为 0.5 至 3 K·m/W"},
    {"sc-current", "短路电流", "应为大于 0 的预期短路电流（kA），且在校验的范围内"},
    {"clearing-time", "切断时间", "应为 0.1 至 5 s"},
    {"k", "k 值", "应为大于 0 的 k（A·√s/mm²）"},
    {"source-kva", "变压器容量", "应为大于 0 的额定容量（kVA）"},
    {"source-uk", "阻抗电压", "应为大于 0、小于 100 的阻抗电压（%）"},
    {"source-pk", "负载损耗", "应为 0 或以上、不超过 uk × S 的负载损耗（kW）"},
    {"source-mva", "系统短路容量", "应为大于 0 的短路容量（MVA）"},
    {"source-r", "回路电阻", "应为 0 或以上的电阻（mΩ）"},
    {"source-x", "回路电抗", "应为 0 或以上的电抗（mΩ）"},
    {"upstream", "上级线路", "应为“型号:截面:长度”，型号须在电缆库中且有此截面"},
    {"cable", "电缆数据文件", "无效"},
    {"type", "", "无效"},
    {"lib", "电缆库", "无效"},
}};

const OptionWords* wordsOf(std::string_view option) noexcept {
    for (const OptionWords& w : kOptions)
        if (w.option == option)
            return &w;
    return nullptr;
}

std::string inQuotes(std::string_view text) {
    return "“" + std::string(text) + "”";
}

std::string_view runtimeText(std::optional<Runtime> kind) noexcept {
    if (!kind)
        return "运算出错";
    switch (*kind) {
        case Runtime::FileNotFound:
            return "文件不存在";
        case Runtime::InvalidFilename:
            return "文件名无效";
        case Runtime::TooManyOpenFiles:
            return "打开的文件过多";
        case Runtime::FileAccessDenied:
            return "无权访问";
        case Runtime::IoError:
            return "读写出错";
        case Runtime::InvalidNumericInput:
            return "数据中有无效的数";
        case Runtime::ListIndexOutOfBounds:
            return "记录序号越界";
        case Runtime::DuplicatesNotAllowed:
            return "有重复的记录";
        case Runtime::DivisionByZero:
            return "除数为零";
        case Runtime::InvalidFloatOperation:
            return "无效的浮点运算";
        case Runtime::FloatOverflow:
            return "浮点溢出";
    }
    return "运算出错";
}

std::string usageText(const ErrorCause& c) {
    const std::string option = inQuotes(optionTitle(c.option));
    const std::string other = inQuotes(optionTitle(c.other));
    switch (c.kind) {
        case ErrorCause::Kind::InvalidValue: {
            const OptionWords* w = wordsOf(c.option);
            return option + "的值" + inQuotes(c.text) + (w ? std::string(w->expected) : "无效");
        }
        case ErrorCause::Kind::Needs:
            return "给出" + option + "时还须给出" + other;
        case ErrorCause::Kind::NotWith:
            if (c.option == "medium")
                return option + "与敷设方式所定的介质不符";
            return option + "不能与" + other + "同时给出";
        case ErrorCause::Kind::OnlySomeLaying:
            return option + "不适用于此敷设方式";
        case ErrorCause::Kind::NoCableType:
            return "未选电缆型号";
        case ErrorCause::Kind::CableAndType:
            return "电缆数据文件与电缆型号只能给出其一";
        case ErrorCause::Kind::NoCoefficient:
            return "查表得不出校正系数" + (c.text.empty() ? std::string() : "：" + c.text);
        case ErrorCause::Kind::TypeWithoutK:
            return "电缆型号" + inQuotes(c.text) +
                   "看不出导体和绝缘（VV、VLV、YJV、YJLV …），须给出 k";
        case ErrorCause::Kind::TooManyCells:
            return "本行的格数多于表头的列数";
        default:
            return "此回路的输入无法计算";
    }
}

std::string runText(const ErrorCause& c) {
    switch (c.kind) {
        case ErrorCause::Kind::FileError:
            return "电缆数据文件" + inQuotes(c.text) + "无法读取（" +
                   std::string(runtimeText(c.runtime)) + "）";
        case ErrorCause::Kind::NoCableData:
            return "电缆数据文件" + inQuotes(c.text) + "中没有截面";
        case ErrorCause::Kind::Arithmetic:
            return (c.text.empty() ? std::string() : "在截面 " + c.text + " 处") +
                   std::string(runtimeText(c.runtime));
        default:
            return "此回路无法计算";
    }
}

}  // namespace

std::string_view optionTitle(std::string_view option) noexcept {
    for (int k = 0; k < kInputColumnCount; ++k) {
        const auto column = static_cast<BoardColumn>(k);
        const OptionWords* w = wordsOf(option);
        if (fileColumn(column) == option && (!w || w->title.empty()))
            return columnTitle(column);
    }
    const OptionWords* w = wordsOf(option);
    return w && !w->title.empty() ? w->title : option;
}

std::string rowProblemText(const ErrorCause& cause, bool usage) {
    return usage ? "输入有误：" + usageText(cause) : "无法计算：" + runText(cause);
}

std::string tableStopWarning(const kelvanecalc::CableTable& table) {
    if (table.reading.complete())
        return {};
    const int records = table.cables.Count();
    return "注意：电缆数据文件在第 " + std::to_string(records + 1) + " 条记录处中断（" +
           std::string(runtimeText(table.reading.stop->kind())) + "），只用了其前 " +
           std::to_string(records) + " 条记录";
}

}  // namespace kelvaneboard
