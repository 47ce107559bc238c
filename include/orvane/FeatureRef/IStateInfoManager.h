#pragma once

#include <vector>

#include "orvane/FeatureRef/InterpretedState.h"
#include "orvane/FeatureRef/OptionWithState.h"
#include "orvane/Identifiers/SettingIdentifier.h"
#include "orvane/Identifiers/ValueId.h"
#include "orvane/Platform/Export.h"
#include "orvane/Support/OrvSharedPtr.h"

namespace orvane {

/// The rule engine as the capability snapshots see it: it says how to show a setting and its options.
///
/// Every query is answered afresh and never with null. A setting that no constraint touches has the plain state.
class ORVANE_API IStateInfoManager {
public:
    virtual ~IStateInfoManager() = default;

    virtual void GetInterpretedState(OrvSharedPtr<InterpretedState>& state, const SettingIdentifier& setting) const = 0;
    /// The state of the choice to leave the setting unspecified.
    virtual void GetUnspecifiedInterpretedState(OrvSharedPtr<InterpretedState>& state,
                                                const SettingIdentifier& setting) const = 0;
    /// Appends a state for each option, in their order; none when the engine knows the setting as something other than
    /// a single option.
    virtual void GetOptionInterpretedStates(const SettingIdentifier& setting, const std::vector<ValueId>& options,
                                            std::vector<InterpretedState>& states, bool withTexts) const = 0;

    /// What a snapshot of the setting shows of the setting itself.
    struct SnapshotStates {
        InterpretedState state;
        InterpretedState unspecifiedState;
    };
    /// The answers of `GetInterpretedState`, `GetUnspecifiedInterpretedState` and, unless `options` is null,
    /// `GetOptionInterpretedStates` with texts, asked in one query so that the engine finds the setting once.
    ///
    /// The options come with the plain state, and each takes the state that the engine gives it in their place. Those
    /// that the engine gives no state are dropped: all of them when it knows the setting as something other than a
    /// single option.
    virtual void GetSnapshotStates(const SettingIdentifier& setting, SnapshotOptions* options,
                                   SnapshotStates& states) const;

    /// Records that `aliasOption` of `aliasSetting` stands for `option` of `setting`. The first such record stays.
    virtual void AddOptionConstraintAlias(const SettingIdentifier& setting, const ValueId& option,
                                          const SettingIdentifier& aliasSetting, const ValueId& aliasOption) = 0;
};

}  // namespace orvane
