/// An observer that writes down what it hears, a line for each notification:
///
///     "FEAT_COPIES VALUE_CHANGED"                                   a change of the current settings
///     "FEAT_PAGE_EXCEPTION[1]/FEAT_MEDIA_COL STATE_CHANGED"         below a list item
///     "FEAT_SIDES SUPPORTED_CHANGED in CAPABILITIES"                any other instance is named
///     "EVENT_SETTINGS_UNDO_STATE_CHANGED"                           an event
///     "EVENT_SETTINGS_LIST_ITEMS_DELETED FEAT_PAGE_EXCEPTION"       an event about a setting
///
/// The lines of one bundle come in hash order, so compare them with `UnorderedElementsAre`.

#pragma once

#include <algorithm>
#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "orvane/Notifications/EventWithFeatureNotification.h"
#include "orvane/Notifications/FeatureChangeNotification.h"
#include "orvane/ObserverManager/IObserver.h"
#include "orvane/ObserverManager/NotificationBundle.h"
#include "orvane/ObserverManager/ObserverPriorityEnum.h"

namespace orvane {

class RecordingObserver : public IObserver {
public:
    using Lines = std::vector<std::string>;
    using Reaction = std::function<void(const INotification& delivery)>;

    RecordingObserver() = default;
    /// Observers that share a log show the order of their deliveries in it. Each delivery adds "name: line, line", with
    /// the lines sorted, or just "name:" for an empty bundle.
    RecordingObserver(std::string name, Lines& log) : m_name(std::move(name)), m_log(&log) {}

    /// Runs after each delivery has been written down. It may do anything, even destroy this observer.
    void SetReaction(Reaction reaction) { m_reaction = std::move(reaction); }
    void SetReaction(const std::function<void()>& reaction) {
        SetReaction([reaction](const INotification&) { reaction(); });
    }

    const Lines& Heard() const { return m_heard; }
    /// Returns what has been heard and forgets it.
    Lines TakeHeard() { return std::exchange(m_heard, {}); }
    /// A bundle counts once.
    int CountDeliveries() const { return m_deliveries; }

    void ProcessNotification(const INotification& delivery, std::uint32_t /*priority*/) override {
        Lines lines;
        ForEachNotification(delivery, [&](const Notification& single) { lines.push_back(Describe(single)); });
        m_heard.insert(m_heard.end(), lines.begin(), lines.end());
        ++m_deliveries;
        if (m_log != nullptr) {
            m_log->push_back(Summarise(std::move(lines)));
        }
        if (const Reaction reaction = m_reaction) {
            reaction(delivery);
        }
    }

    /// A feature that was defined at run time shows as its keyword.
    static std::string Describe(const SettingIdentifier& path) {
        std::string text;
        for (const SettingPathElement& element : path.GetElements()) {
            text += (text.empty() ? "" : "/") + NameOf(element.feature);
            text += element.HasItem() ? "[" + std::to_string(element.itemIndex) + "]" : "";
        }
        return text.empty() ? "FEAT_JOB" : text;
    }

    static std::string Describe(const Notification& notification) {
        if (const auto* change = dynamic_cast<const FeatureChangeNotification*>(&notification)) {
            return DescribeChange(*change);
        }
        if (const auto* event = dynamic_cast<const EventNotification*>(&notification)) {
            const auto* withFeature = dynamic_cast<const EventWithFeatureNotification*>(event);
            return EventId::GetDebugDisplayString(event->GetEventId().GetEventEnum()).ToUtf8() +
                   (withFeature != nullptr ? " " + Describe(withFeature->GetFeatureIdWithContext()) : "");
        }
        return notification.GetObserverSubject().GetDumpDisplayString(true).ToUtf8();
    }

private:
    static std::string NameOf(tagFeatureEnum feature) {
        const CXString& name = FeatureId::GetFeatureEnumString(feature);
        return (name.IsEmpty() ? FeatureId(feature).GetUniqueName() : name).ToUtf8();
    }

    static std::string Without(const std::string& prefix, const CXString& name) {
        const std::string text = name.ToUtf8();
        return text.starts_with(prefix) ? text.substr(prefix.size()) : text;
    }

    static std::string DescribeChange(const FeatureChangeNotification& change) {
        const SettingsInstanceId& instance = change.GetSettingsInstanceId();
        return Describe(change.GetSettingIdWithContext()) + " " +
               Without("FEAT_CHANGE_", change.GetFeatureChangeId().GetDumpDisplayString(true)) +
               (instance == SETTINGS_CURRENT ? ""
                                             : " in " + Without("SETTINGS_", instance.GetEnumDebugDisplayString()));
    }

    std::string Summarise(Lines lines) const {
        std::ranges::sort(lines);
        std::string summary = m_name + ":";
        const char* separator = " ";
        for (const std::string& line : lines) {
            summary += std::exchange(separator, ", ") + line;
        }
        return summary;
    }

    std::string m_name;
    Lines* m_log = nullptr;
    Lines m_heard;
    int m_deliveries = 0;
    Reaction m_reaction;
};

}  // namespace orvane
