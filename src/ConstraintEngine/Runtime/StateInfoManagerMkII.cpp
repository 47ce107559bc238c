/*
 * Answers queries about the interpreted state of settings and keeps a table of aliases between
 * options. The state queries go through FindFeatureInfo, which asks the host with create set to
 * false, so a feature info may be missing, and the callers then give default states. Queries about
 * options go further to OptionFeatureInfo, after the kind has been tested. The alias table is
 * separate from this: AddOptionConstraintAlias fills it and FindOptionConstraintAlias reads it,
 * without asking the host.
 */
#include "orvane/ConstraintEngine/Runtime/StateInfoManagerMkII.h"

#include <memory>
#include <span>

#include "orvane/ConstraintEngine/FeatureState/FeatureInfo.h"
#include "orvane/ConstraintEngine/FeatureState/OptionFeatureInfo.h"
#include "orvane/ConstraintEngine/Runtime/IConstraintEngineMkIIHost.h"
#include "orvane/Support/OrvSharedPtr.h"

namespace orvane {

// Item 0 of a list stands for the list: its rules are kept with the setting that names no item.
OrvSharedPtr<FeatureInfo> StateInfoManagerMkII::FindFeatureInfo(const SettingIdentifier& setting) const {
    // Item 0 is looked up without its item, item 1 as it stands; a setting for which IsFeatJob
    // holds skips this step. The result may be null.
    if (!setting.IsFeatJob() && setting.IsLeafAListOfValuesItemIdWithValueOfZero()) {
        OrvUniquePtr<ListOfValuesItemId> item;
        return m_host->GetOrCreateFeatureInfo(setting.GetWithoutLeafListOfValuesItemId(item), /*create=*/false);
    }
    return m_host->GetOrCreateFeatureInfo(setting, /*create=*/false);
}

void StateInfoManagerMkII::GetInterpretedState(OrvSharedPtr<InterpretedState>& state,
                                               const SettingIdentifier& setting) const {
    const OrvSharedPtr<FeatureInfo> info = FindFeatureInfo(setting);
    // A missing feature gives a new default state, so callers need no separate case for it.
    state = info ? info->GetInterpretedState() : MakeShared<InterpretedState>();
}

void StateInfoManagerMkII::GetUnspecifiedInterpretedState(OrvSharedPtr<InterpretedState>& state,
                                                          const SettingIdentifier& setting) const {
    const OrvSharedPtr<FeatureInfo> info = FindFeatureInfo(setting);
    state = info ? info->GetUnspecifiedInterpretedState() : MakeShared<InterpretedState>();
}

// Without a feature info, one default state per option is appended, so three options add three
// entries behind those already in the list. With an info of another kind than FEATURE_INFO_OPTION,
// the list stays as it was.
void StateInfoManagerMkII::GetOptionInterpretedStates(const SettingIdentifier& setting,
                                                      const std::vector<ValueId>& options,
                                                      std::vector<InterpretedState>& states, bool withTexts) const {
    const OrvSharedPtr<FeatureInfo> info = FindFeatureInfo(setting);
    if (!info) {
        states.insert(states.end(), options.size(), InterpretedState());
    } else if (info->GetKind() == FEATURE_INFO_OPTION) {
        // The kind test above is what makes this static_cast valid; there is no check at run time.
        static_cast<OptionFeatureInfo&>(*info).GetOptionInterpretedStates(options, states, withTexts);
    }
}

void StateInfoManagerMkII::GetSnapshotStates(const SettingIdentifier& setting, SnapshotOptions* options,
                                             SnapshotStates& states) const {
    const OrvSharedPtr<FeatureInfo> info = FindFeatureInfo(setting);
    if (!info) {
        states.state = states.unspecifiedState = InterpretedState();
        return;
    }
    states.state = info->InterpretState();
    states.unspecifiedState = info->InterpretUnspecified();
    // A caller that passes no options wants just the two states.
    if (options == nullptr) {
        return;
    }
    if (info->GetKind() == FEATURE_INFO_OPTION) {
        static_cast<OptionFeatureInfo&>(*info).InterpretOptions(std::span(options->begin(), options->end()));
    } else {
        // An info of another kind has no options to interpret, so the caller's list is emptied.
        options->Truncate(0);
    }
}

// The table is keyed by the alias option first and the alias setting second, and holds the setting
// and option they stand for. try_emplace keeps the first entry: a second call with the same alias
// pair changes nothing.
void StateInfoManagerMkII::AddOptionConstraintAlias(const SettingIdentifier& setting, const ValueId& option,
                                                    const SettingIdentifier& aliasSetting, const ValueId& aliasOption) {
    m_aliases[aliasOption].try_emplace(aliasSetting, setting, option);
}

// The pointer leads into m_aliases and is valid no longer than its entry; null means that the pair
// has no alias.
const std::pair<SettingIdentifier, ValueId>* StateInfoManagerMkII::FindOptionConstraintAlias(
    const SettingIdentifier& aliasSetting, const ValueId& aliasOption) const {
    const auto option = m_aliases.find(aliasOption);
    if (option == m_aliases.end()) {
        return nullptr;
    }
    const auto setting = option->second.find(aliasSetting);
    return setting != option->second.end() ? &setting->second : nullptr;
}

}  // namespace orvane
