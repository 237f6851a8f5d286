// SPDX-License-Identifier: GPL-3.0-or-later
// A batch computes only the selection of each row, on tables read once: its
// rows must be exactly what single runs of the same circuits give, errors and
// warnings included. Runs kelvane-calc in process (what main() calls), a few
// hundred random circuits on the sample library and on small files that stop
// early or make the calculation fault.

#include <gtest/gtest.h>

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <filesystem>
#include <fstream>
#include <map>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "common/numberformat.h"
#include "kelvane/cli/kelvanecalc.h"

namespace fs = std::filesystem;

namespace {

struct Outcome {
    int status;
    std::string out;
    std::string err;
};

Outcome kelvaneCalc(const std::vector<std::string>& args) {
    std::ostringstream out, err;
    const int status = kelvanecalc::runKelvaneCalc(args, out, err, KELVANE_SOURCE_DIR);
    return {status, out.str(), err.str()};
}

std::vector<std::string> split(const std::string& text, char separator) {
    std::vector<std::string> parts;
    std::istringstream in(text);
    for (std::string part; std::getline(in, part, separator);) parts.push_back(part);
    return parts;
}

// The columns of the batch and the options of a single run.
const std::vector<std::string> kColumns = {"power",  "cos",   "phase",  "breaker", "ki",
                                           "length", "drop",  "medium", "temp",    "coef",
                                           "lib",    "cable", "type"};

// The batch row a single run's JSON stands for.
std::string rowOf(const std::string& id, const std::string& json) {
    const QJsonObject doc = QJsonDocument::fromJson(QByteArray::fromStdString(json)).object();
    const auto number = [](const QJsonValue& v) { return common::formatGeneral(v.toDouble()); };
    const auto flag = [](const QJsonValue& v) {
        return std::string(v.toBool() ? "true" : "false");
    };
    // The report's third line shows the current as the row writes it: "... Ijs = 108.53A".
    const std::string line3 = doc["report"].toArray()[2].toString().toStdString();
    const std::string current = line3.substr(line3.rfind(' ') + 1);
    std::string row = id + "," + current.substr(0, current.size() - 1) + "," +
                      number(doc["inputs"].toObject()["breaker"]);
    for (const char* criterion : {"drop", "sens", "rating"}) {
        const QJsonObject c = doc[criterion].toObject();
        row += "," + number(c["section"]) + "," + flag(c["ok"]);
    }
    return row + "," + number(doc["chosen"].toObject()["section"]) + "," + flag(doc["allOk"]) +
           "," + doc["governing"].toString().toStdString();
}

TEST(BatchEquality, RowsAreWhatSingleRunsGive) {
    const fs::path dir =
        fs::temp_directory_path() / ("kelvane-batchequality-" + std::to_string(::getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir);
    const std::string lib = std::string(KELVANE_SOURCE_DIR) + "/LIB";
    const std::string good =
        "16 19.8 812.4 94 106 1.15 0.08 3.45 0.16 40 25 0.7 1.2 90\r\n"
        "25 23.1 1150 124 136 0.727 0.08 2.18 0.16 40 25 0.7 1.2 90\r\n"
        "35 25.4 1234.6 154 164 0.524 0.078 1.57 0.16 40 25 0.7 1.2 90\r\n";
    // Stops early; and a section whose resistances are 0, which faults.
    std::ofstream(dir / "stops.txt", std::ios::binary) << good << "50 x\r\n";
    std::ofstream(dir / "zero.txt", std::ios::binary)
        << good << "50 28.9 1710 187 196 0 0 1.16 0.16 40 25 0.7 1.2 90\r\n";
    const std::vector<std::string> cables = {
        "", (dir / "stops.txt").string(), (dir / "zero.txt").string(), (dir / "none.txt").string()};
    const std::vector<std::string> types = {"YJV-0.6／1kV 4芯铜电缆", "VV-0.6／1kV 3+1芯铜电缆",
                                            "YJLV22-0.6／1kV 4芯铝电缆"};

    std::mt19937 random(20240615);
    const auto any = [&](const std::vector<std::string>& values) {
        return values[std::uniform_int_distribution<std::size_t>(0, values.size() - 1)(random)];
    };
    const auto number = [&](double low, double high) {
        return common::formatFixed(std::uniform_real_distribution<double>(low, high)(random), 1);
    };
    std::string csv = "id,";
    for (const auto& c : kColumns) csv += c + (&c == &kColumns.back() ? "\n" : ",");
    std::vector<std::vector<std::string>> circuits;
    for (int i = 0; i < 300; ++i) {
        std::vector<std::string> cells = {
            any({number(0.5, 400), number(0.5, 400), number(0.5, 400), "", "0"}),
            any({"0.7", "0.85", "1", "0.05", "", "0.8", "0.95", "0.33"}),
            any({"0", "1", "B相", "5", "AC", ""}),
            any({"", "", "", "63", "123.5", "400"}),
            any({"", "3", "10", "12"}),
            any({number(1, 1500), number(1, 300), "0", ""}),
            any({"4", "5", "0.5", ""}),
            any({"soil", "air", ""}),
            any({"25", "40", "-5", "35", "", "0"}),
            any({"0.7", "1", "0.8", ""}),
            any({"", "", lib, lib + "/"}),  // the library named again, or not
            "",
            "",
        };
        (random() % 4 == 0 ? cells[11] = any(cables) : cells[12] = any(types));
        circuits.push_back(cells);
        csv += "C" + std::to_string(i);
        for (const auto& cell : cells) csv += "," + cell;
        csv += "\n";
    }
    std::ofstream(dir / "circuits.csv", std::ios::binary) << csv;

    // The command line gives the library every row without its own takes.
    const Outcome batch =
        kelvaneCalc({"--batch", (dir / "circuits.csv").string(), "--lib", lib, "--type", types[0]});
    std::map<std::string, std::string> rows;
    for (const std::string& row : split(batch.out, '\n')) rows[row.substr(0, row.find(','))] = row;
    std::map<int, std::vector<std::string>> messages;  // by line of the batch file
    const std::string prefix = "kelvane-calc: " + (dir / "circuits.csv").string() + ":";
    for (const std::string& message : split(batch.err, '\n')) {
        ASSERT_TRUE(message.starts_with(prefix)) << message;
        const std::string rest = message.substr(prefix.size());
        messages[std::stoi(rest)].push_back(rest.substr(rest.find(": ") + 2));
    }

    int worst = 0, computed = 0, failed = 0, warned = 0;
    for (std::size_t i = 0; i < circuits.size(); ++i) {
        const std::string id = "C" + std::to_string(i);
        SCOPED_TRACE(id);
        // The row's cells in place of the command line's (an option is given once).
        std::string rowLib = lib, rowType = types[0];
        std::vector<std::string> args = {"--format", "json"};
        for (std::size_t k = 0; k < kColumns.size(); ++k) {
            const std::string& cell = circuits[i][k];
            if (cell.empty())
                continue;
            if (kColumns[k] == "cable") {
                rowType.clear();  // the row's own cable
                args.push_back(cell);
            } else if (kColumns[k] == "lib") {
                rowLib = cell;
            } else if (kColumns[k] == "type") {
                rowType = cell;
            } else {
                args.push_back("--" + kColumns[k]);
                args.push_back(cell);
            }
        }
        args.insert(args.end(), {"--lib", rowLib});
        if (!rowType.empty())
            args.insert(args.end(), {"--type", rowType});
        const Outcome single = kelvaneCalc(args);
        worst = std::max(worst, single.status);
        // The single run's messages, without the program's name and the hint.
        std::vector<std::string> expected;
        for (const std::string& m : split(single.err, '\n')) {
            if (!m.starts_with("Try "))
                expected.push_back(m.substr(std::string("kelvane-calc: ").size()));
        }
        EXPECT_EQ(messages[static_cast<int>(i) + 2], expected);
        warned += !expected.empty() && single.status == 0;
        if (single.status == 0) {
            ++computed;
            EXPECT_EQ(rows[id], rowOf(id, single.out));
        } else {
            ++failed;
            EXPECT_EQ(rows.count(id), 0u);
        }
    }
    EXPECT_EQ(batch.status, worst);
    // The random circuits reach every kind of outcome.
    EXPECT_GT(computed, 100);
    EXPECT_GT(failed, 30);
    EXPECT_GT(warned, 5);
    fs::remove_all(dir);
}

}  // namespace
