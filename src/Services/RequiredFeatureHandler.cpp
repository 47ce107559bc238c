#include "orvane/Services/RequiredFeatureHandler.h"

#include <algorithm>

#include "orvane/Capabilities/CapabilitiesManager.h"
#include "orvane/Capabilities/FeatureServices.h"
#include "orvane/Notifications/FeatureChangeNotification.h"
#include "orvane/Notifications/SettingsNotificationsDeferrer.h"
#include "orvane/ObserverManager/NotificationBundle.h"
#include "orvane/ObserverManager/ObserverPriorityEnum.h"
#include "orvane/Platform/ExecutionContext.h"
#include "orvane/Settings/Settings.h"
#include "orvane/Support/Formatter.h"

namespace orvane {
namespace {

constexpr std::uint32_t kStartContextId = 31628;
constexpr std::uint32_t kValidationContextId = 31609;

/// Every setting of the current settings, as it becomes specified or is created.
const SettingIdentifier kEverySetting = SettingIdentifier(FEAT_ANY);

bool IsCollection(const SettingIdentifier& path) {
    OrvUniquePtr<ListOfValuesItemId> item;
    const SettingId& setting = path.GetSetting(item);
    const AttributeValueEnum syntax = item != nullptr ? setting.GetSyntax() : setting.GetUniqueSyntax();
    return syntax == AVTE_LISTOFATTRIBUTES;
}

bool IsSingleCollection(const FeatureId& feature) {
    return feature.GetUniqueSyntax() != AVTE_LISTOFVALUES && feature.GetSyntax() == AVTE_LISTOFATTRIBUTES;
}

bool IsSimpleList(const FeatureId& feature) {
    return feature.GetUniqueSyntax() == AVTE_LISTOFVALUES && feature.GetSyntax() != AVTE_LISTOFATTRIBUTES;
}

/// Whether the collection already holds the feature with a value. An empty list of values counts as none.
bool IsPresent(const ListValue* present, const FeatureId& feature) {
    const Attribute* attribute = present != nullptr ? present->FindAttribute(feature) : nullptr;
    if (attribute == nullptr || attribute->GetValue() == nullptr || !attribute->GetValue()->IsSpecified()) {
        return false;
    }
    const AttributeValue& value = *attribute->GetValue();
    return !IsSimpleList(feature) || value.GetAttributeValueType() != AVTE_LISTOFVALUES ||
           value.GetListValue().GetSize() > 0;
}

/// A collection that the capabilities require within itself would otherwise be created within itself forever.
bool IsOnPath(const SettingIdentifier& path, const FeatureId& feature) {
    return std::ranges::any_of(path.GetElements(), [&](const SettingPathElement& element) {
        return element.feature == feature.GetFeatureEnum();
    });
}

/// Where a collection stands while the required features are made specified in it: whoever hears of that at once may
/// edit the lists around it, so the path then follows those edits, and the handler's own, until the collection goes.
/// Without such observers nothing moves, and the collection stays where it was found.
class FollowedCollection {
public:
    FollowedCollection(Settings& settings, const SettingIdentifier& path)
        : m_settings(settings), m_follows(!path.IsFeatJob() && settings.GetSettingsContext().MayObserversHearAtOnce()) {
        if (m_follows) {
            m_place.InsertSetting(path);
            settings.GetSettingsContext().FollowListEdits(m_place, SettingsNotificationManager::FollowedEdits::kAll);
        }
    }
    FollowedCollection(const FollowedCollection&) = delete;
    FollowedCollection& operator=(const FollowedCollection&) = delete;
    ~FollowedCollection() {
        if (m_follows) {
            m_settings.GetSettingsContext().StopFollowingListEdits(m_place);
        }
    }

    bool IsThere() const noexcept { return !m_follows || !m_place.IsEmpty(); }
    const SettingIdentifier& Now(const SettingIdentifier& found) const { return m_follows ? *m_place.begin() : found; }
    /// The collection where it stands now, in place of the one found before; null once it is not a collection there.
    const ListValue* Find(const ListValue* found) const {
        if (!m_follows || found == nullptr) {
            return found;
        }
        if (m_place.IsEmpty()) {
            return nullptr;
        }
        Settings::SettingStateEnum state = Settings::SSET_NONEXISTENT;
        const AttributeValue* value = m_settings.GetActualValue(*m_place.begin(), state);
        return value != nullptr && value->IsList() ? &value->GetListValue() : nullptr;
    }

private:
    Settings& m_settings;
    const bool m_follows;
    SetOfSettingIds m_place;
};

}  // namespace

void RequiredFeatureHandler::StartEnforcingRequiredFeatures() {
    const BasicExecutionContext context(kStartContextId, "RequiredFeatureHandler::StartEnforcingRequiredFeatures");
    m_services.RegisterObserver(*this, SETTINGS_CURRENT, kEverySetting, FEAT_CHANGE_PARENT_SPECIFIED_OR_CREATED,
                                OBSERVER_PRIORITY_REQUIRED_FEATURE_ENFORCEMENT);
}

void RequiredFeatureHandler::StopEnforcingRequiredFeatures() {
    m_services.UnregisterObserver(*this, SETTINGS_CURRENT, kEverySetting, FEAT_CHANGE_PARENT_SPECIFIED_OR_CREATED,
                                  OBSERVER_PRIORITY_REQUIRED_FEATURE_ENFORCEMENT);
}

void RequiredFeatureHandler::EnsureJobLevelRequiredFeaturesAreSpecifiedInCurrentSettings() {
    RequiredFeaturesSettingsValidation(m_current, m_capabilities, {}, {}, /*createMissing=*/true);
}

void RequiredFeatureHandler::EnsureRequiredFeaturesAreSpecified(const SettingIdentifier& collection) {
    RequiredFeaturesSettingsValidation(m_current, m_capabilities, collection, collection, /*createMissing=*/true);
}

void RequiredFeatureHandler::ProcessNotification(const INotification& notification, std::uint32_t /*priority*/) {
    if (dynamic_cast<const NotificationBundle*>(&notification) == nullptr) {
        return;
    }
    SettingsNotificationsDeferrer deferrer(m_current.GetSettingsContext());
    ForEachNotification<FeatureChangeNotification>(notification, [&](const FeatureChangeNotification& change) {
        const SettingIdentifier& path = change.GetSettingIdWithContext();
        if (IsCollection(path) && m_current.IsSpecified(path)) {
            EnsureRequiredFeaturesAreSpecified(path);
        }
    });
    deferrer.StopDeferringNotifications();
}

void RequiredFeatureHandler::RequiredFeaturesSettingsValidation(Settings& settings,
                                                                const CapabilitiesManager& capabilities,
                                                                const SettingIdentifier& context,
                                                                const SettingIdentifier& parent, bool createMissing,
                                                                const ListValue* present) {
    const BasicExecutionContext running(kValidationContextId,
                                        "RequiredFeatureHandler::RequiredFeaturesSettingsValidation",
                                        [&] { return formatToStdString("for %s", parent.GetDumpDisplayString()); });
    SettingsNotificationsDeferrer deferrer(settings.GetSettingsContext());
    const FeaturePolicies& policies = capabilities;
    const auto required = capabilities.GetRequiredFeaturesForThisParentOnly(parent);
    if (!required || !createMissing || policies.IsLeafOrAnyParentAStatusFeature(parent)) {
        return;
    }
    const FollowedCollection collection(settings, context);
    const bool passesOverPresent = present != nullptr;
    for (const OrvSharedPtr<const FeatureId>& shared : *required) {
        const FeatureId& feature = *shared;
        present = collection.Find(present);
        if (!collection.IsThere() || (passesOverPresent && present == nullptr)) {
            break;
        }
        if (policies.IsStatusFeature(feature) || IsPresent(present, feature)) {
            continue;
        }
        const bool isCollection = IsSingleCollection(feature);
        if (isCollection && IsOnPath(parent, feature)) {
            continue;
        }
        SettingIdentifier path = settings.GetUpdatedContextForAttribute(collection.Now(context), feature, false);
        if (IsSimpleList(feature)) {
            path = settings.GetUpdatedContextForAttribute(path, ListOfValuesItemId(0), false);
        }
        settings.SetIsSpecified(path, true);
        if (isCollection) {
            RequiredFeaturesSettingsValidation(settings, capabilities, path,
                                               settings.GetUpdatedContextForAttribute(parent, feature, false),
                                               createMissing, nullptr);
        }
    }
    deferrer.StopDeferringNotifications();
}

}  // namespace orvane
