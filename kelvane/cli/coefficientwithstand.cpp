// SPDX-License-Identifier: GPL-3.0-or-later
#include "kelvane/cli/coefficientwithstand.h"

#include "common/numberformat.h"
#include "common/numbertext.h"
#include "kelvane/cli/safetext.h"
#include "kelvane/core/correctioncoefficient.h"
#include "kelvane/core/libraryscan.h"

namespace kelvanecalc {

// Defaults are filled in only for what the user left out: the kind of cable from the type's name,
// and the soil. Then the core works the coefficient out, and the product is stored as its
// formatted text and as that text read back.
void applyLayingCoefficient(ResolvedCircuit& circuit, const kelvane::TCableString& cables,
                            const std::filesystem::path& cableFile) {
    // Without laying options the circuit keeps its coefficient input and its coefficient unset.
    if (!circuit.laying)
        return;
    kelvane::LayingGroup& group = circuit.laying->group;
    if (!circuit.laying->coresGiven) {
        // The tables for single-core circuits differ; the type's name tells.
        group.cableKind =
            kelvane::cableKindOfType(kelvane::cableTypeName(cableFile.filename().string()));
    }
    if (!circuit.laying->soilGiven) {
        // A factor of 1, as the calculator starts: the soil the ratings assume.
        const auto typeRho = kelvane::typeSoilResistivity(cables);
        // A missing or non-positive resistivity from the type falls back to 2.5. For example, a
        // type reporting 0 gets 2.5.
        group.soilResistivity = typeRho && *typeRho > 0 ? *typeRho : 2.5L;
    }
    kelvane::CorrectionCoefficient coefficient = kelvane::correctionCoefficient(group, cables);
    // The refusal goes out twice: in English for kelvane-calc's message, and raw in the cause's
    // text for programs that word their own messages.
    if (!coefficient.ok())
        throw UsageError(
            "no correction coefficient from the tables: " + coefficient.refusalEnglish,
            {ErrorCause::Kind::NoCoefficient, "arrangement", {}, coefficient.refusal, {}});
    // Reading back the formatted text makes JZ equal to the digits shown, not to the
    // full-precision product. The product's extra digits are dropped, just as the coefficient box
    // would drop them.
    const std::string text = common::formatGeneral(coefficient.product);
    circuit.inputs.JZ = *common::parseNumberText(text);
    circuit.inputs.editCoefficientText = text;
    // The coefficient is moved last because its product and refusal are read above.
    circuit.coefficient = std::move(coefficient);
}

// This reads circuit.source, so resolveSource() has to run first. Any throw leaves
// circuit.withstand unset, since it is assigned only at the end.
void resolveWithstand(ResolvedCircuit& circuit, const std::filesystem::path& cableFile) {
    if (!circuit.withstandRequest)
        return;
    const WithstandRequest& request = *circuit.withstandRequest;
    // The typed current, else the Ik3 of the source (the options make sure
    // there is one of them).
    const auto current = kelvane::withstandCurrent(
        request.currentKA,
        circuit.source ? kelvane::threePhaseFaultCurrent(*circuit.source) : std::nullopt);
    // The placeholder k of given(0) is replaced in both branches below.
    kelvane::WithstandInputs in{current.value().kA, request.timeS, kelvane::WithstandK::given(0)};
    // Records whether the current was typed or taken from the source.
    circuit.withstandCurrentFrom = current->from;
    if (request.k) {
        in.k = kelvane::WithstandK::given(*request.k);
    } else {
        const std::string type = kelvane::cableTypeName(cableFile.filename().string());
        const auto kind = kelvane::conductorInsulationFromTypeName(type);
        // The cause carries the type name as its text, so other programs can word their own
        // message.
        if (!kind) {
            throw UsageError(
                "the cable type \"" + shownText(type) +
                    "\" does not tell its conductor and insulation (VV, VLV, YJV, YJLV, "
                    "...): give --k",
                {ErrorCause::Kind::TypeWithoutK, "k", {}, type, {}});
        }
        in.k = kelvane::WithstandK::forKind(*kind);
    }
    circuit.withstand = in;
}

// The check runs over every section of the table, and on its own for the selection's chosen
// section. Its result is then combined with the selection for the index meeting all four criteria.
WithstandOutcome withstandOutcome(const kelvane::WithstandInputs& inputs, const CableTable& table,
                                  const kelvane::Selection& selection) {
    WithstandOutcome o;
    o.result = kelvane::checkWithstand(kelvane::sectionsOf(table.cables), inputs);
    o.proposedOk =
        kelvane::withstands(table.cables.GetRecord(selection.chosenIndex).section, inputs);
    o.allFourIndex = kelvane::indexMeetingAllFour(selection, o.result);
    return o;
}

}  // namespace kelvanecalc
