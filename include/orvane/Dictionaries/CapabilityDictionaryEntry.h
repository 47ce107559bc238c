#pragma once

#include "orvane/Identifiers/AttributeValueEnum.h"
#include "orvane/Identifiers/CapabilityTypeEnum.h"
#include "orvane/Identifiers/FeatureEnum.h"
#include "orvane/Identifiers/FeatureProperties.h"
#include "orvane/Identifiers/NestedAttributeId.h"
#include "orvane/Identifiers/SemtraSyntax.h"
#include "orvane/Platform/CXString.h"
#include "orvane/Platform/Export.h"

namespace orvane {

class CapabilityId;

/// The definition of one capability: what a printer may state of one feature, under which keyword and in which syntax.
///
/// A plain capability's identifier is its `CapabilityId`. A list capability's is list item 0 with the `CapabilityId`
/// nested in it under the keyword; its own name is then that of an item, "value".
class ORVANE_API CapabilityDictionaryEntry : public NestedAttributeId {
public:
    enum class Shape { kPlain, kList };

    CapabilityDictionaryEntry(tagFeatureEnum feature, CapabilityTypeEnum type, CXString keyword,
                              AttributeValueEnum syntax, SemtraSyntax semtraSyntax, SemtraDefinedFlagEnum semtraDefined,
                              Shape shape);

    tagFeatureEnum GetFeatureEnum() const noexcept { return m_feature; }
    CapabilityTypeEnum GetCapabilityTypeEnum() const noexcept { return m_type; }
    /// The identifier that this entry holds.
    const CapabilityId& GetCapabilityIdRef() const;

    /// The keyword.
    const CXString& GetUniqueName() const noexcept { return IsList() ? GetNestedName() : m_leafName; }
    /// The keyword of a plain capability; "value" for a list.
    const CXString& GetLeafName() const noexcept { return m_leafName; }

    bool IsList() const noexcept { return IsNested(); }
    /// For a list, the syntax of one item.
    AttributeValueEnum GetSyntax() const noexcept { return m_syntax; }
    AttributeValueEnum GetUniqueSyntax() const noexcept { return IsList() ? AVTE_LISTOFVALUES : m_syntax; }
    SemtraSyntax GetSemtraSyntax() const noexcept { return m_semtraSyntax; }
    SemtraDefinedFlagEnum GetSemtraDefinedFlagEnum() const noexcept { return m_semtraDefined; }

    bool operator==(const CapabilityDictionaryEntry& other) const = default;

private:
    tagFeatureEnum m_feature;
    CapabilityTypeEnum m_type;
    AttributeValueEnum m_syntax;
    SemtraSyntax m_semtraSyntax;
    SemtraDefinedFlagEnum m_semtraDefined;
    CXString m_leafName;
};

}  // namespace orvane
