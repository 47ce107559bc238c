#pragma once

namespace orvane {
class IConstraintsIntegratorMkII;
}

namespace orvane::example {

/// What the rules of the office printer explain beside the options they rule out.
inline constexpr const wchar_t* kOneSidedOnlyMessage = L"Labels and envelopes are printed on one side only.";
inline constexpr const wchar_t* kEnvelopeBinsMessage = L"Envelopes come out of the top bin or the finisher.";

/// The printer's rules built in code, for the engine to enforce:
/// - labels and envelopes are printed on one side only (a restriction: the two-sided options are greyed out while
///   such a medium is chosen, and choosing one of them gives up the medium);
/// - envelopes come out of the top bin or the finisher (a restriction: choosing envelopes takes a job in the automatic
///   bin to the top one, the automatic bin is greyed out and explained meanwhile, and choosing it anyway gives up the
///   envelopes; the finisher takes a stapled envelope, so that the printer's file, which sends stapled jobs there,
///   agrees with it);
/// - bond paper is preferably white (a preference: chosen with the medium, changed by the user at will).
void AddOfficePrinterRules(IConstraintsIntegratorMkII& rules);

}  // namespace orvane::example
