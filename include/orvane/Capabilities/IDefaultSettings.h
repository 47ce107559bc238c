#pragma once

#include <functional>

#include "orvane/Identifiers/SettingIdentifier.h"
#include "orvane/Platform/CXString.h"
#include "orvane/Platform/Export.h"
#include "orvane/Settings/DefaultSettingsEnum.h"
#include "orvane/Settings/Filters/FilterEnums.h"

namespace orvane {

class AttributeBytesList;
class IPrintTicketAccess;
class ListOfFeaturesRef;
class PrintTicketDataSource;

/// Switches between the standard and the overridden defaults, and changes the overridden ones.
///
/// Exactly one of the two is active. A request to activate any other kind, or the one that is active already, is
/// refused silently.
class ORVANE_API IDefaultSettings {
public:
    virtual ~IDefaultSettings() = default;

    /// `DEFAULT_SETTINGS_STANDARD` or `DEFAULT_SETTINGS_OVERRIDDEN`.
    virtual DefaultSettingsEnum GetActiveDefaults() const = 0;
    virtual bool AreOverriddenDefaultsTemporarilyInactive() const = 0;
    /// A handle on the job of these defaults.
    virtual ListOfFeaturesRef GetDefaultSettings(DefaultSettingsEnum which) = 0;

    /// The flag has no effect.
    virtual void MakeTheseDefaultsActive(DefaultSettingsEnum which, bool = true) = 0;
    /// Switches without filling the overridden defaults. The caller switches back in the same way.
    virtual void TemporarilyMakeTheseDefaultsActive(DefaultSettingsEnum which) = 0;
    /// Returns the flag's previous state.
    virtual bool TemporarilyForceInactiveStatusOfTheseDefaultSettings_ForDebugLoggingOnly(DefaultSettingsEnum which,
                                                                                          bool isInactive) = 0;

    /// Activates the overridden defaults, which the first time become a copy of the validated standard ones, and then
    /// runs the change as one mass set. Its result is not used.
    virtual void ApplyChangesAfterEnsuringOverriddenDefaultsAreInitializedAndActive(
        const std::function<bool()>& change) = 0;
    /// The change is the host's applying of a print ticket, whose failure is reported and goes no further.
    virtual void ApplyChangesAfterEnsuringOverriddenDefaultsAreInitializedAndActive(IPrintTicketAccess& ticket,
                                                                                    PrintTicketDataSource& source) = 0;
    /// The change is the import of the list into the overridden defaults through the group's filter, which adds its
    /// lists of values to theirs; the group is remembered as the one the overridden defaults hold.
    virtual void ApplyChangesAfterEnsuringOverriddenDefaultsAreInitializedAndActive(
        FeaturesParticipatingInFormatEnum group, const AttributeBytesList& list) = 0;

    /// Activates the overridden defaults and gives them the group's current settings; the first time, all other
    /// features get their standard defaults. Does nothing while the overridden defaults are active.
    virtual void MakeCurrentSettingsTheActiveDefaults(FeaturesParticipatingInFormatEnum group) = 0;

    /// Gives one collection the defaults of another, and its context feature those of the other's, in the active, the
    /// standard and the supplemental defaults. Then notifies the observers.
    virtual void CopyAllListOfFeaturesDefaultValues(const SettingIdentifier& from, const SettingIdentifier& to) = 0;

    virtual CXString GetActiveTypeDebugDisplayString() const = 0;
    virtual void Dump() const {}

protected:
    IDefaultSettings() = default;
};

}  // namespace orvane
