// Creating the lists and collections on the way to a setting.

#include <cstddef>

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
    ParentList position = CreateParentCollections(path);
    EnterLeafList(position, path.GetSetting().GetNestedAttributeId(), path.GetParents());
    return position;
}

Settings::ParentList Settings::CreateParentCollections(const SettingIdentifier& path) {
    RequireWithinMaxDepth(path);
    ParentList position;
    position.list = &GetAttributes();
    const auto parents = path.GetParents();
    for (std::size_t depth = 0; depth < parents.size(); ++depth) {
        const PathStep parent(parents[depth]);
        EnterLeafList(position, parent.GetKey(), parents.first(depth));
        if (Attribute* found = FindChild(*position.list, parent.GetId(), position.containerUnspecified)) {
            position.list = &found->GetValue()->GetListValue();
        } else {
            CreateParent(position, parent.GetId(), SettingIdentifier(CAPTYPE_NO_MORE_ENUMS, parents.first(depth + 1)));
        }
    }
    position.createdLeafList = false;
    return position;
}

/// Steps from the collection at `context` into the list of a list setting. Any other setting needs no such step.
void Settings::EnterLeafList(ParentList& position, const NestedAttributeId& key,
                             std::span<const SettingPathElement> context) {
    ListValue& container = *position.list;
    if (key.IsNested() && container.FindAttribute(key.GetLeafAttributeId()) == nullptr) {
        RequireNewAttributesAllowed();
    }
    const auto [list, created] = ParentLists::FindOrCreateLeafList(key, container, position.containerUnspecified);
    position.list = &list;
    position.createdLeafList = created && !position.containerUnspecified;
    if (!created) {
        return;
    }
    const SettingIdentifier listPath =
        GetUpdatedContextForAttribute(SettingIdentifier(CAPTYPE_NO_MORE_ENUMS, context), key.GetLeafAttributeId());
    IListOfFeaturesNotifier* notifier = m_context.GetListOfFeaturesNotifierPtr();
    if (notifier != nullptr && IsSettingAListOfFeatures(listPath)) {
        // Even empty, and whatever writes it next, a new list hides the one that a reader found in a more general
        // context before.
        notifier->PrepareForListOfFeaturesChanges();
    }
    if (position.createdLeafList) {
        position.created = container.ShareLastAttribute();
        ReportCreatedParent(listPath, list);
    }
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
