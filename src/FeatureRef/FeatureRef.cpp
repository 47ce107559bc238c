/*
 * Holds what the handles of all kinds share: a path into the settings, checked once on
 * construction, and the operations that need no knowledge of the value's type. The constructor
 * completes the path and refuses a kind that does not fit its leaf, so the later methods use
 * m_path without testing it again. Reads go to the current or default settings, while changes are
 * passed as callbacks to Write or WriteInForce. Questions about a parent shorten the path by one
 * step and may build a further handle through the feature services.
 */
#include "orvane/FeatureRef/FeatureRef.h"

#include <iterator>

#include "FeatureRef/FeatureRefKinds.h"
#include "orvane/Capabilities/CapabilitiesManager.h"
#include "orvane/Capabilities/DefaultSettings.h"
#include "orvane/Support/Failure.h"
#include "orvane/Support/ScopeExit.h"

namespace orvane {
namespace {

/// By kind, from `FEATURE_REF_LIST_OF_FEATURES` on.
constexpr const wchar_t* kKindNames[] = {
    L"FEATURE_REF_LIST_OF_FEATURES",   L"FEATURE_REF_LIST_OF_VALUES",    L"FEATURE_REF_OPTION_FEATURE",
    L"FEATURE_REF_INTEGER_FEATURE",    L"FEATURE_REF_DIMENSION_FEATURE", L"FEATURE_REF_STRING_FEATURE",
    L"FEATURE_REF_RESOLUTION_FEATURE", L"FEATURE_REF_RANGE_FEATURE",     L"FEATURE_REF_RANGE_OF_DIMENSION_FEATURE",
    L"FEATURE_REF_BOOLEAN_FEATURE",    L"FEATURE_REF_BYTES_FEATURE",     L"FEATURE_REF_DATETIME_FEATURE",
};

/// The syntax by which a path's leaf chooses its handle: a list setting without an item is a list only to a
/// `ListOfValuesRef`, and names its first item to every other handle. A wildcard, which has no syntax of its own, is
/// read as an option. A capability that lists values is a list to a `ListOfValuesRef` too, whatever its feature is.
AttributeValueEnum ChooseSyntax(SettingIdentifier& path, FeatureRefEnum kind) {
    if (path.GetLeafFeatureEnum() == FEAT_ANY || path.GetCapabilityType() == CAPTYPE_ANY) {
        return AVTE_OPTION;
    }
    if (kind == FEATURE_REF_LIST_OF_VALUES && !path.IsLeafAListOfValuesItemId() &&
        path.GetLeafSettingUniqueSyntax() == AVTE_LISTOFVALUES) {
        return AVTE_LISTOFVALUES;
    }
    // The leaf feature's own identifier keeps its dictionary entry, and an item index leaves the leaf setting as it
    // is, so a path of a feature finds its leaf once.
    const FeatureId& leafFeature = path.GetFeatureIdByRef();
    const bool namesWholeList = leafFeature.IsListOfValuesParentFeature() && !path.IsLeafAListOfValuesItemId();
    if (namesWholeList && kind == FEATURE_REF_LIST_OF_VALUES) {
        return AVTE_LISTOFVALUES;
    }
    if (namesWholeList) {
        // The index is added to the caller's own path, which is the handle's m_path, so the handle
        // goes on to read and write item 0 and not the whole list.
        path.PushListOfValuesItemId(0);
    }
    return path.IsFeatureIdentifier() ? leafFeature.GetSyntax() : path.GetSetting().GetSyntax();
}

}  // namespace

// The kind comes from the derived class and is compared with the one the path calls for; a
// mismatch raises, so no handle of the wrong type comes into being. A DimensionFeatureRef on a
// path whose leaf has AVTE_INTEGER, for instance, expects FEATURE_REF_INTEGER_FEATURE and is
// refused. A syntax with no kind counts as an option.
FeatureRef::FeatureRef(const FeatureRefComponents& components, const SettingIdentifier& path, FeatureRefEnum kind)
    : m_components(components), m_path(path) {
    m_path.EnsureParentListOfValuesHaveItemIds();
    const FeatureRefEnum expected = FindFeatureRefKind(ChooseSyntax(m_path, kind)).value_or(FEATURE_REF_OPTION_FEATURE);
    if (expected != kind) {
        Raise<CPExceptionFeatureIsOfADifferentType>(
            "A FeatureRef of type %s is being constructed, but the expected type is %s (based on the incoming "
            "FeatureIdWithContext).\r\n\r\n%s!",
            GetDebugDisplayString(kind), GetDebugDisplayString(expected), "");
    }
}

FeatureRef::~FeatureRef() = default;

CXString FeatureRef::GetDebugDisplayString(FeatureRefEnum kind) {
    // The subtraction is unsigned, so a kind below the first would wrap to a huge index, and the
    // one bound test covers both ends. The first name has index 0 and the last of the twelve 11;
    // 12 gives UNKNOWN!. The order of the table must follow the enum.
    const auto index = static_cast<std::size_t>(kind) - FEATURE_REF_LIST_OF_FEATURES;
    return index < std::size(kKindNames) ? CXString(kKindNames[index]) : CXString(L"UNKNOWN!");
}

const SettingsInstanceId& FeatureRef::GetSettingsInstanceId() const noexcept {
    return GetCurrentSettingsRef().GetSettingsContext().GetSettingsInstanceId();
}

const IStateInfoManager* FeatureRef::GetStateInfoManagerPtr() const {
    return GetDataModelFeatureServicesRef().GetStateInfoManagerPtr();
}

std::unique_ptr<AttributeValue> FeatureRef::FindDefaultAttributeValue() const {
    return GetDefaultSettingsRef().GetFeatureDefaultAttributeValue(m_path);
}

bool FeatureRef::IsSupportedByCapabilities() const {
    return GetCapabilitiesRef().IsSupported(m_path, true, true);
}

bool FeatureRef::ReadWithStandardDefaultsActive(const std::function<bool()>& read) const {
    IDefaultSettings& defaults = GetDataModelFeatureServicesRef().GetDefaultSettingsInterface();
    const DefaultSettingsEnum previous = defaults.GetActiveDefaults();
    if (previous == DEFAULT_SETTINGS_STANDARD) {
        return read();
    }
    defaults.TemporarilyMakeTheseDefaultsActive(DEFAULT_SETTINGS_STANDARD);
    // Set up only after the switch has succeeded, this puts the earlier defaults back on return
    // and also when read throws. The result of read is computed before that happens.
    const ScopeExit restore([&defaults, previous]() noexcept {
        // An exception leaving a noexcept function would terminate the program, so a failed
        // restore is reported and the answer of read still stands.
        try {
            defaults.TemporarilyMakeTheseDefaultsActive(previous);
        } catch (...) {
            ReportCaughtFailure("The defaults that were active could not be made active again.");
        }
    });
    return read();
}

bool FeatureRef::IsSpecified() const {
    return GetCurrentSettingsRef().IsSpecified(m_path);
}

bool FeatureRef::IsDefaultSpecified() const {
    const std::unique_ptr<AttributeValue> value = FindDefaultAttributeValue();
    return value != nullptr && value->IsSpecified();
}

bool FeatureRef::IsParentEffectivelySpecifiedInDefaults() const {
    if (m_path.IsFeatJob()) {
        return true;
    }
    const SettingIdentifier parent = m_path.GetContextCopy();
    if (parent.ContainsListOfValuesOfListOfAttributes()) {
        return GetFeatureServices()->GetFeature(parent)->IsDefaultSpecified();
    }
    return GetDefaultSettingsRef().GetSettings(DEFAULT_SETTINGS_STANDARD).IsSpecified(parent);
}

bool FeatureRef::IsParentEffectivelySpecifiedInFactoryDefaults() const {
    // One branch of the called method names the standard settings outright; the other asks for a
    // default without naming a set, and for that one the active set is switched.
    return ReadWithStandardDefaultsActive([this] { return IsParentEffectivelySpecifiedInDefaults(); });
}

// Climbs from the parent towards the job by calling itself on a handle for each parent in turn.
// One ancestor without a specified default ends the climb with false, and only reaching the job
// gives true.
bool FeatureRef::PrivateAlternateAlgorithm_IsParentEffectivelySpecifiedInDefaults() const {
    if (m_path.IsFeatJob()) {
        return true;
    }
    const SettingIdentifier parent = m_path.GetContextCopy();
    DefaultSettingsEnum which = DEFAULT_SETTINGS_ACTIVE;
    std::unique_ptr<SettingIdentifier> foundAt;
    const std::unique_ptr<AttributeValue> value =
        GetDefaultSettingsRef().GetFeatureDefaultAttributeValue(parent, which, foundAt);
    if (value == nullptr || !value->IsSpecified()) {
        return false;
    }
    // A default held by a context feature counts only for a list of collections. A context feature without its
    // parent counts as none.
    const FeatureId holder((foundAt != nullptr ? *foundAt : parent).GetLeafFeatureEnum());
    if (holder.IsSemtraContextFeature()) {
        const std::unique_ptr<FeatureId> twin = holder.TryToGetParentFeatureCorrespondingToThisContextFeature();
        if (twin == nullptr || !twin->IsListOfValuesOfListOfAttributes()) {
            return false;
        }
    }
    return GetFeatureServices()->GetFeature(parent)->PrivateAlternateAlgorithm_IsParentEffectivelySpecifiedInDefaults();
}

void FeatureRef::SetIsSpecified(bool specified, bool) {
    const auto change = [&](Settings& settings) { settings.SetIsSpecified(m_path, specified); };
    if (specified) {
        WriteInForce(change);
    } else {
        Write(change);
    }
}

void FeatureRef::SetToDefaultValue() {
    Write([&](Settings& settings) { settings.CopyValue(FindDefaultAttributeValue(), m_path, m_path, true); });
}

void FeatureRef::CopyFrom(const FeatureRef& other) {
    // Both paths are read in this handle's settings, so the other handle lends its path alone and
    // not its own settings.
    Write([&](Settings& settings) { settings.CopyValue(settings, other.m_path, m_path, true); });
}

void FeatureRef::CopyFromWithFilteredListOfAttributes(const FeatureRef& other,
                                                      const Settings::ExcludedSettings& excluded) {
    Write([&](Settings& settings) { settings.CopyFilteredListOfAttributes(other.m_path, m_path, excluded); });
}

void FeatureRef::CopyFromIfValuesLogicallyDiffer(const FeatureRef& other) {
    const Settings& settings = GetCurrentSettingsRef();
    Settings::SettingStateEnum ownState = Settings::SSET_NONEXISTENT;
    Settings::SettingStateEnum otherState = Settings::SSET_NONEXISTENT;
    const AttributeValue* own = settings.GetActualValue(m_path, ownState);
    const AttributeValue* theirs = settings.GetActualValue(other.m_path, otherState);
    const bool isOwnSpecified = own != nullptr && ownState == Settings::SSET_SPECIFIED;
    const bool isOtherSpecified = theirs != nullptr && otherState == Settings::SSET_SPECIFIED;
    // Two unspecified values count as equal whatever they hold, so nothing is written. IsEqual is
    // reached only when both are specified, which also proves both pointers non-null.
    if (isOwnSpecified != isOtherSpecified || (isOwnSpecified && !own->IsEqual(*theirs))) {
        CopyFrom(other);
    }
}

// The path given is the completed one: a handle that was led from a whole list to its first item
// observes item 0.
void FeatureRef::RegisterObserver(IObserver& observer, const SettingsInstanceId& instance, std::uint32_t priority) {
    GetFeatureServices()->RegisterObserver(observer, instance, m_path, priority);
}

void FeatureRef::UnregisterObserver(IObserver& observer, const SettingsInstanceId& instance, std::uint32_t priority) {
    GetFeatureServices()->UnregisterObserver(observer, instance, m_path, priority);
}

}  // namespace orvane
