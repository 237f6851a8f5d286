// SPDX-License-Identifier: GPL-3.0-or-later
#include "cablefile/formathelp.h"

#include <string_view>

#include "cablefile/fieldlabels.h"

namespace cablefile {
namespace {

constexpr std::string_view kTitle = "电缆数据库格式：";
constexpr std::string_view kContinued = "　　";  // a broken point's later lines

// Points 一 and 二 (the items follow 二), then 三 to 八. A long point is
// written as adjacent literals, which the comma check would take for a slip.
// NOLINTBEGIN(bugprone-suspicious-missing-comma)
constexpr std::string_view kPointsBeforeItems[] = {
    "一、数据以文本文件的形式存放，扩展名为txt，\n文件名应能清楚地表明电缆的型号和简称。",
    "二、每行十四个数据，按下列顺序排列，每行以\n回车换行结束：",
};
constexpr std::string_view kPointsAfterItems[] = {
    "三、每行的十四个数据之间用空格分隔，空格可以\n是一个，也可以是多个。",
    "四、每行为一种截面的电缆，行与行之间不能有\n空行，最后一行之后也不能有空行，多余的空\n"
    "行必须全部删除。",
    "五、暂时不知道的数据可以输入“0”。",
    "六、每项数据都必须是有效的正数，不能含有字母\n或其他符号。",
    // The shipped library is derived from public standards, not taken from a
    // maker's catalogue, and the help says so.
    "七、随程序提供的电缆数据是按公开标准推导的\n示例数据，设计前请按电缆厂的产品样本核对；\n"
    "用户可以自行增加其他电缆。",
    "八、本程序只适用于1kV电力电缆，用于380V/220V\n低压配电。",
};
// NOLINTEND(bugprone-suspicious-missing-comma)

void addPoint(std::vector<std::string>& lines, std::string_view point, HelpLayout layout) {
    std::string line;
    for (const char c : point) {
        if (c != '\n') {
            line += c;
        } else if (layout == HelpLayout::Narrow) {
            lines.push_back(std::move(line));
            line = kContinued;
        }
    }
    lines.push_back(std::move(line));
}

}  // namespace

std::string formatHelpItem(int number, HelpLayout layout) {
    std::string item(layout == HelpLayout::Page ? kContinued : std::string_view("    "));
    item += std::to_string(number);
    item += "、";
    item += kFieldLabels[static_cast<std::size_t>(number - 1)].name;
    return item;
}

std::vector<std::string> formatHelpLines(HelpLayout layout) {
    std::vector<std::string> lines{std::string(kTitle)};
    for (const std::string_view point : kPointsBeforeItems) addPoint(lines, point, layout);
    for (int number = 1; number <= kFieldCount; ++number) {
        const std::string unit(kFieldLabels[static_cast<std::size_t>(number - 1)].unit);
        if (number <= kFieldsWithUnitBeside) {
            lines.push_back(formatHelpItem(number, layout) + '\t' + unit);
        } else {
            lines.push_back(formatHelpItem(number, layout));
            lines.push_back('\t' + unit);
        }
    }
    for (const std::string_view point : kPointsAfterItems) addPoint(lines, point, layout);
    return lines;
}

}  // namespace cablefile
