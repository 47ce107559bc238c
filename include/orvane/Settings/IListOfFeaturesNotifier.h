#pragma once

#include <map>

#include "orvane/Identifiers/SetOfSettingIds.h"
#include "orvane/Identifiers/SettingIdentifier.h"
#include "orvane/Identifiers/SharedFeatureIdSet.h"
#include "orvane/Notifications/FeatureChangeId.h"
#include "orvane/Platform/Export.h"

namespace orvane {

/// Is told which features a list of features has gained and lost, and works out which settings that affects.
///
/// It is called after the list has changed, even while the instance's notifications are not enabled, and with two
/// empty sets when a list was replaced by an equal one.
class ORVANE_API IListOfFeaturesNotifier {
public:
    /// The affected settings for each kind of change.
    using Changes = std::map<FeatureChangeEnum, SetOfSettingIds>;

    virtual ~IListOfFeaturesNotifier() = default;

    /// An import may change any list, and a new list hides that of a more general context, so what was concluded
    /// from the lists no longer holds. Also called as a write creates a list of features, before it is filled.
    virtual void PrepareForListOfFeaturesChanges() = 0;

    /// Adds the affected settings to `changes`, for the caller to report. With `skipSupportedFeatureListener`, whoever
    /// follows the supported features of the current settings is not told.
    virtual void NotifyListOfFeaturesChanges(const SettingIdentifier& path, const SharedFeatureIdSet& added,
                                             const SharedFeatureIdSet& removed, Changes& changes,
                                             bool skipSupportedFeatureListener) = 0;
    /// As above, but reports the affected settings itself.
    virtual void NotifyListOfFeaturesChanges(const SettingIdentifier& path, const SharedFeatureIdSet& added,
                                             const SharedFeatureIdSet& removed, bool skipSupportedFeatureListener) = 0;

protected:
    IListOfFeaturesNotifier() = default;
};

}  // namespace orvane
