#pragma once

#include "orvane/Platform/CXString.h"

namespace orvane {
class IConstraintsIntegratorMkII;
}

namespace orvane::example {

/// What the rules of the office printer explain beside the options they rule out.
inline constexpr const wchar_t* kOneSidedOnlyMessage = L"Labels and envelopes are printed on one side only.";

/// The printer's rules built in code, for the engine to enforce:
/// - labels and envelopes are printed on one side only (a restriction: the two-sided options are greyed out while
///   such a medium is chosen, and choosing one of them gives up the medium);
/// - envelopes are delivered to the top bin (a synchronisation: the bin follows the medium);
/// - bond paper is preferably white (a preference: chosen with the medium, changed by the user at will).
void AddOfficePrinterRules(IConstraintsIntegratorMkII& rules);

/// The printer's rule that comes as a constraint document: what goes to the finisher is collated (a restriction on one
/// value, so the collation control is greyed as a whole while the finisher is chosen).
inline constexpr const char* kOfficePrinterConstraintDocument = R"(<inter-attribute-relationships version="1.0">
  <inter-attribute-relationship relationship-type="restriction" id="finisher-collates">
    <if>
      <attribute attribute-name="output-bin"/>
      <operation test-value="equal-to"><value syntax="keyword">finisher-tray</value></operation>
    </if>
    <then>
      <attribute attribute-name="sheet-collate"/>
      <operation test-value="equal-to"><value syntax="keyword">collated</value></operation>
    </then>
  </inter-attribute-relationship>
</inter-attribute-relationships>
)";

}  // namespace orvane::example
