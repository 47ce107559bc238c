// Clones: settings whose capabilities are copies of a master's, kept in step whenever the master's change is delivered.
// And the copies with which a host gives one setting another's capabilities once.

#include <algorithm>
#include <vector>

#include "orvane/Capabilities/CapabilitiesManager.h"
#include "orvane/Capabilities/DataModelServicesBase.h"
#include "orvane/Notifications/FeatureChangeNotification.h"
#include "orvane/ObserverManager/NotificationBundle.h"
#include "orvane/ObserverManager/ObserverPriorityEnum.h"

namespace orvane {
namespace {

/// A change of a value capability is reported as a value change of the setting; a change of a collection's feature
/// lists as a change of that list.
std::vector<FeatureChangeEnum> ChangesObservedFor(const SettingIdentifier& master) {
    // A collection needs three registrations because each of its feature lists reports its own
    // kind of change; any other master needs one.
    if (FeatureId(master.GetLeafFeatureEnum()).IsParentFeature()) {
        return {FEAT_CHANGE_SUPPORTED_FEATURES_CHANGED, FEAT_CHANGE_REQUIRED_FEATURES_CHANGED,
                FEAT_CHANGE_USER_DEFINABLE_FEATURES_CHANGED};
    }
    return {FEAT_CHANGE_VALUE_CHANGED};
}

// Covers the union of what ChangesObservedFor can return. A kind added there has to be added here
// as well, or ProcessNotification drops it.
bool IsObservedChange(FeatureChangeEnum change) {
    return change == FEAT_CHANGE_VALUE_CHANGED || change == FEAT_CHANGE_SUPPORTED_FEATURES_CHANGED ||
           change == FEAT_CHANGE_REQUIRED_FEATURES_CHANGED || change == FEAT_CHANGE_USER_DEFINABLE_FEATURES_CHANGED;
}

void Observe(DataModelServicesBase& services, IObserver& observer, const SettingIdentifier& master) {
    for (const FeatureChangeEnum change : ChangesObservedFor(master)) {
        services.RegisterObserver(observer, SETTINGS_CAPABILITIES, master, change,
                                  OBSERVER_PRIORITY_VALUES_SUPPORTED_SYNC);
    }
}

// Mirrors Observe: the kinds are derived again from the same master, and data model, setting and
// priority are the same, so each registration made there is matched by one removal here.
void StopObserving(DataModelServicesBase& services, IObserver& observer, const SettingIdentifier& master) {
    for (const FeatureChangeEnum change : ChangesObservedFor(master)) {
        services.UnregisterObserver(observer, SETTINGS_CAPABILITIES, master, change,
                                    OBSERVER_PRIORITY_VALUES_SUPPORTED_SYNC);
    }
}

/// The capabilities that a clone takes from a master of the syntax, beside the options of an option master.
std::vector<CapabilityTypeEnum> CapabilitiesFollowed(AttributeValueEnum syntax, const FeatureId& master,
                                                     const FeatureId& clone) {
    // A type counts only when the features of both master and clone have it.
    const auto both = [&](CapabilityTypeEnum type) {
        return CapabilityId::DoesCapabilityIdExist(master, type) && CapabilityId::DoesCapabilityIdExist(clone, type);
    };
    const auto thoseOfBoth = [&](std::vector<CapabilityTypeEnum> types) {
        std::erase_if(types, [&](CapabilityTypeEnum type) { return !both(type); });
        return types;
    };
    switch (syntax) {
        // The list of options is missing here on purpose: SynchronizeCloneWithMaster compares and
        // writes it itself.
        case AVTE_OPTION: return thoseOfBoth({CAPTYPE_INT_RANGE, CAPTYPE_SUPPORTED_CHARS});
        case AVTE_INTEGER:
        case AVTE_RANGEOFINTEGER:
            // The plain range wins, and the list of ranges is tried only when one of the two
            // features lacks the plain one. If the master has both types and the clone only
            // CAPTYPE_LIST_OF_RANGES, the list is what gets copied.
            return both(CAPTYPE_INT_RANGE) ? std::vector{CAPTYPE_INT_RANGE} : thoseOfBoth({CAPTYPE_LIST_OF_RANGES});
        case AVTE_DIMENSION:
        case AVTE_RANGEOFDIMENSION: return {CAPTYPE_DIMENSION_RANGE};
        case AVTE_STRING:
        case AVTE_BYTES: {
            std::vector<CapabilityTypeEnum> types = thoseOfBoth({CAPTYPE_SUPPORTED_CHARS, CAPTYPE_IS_SUPPORTED});
            // The integer range is taken without asking both features and goes first. For a clone
            // without CAPTYPE_IS_SUPPORTED the result is at most CAPTYPE_INT_RANGE,
            // CAPTYPE_SUPPORTED_CHARS.
            types.insert(types.begin(), CAPTYPE_INT_RANGE);
            return types;
        }
        case AVTE_BOOLEAN: return thoseOfBoth({CAPTYPE_IS_SUPPORTED});
        default: return {};
    }
}

/// The options stored at the setting itself; none where there is no list.
std::vector<ValueId> ReadOwnOptions(const Settings& capabilities, const SettingIdentifier& setting) {
    Settings::SettingStateEnum state = Settings::SSET_NONEXISTENT;
    std::vector<ValueId> options;
    capabilities.GetListOfOptions(SettingIdentifier(setting, CAPTYPE_SUPPORTED_VALUES), state)
        .GetVectorOfValues(options);
    return options;
}

bool AreSameOptions(const std::vector<ValueId>& a, const std::vector<ValueId>& b) {
    // Compares position by position, so the order counts: {A, B} and {B, A} differ, and so do
    // lists of unequal length.
    return std::ranges::equal(a, b, [](const ValueId& x, const ValueId& y) { return x.IsEqual(y); });
}

/// A collection, or an item of a list of collections.
bool IsCollection(const SettingIdentifier& setting) {
    const SettingPathElement leaf = setting.GetLeaf();
    const FeatureId feature(leaf.feature);
    // An element with an item is judged by GetSyntax and one without by GetUniqueSyntax, which is
    // how an item of a list of collections passes.
    return (leaf.HasItem() ? feature.GetSyntax() : feature.GetUniqueSyntax()) == AVTE_LISTOFATTRIBUTES;
}

/// The settings of the pattern's feature, in each context that supports it, that the pattern matches.
std::vector<SettingIdentifier> SupportedContextsMatching(DataModelServicesBase& services,
                                                         const SettingIdentifier& pattern) {
    const tagFeatureEnum leaf = pattern.GetLeafFeatureEnum();
    std::vector<SettingIdentifier> contexts;
    services.GetAllSupportedContextsForFeature(leaf, contexts);
    std::vector<SettingIdentifier> matches;
    for (const SettingIdentifier& context : contexts) {
        // The leaf is appended to the context first, because the pattern it is compared with ends
        // in that leaf too.
        SettingIdentifier candidate(context, leaf);
        if (candidate.IsEqualWithWildcards(pattern)) {
            matches.push_back(std::move(candidate));
        }
    }
    return matches;
}

}  // namespace

// Records the relation in both maps, one for each direction, and copies at once, so the clone does
// not wait for the master's next change. The unnamed flag has no effect.
void CapabilitiesManager::BeginFeatureClone(const SettingIdentifier& clone, const SettingIdentifier& master, bool) {
    // These tests come before anything is altered, so a refused call leaves an existing relation
    // of the clone in place. A status feature on either side, itself or as a parent, is refused.
    if (IsLeafOrAnyParentAStatusFeature(clone) || IsLeafOrAnyParentAStatusFeature(master) ||
        IsOrFollows(master, clone)) {
        return;  // A setting that followed itself would forward every write to itself without end.
    }
    // Ending the old relation first keeps a master that is declared again observed.
    EndFeatureClone(clone);
    // The clones of one master share its registrations, so only the first causes them. The test
    // has to precede the push_back below, whose operator[] creates the very entry that is looked
    // for.
    if (!m_clonesOfMaster.contains(master)) {
        Observe(m_services, *this, master);
    }
    m_clonesOfMaster[master].push_back(clone);
    m_masterOfClone.insert_or_assign(clone, master);
    // Comes last, so that whatever the copies set off already finds the relation in both maps.
    SynchronizeCloneWithMaster(clone, master);
}

// Removes the relation only; the capabilities copied so far stay at the clone. A setting without a
// master is left alone, which lets BeginFeatureClone call this without a test.
void CapabilitiesManager::EndFeatureClone(const SettingIdentifier& clone) {
    const auto found = m_masterOfClone.find(clone);
    if (found == m_masterOfClone.end()) {
        return;
    }
    const SettingIdentifier master = found->second;
    // Relies on the two maps agreeing: a clone found in m_masterOfClone is listed under its master
    // in m_clonesOfMaster. Were it not, at() would throw.
    std::vector<SettingIdentifier>& clones = m_clonesOfMaster.at(master);
    // One entry left means that this clone is the last, so the observation ends with it. With two
    // clones the master stays observed for the other.
    if (clones.size() == 1) {
        StopObserving(m_services, *this, master);
    }
    std::erase(clones, clone);
    // An empty list must not stay behind: BeginFeatureClone takes the mere presence of the master
    // as a sign that it is observed, and would not register again. The reference to the list is
    // dead after this erase.
    if (clones.empty()) {
        m_clonesOfMaster.erase(master);
    }
    m_masterOfClone.erase(found);
}

// Gives the direct master, not the outermost one, and leaves the output argument untouched when
// the answer is false.
bool CapabilitiesManager::IsFeatureAClone(const SettingIdentifier& setting, SettingIdentifier& master) const {
    const auto found = m_masterOfClone.find(setting);
    if (found == m_masterOfClone.end()) {
        return false;
    }
    master = found->second;
    return true;
}

// Climbs one relation at a time: if C follows B and B follows A, then C gives A, and a setting
// without a master gives itself. The loop ends because BeginFeatureClone refuses cycles. The
// reference returned points to the argument or into m_masterOfClone, so it must not outlive
// either.
const SettingIdentifier& CapabilitiesManager::GetOutermostMaster(const SettingIdentifier& setting) const {
    const SettingIdentifier* outermost = &setting;
    for (auto found = m_masterOfClone.find(*outermost); found != m_masterOfClone.end();
         found = m_masterOfClone.find(*outermost)) {
        outermost = &found->second;
    }
    return *outermost;
}

// Climbs from the setting towards its masters until it meets the one asked for. If B follows A, a
// request to make A follow B asks whether B is or follows A: B is not A, but its master is, so the
// answer is true and the request is refused. A setting compared with itself is true at once.
bool CapabilitiesManager::IsOrFollows(const SettingIdentifier& setting, const SettingIdentifier& master) const {
    for (const SettingIdentifier* at = &setting;;) {
        if (*at == master) {
            return true;
        }
        const auto found = m_masterOfClone.find(*at);
        if (found == m_masterOfClone.end()) {
            return false;
        }
        at = &found->second;
    }
}

void CapabilitiesManager::ProcessNotification(const INotification& notification, std::uint32_t) {
    // Only bundles are handled; a change that arrives on its own is dropped here.
    if (dynamic_cast<const NotificationBundle*>(&notification) == nullptr) {
        return;
    }
    ForEachNotification<FeatureChangeNotification>(notification, [&](const FeatureChangeNotification& change) {
        // Other kinds of change leave before the lookup, so they cause no copying.
        if (!IsObservedChange(change.GetFeatureChangeId().GetFeatureChangeEnum())) {
            return;
        }
        const auto found = m_clonesOfMaster.find(change.GetSettingIdWithContext());
        if (found == m_clonesOfMaster.end()) {
            return;
        }
        // What the copies report may reach observers at once, and they may end a relation.
        const SettingIdentifier master = found->first;
        const std::vector<SettingIdentifier> clones = found->second;
        for (const SettingIdentifier& clone : clones) {
            SynchronizeCloneWithMaster(clone, master);
        }
    });
}

// Brings one clone, or every setting that a clone pattern matches, in line with one master.
// BeginFeatureClone uses it for the first copy and ProcessNotification for each later one.
void CapabilitiesManager::SynchronizeCloneWithMaster(const SettingIdentifier& clone, const SettingIdentifier& master) {
    // A pattern stands for the first of the feature's supported contexts that it matches, or for all of them.
    SettingIdentifier effectiveMaster = master;
    if (master.ContainsWildcards()) {
        std::vector<SettingIdentifier> matches = SupportedContextsMatching(m_services, master);
        // With no supported context for the master there is nothing to copy from, so the clones
        // keep what they have.
        if (matches.empty()) {
            return;
        }
        effectiveMaster = std::move(matches.front());
    }
    const std::vector<SettingIdentifier> clones =
        clone.ContainsWildcards() ? SupportedContextsMatching(m_services, clone) : std::vector{clone};

    Settings& capabilities = GetCapabilitiesSettingsRef();
    // The clones follow what the master holds as its own, not the contexts that it or they fell back to: a copy
    // from those stays, to be followed.
    capabilities.ForgetCopiesFromMoreGeneralContexts(effectiveMaster);
    // The master's syntax alone decides what is copied. The clone's syntax is not asked; for some
    // types its feature must merely have the capability.
    const AttributeValueEnum syntax = FeatureId(master.GetLeafFeatureEnum()).GetSyntax();
    // Read once, before the first write, so all clones of a pattern receive the same list.
    const std::vector<ValueId> options =
        syntax == AVTE_OPTION ? ReadOwnOptions(capabilities, effectiveMaster) : std::vector<ValueId>();
    for (const SettingIdentifier& each : clones) {
        // A clone pattern can match the master itself, which must not be copied onto itself.
        if (each == effectiveMaster) {
            continue;
        }
        capabilities.ForgetCopiesFromMoreGeneralContexts(each);
        for (const CapabilityTypeEnum type :
             CapabilitiesFollowed(syntax, effectiveMaster.GetLeafFeatureEnum(), each.GetLeafFeatureEnum())) {
            CopyCapability(effectiveMaster, each, type);
        }
        // The list is written only when it differs, so a repeated synchronization with equal lists
        // does not set it again. With {A, B} at the master, a clone holding {B, A} is rewritten.
        // An empty master list is passed on too and replaces the clone's options.
        if (syntax == AVTE_OPTION && !AreSameOptions(ReadOwnOptions(capabilities, each), options)) {
            capabilities.SetListOfOptionValues(SettingIdentifier(each, CAPTYPE_SUPPORTED_VALUES), options);
        }
    }
}

void CapabilitiesManager::CopyCapability(const SettingIdentifier& from, const SettingIdentifier& to,
                                         CapabilityTypeEnum type) {
    Settings& capabilities = GetCapabilitiesSettingsRef();
    // Source and target lie in the same settings object and differ in the setting to which the
    // type is added.
    capabilities.CopyValue(capabilities, SettingIdentifier(from, type), SettingIdentifier(to, type),
                           /*copyUnspecified=*/true);
}

// One-time copies.

void CapabilitiesManager::CopyListOfAttributesCapabilities(const SettingIdentifier& from, const SettingIdentifier& to) {
    // Both ends have to be collections, but only the source is tested for being a status feature.
    // Otherwise nothing is copied and the caches stay.
    if (IsStatusFeatureIdWithContext(from) || !IsCollection(from) || !IsCollection(to)) {
        return;
    }
    CopyCapability(from, to, CAPTYPE_SUPPORTED_FEATURES);
    Settings& capabilities = GetCapabilitiesSettingsRef();
    capabilities.CopyValue(capabilities, from, to, /*copyUnspecified=*/true);
    // The caches are dropped after both copies, so that they cannot be refilled from a half-copied
    // state in between.
    InvalidateAllCaches();
}

// Copies once and records no relation, so later changes at the source do not reach the target. A
// status source makes the call do nothing.
void CapabilitiesManager::CopyOptionCapabilities(const SettingIdentifier& from, const SettingIdentifier& to) {
    if (!IsStatusFeatureIdWithContext(from)) {
        CopyCapability(from, to, CAPTYPE_SUPPORTED_VALUES);
    }
}

// Copies the plain range only; unlike a clone, it does not turn to the list of ranges when a
// feature has no plain one.
void CapabilitiesManager::CopyRangeOfIntegerCapabilities(const SettingIdentifier& from, const SettingIdentifier& to) {
    if (!IsStatusFeatureIdWithContext(from)) {
        CopyCapability(from, to, CAPTYPE_INT_RANGE);
    }
}

// Like the other one-time copies, it does not first forget copies from more general contexts, as
// the synchronization of clones does.
void CapabilitiesManager::CopyRangeOfDimensionCapabilities(const SettingIdentifier& from, const SettingIdentifier& to) {
    if (!IsStatusFeatureIdWithContext(from)) {
        CopyCapability(from, to, CAPTYPE_DIMENSION_RANGE);
    }
}

void CapabilitiesManager::CopySupportedCharactersCapabilities(const SettingIdentifier& from,
                                                              const SettingIdentifier& to) {
    if (!IsStatusFeatureIdWithContext(from)) {
        CopyCapability(from, to, CAPTYPE_SUPPORTED_CHARS);
    }
}

void CapabilitiesManager::CopyIsSupportedCapabilities(const SettingIdentifier& from, const SettingIdentifier& to) {
    if (!IsStatusFeatureIdWithContext(from)) {
        CopyCapability(from, to, CAPTYPE_IS_SUPPORTED);
    }
}

}  // namespace orvane
