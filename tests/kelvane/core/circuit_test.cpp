// SPDX-License-Identifier: GPL-3.0-or-later
#include "kelvane/core/circuit.h"

#include <gtest/gtest.h>

#include "kelvane/core/loadcurrent.h"
#include "kelvane/core/startinputs.h"

using namespace kelvane;

namespace {

TEST(Circuit, TextsFollowTheLoadCurrentAndThePhase) {
    const struct {
        const char* name;
        long double Ijs;
        int phase;
        const char* caption;
        const char* phaseText;
    } cases[] = {
        {"start load", 108.52767L, 0, "108.53A", "三相"},
        {"no load", 0, 1, "0.00A", "A相"},
        {"rounded to two decimals", 187.9681L, 4, "187.97A", "AB相"},
        {"last phase", 324.6753L, 6, "324.68A", "AC相"},
        {"no phase selected", 12.5L, -1, "12.50A", ""},
        {"phase past the list", 12.5L, 7, "12.50A", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Circuit circuit;
        circuit.Ijs = c.Ijs;
        circuit.phaseIndex = c.phase;
        const CircuitTexts texts =
            circuitTexts(circuit, {.userName = "张工", .editPjsText = "050"});
        EXPECT_EQ(texts.labCurrentCaption, c.caption);
        EXPECT_EQ(loadCurrentCaption(c.Ijs), c.caption);
        EXPECT_EQ(texts.cmbPhaseText, c.phaseText);
        // The boxes' texts are quoted as they stand.
        EXPECT_EQ(texts.userName, "张工");
        EXPECT_EQ(texts.editPjsText, "050");
    }
}

// The window opens with these (the first report of a calculation quotes them);
// kelvane-calc takes the same defaults.
TEST(Circuit, StartValuesAreWhatTheWindowComputesFromItsBoxes) {
    const CalculationInputs in = startInputs();
    EXPECT_EQ(in.Pjs, 50);
    EXPECT_EQ(in.cosPhi, 0.7L);
    EXPECT_EQ(in.Ijs, calcLoadCurrent({.Pjs = 50, .cosPhi = 0.7L, .phaseIndex = 0}));
    // The breaker the window selects at start is the automatic one for that load.
    EXPECT_EQ(autoSwitchCurrentIndex(in.Ijs), kStart.cmbSwitchCurrent);
    EXPECT_EQ(in.Idz, 125);
    EXPECT_EQ(in.Ki, 10);
    EXPECT_EQ(in.JZ, 0.7L);
    EXPECT_EQ(in.lineLength, 100);
    EXPECT_EQ(in.voltageDrop, 4);
    EXPECT_EQ(in.phaseIndex, 0);
    EXPECT_EQ(in.mediumIndex, 0);
    EXPECT_EQ(in.ambientTemperature, 25);

    EXPECT_EQ(in.userName, "");
    EXPECT_EQ(in.editPjsText, "50");
    EXPECT_EQ(in.labCurrentCaption, "108.53A");
    EXPECT_EQ(in.cmbPhaseText, "三相");
    EXPECT_EQ(in.cmbSwitchCurrentText, "125");
    EXPECT_EQ(in.editVoltageDropText, "4.00");
    EXPECT_EQ(in.editLengthText, "100");
    EXPECT_EQ(in.seditTemperatureText, "25");
    EXPECT_EQ(in.editCoefficientText, "0.70");

    const CalculationInputs longer = startInputs(150);
    EXPECT_EQ(longer.lineLength, 150);
    EXPECT_EQ(longer.editLengthText, "150");
    EXPECT_EQ(longer.Ijs, in.Ijs);
}

}  // namespace
