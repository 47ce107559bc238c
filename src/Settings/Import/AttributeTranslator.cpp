/// The frame of an import, and the way it notes its changes.

#include "orvane/Settings/Import/AttributeTranslator.h"

#include <utility>

#include "Identifiers/DebugNames.h"
#include "Settings/ListLocator.h"
#include "orvane/Settings/Filters/AttributeFilter.h"
#include "orvane/Settings/ISupportedFeatureNotifier.h"
#include "orvane/Settings/Settings.h"
#include "orvane/Support/Failure.h"

namespace orvane {

AttributeTranslator::AttributeTranslator(std::unique_ptr<AttributeFilter> filter) : m_filter(std::move(filter)) {}

AttributeTranslator::~AttributeTranslator() = default;

CXString AttributeTranslator::GetDebugDisplayString(ImportListOfValuesActionEnum action) {
    return DebugName(action, E_ACTION_REPLACE, {L"E_ACTION_REPLACE", L"E_ACTION_ADD", L"E_ACTION_MERGE"});
}

CXString AttributeTranslator::GetDebugDisplayString(SourceOfTranslatorDataEnum source) {
    return DebugName(source, E_INTERNAL_DATA_CURRENT_VERSION,
                     {L"E_INTERNAL_DATA_CURRENT_VERSION", L"E_EXTERNAL_DATA_MAY_BE_OLD_VERSION"});
}

// Runs the import and reports its changes whether or not it succeeds. Nothing is rolled back after
// a failure, so what had been changed by then must still be announced before the exception goes on
// to the caller.
void AttributeTranslator::ImportAndReport(ImportState& state, DriverVersionAttributes::KindOfDriverDataEnum kind,
                                          const std::function<void()>& import) {
    try {
        import();
    } catch (...) {
        ReportAfterFailure(state, kind);
        throw;
    }
    // Stands outside the `try`, so an exception thrown while reporting is not taken for a failed
    // import and does not start a second report.
    ReportImportChanges(state);
    DoneImportingAndReportingChanges(state, kind);
}

/// The caller is to learn why the import failed, so a second failure is only logged.
void AttributeTranslator::ReportAfterFailure(ImportState& state,
                                             DriverVersionAttributes::KindOfDriverDataEnum kind) noexcept {
    try {
        // Both steps complete the change sets and so must precede the report. The first puts right
        // the sets of imported features, the second adds the settings that were unspecified in
        // preparation and that the source had not brought again.
        for (SingleSettingsImportState* destination : state.GetParticipatingDestinations()) {
            RereadListsOfFeatures(*destination);
            CollectRemainingChanges(*destination);
        }
        ReportImportChanges(state);
        DoneImportingAndReportingChanges(state, kind);
    } catch (...) {
        // Goes no further than this: an exception that left a `noexcept` function would end the
        // program.
        ReportCaughtFailure("Could not report the changes of an import that failed.");
    }
}

void AttributeTranslator::NoteValueChange(SingleSettingsImportState& state, const SettingIdentifier& path) {
    // Where the notification manager is in charge, single values are not noted here;
    // `CollectRemainingChanges` has the manager fill the same set instead.
    if (state.GetSettings().AreNotificationsEnabled() && !SupportedFeatureNotificationManagerShouldBeUsed(state)) {
        state.changes.valueChanged.InsertSetting(path);
    }
}

void AttributeTranslator::NoteParentChange(SingleSettingsImportState& state, const SettingIdentifier& path) {
    // Unlike a value change, a parent change is noted even when the notification manager is in
    // charge.
    if (state.GetSettings().AreNotificationsEnabled()) {
        state.changes.parentSpecified.InsertSetting(path);
    }
}

void AttributeTranslator::CollectRemainingChanges(SingleSettingsImportState& state) const {
    if (SupportedFeatureNotificationManagerShouldBeUsed(state)) {
        UseSupportedFeatureNotificationManagerToAddNotifications(state);
    } else {
        // The walk takes a path out of this set when the source brings the setting again, so the
        // rest are settings that lost their value. If preparation unspecified A and B and the
        // source brought only A, B is added here.
        state.changes.valueChanged.InsertSettings(state.unspecifiedInPreparation);
    }
}

bool AttributeTranslator::SupportedFeatureNotificationManagerShouldBeUsed(const SingleSettingsImportState& state) {
    const AttributeFilter& filter = state.GetFilter();
    // Having a manager is not enough. With a filter that includes all features and does not
    // prepare lists, changes are still noted one by one.
    return state.GetSettingsContext().HasSupportedFeatureNotificationManager() &&
           (!filter.IncludesAllFeatures() || filter.PreparesListsForImport());
}

void AttributeTranslator::UseSupportedFeatureNotificationManagerToAddNotifications(
    SingleSettingsImportState& state) const {
    // The start list is not put to the filter: several filters refuse the job itself and admit its members.
    if (ISupportedFeatureNotifier* notifier = state.GetSettingsContext().GetSupportedFeatureNotificationManagerPtr()) {
        // The final `false` says that the start list is not an item, so the notifier is asked
        // about it.
        IdentifySupportedFeatures(*notifier, state, state.GetStartPath(), ListLocator(state.GetStartList()),
                                  state.AreStartAncestorsUnspecified(), false);
    }
}

/// The notifier reads capabilities, whose copy-down its observers hear of at once and may answer by changing this very
/// tree. So no list is held across it: each is found again, and its members are taken by their identities.
void AttributeTranslator::IdentifySupportedFeatures(ISupportedFeatureNotifier& notifier,
                                                    SingleSettingsImportState& state, const SettingIdentifier& path,
                                                    const ListLocator& list, bool ancestorsUnspecified,
                                                    bool isItem) const {
    const ListValue* found = list.Find();
    if (found == nullptr) {
        return;
    }
    // Being unspecified is inherited: below an unspecified list each member list counts as
    // unspecified, whatever its own flag says.
    const bool isUnspecified = ancestorsUnspecified || !found->IsSpecified();
    bool isListOfValues = false;
    // The answer for a list of values covers all its items.
    if (!isItem) {
        // The notifier is given a way to find the list, not the list itself, because the list may
        // be replaced during the call. It also fills `isListOfValues`, which is passed down as
        // `isItem` and keeps the items from being asked about again.
        notifier.IdentifyParticipatingSupportedFeaturesInThisParent(
            path, !isUnspecified, [&] { return list.Find(); }, state.GetFilter(), state.changes.valueChanged,
            isListOfValues);
        // What was found before the call may no longer exist, so the pointer is renewed and tested
        // again below.
        found = list.Find();
    }
    if (found == nullptr) {
        return;
    }
    if (!state.GetSettingsContext().MayObserversHearAtOnce()) {
        // Nobody can run before the walk goes on, so it stands on the lists themselves.
        for (const Attribute& member : *found) {
            const AttributeValue* value = member.GetValue();
            if (value == nullptr || !value->IsList()) {
                continue;
            }
            const SettingIdentifier memberPath = GetUpdatedContextForAttribute(path, member.GetAttributeId(), false);
            if (state.Admits(memberPath)) {
                IdentifySupportedFeatures(notifier, state, memberPath, ListLocator(value->GetListValue()),
                                          isUnspecified, isListOfValues);
            }
        }
        return;
    }
    // The identities are gathered before the first step down, so members added or removed on the
    // way do not disturb this loop. Each locator starts from the parent's locator and looks the
    // member up when asked; the null test at the top ends the step if there is no list to be
    // found.
    for (const std::unique_ptr<AttributeId>& member : IdsOfListMembers(*found)) {
        const SettingIdentifier memberPath = GetUpdatedContextForAttribute(path, *member, false);
        if (state.Admits(memberPath)) {
            IdentifySupportedFeatures(notifier, state, memberPath, ListLocator(list, *member), isUnspecified,
                                      isListOfValues);
        }
    }
}

void AttributeTranslator::SetupBeforeTranslatorImport(SettingsContext& destination, const AttributeFilter& filter) {
    // Without a notification manager there is nothing to set up, and
    // `CleanUpAfterTranslatorImport` likewise does nothing.
    if (ISupportedFeatureNotifier* notifier = destination.GetSupportedFeatureNotificationManagerPtr()) {
        notifier->PrepareForTranslatorImport(destination, filter);
    }
}

void AttributeTranslator::CleanUpAfterTranslatorImport(SettingsContext& destination, const AttributeFilter& filter) {
    if (ISupportedFeatureNotifier* notifier = destination.GetSupportedFeatureNotificationManagerPtr()) {
        notifier->CleanUpFollowingTranslatorImport(destination, filter);
    }
}

}  // namespace orvane
