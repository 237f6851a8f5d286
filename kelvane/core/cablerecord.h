// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// One conductor cross-section of a cable type, as a cable data file line holds it.

#include <array>
#include <cstddef>

namespace kelvane {

struct CableRecord {
    float section = 0;           // mm²
    float outerDiameter = 0;     // mm
    float weight = 0;            // kg/km
    float ratingAir = 0;         // A
    float ratingSoil = 0;        // A
    float R1 = 0;                // mΩ/m, positive/negative sequence
    float X1 = 0;                // mΩ/m
    float Rphp = 0;              // mΩ/m, phase to protective conductor
    float Xphp = 0;              // mΩ/m
    float sampleAirTemp = 0;     // °C at which the sample's correction is 1.0
    float sampleSoilTemp = 0;    // °C
    float sampleDepth = 0;       // m
    float sampleThermalRes = 0;  // soil thermal resistivity
    float maxTemp = 0;           // °C

    // The fourteen values in file order.
    static CableRecord fromFields(const std::array<float, 14>& f) noexcept {
        return {f[0], f[1], f[2], f[3],  f[4],  f[5],  f[6],
                f[7], f[8], f[9], f[10], f[11], f[12], f[13]};
    }
    std::array<float, 14> fields() const noexcept {
        return {
            section, outerDiameter, weight,         ratingAir,   ratingSoil,       R1,     X1, Rphp,
            Xphp,    sampleAirTemp, sampleSoilTemp, sampleDepth, sampleThermalRes, maxTemp};
    }
    friend bool operator==(const CableRecord&, const CableRecord&) = default;
};

}  // namespace kelvane
