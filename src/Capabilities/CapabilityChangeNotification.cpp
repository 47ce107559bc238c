// When a feature list of the capabilities changes, the settings that it names change their standing: they become
// supported, required or user-definable, or stop being so. The store reports the list; this reports those settings.

#include <utility>

#include "orvane/Capabilities/CapabilitiesManager.h"
#include "orvane/Capabilities/SupportedFeatureNotificationManager.h"

namespace orvane {
namespace {

/// What a change of the list means for the settings that it names; `FEAT_CHANGE_ANY` for a list that means nothing.
FeatureChangeEnum ChangeOfNamedSettings(CapabilityTypeEnum list) {
    switch (list) {
        case CAPTYPE_SUPPORTED_FEATURES: return FEAT_CHANGE_SUPPORTED_CHANGED;
        case CAPTYPE_REQUIRED_FEATURES: return FEAT_CHANGE_REQUIRED_CHANGED;
        case CAPTYPE_USER_DEFINABLE: return FEAT_CHANGE_USER_DEFINABLE_CHANGED;
        default: return FEAT_CHANGE_ANY;
    }
}

/// The paths of the features below the collection. A required list makes a difference only where the feature may be
/// required.
SetOfSettingIds DetermineEffectiveSetOfAffectedFeatures(const Settings& capabilities,
                                                        const SettingIdentifier& collection, CapabilityTypeEnum type,
                                                        const SharedFeatureIdSet& features) {
    SetOfSettingIds affected;
    for (const OrvSharedPtr<const FeatureId>& feature : features) {
        if (type != CAPTYPE_REQUIRED_FEATURES || feature->GetRequiredPolicyEnum() == E_REQUIRED_MAYBE) {
            affected.InsertSetting(capabilities.GetUpdatedContextForAttribute(collection, *feature, false));
        }
    }
    return affected;
}

}  // namespace

void CapabilitiesManager::SupportedFeatureNotificationManagerWantsToKnowAboutFeatureSupportChanges(
    SupportedFeatureNotificationManager& listener) noexcept {
    if (m_supportedFeatureListener == nullptr) {
        m_supportedFeatureListener = &listener;
    }
}

void CapabilitiesManager::NotifyListOfFeaturesChanges(const SettingIdentifier& path, const SharedFeatureIdSet& added,
                                                      const SharedFeatureIdSet& removed,
                                                      bool skipSupportedFeatureListener) {
    Changes changes;
    NotifyListOfFeaturesChanges(path, added, removed, changes, skipSupportedFeatureListener);
    SettingsNotificationManager& reporter = GetCapabilitiesSettingsRef().GetSettingsContext();
    for (auto& [change, settings] : changes) {
        if (!settings.IsEmpty()) {
            reporter.ReportSettingsChanged(std::move(settings), change);
        }
    }
}

void CapabilitiesManager::NotifyListOfFeaturesChanges(const SettingIdentifier& path, const SharedFeatureIdSet& added,
                                                      const SharedFeatureIdSet& removed, Changes& changes,
                                                      bool skipSupportedFeatureListener) {
    const CapabilityTypeEnum type = path.GetCapabilityType();
    if (type == CAPTYPE_SUPPORTED_FEATURES) {
        // Whatever wrote the list, from a setter to an import of any form, the answers no longer hold: even a new
        // empty list, which gains and loses nothing, hides the list that its collection inherited.
        InvalidateAllCaches();
    } else {
        ForgetListMemberships();
    }
    const FeatureChangeEnum change = ChangeOfNamedSettings(type);
    if ((added.IsEmpty() && removed.IsEmpty()) || path.GetLeafFeatureEnum() == FEAT_PRINT_JOTIF ||
        change == FEAT_CHANGE_ANY) {
        return;
    }
    for (const FeatureChangeEnum kind : {FEAT_CHANGE_VALUE_CHANGED, FEAT_CHANGE_SUPPORTED_CHANGED,
                                         FEAT_CHANGE_REQUIRED_CHANGED, FEAT_CHANGE_USER_DEFINABLE_CHANGED}) {
        changes.try_emplace(kind);
    }

    const Settings& capabilities = GetCapabilitiesSettingsRef();
    const SettingIdentifier collection = path.GetFeatureIdWithContextFromCapability();
    const SetOfSettingIds gained = DetermineEffectiveSetOfAffectedFeatures(capabilities, collection, type, added);
    const SetOfSettingIds lost = DetermineEffectiveSetOfAffectedFeatures(capabilities, collection, type, removed);
    changes[change].InsertSettings(gained);
    changes[change].InsertSettings(lost);

    if (type == CAPTYPE_SUPPORTED_FEATURES) {
        // A newly supported setting may be required or user-definable, too.
        changes[FEAT_CHANGE_REQUIRED_CHANGED].InsertSettings(gained);
        changes[FEAT_CHANGE_USER_DEFINABLE_CHANGED].InsertSettings(gained);
    }

    // Leaving the required or user-definable list leaves a setting supported.
    const SetOfSettingIds& unsupported = type == CAPTYPE_SUPPORTED_FEATURES ? lost : SetOfSettingIds();
    if (!skipSupportedFeatureListener && m_supportedFeatureListener != nullptr &&
        (!gained.IsEmpty() || !unsupported.IsEmpty())) {
        m_supportedFeatureListener->SupportedFeaturesHaveChanged(collection, gained, unsupported);
    }
}

}  // namespace orvane
