/*
 * Collects the parts of one condition of a constraint document and makes a Condition of them. A
 * reader fills the members, and the value syntax it leaves there decides which operand Build uses;
 * without a syntax, the operation keyword and the media-size members decide. The making methods
 * share one order: the subject first, then GetComparisonEnum, which may add to the values or
 * options, and then the condition that takes these. Reset has to come between two conditions,
 * because values, contexts and options accumulate.
 */
#include "orvane/ConstraintEngine/Xml/ConditionBuilder.h"

#include <memory>
#include <string_view>
#include <type_traits>
#include <utility>

#include "ConstraintEngine/Xml/XmlConstraintFailures.h"
#include "orvane/ConstraintEngine/Conditions/ContextSet.h"
#include "orvane/ConstraintEngine/Conditions/FeatureRelationCondition.h"
#include "orvane/ConstraintEngine/Conditions/MediaSizeRangeCondition.h"
#include "orvane/ConstraintEngine/Conditions/MediaSizeTypeCondition.h"
#include "orvane/ConstraintEngine/Conditions/ValSet.h"
#include "orvane/Dictionaries/FeatureDictionaryEntry.h"
#include "orvane/Identifiers/CapabilityId.h"

namespace orvane {
namespace {

/// What an operation keyword does to the builder besides choosing the comparison.
enum class Unspecified { kUntouched, kSatisfies, kMustBeSpecified };

// One row of the table that GetComparisonEnum searches by exact keyword.
struct Operation {
    std::wstring_view keyword;
    tagComparisonEnum comparison;
    // Rows that leave this out, such as "less-than", change nothing in the builder.
    Unspecified unspecified = Unspecified::kUntouched;
};

// "absent" and "present" map to plain equality and inequality; they get their meaning from Build,
// which compares with VAL_UNSPECIFIED when no operand was read.
constexpr Operation kOperations[] = {
    {L"equal-to", EQUAL_TO},
    {L"not-equal-to", NOT_EQUAL_TO},
    {L"absent-or-equal-to", EQUAL_TO, Unspecified::kSatisfies},
    {L"present-and-not-equal-to", NOT_EQUAL_TO, Unspecified::kMustBeSpecified},
    {L"less-than", LESS_THAN},
    {L"greater-than", GREATER_THAN},
    {L"less-than-or-equal-to", LESS_THAN_OR_EQUAL_TO},
    {L"greater-than-or-equal-to", GREATER_THAN_OR_EQUAL_TO},
    {L"equal-to-inverse-of", EQUAL_TO_INVERSE_OF},
    {L"not-equal-to-inverse-of", NOT_EQUAL_TO_INVERSE_OF},
    {L"contains", CONTAINS},
    {L"does-not-contain", DOES_NOT_CONTAIN},
    {L"absent", EQUAL_TO},
    {L"present", NOT_EQUAL_TO},
};

/// The operations that compare with "no value" when no operand is given.
constexpr std::wstring_view kAbsent = L"absent";
constexpr std::wstring_view kPresent = L"present";

// Pairs the text of a ui-state element with the behavior that ApplyUiStates merges into the
// constraint options.
struct UiState {
    std::wstring_view keyword;
    ConstraintMkIIOptions::DisableBehaviorEnum behavior;
};

constexpr UiState kUiStates[] = {
    {L"disable-controls", ConstraintMkIIOptions::DBE_DISABLE_CONTROLS},
    {L"disable-nothing", ConstraintMkIIOptions::DBE_DISABLE_NOTHING},
    {L"hide-controls", ConstraintMkIIOptions::DBE_DISABLE_CONTROLS_AND_HIDE},
    {L"clear-and-disable-controls", ConstraintMkIIOptions::DBE_DISABLE_CONTROLS_AND_CLEAR},
    {L"disable-all-values", ConstraintMkIIOptions::DBE_DISABLE_VALUES_ONLY},
};

// For features of these syntaxes a single keyword still has to be compared as a set, so
// MakeKeywordCondition asks this before it takes the short form.
bool HoldsSetsOfValues(SemtraSyntax::SemtraSyntaxEnum syntax) {
    return syntax == SemtraSyntax::ESEMTRA_1SETOF_KEYWORD || syntax == SemtraSyntax::ESEMTRA_1SETOF_ENUM;
}

// The media-size bounds are kept as whole numbers of kDocumentUnits and become lengths just here.
Dimension DocumentLength(std::int32_t value) {
    return Dimension(static_cast<double>(value), ConditionBuilder::kDocumentUnits);
}

/// The media-size handlers compare the sizes that the capabilities offer as the feature's options, so a feature
/// without options would have them ask for a capability that does not exist. Without a feature, the parser reports
/// the missing one.
void RequireMediaSizeOptions(const FeatureId& feature) {
    if (feature.GetFeatureEnum() != FEAT_ANY &&
        !CapabilityId::DoesCapabilityIdExist(feature, CAPTYPE_SUPPORTED_VALUES)) {
        xml_constraints::Fail("Error parsing constraint file:  media sizes for a feature without options: %s",
                              feature.GetAsSemtraString());
    }
}

/// Copying an empty text into one, unlike moving one in, keeps the room of the text before.
const CXString kNoText;
/// The range of lengths of a builder as made.
const RangeOfDimension kNoDimensionRange{Dimension(0.0, Dimension::kMillimetres),
                                         Dimension(0.0, Dimension::kMillimetres)};

}  // namespace

// Gives one shared object per feature enum, made at the first request. The object is held by
// pointer, so the reference does not depend on where the table keeps its slots; it lasts as long
// as the entry does.
const ConstrainableFeature& JobLevelFeatures::Of(const FeatureId& feature) {
    if (const auto* known = m_byFeature.Find(feature.GetFeatureEnum()); known != nullptr && *known != nullptr) {
        return **known;
    }
    // The slot exists before the object does. Should the construction raise, a null pointer stays
    // in the table, which is why the look-up above tests the pointer as well as the slot.
    std::unique_ptr<ConstrainableFeature>& made = m_byFeature[feature.GetFeatureEnum()];
    made = std::make_unique<ConstrainableFeature>(feature);
    return *made;
}

// Brings the builder back to its state before any element was read, so that it can serve the next
// condition. The shared features and the two media-size handlers are left alone, since they belong
// to the builder's surroundings and not to one condition.
void ConditionBuilder::Reset() {
    m_feature = FeatureId();
    m_featureEntry = nullptr;
    m_contexts.clear();
    m_operation = kNoText;
    m_uiStates.clear();
    // Build relies on this value: it considers "absent", "present" and the media-size members just
    // when no value has set a syntax.
    m_valueSyntax = kNoSyntax;
    m_values.clear();
    m_integerValue = 0;
    m_booleanValue = true;
    m_dimensionValue = Dimension();
    m_integerRange = RangeOfInteger(0, 0);
    m_dimensionRange = kNoDimensionRange;
    m_textValue = kNoText;
    m_otherFeature = FeatureId();
    m_otherContexts.clear();
    m_pageSizeTypes.clear();
    m_minX = 0;
    m_maxX = 0;
    m_minY = 0;
    m_maxY = 0;
    // Most elements set no option, and plain options are left as they are: making them afresh clears every member,
    // which costs more than asking. Else they are made afresh in place, which costs less than assigning empty
    // options; making them cannot fail, so they are never left destroyed.
    static_assert(std::is_nothrow_default_constructible_v<ConditionOptions>);
    if (!m_conditionOptions.IsPlain()) {
        std::destroy_at(&m_conditionOptions);
        std::construct_at(&m_conditionOptions);
    }
}

// The keyword is not checked here; one that is missing from the table is later treated as
// EQUAL_TO.
void ConditionBuilder::SetOperation(std::wstring_view keyword) {
    m_operation = kNoText;
    m_operation += keyword;
}

// Options are merged and not replaced, so those of several attributes and that of the operation
// keyword add up until Reset.
void ConditionBuilder::AddConditionOptions(const ConditionOptions& options) {
    m_conditionOptions = m_conditionOptions | options;
}

// Besides choosing the comparison, this may change m_values or m_conditionOptions, so call it
// before reading either, and once per condition: a second call would append VAL_UNSPECIFIED again.
// An unknown or empty keyword gives EQUAL_TO.
tagComparisonEnum ConditionBuilder::GetComparisonEnum() {
    for (const Operation& operation : kOperations) {
        if (m_operation.View() != operation.keyword) {
            continue;
        }
        if (operation.unspecified == Unspecified::kUntouched) {
            return operation.comparison;
        }
        // Keywords can carry "no value" as one more member of the set: "absent-or-equal-to" with
        // the value A becomes EQUAL_TO over A and VAL_UNSPECIFIED. Numbers, texts and ranges have
        // no such member, so for them an option expresses it.
        if (m_valueSyntax == SemtraSyntax::ESEMTRA_KEYWORD) {
            m_values.push_back(VAL_UNSPECIFIED);
        } else {
            AddConditionOptions(operation.unspecified == Unspecified::kSatisfies
                                    ? ConditionOptions(ConditionOptions::OR_VALUE_IS_UNSPECIFIED)
                                    : ConditionOptions(ConditionOptions::AND_VALUE_IS_NOT_UNSPECIFIED));
        }
        return operation.comparison;
    }
    return EQUAL_TO;
}

// Without contexts the feature stands alone; otherwise the contexts go into a new set that the
// subject includes.
ConstrainableFeature ConditionBuilder::MakeConstrainableFeature(const FeatureId& feature,
                                                                const std::vector<SettingIdentifier>& contexts) {
    if (contexts.empty()) {
        return ConstrainableFeature(feature);
    }
    auto set = MakeShared<ContextSet>();
    for (const SettingIdentifier& context : contexts) {
        set->Add(context);
    }
    return ConstrainableFeature(feature, std::move(set), SET_INCLUDE);
}

SemtraSyntax::SemtraSyntaxEnum ConditionBuilder::GetFeatureSyntax() const {
    // The entry kept from reading is used just if it still belongs to m_feature, as the two
    // members can be set separately; otherwise the dictionary is asked.
    const bool found = m_featureEntry != nullptr && m_featureEntry->GetFeatureEnum() == m_feature.GetFeatureEnum();
    const FeatureDictionaryEntry& entry = found ? *m_featureEntry : m_feature.GetFeatureDictionaryEntry();
    return entry.GetProperties().semtraSyntax.GetSyntaxEnum();
}

// Shared objects carry no contexts, so they serve only a subject without any. The result is a copy
// in either case.
ConstrainableFeature ConditionBuilder::MakeSubject(const FeatureId& feature,
                                                   const std::vector<SettingIdentifier>& contexts) const {
    if (contexts.empty() && m_sharedFeatures != nullptr) {
        return m_sharedFeatures->Of(feature);
    }
    return MakeConstrainableFeature(feature, contexts);
}

void ConditionBuilder::BuildCondition(OrvSharedPtr<Condition>& condition) {
    // Cleared first, so that the caller holds no earlier condition if Build raises. Null
    // afterwards means that the parts gave no condition.
    condition = nullptr;
    Condition built = Build();
    if (!built.IsEmpty()) {
        condition = MakeShared<Condition>(std::move(built));
    }
}

Condition ConditionBuilder::Build() {
    // The operand comes by reference and the options are read after GetComparisonEnum, so an
    // option that the keyword adds reaches the condition.
    const auto build = [&](const auto& operand) {
        const ConstrainableFeature feature = MakeSubject(m_feature, m_contexts);
        const tagComparisonEnum comparison = GetComparisonEnum();
        return Condition(feature, comparison, operand, m_conditionOptions);
    };
    switch (m_valueSyntax) {
        case SemtraSyntax::ESEMTRA_INTEGER: return build(m_integerValue);
        case SemtraSyntax::ESEMTRA_BOOLEAN: return build(m_booleanValue);
        case SemtraSyntax::ESEMTRA_KEYWORD: return MakeKeywordCondition();
        case SemtraSyntax::ESEMTRA_TEXT: return build(m_textValue);
        case SemtraSyntax::ESEMTRA_RANGE: return build(m_integerRange);
        case SemtraSyntax::ESEMTRA_DIMENSION: return build(m_dimensionValue);
        case SemtraSyntax::ESEMTRA_RANGEOFDIMENSION: return build(m_dimensionRange);
        case SemtraSyntax::ESEMTRA_COLLECTION: return MakeFeatureRelationCondition();
        case kNoSyntax: break;
        // A syntax that has no operand here gives an empty condition, which BuildCondition turns
        // into null.
        default: return {};
    }
    if (m_operation.View() == kAbsent || m_operation.View() == kPresent) {
        return build(VAL_UNSPECIFIED);
    }
    // Four zeros count as no range given. A single bound such as m_maxX = 2100 is enough to
    // compare ranges, and a range takes precedence over page-size types.
    const bool comparesRanges = m_minX != 0 || m_maxX != 0 || m_minY != 0 || m_maxY != 0;
    if (comparesRanges || !m_pageSizeTypes.empty()) {
        RequireMediaSizeOptions(m_feature);
    }
    if (comparesRanges) {
        return MakeMediaSizeRangeCondition();
    }
    if (!m_pageSizeTypes.empty()) {
        return MakeMediaSizeTypeCondition();
    }
    return {};
}

// Unknown texts are passed over: "not-restricted", which the parser stores as a state, is not in
// the table and so adds no behavior.
void ConditionBuilder::ApplyUiStates(ConstraintMkIIOptions& options) const {
    for (const CXString& state : m_uiStates) {
        for (const UiState& known : kUiStates) {
            if (state.View() == known.keyword) {
                options = options | ConstraintMkIIOptions(known.behavior);
            }
        }
    }
}

// Unlike BuildCondition, this and the other builders for one kind return a condition object
// without testing whether it is empty.
OrvSharedPtr<Condition> ConditionBuilder::BuildKeywordCondition() {
    return MakeShared<Condition>(MakeKeywordCondition());
}

Condition ConditionBuilder::MakeKeywordCondition() {
    const ConstrainableFeature feature = MakeSubject(m_feature, m_contexts);
    const tagComparisonEnum comparison = GetComparisonEnum();
    // The size counts only after GetComparisonEnum: "present-and-not-equal-to" with one value has
    // two by now and takes the set below. No values at all give an empty set.
    if (m_values.size() == 1 && !HoldsSetsOfValues(GetFeatureSyntax())) {
        return Condition(feature, comparison, m_values.front(), m_conditionOptions);
    }
    ValSet values;
    for (const tagValueEnum value : m_values) {
        values.Add(value);
    }
    return Condition(feature, comparison, values, m_conditionOptions);
}

OrvSharedPtr<Condition> ConditionBuilder::BuildFeatureRelationCondition() {
    return MakeShared<Condition>(MakeFeatureRelationCondition());
}

// Both sides are subjects with contexts of their own; the right one comes from the attribute
// element inside the operation.
Condition ConditionBuilder::MakeFeatureRelationCondition() {
    const ConstrainableFeature left = MakeSubject(m_feature, m_contexts);
    const tagComparisonEnum comparison = GetComparisonEnum();
    const ConstrainableFeature right = MakeSubject(m_otherFeature, m_otherContexts);
    return Condition(OrvSharedPtr<IConditionMkII>(
        MakeShared<FeatureRelationCondition>(left, comparison, right, m_conditionOptions)));
}

OrvSharedPtr<Condition> ConditionBuilder::BuildMediaSizeRangeCondition() {
    return MakeShared<Condition>(MakeMediaSizeRangeCondition());
}

Condition ConditionBuilder::MakeMediaSizeRangeCondition() {
    const ConstrainableFeature feature = MakeSubject(m_feature, m_contexts);
    const tagComparisonEnum comparison = GetComparisonEnum();
    const MediaSizeRangeCondition condition(feature, comparison, DocumentLength(m_minX), DocumentLength(m_maxX),
                                            DocumentLength(m_minY), DocumentLength(m_maxY), m_rangeHandler,
                                            m_conditionOptions);
    // The local object ends with this call, so the condition is given a clone.
    return Condition(condition.Clone());
}

OrvSharedPtr<Condition> ConditionBuilder::BuildMediaSizeTypeCondition() {
    return MakeShared<Condition>(MakeMediaSizeTypeCondition());
}

Condition ConditionBuilder::MakeMediaSizeTypeCondition() {
    const ConstrainableFeature feature = MakeSubject(m_feature, m_contexts);
    const tagComparisonEnum comparison = GetComparisonEnum();
    // The types as read are expanded before the comparison sees them, so m_pageSizeTypes itself
    // stays as the document gave it.
    const MediaSizeTypeCondition condition(feature, comparison,
                                           MediaSizeTypeCondition::ExpandPageSizeTypes(m_pageSizeTypes), m_typeHandler,
                                           m_conditionOptions);
    return Condition(condition.Clone());
}

}  // namespace orvane
