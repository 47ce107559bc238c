/*
 * Builds the printer's in-code rules and hands them to the rule engine's integrator, after
 * registering the one generator that turns their explanations into dialog text. Each rule pairs a
 * trigger on the media type with a target that has to hold, or is preferred, while the trigger
 * does. The two restrictions carry a request with a fixed message, and the preference carries
 * none. Requests and generator are made with the same message type, and the generator relies on
 * that when it casts a request down to read its text.
 */
#include "OfficePrinterRules.h"

#include <cwchar>

#include "orvane/ConstraintEngine/Conditions/Condition.h"
#include "orvane/ConstraintEngine/Conditions/ValSet.h"
#include "orvane/ConstraintEngine/Rules/ConstraintMkIIDefinition.h"
#include "orvane/ConstraintEngine/Rules/ConstraintMkIIOptions.h"
#include "orvane/ConstraintEngine/Rules/IConstraintMsgGenerator.h"
#include "orvane/ConstraintEngine/Rules/IConstraintMsgRequest.h"
#include "orvane/ConstraintEngine/Rules/IConstraintsIntegratorMkII.h"

namespace orvane::example {
namespace {

/// The printer's texts go to the information button.
constexpr ConstraintMsgTypeEnum kInformation = static_cast<ConstraintMsgTypeEnum>(1);

// A path names the collection first and then the member inside it.
const SettingIdentifier kMediaType(FEAT_MEDIA_COL, FEAT_MEDIA_TYPE);
const SettingIdentifier kMediaColor(FEAT_MEDIA_COL, FEAT_MEDIA_COLOR);

/// A fixed text that a rule asks the dialog to show.
class TextRequest final : public IConstraintMsgRequest {
public:
    explicit TextRequest(const wchar_t* text) noexcept : IConstraintMsgRequest(kInformation), m_text(text) {}

    const wchar_t* GetText() const noexcept { return m_text; }
    // The cast is unchecked, so the other request must be a TextRequest too. Contents are compared
    // rather than pointers, so two rules with the same wording count as equal.
    bool IsEqual(const IConstraintMsgRequest& other) const override {
        return std::wcscmp(m_text, static_cast<const TextRequest&>(other).m_text) == 0;
    }
    // Uses the same comparison as IsEqual, so that two texts are equal exactly when neither is
    // less than the other.
    bool IsLessThan(const IConstraintMsgRequest& other) const override {
        return std::wcscmp(m_text, static_cast<const TextRequest&>(other).m_text) < 0;
    }

private:
    // Neither owned nor copied: the text must outlive the request, as the string literals behind
    // the header's constants do.
    const wchar_t* m_text;
};

/// Shows each text once, a line for each, in the order of the rules.
class TextGenerator final : public IConstraintMsgGenerator {
public:
    TextGenerator() noexcept : IConstraintMsgGenerator(kInformation) {}

    void GenerateMsg(CXString& text, const Requests& requests) const override {
        for (const OrvSharedPtr<IConstraintMsgRequest>& request : requests) {
            const wchar_t* line = static_cast<const TextRequest&>(*request).GetText();
            // The search covers all the text gathered so far: for the requests A, B, A the third
            // is found and skipped, which leaves two lines.
            if (text.Find(line) != CXString::kNotFound) {
                continue;
            }
            // The break goes in front of a line, so the text does not end with an empty one.
            if (!text.IsEmpty()) {
                text += L"\n";
            }
            text += line;
        }
    }
    /// The printer has one generator: any two are alike.
    bool IsEqual(const IConstraintMsgGenerator& /*other*/) const override { return true; }
    bool IsLessThan(const IConstraintMsgGenerator& /*other*/) const override { return false; }
};

// [snippet explained]
ConstraintMkIIOptions Explained(ConstraintMkIIOptions options, const wchar_t* text) {
    // Changes its own copy of the options, so a caller can pass a bare constraint type and get
    // back options with the text attached.
    options.SetConstraintMsgRequest(MakeShared<TextRequest>(text));
    return options;
}

void Add(IConstraintsIntegratorMkII& rules, const Condition& trigger, const Condition& target,
         const ConstraintMkIIOptions& options) {
    rules.AddConstraintDefinition(MakeShared<ConstraintMkIIDefinition>(trigger, target, options));
}
// [end snippet explained]

}  // namespace

// [snippet rules-in-code]
void AddOfficePrinterRules(IConstraintsIntegratorMkII& rules) {
    rules.RegisterConstraintMsgGenerator(MakeShared<TextGenerator>());
    const ConstrainableFeature mediaType(kMediaType);

    // Not equal to a set means equal to none of its members, which leaves one-sided printing open.
    Add(rules, Condition(mediaType, EQUAL_TO, ValSet{VAL_MEDIA_TYPE_LABELS, VAL_MEDIA_TYPE_ENVELOPE}),
        Condition(FEAT_SIDES_IMAGED, NOT_EQUAL_TO,
                  ValSet{VAL_SIDES_TWO_SIDED_FLIP_LONG_EDGE, VAL_SIDES_TWO_SIDED_FLIP_SHORT_EDGE}),
        Explained(ConstraintMkIIOptions::CT_INTERATTRIBUTE_RESTRICTION, kOneSidedOnlyMessage));
    // The target lists the bins that are allowed, so the automatic bin is ruled out without being
    // named.
    Add(rules, Condition(mediaType, EQUAL_TO, VAL_MEDIA_TYPE_ENVELOPE),
        Condition(FEAT_OUTPUT_DESTINATION, EQUAL_TO, ValSet{VAL_OUTPUT_BIN_TOP, VAL_OUTPUT_BIN_FINISHER}),
        Explained(ConstraintMkIIOptions::CT_INTERATTRIBUTE_RESTRICTION, kEnvelopeBinsMessage));
    Add(rules, Condition(mediaType, EQUAL_TO, VAL_MEDIA_TYPE_BOND),
        Condition(ConstrainableFeature(kMediaColor), EQUAL_TO, VAL_MEDIA_COLOR_WHITE),
        ConstraintMkIIOptions::CT_INTERATTRIBUTE_PREFERENCE);
}
// [end snippet rules-in-code]

}  // namespace orvane::example
