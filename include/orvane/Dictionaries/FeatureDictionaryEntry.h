#pragma once

#include <optional>

#include "orvane/Identifiers/FeatureEnum.h"
#include "orvane/Identifiers/FeatureIdList.h"
#include "orvane/Identifiers/FeatureProperties.h"
#include "orvane/Identifiers/NestedAttributeId.h"
#include "orvane/Platform/CXString.h"
#include "orvane/Platform/Export.h"

namespace orvane {

/// The definition of one feature.
///
/// A plain feature's identifier is its `FeatureId`. A list feature's is list item 0 with the `FeatureId` nested in it
/// under the keyword; its own name is then that of an item, "value".
class ORVANE_API FeatureDictionaryEntry : public NestedAttributeId {
public:
    enum class Shape { kPlain, kList };

    static constexpr const wchar_t* kDefaultSuffix = L"-default";

    FeatureDictionaryEntry(tagFeatureEnum feature, CXString keyword, const FeatureProperties& properties,
                           FeatureIdList featuresWithSameValues = {}, Shape shape = Shape::kPlain);
    FeatureDictionaryEntry(const FeatureDictionaryEntry&) = default;

    tagFeatureEnum GetFeatureEnum() const noexcept { return m_feature; }
    /// The identifier that this entry holds.
    const FeatureId& GetFeatureIdRef() const;

    const FeatureProperties& GetProperties() const noexcept { return m_properties; }
    bool IsList() const noexcept { return IsNested(); }
    AttributeValueEnum GetUniqueSyntax() const noexcept { return IsList() ? AVTE_LISTOFVALUES : m_properties.syntax; }
    bool HasDefault() const noexcept { return m_properties.defaultFlag != E_DOES_NOT_HAVE_XXX_DEFAULT; }

    /// The keyword.
    const CXString& GetUniqueName() const noexcept { return IsList() ? GetNestedName() : m_leafName; }
    /// "<keyword>-default" for a feature that has a default, otherwise the keyword.
    const CXString& GetUniqueNameForDefaults() const noexcept {
        return HasDefault() ? m_nameForDefaults : GetUniqueName();
    }
    /// The keyword of a plain feature; "value" for a list.
    const CXString& GetLeafName() const noexcept { return m_leafName; }

    /// The leaf name until another text is set.
    const CXString& GetDisplayString() const noexcept { return m_displayString ? *m_displayString : m_leafName; }
    void SetDisplayString(const CXString& text) { m_displayString = text; }

    const FeatureIdList& GetFeaturesWithSameValues() const noexcept { return m_featuresWithSameValues; }
    /// Appends the feature unless it is listed already.
    void AddFeatureWithSameValues(const FeatureId& feature) { m_featuresWithSameValues.AddFeature(feature); }

private:
    friend class FeatureDictionary;

    FeatureDictionaryEntry& operator=(const FeatureDictionaryEntry&) = default;

    tagFeatureEnum m_feature;
    FeatureProperties m_properties;
    FeatureIdList m_featuresWithSameValues;
    CXString m_leafName;
    CXString m_nameForDefaults;
    std::optional<CXString> m_displayString;
};

}  // namespace orvane
