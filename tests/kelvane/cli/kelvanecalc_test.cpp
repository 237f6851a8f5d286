// SPDX-License-Identifier: GPL-3.0-or-later
// Runs the real kelvane-calc executable on small cable files made here.

#include <gtest/gtest.h>

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "common/numberformat.h"
#include "kelvane/core/startinputs.h"
#include "processrunner.h"
#include "tests/support/goldenreports.h"

namespace fs = std::filesystem;
using clitest::ProcessResult;

namespace {

// A four-core copper cable type, sections 16 ... 120, as Lumoset writes it.
const std::string kCableFile =
    "16 19.8 812.4 94 106 1.15 0.08 3.45 0.16 40 25 0.7 1.2 90\r\n"
    "25 23.1 1150 124 136 0.727 0.08 2.18 0.16 40 25 0.7 1.2 90\r\n"
    "35 25.4 1234.6 154 164 0.524 0.078 1.57 0.16 40 25 0.7 1.2 90\r\n"
    "50 28.9 1710 187 196 0.387 0.078 1.16 0.16 40 25 0.7 1.2 90\r\n"
    "70 32.5 2354 237 243 0.268 0.076 0.804 0.16 40 25 0.7 1.2 90\r\n"
    "95 37.2 3190 289 290 0.193 0.076 0.579 0.16 40 25 0.7 1.2 90\r\n"
    "120 41 4010 335 331 0.153 0.076 0.459 0.15 40 25 0.7 1.2 90\r\n";

using goldens::kStartReport;

std::vector<std::string> linesOf(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

void expectLines(const std::string& text, const std::vector<std::string>& expected) {
    const auto lines = linesOf(text);
    ASSERT_EQ(lines.size(), expected.size()) << text;
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(lines[i], expected[i]) << "line " << i + 1;
    }
}

bool contains(const std::string& text, const std::string& part) {
    return text.find(part) != std::string::npos;
}

// Each test works in a folder of its own holding a copy of the program, so
// that the library beside the program can be a test fixture too.
class KelvaneCalc : public ::testing::Test {
  protected:
    void SetUp() override {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        m_dir = fs::temp_directory_path() /
                (std::string("kelvane-calc-") + info->name() + "-" + std::to_string(getpid()));
        fs::remove_all(m_dir);
        fs::create_directories(m_dir / "bin");
        m_program = m_dir / "bin" / "kelvane-calc";
        fs::copy_file(KELVANE_CALC_PATH, m_program);
        write("yjv.txt", kCableFile);
    }
    void TearDown() override { fs::remove_all(m_dir); }

    void write(const std::string& name, const std::string& bytes) {
        fs::create_directories((m_dir / name).parent_path());
        std::ofstream(m_dir / name, std::ios::binary) << bytes;
    }
    ProcessResult run(const std::vector<std::string>& args) {
        return clitest::runProcess(m_program, args, m_dir);
    }

    fs::path m_dir;
    fs::path m_program;
};

TEST_F(KelvaneCalc, ReportWithTheWindowsStartValues) {
    const ProcessResult r = run({"yjv.txt"});
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.err, "");
    EXPECT_FALSE(contains(r.out, "\r")) << "LF line ends";
    expectLines(r.out, kStartReport);
}

TEST_F(KelvaneCalc, OptionsReachTheReportAsTyped) {
    const ProcessResult r =
        run({"--power", "60",       "--cos=0.9", "--phase", "ab",   "--breaker", "400",  "--ki",
             "12",      "--length", "140",       "--drop",  "5",    "--medium",  "空气", "--temp",
             "25",      "--coef",   "0.70",      "--user",  "张工", "yjv.txt"});
    EXPECT_EQ(r.status, 0) << r.err;
    // The engine's golden report for this circuit, named for 张工, and the
    // note on the standard's temperature correction after it.
    std::vector<std::string> expected = goldens::kPhasesAbInAirReport;
    expected.front() = "用户:张工 计算结果: 截面 S = 120 平方  不能满足!";
    expected.insert(expected.end(),
                    {
                        // By the standard the type's air ratings, sampled at
                        // 40 °C, take √((90 - 25) / (90 - 40)) = 1.140 at 25 °C:
                        // 335 A x 0.7 x 1.140 = 267.37 A, / 1.1 = 243.06 A < 400 A.
                        "",
                        "注意：按标准的温度校正（GB 50217-2018 附录 D），载流量 = "
                        "样本载流量x校正系数x√((θm-θa)/(θm-θs))，环境温度 25 °C 时没有截面满足 "
                        "载流量/1.1 > 自动开关整定电流，截面 S = 120 平方 不满足。",
                    });
    expectLines(r.out, expected);
}

TEST_F(KelvaneCalc, CableTypeFromALibrary) {
    write("bin/LIB/YJV22 4芯.TXT", kCableFile);
    write("other/cu.Txt", kCableFile);
    // The library beside the program, and the name in another case.
    ProcessResult r = run({"--type", "yjv22 4芯"});
    EXPECT_EQ(r.status, 0) << r.err;
    expectLines(r.out, kStartReport);
    r = run({"--lib", "other", "--type", "CU"});
    EXPECT_EQ(r.status, 0) << r.err;
    expectLines(r.out, kStartReport);
    r = run({"--lib", "other", "--type", "missing"});
    EXPECT_EQ(r.status, 3);
    EXPECT_EQ(r.err, "kelvane-calc: other/missing.TXT: File not found\n");

    // The types as --type takes them, in name order; only *.txt files count.
    write("bin/LIB/A.txt", kCableFile);
    write("bin/LIB/notes.md", "");
    r = run({"--list"});
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.out, "A\nYJV22 4芯\n");
    r = run({"--list", "--lib", "nowhere"});
    EXPECT_EQ(r.status, 3);
    EXPECT_EQ(r.err, "kelvane-calc: nowhere: no such cable library folder\n");
}

// A library unpacked from a Windows archive keeps its names in GBK bytes: the
// types are listed as they are shown, and each listed name loads its file.
TEST_F(KelvaneCalc, CableTypesNamedInGbk) {
    const std::string dianlan = "\xB5\xE7\xC0\xC2";  // 电缆 in GBK
    write("bin/LIB/" + dianlan + ".txt", kCableFile);
    write("bin/LIB/YJV\xFF.TXT", kCableFile);  // a byte of neither GBK nor UTF-8
    write("bin/LIB/B.txt", "16 1 1 1 1 1 1 1 1 1 1 1 1 1\r\n");
    ProcessResult r = run({"--list"});
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.out, "B\nYJV\\xFF\n电缆\n");
    for (const std::string& type : linesOf(r.out)) {
        r = run({"--type", type, "--format", "records"});
        EXPECT_EQ(r.status, 0) << type << ": " << r.err;
        EXPECT_EQ(linesOf(r.out).size(), type == "B" ? 1u : 7u) << type;
    }
    r = run({"--type", "电缆", "--format", "json"});
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_TRUE(contains(r.out, "LIB/电缆.txt\"")) << "JSON holds the name as it is shown";
    r = run({"--type", dianlan});
    EXPECT_EQ(r.status, 0) << "the name's own bytes: " << r.err;
    expectLines(r.out, kStartReport);

    // Beside a UTF-8 file of the same look, the type finds the UTF-8 file first.
    write("bin/LIB/电缆.txt", "16 1 1 1 1 1 1 1 1 1 1 1 1 1\r\n");
    r = run({"--list"});
    EXPECT_EQ(r.out, "B\nYJV\\xFF\n电缆\n电缆\n");
    r = run({"--type", "电缆", "--format", "records"});
    EXPECT_EQ(linesOf(r.out).size(), 1u) << r.out;

    // Messages name such a file as it is shown, not by escaped bytes.
    write("bin/LIB/" + dianlan + ".txt", "16 x\r\n");
    r = run({"--type", dianlan});
    EXPECT_EQ(r.status, 3);
    EXPECT_TRUE(contains(r.err, "LIB/电缆.txt")) << r.err;
}

// Without --lib the types of the user's own library follow the shipped ones,
// each under "用户/" so a user's copy of a shipped type is its own entry.
TEST_F(KelvaneCalc, UserLibraryAfterTheShippedOne) {
    const std::string oldDataHome = std::getenv("XDG_DATA_HOME");
    setenv("XDG_DATA_HOME", (m_dir / "data").c_str(), 1);
    write("bin/LIB/YJV22 4芯.txt", kCableFile);
    write("bin/LIB/B.txt", kCableFile);
    write("data/kelvane/LIB/YJV22 4芯.txt", "16 1 1 1 1 1 1 1 1 1 1 1 1 1\r\n");
    write("data/kelvane/LIB/A.txt", "16 1 1 1 1 1 1 1 1 1 1 1 1 1\r\n");
    write("other/C.txt", kCableFile);

    ProcessResult r = run({"--list"});
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.out, "B\nYJV22 4芯\n用户/A\n用户/YJV22 4芯\n");
    // Each listed name loads its own file: the user's copy has one record.
    r = run({"--type", "YJV22 4芯", "--format", "records"});
    EXPECT_EQ(linesOf(r.out).size(), 7u) << r.err;
    r = run({"--type", "用户/YJV22 4芯", "--format", "records"});
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(linesOf(r.out).size(), 1u) << r.out;
    // A batch row names a user type the same way.
    write("batch.csv", "id,type\nK1,用户/A\nK2,B\n");
    r = run({"--batch", "batch.csv"});
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(linesOf(r.out).size(), 3u) << r.out;

    // --lib names one library, without the user's.
    r = run({"--list", "--lib", "other"});
    EXPECT_EQ(r.out, "C\n");
    r = run({"--lib", "other", "--type", "用户/A"});
    EXPECT_EQ(r.status, 3) << r.out;

    // A user library that cannot be read is warned about; the shipped types list.
    fs::remove_all(m_dir / "data/kelvane/LIB");
    write("data/kelvane/LIB", "not a folder");
    r = run({"--list"});
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.out, "B\nYJV22 4芯\n");
    EXPECT_TRUE(contains(r.err, "warning: ")) << r.err;
    EXPECT_TRUE(contains(r.err, "data/kelvane/LIB")) << r.err;
    setenv("XDG_DATA_HOME", oldDataHome.c_str(), 1);
}

TEST_F(KelvaneCalc, Json) {
    const ProcessResult r = run({"--format", "json", "yjv.txt"});
    EXPECT_EQ(r.status, 0) << r.err;
    // Values worked out by hand for the start values on this type.
    for (const char* part : {
             "\"cableFile\": \"yjv.txt\",\n  \"tableComplete\": true,\n  \"recordsRead\": 7,\n"
             "  \"tableError\": null,",
             "\"phaseText\": \"三相\"",
             "\"breaker\": 125,\n    \"breakerAutomatic\": true",
             "\"Ijs\": 108.527670214798,",
             "\"sinPhi\": 0.714142842854285,",
             "\"index\": 4,\n      \"section\": 70,\n      \"dropLength\": 334.321641940927,\n"
             "      \"dropOk\": true,\n      \"sensLength\": 165.150350157041,\n"
             "      \"sensOk\": true,\n      \"correctedRating\": 170.1,\n"
             "      \"ratingAmps\": 170,\n      \"ratingAmpsOk\": true,\n"
             "      \"q\": 154.636363636364,\n      \"ratingOk\": true",
             "\"drop\": {\n    \"index\": 1,\n    \"section\": 25,\n    \"ok\": true",
             "\"sens\": {\n    \"index\": 3,\n    \"section\": 50,\n    \"ok\": true",
             "\"rating\": {\n    \"index\": 4,\n    \"section\": 70,\n    \"ok\": true",
             "\"chosen\": {\n    \"index\": 4,\n    \"section\": 70\n  },\n"
             "  \"governing\": \"rating\",\n  \"allOk\": true",
             "\"report\": [\n    \"用户: 计算结果: 截面 S = 70 平方\",",
             "\"B,校正后载流量/1.1 > 自动开关整定电流 \",\n"
             "    \"     170.10A/1.1=154.64A>125A\"\n  ]\n}\n",
         }) {
        EXPECT_TRUE(contains(r.out, part)) << part << "\n--- in ---\n" << r.out;
    }
}

TEST_F(KelvaneCalc, RecordsAsKelvaneReadsThem) {
    // Blanks and a tab between numbers, a record split over two lines, a
    // section a float cannot hold, and a bad token that ends the reading.
    write("odd.txt",
          "2.3  1 2\t3 4 5 6 7 8 9 10 11 12 13\r\n"
          "4 1 2 3 4 5\r\n6 7 8 9 10 11 12 13\r\n"
          "6 1 2 3 4 5 6 7 8 9 10 11 12 13\r\n"
          "10 1,5 2 3 4 5 6 7 8 9 10 11 12 13\r\n"
          "16 1 2 3 4 5 6 7 8 9 10 11 12 13\r\n");
    const ProcessResult r = run({"odd.txt", "--format", "records"});
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.out,
              "2.29999995231628 1 2 3 4 5 6 7 8 9 10 11 12 13\n"
              "4 1 2 3 4 5 6 7 8 9 10 11 12 13\n"
              "6 1 2 3 4 5 6 7 8 9 10 11 12 13\n");
}

TEST_F(KelvaneCalc, FileAndArithmeticErrors) {
    write("badfirst.txt", "x 1 2 3 4 5 6 7 8 9 10 11 12 13\r\n");
    write("zeroR.txt", kCableFile + "150 1 2 3 4 0 0 1 1 40 25 0 0 90\r\n");
    fs::create_directories(m_dir / "folder.txt");
    const struct {
        std::vector<std::string> args;
        const char* err;
    } cases[] = {
        {{"missing.txt"}, "kelvane-calc: missing.txt: File not found\n"},
        {{"nofolder/a.txt"}, "kelvane-calc: nofolder/a.txt: Invalid filename\n"},
        {{"folder.txt"}, "kelvane-calc: folder.txt: File access denied\n"},
        {{"badfirst.txt"},
         "kelvane-calc: warning: badfirst.txt: record 1: Invalid numeric input (the cable table "
         "ends with no record before it)\n"
         "kelvane-calc: badfirst.txt: no cable data: the cable table holds no section\n"},
        {{"--temp", "0", "yjv.txt"},
         "kelvane-calc: Floating point division by zero at section 16 (record 1 of yjv.txt)\n"},
        {{"--power", "0", "yjv.txt"},
         "kelvane-calc: Floating point division by zero at section 16 (record 1 of yjv.txt)\n"},
        {{"--power", "0", "--drop", "0", "yjv.txt"},
         "kelvane-calc: Invalid floating point operation at section 16 (record 1 of yjv.txt)\n"},
        {{"zeroR.txt"},
         "kelvane-calc: Floating point division by zero at section 150 (record 8 of zeroR.txt)\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.args.back());
        const ProcessResult r = run(c.args);
        EXPECT_EQ(r.status, 3);
        EXPECT_EQ(r.err, c.err);
        EXPECT_EQ(r.out, "");
    }
}

// A table that stops early is computed on the records before the stop, as
// the window does, and the user is told; with --strict it is an error.
TEST_F(KelvaneCalc, TableThatStopsEarly) {
    const std::string good = kCableFile.substr(0, kCableFile.find("50 28.9"));  // 16, 25, 35
    write("good.txt", good);
    write("stops.txt", good + "50 28.9 1710 187 196 0.387 x 1.16 0.16 40 25 0.7 1.2 90\r\n" +
                           kCableFile.substr(kCableFile.find("70 32.5")));
    write("overflow.txt", good + "50 1e39 2 3 4 5 6 7 8 9 10 11 12 13\r\n");
    const std::string stopsWarning =
        "kelvane-calc: warning: stops.txt: record 4: Invalid numeric input (the cable table "
        "ends with the 3 records before it)\n";

    for (const char* format : {"report", "json", "records"}) {
        SCOPED_TRACE(format);
        const ProcessResult complete = run({"good.txt", "--format", format});
        ProcessResult r = run({"stops.txt", "--format", format});
        EXPECT_EQ(r.status, 0);
        EXPECT_EQ(r.err, stopsWarning);
        if (std::string(format) == "json") {
            EXPECT_TRUE(contains(r.out,
                                 "\"tableComplete\": false,\n  \"recordsRead\": 3,\n"
                                 "  \"tableError\": \"Invalid numeric input\","))
                << r.out;
        } else {
            EXPECT_EQ(r.out, complete.out);
        }
        r = run({"stops.txt", "--format", format, "--strict"});
        EXPECT_EQ(r.status, 3);
        EXPECT_EQ(r.out, "");
        EXPECT_EQ(r.err,
                  "kelvane-calc: stops.txt: record 4: Invalid numeric input (the cable table ends "
                  "with the 3 records before it); an error with --strict\n");
    }
    // An overflow stops the table the same way.
    ProcessResult r = run({"overflow.txt"});
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.out, run({"good.txt"}).out);
    EXPECT_EQ(r.err,
              "kelvane-calc: warning: overflow.txt: record 4: Floating point overflow (the cable "
              "table ends with the 3 records before it)\n");

    // A batch warns on every row that uses the table.
    write("rows.csv", "id,cable,power\nK1,stops.txt,30\nK2,good.txt,30\nK3,stops.txt,40\n");
    write("good.csv", "id,cable,power\nK1,good.txt,30\nK2,good.txt,30\nK3,good.txt,40\n");
    r = run({"--batch", "rows.csv"});
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.out, run({"--batch", "good.csv"}).out);
    expectLines(r.err,
                {
                    "kelvane-calc: rows.csv:2: warning: stops.txt: record 4: Invalid numeric "
                    "input (the cable table ends with the 3 records before it)",
                    "kelvane-calc: rows.csv:4: warning: stops.txt: record 4: Invalid numeric "
                    "input (the cable table ends with the 3 records before it)",
                });
    r = run({"--batch", "rows.csv", "--strict"});
    EXPECT_EQ(r.status, 3);
    expectLines(r.out, {linesOf(run({"--batch", "good.csv"}).out)[0],
                        linesOf(run({"--batch", "good.csv"}).out)[2]});
    EXPECT_TRUE(contains(r.err, "rows.csv:4: stops.txt: record 4: Invalid numeric input")) << r.err;
}

// Nothing from the input reaches the terminal as a control character, and a
// runaway text is cut; the messages still name what was wrong.
TEST_F(KelvaneCalc, MessagesQuoteHostileTextSafely) {
    write("esc.csv", "id,power,ph\x1b[2Jase\nK1,50,0\n");
    write("rows.csv",
          "id,phase,power\n\"K\x1b]0;x\x07\",\xC2\x9B"
          "31m,50\n");
    const std::string longPhase(300, 'A');
    const struct {
        const char* name;
        std::vector<std::string> args;
        int status;
        std::string shown;
    } cases[] = {
        {"escape in a value",
         {"yjv.txt", "--power", "\x1b]0;pwned\x07"},
         2,
         "invalid --power \"\\x1b]0;pwned\\x07\""},
        {"line breaks and tabs",
         {"yjv.txt", "--coef", "1\n2\t3\r"},
         2,
         "invalid --coef \"1\\n2\\t3\\r\""},
        {"bytes that are no UTF-8",
         {"yjv.txt", "--phase", "\xff\xfe"},
         2,
         "invalid --phase \"\\xff\\xfe\""},
        {"a C1 control",
         {"yjv.txt", "--medium",
          "\xC2\x9B"
          "1m"},
         2,
         "invalid --medium \"\\u009b1m\""},
        {"an unknown option", {"yjv.txt", "--\x1b[31m"}, 2, "unknown option --\\x1b[31m"},
        {"a file name", {"a\x1b[2Jb.txt"}, 3, "a\\x1b[2Jb.txt: File not found"},
        {"a long value",
         {"yjv.txt", "--phase", longPhase},
         2,
         "invalid --phase \"" + std::string(200, 'A') + "…\""},
        {"a column name",
         {"--batch", "esc.csv", "yjv.txt"},
         2,
         "esc.csv:1: unknown column \"ph\\x1b[2Jase\""},
        {"a batch cell",
         {"--batch", "rows.csv", "yjv.txt"},
         2,
         "rows.csv:2: invalid --phase \"\\u009b31m\""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const ProcessResult r = run(c.args);
        EXPECT_EQ(r.status, c.status);
        EXPECT_TRUE(contains(r.err, c.shown)) << r.err;
        for (std::size_t i = 0; i < r.err.size(); ++i) {
            const auto byte = static_cast<unsigned char>(r.err[i]);
            EXPECT_TRUE(byte >= 0x20 || byte == '\n') << "control " << int(byte) << " in " << r.err;
            EXPECT_NE(byte, 0x7F);
            EXPECT_FALSE(byte == 0xC2 && i + 1 < r.err.size() &&
                         static_cast<unsigned char>(r.err[i + 1]) < 0xA0)
                << "C1 control in " << r.err;
        }
    }
}

// JSON readers take every document: ill-formed UTF-8 in user text becomes
// U+FFFD, and a value beyond the range of a double is null. An option beyond
// that range is refused.
TEST_F(KelvaneCalc, JsonIsAlwaysValid) {
    ProcessResult r = run({"yjv.txt", "--format", "json", "--user", "\xff张\xe5\x8c", "--power",
                           "1e308", "--cos", "0.05"});
    EXPECT_EQ(r.status, 0) << r.err;
    QJsonParseError error{};
    const QJsonDocument doc = QJsonDocument::fromJson(QByteArray::fromStdString(r.out), &error);
    ASSERT_EQ(error.error, QJsonParseError::NoError) << error.errorString().toStdString();
    const QJsonObject root = doc.object();
    EXPECT_EQ(root["inputs"].toObject()["user"].toString(),
              QString::fromUtf8("\uFFFD张\uFFFD\uFFFD"));
    EXPECT_TRUE(contains(r.out, "\"Ijs\": null,")) << "3E309 A is beyond a double";
    EXPECT_TRUE(root["Ijs"].isNull());
    EXPECT_EQ(root["inputs"].toObject()["power"].toDouble(), 1e308);

    // Beyond a double, for every number option and in batch cells.
    for (const char* option : {"--power", "--length", "--drop", "--coef", "--breaker"}) {
        for (const char* value : {"1e400", "-1e400", "1e99999"}) {
            SCOPED_TRACE(std::string(option) + " " + value);
            r = run({"yjv.txt", option, value});
            EXPECT_EQ(r.status, 2);
            EXPECT_TRUE(contains(r.err, "invalid " + std::string(option) + " \"" + value + "\""))
                << r.err;
        }
    }
    write("big.csv", "id,power\nK1,1e400\nK2,50\n");
    r = run({"--batch", "big.csv", "yjv.txt"});
    EXPECT_EQ(r.status, 2);
    EXPECT_TRUE(contains(r.err, "big.csv:2: invalid --power \"1e400\"")) << r.err;
    EXPECT_EQ(linesOf(r.out).size(), 2u);
    // The CSV leaves a current beyond a double empty.
    write("huge.csv", "id,power,cos\nK1,1e308,0.05\n");
    r = run({"--batch", "huge.csv", "yjv.txt"});
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_TRUE(linesOf(r.out).at(1).starts_with("K1,,630,")) << r.out;
}

// Batch files as RFC 4180 reads one-line records; results carry texts whole
// (a NUL byte written as \x00), and a text a spreadsheet would run as a
// formula is written as text, the breaker's as the id's.
TEST_F(KelvaneCalc, BatchReadsEachLineOnItsOwn) {
    write("circuits.csv",
          "id,power,length\r\n"
          "ab\"c,50,100\r\n"
          "\"K2,50,100\r\n"
          "=HYPERLINK(\"http://x\"),50,100\r\n"
          "\"K\x1b[1m\",50,100\r\n"
          "\"K5\"x,50,100\r\n"
          "-K6,50,100\r\n" +
              std::string("K\0"
                          "7,50,100\r\n",
                          12));
    write("breaker.csv", "id,breaker\nK8,+125\n");
    const ProcessResult r = run({"--batch", "circuits.csv", "yjv.txt"});
    EXPECT_EQ(r.status, 2);
    const std::string result = ",108.53,125,25,true,50,true,70,true,70,true,rating";
    expectLines(r.out, {
                           linesOf(r.out).at(0),
                           "\"ab\"\"c\"" + result,
                           "\"'=HYPERLINK(\"\"http://x\"\")\"" + result,
                           "K\x1b[1m" + result,
                           "'-K6" + result,
                           "K\\x007" + result,
                       });
    EXPECT_EQ(linesOf(run({"--batch", "breaker.csv", "yjv.txt"}).out).at(1),
              "K8,108.53,'+125" + result.substr(11));
    expectLines(r.err, {
                           "kelvane-calc: circuits.csv:3: a quoted field is not closed on its line",
                           "kelvane-calc: circuits.csv:6: a quoted field goes on after its closing "
                           "quote",
                       });
}

// A row from a Western or a cut-off Chinese spreadsheet: a byte that is no
// character stays in its cell (shown as \xHH) and every other cell is read
// where it stands, so the row computes exactly as its clean twin does, or a
// value that holds the byte is reported with its line.
TEST_F(KelvaneCalc, StrayBytesDoNotShiftTheCells) {
    write("stray.csv",
          "id,power,length,phase\n"
          "Caf\xE9,200,300,0\n"
          "\"K\xFF\",20,150,B\xCF\xE0\n"
          "\xB5\xE7\xC0,60,140,\"AB\xCF\xE0\"\n"
          "K4,200\xE9,300,0\n"
          "K5,50,100,\"C\xCF\"\n");
    write("clean.csv",
          "id,power,length,phase\n"
          "Cafe,200,300,0\n"
          "K,20,150,B相\n"
          "X,60,140,AB相\n");
    const ProcessResult r = run({"--batch", "stray.csv", "yjv.txt"});
    const ProcessResult clean = run({"--batch", "clean.csv", "yjv.txt"});
    ASSERT_EQ(clean.status, 0) << clean.err;
    const auto cleanRows = linesOf(clean.out);
    ASSERT_EQ(cleanRows.size(), 4u);
    const auto resultOf = [](const std::string& row) { return row.substr(row.find(',')); };
    EXPECT_EQ(r.status, 2);
    expectLines(r.out, {
                           cleanRows[0],
                           "Caf\\xE9" + resultOf(cleanRows[1]),
                           "K\\xFF" + resultOf(cleanRows[2]),
                           "电\\xC0" + resultOf(cleanRows[3]),
                       });
    const auto errors = linesOf(r.err);
    ASSERT_EQ(errors.size(), 2u) << r.err;
    EXPECT_TRUE(errors[0].starts_with("kelvane-calc: stray.csv:5: invalid --power \"200\\xE9\""))
        << r.err;
    EXPECT_TRUE(errors[1].starts_with("kelvane-calc: stray.csv:6: invalid --phase \"C\\xCF\""))
        << r.err;
}

TEST_F(KelvaneCalc, BadUsageNamesTheOptionAndTheValue) {
    const struct {
        std::vector<std::string> args;
        const char* message;
    } cases[] = {
        {{"yjv.txt", "--power", "-5"}, "invalid --power \"-5\""},
        {{"yjv.txt", "--power", "fifty"}, "invalid --power \"fifty\""},
        {{"yjv.txt", "--cos", "0.33"},
         "invalid --cos \"0.33\": expected a power factor from 0.05 to 1"},
        {{"yjv.txt", "--cos", "0"}, "invalid --cos \"0\""},
        {{"yjv.txt", "--cos", "1.05"}, "invalid --cos \"1.05\""},
        {{"yjv.txt", "--phase", "7"}, "invalid --phase \"7\""},
        {{"yjv.txt", "--phase", "D相"}, "invalid --phase \"D相\""},
        {{"yjv.txt", "--breaker", "0"}, "invalid --breaker \"0\""},
        {{"yjv.txt", "--ki", "2.5"}, "invalid --ki \"2.5\""},
        {{"yjv.txt", "--ki", "0"}, "invalid --ki \"0\""},
        {{"yjv.txt", "--length", "1,5"}, "invalid --length \"1,5\""},
        {{"yjv.txt", "--drop", "-1"}, "invalid --drop \"-1\""},
        {{"yjv.txt", "--medium", "water"}, "invalid --medium \"water\": expected soil or air"},
        {{"yjv.txt", "--temp", "101"}, "invalid --temp \"101\""},
        {{"yjv.txt", "--temp", "-21"}, "invalid --temp \"-21\""},
        {{"yjv.txt", "--coef", "x"}, "invalid --coef \"x\""},
        {{"yjv.txt", "--format", "xml"}, "invalid --format \"xml\""},
        {{"yjv.txt", "--colour", "red"}, "unknown option --colour"},
        {{"yjv.txt", "--cos"}, "--cos needs a value"},
        {{"yjv.txt", "other.txt"}, "more than one cable file"},
        {{"--power", "20"}, "no cable type"},
        {{"yjv.txt", "--type", "YJV"}, "either a cable file or --type"},
        {{"--batch", "c.csv", "--format", "json"}, "--format cannot be used with --batch"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.message);
        const ProcessResult r = run(c.args);
        EXPECT_EQ(r.status, 2);
        EXPECT_TRUE(contains(r.err, c.message)) << r.err;
        EXPECT_TRUE(contains(r.err, "--help")) << r.err;
        EXPECT_EQ(r.out, "");
    }
}

TEST_F(KelvaneCalc, BatchGoesOnPastABadRow) {
    // A byte-order mark and CR LF as spreadsheets write them; a quoted id.
    write("circuits.csv",
          "\xEF\xBB\xBFid,power,cos,phase,breaker,ki,length,drop,medium,temp,cable\r\n"
          "\"K1, main\",50,0.70,三相,,,100,,soil,25,\r\n"
          "K2,20,0.8,B相,,,150,,air,30,\r\n"
          "K3,50,0.33,三相,,,100,,soil,25,\r\n"
          "\r\n"
          "K4,60,0.9,AB相,400,12,140,5,air,,\r\n"
          "K5,50,0.7,0,,,100,,,,missing.txt\r\n"
          ",30,0.85,BC相,,,80,,,20,\r\n");
    const ProcessResult r = run({"--batch", "circuits.csv", "--coef", "0.70", "yjv.txt"});
    EXPECT_EQ(r.status, 3) << "the worst row decides";
    expectLines(r.out, {
                           "id,Ijs,breaker,dropSection,dropOk,sensSection,sensOk,ratingSection,"
                           "ratingOk,chosenSection,allOk,governing",
                           "\"K1, main\",108.53,125,25,true,50,true,70,true,70,true,rating",
                           "K2,113.64,150,95,true,95,true,50,true,95,true,drop+sensitivity",
                           "K4,175.44,400,50,true,120,false,120,false,120,false,"
                           "sensitivity+rating",
                           "8,92.88,125,16,true,35,true,35,true,35,true,sensitivity+rating",
                       });
    expectLines(r.err, {
                           "kelvane-calc: circuits.csv:4: invalid --cos \"0.33\": expected a "
                           "power factor from 0.05 to 1 in steps of 0.05",
                           "kelvane-calc: circuits.csv:7: missing.txt: File not found",
                       });
}

TEST_F(KelvaneCalc, BatchHeaderErrorsStopAtOnce) {
    write("bad.csv", "id,power,voltage\r\nK1,50,400\r\n");
    ProcessResult r = run({"--batch", "bad.csv", "yjv.txt"});
    EXPECT_EQ(r.status, 2);
    EXPECT_EQ(r.out, "");
    EXPECT_TRUE(contains(r.err, "bad.csv:1: unknown column \"voltage\"")) << r.err;

    r = run({"--batch", "none.csv", "yjv.txt"});
    EXPECT_EQ(r.status, 3);
    EXPECT_EQ(r.err, "kelvane-calc: none.csv: File not found\n");
}

TEST_F(KelvaneCalc, BatchReadsPastNotesAndOwnColumns) {
    write("plain.csv", "id,power,cable\r\nK1,50,\r\nK2,20,\r\n");
    // Notes before the header (one with an unclosed quote, one in GBK:
    // "名称=照明") and "_" columns, as kelvane-board writes them.
    write("board.csv",
          "\xEF\xBB\xBF# board=AP1\r\n# a \"quote, never closed\r\n"
          "#\xC3\xFB\xB3\xC6=\xD5\xD5\xC3\xF7\r\n"
          "id,_用途,power,_x,cable\r\nK1,照明,50,,\r\nK2,\"a, b\",20,1,\r\n");
    const ProcessResult plain = run({"--batch", "plain.csv", "yjv.txt"});
    const ProcessResult board = run({"--batch", "board.csv", "yjv.txt"});
    EXPECT_EQ(plain.status, 0) << plain.err;
    EXPECT_EQ(board.status, 0) << board.err;
    EXPECT_EQ(board.err, "");
    EXPECT_EQ(board.out, plain.out);
    EXPECT_TRUE(contains(board.out, "\nK2,")) << board.out;

    // After the header a "#" line is a circuit like any other.
    write("late.csv", "id,power\r\n# K9,50\r\n");
    const ProcessResult late = run({"--batch", "late.csv", "yjv.txt"});
    EXPECT_EQ(late.status, 0) << late.err;
    EXPECT_TRUE(contains(late.out, "\n# K9,108.53,")) << late.out;
}

TEST_F(KelvaneCalc, HelpDocumentsEveryOption) {
    const ProcessResult r = run({"--help"});
    EXPECT_EQ(r.status, 0);
    EXPECT_TRUE(r.out.starts_with("Usage: kelvane-calc"));
    for (const char* option : {"--power",      "--cos",
                               "--phase",      "--breaker",
                               "--ki",         "--length",
                               "--drop",       "--medium",
                               "--temp",       "--coef",
                               "--user",       "--type",
                               "--lib",        "--list",
                               "--strict",     "--format",
                               "--batch",      "governing",
                               "Exit status",  "--arrangement",
                               "--circuits",   "--trays",
                               "--cores",      "--formation",
                               "--spacing",    "--soil-resistivity",
                               "--sc-current", "--clearing-time",
                               "--k"}) {
        EXPECT_TRUE(contains(r.out, option)) << option;
    }
}

// The help's defaults are the start values kelvane-calc takes.
TEST_F(KelvaneCalc, HelpShowsTheStartValuesAsDefaults) {
    using kelvane::kStart;
    const ProcessResult r = run({"--help"});
    const std::string media[] = {"soil", "air"};
    const struct {
        const char* option;
        std::string value;
    } defaults[] = {
        {"--power KW", std::string(kStart.editPjs)},
        {"--cos VALUE", common::formatFixed(kStart.seditCOS / 100.0L, 2)},
        {"--phase PHASE", std::to_string(kStart.cmbPhase)},
        {"--ki N", std::to_string(kStart.Ki)},
        {"--length M", std::string(kStart.editLength)},
        {"--drop PERCENT", std::string(kStart.editVoltageDrop)},
        {"--medium MEDIUM", media[kStart.cmbPosition]},
        {"--temp DEGREES", std::to_string(kStart.seditTemperature)},
        {"--coef VALUE", std::string(kStart.editCoefficient)},
    };
    for (const auto& d : defaults) {
        SCOPED_TRACE(d.option);
        const auto at = r.out.find(d.option);
        ASSERT_NE(at, std::string::npos);
        const auto open = r.out.find('[', at);
        const auto close = r.out.find(']', open);
        ASSERT_NE(close, std::string::npos);
        EXPECT_EQ(r.out.substr(open + 1, close - open - 1), d.value);
    }
}

}  // namespace

namespace {

// Files from colleagues, e-mail and USB sticks: the program ends with the
// error users know, never crashes or hangs, and a failed output is a failure.
TEST_F(KelvaneCalc, HostileFilesAndTargets) {
    std::string noise(10 * 1024 * 1024, '\0');
    unsigned state = 20261216;
    for (char& c : noise) {
        state = state * 1103515245u + 12345u;
        c = static_cast<char>(state >> 24);
    }
    write("noise.txt", noise);
    write("blanks.txt", std::string(100000, ' ') + kCableFile);
    write("digits.txt", std::string(10000, '7') + "\r\n");
    write("电缆/铜芯电缆.txt", kCableFile);
    const struct {
        const char* name;
        std::vector<std::string> args;
        int status;
        const char* errStart;
    } cases[] = {
        {"random bytes", {"noise.txt"}, 3, "kelvane-calc: warning: noise.txt: record 1: "},
        {"random bytes as a batch",
         {"--batch", "noise.txt", "yjv.txt"},
         2,
         "kelvane-calc: noise.txt:1: "},
        {"a line of 100,000 blanks", {"blanks.txt"}, 0, ""},
        {"a token of 10,000 digits",
         {"digits.txt"},
         3,
         "kelvane-calc: warning: digits.txt: record 1: Floating point overflow"},
        {"Chinese folder and file names", {"电缆/铜芯电缆.txt"}, 0, ""},
        {"a device as data file", {"/dev/zero"}, 3, "kelvane-calc: /dev/zero: File access denied"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const ProcessResult r = run(c.args);
        EXPECT_EQ(r.status, c.status) << r.err;
        EXPECT_EQ(r.err.substr(0, std::string(c.errStart).size()), c.errStart);
        if (c.status == 0) {
            EXPECT_EQ(linesOf(r.out).front(), kStartReport.front());
        }
    }
}

TEST_F(KelvaneCalc, OutputToAFullDeviceIsAFailure) {
    if (!fs::exists("/dev/full"))
        GTEST_SKIP() << "no /dev/full on this system";
    const ProcessResult r = clitest::runProcess(
        "/bin/sh", {"-c", "'" + m_program.string() + "' yjv.txt > /dev/full"}, m_dir);
    EXPECT_EQ(r.status, 3);
    EXPECT_NE(r.err.find("could not be written"), std::string::npos) << r.err;
}

}  // namespace

// The laying coefficient from the grouping and soil tables, and the
// short-circuit withstand check. The expected values are read by hand from
// the tables (docs/correction-tables.md) and worked out with a calculator.
namespace {

TEST_F(KelvaneCalc, CoefficientFromTheTables) {
    const struct {
        std::vector<std::string> args;
        std::string coefficient;  // as report line 4 quotes it
        std::string ratingLine;   // line 17: rating x coefficient x sample temperature / ambient
        std::vector<std::string> json;
    } cases[] = {
        // Four multi-core cables on each of two perforated horizontal trays,
        // touching: B.52.20, row 2 trays, column 4 cables: 0.77. The trays are
        // in air, so the air rating and its sample temperature of 40 °C:
        // 25 mm² carries 124 A x 0.77 x 40 / 25 = 152.768 A, / 1.1 = 138.88 A > 125 A.
        {{"--arrangement", "tray", "--circuits", "4", "--trays", "2"},
         "0.77",
         "     152.77 A=124.00Ax0.77x40.00/25",
         {"\"medium\": \"air\"", "\"coef\": 0.77", "\"arrangement\": \"tray\"", "\"trays\": 2",
          "\"table\": \"B.52.20\"", "\"value\": 0.77", "\"product\": 0.77"}},
        // Ten bunched circuits take the column of 12 in B.52.17 item 1: 0.45.
        // 70 mm²: 237 A x 0.45 x 40 / 25 = 170.64 A (50 mm²: 134.64 A / 1.1 < 125 A).
        {{"--arrangement", "bunched", "--circuits", "10"},
         "0.45",
         "     170.64 A=237.00Ax0.45x40.00/25",
         {"\"table\": \"B.52.17\"", "（按 12 个回路或多芯电缆查表）", "\"product\": 0.45"}},
        // Three circuits directly in the ground, 0.25 m apart: B.52.18 0.80.
        // Soil of 2 K·m/W: B.52.16 (direct) 1.12; the type's ratings assume
        // 1.2 K·m/W, between 1 (1.5) and 1.5 (1.28): 1.5 - 0.2 / 0.5 x 0.22 =
        // 1.412. 0.80 x 1.12 / 1.412 = 0.63456..., rounded down to 0.63; in
        // soil 70 mm² carries 243 A x 0.63 x 25 / 25 = 153.09 A.
        {{"--arrangement", "ground", "--circuits", "3", "--spacing", "0.25", "--soil-resistivity",
          "2"},
         "0.63",
         "     153.09 A=243.00Ax0.63x25.00/25",
         {"\"medium\": \"soil\"", "\"coef\": 0.63", "\"spacing\": \"0.25\"",
          "\"soilResistivity\": 2", "\"table\": \"B.52.18\"", "\"value\": 0.8",
          "\"table\": \"B.52.16\"", "\"value\": 0.793201133144476", "\"atSoil\": 1.12",
          "\"atType\": 1.412", "\"typeResistivity\": 1.2", "\"product\": 0.63"}},
        // --spacing 1 is the column 1.0: four multi-core cables in ducts 1 m
        // apart, B.52.19 a) 0.90 (the type's own soil: factor 1). 35 mm²
        // carries 164 A x 0.9 = 147.6 A, / 1.1 = 134.18 A > 125 A (25 mm²:
        // 136 A x 0.9 / 1.1 = 111.27 A).
        {{"--arrangement", "ducts", "--circuits", "4", "--spacing", "1"},
         "0.9",
         "     147.60 A=164.00Ax0.9x25.00/25",
         {"\"spacing\": \"1.0\"", "\"product\": 0.9"}},
        // Twelve multi-core cables touching on one perforated tray: beyond
        // nine, B.52.17 item 4 adds no reduction, so B.52.20's column of nine,
        // one tray: 0.73. 25 mm² in air: 124 A x 0.73 x 40 / 25 = 144.832 A,
        // / 1.1 = 131.67 A > 125 A (16 mm²: 94 A gives 99.8 A).
        {{"--arrangement", "tray", "--circuits", "12"},
         "0.73",
         "     144.83 A=124.00Ax0.73x40.00/25",
         {"\"table\": \"B.52.20\"", "不再折减，按 9 根查表", "\"product\": 0.73"}},
        // Without --soil-resistivity the soil is the type's own: B.52.16 (ducts)
        // at 1.2 K·m/W, between 1 (1.18) and 1.5 (1.1), is 1.148 on both sides,
        // a factor of 1. Two multi-core cables in ducts 0.5 m apart: B.52.19 a)
        // 0.95. 35 mm² carries 164 A x 0.95 = 155.8 A, / 1.1 = 141.64 A > 125 A
        // (25 mm²: 129.2 A / 1.1 = 117.45 A < 125 A).
        {{"--arrangement", "ducts", "--circuits", "2", "--spacing", "0.5"},
         "0.95",
         "     155.80 A=164.00Ax0.95x25.00/25",
         {"\"table\": \"B.52.19\"", "\"cores\": \"multi\"", "\"soilResistivity\": 1.2",
          "\"atSoil\": 1.148", "\"atType\": 1.148", "\"value\": 1,", "\"product\": 0.95"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.args.front() + " " + c.args[1]);
        std::vector<std::string> args = c.args;
        args.push_back("yjv.txt");
        const ProcessResult report = run(args);
        ASSERT_EQ(report.status, 0) << report.err;
        const auto lines = linesOf(report.out);
        // The report, and in air (ratings sampled at 40 °C) the standard's warning.
        ASSERT_GE(lines.size(), 19u) << report.out;
        if (lines.size() > 19) {
            EXPECT_EQ(lines[19], "");
            EXPECT_TRUE(lines[20].starts_with("注意：按标准的温度校正")) << report.out;
        }
        EXPECT_EQ(lines[3], "功率因素 Cos = 0.70   相位 : 三相   校正系数 = " + c.coefficient);
        EXPECT_EQ(lines[16], c.ratingLine);

        args.insert(args.end(), {"--format", "json"});
        const ProcessResult json = run(args);
        ASSERT_EQ(json.status, 0) << json.err;
        for (const std::string& part : c.json)
            EXPECT_TRUE(contains(json.out, part)) << part << "\n--- in ---\n" << json.out;
    }
}

TEST_F(KelvaneCalc, LayingAndWithstandUsageErrors) {
    // A type whose file states no soil resistivity, and a name that tells no k.
    std::string noSoil = kCableFile;
    for (std::size_t at = 0; (at = noSoil.find(" 1.2 ", at)) != std::string::npos;)
        noSoil.replace(at, 5, " 0 ");
    write("nosoil-yjv.txt", noSoil);
    write("kvv.txt", kCableFile);
    const struct {
        std::vector<std::string> args;
        const char* message;
    } cases[] = {
        {{"--coef", "0.8", "--arrangement", "tray", "--circuits", "2"},
         "--coef cannot be used with --arrangement"},
        {{"--trays", "2", "--coef", "0.8"}, "--coef cannot be used with --trays"},
        {{"--circuits", "3"}, "--circuits needs --arrangement"},
        {{"--arrangement", "tray"}, "--arrangement needs --circuits"},
        {{"--arrangement", "roof", "--circuits", "2"},
         "invalid --arrangement \"roof\": expected bunched, wall, ceiling, tray, vertical-tray, "
         "ladder, ground or ducts"},
        {{"--arrangement", "tray", "--circuits", "0"}, "invalid --circuits \"0\""},
        {{"--arrangement", "tray", "--circuits", "2", "--spacing", "0.25"},
         "--spacing applies only to --arrangement ground or ducts"},
        {{"--arrangement", "ground", "--circuits", "2", "--trays", "2"},
         "--trays applies only to --arrangement tray, vertical-tray or ladder"},
        {{"--arrangement", "ground", "--circuits", "2", "--cores", "single"},
         "--cores applies only to --arrangement tray, vertical-tray, ladder or ducts"},
        {{"--arrangement", "tray", "--circuits", "2", "--medium", "soil"},
         "--arrangement tray lays the cables in air, but --medium is soil"},
        {{"--arrangement", "ducts", "--circuits", "2", "--spacing", "1.5"},
         "invalid --spacing \"1.5\": expected touching, diameter, 0.125, 0.25, 0.5, 1.0 (in m)"},
        // What the tables do not cover, with their reason and range, in English.
        {{"--arrangement", "bunched", "--circuits", "21"},
         "no correction coefficient from the tables: table B.52.17 lists 1 to 20 circuits or "
         "multi-core cables; 21 is beyond it"},
        {{"--arrangement", "vertical-tray", "--circuits", "2", "--trays", "3"},
         "table B.52.20 lists 1 to 2 trays; 3 is beyond it"},
        {{"--arrangement", "ducts", "--circuits", "2", "--spacing", "diameter"},
         "table B.52.19 has no column for spacing diameter (it has touching, 0.25, 0.5, 1.0)"},
        {{"--arrangement", "ground", "--circuits", "2", "--soil-resistivity", "3.5"},
         "a soil thermal resistivity of 3.5 K·m/W is outside the range of table B.52.16, 0.5 to "
         "3 K·m/W"},
        {{"--arrangement", "ground", "--circuits", "2", "--soil-resistivity", "2",
          "nosoil-yjv.txt"},
         "the cable type's soil thermal resistivity is 0 (not given in its data file, field 13)"},
        {{"--arrangement", "tray", "--circuits", "10", "--trays", "2"},
         "more than nine cables are covered on one tray only"},
        // Withstand.
        {{"--sc-current", "10"}, "--sc-current needs --clearing-time"},
        {{"--clearing-time", "1"}, "--clearing-time needs --sc-current"},
        {{"--k", "100"}, "--k needs --sc-current and --clearing-time"},
        {{"--sc-current", "0", "--clearing-time", "1"},
         "invalid --sc-current \"0\": the short-circuit current must be above 0 kA\n"},
        {{"--sc-current", "10", "--clearing-time", "0.05"},
         "invalid --clearing-time \"0.05\": the clearing time must be from 0.1 s to 5 s"},
        {{"--sc-current", "10", "--clearing-time", "5.5"}, "invalid --clearing-time \"5.5\""},
        {{"--sc-current", "10", "--clearing-time", "1", "--k", "0"}, "invalid --k \"0\""},
        {{"--sc-current", "10", "--clearing-time", "1", "kvv.txt"},
         "the cable type \"kvv\" does not tell its conductor and insulation (VV, VLV, YJV, YJLV, "
         "...): give --k"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.message);
        std::vector<std::string> args = c.args;
        if (args.back().find(".txt") == std::string::npos)
            args.push_back("yjv.txt");
        const ProcessResult r = run(args);
        EXPECT_EQ(r.status, 2);
        EXPECT_TRUE(contains(r.err, c.message)) << r.err;
        EXPECT_TRUE(contains(r.err, "--help")) << r.err;
        EXPECT_EQ(r.out, "");
    }
}

// The kind of cable the tables for ducts and trays read comes from the type's
// name: a single-core type in ducts reads B.52.19 b), not a). Three circuits
// in touching ducts: b) 0.70, a) 0.75. In soil 50 mm² carries 196 A x 0.7 /
// 1.1 = 124.73 A < 125 A, 70 mm² 243 A x 0.7 = 170.1 A, / 1.1 = 154.64 A.
TEST_F(KelvaneCalc, TheCableKindOfTheTablesFollowsTheTypeName) {
    write("YJV 单芯铜电缆.txt", kCableFile);
    const std::vector<std::string> ducts = {"--arrangement", "ducts", "--circuits", "3"};
    const struct {
        std::vector<std::string> args;
        const char* coefficient;
        const char* part;
    } cases[] = {
        {{"YJV 单芯铜电缆.txt"}, "0.7", "\"cores\": \"single\""},
        {{"yjv.txt"}, "0.75", "\"cores\": \"multi\""},
        // Told otherwise, the option is the designer's word.
        {{"YJV 单芯铜电缆.txt", "--cores", "multi"}, "0.75", "\"cores\": \"multi\""},
    };
    for (const auto& c : cases) {
        std::vector<std::string> args = ducts;
        args.insert(args.end(), c.args.begin(), c.args.end());
        SCOPED_TRACE(c.args.front());
        const ProcessResult report = run(args);
        ASSERT_EQ(report.status, 0) << report.err;
        const auto lines = linesOf(report.out);
        ASSERT_EQ(lines.size(), 19u);
        EXPECT_EQ(lines[3],
                  std::string("功率因素 Cos = 0.70   相位 : 三相   校正系数 = ") + c.coefficient);
        args.insert(args.end(), {"--format", "json"});
        const ProcessResult json = run(args);
        EXPECT_TRUE(contains(json.out, c.part)) << json.out;
    }
    const auto lines =
        linesOf(run({"--arrangement", "ducts", "--circuits", "3", "YJV 单芯铜电缆.txt"}).out);
    EXPECT_EQ(lines[14], "3:按整定电流选择时，截面 S = 70 平方  满足");
    EXPECT_EQ(lines[16], "     170.10 A=243.00Ax0.7x25.00/25");
}

// An option given twice would drop one of its values without a word.
TEST_F(KelvaneCalc, AnOptionGivenTwiceIsAUsageError) {
    const std::vector<std::string> cases[] = {
        {"--power", "30", "--power", "40"},
        {"--power=30", "--power", "40"},
        {"--format", "json", "--format", "report"},
        {"--strict", "--strict"},
        {"--arrangement", "tray", "--circuits", "2", "--circuits", "3"},
        {"--type", "a", "--type", "b"},
    };
    for (const auto& args : cases) {
        std::vector<std::string> withFile = args;
        withFile.push_back("yjv.txt");
        SCOPED_TRACE(args.front());
        const ProcessResult r = run(withFile);
        EXPECT_EQ(r.status, 2);
        EXPECT_TRUE(contains(r.err, "is given more than once")) << r.err;
        EXPECT_EQ(r.out, "");
    }
}

// kelvane-calc speaks English: no message on the error output carries the
// windows' Chinese, and a range refused says the range allowed.
TEST_F(KelvaneCalc, MessagesAreEnglish) {
    write("empty.txt", "");
    const std::vector<std::string> cases[] = {
        {"--arrangement", "bunched", "--circuits", "30", "yjv.txt"},
        {"--arrangement", "ladder", "--circuits", "4", "--trays", "9", "yjv.txt"},
        {"--arrangement", "ground", "--circuits", "2", "--soil-resistivity", "0.2", "yjv.txt"},
        {"--sc-current", "-1", "--clearing-time", "1", "yjv.txt"},
        {"--sc-current", "1", "--clearing-time", "9", "yjv.txt"},
        {"--sc-current", "1", "--clearing-time", "1", "--k", "0", "yjv.txt"},
        {"empty.txt"},
    };
    for (const auto& args : cases) {
        SCOPED_TRACE(args[args.size() > 1 ? 1 : 0]);
        const ProcessResult r = run(args);
        EXPECT_NE(r.status, 0);
        ASSERT_FALSE(r.err.empty());
        for (const unsigned char byte : r.err)
            EXPECT_LT(byte, 0xE3) << "a Chinese character in: " << r.err;  // CJK starts at E3/E4
    }
}

// The standard's temperature correction: at 10 °C in soil (ratings sampled at
// 25 °C, θm 90 °C) K = √((90 - 10) / (90 - 25)) = 1.1094, where the documented
// ratio is 25 / 10 = 2.5. With a 30 m line the documented criteria propose
// 16 mm² (106 A x 0.7 x 2.5 = 185.5 A, / 1.1 = 168.6 A > 125 A); by the
// standard 35 mm² gives 164 A x 1.1094 x 0.7 = 127.36 A, / 1.1 = 115.78 A,
// and 50 mm² 196 A x 1.1094 x 0.7 = 152.21 A, / 1.1 = 138.37 A > 125 A.
TEST_F(KelvaneCalc, TheStandardsRatingWarnsOfAProposalTooSmall) {
    const std::vector<std::string> args = {"--temp", "10", "--length", "30", "yjv.txt"};
    const ProcessResult r = run(args);
    ASSERT_EQ(r.status, 0) << r.err;
    const auto lines = linesOf(r.out);
    ASSERT_EQ(lines.size(), 22u) << r.out;
    EXPECT_EQ(lines[0], "用户: 计算结果: 截面 S = 16 平方");
    EXPECT_EQ(lines[19], "");
    EXPECT_EQ(lines[20],
              "注意：按标准的温度校正（GB 50217-2018 附录 D），载流量 = "
              "样本载流量x校正系数x√((θm-θa)/(θm-θs))，截面 S = 16 平方 偏小，应不小于 50 平方：");
    EXPECT_EQ(lines[21], "     152.21 A=196.00Ax0.70x1.109，152.21A/1.1=138.37A>125A");

    std::vector<std::string> json = args;
    json.insert(json.end(), {"--format", "json"});
    const QJsonObject doc =
        QJsonDocument::fromJson(QByteArray::fromStdString(run(json).out)).object();
    const QJsonObject standard = doc["ratingStandard"].toObject();
    EXPECT_EQ(standard["section"].toDouble(), 50);
    EXPECT_EQ(standard["ok"].toBool(), true);
    EXPECT_NEAR(doc["sections"].toArray()[3].toObject()["ratingStandard"].toDouble(),
                152.20973384420287, 1e-9);
    // Drop 16, sensitivity 16, the standard's rating 50: all checks from 50 mm².
    EXPECT_EQ(doc["allChecks"].toObject()["section"].toDouble(), 50);
    EXPECT_EQ(doc["chosen"].toObject()["section"].toDouble(), 16);  // as documented
}

// The protective conductor of a 3+1 type: the smaller core (120+70, 150+70,
// 185+95), Table 54.2's minimum (60, 75, 92.5), and 150+70 below it: it
// "needs the adiabatic check" until a current and time are given. 10 kA for
// 0.2 s: 10000 x √0.2 / 143 = 31.27 mm², every core passes; 25 kA for 1 s:
// 25000 / 143 = 174.83 mm², none does.
TEST_F(KelvaneCalc, TheProtectiveConductorOfEverySection) {
    write("YJV-0.6／1kV 3+1芯铜电缆.txt",
          "120 41 4010 335 331 0.153 0.076 0.41 0.15 40 25 0.7 1.2 90\r\n"
          "150 45 4900 380 370 0.124 0.075 0.39 0.15 40 25 0.7 1.2 90\r\n"
          "185 50 6000 430 410 0.0991 0.074 0.30 0.15 40 25 0.7 1.2 90\r\n");
    const struct {
        std::vector<std::string> fault;
        QJsonArray peOk;
        bool allChecks;
    } cases[] = {
        {{}, {true, "adiabatic", true}, true},
        {{"--sc-current", "10", "--clearing-time", "0.2"}, {true, true, true}, true},
        {{"--sc-current", "25", "--clearing-time", "1"}, {false, false, false}, false},
        // With a source the fault is the single-phase one at the start of the
        // line: 1000 kVA, uk 6 %: |Zs| = |Z_T| = 0.06 x 400² / 1000 kVA =
        // 9.6 mΩ, 220 V / 9.6 mΩ = 22917 A; for 0.2 s 22917 x √0.2 / 143 =
        // 71.67 mm²: the 70 mm² cores fail, 95 mm² passes.
        {{"--source-kva", "1000", "--source-uk", "6", "--source-pk", "10.3", "--clearing-time",
          "0.2"},
         {false, false, true},
         true},
    };
    for (const auto& c : cases) {
        std::vector<std::string> args = {"YJV-0.6／1kV 3+1芯铜电缆.txt", "--length", "10",
                                         "--format", "json"};
        args.insert(args.end(), c.fault.begin(), c.fault.end());
        SCOPED_TRACE(c.fault.empty() ? "no fault" : c.fault[0] + " " + c.fault[1]);
        const ProcessResult r = run(args);
        ASSERT_EQ(r.status, 0) << r.err;
        const QJsonObject doc = QJsonDocument::fromJson(QByteArray::fromStdString(r.out)).object();
        const QJsonArray sections = doc["sections"].toArray();
        ASSERT_EQ(sections.size(), 3);
        const double pe[] = {70, 70, 95}, minimum[] = {60, 75, 92.5};
        for (int i = 0; i < 3; ++i) {
            const QJsonObject s = sections[i].toObject();
            EXPECT_EQ(s["peSection"].toDouble(), pe[i]);
            EXPECT_EQ(s["peMinSection"].toDouble(), minimum[i]);
            EXPECT_EQ(s["peOk"], c.peOk[i]) << i;
        }
        EXPECT_EQ(doc["allChecks"].isObject(), c.allChecks);
    }
    // The text output warns of the proposal's core when it is in doubt. A
    // breaker of 220 A: in soil at 25 °C 120 mm² gives 331 A x 0.7 / 1.1 =
    // 210.6 A, 150 mm² 370 A x 0.7 / 1.1 = 235.5 A: 150 mm² is proposed.
    const std::vector<std::string> proposal150 = {"YJV-0.6／1kV 3+1芯铜电缆.txt", "--length", "10",
                                                  "--breaker", "220"};
    auto lines = linesOf(run(proposal150).out);
    ASSERT_EQ(lines.size(), 21u);
    EXPECT_EQ(lines[0], "用户: 计算结果: 截面 S = 150 平方");
    EXPECT_EQ(lines[20],
              "注意：截面 S = 150 平方 的保护导体 70 平方 小于 IEC 60364-5-54 表 54.2 的 75 "
              "平方，须按 543.1.2 作绝热校验（给出短路电流和开断时间）。");
    std::vector<std::string> withFault = proposal150;
    withFault.insert(withFault.end(), {"--sc-current", "10", "--clearing-time", "0.2"});
    EXPECT_EQ(linesOf(run(withFault).out).size(), 19u);  // it passes: no warning
}

TEST_F(KelvaneCalc, ShortCircuitWithstand) {
    write("kvv.txt", kCableFile);
    const struct {
        std::vector<std::string> args;
        std::vector<std::string> json;
    } cases[] = {
        // "yjv": copper XLPE, k 143. 15 kA cleared in 0.5 s: I·√t = 15000 x
        // √0.5 = 10606.6 A·√s, S ≥ 10606.6 / 143 = 74.17 mm²: 95 mm² is the
        // first section that withstands. The proposed 70 mm² (143 x 70 = 10010)
        // does not, so 95 mm² is the smallest meeting all four criteria.
        {{"yjv.txt", "--sc-current", "15", "--clearing-time", "0.5"},
         {"\"current\": 15,\n    \"time\": 0.5,\n    \"conductor\": \"copper\",\n"
          "    \"insulation\": \"XLPE\",\n    \"kFrom\": \"type\",\n    \"k\": 143,\n"
          "    \"letThrough\": 10606.6017177982,\n    \"minSection\": 74.1720399846029,\n"
          "    \"section\": {\n      \"index\": 5,\n      \"section\": 95\n    },\n"
          "    \"proposedOk\": false,\n    \"allFour\": {\n      \"index\": 5,\n"
          "      \"section\": 95\n    }"}},
        // "kvv" does not tell, k is given: 8 kA for 0.2 s: 8000 x √0.2 =
        // 3577.71 A·√s, / 115 = 31.11 mm²: 35 mm² withstands, and so does the
        // proposed 70 mm², which then meets all four.
        {{"kvv.txt", "--sc-current", "8", "--clearing-time", "0.2", "--k", "115"},
         {"\"conductor\": null,\n    \"insulation\": null,\n    \"kFrom\": \"option\",\n"
          "    \"k\": 115,\n    \"letThrough\": 3577.70876399966,\n"
          "    \"minSection\": 31.1105109913014,\n"
          "    \"section\": {\n      \"index\": 2,\n      \"section\": 35\n    },\n"
          "    \"proposedOk\": true,\n    \"allFour\": {\n      \"index\": 4,\n"
          "      \"section\": 70\n    }"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.args.front());
        // The report stays byte for byte what it is without the check.
        const ProcessResult plain = run({c.args.front()});
        const ProcessResult checked = run(c.args);
        ASSERT_EQ(checked.status, 0) << checked.err;
        EXPECT_EQ(checked.out, plain.out);
        EXPECT_EQ(checked.err, "");

        std::vector<std::string> args = c.args;
        args.insert(args.end(), {"--format", "json"});
        const ProcessResult json = run(args);
        ASSERT_EQ(json.status, 0) << json.err;
        for (const std::string& part : c.json)
            EXPECT_TRUE(contains(json.out, part)) << part << "\n--- in ---\n" << json.out;
        // JSON gains the section "withstand" and nothing else changes.
        const ProcessResult plainJson = run({c.args.front(), "--format", "json"});
        EXPECT_FALSE(contains(plainJson.out, "\"withstand\""));
        EXPECT_FALSE(contains(plainJson.out, "\"coefficient\""));
        QJsonObject withCheck =
            QJsonDocument::fromJson(QByteArray::fromStdString(json.out)).object();
        ASSERT_TRUE(withCheck.contains("withstand"));
        // The fault reaches the protective conductor's check too.
        withCheck.remove("withstand");
        withCheck.remove("allChecks");
        QJsonObject plainDoc =
            QJsonDocument::fromJson(QByteArray::fromStdString(plainJson.out)).object();
        plainDoc.remove("allChecks");
        const auto withoutPeOk = [](QJsonObject doc) {
            QJsonArray sections = doc["sections"].toArray();
            for (auto&& s : sections) {
                QJsonObject section = s.toObject();
                section.remove("peOk");
                s = section;
            }
            doc["sections"] = sections;
            return doc;
        };
        EXPECT_EQ(withoutPeOk(withCheck), withoutPeOk(plainDoc));
    }
}

TEST_F(KelvaneCalc, BatchColumnsOfTheCoefficientAndTheWithstand) {
    write("circuits.csv",
          "id,arrangement,circuits,trays,sc-current,clearing-time\r\n"
          "K1,tray,4,2,15,0.5\r\n"
          "K2,,,,,\r\n"
          "K3,bunched,21,,,\r\n"
          "K4,,,,8,\r\n");
    const std::string start = "108.53,125,25,true,50,true,70,true,70,true,rating";
    ProcessResult r = run({"--batch", "circuits.csv", "yjv.txt"});
    EXPECT_EQ(r.status, 2);
    // K1 as worked out above: coefficient 0.77, in air 25 mm² for the rating,
    // 50 mm² proposed (sensitivity), which does not withstand; 95 mm² does.
    expectLines(r.out, {
                           "id,Ijs,breaker,dropSection,dropOk,sensSection,sensOk,ratingSection,"
                           "ratingOk,chosenSection,allOk,governing,coef,k,withstandMinSection,"
                           "withstandSection,withstandOk,allFourSection",
                           "K1,108.53,125,25,true,50,true,25,true,50,true,sensitivity,0.77,143,"
                           "74.17,95,false,95",
                           "K2," + start + ",0.70,,,,,",
                       });
    expectLines(r.err,
                {"kelvane-calc: circuits.csv:4: no correction coefficient from the tables: table "
                 "B.52.17 lists 1 to 20 circuits or multi-core cables; 21 is beyond it",
                 "kelvane-calc: circuits.csv:5: --sc-current needs --clearing-time"});

    // From the command line alone: the withstand columns, no coefficient column.
    write("plain.csv", "id,power\r\nK1,50\r\n");
    r = run({"--batch", "plain.csv", "--sc-current", "15", "--clearing-time", "0.5", "yjv.txt"});
    EXPECT_EQ(r.status, 0) << r.err;
    expectLines(r.out, {
                           "id,Ijs,breaker,dropSection,dropOk,sensSection,sensOk,ratingSection,"
                           "ratingOk,chosenSection,allOk,governing,k,withstandMinSection,"
                           "withstandSection,withstandOk,allFourSection",
                           "K1," + start + ",143,74.17,95,false,95",
                       });
    // Neither asked for: the columns of before.
    r = run({"--batch", "plain.csv", "yjv.txt"});
    expectLines(r.out, {
                           "id,Ijs,breaker,dropSection,dropOk,sensSection,sensOk,ratingSection,"
                           "ratingOk,chosenSection,allOk,governing",
                           "K1," + start,
                       });
}

}  // namespace
