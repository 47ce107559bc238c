#pragma once

#include <cstdint>
#include <memory>
#include <set>
#include <utility>
#include <vector>

#include "orvane/Settings/DriverVersionAttributes.h"
#include "orvane/Settings/Filters/AttributeFilter.h"
#include "orvane/Support/OrvSharedPtr.h"

namespace orvane {

/// A filter whose group is listed by its maker, once for export and once for import. Until then the group is the job
/// alone.
///
/// An export also admits the driver-version features of the filter's kind of data and what lies below them, unless
/// that kind is `E_DRIVER_DATA_UNKNOWN_SOURCE`.
class ORVANE_API CustomAttributeFilter : public AttributeFilter {
public:
    using SettingIds = std::vector<OrvSharedPtr<SettingId>>;

    /// Which identifiers along a path must be listed. The last one of a capability path is the capability.
    enum PathMatchEnum : std::int32_t {
        E_MATCH_LEAF = 1,
        E_MATCH_OUTERMOST,
        /// Only with this match does an exclusive filter admit a listed setting for lying below an admitted one.
        E_MATCH_EVERY_LEVEL,
        E_MATCH_OUTER_LEVELS,  ///< As many as the depth says.
    };

    CustomAttributeFilter(const FeaturePolicies& policies, IncludeOrExcludeContextsEnum contexts,
                          IncludeOrExcludeFeaturesEnum features, DriverVersionAttributes::KindOfDriverDataEnum kind,
                          UnspecifiedAttributesPolicyEnum unspecifiedPolicy)
        : CustomAttributeFilter("CustomAttributeFilter", policies, contexts, features, kind, unspecifiedPolicy) {}

    std::unique_ptr<AttributeFilter> Clone() const override;

    /// Adds the identifiers and the excluded paths to those that the side has, and replaces its rules.
    ///
    /// An excluded path is never listed, though the paths below it may be. `semtraOnly` lists only leaves that the
    /// attribute-semantics vocabulary defines, and `rootAdmitted` lists the job whatever else is said.
    void SetExportSettings(const SettingIds& identifiers, const std::vector<SettingIdentifier>& excludedPaths,
                           PathMatchEnum match, bool semtraOnly, std::uint32_t depth, bool rootAdmitted) {
        m_export.Add(identifiers, excludedPaths, {match, semtraOnly, depth, rootAdmitted});
    }
    void SetImportSettings(const SettingIds& identifiers, const std::vector<SettingIdentifier>& excludedPaths,
                           PathMatchEnum match, bool semtraOnly, std::uint32_t depth, bool rootAdmitted) {
        m_import.Add(identifiers, excludedPaths, {match, semtraOnly, depth, rootAdmitted});
    }
    /// Lists these leaves and the job, wherever they are but at the excluded paths.
    void ListLeaves(Side side, const SettingIds& leaves, const std::vector<SettingIdentifier>& excludedPaths = {});

    /// Whether the side lists the setting, whatever the features choice and the contexts choice make of that.
    bool IsInSettingsSet(const SettingIdentifier& setting, Side side) const;

    bool IsIncludedForExport(const SettingIdentifier& setting) const override;
    bool IsIncludedForImport(const SettingIdentifier& setting) const override;

protected:
    CustomAttributeFilter(const char* name, const FeaturePolicies& policies, IncludeOrExcludeContextsEnum contexts,
                          IncludeOrExcludeFeaturesEnum features, DriverVersionAttributes::KindOfDriverDataEnum kind,
                          UnspecifiedAttributesPolicyEnum unspecifiedPolicy)
        : AttributeFilter(name, policies, contexts, features, unspecifiedPolicy), m_kind(kind) {}

    /// True at and below the driver-version features of the filter's kind of data.
    bool IsProvenance(const SettingIdentifier& setting) const;

private:
    struct Rules {
        PathMatchEnum match = E_MATCH_LEAF;
        bool semtraOnly = false;
        std::uint32_t depth = 1;
        bool rootAdmitted = true;
    };

    /// The settings of one side. It holds only numbers, so a lookup needs no dictionary.
    class ORVANE_API Listing {
    public:
        void Add(const SettingIds& identifiers, const std::vector<SettingIdentifier>& excludedPaths, Rules rules);
        bool Contains(const SettingIdentifier& setting) const;
        PathMatchEnum GetMatch() const noexcept { return m_rules.match; }

    private:
        bool Matches(const SettingIdentifier& setting) const;
        bool HasLeaf(const SettingIdentifier& setting) const;
        bool HasOuterLevels(const SettingIdentifier& setting, std::size_t depth) const;

        Rules m_rules;
        std::set<std::pair<tagFeatureEnum, CapabilityTypeEnum>> m_identifiers;
        std::set<SettingIdentifier> m_excludedPaths;
    };

    bool Admits(const SettingIdentifier& setting, Side side) const;
    const Listing& GetListing(Side side) const noexcept { return side == Side::kExport ? m_export : m_import; }

    DriverVersionAttributes::KindOfDriverDataEnum m_kind;
    Listing m_export;
    Listing m_import;
};

}  // namespace orvane
