// During an import: the supported members of each managed collection that the import creates or specifies are reported,
// whatever the import's filter let through, since they now show their defaults.

#include <map>
#include <memory>
#include <set>

#include "Capabilities/SupportedFeatureReports.h"
#include "orvane/Capabilities/CapabilitiesManager.h"
#include "orvane/Capabilities/DataModelServicesBase.h"
#include "orvane/Capabilities/SupportedFeatureNotificationManager.h"
#include "orvane/Notifications/FeatureChangeNotification.h"
#include "orvane/ObserverManager/NotificationBundle.h"
#include "orvane/ObserverManager/ObserverPriorityEnum.h"
#include "orvane/Platform/ExecutionContext.h"
#include "orvane/Settings/Filters/AttributeFilter.h"
#include "orvane/Support/ScopeExit.h"

namespace orvane {
namespace {

constexpr std::uint32_t kManagedParentsContextId = 31565;

/// Any setting in the instance, as the import's second pass hears of it.
const SettingIdentifier& AnySetting() {
    static const SettingIdentifier any(FEAT_ANY);
    return any;
}

bool IsManagedParent(const SettingIdentifier& setting) {
    return setting.IsFeatureIdentifier() && setting.GetLeafFeatureEnum() != FEAT_ANY &&
           FeatureId(setting.GetLeafFeatureEnum()).GetParentTypeEnum() == E_MANAGED_CONTEXT_PARENT;
}

}  // namespace

void SupportedFeatureNotificationManager::IdentifyParticipatingSupportedFeaturesInThisParent(
    const SettingIdentifier& parent, bool isEnabled, const FindList& list, const AttributeFilter& filter,
    SetOfSettingIds& result, bool& isListOfValues) {
    const ListValue* found = list();
    const bool isList = found != nullptr && found->GetAttributeValueType() == AVTE_LISTOFVALUES;
    isListOfValues = isListOfValues || isList;
    if (!isEnabled || !parent.IsFeatureIdentifier() ||
        !FeatureId(parent.GetLeafFeatureEnum()).IsContextParentFeature()) {
        return;
    }
    SettingIdentifier inItems = parent;
    SettingIdentifier::EnsureParentListOfValuesHaveItemIds_Helper(inItems.GetElements());
    ICapabilitiesIntegrator& capabilities = m_services.GetCapabilitiesManager();
    if (!capabilities.IsSupported(inItems, true, true)) {
        return;
    }
    const SharedFeatureIdIndexedSets supported = capabilities.GetSupportedFeatures(inItems, true);
    // Those reads may have been copied down, and the observers of the copy may have taken the parent away.
    found = list();
    if (found == nullptr) {
        return;
    }

    // The members of a list of collections are those of its first item, and are then given to every item; those of a
    // collection go straight to the result.
    SetOfSettingIds participating;
    SetOfSettingIds& members = isList ? participating : result;
    if (isList) {
        inItems.PushListOfValuesItemId(0);
        participating.InsertSetting(inItems);
    }
    for (const SharedFeatureIdSet& features : supported) {
        for (const OrvSharedPtr<const FeatureId>& feature : features) {
            SettingIdentifier member(inItems, *feature);
            if (filter.IsNoFiltering() || filter.IsIncludedForImport(member)) {
                members.InsertSetting(std::move(member));
            }
        }
    }
    if (!isList) {
        return;
    }
    for (std::uint32_t index = 0; index < found->GetSize(); ++index) {
        for (const SettingIdentifier& path : participating) {
            SettingIdentifier inItem = path;
            inItem.ChangeLastListOfValuesItemId(index);
            result.InsertSetting(std::move(inItem));
        }
    }
}

void SupportedFeatureNotificationManager::PrepareForTranslatorImport(SettingsContext& destination,
                                                                     const AttributeFilter& filter) {
    if (!filter.IsNoFiltering()) {
        m_services.RegisterObserver(*this, destination.GetSettingsInstanceId(), AnySetting(),
                                    FEAT_CHANGE_PARENT_SPECIFIED_OR_CREATED,
                                    OBSERVER_PRIORITY_IMPORT_SETTINGS_NOTIFY_SECOND_PASS);
    }
}

void SupportedFeatureNotificationManager::CleanUpFollowingTranslatorImport(SettingsContext& destination,
                                                                           const AttributeFilter& filter) {
    if (filter.IsNoFiltering()) {
        return;
    }
    try {
        m_services.UnregisterObserver(*this, destination.GetSettingsInstanceId(), AnySetting(),
                                      FEAT_CHANGE_PARENT_SPECIFIED_OR_CREATED,
                                      OBSERVER_PRIORITY_IMPORT_SETTINGS_NOTIFY_SECOND_PASS);
    } catch (...) {
        // The import ends this from a destructor, also while a failed import unwinds, so nothing may escape.
    }
}

void SupportedFeatureNotificationManager::ProcessNotification(const INotification& notification, std::uint32_t) {
    if (dynamic_cast<const NotificationBundle*>(&notification) == nullptr) {
        return;
    }
    std::map<SettingsInstanceId, std::set<SettingIdentifier>> parentsByInstance;
    ForEachNotification<FeatureChangeNotification>(notification, [&](const FeatureChangeNotification& change) {
        const SettingIdentifier& setting = change.GetSettingIdWithContext();
        if (!IsManagedParent(setting)) {
            return;
        }
        OrvUniquePtr<ListOfValuesItemId> item;
        SettingIdentifier parent = setting.GetWithoutLeafListOfValuesItemId(item);
        parent.EnsureParentListOfValuesHaveItemIds();
        parentsByInstance[change.GetSettingsInstanceId()].insert(std::move(parent));
    });
    for (const auto& [instance, parents] : parentsByInstance) {
        ProcessNotificationsForNewlyCreatedOrSpecifiedManagedParents(instance, parents);
    }
}

void SupportedFeatureNotificationManager::ProcessNotificationsForNewlyCreatedOrSpecifiedManagedParents(
    const SettingsInstanceId& instance, const std::set<SettingIdentifier>& parents) {
    Settings* settings = GetSpecifiedSettingsObject(instance);
    if (settings == nullptr) {
        return;
    }
    const BasicExecutionContext context(
        kManagedParentsContextId,
        "SupportedFeatureNotificationManager::ProcessNotificationsForNewlyCreatedOrSpecifiedManagedParents",
        [&] { return instance.GetEnumDebugDisplayString(); });
    const SettingsContext& settingsContext = settings->GetSettingsContext();
    const std::unique_ptr<AttributeFilter> filter = settingsContext.GetAttributeFilterCreator().CreateAttributeFilter(
        FPE_ALL_FEATURES, settingsContext.GetContextParentFilterType(), IOEFE_INCLUSIVE);

    // The capabilities read for one parent may be copied down, and the observers of the copy may edit the lists on the
    // way to the next parents: what is still to be asked, and what has been found, follow their edits.
    SetOfSettingIds toAsk;
    for (const SettingIdentifier& parent : parents) {
        toAsk.InsertSetting(parent);
    }
    SetOfSettingIds participating;
    SettingsNotificationManager& notifications = settings->GetSettingsContext();
    notifications.FollowListEdits(toAsk);
    notifications.FollowListEdits(participating);
    const ScopeExit stopFollowing([&] {
        notifications.StopFollowingListEdits(participating);
        notifications.StopFollowingListEdits(toAsk);
    });
    while (!toAsk.IsEmpty()) {
        const SettingIdentifier parent = *toAsk.begin();
        toAsk.RemoveSetting(parent);
        bool containerUnspecified = false;
        const AttributeValue* value =
            Settings::FindSpecifiedAttributeValuePtr(settings->GetAttributes(), parent, containerUnspecified);
        if (value == nullptr || !value->IsList()) {
            continue;
        }
        bool isListOfValues = false;
        const auto findAgain = [&]() -> const ListValue* {
            bool unspecified = false;
            const AttributeValue* again =
                Settings::FindSpecifiedAttributeValuePtr(settings->GetAttributes(), parent, unspecified);
            return again != nullptr && again->IsList() ? &again->GetListValue() : nullptr;
        };
        IdentifyParticipatingSupportedFeaturesInThisParent(parent, value->IsSpecified() && !containerUnspecified,
                                                           findAgain, *filter, participating, isListOfValues);
    }
    ReportIfObserved(*settings, participating);
}

}  // namespace orvane
