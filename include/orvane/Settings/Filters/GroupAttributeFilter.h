#pragma once

#include "orvane/Settings/Filters/AttributeFilter.h"

namespace orvane {

/// The base of the filters that only say which settings belong to their group, and leave the rest to the inclusion
/// rule.
///
/// Capabilities are admitted by an inclusive filter and refused by an exclusive one, unless the filter tests them too.
class ORVANE_API GroupAttributeFilter : public AttributeFilter {
public:
    bool IsIncludedForExport(const SettingIdentifier& setting) const final;
    bool IsIncludedForImport(const SettingIdentifier& setting) const final;

protected:
    using AttributeFilter::AttributeFilter;

private:
    virtual bool BelongsToGroup(const SettingIdentifier& setting, Side side) const = 0;
    virtual bool TestsCapabilities() const { return false; }

    bool Admits(const SettingIdentifier& setting, Side side) const;
};

}  // namespace orvane
