/*
 * Tracks the lists of features that an import touches and, when it ends, turns the collected
 * changes into notifications. A list is recorded with the features it had before its first change,
 * is later given the set that was imported, and at the report is compared with what is then
 * stored. The report follows a fixed order: moments get their time zone offset, the lists are
 * announced, which adds to the change sets, and then those sets go to the settings context. This
 * bookkeeping lives in the import state, which the caller passes to each step.
 */
#include "orvane/Settings/Import/AttributeTransformer.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "orvane/Attributes/ScalarValues.h"
#include "orvane/Settings/IListOfFeaturesNotifier.h"
#include "orvane/Settings/Import/SingleSettingsImportState.h"
#include "orvane/Settings/Settings.h"
#include "orvane/Settings/TranslatorUpgradeServices.h"

namespace orvane {
namespace {

template <typename Value>
Value* GetValueAs(const OrvSharedPtr<Attribute>& attribute) {
    // A missing attribute, one without a value and one whose value is of another type all give
    // null, so the caller needs a single test.
    return attribute && attribute->GetValue() != nullptr ? attribute->GetValue()->As<Value>() : nullptr;
}

// Merges what the notifier found affected into the import's own sets, kind by kind, so that one
// report covers the direct changes and those that follow from them.
void AddAffectedSettings(ImportChanges& changes, IListOfFeaturesNotifier::Changes& affected) {
    changes.valueChanged.InsertSettings(affected[FEAT_CHANGE_VALUE_CHANGED]);
    changes.featureImported.InsertSettings(affected[FEAT_CHANGE_FEATURE_IMPORTED]);
    changes.parentSpecified.InsertSettings(affected[FEAT_CHANGE_PARENT_SPECIFIED_OR_CREATED]);
    changes.supportedChanged.InsertSettings(affected[FEAT_CHANGE_SUPPORTED_CHANGED]);
    changes.requiredChanged.InsertSettings(affected[FEAT_CHANGE_REQUIRED_CHANGED]);
    changes.userDefinableChanged.InsertSettings(affected[FEAT_CHANGE_USER_DEFINABLE_CHANGED]);
}

/// Built, when it must be, from the list that lies at the path. That need not be the list that an import is filling:
/// the capability paths of all items of a list run through its first, and a new list is not in the tree yet.
SharedFeatureIdSet GetStoredFeatures(Settings& settings, const SettingIdentifier& path) {
    return settings.GetFeatureListCache().GetFeatureIdSet(settings, path);
}

void AnnounceListsOfFeatures(SingleSettingsImportState& state) {
    IListOfFeaturesNotifier* notifier = state.GetSettingsContext().GetListOfFeaturesNotifierPtr();
    if (notifier == nullptr || state.listsOfFeatures.empty()) {
        return;
    }
    IListOfFeaturesNotifier::Changes affected;
    for (const auto& [path, list] : state.listsOfFeatures) {
        // With {A, B} before the import and {B, C} stored now, the removed set is {A}. A feature
        // that was deleted and brought again is stored, so it does not count as removed.
        const SharedFeatureIdSet removed = list.original.GetDifference(GetStoredFeatures(state.GetSettings(), path));
        notifier->NotifyListOfFeaturesChanges(path, list.imported, removed, affected, false);
    }
    AddAffectedSettings(state.changes, affected);
}

void NotifyUpgradeObservers(const SettingsContext& context, const SetOfSettingIds& imported) {
    TranslatorUpgradeServices* services = context.GetTranslatorUpgradeServices();
    if (services != nullptr && !imported.IsEmpty() && services->HasUpgradeObservers()) {
        // The notification is added before the observers are told; with no observers or nothing
        // imported, neither step is taken.
        services->AddUpgradeNotification(context.GetSettingsInstanceId(), imported);
        services->NotifyUpgradeObservers();
    }
}

}  // namespace

AttributeTransformer::~AttributeTransformer() = default;

ListOfAttributes& AttributeTransformer::GetListOfAttributesFromSettings(Settings& settings) {
    return settings.GetAttributes();
}

const ListOfAttributes& AttributeTransformer::GetListOfAttributesFromSettings(const Settings& settings) {
    return settings.GetAttributes();
}

// Must run before the list is changed, since it records the features the list holds. True tells
// the caller to collect the imported features and to drop the cached set itself; false covers both
// another kind of list and a context without a notifier.
bool AttributeTransformer::PrepareToImportListOfFeatures(SingleSettingsImportState& state,
                                                         const SettingIdentifier& path, const ListValue& list) {
    const ListOfValues* features = list.As<ListOfValues>();
    if (features == nullptr || !Settings::IsSettingAListOfFeatures(path)) {
        return false;
    }
    Settings& settings = state.GetSettings();
    if (!settings.GetSettingsContext().HasListOfFeaturesNotifier()) {
        // Nobody will keep the cached set in step with the list.
        settings.GetFeatureListCache().Invalidate(path);
        return false;
    }
    // Preparation and the walk may both come here for one path. Only the first call fills the
    // entry: a second set, taken after the items were deleted, would be empty, and no removal
    // would be found later.
    const auto [entry, isNew] = state.listsOfFeatures.try_emplace(path);
    if (isNew) {
        entry->second.original.InsertFeatureIds(GetStoredFeatures(settings, path));
    }
    return true;
}

void AttributeTransformer::DoPostProcessingForImportOfListOfFeatures(SingleSettingsImportState& state,
                                                                     const SettingIdentifier& path) {
    if (state.collectedFeatures.IsEmpty()) {
        return;
    }
    // The list that was filled may lie in another item than the first, or elsewhere than the path names, so the
    // cached set is made again from whatever lies at the path when it is next asked for.
    state.GetSettings().GetFeatureListCache().Invalidate(path);
    // Leaves the collecting set empty for the next list of features, which would otherwise be
    // credited with the features of this one.
    state.listsOfFeatures[path].imported = std::exchange(state.collectedFeatures, {});
}

// Serves an import that broke off. The features collected so far may belong to a list that never
// reached the tree, so they are discarded and the imported set is worked out from the tree: {B, C}
// stored with {A, B} before gives {C}.
void AttributeTransformer::RereadListsOfFeatures(SingleSettingsImportState& state) {
    Settings& settings = state.GetSettings();
    state.collectedFeatures.Clear();
    for (auto& [path, list] : state.listsOfFeatures) {
        // The import may have stopped before the cached set was dropped, and a stale set would
        // hide what was added.
        settings.GetFeatureListCache().Invalidate(path);
        list.imported = GetStoredFeatures(settings, path).GetDifference(list.original);
    }
}

void AttributeTransformer::ReportImportChanges(ImportState& state) {
    // Any other kind of state passes through without a report.
    if (auto* single = dynamic_cast<SingleSettingsImportState*>(&state)) {
        AssignTimeZoneOffsetToImportedDateTimeAttributes(*single);
        AnnounceListsOfFeatures(*single);
        ReportAllSettingsAffectedByImportOperation(single->GetSettings(), single->changes);
    }
}

void AttributeTransformer::DoneImportingAndReportingChanges(ImportState& state,
                                                            DriverVersionAttributes::KindOfDriverDataEnum kind) {
    const std::vector<TranslatorUpgradeServices*> all = state.GetTranslatorUpgradeServicesOfDestinations();
    for (auto services = all.begin(); services != all.end(); ++services) {
        // Several destinations may share one object. `std::find` gives the first position of it,
        // so for {s, t, s} the third entry finds position 0 instead of its own and is skipped.
        if (std::find(all.begin(), services, *services) == services) {
            (*services)->DoneNotifyingUpgradeObserversForThisOperation(kind);
        }
    }
}

// Runs after the walk, because the source may bring the offset after the moments it applies to.
// Without an imported offset the moments stay as they are.
void AttributeTransformer::AssignTimeZoneOffsetToImportedDateTimeAttributes(SingleSettingsImportState& state) {
    const IntegerValue* offset = GetValueAs<IntegerValue>(state.timeZoneAttribute);
    if (offset == nullptr) {
        return;
    }
    for (const OrvSharedPtr<Attribute>& attribute : state.dateTimeAttributes) {
        if (DateTimeValue* value = GetValueAs<DateTimeValue>(attribute)) {
            UtcTime time = value->GetValue();
            // The offset is set on a local copy, which goes back into the value only when the call
            // returns true.
            if (time.SetOriginalTimeZoneOffset(offset->GetValue())) {
                value->SetValue(time);
            }
        }
    }
}

void AttributeTransformer::ReportAllSettingsAffectedByImportOperation(Settings& settings,
                                                                      const ImportChanges& changes) {
    ReportSettingsAffectedByOperation(settings, changes.valueChanged, changes.parentSpecified);
    SettingsContext& context = settings.GetSettingsContext();
    // These three kinds are reported only with a notifier, while value and parent changes have
    // been reported above in either case.
    if (context.HasListOfFeaturesNotifier()) {
        context.ReportSettingsChanged(changes.supportedChanged, FEAT_CHANGE_SUPPORTED_CHANGED);
        context.ReportSettingsChanged(changes.requiredChanged, FEAT_CHANGE_REQUIRED_CHANGED);
        context.ReportSettingsChanged(changes.userDefinableChanged, FEAT_CHANGE_USER_DEFINABLE_CHANGED);
    }
    NotifyUpgradeObservers(context, changes.featureImported);
}

void AttributeTransformer::ReportSettingsAffectedByOperation(Settings& settings, const SetOfSettingIds& valueChanged,
                                                             const SetOfSettingIds& parentSpecified) {
    SettingsContext& context = settings.GetSettingsContext();
    context.ReportSettingsChanged(valueChanged, FEAT_CHANGE_VALUE_CHANGED);
    context.ReportSettingsChanged(parentSpecified, FEAT_CHANGE_PARENT_SPECIFIED_OR_CREATED);
}

void AttributeTransformer::RevokeNotificationsForDeletedSettings(Settings& settings, const SetOfSettingIds& deleted) {
    settings.GetSettingsContext().RevokeNotificationsForSettings(deleted, FEAT_CHANGE_ANY);
}

}  // namespace orvane
