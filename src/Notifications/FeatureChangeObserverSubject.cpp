#include "orvane/Notifications/FeatureChangeObserverSubject.h"

#include <tuple>
#include <utility>

#include "Identifiers/Scramble.h"
#include "orvane/Support/Formatter.h"

namespace orvane {
namespace {

FeatureChangeId GetChangeOfCapability(CapabilityTypeEnum type, const FeatureChangeId& reported) {
    if (reported != FEAT_CHANGE_VALUE_CHANGED) {
        return reported;
    }
    switch (type) {
        case CAPTYPE_SUPPORTED_FEATURES: return FEAT_CHANGE_SUPPORTED_FEATURES_CHANGED;
        case CAPTYPE_REQUIRED_FEATURES: return FEAT_CHANGE_REQUIRED_FEATURES_CHANGED;
        case CAPTYPE_USER_DEFINABLE: return FEAT_CHANGE_USER_DEFINABLE_FEATURES_CHANGED;
        default: return reported;
    }
}

std::uint32_t Hash(const SettingsInstanceId& instance, const SettingIdentifier& setting,
                   const FeatureChangeId& change) {
    constexpr std::uint32_t kChangeWeight = 13312;
    constexpr std::uint32_t kInstanceWeight = 7168;
    return Scramble(static_cast<std::uint32_t>(change.GetFeatureChangeEnum()) * kChangeWeight +
                    instance.GetValueForChecksum() * kInstanceWeight + setting.GetSettingIdWithContextChecksum());
}

/// Null for a subject of another kind.
const FeatureChangeObserverSubject* AsFeatureChange(const IObserverSubject& subject) {
    return subject.GetIObserverSubjectType() == IObserverSubject::IOSET_FEATURECHANGE
               ? static_cast<const FeatureChangeObserverSubject*>(&subject)
               : nullptr;
}

}  // namespace

FeatureChangeObserverSubject::FeatureChangeObserverSubject(const SettingsInstanceId& instance,
                                                           SettingIdentifier setting, const FeatureChangeId& change)
    : IObserverSubject(IOSET_FEATURECHANGE, /*hasWildcards=*/false),
      m_instance(instance),
      m_change(GetChangeKept(setting, change)),
      m_setting(setting.IsCapabilityIdentifier() ? setting.GetFeatureIdWithContextFromCapability()
                                                 : std::move(setting)) {
    SetHasWildcards(m_instance.IsWildcard() || m_change.IsWildcard() || m_setting.ContainsWildcards());
    m_hash = Hash(m_instance, m_setting, m_change);
}

FeatureChangeId FeatureChangeObserverSubject::GetChangeKept(const SettingIdentifier& setting,
                                                            const FeatureChangeId& reported) {
    return GetChangeOfCapability(setting.GetCapabilityType(), reported);
}

bool FeatureChangeObserverSubject::IsEqual(const IObserverSubject& other) const {
    const auto* that = AsFeatureChange(other);
    return that != nullptr && m_hash == that->m_hash && m_instance == that->m_instance && m_change == that->m_change &&
           m_setting == that->m_setting;
}

bool FeatureChangeObserverSubject::IsEqualWithWildcards(const IObserverSubject& other) const {
    const auto* that = AsFeatureChange(other);
    return that != nullptr && m_instance.IsEqualWithWildcards(that->m_instance) &&
           m_change.IsEqualWithWildcards(that->m_change) && m_setting.IsEqualWithWildcards(that->m_setting);
}

bool FeatureChangeObserverSubject::IsEqualWithWildcardsOnlyOnRight(const IObserverSubject& other) const {
    const auto* that = AsFeatureChange(other);
    return that != nullptr && m_instance.IsEqualWithWildcardsOnlyOnRight(that->m_instance) &&
           m_change.IsEqualWithWildcardsOnlyOnRight(that->m_change) &&
           m_setting.IsEqualWithWildcardsOnlyOnRight(that->m_setting);
}

bool FeatureChangeObserverSubject::LessThan(const IObserverSubject& other) const {
    const auto* that = AsFeatureChange(other);
    if (that == nullptr) {
        return GetIObserverSubjectType() < other.GetIObserverSubjectType();
    }
    return std::tie(m_hash, m_instance, m_change, m_setting) <
           std::tie(that->m_hash, that->m_instance, that->m_change, that->m_setting);
}

std::unique_ptr<IObserverSubject> FeatureChangeObserverSubject::Clone() const {
    return std::make_unique<FeatureChangeObserverSubject>(*this);
}

CXString FeatureChangeObserverSubject::GetDumpDisplayString(bool brief) const {
    return formatToCXString("FeatureChangeObserverSubject: %s | %s | %s", m_instance.GetEnumDebugDisplayString(),
                            m_change.GetDumpDisplayString(brief), m_setting.GetDumpDisplayString());
}

}  // namespace orvane
