// Reporting changes, and working out which children change their state along with a list.

#include <optional>

#include "Settings/PathStep.h"
#include "orvane/Notifications/SettingsNotificationsDeferrer.h"
#include "orvane/Platform/ExecutionContext.h"
#include "orvane/Settings/Filters/AttributeFilter.h"
#include "orvane/Settings/ISupportedFeatureNotifier.h"
#include "orvane/Settings/Settings.h"

namespace orvane {
namespace {

constexpr std::uint32_t kReportParentContextId = 31626;

/// Collects the descendants that have become specified or unspecified together with a list: those whose own flags are
/// set all the way down.
class ChildChanges {
public:
    ChildChanges(const Settings& settings, const SettingIdentifier& path, const ListValue& list)
        : m_settings(settings), m_areSpecified(list.IsSpecified()) {
        const SettingsContext& context = settings.GetSettingsContext();
        if (m_areSpecified && context.HasSupportedFeatureNotificationManager()) {
            m_supportedFeatures = context.GetSupportedFeatureNotificationManagerPtr();
            m_filter = context.CreateAllFeaturesFilter();
        }
        Collect(path, list, false);
    }

    SetOfSettingIds changedValues;
    SetOfSettingIds specifiedParents;

private:
    /// Once the supported features of a list of values have been collected for its items, nothing below them is
    /// asked again.
    void Collect(const SettingIdentifier& path, const ListValue& list, bool isCovered) {
        const bool areChildrenCovered = isCovered || CollectSupportedFeatures(path, list);
        for (const Attribute& child : list) {
            if (!child.HasSpecifiedValue()) {
                continue;
            }
            const SettingIdentifier childPath = m_settings.GetUpdatedContextForAttribute(path, child.GetAttributeId());
            if (m_supportedFeatures == nullptr) {
                changedValues.InsertSetting(childPath);
            }
            if (const ListValue* nested = AsList(&child)) {
                if (m_areSpecified) {
                    specifiedParents.InsertSetting(childPath);
                }
                Collect(childPath, *nested, areChildrenCovered);
            }
        }
    }

    /// True when that has also covered the list's items.
    bool CollectSupportedFeatures(const SettingIdentifier& path, const ListValue& list) {
        bool coversItems = false;
        if (m_supportedFeatures != nullptr && (m_filter->IsNoFiltering() || m_filter->IsIncludedForImport(path))) {
            m_supportedFeatures->IdentifyParticipatingSupportedFeaturesInThisParent(
                path, list.IsSpecified(), list, *m_filter, changedValues, coversItems);
        }
        return coversItems;
    }

    const Settings& m_settings;
    const bool m_areSpecified;
    /// When set, it names the changed values: the features that the printer supports, stored or not.
    ISupportedFeatureNotifier* m_supportedFeatures = nullptr;
    std::unique_ptr<AttributeFilter> m_filter;
};

/// Managed parents and lists of collections are reported by others.
void CollectSpecifiedMembers(const Settings& settings, const SettingIdentifier& path, const ListOfAttributes& members,
                             SetOfSettingIds& paths) {
    if (path.GetFeatureIdByRef().GetParentTypeEnum() == E_MANAGED_CONTEXT_PARENT ||
        path.GetSetting().IsListOfValuesOfListOfAttributes()) {
        return;
    }
    for (const Attribute& member : members) {
        if (!member.HasSpecifiedValue()) {
            continue;
        }
        const SettingIdentifier memberPath = settings.GetUpdatedContextForAttribute(path, member.GetAttributeId());
        paths.InsertSetting(memberPath);
        if (const ListOfAttributes* nested = member.GetValue()->As<ListOfAttributes>()) {
            CollectSpecifiedMembers(settings, memberPath, *nested, paths);
        }
    }
}

}  // namespace

void Settings::ReportSettingChange(const SettingIdentifier& path) {
    m_context.ReportSettingChange(path, FEAT_CHANGE_VALUE_CHANGED);
}

void Settings::ReportSettingsChanged(SetOfSettingIds paths) {
    m_context.ReportSettingsChanged(std::move(paths), FEAT_CHANGE_VALUE_CHANGED);
}

void Settings::ReportSettingChangeDeferred(const SettingIdentifier& path) {
    SetOfSettingIds paths;
    paths.InsertSetting(path);
    ReportSettingsChangedDeferred(std::move(paths));
}

void Settings::ReportSettingsChangedDeferred(SetOfSettingIds paths) {
    // Opening a deferral registers an observer, and would so enable the notifications.
    if (AreNotificationsEnabled() && !paths.IsEmpty()) {
        SettingsNotificationsDeferrer deferral(m_context);
        ReportSettingsChanged(std::move(paths));
        deferral.StopDeferringNotifications();
    }
}

void Settings::ReportAllSettingsChanged() {
    m_context.ReportAllSettingsChanged(FEAT_CHANGE_VALUE_CHANGED);
}

bool Settings::ReportPendingChange(const SettingIdentifier& path) {
    const bool isPending = !m_context.AreNotificationsBeingDeferred() &&
                           m_context.DeferredNotificationExists(path, FEAT_CHANGE_VALUE_CHANGED);
    if (isPending) {
        ReportSettingChange(path);
    }
    return isPending;
}

void Settings::ReportNewlySpecifiedParentAndLogicalSpecifiedStateChangesForChildren(const SettingIdentifier& path,
                                                                                    const ListValue& list,
                                                                                    ListChange change) {
    // With a supported-feature manager, the deferral below can itself enable the notifications.
    if (!AreNotificationsEnabled() && !m_context.HasSupportedFeatureNotificationManager()) {
        return;
    }
    const BasicExecutionContext reporting(
        kReportParentContextId, "Settings::ReportNewlySpecifiedParentAndLogicalSpecifiedStateChangesForChildren",
        [&] { return path.GetDumpDisplayString(); });
    ChildChanges children(*this, path, list);

    // The supported-feature manager must hear of the parent before anybody hears of the children.
    std::optional<SettingsNotificationsDeferrer> deferral;
    if (change != ListChange::kRolledBack && m_context.HasSupportedFeatureNotificationManager()) {
        m_context.ReportSettingChange(path, FEAT_CHANGE_PARENT_SPECIFIED_OR_CREATED);
        deferral.emplace(m_context);
    } else if (change == ListChange::kCreated || list.IsSpecified()) {
        children.specifiedParents.InsertSetting(path);
    }
    ReportSettingsChanged(std::move(children.changedValues));
    m_context.ReportSettingsChanged(std::move(children.specifiedParents), FEAT_CHANGE_PARENT_SPECIFIED_OR_CREATED);
    if (deferral) {
        deferral->StopDeferringNotifications();
    }
}

void Settings::SendRollbackNotificationsForParentListLogicalSpecifiedStateChange(const SettingIdentifier& path) {
    if (const ListValue* list = FindList(path)) {
        ReportNewlySpecifiedParentAndLogicalSpecifiedStateChangesForChildren(path, *list, ListChange::kRolledBack);
    }
}

void Settings::CalculateNotificationsForChildAttributesNoLongerSpecifiedAfterRollback(const SettingIdentifier& path,
                                                                                      const ListOfAttributes& before,
                                                                                      SetOfSettingIds& changed) const {
    bool containerUnspecified = false;
    const AttributeValue* now = FindSpecifiedAttributeValuePtr(GetAttributes(), path, containerUnspecified);
    if (before.IsSpecified() && !containerUnspecified && (now == nullptr || !now->IsSpecified())) {
        CollectSpecifiedMembers(*this, path, before, changed);
    }
}

}  // namespace orvane
