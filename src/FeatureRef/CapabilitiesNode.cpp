#include "orvane/FeatureRef/CapabilitiesNode.h"

#include <utility>

#include "orvane/FeatureRef/BooleanCapability.h"
#include "orvane/FeatureRef/IStateInfoManager.h"
#include "orvane/Settings/FeaturePolicies.h"
#include "orvane/Support/Failure.h"

namespace orvane {

CapabilitiesNode::CapabilitiesNode(const SettingIdentifier& setting, const FeaturePolicies& policies,
                                   const IStateInfoManager* stateInfo)
    : m_setting(setting.GetWithoutSemtraContextSettings()),
      m_isRequired(policies.IsRequired(m_setting, true)),
      m_isReadOnly(policies.IsReadOnly(m_setting, false)),
      m_isStateOnly(m_setting.GetFeatureIdByRef().GetStateOnlyFlagEnum() == E_IS_STATE_ONLY) {
    TakeStates(stateInfo);
}

CapabilitiesNode::CapabilitiesNode(const SettingIdentifier& setting, PolicyAnswers answers,
                                   const IStateInfoManager* stateInfo)
    : m_setting(setting),
      m_isRequired(answers.isRequired),
      m_isReadOnly(answers.isReadOnly),
      m_isStateOnly(m_setting.GetFeatureIdByRef().GetStateOnlyFlagEnum() == E_IS_STATE_ONLY) {
    TakeStates(stateInfo);
}

CapabilitiesNode::CapabilitiesNode(SettingIdentifier&& setting, PolicyAnswers answers, const FeatureId& leaf)
    : m_setting(std::move(setting)),
      m_isRequired(answers.isRequired),
      m_isReadOnly(answers.isReadOnly),
      m_isStateOnly(leaf.GetStateOnlyFlagEnum() == E_IS_STATE_ONLY) {}

void CapabilitiesNode::TakeStates(const IStateInfoManager* stateInfo) {
    if (stateInfo == nullptr) {
        return;
    }
    IStateInfoManager::SnapshotStates states;
    stateInfo->GetSnapshotStates(m_setting, nullptr, states);
    TakeStates(std::move(states));
}

void CapabilitiesNode::TakeStates(IStateInfoManager::SnapshotStates&& states) noexcept {
    m_state = std::move(states.state);
    m_unspecifiedState = std::move(states.unspecifiedState);
}

CapabilitiesNode::~CapabilitiesNode() = default;

void CapabilitiesNode::CheckCapabilityIndex(std::uint32_t index, std::uint32_t count) const {
    if (index >= count) {
        Raise<CPExceptionIndexOutOfBounds>(
            "The supplied index, %ld, is invalid given the number of capabilities there are (%ld) for %s!", index,
            count, m_setting.GetDumpDisplayString());
    }
}

BooleanCapability::BooleanCapability(const SettingIdentifier& setting, const FeaturePolicies& policies,
                                     const CapabilitiesManager& /*capabilities*/, const IStateInfoManager* stateInfo)
    : CapabilitiesNode(setting, policies, stateInfo) {}

}  // namespace orvane
