#include "orvane/Capabilities/SupportedFeatureNotificationManager.h"

#include <memory>
#include <set>

#include "Capabilities/SupportedFeatureReports.h"
#include "orvane/Capabilities/CapabilitiesManager.h"
#include "orvane/Capabilities/DataModelServicesBase.h"
#include "orvane/Capabilities/DefaultSettings.h"
#include "orvane/Identifiers/SettingIdWithContextIndexChanger.h"
#include "orvane/Platform/ExecutionContext.h"

namespace orvane {
namespace {

constexpr std::uint32_t kSupportChangeContextId = 31551;

/// Feature numbers, which is all that a collection's members are compared by.
using PresentFeatures = std::set<tagFeatureEnum>;

/// Walks the specified collections of an instance and gathers the supported features that none of them holds.
class MissingFeatureCollector {
public:
    MissingFeatureCollector(const Settings& settings, const CapabilitiesManager& capabilities, SetOfSettingIds& result)
        : m_settings(settings), m_capabilities(capabilities), m_result(result) {}

    /// The members of the collection at `collectionPath` that the printer supports at `ownPath` and that are missing.
    /// A list of collections inside it that is no context parent belongs to the same collection.
    void CollectMissingSupportedFeaturesInCollection(const SettingIdentifier& collectionPath,
                                                     const SettingIdentifier& ownPath, const ListValue& list,
                                                     bool parentUnspecified) {
        PresentFeatures present;
        CollectExistingFeaturesInThisListAndFindMissingSupportedFeaturesInChildren(collectionPath, ownPath, list,
                                                                                   parentUnspecified, present);
        bool foundElsewhere = false;
        bool copied = false;
        const ListOfFeaturesSettingsReference supported = m_capabilities.GetSupportedFeaturesHelper(
            ownPath, foundElsewhere, copied, /*addStatusFeatures=*/true, /*fallback=*/true, /*copy=*/false);
        PresentFeatures missing;
        for (const SharedFeatureIdSet& features : supported.GetAsSharedFeatureIdIndexedSets()) {
            for (const OrvSharedPtr<const FeatureId>& feature : features) {
                if (!present.contains(feature->GetFeatureEnum())) {
                    missing.insert(feature->GetFeatureEnum());
                }
            }
        }
        for (const tagFeatureEnum feature : missing) {
            m_result.InsertSetting(SettingIdentifier(collectionPath, feature));
        }
    }

private:
    void CollectExistingFeaturesInThisListAndFindMissingSupportedFeaturesInChildren(
        const SettingIdentifier& collectionPath, const SettingIdentifier& ownPath, const ListValue& list,
        bool parentUnspecified, PresentFeatures& present) {
        for (const Attribute& child : list) {
            const AttributeId& id = child.GetAttributeId();
            const auto* feature = id.GetAttributeIdType() == AttributeId::AttributeIdEnum::kFeature
                                      ? static_cast<const FeatureId*>(&id)
                                      : nullptr;
            if (feature != nullptr && feature->IsSemtraContextFeature()) {
                continue;  // It only names the contexts in which its parent applies.
            }
            if (child.GetValue() != nullptr && child.GetValue()->IsList()) {
                CollectInChildList(collectionPath, ownPath, child, parentUnspecified, present);
            }
            if (feature != nullptr) {
                present.insert(feature->GetFeatureEnum());
            }
        }
    }

    void CollectInChildList(const SettingIdentifier& collectionPath, const SettingIdentifier& ownPath,
                            const Attribute& child, bool parentUnspecified, PresentFeatures& present) {
        const SettingIdentifier childPath = m_settings.GetUpdatedContextForAttribute(ownPath, child.GetAttributeId());
        if (childPath.IsCapabilityIdentifier()) {
            return;
        }
        const bool isUnspecified = parentUnspecified || !child.HasSpecifiedValue();
        const ListValue& childList = child.GetValue()->GetListValue();
        if (child.GetValue()->GetAttributeValueType() != AVTE_LISTOFATTRIBUTES) {
            CollectExistingFeaturesInThisListAndFindMissingSupportedFeaturesInChildren(
                collectionPath, childPath, childList, isUnspecified, present);
        } else if (!FeatureId(childPath.GetLeafFeatureEnum()).IsContextParentFeature()) {
            CollectMissingSupportedFeaturesInCollection(collectionPath, childPath, childList, isUnspecified);
        } else if (!isUnspecified) {
            // A context parent is a collection of its own, and one that is not specified holds nothing that shows.
            CollectMissingSupportedFeaturesInCollection(childPath, childPath, childList, false);
        }
    }

    const Settings& m_settings;
    const CapabilitiesManager& m_capabilities;
    SetOfSettingIds& m_result;
};

void ReportAndWithdraw(Settings& settings, const SetOfSettingIds& added, const SetOfSettingIds& removed) {
    SettingsNotificationManager& notifications = settings.GetSettingsContext();
    if (!added.IsEmpty()) {
        notifications.ReportSettingsChanged(added, FEAT_CHANGE_VALUE_CHANGED);
    }
    if (!removed.IsEmpty()) {
        notifications.RevokeNotificationsForSettings(removed, FEAT_CHANGE_VALUE_CHANGED);
    }
}

void MoveToItem(SetOfSettingIds& paths, const SettingIdentifier& list, std::uint32_t item) {
    SetOfSettingIds moved;
    paths.ForEach(SettingIdWithContextIndexChanger(list, item), moved);
    paths.InsertSettings(moved);
}

/// Reports the changes in each item of each list of collections on the parent's path, from `level` inwards.
void SupportedFeaturesInListOfValuesOfListOfAttributesHaveChanged(const SettingIdentifier& parent, Settings& settings,
                                                                  std::uint32_t levels, std::uint32_t level,
                                                                  SetOfSettingIds& added, SetOfSettingIds& removed) {
    SettingIdentifier list;
    SettingIdentifier rest;
    OrvUniquePtr<ListOfValuesItemId> item;
    parent.SplitAtListOfValuesOfListOfAttributes(level, list, rest, item);
    // Counted again after each report: its immediate observers may edit the list.
    for (std::uint32_t index = 0; index < settings.GetNumberOfChildren(list); ++index) {
        if (index != 0 || level != 0) {
            MoveToItem(added, list, index);
            MoveToItem(removed, list, index);
        }
        if (level + 1 == levels) {
            ReportAndWithdraw(settings, added, removed);
            continue;
        }
        // The lists further in are those of this very item.
        bool changed = false;
        const SettingIdentifier inItem = parent.CreateCopyWithNewIndexIfOneExistsAfterThis(list, index, changed);
        SupportedFeaturesInListOfValuesOfListOfAttributesHaveChanged(changed ? inItem : parent, settings, levels,
                                                                     level + 1, added, removed);
    }
}

}  // namespace

void ReportIfObserved(Settings& settings, const SetOfSettingIds& changed) {
    if (!changed.IsEmpty() && settings.AreNotificationsEnabled()) {
        settings.GetSettingsContext().ReportSettingsChanged(changed, FEAT_CHANGE_VALUE_CHANGED);
    }
}

Settings* SupportedFeatureNotificationManager::GetSpecifiedSettingsObject(const SettingsInstanceId& instance) const {
    if (instance == SETTINGS_CURRENT) {
        return &m_services.GetCurrentSettings();
    }
    if (instance == SETTINGS_DEFAULT) {
        return &m_services.GetDefaultSettings().GetSettings(DEFAULT_SETTINGS_ACTIVE);
    }
    return nullptr;
}

void SupportedFeatureNotificationManager::MonitorAndReactToSupportedFeatureChanges(const SettingsInstanceId& instance) {
    m_monitored.push_back(instance);
    m_services.GetCapabilitiesManager().SupportedFeatureNotificationManagerWantsToKnowAboutFeatureSupportChanges(*this);
}

void SupportedFeatureNotificationManager::EnableNotificationsForSupportedFeaturesInExistingContexts(
    const SettingsInstanceId& instance) {
    if (Settings* settings = GetSpecifiedSettingsObject(instance)) {
        settings->GetSettingsContext().SetSupportedFeatureNotificationManagerForSettings(*this);
    }
}

void SupportedFeatureNotificationManager::AddNotificationsForSupportedFeaturesThatAreMissingFromSettings(
    const SettingsInstanceId& instance) {
    Settings* settings = GetSpecifiedSettingsObject(instance);
    if (settings == nullptr || !settings->AreNotificationsEnabled()) {
        return;
    }
    SetOfSettingIds missing;
    const ListOfAttributes& root = settings->GetAttributes();
    MissingFeatureCollector(*settings, m_services.GetCapabilitiesManager(), missing)
        .CollectMissingSupportedFeaturesInCollection({}, {}, root, !root.IsSpecified());
    ReportIfObserved(*settings, missing);
}

void SupportedFeatureNotificationManager::SupportedFeaturesHaveChanged(const SettingIdentifier& parent,
                                                                       const SetOfSettingIds& added,
                                                                       const SetOfSettingIds& removed) {
    const BasicExecutionContext context(kSupportChangeContextId,
                                        "SupportedFeatureNotificationManager::SupportedFeaturesHaveChanged",
                                        [&] { return parent.GetDumpDisplayString(); });
    const std::uint32_t levels = parent.GetNumberOfListOfValuesOfListOfAttributes();
    for (const SettingsInstanceId& instance : m_monitored) {
        Settings* settings = GetSpecifiedSettingsObject(instance);
        if (settings == nullptr || !settings->AreNotificationsEnabled() ||
            (parent != SettingIdentifier::GetConstantFeatureIdWithContext(FEAT_JOB) &&
             !settings->IsSpecified(parent))) {
            continue;
        }
        if (levels == 0) {
            ReportAndWithdraw(*settings, added, removed);
            continue;
        }
        SetOfSettingIds inItems = added;
        SetOfSettingIds goneFromItems = removed;
        inItems.EnsureParentListOfValuesHaveItemIds();
        goneFromItems.EnsureParentListOfValuesHaveItemIds();
        SupportedFeaturesInListOfValuesOfListOfAttributesHaveChanged(parent, *settings, levels, 0, inItems,
                                                                     goneFromItems);
    }
}

}  // namespace orvane
