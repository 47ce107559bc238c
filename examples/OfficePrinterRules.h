#pragma once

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

}  // namespace orvane::example
