#pragma once

#include <cstdint>

#include "orvane/FeatureRef/IStateInfoManager.h"
#include "orvane/FeatureRef/InterpretedState.h"
#include "orvane/Identifiers/SettingIdentifier.h"
#include "orvane/Platform/Export.h"

namespace orvane {

class CapabilitiesManager;
class FeaturePolicies;

/// A snapshot of what the printer allows for one setting, and of how the rule engine judges it.
///
/// It is complete when constructed, refers to none of its sources and never changes: take a new one to see later
/// changes. Without a state-info manager every state in it is the plain one.
class ORVANE_API CapabilitiesNode {
public:
    /// Names the class of a snapshot.
    enum CapabilityEnum : std::int32_t {
        kListOfFeatures = 1,
        kOption,
        kRange,
        kRangeOfDimension,
        kBoolean,
        kResolution,
        kString,
    };

    virtual ~CapabilitiesNode();

    virtual CapabilityEnum GetCapabilityType() const = 0;

    bool IsRequired() const noexcept { return m_isRequired; }
    bool IsReadOnly() const noexcept { return m_isReadOnly; }
    /// False even for a feature that was first met in a document.
    bool IsUnknownFeature() const noexcept { return false; }
    bool IsStateOnlyFeature() const noexcept { return m_isStateOnly; }

    const InterpretedState& GetInterpretedState() const noexcept { return m_state; }
    /// The state of the choice to leave the setting unspecified.
    const InterpretedState& GetUnspecifiedInterpretedState() const noexcept { return m_unspecifiedState; }

    virtual void Dump() const {}

protected:
    CapabilitiesNode(const SettingIdentifier& setting, const FeaturePolicies& policies,
                     const IStateInfoManager* stateInfo);
    /// The policies' answers for a setting, asked by a snapshot that needs what they are made of for itself.
    struct PolicyAnswers {
        bool isRequired;
        bool isReadOnly;
    };
    /// `setting` is already without its context features.
    CapabilitiesNode(const SettingIdentifier& setting, PolicyAnswers answers, const IStateInfoManager* stateInfo);
    /// With the plain states, for a snapshot that asks about its options in the same query as about the setting and
    /// then takes the states, before its construction ends. `leaf` is the setting's leaf feature.
    CapabilitiesNode(SettingIdentifier&& setting, PolicyAnswers answers, const FeatureId& leaf);
    CapabilitiesNode(const CapabilitiesNode&) = default;
    CapabilitiesNode& operator=(const CapabilitiesNode&) = default;

    /// The setting, without its context features.
    const SettingIdentifier& GetFeatureIdWithContextRef() const noexcept { return m_setting; }

    /// Raises `CPExceptionIndexOutOfBounds`, naming the setting, unless the index is below the count.
    void CheckCapabilityIndex(std::uint32_t index, std::uint32_t count) const;
    /// Only while the snapshot is being constructed.
    void TakeStates(IStateInfoManager::SnapshotStates&& states) noexcept;

private:
    void TakeStates(const IStateInfoManager* stateInfo);

    SettingIdentifier m_setting;
    bool m_isRequired;
    bool m_isReadOnly;
    bool m_isStateOnly;
    InterpretedState m_state;
    InterpretedState m_unspecifiedState;
};

}  // namespace orvane
