/*
 * Collects changed status features, and features below one, into m_changed, grouped by parent path
 * without list item ids, so items of one list share an entry.
 */
#include "orvane/Settings/StatusFeatureNotifier.h"

#include "orvane/Settings/FeaturePolicies.h"

namespace orvane {

void StatusFeatureNotifier::operator()(const SettingIdentifier& setting) const {
    if (setting.IsFeatureIdentifier() && m_policies.IsLeafOrAnyParentAStatusFeature(setting)) {
        const SettingIdentifier parent = setting.GetContextCopy().GetCopyWithoutListOfValueItemIds();
        m_changed[parent].InsertFeatureId(FeatureId(setting.GetLeafFeatureEnum()));
    }
}

}  // namespace orvane
