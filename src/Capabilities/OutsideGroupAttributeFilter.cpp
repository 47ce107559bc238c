/*
 * Narrows the outer filter by one test that export and import share, and which reads the group
 * filter's import rule in both directions.
 */
#include "Capabilities/OutsideGroupAttributeFilter.h"

#include <utility>

namespace orvane {

// The base class is initialised before the members, so it still reads `outside` before the move
// empties it. `outside` must not be null.
OutsideGroupAttributeFilter::OutsideGroupAttributeFilter(const FeaturePolicies& policies,
                                                         std::unique_ptr<AttributeFilter> outside,
                                                         std::unique_ptr<AttributeFilter> group)
    : AttributeFilter("OutsideGroupAttributeFilter", policies, IOECONTEXT_EXCLUSIVE, IOEFE_EXCLUSIVE,
                      outside->GetUnspecifiedAttributesPolicy(), outside->IsNoFiltering()),
      m_outside(std::move(outside)),
      m_group(std::move(group)) {}

std::unique_ptr<AttributeFilter> OutsideGroupAttributeFilter::Clone() const {
    auto copy =
        std::make_unique<OutsideGroupAttributeFilter>(GetFeaturePolicies(), m_outside->Clone(), m_group->Clone());
    // The constructor takes this policy from the outer filter, so one set later on this object
    // would otherwise be lost.
    copy->SetUnspecifiedAttributesPolicy(GetUnspecifiedAttributesPolicy());
    return copy;
}

bool OutsideGroupAttributeFilter::IsIncludedForExport(const SettingIdentifier& setting) const {
    return m_outside->IsIncludedForExport(setting) && !IsGroupMemberAtJobLevel(setting);
}

bool OutsideGroupAttributeFilter::IsIncludedForImport(const SettingIdentifier& setting) const {
    return m_outside->IsIncludedForImport(setting) && !IsGroupMemberAtJobLevel(setting);
}

bool OutsideGroupAttributeFilter::IsGroupMemberAtJobLevel(const SettingIdentifier& setting) const {
    // A group filter that filters nothing would admit everything, and each setting directly below
    // the job would then count as a member.
    return setting.IsFeatureIdentifier() && setting.GetSize() == 1 && !m_group->IsNoFiltering() &&
           m_group->IsIncludedForImport(setting);
}

}  // namespace orvane
