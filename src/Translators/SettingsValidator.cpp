/*
 * Walks a tree of settings, checks its members against the capabilities and, in the repair modes,
 * deletes unsupported features and replaces values that break a capability. ValidateSettings
 * starts at the root, ValidateCollection and ValidateMember call each other down the tree, and
 * ValidateValue deals with the values that are not lists. Observers may edit the tree during the
 * walk, so ListTrail and Place find lists and members again instead of relying on old pointers.
 * What was changed or deleted gathers in m_changedValues, m_specifiedParents and m_deleted, which
 * follow those edits until they are reported after the walk.
 */
#include "orvane/Translators/SettingsValidator.h"

#include <algorithm>
#include <cstdint>
#include <exception>
#include <limits>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "orvane/Attributes/CompoundValues.h"
#include "orvane/Attributes/ListValue.h"
#include "orvane/Attributes/OptionValue.h"
#include "orvane/Attributes/RangeOfInteger.h"
#include "orvane/Attributes/ScalarValues.h"
#include "orvane/Capabilities/CapabilitiesManager.h"
#include "orvane/Identifiers/CapabilityId.h"
#include "orvane/Identifiers/ListOfValuesItemId.h"
#include "orvane/Notifications/FeatureChangeObserverManager.h"
#include "orvane/Platform/ExecutionContext.h"
#include "orvane/Settings/Settings.h"
#include "orvane/Support/Failure.h"
#include "orvane/Support/Formatter.h"
#include "orvane/Support/ScopeExit.h"

namespace orvane {
namespace {

constexpr std::uint32_t kValidateContextId = 31627;

/// The bounds that a number or a length must keep to.
template <typename Bound>
struct Limits {
    Bound minimum;
    Bound maximum;

    // Both ends count as inside. With limits of 5 to 10, 5 and 10 pass and the fallback is 5, as
    // zero lies outside; with -3 to 3 the fallback is zero.
    bool Contain(const Bound& value) const { return minimum <= value && value <= maximum; }
    /// Zero when it is allowed, else the minimum.
    Bound GetFallback() const { return Contain(Bound{}) ? Bound{} : minimum; }
};

/// Whether a value of one of the two classes keeps to the limits. A value of any other class does not.
template <typename Scalar, typename Range, typename Bound>
bool KeepsTo(const AttributeValue& value, const Limits<Bound>& limits) {
    if (const Scalar* scalar = value.As<Scalar>()) {
        return limits.Contain(scalar->GetValue());
    }
    const Range* range = value.As<Range>();
    // Both ends of a range must fit: for limits of 0 to 10, a range of 5 to 12 fails although it
    // overlaps them.
    return range != nullptr && limits.Contain(range->GetLowerBound()) && limits.Contain(range->GetUpperBound());
}

/// Null when the value keeps to the limits or is of neither class. Otherwise the default when that keeps to them, or
/// else the fallback of the limits, at both ends of a range.
template <typename Scalar, typename Range, typename Bound, typename ReadDefault>
std::unique_ptr<AttributeValue> ReplaceOutOfLimits(const AttributeValue& value, const Limits<Bound>& limits,
                                                   const ReadDefault& readDefault) {
    // KeepsTo is also false for a value of a foreign class, so the classes are tested first.
    // Without that, such a value would be taken for one out of limits and replaced by a number.
    if ((value.As<Scalar>() == nullptr && value.As<Range>() == nullptr) || KeepsTo<Scalar, Range>(value, limits)) {
        return nullptr;
    }
    // Reading the default may let observers at the tree, so nothing of the value is read after it.
    const auto type = value.GetAttributeValueType();
    const bool isScalar = value.As<Scalar>() != nullptr;
    std::unique_ptr<AttributeValue> replacement = readDefault();
    // The default must be of the same type as the value, too: a default range does not take the
    // place of a single number, even when both its ends fit.
    if (replacement->GetAttributeValueType() == type && KeepsTo<Scalar, Range>(*replacement, limits)) {
        return replacement;
    }
    const Bound fallback = limits.GetFallback();
    // For limits of 5 to 10 and no fitting default, a single 20 becomes 5, and a range of 20 to 30
    // becomes 5 to 5.
    if (isScalar) {
        return std::make_unique<Scalar>(fallback);
    }
    return std::make_unique<Range>(fallback, fallback);
}

/// The smallest low and the largest high of the ranges; every integer when there are none.
Limits<std::int32_t> GetOuterLimits(const std::vector<RangeOfInteger>& ranges) {
    if (ranges.empty()) {
        return {std::numeric_limits<std::int32_t>::min(), std::numeric_limits<std::int32_t>::max()};
    }
    // Starts from the first range, which the test for an empty list guarantees. Gaps between
    // ranges are not kept: 1 to 3 and 8 to 12 give 1 to 12.
    Limits<std::int32_t> limits{ranges.front().GetLowerBound(), ranges.front().GetUpperBound()};
    for (const RangeOfInteger& range : ranges) {
        limits.minimum = std::min(limits.minimum, range.GetLowerBound());
        limits.maximum = std::max(limits.maximum, range.GetUpperBound());
    }
    return limits;
}

// Null when the value is no option, or when the option holds something other than a ValueId. The
// result is a pointer and not a copy, so ReplaceUnsupportedOption copies the id before it reads
// capabilities.
const ValueId* GetChosenValue(const AttributeValue& value) {
    const OptionValue* option = value.As<OptionValue>();
    return option != nullptr ? option->GetValue().As<ValueId>() : nullptr;
}

bool IsAmong(const ValueId& value, const std::vector<ValueId>& options) {
    return std::ranges::find(options, value) != options.end();
}

// Copies the ids in list order, so that a caller can go through the members while the list itself
// is being edited. A member added later is not among them.
std::vector<std::unique_ptr<AttributeId>> IdsOfMembers(const ListValue& list) {
    std::vector<std::unique_ptr<AttributeId>> ids;
    ids.reserve(list.GetSize());
    for (const Attribute& member : list) {
        ids.push_back(member.GetAttributeId().Clone());
    }
    return ids;
}

}  // namespace

/// Where a member stands while the walk follows the edits of observers: its path follows those edits and the
/// validation's own, and empties once the member has gone. A member of a list of values is known by its place, so
/// what names it follows the path.
class SettingsValidator::Place {
public:
    Place(SettingsContext& notifications, const SettingIdentifier& path, const AttributeId& id)
        : m_notifications(notifications),
          m_found(path),
          m_kept(id.Clone()),
          m_isItem(id.As<ListOfValuesItemId>() != nullptr) {
        // The path is kept as a set of one entry because sets are what the context follows. An
        // empty set is then the sign that the member has gone.
        m_path.InsertSetting(path);
        m_notifications.FollowListEdits(m_path, SettingsContext::FollowedEdits::kAll);
    }
    // The context follows this very m_path, and the destructor stops that. A copy would stop a
    // following that was not started for it. The context must also outlive the place.
    Place(const Place&) = delete;
    Place& operator=(const Place&) = delete;
    ~Place() { m_notifications.StopFollowingListEdits(m_path); }

    // Path returns something either way, so a caller that needs the member itself to exist has to
    // ask here first.
    bool IsThere() const noexcept { return !m_path.IsEmpty(); }
    /// Where the member stands now; once it has gone, where it was found.
    const SettingIdentifier& Path() const noexcept { return IsThere() ? *m_path.begin() : m_found; }
    /// What named the member where it was found.
    const AttributeId& Kept() const noexcept { return *m_kept; }
    /// What names the member now; null once it has gone.
    const AttributeId* Now() const noexcept {
        if (!IsThere()) {
            return nullptr;
        }
        // An id other than that of a list item does not depend on the position, so the copy made
        // at the start still names the member after its list has moved.
        if (!m_isItem) {
            return m_kept.get();
        }
        // An item found at index 3 is named by index 2 once the followed path has moved there, so
        // the id is rebuilt from the path at each call. The pointer refers to m_item, which the
        // next call overwrites.
        m_item.swap(ListOfValuesItemId(Path().GetLeaf().GetItemIndex()));
        return &m_item;
    }
    Attribute* Find(const ListTrail& trail) const;

private:
    SettingsContext& m_notifications;
    SetOfSettingIds m_path;
    const SettingIdentifier m_found;
    const std::unique_ptr<AttributeId> m_kept;
    const bool m_isItem;
    mutable ListOfValuesItemId m_item;
};

/// Finds a list of the validated settings again, from their root, by the identities of the members on the way, or by
/// where they stand now.
class SettingsValidator::ListTrail {
public:
    explicit ListTrail(Settings& settings) : m_settings(&settings) {}
    /// The list that is the value of the member of the parent's list. The parent must outlive this one.
    ListTrail(const ListTrail& parent, const AttributeId& member) : m_parent(&parent), m_member(member.Clone()) {}
    /// The list that is the value of the member where it stands now. The parent and the place must outlive this one.
    ListTrail(const ListTrail& parent, const Place& place) : m_parent(&parent), m_place(&place) {}

    /// Null once the list, or one on the way to it, has gone or is no longer a list.
    ListValue* Find() const {
        // The chain ends at the trail without a parent, which reads the root list straight from
        // the settings.
        if (m_parent == nullptr) {
            return &GetListOfAttributesFromSettings(*m_settings);
        }
        // Nothing found is remembered: each call goes back up to the root and down again, since a
        // pointer from before an edit may refer to a list that no longer exists. A list two levels
        // down thus looks up two members, one in the root and one in the list found there.
        const AttributeId* id = m_place != nullptr ? m_place->Now() : m_member.get();
        Attribute* member = id != nullptr ? m_parent->FindMember(*id) : nullptr;
        AttributeValue* value = member != nullptr ? member->GetValue() : nullptr;
        return value != nullptr && value->IsList() ? &value->GetListValue() : nullptr;
    }

    Attribute* FindMember(const AttributeId& id) const {
        ListValue* list = Find();
        return list != nullptr ? list->FindAttribute(id) : nullptr;
    }

    /// Whether the walk below may follow the edits of observers: the root and a list found where it stands can.
    bool CanFollow() const noexcept { return m_parent == nullptr || m_place != nullptr; }
    /// Where the list stands now, for a trail that can follow.
    const SettingIdentifier& Path() const noexcept { return m_place != nullptr ? m_place->Path() : m_job; }

private:
    Settings* m_settings = nullptr;
    const ListTrail* m_parent = nullptr;
    std::unique_ptr<AttributeId> m_member;
    const Place* m_place = nullptr;
    // Stays default-constructed, like the job that ValidateSettings starts from, so the root gets
    // the same path either way. A trail made from an id would give this too, which is why Path is
    // for trails that can follow.
    const SettingIdentifier m_job;
};

// The place supplies just the last id, so the trail must be that of the list that holds the
// member.
Attribute* SettingsValidator::Place::Find(const ListTrail& trail) const {
    const AttributeId* id = Now();
    return id != nullptr ? trail.FindMember(*id) : nullptr;
}

// Without a place the member keeps the path it was found at.
const SettingIdentifier& SettingsValidator::MemberPath::Now() const {
    return place != nullptr ? place->Path() : found;
}

SettingsValidatorProblem::~SettingsValidatorProblem() = default;

SettingsValidator::SettingsValidator(const CapabilitiesManager& capabilities,
                                     std::unique_ptr<SettingsValidationAttributeFilter> filter, Settings& settings)
    : m_capabilities(capabilities), m_filter(std::move(filter)), m_settings(settings) {}

SettingsValidator::~SettingsValidator() = default;

bool SettingsValidator::ValidateSettings(SettingsValidatorModeEnum mode,
                                         FeatureServices::EnforceRequiredFeaturesEnum enforce) {
    const SettingsContext& context = m_settings.GetSettingsContext();
    const BasicExecutionContext validating(kValidateContextId, "SettingsValidator::ValidateSettings", [&] {
        return formatToCXString("ValidateSettings() for %s with filter %s",
                                context.GetSettingsInstanceDebugDisplayString(), m_filter->GetDebugDisplayString());
    });
    ListOfAttributes& root = GetListOfAttributesFromSettings(m_settings);
    // When the filter admits only what is specified, an unspecified root leaves nothing to check,
    // which counts as success.
    if (!root.IsSpecified() && ChildrenMustBeSpecified()) {
        return true;
    }
    // Drops the results of an earlier run. m_deleted needs no clearing here, because
    // ReportDeletions empties it both after a finished walk and after a failed one.
    m_problems.clear();
    m_changedValues.Clear();
    m_specifiedParents.Clear();
    m_isObserved = m_settings.AreNotificationsEnabled();
    // In any other mode, values are not assigned and members are not deleted. Whether
    // EnforceRequiredFeatures is called depends on the enforce argument and not on the mode.
    m_repairs = mode == E_VALIDATOR_REPAIR || mode == E_VALIDATOR_REPAIR_ALSO;
    m_enforce = enforce;
    m_statusFeaturesNeedSpecifying = m_capabilities.StatusFeaturesAreSupportedIfSpecifiedInTheseSettings(
        context.GetSettingsInstanceId().GetSettingsEnum(), context.GetDefaultSettingsType());

    // What is reported once the walk is over follows the edits that observers make as they hear of it.
    SettingsContext& notifications = m_settings.GetSettingsContext();
    // Set up before the following begins, so that the first set is released even when following
    // the second one throws. A set may therefore be released whose following did not begin.
    const ScopeExit stopFollowing([&] {
        notifications.StopFollowingListEdits(m_specifiedParents);
        notifications.StopFollowingListEdits(m_changedValues);
    });
    notifications.FollowListEdits(m_changedValues);
    notifications.FollowListEdits(m_specifiedParents);
    const SettingIdentifier job;
    const ListTrail rootTrail(m_settings);
    try {
        // Context and lookup both start at the job. With no features handed down,
        // ValidateCollection reads the supported and the user definable ones itself.
        ValidateCollection(rootTrail, root, job, job, std::nullopt, std::nullopt, /*parentUnspecified=*/false);
    } catch (...) {
        // The caller is to learn why the validation failed, so a failure to tell of the removals is only logged.
        try {
            // Members deleted before the failure stay deleted, so their removal is still told.
            ReportDeletions();
        } catch (...) {
            ReportCaughtFailure("Could not tell of the members that a validation that failed removed.");
        }
        // The inner handler has ended by now, so this passes on the failure of the walk and not
        // one from ReportDeletions.
        throw;
    }
    ReportDeletions();

    if (m_isObserved) {
        ReportSettingsAffectedByOperation(m_settings, m_changedValues, m_specifiedParents);
    }
    // A problem stays in the list after a repair has deleted its member, so a repairing run that
    // found one returns false as well. A replaced value adds no problem.
    return m_problems.empty();
}

// The policy on unspecified attributes counts only for a filter that filters at all.
bool SettingsValidator::ChildrenMustBeSpecified() const {
    return !m_filter->IsNoFiltering() &&
           m_filter->GetUnspecifiedAttributesPolicy() == AttributeFilter::E_ALLOW_ONLY_SPECIFIED;
}

// Checks one list in a fixed order: read the features, see to the required ones, validate the
// members, then delete the unsupported ones. The context is the path where the list stands, while
// the lookup is the path that the filter and the capabilities are asked about.
void SettingsValidator::ValidateCollection(const ListTrail& trail, ListValue& list, const SettingIdentifier& context,
                                           const SettingIdentifier& lookup, FeatureList supported,
                                           FeatureList userDefinable, bool parentUnspecified) {
    const bool isCollection = list.GetAttributeValueType() == AttributeValue::AVTE_LISTOFATTRIBUTES;
    // Being unspecified is passed down: a specified list below an unspecified one still counts as
    // unspecified.
    const bool isUnspecified = parentUnspecified || !list.IsSpecified();
    // The capabilities that are read and the required features that are made specified may be heard of at once, and
    // whoever hears may edit the tree: then no list is held across them, but each is found again.
    const bool follows = trail.CanFollow() && m_settings.GetSettingsContext().MayObserversHearAtOnce();
    // A list of attributes reads its own supported features. Any other list, such as a list of
    // values, uses those handed down from above and reads them only when they are missing or
    // empty. The user definable features below go by the same rule.
    if (isCollection || !supported || supported->IsEmpty()) {
        bool foundElsewhere = false;
        bool copied = false;
        supported = m_capabilities.GetSupportedFeaturesHelper(lookup, foundElsewhere, copied,
                                                              !m_statusFeaturesNeedSpecifying, /*fallback=*/true,
                                                              /*copy=*/false);
    }
    if (isCollection || !userDefinable || userDefinable->IsEmpty()) {
        userDefinable = m_capabilities.GetFeaturesSupportingUserDefinedValues(lookup);
    }
    ListValue* walked = follows ? trail.Find() : &list;
    // An observer that heard of the reads may have removed the list. Then nothing is left to
    // check, which is not a failure.
    if (walked == nullptr) {
        return;
    }
    // Required features concern only a list of attributes that is specified, as are the lists
    // above it. Lists of values and unspecified branches are passed over.
    if (m_enforce != FeatureServices::EnforceRequiredFeaturesEnum::kNotEnforced && isCollection && !isUnspecified) {
        if (m_enforce == FeatureServices::EnforceRequiredFeaturesEnum::kEnforcedDirectly) {
            if (!follows) {
                EnforceRequiredFeatures(context, lookup, *walked);
            } else {
                // The path is copied because trail.Path() refers to a path that follows edits and
                // could change during the call. The lookup stays as it is.
                EnforceRequiredFeatures(SettingIdentifier(trail.Path()), lookup, *walked);
                if ((walked = trail.Find()) == nullptr) {
                    return;
                }
            }
        } else {
            // Here the list is only remembered. ValidateSettings hands the set to
            // ReportSettingsAffectedByOperation after the walk, provided that notifications were
            // enabled when it began.
            m_specifiedParents.InsertSetting(follows ? trail.Path() : context);
        }
    }

    const Members members{trail, context, lookup, *supported, *userDefinable, isCollection, isUnspecified, follows};
    // ValidateMember only gathers the unsupported members here. They are deleted after the loop,
    // so that this validation does not change the list under its own iteration.
    std::vector<OrvSharedPtr<SettingsValidatorProblem>> unsupported;
    if (!follows) {
        for (Attribute& child : *walked) {
            ValidateMember(members, child, unsupported);
        }
        if (m_repairs) {
            DeleteUnsupported(*walked, context, unsupported, /*follows=*/false);
        }
        return;
    }
    ValidateFollowedMembers(trail, members, unsupported);
    // Validating the members may have let observers at the tree, so the list is found once more
    // before anything is deleted from it.
    if (m_repairs && (walked = trail.Find()) != nullptr) {
        DeleteUnsupported(*walked, SettingIdentifier(trail.Path()), unsupported, /*follows=*/true);
    }
}

// Goes through the members without holding an iterator across a validation. Members with ids of
// their own are looked up by id, while the items of a list of values are looked up by paths that
// follow the edits.
void SettingsValidator::ValidateFollowedMembers(const ListTrail& trail, const Members& shared,
                                                std::vector<OrvSharedPtr<SettingsValidatorProblem>>& unsupported) {
    const auto validate = [&](Attribute& child) {
        // Read afresh for each member and copied, since validating the member before may have
        // moved the list.
        const SettingIdentifier context = trail.Path();
        const Members members{trail,
                              context,
                              shared.lookup,
                              shared.supported,
                              shared.userDefinable,
                              shared.isCollection,
                              shared.isUnspecified,
                              shared.follows};
        ValidateMember(members, child, unsupported);
    };
    ListValue* list = trail.Find();
    if (list == nullptr) {
        return;
    }
    if (list->GetAttributeValueType() != AttributeValue::AVTE_LISTOFVALUES) {
        for (const std::unique_ptr<AttributeId>& id : IdsOfMembers(*list)) {
            // A member that was removed since the ids were copied is not found and is skipped.
            if (Attribute* child = trail.FindMember(*id)) {
                validate(*child);
            }
        }
        return;
    }
    // Holds the paths of the items still to be visited. Had the loop counted indexes, removing
    // item 0 of three would turn items 1 and 2 into 0 and 1, and a count that went on at 1 would
    // miss one of them.
    SetOfSettingIds rest;
    for (const Attribute& member : *list) {
        rest.InsertSetting(m_settings.GetUpdatedContextForAttribute(trail.Path(), member.GetAttributeId(), false));
    }
    SettingsContext& notifications = m_settings.GetSettingsContext();
    notifications.FollowListEdits(rest, SettingsContext::FollowedEdits::kAll);
    // Declared after the set, so it runs before the set is destroyed, also when a validation
    // throws.
    const ScopeExit stopFollowing([&] { notifications.StopFollowingListEdits(rest); });
    while (!rest.IsEmpty()) {
        // Copied, because removing the entry ends what begin() refers to. It leaves the set before
        // the item is validated, so this visit is not repeated.
        const SettingIdentifier next = *rest.begin();
        rest.RemoveSetting(next);
        if (Attribute* child = trail.FindMember(ListOfValuesItemId(next.GetLeaf().GetItemIndex()))) {
            validate(*child);
        }
    }
}

// Takes a member through the filter, then the check of support, then that of its value. A member
// found unsupported is recorded, and its value is not looked at.
void SettingsValidator::ValidateMember(const Members& members, Attribute& child,
                                       std::vector<OrvSharedPtr<SettingsValidatorProblem>>& unsupported) {
    if (!child.HasSpecifiedValue() && ChildrenMustBeSpecified()) {
        return;
    }
    // Two paths describe the member: this one tells where it stands and is used for reports, while
    // childLookup is what the filter and the capabilities are asked about.
    const SettingIdentifier path =
        m_settings.GetUpdatedContextForAttribute(members.context, child.GetAttributeId(), false);
    const SettingIdentifier childLookup =
        m_settings.GetUpdatedContextForAttribute(members.lookup, child.GetAttributeId(), true);
    if (!path.IsFeatureIdentifier() || !childLookup.IsFeatureIdentifier()) {
        return;
    }
    const bool supportIsValidated = m_filter->IsSupportValidated(childLookup);
    const bool valuesAreValidated = m_filter->AreValuesValidated(childLookup);
    if (!m_filter->IsNoFiltering() && !supportIsValidated && !valuesAreValidated) {
        return;
    }
    // Once an observer may have been at work, the member is found again where it stands now.
    std::optional<Place> place;
    if (members.follows) {
        place.emplace(m_settings.GetSettingsContext(), path, child.GetAttributeId());
    }
    // While following, this refers to the copy in the place, because the child and its own id may
    // be gone once a capability has been read.
    const AttributeId& id = members.follows ? place->Kept() : child.GetAttributeId();
    const auto findChild = [&]() -> Attribute* { return members.follows ? place->Find(members.trail) : &child; };
    const MemberPath where{path, members.follows ? &*place : nullptr};

    const FeatureId* feature = id.As<FeatureId>();
    // Read before IsSupported, after which the child may no longer exist. It sets the kind of the
    // problem, and by that kind DeleteUnsupported decides whether to record the list as changed.
    const bool isSpecified = !members.isUnspecified && child.HasSpecifiedValue();
    // IsSupported comes last because it may read a capability and so let observers at the tree.
    // Items of a list of values, and members not named by a feature, skip this check.
    if (members.isCollection && supportIsValidated && feature != nullptr &&
        !IsSupported(*feature, child, childLookup, members.supported, members.isUnspecified)) {
        if (members.follows && !place->IsThere()) {
            return;
        }
        auto problem =
            MakeShared<UnsupportedFeatureProblem>(members.follows ? members.trail.Path() : members.context,
                                                  OrvSharedPtr<AttributeId>(id.Clone()), where.Now(),
                                                  isSpecified ? SettingsValidatorProblem::E_IN_SPECIFIED_SETTING
                                                              : SettingsValidatorProblem::E_IN_UNSPECIFIED_SETTING);
        // Both lists share one object: m_problems decides the result of the whole run, while
        // unsupported tells ValidateCollection what to delete from this list.
        m_problems.push_back(problem);
        unsupported.push_back(std::move(problem));
        return;
    }
    Attribute* found = findChild();
    if (!valuesAreValidated || found == nullptr || found->GetValue() == nullptr) {
        return;
    }
    AttributeValue& value = *found->GetValue();
    // The new trail points to the place and to the trail above, and both live until the recursion
    // returns. The path is passed as a copy because the place's own path moves with edits.
    if (value.IsList() && members.follows) {
        const ListTrail below(members.trail, *place);
        ValidateCollection(below, value.GetListValue(), SettingIdentifier(place->Path()), childLookup,
                           members.supported, members.userDefinable, members.isUnspecified);
    } else if (value.IsList()) {
        const ListTrail below(members.trail, id);
        ValidateCollection(below, value.GetListValue(), path, childLookup, members.supported, members.userDefinable,
                           members.isUnspecified);
    } else {
        const auto findValue = [&]() -> AttributeValue* {
            Attribute* again = findChild();
            return again != nullptr ? again->GetValue() : nullptr;
        };
        ValidateValue(findValue, where, childLookup, members.userDefinable, members.isUnspecified);
    }
}

// A status feature that needs specifying is judged by whether it is specified, and other features
// by the supported sets. A feature that fails its test may still pass through its own capability,
// which is read only if the feature has that type.
bool SettingsValidator::IsSupported(const FeatureId& feature, const Attribute& child, const SettingIdentifier& lookup,
                                    const ListOfFeaturesSettingsReference& supported,
                                    bool collectionUnspecified) const {
    const bool isStatus = feature.GetStatusFlagEnum() == E_IS_STATUS;
    if (m_statusFeaturesNeedSpecifying && isStatus) {
        // For such a status feature the supported sets are not asked, even when it is unspecified.
        // The child is read here, ahead of any capability read that could let it be removed.
        if (!collectionUnspecified && child.HasSpecifiedValue()) {
            return true;
        }
    } else if (supported.GetAsSharedFeatureIdIndexedSets().IsFeatureIdInAnySet(feature)) {
        return true;
    }
    const std::vector<CapabilityTypeEnum> types = CapabilityId::GetCapabilityTypes(feature.GetFeatureEnum());
    return std::ranges::find(types, CAPTYPE_IS_SUPPORTED) != types.end() &&
           m_capabilities.GetIsSupportedCapabilityValue_ThisIsNotATestForIsSupported(lookup);
}

/// Each capability is read before the value is: a read may copy the capability down, and whoever hears of that at once
/// may edit the tree.
void SettingsValidator::ValidateValue(const FindValue& find, const MemberPath& path, const SettingIdentifier& lookup,
                                      const ListOfFeaturesSettingsReference& userDefinable,
                                      bool collectionUnspecified) {
    const tagFeatureEnum feature = lookup.GetLeafFeatureEnum();
    // Runs only when a value has to be replaced, and asks for the path at that moment, so the
    // default belongs to where the member stands then.
    const ReadDefault readDefault = [&] {
        return m_settings.GetSettingsContext().GetSettingsDefaultAttributeValue(path.Now(), false);
    };
    // A replacement is applied before the next type is looked at, so in the repair modes a later
    // capability checks the corrected value. If the integer range turns 20 into 5, the list of
    // ranges is then tried on 5.
    for (const CapabilityTypeEnum type : CapabilityId::GetCapabilityTypes(feature)) {
        std::unique_ptr<AttributeValue> replacement;
        switch (type) {
            case CAPTYPE_INT_RANGE: {
                Limits<std::int32_t> limits{std::numeric_limits<std::int32_t>::min(),
                                            std::numeric_limits<std::int32_t>::max()};
                if (m_capabilities.GetIntegerRange(lookup, limits.minimum, limits.maximum)) {
                    if (const AttributeValue* value = find()) {
                        replacement =
                            ReplaceOutOfLimits<IntegerValue, RangeOfIntegerValue>(*value, limits, readDefault);
                    }
                }
                break;
            }
            case CAPTYPE_DIMENSION_RANGE: {
                Limits<Dimension> limits{};
                if (m_capabilities.GetDimensionRange(lookup, limits.minimum, limits.maximum, false)) {
                    if (const AttributeValue* value = find()) {
                        replacement =
                            ReplaceOutOfLimits<DimensionValue, RangeOfDimensionValue>(*value, limits, readDefault);
                    }
                }
                break;
            }
            case CAPTYPE_LIST_OF_RANGES: {
                std::vector<RangeOfInteger> ranges;
                const AttributeValue* before = find();
                // The ranges are read only for a single integer. The read may change the tree, so
                // the value is found again before it is compared.
                if (before != nullptr && before->As<IntegerValue>() != nullptr &&
                    m_capabilities.GetListOfRanges(lookup, ranges, false)) {
                    if (const AttributeValue* value = find()) {
                        replacement = ReplaceOutOfLimits<IntegerValue, RangeOfIntegerValue>(
                            *value, GetOuterLimits(ranges), readDefault);
                    }
                }
                break;
            }
            // Here the value is found before the options are read, because
            // ReplaceUnsupportedOption copies the choice before it asks for them.
            case CAPTYPE_SUPPORTED_VALUES:
                if (const AttributeValue* value = find()) {
                    replacement = ReplaceUnsupportedOption(*value, lookup, userDefinable, readDefault);
                }
                break;
            default: break;
        }
        if (replacement) {
            ApplyReplacement(find, *replacement, path, lookup, collectionUnspecified);
        }
    }
}

// Null means that the choice may stay. Otherwise the default is taken if it is among the options,
// then the first option if the feature is required, and else VAL_UNSPECIFIED. With options B and
// C, choice A and default D, a required feature gets B and any other gets VAL_UNSPECIFIED.
std::unique_ptr<AttributeValue> SettingsValidator::ReplaceUnsupportedOption(
    const AttributeValue& value, const SettingIdentifier& lookup, const ListOfFeaturesSettingsReference& userDefinable,
    const ReadDefault& readDefault) const {
    const ValueId* option = GetChosenValue(value);
    if (option == nullptr || option->GetValueEnum() == VAL_UNSPECIFIED) {
        return nullptr;
    }
    // A dynamically generated id passes where the feature allows user definitions. Elsewhere it
    // has to be among the options like any other.
    if (option->IsDynamicallyGeneratedAttributeId() && userDefinable.IsFeatureIdInList(lookup.GetFeatureIdByRef())) {
        return nullptr;
    }
    // Nothing of the value is read after the capabilities and the default are.
    const ValueId chosen = *option;
    std::vector<ValueId> options;
    m_capabilities.GetOptions(lookup, options);
    if (IsAmong(chosen, options)) {
        return nullptr;
    }
    std::unique_ptr<AttributeValue> byDefault = readDefault();
    const ValueId* defaultChoice = GetChosenValue(*byDefault);
    if (defaultChoice != nullptr && IsAmong(*defaultChoice, options)) {
        return byDefault;
    }
    if (m_capabilities.IsRequired(lookup, true)) {
        // A required feature without options has no first one to take and ends at VAL_UNSPECIFIED.
        return std::make_unique<OptionValue>(options.empty() ? ValueId(VAL_UNSPECIFIED) : options.front());
    }
    if (defaultChoice != nullptr && defaultChoice->GetValueEnum() == VAL_UNSPECIFIED) {
        return byDefault;
    }
    return std::make_unique<OptionValue>(ValueId(VAL_UNSPECIFIED));
}

void SettingsValidator::ApplyReplacement(const FindValue& find, AttributeValue& replacement, const MemberPath& path,
                                         const SettingIdentifier& lookup, bool collectionUnspecified) {
    const AttributeValue* before = find();
    if (before == nullptr) {
        return;
    }
    const bool wasSpecified = before->IsSpecified();
    // An unspecified value stays unspecified. A specified one takes over the state of its
    // replacement, except that a required feature in a specified collection is kept specified.
    if (!wasSpecified) {
        replacement.SetIsSpecified(false);
    } else if (!replacement.IsSpecified() && !collectionUnspecified && m_capabilities.IsRequired(lookup, true)) {
        replacement.SetIsSpecified(true);
    }
    // Found again because IsRequired reads a capability. Outside the repair modes this is null, so
    // the replacement is dropped and nothing is recorded.
    AttributeValue* value = m_repairs ? find() : nullptr;
    if (value == nullptr) {
        return;
    }
    value->Assign(replacement);
    // Only a value that was specified, in a collection that counts as specified, is recorded as
    // changed.
    if (m_isObserved && wasSpecified && !collectionUnspecified) {
        m_changedValues.InsertSetting(path.Now());
    }
}

void SettingsValidator::DeleteUnsupported(ListValue& list, const SettingIdentifier& context,
                                          const std::vector<OrvSharedPtr<SettingsValidatorProblem>>& unsupported,
                                          bool follows) {
    for (const OrvSharedPtr<SettingsValidatorProblem>& problem : unsupported) {
        const Attribute* child = list.FindAttribute(problem->GetMember());
        // The member may have gone since its problem was found, and then there is nothing to
        // delete or to report.
        if (child == nullptr) {
            continue;
        }
        // Where the member stands now, when observers may have moved the list since the problem was found.
        const SettingIdentifier path =
            follows ? m_settings.GetUpdatedContextForAttribute(context, problem->GetMember(), false)
                    : problem->GetPath();
        // The list is recorded and not the member, whose own removal is told through m_deleted.
        if (m_isObserved && problem->GetKind() == SettingsValidatorProblem::E_IN_SPECIFIED_SETTING) {
            m_changedValues.InsertSetting(context);
        }
        SetOfSettingIds deleted;
        deleted.InsertSetting(path);
        // The paths below the member are gathered while it still exists, since they cannot be read
        // from it after the deletion.
        if (const AttributeValue* value = child->GetValue(); value != nullptr && value->IsList()) {
            m_settings.IdentifyAllChildren(path, value->GetListValue(), deleted);
        }
        // Kept, and followed through the edits of observers, before the member goes, so that a removal is never made
        // that nobody is to hear of.
        m_deleted.push_back(std::make_unique<SetOfSettingIds>(std::move(deleted)));
        // The set sits behind a pointer, so it keeps its address when m_deleted grows while the
        // context follows it. If following fails, the entry is taken back, because the member has
        // not been removed.
        try {
            m_settings.GetSettingsContext().FollowListEdits(*m_deleted.back());
        } catch (...) {
            m_deleted.pop_back();
            throw;
        }
        try {
            list.DeleteAttribute(child);
        } catch (...) {
            // The deletion may fail before or after the member has gone. If it is still there, the
            // record is dropped; if not, the record stays, so that ReportDeletions tells of the
            // removal.
            if (list.FindAttribute(problem->GetMember()) == child) {
                m_settings.GetSettingsContext().StopFollowingListEdits(*m_deleted.back());
                m_deleted.pop_back();
            }
            throw;
        }
    }
}

void SettingsValidator::ReportDeletions() {
    SettingsContext& context = m_settings.GetSettingsContext();
    // Taken out of m_deleted first, so that a later call does not report the same sets again, even
    // if a step here fails.
    const std::vector<std::unique_ptr<SetOfSettingIds>> deletions = std::exchange(m_deleted, {});
    const ScopeExit stopFollowing([&] {
        for (const std::unique_ptr<SetOfSettingIds>& deleted : deletions) {
            context.StopFollowingListEdits(*deleted);
        }
    });
    std::exception_ptr failure;
    // The first failure is kept and later ones are logged, so one failure does not silence the
    // rest. With three sets there are six steps: if the first fails, the other five still run, and
    // then its failure is thrown.
    const auto attempt = [&](const auto& step) {
        try {
            step();
        } catch (...) {
            if (failure) {
                ReportCaughtFailure("Could not tell of a member that the validation removed.");
            } else {
                failure = std::current_exception();
            }
        }
    };
    for (const std::unique_ptr<SetOfSettingIds>& deleted : deletions) {
        // The change is reported before the notifications for the deleted settings are revoked.
        // The two are separate attempts, so the second runs even when the first fails.
        attempt([&] { context.ReportSettingsChanged(*deleted, FEAT_CHANGE_VALUE_CHANGED); });
        attempt([&] { RevokeNotificationsForDeletedSettings(m_settings, *deleted); });
    }
    if (failure) {
        std::rethrow_exception(failure);
    }
}

}  // namespace orvane
