#pragma once

#include <compare>
#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include "orvane/Identifiers/CapabilityTypeEnum.h"
#include "orvane/Identifiers/FeatureId.h"
#include "orvane/Identifiers/SettingId.h"
#include "orvane/Support/Pooled.h"

namespace orvane {

class CapabilityDictionary;
class CapabilityDictionaryEntry;

/// Names one thing that a printer supports for a feature, as a pair of the feature and a capability type. Either part
/// may be a wildcard. Pairs order by feature first.
///
/// Any pair can be held, compared and hashed. Everything else is read from the calling thread's dictionary, and raises
/// `CPExceptionUnknownKeyRequest` when the pair is not there.
class ORVANE_API CapabilityId final : public SettingId, public Pooled<CapabilityId> {
public:
    static constexpr AttributeIdEnum kKind = AttributeIdEnum::kCapability;
    /// A dictionary key is the type times this, plus the feature. Generated feature numbers stay below it.
    static constexpr std::uint32_t kKeysPerType = 0x10000;

    CapabilityId() noexcept : CapabilityId(FEAT_ANY, CAPTYPE_ANY) {}
    CapabilityId(tagFeatureEnum feature, CapabilityTypeEnum type) noexcept
        : SettingId(kKind), m_feature(feature), m_type(type) {}
    /// The capability with this unique name, such as "sides-supported".
    explicit CapabilityId(const CXString& keyword);
    /// The pair that two keywords name, such as "sides" and "values".
    CapabilityId(const CXString& featureKeyword, const CXString& typeKeyword);

    void swap(CapabilityId& other) noexcept { std::swap(*this, other); }
    void swap(CapabilityId&& other) noexcept { swap(other); }

    // The pair.

    tagFeatureEnum GetFeatureEnum() const noexcept override { return m_feature; }
    FeatureId GetFeatureId() const noexcept { return m_feature; }
    CapabilityTypeEnum GetCapabilityTypeEnum() const noexcept { return m_type; }

    friend bool operator==(const CapabilityId& a, const CapabilityId& b) noexcept {
        return a.m_feature == b.m_feature && a.m_type == b.m_type;
    }
    friend std::strong_ordering operator<=>(const CapabilityId& a, const CapabilityId& b) noexcept {
        return a.m_feature != b.m_feature ? a.m_feature <=> b.m_feature : a.m_type <=> b.m_type;
    }

    bool IsDynamicallyGeneratedAttributeId() const noexcept override {
        return GetFeatureId().IsDynamicallyGeneratedAttributeId();
    }
    bool IsWildcard() const noexcept override { return m_feature == FEAT_ANY && m_type == CAPTYPE_ANY; }
    bool ContainsWildcard() const noexcept override { return m_feature == FEAT_ANY || m_type == CAPTYPE_ANY; }

    bool IsEqual(const AttributeId& other) const noexcept override { return Equals(*this, other); }
    bool IsEqualWithWildcards(const AttributeId& other) const noexcept override;
    bool IsEqualWithWildcardsOnlyOnRight(const AttributeId& other) const noexcept override;
    bool LessThan(const AttributeId& other) const noexcept override { return OrdersBefore(*this, other); }

    /// Also the pair's key in the dictionary.
    static constexpr std::uint32_t GetValueForChecksumStatic(tagFeatureEnum feature, CapabilityTypeEnum type) noexcept {
        return static_cast<std::uint32_t>(type) * kKeysPerType + static_cast<std::uint32_t>(feature);
    }
    std::uint32_t GetValueForChecksum() const noexcept override { return GetValueForChecksumStatic(m_feature, m_type); }

    std::unique_ptr<SettingId> CloneSettingId() const override;

    /// The type's keyword, such as "values"; "UNKNOWN!" for the state types, which have none.
    CXString GetCapabilityTypeString() const;
    /// `CAPTYPE_SUPPORTED_FEATURES` for a text that is no type's keyword.
    static CapabilityTypeEnum GetCapabilityTypeFromString(const CXString& keyword);

    // Looking capabilities up.

    static bool DoesCapabilityIdExist(const FeatureId& feature, CapabilityTypeEnum type);
    static bool DoesCapabilityIdExist(const CXString& keyword);
    /// The types that are defined for the feature, in the order of their definition.
    static std::vector<CapabilityTypeEnum> GetCapabilityTypes(tagFeatureEnum feature);

    /// The identifier that the capability's entry holds. It lives as long as the calling thread.
    static const CapabilityId& GetCapabilityIdRef(tagFeatureEnum feature, CapabilityTypeEnum type);
    /// One of a few much-used identifiers that live as long as the calling thread; the supported features of
    /// `FEAT_JOB` for any other pair.
    static const CapabilityId& GetConstantCapabilityId(tagFeatureEnum feature, CapabilityTypeEnum type);

    /// Defines, for the calling thread, the capabilities that the feature's syntax calls for and that it lacks.
    static void EnsureCapabilityIdsExistForFeature(const FeatureId& feature);

    /// The calling thread's dictionary, built on first use.
    static CapabilityDictionary& GetCapabilityDictionaryInstance();

    // What the dictionary says.

    const NestedAttributeId& GetNestedAttributeId() const override;
    const CXString& GetUniqueName() const override;
    AttributeValueEnum GetSyntax() const override;
    SemtraSyntax GetSemtraSyntax() const override;
    SemtraDefinedFlagEnum GetSemtraDefinedFlagEnum() const override;

    AttributeValueEnum GetUniqueSyntax() const override;
    static AttributeValueEnum GetUniqueSyntax(tagFeatureEnum feature, CapabilityTypeEnum type) {
        return CapabilityId(feature, type).GetUniqueSyntax();
    }

    /// True for a capability whose value is a list.
    bool IsListOfValuesParentCapability() const;
    static bool IsListOfValuesParentCapability(tagFeatureEnum feature, CapabilityTypeEnum type) {
        return CapabilityId(feature, type).IsListOfValuesParentCapability();
    }

    // Texts for logs and dumps.

    static CXString GetCapTypeDebugDisplayString(CapabilityTypeEnum type);
    CXString GetCapTypeDebugDisplayString() const { return GetCapTypeDebugDisplayString(m_type); }
    /// "Cap=sides-supported & CAPTYPE_SUPPORTED_VALUES". The verbose form adds the feature, and also serves for a pair
    /// that the dictionary lacks.
    CXString GetDumpDisplayString(bool verbose) const override;

private:
    const CapabilityDictionaryEntry& GetEntry() const;

    tagFeatureEnum m_feature;
    CapabilityTypeEnum m_type;
};

}  // namespace orvane
