#include "orvane/FeatureRef/IStateInfoManager.h"

namespace orvane {
namespace {

InterpretedState CopyOf(const OrvSharedPtr<InterpretedState>& state) {
    return state ? *state : InterpretedState();
}

}  // namespace

void IStateInfoManager::GetSnapshotStates(const SettingIdentifier& setting, const std::vector<ValueId>* options,
                                          SnapshotStates& states) const {
    OrvSharedPtr<InterpretedState> state;
    GetInterpretedState(state, setting);
    states.state = CopyOf(state);
    OrvSharedPtr<InterpretedState> unspecifiedState;
    GetUnspecifiedInterpretedState(unspecifiedState, setting);
    states.unspecifiedState = CopyOf(unspecifiedState);
    if (options != nullptr) {
        GetOptionInterpretedStates(setting, *options, states.optionStates, /*withTexts=*/true);
    }
}

}  // namespace orvane
