#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string_view>
#include <vector>

#include "orvane/ConstraintEngine/Runtime/IConstraintEngineMkIIHost.h"
#include "orvane/Identifiers/FeatureEnum.h"
#include "orvane/Identifiers/SettingIdentifier.h"
#include "orvane/ObserverManager/IObserver.h"
#include "orvane/Platform/Export.h"

namespace orvane {

class CapabilitiesManager;
class DataModelFeatureServices;
class EventNotification;
class FeatureChangeObserverManager;

/// Binds the rule engine to the facade: it answers the engine's questions from the current settings, the
/// capabilities and the feature policies, writes the values the constraints choose, and is the observer through which
/// changes reach the engine.
///
/// One change by the user makes a cycle. The first value change of the current settings reaches the host at once; it
/// stops listening at once and asks to be woken when the user's changes are all taken in. The staged changes make the
/// feature states dirty and queue their constraints, and each priority with a queue is visited through the host's
/// private notifier feature within the same delivery, lowest number first: synchronisations, preferences,
/// restrictions, default restrictions. Values the constraints write return as further changes in the same delivery.
/// The notifier's last priority ends the cycle and arms the immediate registration again.
///
/// The facade creates the host with the engine, on the first request for the constraints integrator; the host
/// observes nothing until the engine is initialised and hands itself over.
class ORVANE_API ConstraintEngineMkIIHost final : public IConstraintEngineMkIIHost, public IObserver {
public:
    /// The private, state-only feature whose state changes wake the host at chosen priorities.
    static constexpr tagFeatureEnum kNotifierFeature = FEAT_PRIV_MKII_NOTIFIER;
    /// The execution context of the host's deliveries.
    static constexpr std::uint32_t kDeliveryContextId = 31601;

    explicit ConstraintEngineMkIIHost(DataModelFeatureServices& facade);
    ~ConstraintEngineMkIIHost() override;

    bool IsApplicableInDataModelMode(const SettingIdentifier& setting) override;
    bool IsNotStatusFeature(const FeatureId& feature) override;
    bool IsFeatureApplicable(const SettingIdentifier& /*setting*/) override { return true; }
    bool IsSupported(const SettingIdentifier& setting) override;
    bool IsRequired(const SettingIdentifier& setting) override;
    bool AreUserDefinedValuesSupported(const SettingIdentifier& setting) override;
    bool IsReadOnly(const SettingIdentifier& setting) override;
    bool IsFeatureStateOnly(const SettingIdentifier& setting) override;
    bool IsImmutable(const SettingIdentifier& setting) override;
    bool IsSpecified(const SettingIdentifier& setting) override;
    std::uint32_t GetNumberOfChildren(const SettingIdentifier& setting) override;
    OrvSharedPtr<AttributeValue> GetCurrentValue(const SettingIdentifier& setting) override;
    CurrentValueStateEnum GetCurrentValueState(const SettingIdentifier& setting) override;
    OrvSharedPtr<AttributeValue> GetDefaultValue(const SettingIdentifier& setting) override;
    OrvSharedPtr<AttributeValue> GetEffectiveDefaultValue(const SettingIdentifier& setting) override;
    void GetAllContextsForFeature(const FeatureId& feature, std::vector<SettingIdentifier>& contexts) override;
    ListOfValuesSettingsReference GetOptions(const SettingIdentifier& setting) override;
    void GetIntegerRanges(const SettingIdentifier& setting, std::vector<RangeOfInteger>& ranges) override;
    void GetDimensionRange(const SettingIdentifier& setting, Dimension& minimum, Dimension& maximum) override;

    [[nodiscard]] OrvUniquePtr<NotificationPostponerForMassSet> PostponeNotificationsForMassSet() override;
    [[nodiscard]] OrvUniquePtr<SettingsNotificationsDeferrer> DeferCurrentSettingsNotifications() override;
    void SetValue(const SettingIdentifier& setting, const AttributeValue& value,
                  std::uint32_t constraintNumber) override;
    void SetIsSpecified(const SettingIdentifier& setting, bool isSpecified, std::uint32_t constraintNumber,
                        bool notify) override;
    void SetListOfOptionValues(const SettingIdentifier& setting, const std::vector<ValueId>& values,
                               bool replace) override;
    /// Defines the notifier and makes the standing registrations.
    void SetConstraintEngine(const OrvSharedPtr<ConstraintEngineMkII>& engine) override;
    OrvSharedPtr<FeatureInfo> GetEquivalentJobLevelFeatureInfo(const SettingIdentifier& setting) override;
    void RegisterFeatureInfoObserver(const FeatureInfo& state) override;
    void PostMkIINotifierEvent(ObserverPriorityEnum priority, bool isFirstUse) override;
    void NotifyFeatureChange(SettingIdentifier setting, const FeatureChangeId& change) override;
    void NotifyFeatureChangeCopy(const SettingIdentifier& setting, const FeatureChangeId& change) override;

    void RemoveListOfRangesCapability(const SettingIdentifier& setting,
                                      const std::vector<RangeOfInteger>& ranges) override;
    void RemoveOptionsCapability(const SettingIdentifier& setting, const std::vector<ValueId>& values) override;
    void RemoveFeatureCapability(const SettingIdentifier& setting) override;
    void MakeFeatureRequiredCapability(const SettingIdentifier& setting) override;
    void AddDimensionRangeCapability(const SettingIdentifier& setting, const Dimension& minimum,
                                     const Dimension& maximum) override;
    void AddIntegerRangeCapability(const SettingIdentifier& setting, std::int32_t minimum,
                                   std::int32_t maximum) override;

    /// Adds the rows of a list of keyword paths, the trigger feature's first; added before the engine starts, they
    /// replace the built-in list. A text that cannot be read adds nothing, and nothing is raised.
    void AddTrackedFeatures(const CPString& xml) override;
    void InitializeTrackedFeatures(ConstraintEngineMkII& engine) override;
    void FindSupportedContextualSetting(std::unique_ptr<SettingIdentifier>& result, const SettingIdentifier& setting,
                                        const SettingIdentifier& place, bool& passedOver, bool acceptFirst) override;
    bool IsRequiredDirect(const SettingIdentifier& setting) override;
    bool IsReadOnlyDirect(const SettingIdentifier& setting) override;
    bool IsImmutableDirect(const SettingIdentifier& setting) override;
    tagFeatureEnum GetNormalizedLeafFeature(const SettingIdentifier& setting, bool& isSpecialPage) override;
    void MakeContextualSetting(std::unique_ptr<SettingIdentifier>& result, const SettingIdentifier& context,
                               const SettingIdentifier& place) override;

    /// Dispatches on the priority of the registration through which the notification arrives. A capability change
    /// clears and queues the state of the setting and of every other item of its list. The deletion and reorder events
    /// concern the current settings; their list of items is read during the delivery only.
    void ProcessNotification(const INotification& notification, std::uint32_t priority) override;

    const std::vector<SettingIdentifier>& GetTrackedPaths() const noexcept { return m_trackedPaths; }

private:
    /// Appends the path of one row of keywords, outermost first; a row with an unknown keyword is dropped.
    void AddTrackedPath(std::span<const std::wstring_view> keywords);
    void SendNotifierNotification();

    void ProcessImmediateChange();
    void ProcessDirtyFeatureInfos(const INotification& notification);
    /// The registered states of the setting in every item of its lists, in setting order.
    std::vector<OrvSharedPtr<FeatureInfo>> FindStatesOfEveryItem(const SettingIdentifier& setting) const;
    void ProcessUserIntendedChangesComplete(const INotification& notification);
    void ProcessEvent(const INotification& notification);
    /// `Item` is what the event's list holds: deleted items or moves.
    template <typename Item>
    void ProcessListEdit(const EventNotification& event);
    void ProcessNotifierPriority(const INotification& notification, ObserverPriorityEnum priority);

    DataModelFeatureServices* m_facade;
    CapabilitiesManager* m_capabilities;
    FeatureChangeObserverManager* m_featureChanges;
    std::vector<SettingIdentifier> m_trackedPaths;
    /// A delivery of changed settings failed before the states took them in.
    bool m_hasMissedChanges = false;
    /// The incomplete sends of the feature changes when the states last took in changes.
    std::uint64_t m_incompleteSendsSeen = 0;
};

}  // namespace orvane
