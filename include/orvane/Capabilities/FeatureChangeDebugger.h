#pragma once

#include <cstdint>
#include <utility>
#include <vector>

#include "orvane/Identifiers/SettingIdentifier.h"
#include "orvane/Notifications/SettingsInstanceId.h"
#include "orvane/ObserverManager/IObserver.h"
#include "orvane/Platform/CXString.h"
#include "orvane/Platform/Export.h"

namespace orvane {

class DataModelServicesBase;
class FeatureChangeObserverManager;

/// Writes to the log a line for each change of the settings that a configuration file names.
///
/// The file is "Debug/FeatureChangeDebuggerConfiguration.txt" below the folder that the host gives. Each of its lines
/// names one setting, by feature keywords, enumerator names and list positions, and at its start or end the settings
/// instance, the current settings when it names none. Where the file is missing, a template that explains the syntax
/// and names nothing is written in its place. Lines that cannot be read are passed over without a word.
///
/// The host has the changes delivered: the debugger asks it for each setting through
/// `DataModelServicesBase::RegisterFeatureChangeDebugger`.
class ORVANE_API FeatureChangeDebugger : public IObserver {
public:
    using Registration = std::pair<SettingsInstanceId, SettingIdentifier>;

    /// What one word of a line stands for.
    enum RegistrationComponentEnum : std::int32_t {
        kNothingYet = 1,
        kSettingsInstance,
        kFeatureIdWithContextPart,
    };

    /// Reads nothing yet.
    FeatureChangeDebugger(DataModelServicesBase& services, const CXString& folder);
    FeatureChangeDebugger(const FeatureChangeDebugger&) = delete;
    FeatureChangeDebugger& operator=(const FeatureChangeDebugger&) = delete;
    ~FeatureChangeDebugger() override;

    /// Reads the configuration afresh and registers every line that it can read, in the file's order. What an earlier
    /// call registered stays registered.
    void RegisterFeaturesToObserve();
    /// What the last `RegisterFeaturesToObserve` registered.
    const std::vector<Registration>& GetRegistrations() const noexcept { return m_registrations; }

    /// The settings of a configuration's lines, in their order. A line gives none when a word is unknown, when it names
    /// two instances or an instance other than the current settings, the defaults, the capabilities or all, when the
    /// instance stands between parts of the setting, or when it names no setting.
    static std::vector<Registration> ReadConfiguration(const CXString& configuration);
    /// What a missing configuration file is replaced by.
    static CXString GetConfigurationTemplate();

    /// What a host's `RegisterFeatureChangeDebugger` may do: has every change of the setting in the instance delivered
    /// to this debugger at once. Registering twice is as registering once.
    void ObserveChanges(FeatureChangeObserverManager& changes, const SettingsInstanceId& instance,
                        const SettingIdentifier& setting);
    /// Logs the changes in the current settings, the defaults, the capabilities and the settings for export.
    void ProcessNotification(const INotification& notification, std::uint32_t priority) override;

    using IObserver::Dump;
    void Dump() const {}

private:
    /// Empty when the "Debug" folder cannot be made.
    CXString GetFeatureChangeDebuggerConfigurationFileContents();

    DataModelServicesBase& m_services;
    CXString m_folder;
    /// Found or made by the first successful read.
    CXString m_debugFolder;
    std::vector<Registration> m_registrations;
};

}  // namespace orvane
