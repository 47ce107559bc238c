#pragma once

#include <cstdint>
#include <memory>

#include "orvane/Identifiers/SettingId.h"

namespace orvane {

/// The key of a feature's or capability's dictionary entry.
///
/// A plain key is the setting's identifier alone. The key of a list setting has list item 0 as its root, with the
/// setting nested under it by name. A copy shares nothing with its source.
class ORVANE_API NestedAttributeId {
public:
    explicit NestedAttributeId(const AttributeId& root);
    explicit NestedAttributeId(tagFeatureEnum feature);
    explicit NestedAttributeId(std::uint32_t itemIndex);

    NestedAttributeId(const NestedAttributeId& other);
    NestedAttributeId(NestedAttributeId&&) noexcept = default;
    /// An identifier that equals the other key's stays where it is, so references to it remain valid.
    NestedAttributeId& operator=(const NestedAttributeId& other);

    /// Nests a setting under the root. Only the first call has an effect.
    void SetNestedAttribute(std::unique_ptr<SettingId> setting, const CXString& name);
    void AddNestedFeature(tagFeatureEnum feature, const CXString& name);

    /// The root.
    const AttributeId& GetAttributeId() const noexcept { return *m_root; }
    /// The nested setting, or null for a plain key.
    const SettingId* GetNestedSettingId() const noexcept { return m_nested.get(); }
    /// The name of the nested setting; empty for a plain key.
    const CXString& GetNestedName() const noexcept { return m_nestedName; }
    bool IsNested() const noexcept { return m_nested != nullptr; }
    /// What the key as a whole names: the nested setting if there is one, else the root.
    const AttributeId& GetLeafAttributeId() const noexcept { return IsNested() ? *m_nested : *m_root; }

    bool operator==(const NestedAttributeId& other) const noexcept;
    void Dump() const {}

private:
    std::unique_ptr<AttributeId> m_root;
    std::unique_ptr<SettingId> m_nested;
    CXString m_nestedName;
};

}  // namespace orvane
