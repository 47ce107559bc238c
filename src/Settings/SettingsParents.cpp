// Creating the lists and collections on the way to a setting.

#include <cstddef>
#include <utility>

#include "Settings/ListItems.h"
#include "Settings/PathStep.h"
#include "orvane/Platform/ExecutionContext.h"
#include "orvane/Settings/IListOfFeaturesNotifier.h"
#include "orvane/Settings/ParentLists.h"
#include "orvane/Settings/Settings.h"
#include "orvane/Support/Failure.h"

namespace orvane {
namespace {

constexpr std::uint32_t kApplyDefaultContextId = 31506;

/// A list of values stands for itself and for its item.
std::size_t LevelsOf(const PathStep& step) {
    return step.GetKey().IsNested() ? 2 : 1;
}

/// The values that a document writes as elements of their parts.
bool HasParts(AttributeValueEnum syntax) {
    return syntax == AVTE_RANGEOFINTEGER || syntax == AVTE_RANGEOFDIMENSION || syntax == AVTE_RESOLUTION;
}

}  // namespace

std::size_t Settings::GetDepth(const SettingIdentifier& path) {
    if (path.IsFeatJob()) {
        return 0;
    }
    // An item stands a level below its list.
    const bool isItem = path.IsLeafAListOfValuesItemId() && PathStep(path).GetKey().IsNested();
    std::size_t depth = (isItem ? 2 : 1) + GetLevelsBelow(path);
    for (const SettingPathElement& parent : path.GetParents()) {
        depth += LevelsOf(PathStep(parent));
    }
    return depth;
}

std::size_t Settings::GetLevelsBelow(const SettingIdentifier& path) {
    if (path.IsFeatJob()) {
        return 0;
    }
    const bool isList = !path.IsLeafAListOfValuesItemId() && PathStep(path).GetKey().IsNested();
    return (isList ? 1 : 0) + (HasParts(path.GetSetting().GetSyntax()) ? 1 : 0);
}

std::size_t Settings::GetDepthOfMembers(const SettingIdentifier& path) {
    // The setting's own level, and one more.
    return GetDepth(path) - GetLevelsBelow(path) + 1;
}

void Settings::RequireWithinMaxDepth(const SettingIdentifier& path) {
    if (!IsWithinMaxDepth(path)) {
        // Names the setting alone, for its path may be hundreds of elements long.
        Raise<CPExceptionInvalidArgument>(
            "%s cannot be written %u levels deep: a document reads settings nested up to %u deep.",
            path.GetSetting().GetDumpDisplayString(false), GetDepth(path), kMaxDepth);
    }
}

Settings::ParentList Settings::CreateParentLists(const SettingIdentifier& path) {
    const bool inForce = m_nextWriteInForce;
    ParentList position = CreateParentCollections(path);
    const WayIn way = !inForce                           ? WayIn::kAsItIs
                      : path.IsLeafAListOfValuesItemId() ? WayIn::kInForceToAnItem
                                                         : WayIn::kInForce;
    EnterLeafList(position, path.GetSetting().GetNestedAttributeId(), path.GetParents(), way);
    return position;
}

Settings::ParentList Settings::CreateParentCollections(const SettingIdentifier& path) {
    const bool inForce = std::exchange(m_nextWriteInForce, false);
    RequireWithinMaxDepth(path);
    ForgetCopiesWrittenAt(path);
    ParentList position;
    position.list = &GetAttributes();
    const auto parents = path.GetParents();
    for (std::size_t depth = 0; depth < parents.size(); ++depth) {
        const PathStep parent(parents[depth]);
        EnterLeafList(position, parent.GetKey(), parents.first(depth),
                      inForce ? WayIn::kInForceToAnItem : WayIn::kAsItIs);
        if (Attribute* found = FindChild(*position.list, parent.GetId(), position.containerUnspecified)) {
            position.list = &found->GetValue()->GetListValue();
            if (inForce && !position.list->IsSpecified()) {
                SpecifyOnTheWay(position, SettingIdentifier(CAPTYPE_NO_MORE_ENUMS, parents.first(depth + 1)),
                                WayIn::kInForce);
            }
        } else {
            CreateParent(position, parent.GetId(), SettingIdentifier(CAPTYPE_NO_MORE_ENUMS, parents.first(depth + 1)));
        }
    }
    position.createdLeafList = false;
    return position;
}

/// Steps from the collection at `context` into the list of a list setting. Any other setting needs no such step.
void Settings::EnterLeafList(ParentList& position, const NestedAttributeId& key,
                             std::span<const SettingPathElement> context, WayIn way) {
    ListValue& container = *position.list;
    if (key.IsNested() && container.FindAttribute(key.GetLeafAttributeId()) == nullptr) {
        RequireNewAttributesAllowed();
    }
    const auto [list, created] = ParentLists::FindOrCreateLeafList(key, container, position.containerUnspecified);
    position.list = &list;
    position.createdLeafList = created && !position.containerUnspecified;
    const auto listPath = [&] {
        return GetUpdatedContextForAttribute(SettingIdentifier(CAPTYPE_NO_MORE_ENUMS, context),
                                             key.GetLeafAttributeId());
    };
    if (!created) {
        if (way != WayIn::kAsItIs && !list.IsSpecified()) {
            SpecifyOnTheWay(position, listPath(), way);
        }
        return;
    }
    const SettingIdentifier path = listPath();
    IListOfFeaturesNotifier* notifier = m_context.GetListOfFeaturesNotifierPtr();
    if (notifier != nullptr && IsSettingAListOfFeatures(path)) {
        // Even empty, and whatever writes it next, a new list hides the one that a reader found in a more general
        // context before.
        notifier->PrepareForListOfFeaturesChanges();
    }
    if (position.createdLeafList) {
        position.created = container.ShareLastAttribute();
        ReportCreatedParent(path, list);
    }
}

/// A collection starts afresh, as one created here would: it takes its default, so that nothing it held while it
/// was not specified, an earlier job's members kept by an import or by a cover taken away, comes into force with it.
/// A list of scalar values that the write enters for one of its items starts empty, as a new one does: the items it
/// held while it had no value, a lifted rule's or those of a list the user unspecified, stay out of the job, and the
/// item written goes to its end. Made specified as a whole, a list keeps its items, and so does a list of collections,
/// whose item at hand may be the one a dialog is filling for an exception page or an insert. Either is then reported as
/// though its flag alone had been set.
void Settings::SpecifyOnTheWay(const ParentList& position, const SettingIdentifier& path, WayIn way) {
    ListValue& list = *position.list;
    if (ListOfAttributes* collection = list.As<ListOfAttributes>()) {
        std::unique_ptr<AttributeValue> fresh =
            m_context.GetSettingsDefaultAttributeValue(FirstItemIfWholeList(path), true);
        if (fresh->As<ListOfAttributes>() == nullptr) {
            fresh = std::make_unique<ListOfAttributes>();
        }
        fresh->SetIsSpecified(true);
        ForgetCachedFeatures(*this, path, /*itemsAreCollections=*/true);
        collection->Assign(*fresh);
    } else {
        ListOfValues* scalars = list.As<ListOfValues>();
        if (way == WayIn::kInForceToAnItem && scalars != nullptr && scalars->GetItemSyntax() != AVTE_LISTOFATTRIBUTES &&
            !scalars->IsEmpty()) {
            const std::uint32_t oldSize = scalars->GetSize();
            ForgetCachedFeatures(*this, path, *scalars);
            scalars->DeleteAllAttributes();
            if (AreNotificationsEnabled()) {
                m_context.UpdateListOfValuesNotificationsDueToAllItemsDeleted(path, oldSize);
            }
        }
        list.SetIsSpecified(true);
    }
    ReportSettingChange(path);
    ReportNewlySpecifiedParentAndLogicalSpecifiedStateChangesForChildren(path, list, ListChange::kFlagChanged);
}

/// Adds the parent at `path` to the list at hand, and steps into it.
void Settings::CreateParent(ParentList& position, const AttributeId& id, const SettingIdentifier& path) {
    RequireNewAttributesAllowed();
    ListValue& container = *position.list;
    const bool isItem = container.GetAttributeValueType() == AVTE_LISTOFVALUES;
    position.list = &container.AddListAttribute(id, path.GetSetting().GetSyntax());
    position.created = container.ShareLastAttribute();

    if (isItem) {
        ReportSettingChange(WithoutLeafItem(path));
    }
    if (position.list->GetAttributeValueType() == AVTE_LISTOFATTRIBUTES) {
        try {
            ApplyListOfAttributesDefaultValueOnCreation(FirstItemIfWholeList(path), position);
        } catch (...) {
            // A collection is never left without its default.
            container.DeleteAttribute(position.created.get());
            throw;
        }
    }
    if (!position.containerUnspecified) {
        ReportCreatedParent(path, *position.list);
    }
}

void Settings::ApplyListOfAttributesDefaultValueOnCreation(const SettingIdentifier& path, const ParentList& position) {
    const BasicExecutionContext applying(
        kApplyDefaultContextId, "Settings::ApplyListOfAttributesDefaultValueOnCreation",
        [&] { return formatToCXString("Default for %s", path.GetSetting().GetDumpDisplayString(true)); });

    const std::unique_ptr<AttributeValue> defaults = m_context.GetSettingsDefaultAttributeValue(path, true);
    ReportSettingChange(path);

    // An empty default is imported too, because observers count on the event that ends an import.
    ImportList(defaults->GetListValue(), path, position.containerUnspecified, *position.list, {});
}

void Settings::ReportCreatedParent(const SettingIdentifier& path, const ListValue& list) {
    ReportSettingChange(path);
    ReportNewlySpecifiedParentAndLogicalSpecifiedStateChangesForChildren(path, list, ListChange::kCreated);
}

void Settings::RequireNewAttributesAllowed() const {
    if (!m_context.AllowsCreationOfNewAttributes()) {
        Raise<CPExceptionFeatureNotFound>(
            "Caller requested a feature that does not exist in specified context!\r\n\r\n");
    }
}

}  // namespace orvane
