#include "orvane/Settings/Filters/CustomAttributeFilter.h"

#include <algorithm>

namespace orvane {

std::unique_ptr<AttributeFilter> CustomAttributeFilter::Clone() const {
    return std::make_unique<CustomAttributeFilter>(*this);
}

void CustomAttributeFilter::ListLeaves(Side side, const SettingIds& leaves,
                                       const std::vector<SettingIdentifier>& excludedPaths) {
    (side == Side::kExport ? m_export : m_import).Add(leaves, excludedPaths, Rules{});
}

bool CustomAttributeFilter::IsInSettingsSet(const SettingIdentifier& setting, Side side) const {
    return GetListing(side).Contains(setting);
}

bool CustomAttributeFilter::IsIncludedForExport(const SettingIdentifier& setting) const {
    return Admits(setting, Side::kExport);
}

bool CustomAttributeFilter::IsIncludedForImport(const SettingIdentifier& setting) const {
    return Admits(setting, Side::kImport);
}

bool CustomAttributeFilter::IsProvenance(const SettingIdentifier& setting) const {
    return m_kind != DriverVersionAttributes::E_DRIVER_DATA_UNKNOWN_SOURCE &&
           DriverVersionAttributes::IsDriverVersionAttributeFeatureOrChildOfOne(setting, m_kind);
}

bool CustomAttributeFilter::Admits(const SettingIdentifier& setting, Side side) const {
    const Listing& listing = GetListing(side);
    const auto isExportedProvenance = [&](const SettingIdentifier& path) {
        return side == Side::kExport && IsProvenance(path);
    };
    if (listing.GetMatch() == E_MATCH_EVERY_LEVEL) {
        return ApplyInclusionRule(setting, [&](const SettingIdentifier& path) {
            return listing.Contains(path) || isExportedProvenance(path);
        });
    }
    return (listing.Contains(setting) == IsInclusive() || isExportedProvenance(setting)) &&
           PassesContextFilter(setting);
}

void CustomAttributeFilter::Listing::Add(const SettingIds& identifiers,
                                         const std::vector<SettingIdentifier>& excludedPaths, Rules rules) {
    for (const OrvSharedPtr<SettingId>& identifier : identifiers) {
        const CapabilityId* capability = identifier->As<CapabilityId>();
        m_identifiers.emplace(identifier->GetFeatureEnum(),
                              capability != nullptr ? capability->GetCapabilityTypeEnum() : CAPTYPE_NO_MORE_ENUMS);
    }
    m_excludedPaths.insert(excludedPaths.begin(), excludedPaths.end());
    m_rules = rules;
}

bool CustomAttributeFilter::Listing::Contains(const SettingIdentifier& setting) const {
    if (m_rules.rootAdmitted && setting.IsFeatJob() && setting.IsFeatureIdentifier()) {
        return true;
    }
    if (m_rules.match == E_MATCH_OUTERMOST && setting.IsFeatJob()) {
        const SettingIdentifier job;
        return HasLeaf(job) && !m_excludedPaths.contains(job);
    }
    return Matches(setting) &&
           (!m_rules.semtraOnly || setting.GetSetting().GetSemtraDefinedFlagEnum() == E_IS_SEMTRA_DEFINED) &&
           !m_excludedPaths.contains(setting);
}

bool CustomAttributeFilter::Listing::Matches(const SettingIdentifier& setting) const {
    switch (m_rules.match) {
        case E_MATCH_LEAF: return HasLeaf(setting);
        case E_MATCH_OUTERMOST: return HasOuterLevels(setting, 1);
        case E_MATCH_EVERY_LEVEL: return HasOuterLevels(setting, setting.GetSize());
        case E_MATCH_OUTER_LEVELS: return HasOuterLevels(setting, m_rules.depth);
        default: return false;
    }
}

bool CustomAttributeFilter::Listing::HasLeaf(const SettingIdentifier& setting) const {
    const CapabilityTypeEnum type = setting.IsFeatJob() ? CAPTYPE_NO_MORE_ENUMS : setting.GetCapabilityType();
    return m_identifiers.contains({setting.GetLeafFeatureEnum(), type});
}

bool CustomAttributeFilter::Listing::HasOuterLevels(const SettingIdentifier& setting, std::size_t depth) const {
    const auto isListed = [this](const SettingPathElement& parent) {
        return m_identifiers.contains({parent.feature, CAPTYPE_NO_MORE_ENUMS});
    };
    const auto parents = setting.GetParents();
    const bool reachesLeaf = !setting.IsFeatJob() && depth > parents.size();
    return std::ranges::all_of(parents.first(std::min(depth, parents.size())), isListed) &&
           (!reachesLeaf || HasLeaf(setting));
}

}  // namespace orvane
