/// The steps that put the source's lists and values into the destination.

#include <algorithm>
#include <cstddef>
#include <memory>
#include <utility>

#include "orvane/Attributes/OptionValue.h"
#include "orvane/Settings/Filters/AttributeFilter.h"
#include "orvane/Settings/Import/AttributeTranslator.h"
#include "orvane/Settings/Settings.h"

namespace orvane {
namespace {

/// Null unless the value is an item of a list of features.
const FeatureId* GetNamedFeature(const AttributeValue& value) {
    const OptionValue* option = value.As<OptionValue>();
    return option != nullptr ? option->GetValue().As<FeatureId>() : nullptr;
}

bool EqualsOnceSpecified(const AttributeValue& stored, const AttributeValue& value) {
    // Preparation has cleared the flag of the stored value, so a direct comparison would see a
    // difference in an unchanged setting. A stored 5, now unspecified, equals a specified 5 from
    // the source once the clone is marked. The stored value itself is not touched.
    const std::unique_ptr<AttributeValue> specified = stored.Clone();
    specified->SetIsSpecified(true);
    return specified->IsEqual(value);
}

void CollectTimeZoneRelatedAttributes(SingleSettingsImportState& state, const SettingIdentifier& path, ListValue& list,
                                      const Attribute& attribute) {
    // The attribute must have a value. Shares are kept instead of copies so that the offset,
    // applied after the walk, reaches the attributes in the tree. If the offset is imported more
    // than once, the last one counts.
    if (attribute.GetValue()->GetAttributeValueType() == AVTE_DATETIME) {
        state.dateTimeAttributes.push_back(list.ShareAttribute(attribute));
    } else if (path == SettingIdentifier(FEAT_DEVICE_TIME_ZONE_OFFSET)) {
        state.timeZoneAttribute = list.ShareAttribute(attribute);
    }
}

/// The levels that the members of `list` take as a document writes them: a member one, a value written as its parts one
/// more, a list its own members' besides.
std::size_t LevelsOfMembers(const ListValue& list) {
    // An empty list takes 0 levels and one integer takes 1. A resolution takes 2, and a collection
    // that holds a resolution takes 1 + 2 = 3. The deepest member decides, not the sum.
    std::size_t most = 0;
    for (const Attribute& member : list) {
        const AttributeValue* value = member.GetValue();
        const AttributeValueEnum syntax = value != nullptr ? value->GetAttributeValueType() : AVTE_UNSPECIFIED;
        std::size_t levels = 1;
        if (value != nullptr && value->IsList()) {
            levels += LevelsOfMembers(value->GetListValue());
        } else if (syntax == AVTE_RANGEOFINTEGER || syntax == AVTE_RANGEOFDIMENSION || syntax == AVTE_RESOLUTION) {
            ++levels;
        }
        most = std::max(most, levels);
    }
    return most;
}

OrvUniquePtr<ListValue> CreateList(AttributeValueEnum syntax) {
    // Every syntax other than this one yields a list of values.
    if (syntax == AVTE_LISTOFATTRIBUTES) {
        return std::make_unique<ListOfAttributes>();
    }
    return std::make_unique<ListOfValues>();
}

}  // namespace

AttributeTranslator::Target AttributeTranslator::GetStartTarget(const SingleSettingsImportState& state) {
    const bool unspecified = state.AreStartAncestorsUnspecified();
    const SettingIdentifier& start = state.GetStartPath();
    // Source and destination start from the same ancestor state, so the ancestors of the start
    // list never make its members look changed.
    return {start, state.GetStartList(), {unspecified, unspecified}, false, Settings::GetDepthOfMembers(start)};
}

AttributeTranslator::EnteredTarget AttributeTranslator::EnterList(SingleSettingsImportState& state,
                                                                  const Target& target, bool sourceSpecified,
                                                                  std::uint32_t sourceSize) {
    // The size is read before the walk adds anything. Together with the flag for a single source
    // item it later decides whether a merge may go into an existing item.
    EnteredTarget entered{target, target.list.GetSize(), sourceSize == 1};
    // Replaces the ancestor state copied from the target with the one that holds for the members
    // of this list.
    entered.ancestors = ProcessListValueSpecifiedState(state, target, sourceSpecified);
    return entered;
}

void AttributeTranslator::LeaveList(SingleSettingsImportState& state, const Target& target) {
    // The source has brought this parent, so `UnspecifyTheseParents` must not find it in the set
    // any more.
    state.parentSettingsToUnspecifyIfNotFound.erase(target.path);
}

AttributeTranslator::UnspecifiedAncestors AttributeTranslator::ProcessListValueSpecifiedState(
    SingleSettingsImportState& state, const Target& target, bool sourceSpecified) {
    // The removal stands first on purpose: behind a true left side, `||` would skip it, and the
    // path would stay in the set and later be reported as a setting the source left out.
    const bool wasSpecified = state.unspecifiedInPreparation.RemoveSetting(target.path) || target.list.IsSpecified();
    // A member is logically unspecified if this list or anything above it is. The two sides are
    // kept apart because the list may have been specified in the destination but not be so in the
    // source.
    const UnspecifiedAncestors ofMembers{target.ancestors.inDestination || !wasSpecified,
                                         target.ancestors.inSource || !sourceSpecified};
    // If the list was specified, the source's is not and all ancestors are, the pair is false and
    // true: the flag is cleared and a value change noted. If an ancestor is unspecified on both
    // sides, the pair is equal and the list's own flag is left alone.
    if (ofMembers.inDestination != ofMembers.inSource) {
        if (target.list.IsSpecified() != sourceSpecified) {
            target.list.SetIsSpecified(sourceSpecified);
        }
        NoteValueChange(state, target.path);
        // A list that becomes logically specified is reported as a parent as well.
        if (!ofMembers.inSource) {
            NoteParentChange(state, target.path);
        }
    }
    return ofMembers;
}

// To be asked before anything is stored. A refusal leaves no trace in the state, since the path is
// entered for the upgrade observers only after both tests have passed.
bool AttributeTranslator::AdmitForImport(const Operation& operation, const Target& parent,
                                         const SettingIdentifier& path) {
    SingleSettingsImportState& state = operation.state;
    // Deeper, the setting could be written but not read back. The path may name fewer levels than the tree has.
    const bool isWithinMaxDepth = parent.membersDepth + Settings::kMostLevelsBelow <= Settings::kMaxDepth ||
                                  parent.membersDepth + Settings::GetLevelsBelow(path) <= Settings::kMaxDepth;
    // If even the largest possible number of levels below fits, the first test suffices; only near
    // the limit does the count for this path decide.
    if (!isWithinMaxDepth || !state.Admits(path)) {
        return false;
    }
    if (operation.source == E_EXTERNAL_DATA_MAY_BE_OLD_VERSION &&
        state.GetSettingsContext().HasTranslatorUpgradeServices()) {
        state.changes.featureImported.InsertSetting(path);
    }
    return true;
}

// True means that an item was added to a list of values. For a member of a collection the result
// is false even when its value was stored.
bool AttributeTranslator::ImportNewAttribute(const Operation& operation, const Target& parent,
                                             const SettingIdentifier& path, const AttributeId& id,
                                             std::unique_ptr<AttributeValue> value) {
    if (parent.list.As<ListOfValues>() != nullptr) {
        return ImportItem(operation, parent, path, id, std::move(value));
    }
    ImportMember(operation.state, parent, path, id, std::move(value));
    return false;
}

bool AttributeTranslator::ImportItem(const Operation& operation, const Target& parent, const SettingIdentifier& path,
                                     const AttributeId& id, std::unique_ptr<AttributeValue> value) {
    SingleSettingsImportState& state = operation.state;
    const AttributeFilter& filter = state.GetFilter();
    const FeatureId* feature = GetNamedFeature(*value);
    // The path alone does not settle an item that names a feature: a filter may admit the list and
    // still refuse this feature in it.
    if (feature != nullptr && filter.FiltersFeatureValuedOptions() &&
        !filter.IsFeatureIncludedForImport(parent.path, path, *feature)) {
        return false;
    }
    const bool merges = operation.action == E_ACTION_MERGE;
    // Merging A and B into a list that holds B and C adds only A. An add or a replace makes no
    // such check here.
    if (merges && state.mergeIndex.HasEqualItem(parent.list, *value)) {
        return false;
    }

    // In a merge the source's id is not used, as only the value is handed over; otherwise the item
    // keeps the id it came with.
    const Attribute& item = merges ? parent.list.As<ListOfValues>()->AddAttributeValue(std::move(value))
                                   : parent.list.AddAttribute(MakeShared<Attribute>(id, std::move(value)));
    if (merges) {
        // A merge notes the new item itself besides the list that holds it.
        NoteValueChange(state, path);
    }
    NoteValueChange(state, parent.path);
    CollectTimeZoneRelatedAttributes(state, path, parent.list, item);
    if (feature != nullptr && parent.isListOfFeatures) {
        // Reached only by features that were really added; a filtered or already present one has
        // left the method above. `DoPostProcessingForImportOfListOfFeatures` picks the set up when
        // the list is finished.
        state.collectedFeatures.InsertFeatureId(*feature);
    }
    return true;
}

void AttributeTranslator::ImportMember(SingleSettingsImportState& state, const Target& parent,
                                       const SettingIdentifier& path, const AttributeId& id,
                                       std::unique_ptr<AttributeValue> value) {
    Attribute* member = parent.list.FindAttribute(id);
    bool changed = true;
    // A member that was not there counts as changed without a comparison.
    if (member == nullptr) {
        member = &parent.list.AddAttribute(MakeShared<Attribute>(id, std::move(value)));
    } else {
        changed = UpdateMember(state, parent.ancestors, path, *member, std::move(value));
    }
    // Moments that differ only in their time zone are equal, so an unchanged one needs its zone as well.
    if (changed || member->HasSpecifiedValue()) {
        CollectTimeZoneRelatedAttributes(state, path, parent.list, *member);
    }
    if (changed) {
        NoteValueChange(state, path);
    }
}

/// True when the member's value or its logical specified state differs from that before the import.
bool AttributeTranslator::UpdateMember(SingleSettingsImportState& state, UnspecifiedAncestors ancestors,
                                       const SettingIdentifier& path, Attribute& member,
                                       std::unique_ptr<AttributeValue> value) {
    const AttributeValue* stored = member.GetValue();
    // Taken out even if the value proves equal, or `CollectRemainingChanges` would report a
    // setting that has its old value back.
    const bool isRestored = state.unspecifiedInPreparation.RemoveSetting(path);
    const bool wasSpecified = isRestored || member.HasSpecifiedValue();
    const bool isEqual =
        stored != nullptr && (isRestored ? EqualsOnceSpecified(*stored, *value) : stored->IsEqual(*value));
    // Compares logical states, ancestors included. A specified 5 that stays 5 still changes if
    // something above it was specified in the destination and is not in the source.
    const bool changesState =
        (ancestors.inDestination || !wasSpecified) != (ancestors.inSource || !value->IsSpecified());

    // The second test serves a value that is equal but lost its flag in preparation. Storing the
    // source's value brings the flag back, and the method can still return false, so nothing is
    // noted.
    if (!isEqual || member.HasSpecifiedValue() != wasSpecified) {
        if (stored != nullptr && stored->IsList()) {
            // The index may hold knowledge about the list that is about to be replaced, so it has
            // to be cleared before that list goes.
            state.mergeIndex.Clear();
        }
        member.SetValue(std::move(value));
    }
    return !isEqual || changesState;
}

const ListValue* AttributeTranslator::GetChildAttributeList(const ListValue& parent, std::uint32_t parentItemCount,
                                                            const AttributeId& child,
                                                            ImportListOfValuesActionEnum action, bool oneSourceItem) {
    const Attribute* found = nullptr;
    // In a collection the id finds the child. Items of a list of values have no such counterpart,
    // so they pair up only in a merge with exactly one item on each side; with one source item and
    // two stored ones the result is null and a new item is made.
    if (parent.As<ListOfAttributes>() != nullptr) {
        found = parent.FindAttribute(child);
    } else if (action == E_ACTION_MERGE && oneSourceItem && parentItemCount == 1) {
        found = parent.FindAttributeByIndex(0);
    }
    const AttributeValue* value = found != nullptr ? found->GetValue() : nullptr;
    // A stored child that is not a list counts as not found.
    return value != nullptr && value->IsList() ? &value->GetListValue() : nullptr;
}

AttributeTranslator::ChildTarget AttributeTranslator::GetOrCreateChildAttributeList(const Operation& operation,
                                                                                    const EnteredTarget& parent,
                                                                                    const SettingIdentifier& path,
                                                                                    const AttributeId& id,
                                                                                    AttributeValueEnum syntax) {
    // Uses the size on entry, so items that this import has added to the list play no part in the
    // pairing.
    const ListValue* found =
        GetChildAttributeList(parent.list, parent.sizeOnEntry, id, operation.action, parent.hasOneSourceItem);
    OrvUniquePtr<ListValue> created = found == nullptr ? CreateList(syntax) : nullptr;
    // The cast takes nothing from a truly constant object, since the child was found through the
    // parent's modifiable list.
    ListValue& list = found == nullptr ? *created : const_cast<ListValue&>(*found);
    // Moving the pointer does not move the list, so the reference beside it stays valid. A created
    // list is not in the tree yet; `FinishChildList` attaches it.
    return {{path, list, parent.ancestors, false, parent.membersDepth + 1}, std::move(created)};
}

AttributeTranslator::ChildTarget AttributeTranslator::BeginChildList(const Operation& operation,
                                                                     const EnteredTarget& parent,
                                                                     const SettingIdentifier& path,
                                                                     const AttributeId& id,
                                                                     AttributeValueEnum syntax) const {
    SingleSettingsImportState& state = operation.state;
    ChildTarget child = GetOrCreateChildAttributeList(operation, parent, path, id, syntax);
    // Has to precede the replacement below, which would delete the features that are to be
    // recorded.
    child.isListOfFeatures = PrepareToImportListOfFeatures(state, path, child.list);
    // A new list holds nothing to replace or unspecify.
    if (child.created != nullptr) {
        return child;
    }
    if (syntax == AVTE_LISTOFVALUES && operation.action == E_ACTION_REPLACE) {
        // Needed for filters that do not prepare lists, whose old items are still here. For a list
        // that is already empty the call returns at once.
        PrepareToReplaceListOfValues(state, path, child.list, child.isListOfFeatures);
    }
    // The defaults that the collection was reset to give way to what the source brings.
    if (!operation.appliesOnlySpecifiedSettings && child.list.As<ListOfAttributes>() != nullptr &&
        state.GetFilter().IsParticipatingManagedContextParent(path)) {
        // Defaults that the source does not mention stay unspecified after the import and remain
        // in the set of settings unspecified in preparation.
        PrepareAttributeListForImport(operation, path, child.list, Preparation::kUnspecifyOnly);
    }
    return child;
}

// Gives a collection made by this import the treatment that preparation gives existing ones. Does
// nothing for a collection that was already there, or if the filter prepares no lists.
void AttributeTranslator::GiveNewCollectionItsDefault(const Operation& operation, ChildTarget& child) const {
    if (child.created == nullptr || operation.appliesOnlySpecifiedSettings ||
        !operation.state.GetFilter().PreparesListsForImport() ||
        !IsResetToItsDefault(operation, child.path, child.list)) {
        return;
    }
    // A default whose members would stand deeper than a document is read is left out: the collection stays as made.
    std::unique_ptr<AttributeValue> fresh =
        operation.state.GetSettingsContext().GetSettingsDefaultAttributeValue(child.path, true);
    // `membersDepth` already counts the first level of members, hence the 1 on the right: a
    // default with one level passes while `membersDepth` is at most `kMaxDepth`, one with two
    // levels only while it is less.
    if (fresh->IsList() && child.membersDepth + LevelsOfMembers(fresh->GetListValue()) > Settings::kMaxDepth + 1) {
        return;
    }
    ResetToDefault(operation.state, child.path, *child.list.As<ListOfAttributes>(), std::move(fresh));
    // `BeginChildList` returns early for a new list, so its defaults are unspecified here, before
    // the source's members are put in.
    PrepareAttributeListForImport(operation, child.path, child.list, Preparation::kUnspecifyOnly);
}

// Closes what `BeginChildList` opened, once the members are in. The flag is set first, because
// attaching reads it to decide what to report. The features come last, so that a set rebuilt from
// the tree finds the new list in place.
void AttributeTranslator::FinishChildList(SingleSettingsImportState& state, const Target& parent, ChildTarget child,
                                          const AttributeId& id, bool sourceSpecified) const {
    if (child.list.IsSpecified() != sourceSpecified) {
        child.list.SetIsSpecified(sourceSpecified);
        NoteValueChange(state, child.path);
        // The parent is noted only if nothing above it is unspecified in the source, as otherwise
        // it stays logically unspecified.
        if (sourceSpecified && !child.ancestors.inSource) {
            NoteParentChange(state, child.path);
        }
    }
    if (child.created != nullptr) {
        AttachChildList(state, parent, child, id);
    }
    // Without this the collected features would be counted for the next list of features.
    if (child.isListOfFeatures) {
        DoPostProcessingForImportOfListOfFeatures(state, child.path);
    }
}

bool AttributeTranslator::IsReportedAsNewParent(const Target& child) const {
    // The collection's own flag and the state of everything above it in the source must both allow
    // it.
    return child.list.IsSpecified() && !child.ancestors.inSource;
}

void AttributeTranslator::AttachChildList(SingleSettingsImportState& state, const Target& parent, ChildTarget& child,
                                          const AttributeId& id) const {
    // Ownership goes to the new attribute and `child.created` is empty from here on; the steps
    // below use `child.list`.
    parent.list.AddAttribute(MakeShared<Attribute>(id, std::move(child.created)));

    const bool isNewParent = IsReportedAsNewParent(child);
    if (isNewParent) {
        NoteParentChange(state, child.path);
    }
    // A new item changes the value of the list that holds it, whatever its own state, so that list
    // is noted. A new member of a collection is noted under its own path, and only if it is
    // logically specified.
    if (parent.list.As<ListOfValues>() != nullptr) {
        NoteValueChange(state, parent.path);
    } else if (isNewParent) {
        NoteValueChange(state, child.path);
    }
}

}  // namespace orvane
