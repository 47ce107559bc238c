#pragma once

#include <map>

#include "orvane/Identifiers/SettingIdWithContextOperator.h"
#include "orvane/Identifiers/SharedFeatureIdSet.h"
#include "orvane/Platform/Export.h"

namespace orvane {

class FeaturePolicies;

/// Picks out the visited settings that are, or lie below, status features, and files each one's feature under its
/// parent's path without items. Capabilities are passed over.
class ORVANE_API StatusFeatureNotifier final : public SettingIdWithContextOperator {
public:
    using FeaturesByParent = std::map<SettingIdentifier, SharedFeatureIdSet>;

    StatusFeatureNotifier(const FeaturePolicies& policies, FeaturesByParent& changed) noexcept
        : m_policies(policies), m_changed(changed) {}

    using SettingIdWithContextOperator::operator();
    void operator()(const SettingIdentifier& setting) const override;

private:
    const FeaturePolicies& m_policies;
    FeaturesByParent& m_changed;
};

}  // namespace orvane
