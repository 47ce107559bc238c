#pragma once

#include <optional>
#include <type_traits>
#include <utility>

#include "orvane/Attributes/ScalarValues.h"
#include "orvane/ConstraintEngine/FeatureState/ValueBaseFeatureInfo.h"
#include "orvane/Platform/ByteBuffer.h"
#include "orvane/Platform/CXString.h"
#include "orvane/Platform/Export.h"
#include "orvane/Platform/UtcTime.h"

namespace orvane {

/// What sets the simple kinds apart: the value class, the kind, and whether "an empty value" is worth trying.
struct BooleanStateTraits {
    using ValueClass = BooleanValue;
    static constexpr FeatureInfoKindEnum kKind = FEATURE_INFO_BOOLEAN;
    static constexpr bool kTriesEmptyValue = false;
};
struct BytesStateTraits {
    using ValueClass = BytesValue;
    static constexpr FeatureInfoKindEnum kKind = FEATURE_INFO_BYTES;
    static constexpr bool kTriesEmptyValue = true;
};
struct DateTimeStateTraits {
    using ValueClass = DateTimeValue;
    static constexpr FeatureInfoKindEnum kKind = FEATURE_INFO_DATE_TIME;
    static constexpr bool kTriesEmptyValue = false;
};
struct StringStateTraits {
    using ValueClass = StringValue;
    static constexpr FeatureInfoKindEnum kKind = FEATURE_INFO_STRING;
    static constexpr bool kTriesEmptyValue = true;
};

/// The state of a feature of one of the simple kinds: the kind's value cached in its own type, the comparison of two
/// such values (EQUAL_TO and NOT_EQUAL_TO; other comparisons hold), the test against one record map, and the values
/// it offers when every other candidate fails: "unspecified", the empty value where the kind has one, then each
/// default restriction's operand in record order.
///
/// The template is instantiated and exported for the four kinds in the library. A stored value of another kind reads as
/// none, and no value compares as the contents of a value built empty: false, no bytes, the empty text, and for a
/// date-time the present moment. A candidate of another kind is never chosen.
template <typename Traits>
class SimpleValueFeatureInfo : public SimpleValueBaseFeatureInfo {
public:
    using ValueClass = typename Traits::ValueClass;
    using Content = std::remove_cvref_t<decltype(std::declval<const ValueClass&>().GetValue())>;

    SimpleValueFeatureInfo(const SettingIdentifier& setting, ConstraintEngineMkII& engine);

    void ClearCachedCurrentValue() override;
    void InvalidateDependents() override;
    ComparisonResultEnum EvaluateComparison(tagComparisonEnum comparison, const Value& operand,
                                            const ConditionOptions& options) override;
    CandidateTestEnum TestCandidateValue(const Value& candidate, const Value& operand, tagComparisonEnum comparison,
                                         ConditionOptions::TreatmentOfUnspecifiedEnum treatment) override;
    FeaturePriority GetBlockingPriority(const Value& value, const ValueRecords& records) override;
    CandidateTestEnum TryEveryValue(const Value& operand, tagComparisonEnum comparison, const ConditionOptions& options,
                                    Value& chosen, bool includeDefaultRestrictions) override;
    bool IsCurrentValuePreferredByOtherConstraint(const ConstraintMkII* constraint) override;
    bool IsBlockedOnlyByDefaultRestriction(const Value& value) override;
    AttributeValueEnum GetValueSyntax() const override;
    void RecordUnspecifiedPreviousValue() override;

protected:
    /// The current value's content; the empty content when the feature has no value of this kind.
    const Content& GetCachedContent();
    /// Whether the content meets the record.
    bool MeetsRecord(const Content& content, const ValueRecord& record) const;
    /// Some record of the map is not met by the content.
    bool IsBlockedBy(const Content& content, const ValueRecords& records) const;

private:
    std::optional<Content> m_content;
};

extern template class ORVANE_API SimpleValueFeatureInfo<BooleanStateTraits>;
extern template class ORVANE_API SimpleValueFeatureInfo<BytesStateTraits>;
extern template class ORVANE_API SimpleValueFeatureInfo<DateTimeStateTraits>;
extern template class ORVANE_API SimpleValueFeatureInfo<StringStateTraits>;

class ORVANE_API BytesFeatureInfo final : public SimpleValueFeatureInfo<BytesStateTraits> {
public:
    using SimpleValueFeatureInfo::SimpleValueFeatureInfo;
};

class ORVANE_API DateTimeFeatureInfo final : public SimpleValueFeatureInfo<DateTimeStateTraits> {
public:
    using SimpleValueFeatureInfo::SimpleValueFeatureInfo;
};

class ORVANE_API StringFeatureInfo final : public SimpleValueFeatureInfo<StringStateTraits> {
public:
    using SimpleValueFeatureInfo::SimpleValueFeatureInfo;
};

}  // namespace orvane
