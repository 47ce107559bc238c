// Reporting changes, and working out which children change their state along with a list.

#include <optional>

#include "Settings/ListLocator.h"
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
///
/// The supported-feature manager reads capabilities, whose copy-down its observers hear of at once and may answer by
/// editing these very lists; so no list is held across it, and each is found again by the way to it.
class ChildChanges {
public:
    /// What it collects follows the edits of the lists until it goes, since observers may edit them before it is
    /// reported.
    ChildChanges(const Settings& settings, SettingsNotificationManager& notifications, const SettingIdentifier& path,
                 const ListLocator& list)
        : m_settings(settings), m_notifications(notifications) {
        try {
            m_notifications.FollowListEdits(changedValues);
            m_notifications.FollowListEdits(specifiedParents);
            Collect(path, list);
        } catch (...) {
            StopFollowing();
            throw;
        }
    }
    ChildChanges(const ChildChanges&) = delete;
    ChildChanges& operator=(const ChildChanges&) = delete;
    ~ChildChanges() { StopFollowing(); }

    SetOfSettingIds changedValues;
    SetOfSettingIds specifiedParents;

private:
    void Collect(const SettingIdentifier& path, const ListLocator& list) {
        const ListValue* found = list.Find();
        m_areSpecified = found != nullptr && found->IsSpecified();
        const SettingsContext& context = m_settings.GetSettingsContext();
        if (m_areSpecified && context.HasSupportedFeatureNotificationManager()) {
            m_supportedFeatures = context.GetSupportedFeatureNotificationManagerPtr();
            m_filter = context.CreateAllFeaturesFilter();
        }
        Collect(path, list, false);
    }

    void StopFollowing() noexcept {
        m_notifications.StopFollowingListEdits(specifiedParents);
        m_notifications.StopFollowingListEdits(changedValues);
    }

    /// Once the supported features of a list of values have been collected for its items, nothing below them is
    /// asked again.
    void Collect(const SettingIdentifier& path, const ListLocator& list, bool isCovered) {
        const bool areChildrenCovered = isCovered || CollectSupportedFeatures(path, list);
        const ListValue* found = list.Find();
        if (found == nullptr) {
            return;
        }
        if (m_supportedFeatures == nullptr) {
            // Nothing below is asked of the capabilities, so nothing can change the lists on the way.
            CollectWithoutCapabilities(path, *found);
            return;
        }
        if (!m_notifications.MayObserversHearAtOnce()) {
            // Nobody hears of a copy-down before the walk goes on, so it stands on the lists themselves.
            for (const Attribute& child : *found) {
                if (child.HasSpecifiedValue()) {
                    if (const ListValue* nested = AsList(&child)) {
                        const SettingIdentifier childPath =
                            m_settings.GetUpdatedContextForAttribute(path, child.GetAttributeId());
                        if (m_areSpecified) {
                            specifiedParents.InsertSetting(childPath);
                        }
                        Collect(childPath, ListLocator(*nested), areChildrenCovered);
                    }
                }
            }
            return;
        }
        for (const std::unique_ptr<AttributeId>& id : IdsOfMembers(*found)) {
            const ListValue* again = list.Find();
            const Attribute* child = again != nullptr ? again->FindAttribute(*id) : nullptr;
            if (child == nullptr || !child->HasSpecifiedValue()) {
                continue;
            }
            const SettingIdentifier childPath = m_settings.GetUpdatedContextForAttribute(path, *id);
            if (AsList(child) != nullptr) {
                if (m_areSpecified) {
                    specifiedParents.InsertSetting(childPath);
                }
                Collect(childPath, ListLocator(list, *id), areChildrenCovered);
            }
        }
    }

    void CollectWithoutCapabilities(const SettingIdentifier& path, const ListValue& list) {
        for (const Attribute& child : list) {
            if (!child.HasSpecifiedValue()) {
                continue;
            }
            const SettingIdentifier childPath = m_settings.GetUpdatedContextForAttribute(path, child.GetAttributeId());
            changedValues.InsertSetting(childPath);
            if (const ListValue* nested = AsList(&child)) {
                if (m_areSpecified) {
                    specifiedParents.InsertSetting(childPath);
                }
                CollectWithoutCapabilities(childPath, *nested);
            }
        }
    }

    static std::vector<std::unique_ptr<AttributeId>> IdsOfMembers(const ListValue& list) {
        std::vector<std::unique_ptr<AttributeId>> ids;
        ids.reserve(list.GetSize());
        for (const Attribute& member : list) {
            ids.push_back(member.GetAttributeId().Clone());
        }
        return ids;
    }

    /// True when that has also covered the list's items.
    bool CollectSupportedFeatures(const SettingIdentifier& path, const ListLocator& list) {
        bool coversItems = false;
        if (m_supportedFeatures != nullptr && (m_filter->IsNoFiltering() || m_filter->IsIncludedForImport(path))) {
            const ListValue* found = list.Find();
            m_supportedFeatures->IdentifyParticipatingSupportedFeaturesInThisParent(
                path, found != nullptr && found->IsSpecified(), [&] { return list.Find(); }, *m_filter, changedValues,
                coversItems);
        }
        return coversItems;
    }

    const Settings& m_settings;
    SettingsNotificationManager& m_notifications;
    bool m_areSpecified = false;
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
    // The walk below may let observers edit the lists, this one among them. A list that the path does not find has not
    // been hung into the tree yet, where no observer reaches it.
    const ListLocator located = m_context.MayObserversHearAtOnce() && FindList(path) == &list
                                    ? ListLocator([this, &path] { return FindList(path); })
                                    : ListLocator(list);
    ChildChanges children(*this, m_context, path, located);

    // The supported-feature manager must hear of the parent before anybody hears of the children.
    std::optional<SettingsNotificationsDeferrer> deferral;
    if (change != ListChange::kRolledBack && m_context.HasSupportedFeatureNotificationManager()) {
        m_context.ReportSettingChange(path, FEAT_CHANGE_PARENT_SPECIFIED_OR_CREATED);
        deferral.emplace(m_context);
    } else if (const ListValue* again = located.Find();
               change == ListChange::kCreated || (again != nullptr && again->IsSpecified())) {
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
