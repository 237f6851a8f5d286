// SPDX-License-Identifier: GPL-3.0-or-later
// The manual page of kelvane-calc and its --help describe the same options:
// every option --help lists has an entry in the page, its tag written as
// --help writes the option and its value, and the page documents no option
// that --help lacks. A new option that reaches only one of them fails here.
#include <gtest/gtest.h>

#include <fstream>
#include <regex>
#include <set>
#include <sstream>
#include <string>

#include "common/numberformat.h"
#include "kelvane/cli/kelvanecalc.h"
#include "kelvane/core/startinputs.h"

namespace {

std::string outputOf(const std::string& option) {
    std::ostringstream out, err;
    EXPECT_EQ(kelvanecalc::runKelvaneCalc({option}, out, err, "."), 0);
    return out.str();
}

// The first column of the option lines: "  --power KW     calculated ..." gives
// "--power KW", "  -h, --help ..." gives "-h, --help".
std::set<std::string> optionsOfHelp(const std::string& help) {
    static const std::regex optionLine(R"(^  (-\S.*?)(?:\s{2,}.*)?$)");
    std::set<std::string> options;
    std::istringstream lines(help);
    std::smatch m;
    for (std::string line; std::getline(lines, line);)
        if (std::regex_match(line, m, optionLine))
            options.insert(m[1]);
    return options;
}

// Plain text of a roff line: font changes dropped, "\-" a hyphen.
std::string plainRoff(std::string line) {
    line = std::regex_replace(line, std::regex(R"(\\f[BIRP])"), "");
    return std::regex_replace(line, std::regex(R"(\\-)"), "-");
}

// The tags of the page's .TP entries that are options.
std::set<std::string> optionsOfManPage(std::istream& page) {
    std::set<std::string> options;
    bool tagFollows = false;
    for (std::string line; std::getline(page, line);) {
        if (tagFollows) {
            const std::string tag = plainRoff(line);
            if (tag.starts_with('-'))
                options.insert(tag);
        }
        tagFollows = line == ".TP";
    }
    return options;
}

TEST(ManPage, DocumentsExactlyTheOptionsOfHelp) {
    const std::set<std::string> help = optionsOfHelp(outputOf("--help"));
    ASSERT_TRUE(help.contains("--power KW") && help.contains("-h, --help"))
        << "the option lines of --help were not recognised";
    std::ifstream page(KELVANE_MAN_PAGE);
    ASSERT_TRUE(page) << KELVANE_MAN_PAGE;
    EXPECT_EQ(optionsOfManPage(page), help);
}

// The plain text of the page's entry for the option whose tag begins with
// `option` ("--cos"): the lines after its tag up to the next entry or section.
std::string manEntry(const std::string& option) {
    std::ifstream page(KELVANE_MAN_PAGE);
    std::string entry;
    bool tagFollows = false;
    bool inside = false;
    for (std::string line; std::getline(page, line);) {
        if (inside && (line == ".TP" || line.starts_with(".SS") || line.starts_with(".SH")))
            break;
        if (inside)
            entry += plainRoff(line) + ' ';
        else if (tagFollows && plainRoff(line).starts_with(option + ' '))
            inside = true;
        tagFollows = line == ".TP";
    }
    return entry;
}

// The page quotes the start values as defaults, and the power factor's and
// the temperature's limits, as the window and the option parser take them.
TEST(ManPage, QuotesTheStartValuesAndLimits) {
    using kelvane::kLimits;
    using kelvane::kStart;
    const std::string media[] = {"soil", "air"};
    const struct {
        const char* option;
        std::string value;
    } defaults[] = {
        {"--power", std::string(kStart.editPjs)},
        {"--cos", common::formatFixed(kStart.seditCOS / 100.0L, 2)},
        {"--ki", std::to_string(kStart.Ki)},
        {"--length", std::string(kStart.editLength)},
        {"--drop", std::string(kStart.editVoltageDrop)},
        {"--medium", media[kStart.cmbPosition]},
        {"--temp", std::to_string(kStart.seditTemperature)},
        {"--coef", std::string(kStart.editCoefficient)},
    };
    for (const auto& d : defaults) {
        SCOPED_TRACE(d.option);
        const std::string entry = manEntry(d.option);
        ASSERT_FALSE(entry.empty());
        EXPECT_TRUE(std::regex_search(entry, std::regex("Default: " + d.value + "[.,]"))) << entry;
    }
    const auto percent = [](int p) { return common::formatGeneral(p / 100.0L); };
    EXPECT_NE(manEntry("--cos").find(percent(kLimits.cosMinPercent) + " to " +
                                     percent(kLimits.cosMaxPercent) + " in steps of " +
                                     percent(kLimits.cosStepPercent)),
              std::string::npos);
    EXPECT_NE(manEntry("--temp").find("from " + std::to_string(kLimits.temperatureMin) + " to " +
                                      std::to_string(kLimits.temperatureMax)),
              std::string::npos);
}

// The page's header names the version that --version shows.
TEST(ManPage, NamesTheProgramVersion) {
    std::smatch version;
    const std::string shown = outputOf("--version");
    ASSERT_TRUE(std::regex_search(shown, version, std::regex(R"(^kelvane-calc (\S+))")));
    std::ifstream page(KELVANE_MAN_PAGE);
    std::string line;
    while (std::getline(page, line) && !line.starts_with(".TH ")) {
    }
    EXPECT_NE(line.find("\"Kelvane " + version[1].str() + "\""), std::string::npos) << line;
}

}  // namespace
