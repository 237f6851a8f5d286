// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The help on the cable data format, in one wording for the two programs that
// show it: Kelvane's instructions page and Lumoset's narrow help window.
//
// Each point is written with "\n" where Lumoset breaks it by hand into lines of
// about 24 characters, continued under a full-width indent; Kelvane's page
// runs each point on as one line. The fourteen items come from kFieldLabels.

#include <string>
#include <vector>

namespace cablefile {

enum class HelpLayout {
    Page,    // Kelvane: one line a point, items under a full-width indent
    Narrow,  // Lumoset: points broken by hand, items under four spaces
};

// An item of point 二 as it is listed: "　　1、电缆截面" or "    1、电缆截面"
// (1-based `number`).
std::string formatHelpItem(int number, HelpLayout layout);

// The help's lines from "电缆数据库格式：" to point 八, UTF-8. An item with
// its unit beside it is "item\tunit"; the others are the item and, on the
// next line, "\tunit".
std::vector<std::string> formatHelpLines(HelpLayout layout);

}  // namespace cablefile
