#include "lumoset/helptext.h"

#include <QFontMetrics>
#include <QStringList>

#include "cablefile/fieldlabels.h"
#include "qtcommon/qstrings.h"

namespace lumoset {
namespace {

const QString kItemIndent = QStringLiteral("    ");

QString itemName(int number) {
    return kItemIndent + QString::number(number) + QStringLiteral("、") +
           qtcommon::toQString(cablefile::kFieldLabels[number - 1].name);
}

}  // namespace

QString helpText() {
    QStringList lines = {
        QStringLiteral("电缆数据库格式："),
        QStringLiteral("一、数据以文本文件的形式存放，扩展名为txt，"),
        QStringLiteral("　　文件名应能清楚地表明电缆的型号和简称。"),
        QStringLiteral("二、每行十四个数据，按下列顺序排列，每行以"),
        QStringLiteral("　　回车换行结束："),
    };
    for (int number = 1; number <= cablefile::kFieldCount; ++number) {
        const QString unit = qtcommon::toQString(cablefile::kFieldLabels[number - 1].unit);
        if (number <= cablefile::kFieldsWithUnitBeside) {
            lines << itemName(number) + QLatin1Char('\t') + unit;
        } else {
            lines << itemName(number) << QLatin1Char('\t') + unit;
        }
    }
    lines << QStringLiteral("三、每行的十四个数据之间用空格分隔，空格可以")
          << QStringLiteral("　　是一个，也可以是多个。")
          << QStringLiteral("四、每行为一种截面的电缆，行与行之间不能有")
          << QStringLiteral("　　空行，最后一行之后也不能有空行，多余的空")
          << QStringLiteral("　　行必须全部删除。")
          << QStringLiteral("五、暂时不知道的数据可以输入“0”。")
          << QStringLiteral("六、每项数据都必须是有效的正数，不能含有字母")
          << QStringLiteral("　　或其他符号。")
          << QStringLiteral("七、随程序提供的电缆数据是按公开标准推导的")
          << QStringLiteral("　　示例数据，设计前请按电缆厂的产品样本核对；")
          << QStringLiteral("　　用户可以自行增加其他电缆。")
          << QStringLiteral("八、本程序只适用于1kV电力电缆，用于380V/220V")
          << QStringLiteral("　　低压配电。") << QString();
    return lines.join(QLatin1Char('\n')) + QLatin1Char('\n');
}

int unitColumn(const QFontMetrics& metrics) {
    int widest = 0;
    for (int number = 1; number <= cablefile::kFieldsWithUnitBeside; ++number) {
        widest = std::max(widest, metrics.horizontalAdvance(itemName(number)));
    }
    return widest + metrics.horizontalAdvance(QStringLiteral("　"));
}

}  // namespace lumoset
