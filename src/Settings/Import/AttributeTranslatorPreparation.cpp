/// The steps that take out of the destination what the source may not bring again.

#include <cstdint>
#include <memory>

#include "orvane/Settings/Filters/AttributeFilter.h"
#include "orvane/Settings/Import/AttributeTranslator.h"
#include "orvane/Settings/Settings.h"

namespace orvane {
namespace {

void UnspecifyScalar(SingleSettingsImportState& state, const SettingIdentifier& path, AttributeValue& value) {
    // Only the flag is cleared; the value itself stays. `UpdateMember` can therefore compare it
    // with what the source brings and tell a restored setting from a changed one. The path is
    // recorded only while notifications are enabled.
    value.SetIsSpecified(false);
    if (state.GetSettings().AreNotificationsEnabled()) {
        state.unspecifiedInPreparation.InsertSetting(path);
    }
}

/// Null unless the collection is there and logically specified.
ListOfAttributes* FindSpecifiedCollection(ListOfAttributes& root, const SettingIdentifier& path) {
    bool containerUnspecified = false;
    AttributeValue* value = Settings::FindSpecifiedAttributeValuePtr(root, path, containerUnspecified);
    // The collection's own flag is not enough: inside an unspecified container a specified
    // collection is still logically unspecified.
    return value != nullptr && value->IsSpecified() && !containerUnspecified ? value->As<ListOfAttributes>() : nullptr;
}

bool IsIntoTheCapabilities(const SingleSettingsImportState& state) {
    return state.GetSettingsContext().GetSettingsInstanceId() == SETTINGS_CAPABILITIES;
}

/// A managed collection of the capabilities holds what the printer offers in it, and its default is empty: resetting
/// one would take away what an answer that adds or merges leaves out. Elsewhere the default is what a setting that the
/// source leaves out goes back to.
bool ResetsManagedCollection(const SingleSettingsImportState& state,
                             AttributeTranslator::ImportListOfValuesActionEnum action) {
    // So a replace resets in any settings, an add or a merge only outside the capabilities.
    return action == AttributeTranslator::E_ACTION_REPLACE || !IsIntoTheCapabilities(state);
}

}  // namespace

// Works on a state for single settings and leaves any other untouched. Copies are taken out before
// the lists are prepared, so the preparation does not meet them.
void AttributeTranslator::PrepareDestinationForImport(SourceOfTranslatorDataEnum source,
                                                      ImportListOfValuesActionEnum action, ImportState& state) {
    if (auto* single = dynamic_cast<SingleSettingsImportState*>(&state)) {
        if (source == E_EXTERNAL_DATA_MAY_BE_OLD_VERSION && IsIntoTheCapabilities(*single)) {
            // A copy would hide what the source brings to the context it was copied from.
            for (const SettingIdentifier& path : single->GetSettings().TakeOutCopiesFromMoreGeneralContexts()) {
                NoteValueChange(*single, path);
            }
        }
        PrepareAttributeListForImport({*single, source, action}, single->GetStartPath(), single->GetStartList(),
                                      Preparation::kWhole);
    }
}

// Belongs after the walk. The set then holds the parents that preparation registered and
// `LeaveList` did not strike off, which are those the source did not bring.
void AttributeTranslator::UnspecifyTheseParents(const Operation& operation) const {
    SingleSettingsImportState& state = operation.state;
    for (const SettingIdentifier& path : state.parentSettingsToUnspecifyIfNotFound) {
        ListOfAttributes* collection = FindSpecifiedCollection(state.GetRoot(), path);
        // The collection may have gone in the meantime, or an enclosing one may have been
        // unspecified earlier in this loop. In both cases there is no change left to note.
        if (collection == nullptr) {
            continue;
        }
        collection->SetIsSpecified(false);
        if (state.GetFilter().IsParticipatingManagedContextParent(path)) {
            // `kUnspecifyOnly` never reaches the step that registers parents, so the set is not
            // altered while this loop runs over it.
            PrepareAttributeListForImport(operation, path, *collection, Preparation::kUnspecifyOnly);
        }
        NoteValueChange(state, path);
    }
}

// Recurses through the tree in one of three modes. `kWhole` empties, resets and unspecifies;
// `kAfterReset` spares the single values, which are fresh defaults; `kUnspecifyOnly` clears the
// flags of single values and leaves lists of values alone.
void AttributeTranslator::PrepareAttributeListForImport(const Operation& operation, const SettingIdentifier& path,
                                                        ListValue& list, Preparation preparation) const {
    SingleSettingsImportState& state = operation.state;
    const AttributeFilter& filter = state.GetFilter();
    if (!filter.PreparesListsForImport()) {
        return;
    }
    if (preparation == Preparation::kUnspecifyOnly) {
        PrepareMembersForImport(operation, path, list, preparation);
        return;
    }

    ListOfAttributes* collection = list.As<ListOfAttributes>();
    const bool mayBeManaged = collection != nullptr && !path.IsLeafAListOfValuesItemId();
    if (collection == nullptr) {
        // The start list may itself be a list of values. After a replace it is empty, and the pass
        // over its members below finds nothing.
        PrepareListOfValuesForImport(operation, path, list);
    } else if (IsResetToItsDefault(operation, path, list)) {
        ResetToDefault(state, path, *collection);
        // Without this change of mode the next step would unspecify the very defaults that were
        // just assigned.
        preparation = Preparation::kAfterReset;
    }
    PrepareMembersForImport(operation, path, list, preparation);

    // Registers the parent as one to unspecify should the source not bring it. One that is already
    // unspecified needs no such step, and an item of a list of values is never registered.
    if (mayBeManaged && list.IsSpecified() && state.GetSettingsContext().AllowParentFeaturesToBeUnspecifiedOnImport() &&
        filter.IsParticipatingManagedParent(path)) {
        state.parentSettingsToUnspecifyIfNotFound.insert(path);
    }
}

void AttributeTranslator::PrepareMembersForImport(const Operation& operation, const SettingIdentifier& path,
                                                  ListValue& list, Preparation preparation) const {
    // By index: emptying a list raises an event, and its observers may add members.
    for (std::uint32_t index = 0; index < list.GetSize(); ++index) {
        Attribute& member = list.GetAttributeByIndex(index);
        AttributeValue* value = member.GetValue();
        // An unspecified single value has nothing to lose. An unspecified list is still entered,
        // because its members carry flags of their own.
        if (value == nullptr || (!value->IsList() && !value->IsSpecified())) {
            continue;
        }
        const SettingIdentifier memberPath = GetUpdatedContextForAttribute(path, member.GetAttributeId(), false);
        if (operation.state.Admits(memberPath)) {
            PrepareAttributeInstanceForImport(operation, memberPath, *value, preparation);
        }
    }
}

void AttributeTranslator::PrepareAttributeInstanceForImport(const Operation& operation, const SettingIdentifier& path,
                                                            AttributeValue& value, Preparation preparation) const {
    const bool unspecifiesOnly = preparation == Preparation::kUnspecifyOnly;
    if (ListOfValues* list = value.As<ListOfValues>()) {
        // In `kUnspecifyOnly` the items stay. In the other modes the list goes through the usual
        // preparation, even right after a reset, so a replace also deletes items that came with
        // the default.
        if (!unspecifiesOnly) {
            PrepareListOfValuesForImport(operation, path, *list);
        }
    } else if (ListOfAttributes* collection = value.As<ListOfAttributes>()) {
        // A managed collection nested in one that is only being unspecified keeps its content;
        // `BeginChildList` deals with it if the source brings it.
        if (!unspecifiesOnly || !operation.state.GetFilter().IsParticipatingManagedContextParent(path)) {
            PrepareAttributeListForImport(operation, path, *collection, preparation);
        }
    } else if (preparation != Preparation::kAfterReset) {
        UnspecifyScalar(operation.state, path, value);
    }
}

void AttributeTranslator::PrepareListOfValuesForImport(const Operation& operation, const SettingIdentifier& path,
                                                       ListValue& list) const {
    // Comes before any deletion and for every action, since the features from before the import
    // are needed for the later comparison even when items are only added.
    const bool isListOfFeatures = PrepareToImportListOfFeatures(operation.state, path, list);
    if (operation.action == E_ACTION_REPLACE) {
        PrepareToReplaceListOfValues(operation.state, path, list, isListOfFeatures);
    }
}

void AttributeTranslator::PrepareToReplaceListOfValues(SingleSettingsImportState& state, const SettingIdentifier& path,
                                                       ListValue& list, bool isListOfFeatures) const {
    // Read before the deletion, because the context is told the former number of items afterwards.
    const std::uint32_t itemCount = list.GetSize();
    // An empty list loses nothing, so no change is noted and no notification is updated.
    if (itemCount == 0) {
        return;
    }
    if (isListOfFeatures) {
        // The cached set still names the items that are about to go.
        state.GetSettings().GetFeatureListCache().Invalidate(path);
    } else {
        // Items that are collections take the lists of features inside them along.
        PrepareToDropListsOfFeatures(state, path, list);
    }
    list.DeleteAllAttributes();
    NoteValueChange(state, path);
    state.GetSettingsContext().UpdateListOfValuesNotificationsDueToAllItemsDeleted(path, itemCount);
}

// An item of a list of values is never reset, even if it is a collection.
bool AttributeTranslator::IsResetToItsDefault(const Operation& operation, const SettingIdentifier& path,
                                              const ListValue& list) {
    return list.As<ListOfAttributes>() != nullptr && !path.IsLeafAListOfValuesItemId() &&
           operation.state.GetFilter().IsParticipatingManagedContextParent(path) &&
           ResetsManagedCollection(operation.state, operation.action);
}

void AttributeTranslator::ResetToDefault(SingleSettingsImportState& state, const SettingIdentifier& path,
                                         ListOfAttributes& collection, std::unique_ptr<AttributeValue> fresh) const {
    // `GiveNewCollectionItsDefault` passes a default it has already measured; other callers leave
    // it to be fetched here.
    if (fresh == nullptr) {
        fresh = state.GetSettingsContext().GetSettingsDefaultAttributeValue(path, true);
    }
    // A default that is not a collection is replaced by an empty one, so the reset then amounts to
    // clearing the collection.
    if (fresh->As<ListOfAttributes>() == nullptr) {
        fresh = std::make_unique<ListOfAttributes>();
    }
    // The reset concerns the content. Without this line the default's own flag would overwrite
    // that of the collection.
    fresh->SetIsSpecified(collection.IsSpecified());

    // Has to come before the assignment, which discards the old members and with them the features
    // still to be recorded.
    PrepareToDropListsOfFeatures(state, path, collection);
    collection.Assign(*fresh);

    NoteValueChange(state, path);
    if (collection.IsSpecified()) {
        NoteParentChange(state, path);
    }
}

// Walks down through nested lists and records each list of features before it is lost. A list of
// features ends the descent on its branch. Nothing is deleted here; that is left to the caller.
void AttributeTranslator::PrepareToDropListsOfFeatures(SingleSettingsImportState& state, const SettingIdentifier& path,
                                                       const ListValue& list) const {
    if (PrepareToImportListOfFeatures(state, path, list)) {
        state.GetSettings().GetFeatureListCache().Invalidate(path);
        return;
    }
    for (const Attribute& member : list) {
        if (const AttributeValue* value = member.GetValue(); value != nullptr && value->IsList()) {
            PrepareToDropListsOfFeatures(state, GetUpdatedContextForAttribute(path, member.GetAttributeId(), false),
                                         value->GetListValue());
        }
    }
}

}  // namespace orvane
