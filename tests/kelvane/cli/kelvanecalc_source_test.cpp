// SPDX-License-Identifier: GPL-3.0-or-later
// kelvane-calc with a source upstream of the board: runs the real executable
// on a small library made here from the published rows of the sample
// library's "YJV-0.6／1kV 4芯铜电缆".

#include <gtest/gtest.h>
#include <unistd.h>

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "processrunner.h"

namespace fs = std::filesystem;
using clitest::ProcessResult;

namespace {

const std::string kType = "YJV-0.6／1kV 4芯铜电缆";

// 70 ... 150 mm² as LIB/ publishes them: R1, X1, Rphp, Xphp in mΩ/m at 90 °C.
const std::string kRows =
    "70 33.5 3085 245 229 0.3427 0.077 0.6854 0.154 30 25 0.7 1.2 90\r\n"
    "95 37.3 4085 297 274 0.2475 0.077 0.495 0.154 30 25 0.7 1.2 90\r\n"
    "120 41.2 5116 345 314 0.1969 0.075 0.3937 0.15 30 25 0.7 1.2 90\r\n"
    "150 45.9 6381 398 359 0.1603 0.075 0.3206 0.15 30 25 0.7 1.2 90\r\n";

// 60 kW three-phase on 150 A × 10: the trip needs 1.3 × 10 × 150 = 1950 A,
// the loop may be 220 V / 1950 A = 112.8205 mΩ. 95 mm² (Rphp 0.495, Xphp
// 0.154: 0.518402 mΩ/m) is the first to pass criterion 2 at 180 m (217.6 m).
const std::vector<std::string> kCircuit = {"--power",  "60",  "--breaker", "150",
                                           "--length", "180", "--type",    kType};
// 1000 kVA, uk 6 %, ΔPk 10.3 kW: Z_T = 0.06 × 400² / 1000 = 9.6 mΩ,
// R_T = 10.3 × 400² / 1000² = 1.648 mΩ, X_T = √(92.16 − 2.715904) = 9.457489 mΩ.
const std::vector<std::string> kTransformer = {"--source-kva", "1000", "--source-uk", "6",
                                               "--source-pk",  "10.3"};

bool contains(const std::string& text, const std::string& part) {
    return text.find(part) != std::string::npos;
}

std::vector<std::string> operator+(std::vector<std::string> a, const std::vector<std::string>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

QJsonObject jsonOf(const std::string& text) {
    return QJsonDocument::fromJson(QByteArray::fromStdString(text)).object();
}

class KelvaneCalcSource : public ::testing::Test {
  protected:
    void SetUp() override {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        m_dir = fs::temp_directory_path() / (std::string("kelvane-calc-source-") + info->name() +
                                             "-" + std::to_string(getpid()));
        fs::remove_all(m_dir);
        fs::create_directories(m_dir / "bin" / "LIB");
        m_program = m_dir / "bin" / "kelvane-calc";
        fs::copy_file(KELVANE_CALC_PATH, m_program);
        write("bin/LIB/" + kType + ".txt", kRows);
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

// The report stays as it is; the block after it carries the hand-worked
// figures: with the infinite network the permitted length of 95 mm² solves
// 0.268741·L² + 4.544426·L − 12636.31 = 0 (L = 208.55 m) and
// Id(180 m) = 220 V / |90.748 + j37.177489| mΩ = 220 / 98.0683 = 2243.3 A;
// Ik3 = 1.05 × 380 / (√3 × 0.963335 × 9.6 mΩ) = 24.91 kA. At 300 MVA the loop
// gains 2/3 of Z_Q (0.0583733 + j0.583733): 208.20 m, Ik3 23.43 kA.
TEST_F(KelvaneCalcSource, ReportGainsOneBlockWithTheHandWorkedFigures) {
    const ProcessResult plain = run(kCircuit);
    ASSERT_EQ(plain.status, 0) << plain.err;
    const struct {
        const char* name;
        std::vector<std::string> args;
        std::vector<std::string> lines;
    } cases[] = {
        {"infinite network",
         kTransformer,
         {"  系统短路容量 S″kQ：无穷大", "  配电盘处相保回路阻抗 Zs：1.6480 + j9.4575 mΩ",
          "  截面：95 平方  满足", "  线路允许长度：208.6m ≥ 180.0m",
          "  线路末端单相短路电流：Id = 220V/|Zs+(0.4950+j0.1540)x180.0m| = 2243 A ≥ 1950 A",
          "  三相短路电流 Ik3：1.05x380V/(√3x|Zk|) = 24.91 kA"}},
        {"300 MVA",
         kTransformer + std::vector<std::string>{"--source-mva", "300"},
         {"  系统短路容量 S″kQ：300 MVA", "  线路允许长度：208.2m ≥ 180.0m",
          "  三相短路电流 Ik3：1.05x380V/(√3x|Zk|) = 23.43 kA"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const ProcessResult r = run(kCircuit + c.args);
        ASSERT_EQ(r.status, 0) << r.err;
        ASSERT_TRUE(r.out.starts_with(plain.out));
        const std::string block = r.out.substr(plain.out.size());
        EXPECT_TRUE(block.starts_with("\n上级电源（")) << block;
        for (const std::string& line : c.lines)
            EXPECT_TRUE(contains(block, line + "\n")) << line << "\n--- in ---\n" << block;
    }
}

// An upstream line of 50 m of the same 95 mm² makes the loop 50 m longer:
// 95 mm² then reaches 208.55 − 50 = 158.55 m < 180 m, and 120 mm²
// (Rphp 0.3937, Xphp 0.15), with Zs = 26.398 + j17.157489 mΩ, solves
// 0.1775·L² + 2(26.398 × 0.3937 + 17.157489 × 0.15)·L + (982.0 − 12728.47) = 0:
// L = 194.27 m ≥ 180 m. Its positive sequence for Ik3 takes R1 to 20 °C:
// 0.2475 / (1 + 0.00393 × 70) = 0.194102 mΩ/m; |1.587576 + 9.705121 +
// j(9.110718 + 3.85)| = 17.190267 mΩ, Ik3 = 399 / (√3 × 17.190267) = 13.40 kA.
TEST_F(KelvaneCalcSource, UpstreamLineOfALibraryType) {
    const ProcessResult r =
        run(kCircuit + kTransformer +
            std::vector<std::string>{"--upstream", kType + ":95:50", "--format", "json"});
    ASSERT_EQ(r.status, 0) << r.err;
    const QJsonObject doc = jsonOf(r.out);
    const QJsonObject source = doc["source"].toObject();
    EXPECT_NEAR(source["R"].toDouble(), 1.648 + 24.75, 1e-6);
    EXPECT_NEAR(source["X"].toDouble(), 9.457489 + 7.7, 1e-6);
    EXPECT_NEAR(source["Ik3"].toDouble(), 13400.76, 0.01);
    const QJsonObject sens = doc["sensWithSource"].toObject();
    EXPECT_EQ(sens["section"].toDouble(), 120);
    EXPECT_EQ(sens["index"].toInt(), 2);
    EXPECT_TRUE(sens["ok"].toBool());
    const QJsonArray sections = doc["sections"].toArray();
    EXPECT_NEAR(sections[1].toObject()["sensLengthWithSource"].toDouble(), 158.5516, 1e-3);
    EXPECT_NEAR(sections[2].toObject()["sensLengthWithSource"].toDouble(), 194.2725, 1e-3);

    // Two lines add up; a type name holding a colon is split at the last two.
    write("bin/LIB/YJV:A.txt", kRows);
    const ProcessResult two =
        run(kCircuit + kTransformer +
            std::vector<std::string>{"--upstream", kType + ":95:30", "--upstream", "YJV:A:95:20",
                                     "--format", "json"});
    ASSERT_EQ(two.status, 0) << two.err;
    EXPECT_EQ(jsonOf(two.out)["source"].toObject(), source);
}

// The JSON of a run with a source is the JSON without, plus "source",
// "sensWithSource" and two members per section; the withstand takes Ik3 unless
// a current is typed, and says which it took.
TEST_F(KelvaneCalcSource, JsonAddsOnlyTheSourceMembers) {
    const std::vector<std::string> json{"--format", "json"};
    const ProcessResult plain = run(kCircuit + json);
    const ProcessResult with = run(kCircuit + kTransformer + json);
    ASSERT_EQ(with.status, 0) << with.err;
    QJsonObject doc = jsonOf(with.out);
    EXPECT_EQ(doc["source"].toObject()["R"].toDouble(), 1.648);
    EXPECT_NEAR(doc["source"].toObject()["Ik3"].toDouble(), 24909.43, 0.01);
    QJsonArray sections = doc["sections"].toArray();
    EXPECT_NEAR(sections[1].toObject()["faultCurrent"].toDouble(), 2243.34, 0.01);
    for (auto&& s : sections) {
        QJsonObject section = s.toObject();
        section.remove("faultCurrent");
        section.remove("sensLengthWithSource");
        s = section;
    }
    doc["sections"] = sections;
    doc.remove("source");
    doc.remove("sensWithSource");
    EXPECT_EQ(doc, jsonOf(plain.out));

    const struct {
        std::vector<std::string> args;
        double current;
        const char* from;
    } withstand[] = {
        {{"--clearing-time", "0.2"}, 24.90943, "source"},
        {{"--clearing-time", "0.2", "--sc-current", "10"}, 10, "typed"},
    };
    for (const auto& w : withstand) {
        const ProcessResult r = run(kCircuit + kTransformer + w.args + json);
        ASSERT_EQ(r.status, 0) << r.err;
        const QJsonObject check = jsonOf(r.out)["withstand"].toObject();
        EXPECT_NEAR(check["current"].toDouble(), w.current, 1e-5);
        EXPECT_EQ(check["currentFrom"].toString().toStdString(), w.from);
    }
    // A typed loop impedance gives no Ik3.
    const ProcessResult typed =
        run(kCircuit + std::vector<std::string>{"--source-r", "20", "--source-x", "10"} + json);
    ASSERT_EQ(typed.status, 0) << typed.err;
    EXPECT_TRUE(jsonOf(typed.out)["source"].toObject()["Ik3"].isNull());
}

// 100 + j65 mΩ typed for the board is 119.27 mΩ, more than the 112.82 mΩ
// the trip allows: no section passes, and the text says so.
TEST_F(KelvaneCalcSource, SourceTooLargeForTheSetting) {
    const std::vector<std::string> typed{"--source-r", "100", "--source-x", "65"};
    const ProcessResult r = run(kCircuit + typed);
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_TRUE(contains(r.out, "112.82 mΩ，任何截面都不能满足")) << r.out;
    const ProcessResult json = run(kCircuit + typed + std::vector<std::string>{"--format", "json"});
    const QJsonObject sens = jsonOf(json.out)["sensWithSource"].toObject();
    EXPECT_FALSE(sens["ok"].toBool());
    EXPECT_EQ(sens["section"].toDouble(), 150);  // the last section, as "sens" names it
}

TEST_F(KelvaneCalcSource, UsageErrors) {
    const struct {
        std::vector<std::string> args;
        const char* message;
    } cases[] = {
        {{"--source-kva", "1000", "--source-uk", "6"},
         "a transformer needs --source-kva, --source-uk and --source-pk: --source-pk is missing"},
        {{"--source-pk", "10"}, "--source-kva is missing"},
        {{"--source-mva", "300"}, "--source-mva needs --source-kva, --source-uk and --source-pk"},
        {{"--source-r", "10"}, "--source-r needs --source-x"},
        {{"--source-x", "10"}, "--source-x needs --source-r"},
        {{"--source-kva", "1000", "--source-uk", "6", "--source-pk", "10", "--source-r", "1",
          "--source-x", "1"},
         "not both"},
        {{"--source-r", "1", "--source-x", "1", "--source-mva", "300"},
         "--source-mva belongs to a transformer"},
        {{"--upstream", kType + ":95:10"}, "--upstream needs a source"},
        {{"--source-kva", "0", "--source-uk", "6", "--source-pk", "10"},
         "invalid --source-kva \"0\""},
        {{"--source-kva", "1000", "--source-uk", "6", "--source-pk", "61"},
         "invalid --source-pk \"61\": the load losses cannot exceed uk × S"},
        {{"--source-kva", "1000", "--source-uk", "100", "--source-pk", "1"},
         "invalid --source-uk \"100\""},
        {{"--source-r", "-1", "--source-x", "1"}, "invalid --source-r \"-1\""},
        {{"--source-r", "1", "--source-x", "1", "--upstream", "95:10"},
         "invalid --upstream \"95:10\": expected TYPE:SECTION:LENGTH"},
        {{"--source-r", "1", "--source-x", "1", "--upstream", kType + ":96:10"},
         "the type has no section 96 (it has 70, 95, 120, 150)"},
        {{"--source-r", "1", "--source-x", "1", "--upstream", kType + ":95:-1"},
         "expected a length in m, 0 or more"},
        // Without a transformer there is no Ik3 to stand in for the current.
        {{"--clearing-time", "0.2"}, "--clearing-time needs --sc-current"},
        {{"--source-r", "1", "--source-x", "1", "--clearing-time", "0.2"},
         "a loop impedance typed with --source-r and --source-x gives no Ik3"},
        {{"--source-kva", "1000", "--source-uk", "6", "--source-pk", "10", "--k", "143"},
         "--k needs --clearing-time"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.message);
        const ProcessResult r = run(kCircuit + c.args);
        EXPECT_EQ(r.status, 2);
        EXPECT_TRUE(contains(r.err, c.message)) << r.err;
        EXPECT_EQ(r.out, "");
    }
}

TEST_F(KelvaneCalcSource, HelpNamesTheSourceOptions) {
    const ProcessResult r = run({"--help"});
    for (const char* option :
         {"--source-kva", "--source-uk", "--source-pk", "--source-mva", "--source-r", "--source-x",
          "--upstream TYPE:SECTION:LENGTH", "sensWithSourceSection", "currentFrom"}) {
        EXPECT_TRUE(contains(r.out, option)) << option;
    }
}

// The batch gains sensWithSourceSection and faultCurrent only when a source
// is given, by column or option; a row without a source leaves them empty.
TEST_F(KelvaneCalcSource, BatchColumns) {
    write("circuits.csv",
          "id,source-kva,source-uk,source-pk,source-r,source-x\r\n"
          "T1,1000,6,10.3,,\r\n"
          "T2,,,,100,65\r\n"
          "T3,,,,,\r\n");
    const std::string head =
        "id,Ijs,breaker,dropSection,dropOk,sensSection,sensOk,ratingSection,ratingOk,"
        "chosenSection,allOk,governing";
    const std::string row = "130.23,150,70,true,95,true,95,true,95,true,sensitivity+rating";
    ProcessResult r = run(std::vector<std::string>{"--batch", "circuits.csv"} + kCircuit);
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.out, head + ",sensWithSourceSection,faultCurrent\n" + "T1," + row + ",95,2243\n" +
                         "T2," + row + ",,\n" + "T3," + row + ",,\n");

    write("plain.csv", "id\r\nP1\r\n");
    r = run(std::vector<std::string>{"--batch", "plain.csv"} + kCircuit + kTransformer);
    EXPECT_EQ(r.out, head + ",sensWithSourceSection,faultCurrent\nP1," + row + ",95,2243\n");
    r = run(std::vector<std::string>{"--batch", "plain.csv"} + kCircuit);
    EXPECT_EQ(r.out, head + "\nP1," + row + "\n");
}

}  // namespace
