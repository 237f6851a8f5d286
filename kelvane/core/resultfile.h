// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Result files: the report kept as numbered blocks, one per save. A block is an
// empty line, the header "第n次保存计算结果 " followed by the moment of saving,
// then the report lines as they stand. Files are GBK with CR LF line ends; this
// unit builds the bytes and leaves the disk to the caller.

#include <string>
#include <string_view>
#include <vector>

namespace kelvane {

// The moment of a save as the system writes it: its short date and, unless the
// moment is exactly midnight, its long time. Already formatted by the caller,
// who knows the system's formats.
struct SaveMoment {
    std::string date;
    std::string time;  // empty: left out (midnight)
};

// "第n次保存计算结果 " + date, then one blank and the time when there is one.
std::string resultBlockHeader(int blockNumber, const SaveMoment& moment);

// Block `blockNumber` as it goes into the file: GBK, every line ended by CR LF.
// `reportLines` are UTF-8 without line ends.
std::string resultBlockBytes(int blockNumber, const SaveMoment& moment,
                             const std::vector<std::string>& reportLines);

// Whether a file whose first bytes are `start` is a result file: its second
// line begins with "第1次保存计算结果 " (in GBK, as the program writes it).
// The first two lines are enough.
bool startsAsResultFile(std::string_view start);

// The highest n among the block headers of a result file's bytes: lines
// "第n次保存计算结果 ..." right after an empty line. 0 when there is none.
int highestBlockNumber(std::string_view fileBytes);

}  // namespace kelvane
