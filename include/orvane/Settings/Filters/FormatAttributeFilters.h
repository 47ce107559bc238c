/// The filters of the exchange formats whose features the dictionary names. `FeaturePolicies` tells what each format
/// holds.

#pragma once

#include <memory>

#include "orvane/Settings/Filters/PolicyAttributeFilter.h"

namespace orvane {

// The class adds no state or rule of its own beyond `Clone`. The base keeps the mode and passes it
// after the path to one of two `FeaturePolicies` queries: `BelongsToGroup` takes the definition's
// export query for `Side::kExport` and its import query otherwise.
class ORVANE_API SavedSettingsAttributeFilter final : public PolicyAttributeFilter<DataModelModeEnum> {
public:
    // The mode is fixed here for the filter's whole life, so another mode needs another filter.
    // The base keeps only a reference to its `Definition`, so the one handed up must outlive this
    // filter and its clones.
    SavedSettingsAttributeFilter(const FeaturePolicies& policies, DataModelModeEnum mode,
                                 IncludeOrExcludeContextsEnum contexts, IncludeOrExcludeFeaturesEnum features);

    // Copying `*this` as the concrete type keeps the mode. The clone refers to the same
    // `Definition` as the original instead of owning a copy.
    std::unique_ptr<AttributeFilter> Clone() const override {
        return std::make_unique<SavedSettingsAttributeFilter>(*this);
    }
};

// Takes the same mode type as the saved-settings filter, so the two can differ only in the
// definition that the constructor hands to the base.
class ORVANE_API DefaultSettingsAttributeFilter final : public PolicyAttributeFilter<DataModelModeEnum> {
public:
    DefaultSettingsAttributeFilter(const FeaturePolicies& policies, DataModelModeEnum mode,
                                   IncludeOrExcludeContextsEnum contexts, IncludeOrExcludeFeaturesEnum features);

    std::unique_ptr<AttributeFilter> Clone() const override {
        return std::make_unique<DefaultSettingsAttributeFilter>(*this);
    }
};

class ORVANE_API DriverDefaultsAttributeFilter final : public PolicyAttributeFilter<DataModelModeEnum> {
public:
    DriverDefaultsAttributeFilter(const FeaturePolicies& policies, DataModelModeEnum mode,
                                  IncludeOrExcludeContextsEnum contexts, IncludeOrExcludeFeaturesEnum features);

    std::unique_ptr<AttributeFilter> Clone() const override {
        return std::make_unique<DriverDefaultsAttributeFilter>(*this);
    }
};

// With no `Arguments`, the stored tuple is empty and the queries get the path alone.
class ORVANE_API DevModeAttributeFilter final : public PolicyAttributeFilter<> {
public:
    DevModeAttributeFilter(const FeaturePolicies& policies, IncludeOrExcludeContextsEnum contexts,
                           IncludeOrExcludeFeaturesEnum features);

    std::unique_ptr<AttributeFilter> Clone() const override { return std::make_unique<DevModeAttributeFilter>(*this); }
};

/// Tests capabilities too, and the features that the items of a list name.
class ORVANE_API DeviceCapabilitiesAttributeFilter final : public PolicyAttributeFilter<> {
public:
    // `TestsCapabilities` is final in the base and reads the definition, where the flag is false
    // by default. Capabilities are therefore tested only if the definition passed up sets
    // `testsCapabilities`.
    DeviceCapabilitiesAttributeFilter(const FeaturePolicies& policies, IncludeOrExcludeContextsEnum contexts,
                                      IncludeOrExcludeFeaturesEnum features);

    std::unique_ptr<AttributeFilter> Clone() const override {
        return std::make_unique<DeviceCapabilitiesAttributeFilter>(*this);
    }

    bool FiltersFeatureValuedOptions() const override { return true; }
    // Neither path counts here: the feature that the item names decides alone, wherever the list
    // lies.
    bool IsFeatureIncludedForExport(const SettingIdentifier&, const SettingIdentifier&,
                                    const FeatureId& namedFeature) const override {
        return AdmitsNamedFeature(namedFeature);
    }
    // Shares its helper with the export side, so a named feature gets the same answer in both
    // directions. A rule for one side only would have to go here, not into the helper.
    bool IsFeatureIncludedForImport(const SettingIdentifier&, const SettingIdentifier&,
                                    const FeatureId& namedFeature) const override {
        return AdmitsNamedFeature(namedFeature);
    }

private:
    bool AdmitsNamedFeature(const FeatureId& feature) const;
};

class ORVANE_API DeviceDefaultsAttributeFilter final : public PolicyAttributeFilter<> {
public:
    DeviceDefaultsAttributeFilter(const FeaturePolicies& policies, IncludeOrExcludeContextsEnum contexts,
                                  IncludeOrExcludeFeaturesEnum features);

    std::unique_ptr<AttributeFilter> Clone() const override {
        return std::make_unique<DeviceDefaultsAttributeFilter>(*this);
    }
};

class ORVANE_API DeviceSettingsAttributeFilter final : public PolicyAttributeFilter<> {
public:
    DeviceSettingsAttributeFilter(const FeaturePolicies& policies, IncludeOrExcludeContextsEnum contexts,
                                  IncludeOrExcludeFeaturesEnum features);

    std::unique_ptr<AttributeFilter> Clone() const override {
        return std::make_unique<DeviceSettingsAttributeFilter>(*this);
    }
};

// Has the same shape as `DeviceSettingsAttributeFilter`. What is admitted can differ only through
// the definition, since neither class overrides more than `Clone`.
class ORVANE_API DeviceSettingsXmlAttributeFilter final : public PolicyAttributeFilter<> {
public:
    DeviceSettingsXmlAttributeFilter(const FeaturePolicies& policies, IncludeOrExcludeContextsEnum contexts,
                                     IncludeOrExcludeFeaturesEnum features);

    std::unique_ptr<AttributeFilter> Clone() const override {
        return std::make_unique<DeviceSettingsXmlAttributeFilter>(*this);
    }
};

/// The context-based restrictions. Tests capabilities too.
class ORVANE_API CbrAttributeFilter final : public PolicyAttributeFilter<> {
public:
    CbrAttributeFilter(const FeaturePolicies& policies, IncludeOrExcludeContextsEnum contexts,
                       IncludeOrExcludeFeaturesEnum features);

    std::unique_ptr<AttributeFilter> Clone() const override { return std::make_unique<CbrAttributeFilter>(*this); }
};

/// The job ticket: as a file for `FPE_JOTIF_FILE_FEATURES`, as printed with a job for `FPE_JOTIF_PRINT_FEATURES`.
class ORVANE_API JotifAttributeFilter final : public PolicyAttributeFilter<> {
public:
    // The group is not a query argument and is not stored by this class, so it can take effect
    // only through what the constructor passes to the base.
    JotifAttributeFilter(const FeaturePolicies& policies, FeaturesParticipatingInFormatEnum group,
                         IncludeOrExcludeContextsEnum contexts, IncludeOrExcludeFeaturesEnum features);

    std::unique_ptr<AttributeFilter> Clone() const override { return std::make_unique<JotifAttributeFilter>(*this); }
};

/// The user's stock list or the printer's. An import neither resets nor unspecifies managed parents.
class ORVANE_API StockListAttributeFilter final : public PolicyAttributeFilter<StockListParticipateEnum> {
public:
    // `list` goes to both queries after the path, as the mode does in the saved-settings filter,
    // so one class serves both stock lists.
    StockListAttributeFilter(const FeaturePolicies& policies, StockListParticipateEnum list,
                             IncludeOrExcludeContextsEnum contexts, IncludeOrExcludeFeaturesEnum features);

    std::unique_ptr<AttributeFilter> Clone() const override {
        return std::make_unique<StockListAttributeFilter>(*this);
    }

    // The path is ignored, so the answer is the same for an inclusive and an exclusive filter.
    bool IsParticipatingManagedParent(const SettingIdentifier&) const override { return false; }
    bool IsParticipatingManagedContextParent(const SettingIdentifier&) const override { return false; }
};

}  // namespace orvane
