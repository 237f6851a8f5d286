// SPDX-License-Identifier: GPL-3.0-or-later
#include "kelvane/core/cabledesignation.h"

#include <array>
#include <utility>

#include "common/numberformat.h"
#include "kelvane/core/protectiveconductor.h"

namespace kelvane {
namespace {

constexpr std::string_view kTimes = "×";

// The model with "／" (the full-width slash a file name can hold) written as
// the "/" of print.
std::string modelText(std::string_view model) {
    std::string out;
    constexpr std::string_view fullWidthSlash = "／";
    for (std::size_t i = 0; i < model.size();) {
        if (model.substr(i, fullWidthSlash.size()) == fullWidthSlash) {
            out += '/';
            i += fullWidthSlash.size();
        } else {
            out += model[i++];
        }
    }
    return out;
}

bool isDigits(std::string_view text) {
    if (text.empty())
        return false;
    for (char c : text) {
        if (c < '0' || c > '9')
            return false;
    }
    return true;
}

}  // namespace

std::optional<std::string> cableDesignation(std::string_view typeName, long double section) {
    const std::size_t blank = typeName.find(' ');
    if (blank == std::string_view::npos || blank == 0)
        return std::nullopt;
    const std::string_view model = typeName.substr(0, blank);
    std::string_view rest = typeName.substr(blank + 1);
    const std::size_t coreMark = rest.find("芯");
    if (coreMark == std::string_view::npos)
        return std::nullopt;
    const std::string_view cores = rest.substr(0, coreMark);
    const std::string sectionText = common::formatGeneral(section);
    const std::string head = modelText(model) + " ";

    if (cores == "单")
        return head + "1" + std::string(kTimes) + sectionText;
    if (isDigits(cores))
        return head + std::string(cores) + std::string(kTimes) + sectionText;
    const std::size_t plus = cores.find('+');
    if (plus == std::string_view::npos || !isDigits(cores.substr(0, plus)) ||
        !isDigits(cores.substr(plus + 1)))
        return std::nullopt;
    const std::optional<long double> reduced = reducedCoreSection(section);
    if (!reduced)
        return std::nullopt;
    return head + std::string(cores.substr(0, plus)) + std::string(kTimes) + sectionText + "+" +
           std::string(cores.substr(plus + 1)) + std::string(kTimes) +
           common::formatGeneral(*reduced);
}

}  // namespace kelvane
