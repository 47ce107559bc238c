#pragma once

#include <cstdint>
#include <memory>

#include "orvane/Identifiers/SettingIdentifier.h"
#include "orvane/Notifications/FeatureChangeId.h"
#include "orvane/Notifications/SettingsInstanceId.h"
#include "orvane/ObserverManager/IObserverSubject.h"
#include "orvane/Platform/Export.h"
#include "orvane/Support/Pooled.h"

namespace orvane {

/// One kind of change to one setting of one settings instance. Each of the three may be or hold a wildcard.
///
/// A capability is observed through its feature: its path gives way to that of the setting which it describes. A value
/// change of the supported, the required or the user-definable features becomes the kind of change of that name.
class ORVANE_API FeatureChangeObserverSubject : public IObserverSubject, public Pooled<FeatureChangeObserverSubject> {
public:
    FeatureChangeObserverSubject(const SettingsInstanceId& instance, SettingIdentifier setting,
                                 const FeatureChangeId& change);

    const SettingsInstanceId& GetSettingsInstanceId() const noexcept { return m_instance; }
    const SettingIdentifier& GetSettingIdWithContext() const noexcept { return m_setting; }
    const FeatureChangeId& GetFeatureChangeId() const noexcept { return m_change; }
    /// The kind of change that a subject built from this setting and this reported kind keeps.
    static FeatureChangeId GetChangeKept(const SettingIdentifier& setting, const FeatureChangeId& reported);

    std::int32_t GetPrimaryEnum() const override { return m_setting.GetLeafFeatureEnum(); }
    bool CoversOnlyItsPrimaryEnum() const override { return m_setting.GetLeafFeatureEnum() != FEAT_ANY; }

    /// The same on every system, for it decides the order in which a bundle is read.
    std::uint32_t GetHashValue() const override { return m_hash; }
    bool IsEqual(const IObserverSubject& other) const override;
    bool IsEqualWithWildcards(const IObserverSubject& other) const override;
    bool IsEqualWithWildcardsOnlyOnRight(const IObserverSubject& other) const override;
    /// By hash, then by instance, kind of change and setting.
    bool LessThan(const IObserverSubject& other) const override;
    std::unique_ptr<IObserverSubject> Clone() const override;

    CXString GetDumpDisplayString(bool brief) const override;

private:
    SettingsInstanceId m_instance;
    FeatureChangeId m_change;
    std::uint32_t m_hash = 0;
    SettingIdentifier m_setting;
};

}  // namespace orvane
