#pragma once

#include <map>
#include <utility>
#include <vector>

#include "orvane/FeatureRef/IStateInfoManager.h"
#include "orvane/FeatureRef/InterpretedState.h"
#include "orvane/FeatureRef/OptionWithState.h"
#include "orvane/Identifiers/SettingIdentifier.h"
#include "orvane/Identifiers/ValueId.h"
#include "orvane/Platform/Export.h"
#include "orvane/Support/OrvSharedPtr.h"

namespace orvane {

class FeatureInfo;
class IConstraintEngineMkIIHost;

/// Answers the user interface's questions about features and options from the engine host's feature states.
///
/// A query never creates a feature state: a setting that no constraint touched has the plain state, and so do its
/// options. Item 0 of a list of collections is answered by the state of the setting without an item; the other items
/// by their own. Nothing is cached here: every answer is computed afresh from the states. The facade creates the
/// manager on first request, once an engine exists, and the engine keeps it.
class ORVANE_API StateInfoManagerMkII final : public IStateInfoManager {
public:
    explicit StateInfoManagerMkII(IConstraintEngineMkIIHost& host) noexcept : m_host(&host) {}

    void GetInterpretedState(OrvSharedPtr<InterpretedState>& state, const SettingIdentifier& setting) const override;
    void GetUnspecifiedInterpretedState(OrvSharedPtr<InterpretedState>& state,
                                        const SettingIdentifier& setting) const override;
    /// Only a single-option state answers per option; a multi-option list appends nothing.
    void GetOptionInterpretedStates(const SettingIdentifier& setting, const std::vector<ValueId>& options,
                                    std::vector<InterpretedState>& states, bool withTexts) const override;
    /// The three queries above with one look-up of the feature state.
    void GetSnapshotStates(const SettingIdentifier& setting, SnapshotOptions* options,
                           SnapshotStates& states) const override;
    /// Kept for the life of the manager; no query consults it.
    void AddOptionConstraintAlias(const SettingIdentifier& setting, const ValueId& option,
                                  const SettingIdentifier& aliasSetting, const ValueId& aliasOption) override;
    /// The setting and option that the alias stands for, or null.
    const std::pair<SettingIdentifier, ValueId>* FindOptionConstraintAlias(const SettingIdentifier& aliasSetting,
                                                                           const ValueId& aliasOption) const;

private:
    /// The state that answers for the setting, never created.
    OrvSharedPtr<FeatureInfo> FindFeatureInfo(const SettingIdentifier& setting) const;

    IConstraintEngineMkIIHost* m_host;
    /// Per aliasing option, per aliasing setting, the aliased setting and option.
    std::map<ValueId, std::map<SettingIdentifier, std::pair<SettingIdentifier, ValueId>>> m_aliases;
};

}  // namespace orvane
