/// The capabilities that say which values a setting can take.

#include <utility>

#include "Capabilities/CapabilityLookup.h"
#include "orvane/Capabilities/DataModelServicesBase.h"
#include "orvane/Capabilities/StatusFeatureManager.h"

namespace orvane {
namespace {

/// Whether the leaf's feature, that of the job for the empty path, can have a capability of the type at all.
bool CanHaveCapability(const SettingIdentifier& setting, CapabilityTypeEnum type) {
    return CapabilityId::DoesCapabilityIdExist(FeatureId(setting.GetLeafFeatureEnum()), type);
}

void SetFound(bool* found, bool isFound) {
    if (found != nullptr) {
        *found = isFound;
    }
}

}  // namespace

bool CapabilitiesManager::CopyInherited(const SettingIdentifier& setting, const SettingIdentifier& from,
                                        const SettingIdentifier& to) const {
    // Nothing was stored at `to`. A copy that fails part of the way is taken out again, since every later read would
    // find the part there and take it for the whole.
    try {
        // False means that nothing was written at `to`. The caller then skips its second read and
        // stays with what it read from the more general context.
        if (!CopyInheritedHelper(setting, from, to)) {
            return false;
        }
        // The copy is marked inside the try block, so a failure to mark it removes the copy, too,
        // and no unmarked copy stays behind.
        GetCapabilitiesSettingsRef().NoteCopiedFromMoreGeneralContext(to);
        return true;
    } catch (...) {
        GetCapabilitiesSettingsRef().TakeOutSetting(to);
        throw;
    }
}

bool CapabilitiesManager::CopyInheritedHelper(const SettingIdentifier& setting, const SettingIdentifier& from,
                                              const SettingIdentifier& to) const {
    Settings& capabilities = GetCapabilitiesSettingsRef();
    const CapabilityTypeEnum type = to.GetCapabilityType();
    // Every other capability, the supported features included, is taken over as it is. Any state
    // but SSET_NONEXISTENT counts as found, so the source may hold an unspecified value, which has
    // to be copied as well.
    if (type != CAPTYPE_REQUIRED_FEATURES && type != CAPTYPE_USER_DEFINABLE) {
        capabilities.CopyValue(capabilities, from, to, /*copyUnspecified=*/true);
        return true;
    }
    // A collection takes over only what concerns its own members, and nothing when it has none.
    const SharedFeatureIdIndexedSets supported = GetSupportedFeatures(setting, false);
    // For these two types `setting` is the collection itself. Without supported features nothing
    // is stored, so a later lookup searches the more general contexts again. Status features were
    // left out of the question and cannot make the sets count as filled.
    if (supported.AreAllEmpty()) {
        return false;
    }
    Settings::SettingStateEnum state = Settings::SSET_NONEXISTENT;
    const ListOfFeaturesSettingsReference inherited = capabilities.GetListOfFeatureValues(from, state);
    // If the inherited list names A, B and C and the collection supports B, C and D, then B and C
    // are stored. An intersection that comes out empty is passed on just the same, since only a
    // collection without supported features was turned away above.
    capabilities.SetOrMergeListOfFeatureValuesHelper(
        to, inherited.GetAsSharedFeatureIdIndexedSets().GetIntersection(supported), /*merge=*/false);
    return true;
}

bool CapabilitiesManager::GetIntegerRange(const SettingIdentifier& setting, std::int32_t& minimum,
                                          std::int32_t& maximum) const {
    if (!CanHaveCapability(setting, CAPTYPE_INT_RANGE)) {
        return false;
    }
    if (IsStatusFeatureIdWithContext(setting)) {
        return m_services.GetStatusFeatureManager().GetIntegerRange(setting, minimum, maximum);
    }
    const Settings& capabilities = GetCapabilitiesSettingsRef();
    // The lambda writes straight into the caller's variables and reports only the state. It does
    // not run for a setting that fails the test of support, so the result is then false even if a
    // range is stored for it.
    return ReadValueCapability(setting, CAPTYPE_INT_RANGE, [&](const SettingIdentifier& path) {
        return capabilities.GetRangeValues(path, minimum, maximum);
    });
}

bool CapabilitiesManager::GetDimensionRange(const SettingIdentifier& setting, Dimension& minimum, Dimension& maximum,
                                            bool) const {
    if (IsStatusFeatureIdWithContext(setting)) {
        return false;
    }
    const Settings& capabilities = GetCapabilitiesSettingsRef();
    return ReadValueCapability(setting, CAPTYPE_DIMENSION_RANGE, [&](const SettingIdentifier& path) {
        return capabilities.GetDimensionRangeValues(path, minimum, maximum);
    });
}

bool CapabilitiesManager::GetResolutions(const SettingIdentifier& setting, std::vector<Resolution>& resolutions,
                                         bool) const {
    if (IsStatusFeatureIdWithContext(setting)) {
        return false;
    }
    // A setting that fails the test of support never reaches the read below, and the caller's old
    // entries would then remain.
    resolutions.clear();
    const Settings& capabilities = GetCapabilitiesSettingsRef();
    // These are the same supported values that `GetOptions` reads, only taken as resolutions, so
    // both follow the same inheritance and share a copy that either has stored.
    return ReadValueCapability(setting, CAPTYPE_SUPPORTED_VALUES, [&](const SettingIdentifier& path) {
        return capabilities.GetListOfResolutionValues(path, resolutions);
    });
}

bool CapabilitiesManager::GetListOfRanges(const SettingIdentifier& setting, std::vector<RangeOfInteger>& ranges,
                                          bool) const {
    // Clearing comes before the early return, so that a setting that cannot have ranges leaves
    // none of the caller's entries, either.
    ranges.clear();
    if (!CanHaveCapability(setting, CAPTYPE_LIST_OF_RANGES) || IsStatusFeatureIdWithContext(setting)) {
        return false;
    }
    const Settings& capabilities = GetCapabilitiesSettingsRef();
    return ReadValueCapability(setting, CAPTYPE_LIST_OF_RANGES, [&](const SettingIdentifier& path) {
        return capabilities.GetListOfRangeValues(path, ranges);
    });
}

ListOfValuesSettingsReference CapabilitiesManager::ReadOptions(const SettingIdentifier& setting,
                                                               Inheritance inheritance, bool* found,
                                                               SupportTest support) const {
    // With a plain support test, even a status feature is looked up in the stored capabilities
    // instead of being handed to its manager.
    if (!support.isPlain && IsStatusFeatureIdWithContext(setting)) {
        return m_services.GetStatusFeatureManager().GetOptions(setting, found);
    }
    const Settings& capabilities = GetCapabilitiesSettingsRef();
    ListOfValuesSettingsReference options;
    const Lookup lookup = GetCapabilitiesAndCopyFromParentIfNecessary(
        setting, SettingIdentifier(setting, CAPTYPE_SUPPORTED_VALUES), inheritance,
        [&](const SettingIdentifier& path) {
            Settings::SettingStateEnum state = Settings::SSET_NONEXISTENT;
            ListOfValuesSettingsReference read = capabilities.GetListOfOptions(path, state);
            // A path without options must not replace what was read before. After a copy, the last
            // read exchanges the inherited options for those at the setting's own path.
            if (state != Settings::SSET_NONEXISTENT) {
                options = std::move(read);
            }
            return state;
        },
        support);
    SetFound(found, lookup.found);
    return options;
}

ListOfValuesSettingsReference CapabilitiesManager::GetOptions(const SettingIdentifier& setting, bool* found) const {
    return ReadOptions(setting, Inheritance::kRead, found);
}

bool CapabilitiesManager::GetOptions(const SettingIdentifier& setting, std::vector<ValueId>& options) const {
    bool found = false;
    const ICapabilitiesIntegrator& self = *this;
    // `found` reflects the lookup and not the number of values, so a list that exists but holds
    // nothing gives true with no options.
    self.GetOptions(setting, &found).GetVectorOfValues(options);
    return found;
}

ListOfValuesSettingsReference CapabilitiesManager::GetOptionsFromSpecificContextWithoutInheritance(
    const SettingIdentifier& setting, bool* found) const {
    // kNone reads just the setting's own path and returns before the test of support. Options
    // stored there are thus reported even for an unsupported setting, and nothing is copied. A
    // copy made by an earlier inheriting read does count as the setting's own.
    return ReadOptions(setting, Inheritance::kNone, found);
}

bool CapabilitiesManager::GetOptionsFromSpecificContextWithoutInheritance(const SettingIdentifier& setting,
                                                                          std::vector<ValueId>& options) const {
    bool found = false;
    ReadOptions(setting, Inheritance::kNone, &found).GetVectorOfValues(options);
    return found;
}

CXString CapabilitiesManager::GetSupportedCharacters(const SettingIdentifier& setting, bool* found) const {
    CXString characters;
    if (!CanHaveCapability(setting, CAPTYPE_SUPPORTED_CHARS) || IsStatusFeatureIdWithContext(setting)) {
        return characters;
    }
    const Settings& capabilities = GetCapabilitiesSettingsRef();
    // The lookup is an argument of the call, so it runs and fills `characters` even when `found`
    // is null.
    SetFound(found, ReadValueCapability(setting, CAPTYPE_SUPPORTED_CHARS, [&](const SettingIdentifier& path) {
                 return capabilities.GetStringValue(path, characters);
             }));
    return characters;
}

bool CapabilitiesManager::GetIsSupportedCapabilityValue_ThisIsNotATestForIsSupported(const SettingIdentifier& setting,
                                                                                     bool* found) const {
    bool isSupported = false;
    if (IsStatusFeatureIdWithContext(setting)) {
        return isSupported;
    }
    const Settings& capabilities = GetCapabilitiesSettingsRef();
    // A result of false can mean a stored false or no stored value at all; `found` tells the two
    // apart. The lookup applies the test of support first, so the stored value is not read for a
    // setting that fails it.
    SetFound(found, ReadValueCapability(setting, CAPTYPE_IS_SUPPORTED, [&](const SettingIdentifier& path) {
                 return capabilities.GetBooleanValue(path, isSupported);
             }));
    return isSupported;
}

}  // namespace orvane
