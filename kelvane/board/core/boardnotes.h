// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The board's own data, kept in its file's "# key=value" notes: its name, the
// coincidence factors of the totals, the calculation sheet's title block and
// the source the board is fed from, under kelvane-calc's option names, which
// the batch reads as every row's source (kelvane/cli/batchnotes.h).

#include <array>
#include <string_view>

namespace kelvaneboard {

struct NoteField {
    std::string_view key;    // in the file: "# key=value"
    std::string_view label;  // the panel's label
    std::string_view unit;   // shown after the box; may be empty
};

inline constexpr std::array<NoteField, 3> kBoardNotes{{
    {"name", "名称", ""},
    {"kp", "K∑p", ""},
    {"kq", "K∑q", ""},
}};

inline constexpr std::array<NoteField, 10> kTitleNotes{{
    {"project", "工程名称", ""},
    {"subproject", "子项", ""},
    {"stage", "设计阶段", ""},
    {"number", "编号", ""},
    {"calculated-by", "计算", ""},
    {"calculated-date", "日期", ""},
    {"checked-by", "校对", ""},
    {"checked-date", "日期", ""},
    {"approved-by", "审核", ""},
    {"approved-date", "日期", ""},
}};

inline constexpr std::array<NoteField, 7> kSourceNotes{{
    {"source-kva", "变压器", "kVA"},
    {"source-uk", "uk", "%"},
    {"source-pk", "Pk", "kW"},
    {"source-mva", "系统", "MVA"},
    {"source-r", "或 R", "mΩ"},
    {"source-x", "X", "mΩ"},
    {"upstream", "上级线路", ""},
}};

// True for a note the rows read (the source): changing it changes results.
constexpr bool rowsReadNote(std::string_view key) noexcept {
    for (const NoteField& f : kSourceNotes)
        if (f.key == key)
            return true;
    return false;
}

}  // namespace kelvaneboard
