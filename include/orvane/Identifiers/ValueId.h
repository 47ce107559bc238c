#pragma once

#include <compare>
#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include "orvane/Identifiers/AttributeId.h"
#include "orvane/Identifiers/AttributeValueEnum.h"
#include "orvane/Identifiers/FeatureId.h"
#include "orvane/Identifiers/ValueEnum.h"
#include "orvane/Support/Pooled.h"

namespace orvane {

class ValueDictionary;
class ValueDictionaryEntry;

/// Names one value of an option feature by its number. `VAL_UNSPECIFIED` is the default and the wildcard.
///
/// Any number can be held, compared and hashed. Everything else is read from the calling thread's dictionary, and
/// raises `CPExceptionUnknownKeyRequest` when the value is not there. A keyword is unique only within a feature.
class ORVANE_API ValueId final : public AttributeId, public Pooled<ValueId> {
public:
    static constexpr AttributeIdEnum kKind = AttributeIdEnum::kValue;

    ValueId() noexcept : ValueId(VAL_UNSPECIFIED) {}
    ValueId(tagValueEnum value) noexcept : AttributeId(kKind), m_value(value) {}
    /// The value that the feature owns under this keyword.
    ValueId(const FeatureId& feature, const CXString& keyword);

    void swap(ValueId& other) noexcept { std::swap(m_value, other.m_value); }
    void swap(ValueId&& other) noexcept { swap(other); }

    // The number.

    tagValueEnum GetValueEnum() const noexcept { return m_value; }

    friend bool operator==(const ValueId& a, const ValueId& b) noexcept { return a.m_value == b.m_value; }
    friend std::strong_ordering operator<=>(const ValueId& a, const ValueId& b) noexcept {
        return a.m_value <=> b.m_value;
    }

    bool IsDynamicallyGeneratedAttributeId() const noexcept override { return m_value >= VAL_FIRST_DYNAMIC_ENUM_VALUE; }
    bool IsWildcard() const noexcept override { return m_value == VAL_UNSPECIFIED; }

    bool IsEqual(const AttributeId& other) const noexcept override { return Equals(*this, other); }
    bool IsEqualWithWildcards(const AttributeId& other) const noexcept override {
        return MatchesEitherWay(*this, other);
    }
    bool IsEqualWithWildcardsOnlyOnRight(const AttributeId& other) const noexcept override {
        return MatchesPattern(*this, other);
    }
    bool LessThan(const AttributeId& other) const noexcept override { return OrdersBefore(*this, other); }

    static constexpr std::uint32_t GetValueForChecksumStatic(tagValueEnum value) noexcept {
        return static_cast<std::uint32_t>(value);
    }
    std::uint32_t GetValueForChecksum() const noexcept override { return GetValueForChecksumStatic(m_value); }

    std::unique_ptr<AttributeId> Clone() const override;
    OrvSharedPtr<const AttributeId> CloneShared() const override;

    // Looking values up.

    static bool DoesValueIdExist(tagValueEnum value);
    static bool DoesValueIdExist(const FeatureId& feature, const CXString& keyword);

    /// The feature's value with this keyword. A keyword that is new to an option feature defines a value; for any
    /// other feature it raises. A display string, when one is given, replaces the value's own.
    static ValueId GetValueIdForStringValueHelper(const FeatureId& feature, const CXString& keyword,
                                                  const CXString* displayString);
    static ValueId GetValueIdForStringValue(const FeatureId& feature, const CXString& keyword) {
        return GetValueIdForStringValueHelper(feature, keyword, nullptr);
    }
    static ValueId GetValueIdForStringValue(const FeatureId& feature, const CXString& keyword,
                                            const CXString& displayString) {
        return GetValueIdForStringValueHelper(feature, keyword, &displayString);
    }

    /// The calling thread's dictionary, built on first use.
    static ValueDictionary& GetValueDictionaryInstance();
    const ValueDictionaryEntry& GetValueDictionaryEntry() const;

    // What the dictionary says.

    AttributeValueEnum GetSyntax() const;
    /// The keyword.
    const CXString& GetValueName() const;
    /// The keyword, but empty for `VAL_UNSPECIFIED`.
    CXString GetAsSemtraString() const override;
    const CXString& GetDisplayString() const;
    void ChangeAssociatedDisplayString(const CXString& displayString) const;

    /// The features that own the value.
    const FeatureIdList& GetAssociatedFeatures() const;
    bool IsAssociatedWithThisFeature(const FeatureId& feature) const;
    /// True when `FEAT_ANY` owns the value, so that it belongs to every feature.
    bool IsAssociatedWithAnyFeature() const { return IsAssociatedWithThisFeature(FEAT_ANY); }

    // Defining values at run time.

    /// Defines a value, for the calling thread, of the feature and of all that share its values.
    ///
    /// `VAL_UNSPECIFIED` asks for a generated number, which no other thread is given; a null display string for the
    /// keyword. A keyword that one of the owners has, or a requested number that is taken, raises
    /// `CPExceptionDuplicateDictionaryIndexEntry` and defines nothing.
    static ValueId CreateNewValueHelper(const FeatureId& feature, const CXString& keyword,
                                        const CXString* displayString, tagValueEnum requested);
    static ValueId CreateNewValue(const FeatureId& feature, const CXString& keyword,
                                  tagValueEnum requested = VAL_UNSPECIFIED) {
        return CreateNewValueHelper(feature, keyword, nullptr, requested);
    }
    static ValueId CreateNewValue(const FeatureId& feature, const CXString& keyword, const CXString& displayString,
                                  tagValueEnum requested = VAL_UNSPECIFIED) {
        return CreateNewValueHelper(feature, keyword, &displayString, requested);
    }

    /// Makes each feature an owner of the other's values. When the two own different values under one keyword, raises
    /// `CPExceptionDuplicateDictionaryIndexEntry` and changes nothing.
    static void ShareValuesBetweenTheseFeatures(const FeatureId& first, const FeatureId& second);

    // Texts for logs and dumps.

    /// The enumerator's name, such as "VAL_COLLATED"; empty for a number without one. The flags have no effect.
    static const CXString& GetValueEnumString(tagValueEnum value, bool = true);
    const CXString& GetValueEnumString(bool = true) const { return GetValueEnumString(m_value); }

    /// "VAL_COLLATED"; verbose, "collated (VAL_COLLATED)". A generated value shows its keyword.
    CXString GetDumpDisplayString(bool verbose) const override;
    static CXString GetSemtraDisplayStringForValueList(const std::vector<ValueId>& values);
    static CXString GetVectorOfValuesDumpDisplayString(const std::vector<ValueId>& values);

private:
    static tagValueEnum GenerateUniqueValueEnum();

    tagValueEnum m_value;
};

}  // namespace orvane
