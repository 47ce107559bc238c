#include "orvane/Capabilities/StatusFeatureManager.h"

#include <limits>
#include <set>
#include <utility>

#include "orvane/Attributes/CompoundValues.h"
#include "orvane/Attributes/OptionValue.h"
#include "orvane/Attributes/ScalarValues.h"
#include "orvane/Capabilities/DefaultSettings.h"
#include "orvane/Settings/FeaturePolicies.h"
#include "orvane/Settings/IListOfFeaturesNotifier.h"
#include "orvane/Support/ScopeExit.h"

namespace orvane {
namespace {

using UniqueValues = std::set<OrvSharedPtr<AttributeValue>, AttributeValueCompare>;

/// The integers that a value spans. A value of a syntax without a length spans nothing.
std::pair<std::int32_t, std::int32_t> GetSpan(const AttributeValue& value) {
    if (const auto* integer = value.As<IntegerValue>()) {
        return {integer->GetValue(), integer->GetValue()};
    }
    if (const auto* range = value.As<RangeOfIntegerValue>()) {
        return {range->GetLowerBound(), range->GetUpperBound()};
    }
    if (const auto* option = value.As<OptionValue>()) {
        return {0, option->GetAsSemtraString().GetLength()};
    }
    if (const auto* text = value.As<StringValue>()) {
        return {0, text->GetValue().GetLength()};
    }
    if (const auto* bytes = value.As<BytesValue>()) {
        return {0, static_cast<std::int32_t>(bytes->GetValue().size())};
    }
    return {std::numeric_limits<std::int32_t>::max(), std::numeric_limits<std::int32_t>::min()};
}

}  // namespace

StatusFeatureManager::StatusFeatureManager(const FeaturePolicies& policies, IListOfFeaturesNotifier& listNotifier,
                                           SettingsNotificationManager& notifications, DefaultSettings& defaults,
                                           Settings& current)
    : m_policies(policies),
      m_listNotifier(listNotifier),
      m_notifications(notifications),
      m_defaults(defaults),
      m_current(current) {
    AttachToDefaults(this);
}

void StatusFeatureManager::SetOkToCheckCurrentSettingsForFeatures() {
    m_consultsCurrent = true;
    m_current.GetSettingsContext().SetStatusFeatureManagerForSettings(this);
    AttachToDefaults(nullptr);
}

void StatusFeatureManager::AttachToDefaults(IStatusFeatureManager* manager) {
    for (const DefaultSettingsEnum which : {DEFAULT_SETTINGS_STANDARD, DEFAULT_SETTINGS_OVERRIDDEN}) {
        m_defaults.GetSettings(which).GetSettingsContext().SetStatusFeatureManagerForSettings(manager);
    }
}

const Settings& StatusFeatureManager::GetConsultedSettings() const {
    return m_consultsCurrent ? m_current : m_defaults.GetSettings(DEFAULT_SETTINGS_ACTIVE);
}

bool StatusFeatureManager::StatusFeaturesAreSupportedIfSpecifiedInTheseSettings(SettingsEnum instance,
                                                                                DefaultSettingsEnum which) const {
    switch (instance) {
        case SETTINGS_CURRENT: return m_consultsCurrent;
        case SETTINGS_DEFAULT:
            if (m_consultsCurrent) {
                return false;
            }
            return which == DEFAULT_SETTINGS_ACTIVE ||
                   ((which == DEFAULT_SETTINGS_STANDARD || which == DEFAULT_SETTINGS_OVERRIDDEN) &&
                    which == m_defaults.GetActiveDefaults());
        default: return false;
    }
}

// Capabilities from values.

ListOfValuesSettingsReference StatusFeatureManager::GetOptions(const SettingIdentifier& path, bool* found) const {
    UniqueValues values;
    GetConsultedSettings().GetUniqueValuesForAllInstancesOfSettingInListOfValues(path, values);
    if (found != nullptr) {
        *found = !values.empty();
    }
    if (values.empty()) {
        return {};
    }
    auto options = std::make_unique<ListOfValues>();
    for (const OrvSharedPtr<AttributeValue>& value : values) {
        options->AddAttributeValue(*value);
    }
    return ListOfValuesSettingsReference(OrvSharedPtr<const ListOfValues>(std::move(options)),
                                         /*containerUnspecified=*/false);
}

bool StatusFeatureManager::GetIntegerRange(const SettingIdentifier& path, std::int32_t& lower,
                                           std::int32_t& upper) const {
    UniqueValues values;
    GetConsultedSettings().GetUniqueValuesForAllInstancesOfSettingInListOfValues(path, values);
    if (values.empty()) {
        return false;
    }
    lower = std::numeric_limits<std::int32_t>::max();
    upper = std::numeric_limits<std::int32_t>::min();
    for (const OrvSharedPtr<AttributeValue>& value : values) {
        const auto [low, high] = GetSpan(*value);
        lower = std::min(lower, low);
        upper = std::max(upper, high);
    }
    return true;
}

// Reporting.

void StatusFeatureManager::ReportCapabilitiesChangesForAnyStatusFeatureValueChanges(
    const SettingsInstanceId& /*instance*/, const SetOfSettingIds& changed) {
    StatusFeatureNotifier::FeaturesByParent changes;
    changed.ForEach(StatusFeatureNotifier(m_policies, changes));
    ReportChanges(changes, [&](const SettingIdentifier& path) { return changed.Contains(path); });
}

void StatusFeatureManager::ReportCapabilitiesChangesForAnyStatusFeatureValueChanges(
    const SettingsInstanceId& /*instance*/, const SettingIdentifier& changed) {
    if (!changed.IsFeatureIdentifier() || !m_policies.IsLeafOrAnyParentAStatusFeature(changed)) {
        return;
    }
    StatusFeatureNotifier::FeaturesByParent changes;
    StatusFeatureNotifier(m_policies, changes)(changed);
    ReportChanges(changes, [&](const SettingIdentifier& path) { return path == changed; });
}

void StatusFeatureManager::ReportChanges(StatusFeatureNotifier::FeaturesByParent& changes,
                                         const std::function<bool(const SettingIdentifier&)>& isSentByCaller) {
    for (const StatusFeatureNotifier::FeaturesByParent* reporting : m_reporting) {
        for (const auto& [parent, features] : *reporting) {
            if (const auto found = changes.find(parent); found != changes.end()) {
                found->second = found->second.GetDifference(features);
            }
        }
    }
    m_reporting.push_back(&changes);
    const ScopeExit stopReporting([this] { m_reporting.pop_back(); });
    const SharedFeatureIdSet none;
    for (const auto& [parent, features] : changes) {
        if (!parent.IsFeatureIdentifier() || features.IsEmpty()) {
            continue;
        }
        m_listNotifier.NotifyListOfFeaturesChanges(SettingIdentifier(parent, CAPTYPE_SUPPORTED_FEATURES), features,
                                                   none, /*skipSupportedFeatureListener=*/true);
        for (const OrvSharedPtr<const FeatureId>& feature : features) {
            SettingIdentifier path(parent, *feature);
            path.EnsureParentListOfValuesHaveItemIds();
            if (!isSentByCaller(path) && m_notifications.AreNotificationsEnabled()) {
                m_notifications.ReportSettingChange(std::move(path), FEAT_CHANGE_VALUE_CHANGED);
            }
        }
    }
}

}  // namespace orvane
