#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "OfficePrinterHost.h"
#include "Testing/RecordingObserver.h"
#include "orvane/Notifications/FeatureChangeNotification.h"
#include "orvane/ObserverManager/NotificationBundle.h"
#include "orvane/ObserverManager/ObserverPriorityEnum.h"

namespace orvane {

/// Hears every change of the current settings, at once and staged, and writes down each item that it is told of and
/// that is not there when it is told: "FEAT_FINISHINGS[1] at once".
class ItemWitness : public IObserver {
public:
    /// Only staged, it leaves the library with no observer that hears at once.
    explicit ItemWitness(example::OfficePrinterHost& host, bool alsoAtOnce = true)
        : m_host(host), m_priorities(alsoAtOnce ? 2 : 1) {
        for (const std::uint32_t priority : Priorities()) {
            m_host.RegisterObserver(*this, SETTINGS_CURRENT, kAny, FEAT_CHANGE_ANY, priority);
        }
    }
    ~ItemWitness() override {
        for (const std::uint32_t priority : Priorities()) {
            m_host.UnregisterObserver(*this, SETTINGS_CURRENT, kAny, FEAT_CHANGE_ANY, priority);
        }
    }

    const std::vector<std::string>& GoneItems() const { return m_gone; }

    void ProcessNotification(const INotification& delivery, std::uint32_t) override {
        const bool isBundle = dynamic_cast<const NotificationBundle*>(&delivery) != nullptr;
        ForEachNotification<FeatureChangeNotification>(delivery, [&](const FeatureChangeNotification& change) {
            if (!Exists(change.GetSettingIdWithContext())) {
                m_gone.push_back(RecordingObserver::Describe(change.GetSettingIdWithContext()) +
                                 (isBundle ? " staged" : " at once"));
            }
        });
    }

private:
    inline static const SettingIdentifier kAny{FEAT_ANY, CAPTYPE_NO_MORE_ENUMS};
    static constexpr std::uint32_t kPriorities[] = {OBSERVER_PRIORITY_FEATURE_DEFAULT,
                                                    OBSERVER_PRIORITY_IMMEDIATE_NOTIFICATION};

    std::span<const std::uint32_t> Priorities() const { return std::span(kPriorities).first(m_priorities); }

    /// Every item on the path is in its list.
    bool Exists(const SettingIdentifier& path) const {
        SettingIdentifier way;
        for (const SettingPathElement& element : path.GetElements()) {
            const SettingIdentifier list(way, element.feature);
            if (!element.HasItem()) {
                way = list;
            } else if (static_cast<std::uint32_t>(element.itemIndex) <
                       m_host.GetCurrentSettings().GetNumberOfChildren(list)) {
                way = SettingIdentifier(way, element.feature, element.itemIndex);
            } else {
                return false;
            }
        }
        return true;
    }

    example::OfficePrinterHost& m_host;
    const std::size_t m_priorities;
    std::vector<std::string> m_gone;
};

}  // namespace orvane
