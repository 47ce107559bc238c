#pragma once

#include <functional>
#include <memory>
#include <utility>

#include "orvane/Capabilities/IDefaultSettings.h"
#include "orvane/Platform/Export.h"
#include "orvane/Settings/Settings.h"

namespace orvane {

class DataModelServicesBase;

/// Owns the four instances that hold default values, and finds the default of a setting in them.
///
/// The host fills the standard defaults at start-up; the overridden ones hold what was changed since. Once start-up is
/// complete, whichever of the two is not active is marked read-only. The supplemental and the printer's defaults are
/// never active: they answer where the other two have nothing.
class ORVANE_API DefaultSettings : public IDefaultSettings {
public:
    /// Starts with the standard defaults active. Everything given must outlive it.
    DefaultSettings(DataModelServicesBase& services, const FeaturePolicies& policies,
                    FeatureChangeObserverManager& featureChanges, EventObserverManager& events);
    DefaultSettings(const DefaultSettings&) = delete;
    DefaultSettings& operator=(const DefaultSettings&) = delete;

    /// Until then nothing is marked read-only, and a group's overridden defaults are not completed.
    void SetStandardDefaultsInitializationComplete();

    /// An unknown kind gives the standard defaults.
    const Settings& GetSettings(DefaultSettingsEnum which) const;
    Settings& GetSettings(DefaultSettingsEnum which) {
        return const_cast<Settings&>(std::as_const(*this).GetSettings(which));
    }

    /// A copy of the setting's default, from its own context or else from a more general one, with the instance and
    /// the path that held it. Null, with both left as they were, when there is none.
    ///
    /// A default from a more general context, or from the supplemental or the printer's defaults, is unspecified.
    std::unique_ptr<AttributeValue> GetFeatureDefaultAttributeValue(const SettingIdentifier& path,
                                                                    DefaultSettingsEnum& which,
                                                                    std::unique_ptr<SettingIdentifier>& foundAt) const;
    std::unique_ptr<AttributeValue> GetFeatureDefaultAttributeValue(const SettingIdentifier& path) const;

    DefaultSettingsEnum GetActiveDefaults() const override { return m_active; }
    bool AreOverriddenDefaultsTemporarilyInactive() const override { return m_isOverriddenTemporarilyInactive; }
    ListOfFeaturesRef GetDefaultSettings(DefaultSettingsEnum which) override;

    void MakeTheseDefaultsActive(DefaultSettingsEnum which, bool = true) override;
    void TemporarilyMakeTheseDefaultsActive(DefaultSettingsEnum which) override;
    bool TemporarilyForceInactiveStatusOfTheseDefaultSettings_ForDebugLoggingOnly(DefaultSettingsEnum which,
                                                                                  bool isInactive) override;

    void ApplyChangesAfterEnsuringOverriddenDefaultsAreInitializedAndActive(
        const std::function<bool()>& change) override;
    void ApplyChangesAfterEnsuringOverriddenDefaultsAreInitializedAndActive(IPrintTicketAccess& ticket,
                                                                            PrintTicketDataSource& source) override;
    /// Defined with the binary attribute-list translator, which it imports through.
    void ApplyChangesAfterEnsuringOverriddenDefaultsAreInitializedAndActive(FeaturesParticipatingInFormatEnum group,
                                                                            const AttributeBytesList& list) override;
    void MakeCurrentSettingsTheActiveDefaults(FeaturesParticipatingInFormatEnum group) override;
    void CopyAllListOfFeaturesDefaultValues(const SettingIdentifier& from, const SettingIdentifier& to) override;

    CXString GetActiveTypeDebugDisplayString() const override { return GetDebugDisplayString(m_active); }
    static CXString GetDebugDisplayString(DefaultSettingsEnum which) {
        return GetDefaultSettingsDebugDisplayString(which);
    }

private:
    /// A default as one look-up finds it.
    struct Found {
        std::unique_ptr<AttributeValue> value;
        DefaultSettingsEnum which = DEFAULT_SETTINGS_ACTIVE;
        SettingIdentifier path;

        explicit operator bool() const noexcept { return value != nullptr; }
    };

    /// False when the switch is refused.
    bool SwitchTheActiveDefaults(DefaultSettingsEnum which);
    void PostProcessActiveDefaultsChange();
    /// Activates the overridden defaults, unless they are active, and has `supply` write the group into them.
    void OverrideGroup(FeaturesParticipatingInFormatEnum group, const std::function<void()>& supply);
    /// Imports the standard defaults into the overridden ones, through the filter.
    void CopyStandardIntoOverridden(std::unique_ptr<AttributeFilter> filter);
    /// The filter of the settings outside the group, which the overridden defaults take from the standard ones.
    std::unique_ptr<AttributeFilter> CreateFilterOutsideGroup(FeaturesParticipatingInFormatEnum group);

    /// Walks from the path to ever more general contexts.
    Found FindDefault(const SettingIdentifier& path) const;
    /// The value at the path in the active defaults, or else in those behind them.
    Found GetSpecificFeatureDefaultAttributeValue(const SettingIdentifier& path) const;
    /// A copy of the value at the path, specified only when it counts as specified there.
    static Found Read(const Settings& settings, const SettingIdentifier& path, DefaultSettingsEnum which);
    /// A specified value beats an unspecified one, and otherwise the nearer defaults win.
    static bool IsPreferable(const Found& found, const Found& held) noexcept;
    static bool IsWholeListOfCollections(const SettingIdentifier& path);
    /// Whether a value of these defaults only stands in for the active ones.
    bool IsFallback(DefaultSettingsEnum which) const noexcept;
    static void CopyListOfFeaturesDefaultValues(Settings& settings, const SettingIdentifier& from,
                                                const SettingIdentifier& to);

    DataModelServicesBase& m_services;
    const FeaturePolicies& m_policies;
    Settings m_standard;
    Settings m_overridden;
    Settings m_supplemental;
    Settings m_printer;

    DefaultSettingsEnum m_active = DEFAULT_SETTINGS_STANDARD;
    /// The group that was last supplied to the overridden defaults.
    FeaturesParticipatingInFormatEnum m_overriddenGroup = FPE_ALL_FEATURES;
    bool m_isStandardComplete = false;
    bool m_isOverriddenInitialized = false;
    bool m_isOverriddenTemporarilyInactive = false;
};

}  // namespace orvane
