/// How `CapabilitiesManager` finds a capability: at the setting's own capability path, or else in ever more general
/// contexts, from which it is copied down once the capabilities are complete.
///
/// `read` takes a capability path, keeps what it finds there and returns its state. It is called once for each path
/// tried, and once more at the setting's own path after a copy.

#pragma once

#include <optional>
#include <utility>

#include "orvane/Capabilities/CapabilitiesManager.h"
#include "orvane/Capabilities/SettingContextFallbackWalker.h"

namespace orvane {

template <typename Read>
CapabilitiesManager::Lookup CapabilitiesManager::GetCapabilitiesAndCopyFromParentIfNecessary(
    const SettingIdentifier& setting, const SettingIdentifier& capability, Inheritance inheritance, Read read,
    SupportTest support) const {
    Lookup lookup;
    if (inheritance == Inheritance::kNone) {
        lookup.found = read(capability) != Settings::SSET_NONEXISTENT;
        return lookup;
    }
    // The supported features are what the test of support reads, so they cannot wait for it.
    if (capability.GetCapabilityType() != CAPTYPE_SUPPORTED_FEATURES && !PassesSupportTest(setting, support)) {
        return lookup;
    }
    if (read(capability) != Settings::SSET_NONEXISTENT) {
        lookup.found = true;
        return lookup;
    }
    const std::optional<SettingIdentifier> inherited = FindInherited(capability, read);
    if (!inherited) {
        return lookup;
    }
    lookup.found = lookup.foundElsewhere = true;
    if (inheritance == Inheritance::kCopy || m_isInitializationComplete) {
        lookup.copied = true;
        if (CopyInherited(setting, *inherited, capability)) {
            read(capability);
        }
    }
    return lookup;
}

template <typename Read>
std::optional<SettingIdentifier> CapabilitiesManager::FindInherited(const SettingIdentifier& capability,
                                                                    Read read) const {
    const CapabilityTypeEnum type = capability.GetCapabilityType();
    const tagFeatureEnum leaf = capability.GetLeafFeatureEnum();
    if (type == CAPTYPE_SUPPORTED_FEATURES && leaf == FEAT_JOB) {
        return std::nullopt;
    }
    // A required or user-definable list counts only where its context supports something that the collection does.
    const bool mustFitCollection = type == CAPTYPE_REQUIRED_FEATURES || type == CAPTYPE_USER_DEFINABLE;
    const SettingIdentifier parent = capability.GetContextCopy();
    std::optional<ListOfFeaturesSettingsReference> collectionFeatures;
    std::optional<ListOfFeaturesSettingsReference> candidateFeatures;
    SettingContextFallbackWalker walker(parent, /*alwaysReachJobLevel=*/true);
    while (walker.HasMoreCandidates()) {
        SettingIdentifier candidate = walker.GetNext();
        if (mustFitCollection) {
            if (!collectionFeatures) {
                collectionFeatures =
                    GetFeatureIdListForCapability(parent, CAPTYPE_SUPPORTED_FEATURES, Inheritance::kRead);
            }
            if (!candidateFeatures || walker.IsPlainForm()) {
                candidateFeatures = GetFeatureIdListForCapability(candidate.GetWithoutSemtraContextSettings(),
                                                                  CAPTYPE_SUPPORTED_FEATURES, Inheritance::kRead);
            }
            if (!collectionFeatures->HasAtLeastOneFeatureInCommon(*candidateFeatures)) {
                continue;
            }
        }
        SettingIdentifier candidateCapability(std::move(candidate), leaf, type);
        if (read(candidateCapability) != Settings::SSET_NONEXISTENT) {
            return candidateCapability;
        }
    }
    return std::nullopt;
}

template <typename Read>
bool CapabilitiesManager::ReadValueCapability(const SettingIdentifier& setting, CapabilityTypeEnum type,
                                              Read read) const {
    return GetCapabilitiesAndCopyFromParentIfNecessary(setting, SettingIdentifier(setting, type), Inheritance::kRead,
                                                       read)
        .found;
}

}  // namespace orvane
