#pragma once

#include <optional>
#include <utility>

#include "orvane/Identifiers/AttributeValueEnum.h"
#include "orvane/Identifiers/FeatureIdList.h"
#include "orvane/Identifiers/ValueEnum.h"
#include "orvane/Platform/CXString.h"
#include "orvane/Platform/Export.h"
#include "orvane/Support/Pooled.h"

namespace orvane {

/// The definition of one option value. Its keyword is unique among the values of each feature that owns it.
class ORVANE_API ValueDictionaryEntry : public Pooled<ValueDictionaryEntry> {
public:
    ValueDictionaryEntry(tagValueEnum value, FeatureIdList owners, AttributeValueEnum syntax, CXString keyword)
        : m_value(value), m_syntax(syntax), m_owners(std::move(owners)), m_keyword(std::move(keyword)) {}

    tagValueEnum GetValueEnum() const noexcept { return m_value; }
    AttributeValueEnum GetSyntax() const noexcept { return m_syntax; }
    const CXString& GetKeyword() const noexcept { return m_keyword; }

    /// The keyword until another text is set.
    const CXString& GetDisplayString() const noexcept { return m_displayString ? *m_displayString : m_keyword; }
    void SetDisplayString(const CXString& text) { m_displayString = text; }

    /// The features that may take this value, in the order in which they came to own it.
    const FeatureIdList& GetOwningFeatures() const noexcept { return m_owners; }
    /// Appends the feature unless it is listed already.
    void AddOwningFeature(const FeatureId& feature) { m_owners.AddFeature(feature); }

    bool operator==(const ValueDictionaryEntry& other) const;

private:
    tagValueEnum m_value;
    AttributeValueEnum m_syntax;
    FeatureIdList m_owners;
    CXString m_keyword;
    std::optional<CXString> m_displayString;
};

}  // namespace orvane
