#pragma once

#include <memory>

#include "orvane/Platform/Export.h"
#include "orvane/Settings/Import/InMemoryTranslator.h"

namespace orvane {

class FeaturePolicies;

/// Narrows a list of settings down to what it has in common with another, by clearing specified flags only.
///
/// A setting that the other list does not hold with an equal value is unspecified. List items, lists that are no
/// managed parents, and required features below the job cannot be: the nearest managed parent around them that can is
/// unspecified instead, and nothing is when there is none below the start list.
class ORVANE_API SettingsIntersecter : public InMemoryTranslator {
public:
    /// Narrows `startList`, which the destination holds at `startPath`.
    SettingsIntersecter(std::unique_ptr<AttributeFilter> filter, const FeaturePolicies& policies, Settings& destination,
                        const SettingIdentifier& startPath, bool startAncestorsUnspecified, ListValue& startList);

    /// Null counts as an empty list.
    void IntersectSettings(const ListValue* other);

private:
    // These two answer true for a difference that they leave to the list around them.
    bool IntersectAttributeList(SingleSettingsImportState& state, const SettingIdentifier& path, ListValue& list,
                                const ListValue& other) const;
    bool IntersectAttributeInstance(SingleSettingsImportState& state, const SettingIdentifier& listPath,
                                    const ListValue& list, Attribute& attribute, const ListValue& other) const;

    bool IntersectChildList(SingleSettingsImportState& state, const SettingIdentifier& path, ListValue& child,
                            const ListValue* otherChild) const;
    bool MayBeUnspecified(const SettingIdentifier& listPath, const SettingIdentifier& path,
                          const Attribute& attribute) const;

    const FeaturePolicies& m_policies;
};

}  // namespace orvane
