#include "kelvane/core/resultfile.h"

#include "common/gbk.h"

namespace kelvane {

std::string resultBlockHeader(int blockNumber, const SaveMoment& moment) {
    std::string header = "第" + std::to_string(blockNumber) + "次保存计算结果 " + moment.date;
    if (!moment.time.empty()) {
        header += ' ';
        header += moment.time;
    }
    return header;
}

std::string resultBlockBytes(int blockNumber, const SaveMoment& moment,
                             const std::vector<std::string>& reportLines) {
    std::string text = "\r\n" + resultBlockHeader(blockNumber, moment) + "\r\n";
    for (const std::string& line : reportLines) {
        text += line;
        text += "\r\n";
    }
    return common::utf8ToGbk(text);
}

}  // namespace kelvane
