// SPDX-License-Identifier: GPL-3.0-or-later
#include "kelvane/app/helptexts.h"

#include <QFontMetrics>
#include <algorithm>
#include <iterator>

#include "cablefile/fieldlabels.h"
#include "cablefile/formathelp.h"
#include "qtcommon/qstrings.h"

namespace kelvane {
namespace {

// The contact shown in the credits and at the top of the instructions.
const char* const kAuthor = "Kelvane 维护者";
// Both contact constants are UTF-8 byte strings, so every use converts them with
// QString::fromUtf8; the author name holds non-ASCII characters that a Latin-1 conversion would
// garble.
const char* const kAddress = "kelvane@example.org";

// Two ideographic spaces, put before the body paragraphs under each instruction heading so they
// indent by the width of two Chinese characters.
const QString kIndent = QStringLiteral("　　");

// Converts cablefile's data format help, laid out for a page, into QStrings in the order it is
// given; the unit column these lines reach with a tab is the one unitTabStop sizes.
QStringList dataFormatLines() {
    QStringList lines;
    for (const std::string& line : cablefile::formatHelpLines(cablefile::HelpLayout::Page))
        lines << qtcommon::toQString(line);
    return lines;
}

}  // namespace

// Name and version run together with no space, unlike the "Kelvane V1.1" heading of usageText.
QString aboutProgramName() {
    return QStringLiteral("Kelvane1.1");
}

// Six lines in the order the header gives for the six credit labels; the two contact lines come
// from the same constants as the top of usageText, so the two places cannot drift apart.
QStringList aboutCredits() {
    return {QStringLiteral("版权所有，保留一切权利"),
            QStringLiteral("2026年12月"),
            QStringLiteral("Kelvane 开发组"),
            QString::fromUtf8(kAuthor),
            QStringLiteral("Email:"),
            QString::fromUtf8(kAddress)};
}

// Eighteen entries: three chart checks of four lines each (heading, chart kind, failing colour,
// passing colour), each followed by an empty line, then the three axis lines, 4+1+4+1+4+1+3. The
// runs of spaces inside entries are part of the text shown.
QStringList chartLegendLines() {
    return {
        QStringLiteral("1、按计算电流计算线路压降"),
        QStringLiteral("     红蓝柱状图"),
        QStringLiteral("红色：  不满足"),
        QStringLiteral("蓝色：   满足"),
        QString(),
        QStringLiteral("2、按单相短路灵敏度检验"),
        QStringLiteral("     灰度柱状图"),
        QStringLiteral("深灰色： 不满足"),
        QStringLiteral("灰色：    满足"),
        QString(),
        QStringLiteral("3、按电缆载流量选择"),
        QStringLiteral("     黄白带状图"),
        QStringLiteral("黄色：  不满足"),
        QStringLiteral("白色：   满足"),
        QString(),
        QStringLiteral("下坐标：电缆截面（平方）"),
        QStringLiteral("左坐标：线路长度（米）"),
        QStringLiteral("右坐标：电流（安培）"),
    };
}

QString usageText() {
    // Each element is one paragraph and becomes one line after the join; an empty QString gives a
    // blank line between sections. Body paragraphs start with kIndent, headings do not.
    QStringList lines = {
        QStringLiteral("Kelvane V1.1"),
        QStringLiteral("作者：") + QString::fromUtf8(kAuthor),
        QStringLiteral("Email: ") + QString::fromUtf8(kAddress),
        QString(),
        QStringLiteral("程序使用说明："),
        QStringLiteral("安装与启动"),
        QStringLiteral("一、运行环境"),
        kIndent + QStringLiteral("Linux 桌面（Debian 12 或更新的版本）和 Qt 6；显示器分辨率不低于 "
                                 "800×600；约 10MB 硬盘空间。"),
        QStringLiteral("二、安装方法"),
        kIndent +
            QStringLiteral("把程序文件 kelvane 复制到自选的文件夹即可，也可以用 cmake --install "
                           "安装。电缆数据文件必须放在程序文件夹下的 LIB 子文件夹中；LIB 中不要"
                           "存放与电缆数据无关的文件，因为其中的每个 txt 文件都被当作一种电缆。"),
        QStringLiteral("三、软件启动运行"),
        kIndent + QStringLiteral("双击程序文件 kelvane，或在终端中输入它的路径。"),
        QStringLiteral("四、安装盘文件"),
        kIndent + QStringLiteral("kelvane：主程序。"),
        kIndent +
            QStringLiteral("libcorvix.so：可选的外部库，提供校正系数选择框和电缆数据列表框；它不随"
                           "本程序提供，放在程序文件夹中即可使用，没有它时两个“详细...”按钮不起"
                           "作用。"),
        kIndent +
            QStringLiteral("LIB：电缆数据文件，每种电缆一个文件，例如“YJV-0.6／1kV 4芯铜电缆.txt”"
                           "……"),
        kIndent + QStringLiteral(
                      "~/.local/share/kelvane/LIB（设置了 XDG_DATA_HOME 时为 "
                      "$XDG_DATA_HOME/kelvane/LIB）：用户自己的电缆数据文件，不需要管理员权限；"
                      "其中的电缆列在随程序提供的电缆之后，名称前加“用户/”。"),
        kIndent + QStringLiteral(
                      "随程序提供的电缆数据是根据公开标准推算的示例数据，不是电缆厂的产品样本。"
                      "用于实际工程设计前，请按所选电缆制造厂的产品样本逐项核对。"),
        QString(),
        QStringLiteral("初始设置"),
        kIndent +
            QStringLiteral("程序启动时如果找不到 LIB 文件夹，或其中没有电缆数据文件，会提示"
                           "“没有*.txt ?”。这时请在程序文件夹中建立 LIB 文件夹，放入电缆数据文件，"
                           "再重新启动程序。"),
        QString(),
        QStringLiteral("界面介绍："),
        QStringLiteral("1、计算功率：单位千瓦（KW），最好在500KW以内。"),
        QStringLiteral("2、功率因素：0.05～1.00，每次增减0.05。"),
        QStringLiteral(
            "3、相位：三相380V；单相220V（A相、B相、C相）；单相380V（AB相、BC相、AC相）。"),
        QStringLiteral("4、计算电流：单位安培（A），由第1～3项自动算出。"),
        QStringLiteral(
            "5、自动开关整定电流：单位安培（A），随计算电流自动选定，也可以自行改选；旁边的"
            "按钮设定自动开关的瞬动倍数。"),
        QStringLiteral("6、线路长度：电缆长度，单位米，最好在2000米以内。"),
        QStringLiteral("7、允许电压降：线路允许的电压降（%），最好不超过15%。"),
        QStringLiteral("8、敷设位置：空气中或土壤中，决定采用电缆在空气中还是在土壤中的载流量。"),
        QStringLiteral(
            "9、环境温度：单位摄氏度；载流量按“样本温度÷环境温度”的比例换算，环境温度高于"
            "样本温度时载流量相应下降。"),
        QStringLiteral(
            "10、校正系数：按《民用建筑电气设计规范》JGJ/T 16-92 表8.4.5.1～8.4.5.8 选取；"
            "工具栏上的校正系数按钮列出常用值；点“校正系数:”打开外部库的校正系数选择框，"
            "可按五种情况选取校正系数。"),
        QStringLiteral(
            "11、电缆：启动时 LIB 文件夹中的全部 txt 文件（不含扩展名）列入电缆选择框，用户"
            "自己的电缆（名称前加“用户/”）列在其后；点"
            "“>>”打开外部库的电缆数据列表框。电缆数据可以用“Lumoset”修改。"),
        QStringLiteral("12、结果：显示计算结果和所用的公式。"),
        QStringLiteral("13、计算：按当前的输入计算。"),
        QStringLiteral("14、直方图：显示各种截面的计算结果，图例见本窗口的“直方图”页。"),
        QStringLiteral("15、帮助：显示本说明。"),
        QStringLiteral("16、退出：退出程序。"),
        QString(),
        QStringLiteral("计算公式一：按自动开关整定电流计算"),
        kIndent + QStringLiteral(
                      "空气中：整定电流 < 空气中载流量 × 校正系数 × 样本空气温度 ÷ 环境温度 ÷ 1.1"),
        kIndent + QStringLiteral(
                      "土壤中：整定电流 < 土壤中载流量 × 校正系数 × 样本土壤温度 ÷ 环境温度 ÷ 1.1"),
        QStringLiteral("计算公式二：按自动开关灵敏度计算"),
        kIndent + QStringLiteral("1.3 × 整定电流 × 瞬动倍数 ≤ 220V ÷ (相保阻抗 × 线路长度 ÷ 1000)"),
        QStringLiteral("计算公式三：按线路压降计算"),
        kIndent + QStringLiteral("(R1 × cosφ + X1 × sinφ) × 计算电流 × 线路长度 × k ≤ 允许电压降"),
        kIndent + QStringLiteral("三相：k = 1.732 ÷ (380 × 10)"),
        kIndent + QStringLiteral("单相220V：k = 2 ÷ (220 × 10)"),
        kIndent + QStringLiteral("单相380V：k = 2 ÷ (380 × 10)"),
        kIndent + QStringLiteral("电阻、电抗和相保阻抗的单位是毫欧/米，电流是安培，长度是米。"),
        QString(),
    };
    // The data file format help goes after the formulas' closing blank line and before the closing
    // note.
    lines << dataFormatLines();
    lines << QString()
          << QStringLiteral(
                 "说明：本版本取消了按计算电流选择电缆，改为按单相短路灵敏度校验，并增加了"
                 "直方图。");
    // The join puts '\n' only between elements, so the text ends with the note and has no trailing
    // newline.
    return lines.join(QLatin1Char('\n'));
}

// Measures, with the memo's own font metrics, each of the items 1 to kFieldsWithUnitBeside as laid
// out for the page, keeps the widest and adds one ideographic space as a gap. With a widest item
// of 120 pixels and a 12-pixel space, the stop is 132. If the constant is below 1 the loop never
// runs and the stop is just the space's width.
int unitTabStop(const QFontMetrics& metrics) {
    int widest = 0;
    for (int number = 1; number <= cablefile::kFieldsWithUnitBeside; ++number) {
        widest =
            std::max(widest, metrics.horizontalAdvance(qtcommon::toQString(
                                 cablefile::formatHelpItem(number, cablefile::HelpLayout::Page))));
    }
    return widest + metrics.horizontalAdvance(QStringLiteral("　"));
}

}  // namespace kelvane
