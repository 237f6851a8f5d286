// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The public facts behind the sample cable library, read from the tables in
// tools/libgen/tables: per-section figures, catalogue anchors for the
// dimensions, single constants and the list of cable types; and the
// reduced-core combinations, which live with Kelvane's protective conductor
// check (kelvane/core/protectiveconductor.h) so that both read one pairing.
// Everything the generator derives starts from here.

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace libgen {

enum class Metal { Copper, Aluminium };
enum class Insulation { Pvc, Xlpe };

struct SectionFacts {
    long double section = 0;                // mm²
    std::optional<long double> r20Cu;       // Ω/km, IEC 60228 maximum, class 2
    std::optional<long double> r20Al;       // Ω/km
    std::optional<long double> xMulticore;  // Ω/km at 50 Hz
    long double tXlpe = 0;                  // insulation thickness, mm
    long double tPvc = 0;                   // mm
    std::optional<long double> ratingE;     // PVC Cu, multicore, free air 30 °C, A
    std::optional<long double> ratingF;     // PVC Cu, single-core trefoil, free air 30 °C, A
};

struct DimensionAnchor {
    long double section = 0;   // mm², copper XLPE four-core
    long double diameter = 0;  // mm
    long double weight = 0;    // kg/km
};

struct Constants {
    long double alphaCu = 0, alphaAl = 0;
    long double thetaPvc = 0, thetaXlpe = 0;
    long double frequency = 0, reactanceK = 0, reactanceFactor = 0;
    long double conductorSSmall = 0, conductorDSmall = 0;
    long double conductorSLarge = 0, conductorDLarge = 0;
    long double densityCu = 0, densityAl = 0;
    long double xlpeRatingRatio = 0, soilRatio16 = 0, soilRatioPerDecade = 0;
    long double armourDSmall = 0, armourDLarge = 0;
    long double armourDdSmall = 0, armourDdLarge = 0;
    long double armourDwSmall = 0, armourDwLarge = 0;
    long double sampleAirTemp = 0, sampleSoilTemp = 0, sampleDepth = 0, sampleThermalRes = 0;
};

// How the cores of a cable are made up: `full` cores of the phase section and
// `reduced` smaller ones ("3+1" is 3 and 1, "4" is 4 and 0, "1" a single core).
struct CoreLayout {
    int full = 0;
    int reduced = 0;
    std::string text;  // as written in the type's name
};

struct CableTypeSpec {
    std::string model;  // VV, YJV22, ...
    Metal metal = Metal::Copper;
    Insulation insulation = Insulation::Pvc;
    CoreLayout cores;
    bool armoured = false;
    long double from = 0;  // smallest phase section listed, mm²
    long double to = 0;    // largest

    // The cable type's name, which is its data file's name without ".txt":
    // "YJV22-0.6／1kV 3+1芯铜电缆", "VV-0.6／1kV 单芯铜电缆".
    std::string name() const;
};

struct Facts {
    std::vector<SectionFacts> sections;  // ascending
    std::vector<DimensionAnchor> anchors;
    std::map<long double, long double> reducedCore;  // phase section -> smaller core
    Constants constants;
    std::vector<CableTypeSpec> types;

    // The figures of one standard section; TableError when it is not listed.
    const SectionFacts& at(long double section) const;
};

// Reads the four tables from `tablesDir`; TableError names any fault.
Facts loadFacts(const std::filesystem::path& tablesDir);

CoreLayout parseCoreLayout(const std::string& text);

}  // namespace libgen
