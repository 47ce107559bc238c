/*
 * Gathers in one call the state of a setting, its state when unspecified and, where options are
 * passed, the state of each option, by way of the manager's separate queries.
 */
#include "orvane/FeatureRef/IStateInfoManager.h"

#include <algorithm>
#include <cstddef>
#include <utility>
#include <vector>

namespace orvane {
namespace {

// An empty pointer becomes a default state, so the snapshot is filled either way.
InterpretedState CopyOf(const OrvSharedPtr<InterpretedState>& state) {
    return state ? *state : InterpretedState();
}

}  // namespace

void IStateInfoManager::GetSnapshotStates(const SettingIdentifier& setting, SnapshotOptions* options,
                                          SnapshotStates& states) const {
    OrvSharedPtr<InterpretedState> state;
    GetInterpretedState(state, setting);
    states.state = CopyOf(state);
    OrvSharedPtr<InterpretedState> unspecifiedState;
    GetUnspecifiedInterpretedState(unspecifiedState, setting);
    states.unspecifiedState = CopyOf(unspecifiedState);
    if (options == nullptr) {
        return;
    }
    std::vector<ValueId> values;
    values.reserve(options->size());
    for (const OptionWithState& option : *options) {
        values.push_back(option.GetValueId());
    }
    std::vector<InterpretedState> optionStates;
    GetOptionInterpretedStates(setting, values, optionStates, /*withTexts=*/true);
    // States are matched to options by position, so only the shared length can be paired. With
    // five options and three states, the first three get theirs and Truncate drops the last two.
    const std::size_t judged = (std::min)(options->size(), optionStates.size());
    for (std::size_t position = 0; position < judged; ++position) {
        OptionWithState& option = (*options)[position];
        option = OptionWithState(option.GetValueId(), std::move(optionStates[position]));
    }
    options->Truncate(judged);
}

}  // namespace orvane
