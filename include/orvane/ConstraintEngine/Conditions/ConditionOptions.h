#pragma once

#include <concepts>
#include <cstdint>
#include <memory>

#include "orvane/Attributes/AttributeValue.h"
#include "orvane/Identifiers/ValueEnum.h"
#include "orvane/Identifiers/ValueId.h"
#include "orvane/Platform/CXString.h"
#include "orvane/Platform/Dimension.h"
#include "orvane/Platform/Export.h"
#include "orvane/Support/OrvSharedPtr.h"

namespace orvane {

class ValSet;

/// The optional treatments of one condition: a value to try first when its feature must change, how an unspecified
/// value counts, whether a special page without a value borrows the job's, what an unsupported feature or value
/// means, and which side of a feature relation gives way.
///
/// Every option may be absent and then reads as its default through the `GetInterpreted...` getters; the plain getters
/// show whether it is present. Copies share the stored values, which are never changed in place: the one setter
/// replaces its value. Values outside an enumeration are stored and passed on as they are.
class ORVANE_API ConditionOptions {
public:
    enum TreatmentOfUnspecifiedEnum : std::int32_t {
        /// An unspecified value satisfies the condition as well.
        OR_VALUE_IS_UNSPECIFIED = 0,
        /// The value must be specified, too. The default.
        AND_VALUE_IS_NOT_UNSPECIFIED = 1,
    };
    enum TreatmentOfUnspecifiedInSpecialPagesEnum : std::int32_t {
        /// A special page without a value of its own is judged by the job's value. The default.
        USE_JOB_LEVEL_VALUE = 0,
        USE_UNSPECIFIED = 1,
    };
    enum TreatmentOfUnsupportedFeatureEnum : std::int32_t {
        /// The default: the condition cannot be executed.
        CONDITION_INVALID_IF_FEATURE_UNSUPPORTED = 0,
        CONDITION_TRUE_IF_FEATURE_UNSUPPORTED = 1,
        CONDITION_FALSE_IF_FEATURE_UNSUPPORTED = 2,
    };
    enum TreatmentIfOnlyInvolvesUnsupportedValuesEnum : std::int32_t {
        CONDITION_INVALID_IF_ALL_VALUES_UNSUPPORTED = 0,
        CONDITION_TRUE_IF_ALL_VALUES_UNSUPPORTED = 1,
        CONDITION_FALSE_IF_ALL_VALUES_UNSUPPORTED = 2,
    };
    enum FeatureRelationBehaviorEnum : std::int32_t {
        FEATURE_RELATION_SET_LOWEST_PRIORITY_FEATURE = 0,
        FEATURE_RELATION_PREFER_SET_LEFT_FEATURE = 1,
        FEATURE_RELATION_ONLY_SET_LEFT_FEATURE = 2,
    };
    /// Passed through for the host; the engine only stores, copies and reports it.
    enum TreatmentOfMixedSizeValueEnum : std::int32_t {
        MIXED_SIZE_VALUE_DEFAULT = 1,
    };

    ConditionOptions() = default;
    virtual ~ConditionOptions();

    // One constructor per kind of preferred alternate value, each leaving every other option absent.
    explicit ConditionOptions(tagValueEnum value);
    explicit ConditionOptions(const ValueId& value);
    /// A specified list holding one option per member, in the set's order.
    explicit ConditionOptions(const ValSet& values);
    explicit ConditionOptions(std::int32_t value);
    explicit ConditionOptions(const Dimension& value);
    explicit ConditionOptions(const CXString& value);
    /// Text, so that a literal never becomes the boolean.
    explicit ConditionOptions(const wchar_t* value) : ConditionOptions(CXString(value)) {}
    /// Takes exactly a bool: no pointer or number turns into one here.
    template <std::same_as<bool> Bool>
    explicit ConditionOptions(Bool value) : ConditionOptions(BooleanAlternate{value}) {}

    // One constructor per enumeration, setting that option alone.
    ConditionOptions(TreatmentOfUnspecifiedEnum treatment);
    ConditionOptions(TreatmentOfUnspecifiedInSpecialPagesEnum treatment);
    ConditionOptions(TreatmentOfUnsupportedFeatureEnum treatment);
    ConditionOptions(TreatmentIfOnlyInvolvesUnsupportedValuesEnum treatment);
    ConditionOptions(FeatureRelationBehaviorEnum behavior);
    ConditionOptions(TreatmentOfMixedSizeValueEnum treatment);

    ConditionOptions(const ConditionOptions&) = default;
    ConditionOptions& operator=(const ConditionOptions&) = default;

    /// A new object sharing every stored value.
    virtual std::unique_ptr<ConditionOptions> Clone() const;
    /// Options equal to these that last as long as the process, when these hold nothing or only a treatment of
    /// unspecified, else null: one object for each such case, shared by every thread through a pointer without a
    /// count, and never changed.
    static OrvSharedPtr<ConditionOptions> FindLasting(const ConditionOptions& options);
    /// The lasting options that hold nothing but this treatment of unspecified; null for a treatment without them.
    static OrvSharedPtr<ConditionOptions> FindLasting(TreatmentOfUnspecifiedEnum treatment);

    virtual OrvSharedPtr<const AttributeValue> GetPreferredAlternateValue() const { return m_preferredAlternate; }

    // The stored value, or the default when absent.
    TreatmentOfUnspecifiedEnum GetInterpretedTreatmentOfUnspecified() const noexcept;
    TreatmentOfUnspecifiedInSpecialPagesEnum GetInterpretedTreatmentOfUnspecifiedInSpecialPages() const noexcept;
    TreatmentOfUnsupportedFeatureEnum GetInterpretedTreatmentOfUnsupportedFeature() const noexcept;
    TreatmentIfOnlyInvolvesUnsupportedValuesEnum GetInterpretedTreatmentIfOnlyInvolvesUnsupportedValues()
        const noexcept;
    FeatureRelationBehaviorEnum GetInterpretedFeatureRelationBehavior() const noexcept;
    TreatmentOfMixedSizeValueEnum GetInterpretedTreatmentOfMixedSizeValueEnum() const noexcept;

    // The stored value itself: empty when absent.
    const OrvSharedPtr<TreatmentOfUnspecifiedEnum>& GetTreatmentOfUnspecified() const noexcept { return m_unspecified; }
    const OrvSharedPtr<TreatmentOfUnspecifiedInSpecialPagesEnum>& GetTreatmentOfUnspecifiedInSpecialPages()
        const noexcept {
        return m_unspecifiedInSpecialPages;
    }
    const OrvSharedPtr<TreatmentOfUnsupportedFeatureEnum>& GetTreatmentOfUnsupportedFeature() const noexcept {
        return m_unsupportedFeature;
    }
    const OrvSharedPtr<TreatmentIfOnlyInvolvesUnsupportedValuesEnum>& GetTreatmentIfOnlyInvolvesUnsupportedValues()
        const noexcept {
        return m_onlyUnsupportedValues;
    }
    const OrvSharedPtr<FeatureRelationBehaviorEnum>& GetFeatureRelationBehavior() const noexcept {
        return m_featureRelation;
    }
    const OrvSharedPtr<TreatmentOfMixedSizeValueEnum>& GetTreatmentMixedSizeValueEnum() const noexcept {
        return m_mixedSize;
    }

    /// Replaces the stored treatment of unspecified; the conditions use it while they specialise.
    void SetTreatmentOfUnspecifiedEnum(TreatmentOfUnspecifiedEnum treatment);

    /// Each option is this one's when present, else the other's; present results are fresh copies. The mixed-size
    /// treatment is carried by neither side.
    ConditionOptions operator|(const ConditionOptions& other) const;
    /// Whether it sets nothing at all, as options are made.
    bool IsPlain() const noexcept;
    /// Compares the alternate values (when both have one) and the first three treatments; the others, and an
    /// alternate value present on one side only, do not count, so that a removal read from a document matches a
    /// rule built in code.
    bool operator==(const ConditionOptions& other) const;
    /// The alternate values, then the first three treatments as signed numbers; an absent option sorts before a
    /// present one.
    bool operator<(const ConditionOptions& other) const;

    /// "Opts: " and the present options' names each followed by ", "; empty when none is shown.
    CXString GetDumpDisplayString(bool verbose) const;
    void Dump() const {}

    static CXString GetDebugDisplayString(TreatmentOfUnspecifiedEnum treatment);
    static CXString GetDebugDisplayString(TreatmentOfUnspecifiedInSpecialPagesEnum treatment);
    static CXString GetDebugDisplayString(TreatmentOfUnsupportedFeatureEnum treatment);
    static CXString GetDebugDisplayString(TreatmentIfOnlyInvolvesUnsupportedValuesEnum treatment);
    static CXString GetDebugDisplayString(FeatureRelationBehaviorEnum behavior);

private:
    struct BooleanAlternate {
        bool value;
    };
    explicit ConditionOptions(BooleanAlternate value);

    OrvSharedPtr<const AttributeValue> m_preferredAlternate;
    OrvSharedPtr<TreatmentOfUnspecifiedEnum> m_unspecified;
    OrvSharedPtr<TreatmentOfUnspecifiedInSpecialPagesEnum> m_unspecifiedInSpecialPages;
    OrvSharedPtr<TreatmentOfUnsupportedFeatureEnum> m_unsupportedFeature;
    OrvSharedPtr<TreatmentIfOnlyInvolvesUnsupportedValuesEnum> m_onlyUnsupportedValues;
    OrvSharedPtr<FeatureRelationBehaviorEnum> m_featureRelation;
    OrvSharedPtr<TreatmentOfMixedSizeValueEnum> m_mixedSize;
};

}  // namespace orvane
