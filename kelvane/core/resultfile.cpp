// SPDX-License-Identifier: GPL-3.0-or-later
#include "kelvane/core/resultfile.h"

#include <algorithm>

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

namespace {

// "第" and "次保存计算结果 " in GBK.
const std::string kHeaderStart = common::utf8ToGbk("第");
const std::string kHeaderRest = common::utf8ToGbk("次保存计算结果 ");

// The line that starts at `from`, without its LF or CR LF; `from` moves past it.
std::string_view nextLine(std::string_view bytes, std::size_t& from) {
    const std::size_t end = bytes.find('\n', from);
    std::string_view line =
        bytes.substr(from, end == std::string_view::npos ? bytes.npos : end - from);
    from = end == std::string_view::npos ? bytes.size() : end + 1;
    if (!line.empty() && line.back() == '\r')
        line.remove_suffix(1);
    return line;
}

// The block number of a header line, or -1 when the line is none.
int headerNumber(std::string_view line) {
    if (!line.starts_with(kHeaderStart))
        return -1;
    line.remove_prefix(kHeaderStart.size());
    int number = 0;
    std::size_t digits = 0;
    // More digits than an int holds is no header this program wrote.
    while (digits < line.size() && line[digits] >= '0' && line[digits] <= '9' && digits < 9) {
        number = number * 10 + (line[digits] - '0');
        ++digits;
    }
    if (digits == 0 || !line.substr(digits).starts_with(kHeaderRest))
        return -1;
    return number;
}

}  // namespace

bool startsAsResultFile(std::string_view start) {
    std::size_t at = 0;
    nextLine(start, at);
    if (at >= start.size())
        return false;
    return nextLine(start, at).starts_with(kHeaderStart + "1" + kHeaderRest);
}

int highestBlockNumber(std::string_view fileBytes) {
    int highest = 0;
    bool afterEmptyLine = false;
    for (std::size_t at = 0; at < fileBytes.size();) {
        const std::string_view line = nextLine(fileBytes, at);
        if (afterEmptyLine)
            highest = std::max(highest, headerNumber(line));
        afterEmptyLine = line.empty();
    }
    return highest;
}

}  // namespace kelvane
