// Creating the lists and collections on the way to a setting.

#include <cstddef>
#include <optional>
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

/// The path of a write, whose lists and collections on the way are being created, kept in line with the edits that
/// observers make on hearing of each one created: the rest of the way is found, created and reported where the path
/// stands now, and nothing more is reported once they have taken it away. It follows from the first report on, and
/// only while an observer may hear of one at once.
class Settings::CreatedWay {
public:
    CreatedWay(SettingsContext& context, const SettingIdentifier& path) noexcept : m_context(context), m_path(path) {}
    CreatedWay(const CreatedWay&) = delete;
    CreatedWay& operator=(const CreatedWay&) = delete;
    ~CreatedWay() {
        if (m_follows) {
            m_context.StopFollowingListEdits(m_followed);
        }
    }

    /// Before each report of what was created or specified on the way.
    void Follow() {
        if (m_follows || !m_context.MayObserversHearAtOnce()) {
            return;
        }
        m_normalised = m_path;
        m_normalised.EnsureParentListOfValuesHaveItemIds();
        m_followed.InsertSetting(m_normalised);
        m_context.FollowListEdits(m_followed);
        m_follows = true;
    }
    bool IsFollowing() const noexcept { return m_follows; }
    bool IsGone() const noexcept { return m_follows && m_followed.IsEmpty(); }
    bool HasMoved() const { return m_follows && !m_followed.Contains(m_normalised); }
    /// Where the path stands now; where it stood, once it is gone.
    const SettingIdentifier& Now() {
        if (!HasMoved() || IsGone()) {
            return m_path;
        }
        m_now = *m_followed.begin();
        return m_now;
    }
    /// The path of the list or collection that the first `elements` parents name, where it stands now.
    SettingIdentifier Parent(std::size_t elements) {
        return SettingIdentifier(CAPTYPE_NO_MORE_ENUMS, Now().GetParents().first(elements));
    }
    std::optional<std::optional<SettingIdentifier>> MovedTo() {
        if (IsGone()) {
            return std::optional<SettingIdentifier>();
        }
        if (!HasMoved()) {
            return std::nullopt;
        }
        return Now();
    }

private:
    SettingsContext& m_context;
    const SettingIdentifier& m_path;
    SettingIdentifier m_normalised;
    SettingIdentifier m_now;
    SetOfSettingIds m_followed;
    bool m_follows = false;
};

Settings::ParentList Settings::CreateParentLists(const SettingIdentifier& path) {
    const bool inForce = m_nextWriteInForce;
    CreatedWay created(m_context, path);
    ParentList position = CreateParentCollections(path, created);
    const WayIn way = !inForce                           ? WayIn::kAsItIs
                      : path.IsLeafAListOfValuesItemId() ? WayIn::kInForceToAnItem
                                                         : WayIn::kInForce;
    EnterLeafList(position, path.GetSetting().GetNestedAttributeId(), path.GetParents().size(), way, created);
    position.movedTo = created.MovedTo();
    return position;
}

Settings::ParentList Settings::CreateParentCollections(const SettingIdentifier& path) {
    CreatedWay created(m_context, path);
    ParentList position = CreateParentCollections(path, created);
    position.movedTo = created.MovedTo();
    return position;
}

Settings::ParentList Settings::CreateParentCollections(const SettingIdentifier& path, CreatedWay& created) {
    const bool inForce = std::exchange(m_nextWriteInForce, false);
    RequireWithinMaxDepth(path);
    ForgetCopiesWrittenAt(path);
    ParentList position;
    position.list = &GetAttributes();
    const std::size_t parents = path.GetParents().size();
    for (std::size_t depth = 0; depth < parents; ++depth) {
        EnterLeafList(position, PathStep(created.Now().GetParents()[depth]).GetKey(), depth,
                      inForce ? WayIn::kInForceToAnItem : WayIn::kAsItIs, created);
        // Observers told of the list may have moved the item on the way.
        const PathStep parent(created.Now().GetParents()[depth]);
        ListValue& container = *position.list;
        if (Attribute* found = FindChild(container, parent.GetId(), position.containerUnspecified)) {
            position.list = &found->GetValue()->GetListValue();
            if (inForce && !position.list->IsSpecified()) {
                SpecifyOnTheWay(
                    position, container, found, [&] { return created.Parent(depth + 1); }, WayIn::kInForce, created);
            }
        } else {
            CreateParent(position, parent.GetId(), depth + 1, created);
        }
    }
    position.createdLeafList = false;
    return position;
}

/// Steps from the collection that the first `context` parents name into the list of a list setting. Any other setting
/// needs no such step.
void Settings::EnterLeafList(ParentList& position, const NestedAttributeId& key, std::size_t context, WayIn way,
                             CreatedWay& created) {
    ListValue& container = *position.list;
    if (key.IsNested() && container.FindAttribute(key.GetLeafAttributeId()) == nullptr) {
        RequireNewAttributesAllowed();
        created.Follow();  // Before the list is made, so that a failure leaves nothing made.
    }
    const auto [list, isNew] = ParentLists::FindOrCreateLeafList(key, container, position.containerUnspecified);
    position.list = &list;
    position.createdLeafList = isNew && !position.containerUnspecified;
    const auto listPath = [&] {
        return GetUpdatedContextForAttribute(created.Parent(context), key.GetLeafAttributeId());
    };
    if (!isNew) {
        if (way != WayIn::kAsItIs && !list.IsSpecified()) {
            const Attribute* holder = key.IsNested() ? container.FindAttribute(key.GetLeafAttributeId()) : nullptr;
            SpecifyOnTheWay(position, container, holder, listPath, way, created);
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
        if (created.IsGone()) {
            return;
        }
        ReportSettingChange(path);
        if (!created.IsGone()) {
            ReportNewlySpecifiedParentAndLogicalSpecifiedStateChangesForChildren(created.HasMoved() ? listPath() : path,
                                                                                 list, ListChange::kCreated);
        }
    }
}

/// A collection starts afresh, as one created here would: it takes its default, so that nothing it held while it
/// was not specified, an earlier job's members kept by an import or by a cover taken away, comes into force with it.
/// A list of scalar values that the write enters for one of its items starts empty, as a new one does: the items it
/// held while it had no value, a lifted rule's or those of a list the user unspecified, stay out of the job, and the
/// item written goes to its end. Made specified as a whole, a list keeps its items, and so does a list of collections,
/// whose item at hand may be the one a dialog is filling for an exception page or an insert. Either is then reported as
/// though its flag alone had been set.
template <typename PathNow>
void Settings::SpecifyOnTheWay(ParentList& position, ListValue& container, const Attribute* holder,
                               const PathNow& pathNow, WayIn way, CreatedWay& created) {
    created.Follow();
    if (created.IsGone()) {
        return;
    }
    if (created.IsFollowing() && holder != nullptr) {
        // Observers told of it may take it away while the walk stands in it.
        position.created = container.ShareAttribute(*holder);
    }
    const SettingIdentifier path = pathNow();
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
    if (!created.IsGone()) {
        ReportNewlySpecifiedParentAndLogicalSpecifiedStateChangesForChildren(created.HasMoved() ? pathNow() : path,
                                                                             list, ListChange::kFlagChanged);
    }
}

/// Adds the parent that the first `elements` parents of the way name to the list at hand, and steps into it.
void Settings::CreateParent(ParentList& position, const AttributeId& id, std::size_t elements, CreatedWay& created) {
    RequireNewAttributesAllowed();
    ListValue& container = *position.list;
    const bool isItem = container.GetAttributeValueType() == AVTE_LISTOFVALUES;
    SettingIdentifier path = created.Parent(elements);
    created.Follow();  // Before the parent is made, so that a failure leaves nothing made.
    position.list = &container.AddListAttribute(id, path.GetSetting().GetSyntax());
    position.created = container.ShareLastAttribute();

    // Each report may let observers move the new parent, or take it away.
    const auto isThere = [&] {
        if (created.HasMoved() && !created.IsGone()) {
            path = created.Parent(elements);
        }
        return !created.IsGone();
    };
    if (isItem) {
        ReportSettingChange(WithoutLeafItem(path));
    }
    if (position.list->GetAttributeValueType() == AVTE_LISTOFATTRIBUTES && isThere()) {
        try {
            ApplyListOfAttributesDefaultValueOnCreation(position, elements, created);
        } catch (...) {
            // A collection is never left without its default.
            container.DeleteAttribute(position.created.get());
            throw;
        }
    }
    if (!position.containerUnspecified && isThere()) {
        ReportSettingChange(path);
        if (isThere()) {
            ReportNewlySpecifiedParentAndLogicalSpecifiedStateChangesForChildren(path, *position.list,
                                                                                 ListChange::kCreated);
        }
    }
}

void Settings::ApplyListOfAttributesDefaultValueOnCreation(const ParentList& position, std::size_t elements,
                                                           CreatedWay& created) {
    const SettingIdentifier path = FirstItemIfWholeList(created.Parent(elements));
    const BasicExecutionContext applying(
        kApplyDefaultContextId, "Settings::ApplyListOfAttributesDefaultValueOnCreation",
        [&] { return formatToCXString("Default for %s", path.GetSetting().GetDumpDisplayString(true)); });

    const std::unique_ptr<AttributeValue> defaults = m_context.GetSettingsDefaultAttributeValue(path, true);
    ReportSettingChange(path);
    if (created.IsGone()) {
        return;  // Nobody is told of the members of a collection that observers have taken away.
    }
    // An empty default is imported too, because observers count on the event that ends an import.
    ImportList(defaults->GetListValue(), created.HasMoved() ? FirstItemIfWholeList(created.Parent(elements)) : path,
               position.containerUnspecified, *position.list, {});
}

void Settings::RequireNewAttributesAllowed() const {
    if (!m_context.AllowsCreationOfNewAttributes()) {
        Raise<CPExceptionFeatureNotFound>(
            "Caller requested a feature that does not exist in specified context!\r\n\r\n");
    }
}

}  // namespace orvane
