/*
 * Holds a root attribute and at most one setting nested in it, together with a name for the nested
 * one. Both parts are owned, so copying clones them, and equality compares them by content and not
 * by address.
 */
#include "orvane/Identifiers/NestedAttributeId.h"

#include <utility>

#include "orvane/Identifiers/FeatureId.h"
#include "orvane/Identifiers/ListOfValuesItemId.h"

namespace orvane {
namespace {

std::unique_ptr<SettingId> CloneIfAny(const SettingId* setting) {
    return setting != nullptr ? setting->CloneSettingId() : nullptr;
}

bool AreEqual(const AttributeId* a, const AttributeId* b) {
    // With a null on either side, the pointers are equal only if both are null.
    return a != nullptr && b != nullptr ? a->IsEqual(*b) : a == b;
}

}  // namespace

NestedAttributeId::NestedAttributeId(const AttributeId& root) : m_root(root.Clone()) {}

NestedAttributeId::NestedAttributeId(tagFeatureEnum feature) : m_root(std::make_unique<FeatureId>(feature)) {}

NestedAttributeId::NestedAttributeId(std::uint32_t itemIndex)
    : m_root(std::make_unique<ListOfValuesItemId>(itemIndex)) {}

NestedAttributeId::NestedAttributeId(const NestedAttributeId& other)
    : m_root(other.m_root->Clone()), m_nested(CloneIfAny(other.m_nested.get())), m_nestedName(other.m_nestedName) {}

// Parts that already compare equal stay in place, which spares a clone and leaves little to do
// when an object is assigned to itself.
NestedAttributeId& NestedAttributeId::operator=(const NestedAttributeId& other) {
    if (!AreEqual(m_root.get(), other.m_root.get())) {
        m_root = other.m_root->Clone();
    }
    if (!AreEqual(m_nested.get(), other.m_nested.get())) {
        m_nested = CloneIfAny(other.m_nested.get());
    }
    m_nestedName = other.m_nestedName;
    return *this;
}

void NestedAttributeId::SetNestedAttribute(std::unique_ptr<SettingId> setting, const CXString& name) {
    // What is nested first stays: a later call changes neither setting nor name, and the setting
    // it brought is destroyed.
    if (IsNested()) {
        return;
    }
    m_nestedName = name;
    m_nested = std::move(setting);
}

void NestedAttributeId::AddNestedFeature(tagFeatureEnum feature, const CXString& name) {
    SetNestedAttribute(std::make_unique<FeatureId>(feature), name);
}

bool NestedAttributeId::operator==(const NestedAttributeId& other) const noexcept {
    return AreEqual(m_root.get(), other.m_root.get()) && AreEqual(m_nested.get(), other.m_nested.get()) &&
           m_nestedName == other.m_nestedName;
}

}  // namespace orvane
