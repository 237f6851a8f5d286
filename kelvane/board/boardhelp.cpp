// SPDX-License-Identifier: GPL-3.0-or-later
#include "kelvane/board/boardhelp.h"

namespace kelvaneboard {

QString boardHelpText() {
    return QStringLiteral(
        "配电回路表：一行一个出线回路，按 Kelvane 的方法选择电缆截面。\n\n"
        "左侧各列为输入，右侧各列为结果；修改任一输入，该行结果立即重新计算。"
        "灰色的数值是空单元格按默认值计算时所用的值（整定电流为空时自动选择）。"
        "无法计算的行在“说明”列写出原因。\n\n"
        "文件是 kelvane-calc --batch 可读的 CSV 文件；以 # 开头的行和以 _ 开头的列"
        "是配电回路表自己的数据。\n\n"
        "Ctrl+N 新建    Ctrl+O 打开    Ctrl+S 保存    Ctrl+Shift+S 另存为\n"
        "Ctrl+Z 撤销    Ctrl+Y 重做    Ctrl+C 复制    Ctrl+V 粘贴\n"
        "Delete 清除单元格    Ctrl+D 向下填充\n"
        "Ctrl+Insert 插入回路    Ctrl+Shift+D 复制回路    Ctrl+Delete 删除回路\n"
        "Alt+↑ / Alt+↓ 上移 / 下移    Ctrl+P 打印\n\n"
        "网格上方填写配电箱的名称、同时系数、电源和计算书标题栏，下方显示配电箱合计；"
        "右侧显示当前回路的计算结果和图表。\n\n"
        "单击列标题按该列排序（只改变显示顺序，保存时仍按文件顺序）；"
        "“按文件顺序”恢复原来的顺序。");
}

std::string usageText() {
    return "Usage: kelvane-board [FILE.csv]\n"
           "       kelvane-board --sheet BOARD.csv OUT.pdf\n"
           "The schedule of a distribution board: every circuit of FILE.csv sized\n"
           "with Kelvane's engine, in a window. The file is a kelvane-calc batch\n"
           "file; see kelvane-board(1).\n"
           "\n"
           "  --sheet BOARD.csv OUT.pdf\n"
           "               write the board's calculation sheet, without a window\n"
           "  --help       show this help and exit\n"
           "  --version    show the version and exit\n";
}

std::string versionText() {
    return "kelvane-board " KELVANE_PROJECT_VERSION "\n";
}

}  // namespace kelvaneboard
