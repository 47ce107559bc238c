/// Scripted stand-ins for what a constraint reaches: conditions that answer as a test says and write down what they
/// are asked to do, feature states that only carry a name, and an engine host that answers nothing of interest.
///
///     Trigger().state = CONDITION_STATE_TRUE;
///     Target().state = CONDITION_STATE_FALSE;
///     Restriction().Run();
///     EXPECT_THAT(log, ElementsAre("target true soft"));

#pragma once

#include <algorithm>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "ConstraintEngine/InertFakes.h"
#include "orvane/ConstraintEngine/Conditions/Condition.h"
#include "orvane/ConstraintEngine/Conditions/IConditionMkII.h"
#include "orvane/ConstraintEngine/FeatureState/FeatureInfo.h"
#include "orvane/ConstraintEngine/Rules/ConstraintEngineMkII.h"
#include "orvane/ConstraintEngine/Rules/ConstraintMkII.h"
#include "orvane/ConstraintEngine/Rules/ConstraintMkIIDefinition.h"
#include "orvane/ConstraintEngine/Rules/IConstraintMsgGenerator.h"
#include "orvane/ConstraintEngine/Runtime/IConstraintEngineMkIIHost.h"
#include "orvane/Identifiers/FeatureId.h"
#include "orvane/Notifications/SettingsNotificationsDeferrer.h"
#include "orvane/ObserverManager/NotificationPostponerForMassSet.h"

namespace orvane::testing_rules {

using Log = std::vector<std::string>;

inline std::string StateName(ConditionStateEnum state) {
    switch (state) {
        case CONDITION_STATE_FALSE: return "false";
        case CONDITION_STATE_FORCED_FALSE: return "forced-false";
        case CONDITION_STATE_TRUE: return "true";
        case CONDITION_STATE_FORCED_TRUE: return "forced-true";
        case CONDITION_STATE_TRUE_BY_JOB_LEVEL_VALUE: return "job-level";
        case CONDITION_STATE_NOT_APPLICABLE: return "withdraw";
    }
    return "?";
}

/// A feature state that only carries a name; the rules under test never ask it anything.
class NamedFeatureInfo final : public testing_inert::InertFeatureInfo {
public:
    NamedFeatureInfo(std::string name, const SettingIdentifier& setting, ConstraintEngineMkII& engine)
        : InertFeatureInfo(setting, engine), m_name(std::move(name)) {}

    const std::string& GetName() const noexcept { return m_name; }

private:
    std::string m_name;
};

inline std::string NameOf(const OrvSharedPtr<FeatureInfo>& state) {
    return static_cast<const NamedFeatureInfo&>(*state).GetName();
}

/// What a scripted condition answers, shared by the condition and every clone of it.
struct ConditionScript {
    std::string name;
    Log* log = nullptr;
    /// Conditions with the same key are equal.
    std::string key = name;

    ConditionStateEnum state = CONDITION_STATE_FALSE;
    IConditionMkII::ConditionExecutableStateEnum executable = IConditionMkII::CES_EXECUTABLE;
    bool applicable = true;
    bool invalidDueToUnsupported = false;
    bool canRemoveCapabilities = true;
    IConditionMkII::ValueChangeEnum change = IConditionMkII::VC_CHANGED;
    FeaturePriority lowest;
    FeaturePriority natural;
    /// Whether an attempt to bring the condition to a state succeeds; by default every attempt does.
    std::map<ConditionStateEnum, bool> rectifies;
    /// The priority an attempt reports.
    FeaturePriority blockedBy;
    bool throwOnRectify = false;
    /// The states of each feature the condition names, and the contexts it involves.
    std::vector<VecShpFeatInfoType> features;
    std::vector<SettingIdentifier> participating;
    std::vector<SettingIdentifier> contexts;

    void Write(std::string line) const {
        if (log != nullptr) {
            log->push_back(std::move(line));
        }
    }
};

/// A condition that answers from its script and writes down every attempt, withdrawal and binding.
class ScriptedCondition final : public IConditionMkII {
public:
    explicit ScriptedCondition(std::shared_ptr<ConditionScript> script,
                               DerivedClassEnum kind = DC_SINGLE_VALUE_CONDITION)
        : IConditionMkII(kind), m_script(std::move(script)) {}

    ConditionScript& Script() const noexcept { return *m_script; }
    /// The names of the states it was bound to.
    const std::vector<std::string>& GetBound() const noexcept { return m_bound; }

    bool DoesFeatureParticipate(const SettingIdentifier& setting) const override {
        return std::ranges::find(m_script->participating, setting) != m_script->participating.end();
    }
    bool DoesContextParticipate(const SettingIdentifier& context) const override {
        return std::ranges::find(m_script->contexts, context) != m_script->contexts.end();
    }
    bool IsConditionInvalidDueToUnsupportedFeatures() override { return m_script->invalidDueToUnsupported; }
    bool DoesConditionReferenceUnsupportedFeatures() const override { return false; }
    ConditionExecutableStateEnum GetConditionExecutableState() override { return m_script->executable; }
    bool IsConditionInvalidDueToInvolvingOnlyUnsupportedValues() override { return false; }
    bool CanCapabilityConstraintIncludeThisCondition(const ConstraintEngineMkII&) const override {
        return m_script->canRemoveCapabilities;
    }
    bool AreFeaturesApplicable() const override { return m_script->applicable; }
    ValueChangeEnum IsValueChanged() const override { return m_script->change; }
    void GetParticipatingFeatureIds(std::vector<FeatureId>&) const override {}
    void Initialize(ConstraintEngineMkII* engine, ObserverPriorityEnum priority) override {
        IConditionMkII::Initialize(engine, priority);
        m_script->Write(m_script->name + " bound at " + std::to_string(static_cast<std::int32_t>(priority)));
    }
    ConditionStateEnum EvaluateCondition() override { return m_script->state; }
    RectifyConditionResultEnum AttemptToRectifyCondition(ConditionStateEnum requested, const ConstraintMkII*,
                                                         bool recordOnly, RectifyConditionEnum mode,
                                                         FeaturePriority& priority,
                                                         OrvSharedPtr<IConditionMkII>&) override {
        m_script->Write(m_script->name + " " + StateName(requested) + (mode == RECTIFY_FORCE ? " force" : " soft") +
                        (recordOnly ? " record" : ""));
        if (m_script->throwOnRectify) {
            throw std::runtime_error("rectify failed");
        }
        priority = m_script->blockedBy;
        const auto answer = m_script->rectifies.find(requested);
        return answer == m_script->rectifies.end() || answer->second ? RCR_RECTIFIED : RCR_NOT_RECTIFIED;
    }
    FeaturePriority GetLowestNaturalPriority() const override {
        m_script->Write(m_script->name + " natural priority");
        return m_script->natural;
    }
    FeaturePriority GetLowestPriority() const override { return m_script->lowest; }
    void GetRepresentedFeatures(RepresentedFeatures& features) const override {
        for (const VecShpFeatInfoType& states : m_script->features) {
            features.push_back({states, 0});
        }
    }
    void Specialize(ConstraintMkII*, const VecShpFeatInfoType& states, std::size_t& position, bool) override {
        for (std::size_t k = 0; k < m_script->features.size(); ++k) {
            m_bound.push_back(NameOf(states[position++]));
        }
    }
    OrvSharedPtr<IConditionMkII> Clone() const override {
        return MakeShared<ScriptedCondition>(m_script, GetDerivedClassEnum());
    }
    OrvSharedPtr<IConditionMkII> CloneToPreSpecializeState() const override { return Clone(); }
    bool IsEqual(const IConditionMkII& other) const override {
        const auto* scripted = dynamic_cast<const ScriptedCondition*>(&other);
        return scripted != nullptr && scripted->m_script->key == m_script->key;
    }
    void ClearCachedFeatureAndValueStates(const ConstraintMkII*, bool) override {
        m_script->Write(m_script->name + " clear");
    }
    CXString GetDebugDisplayString() const override { return CXString(m_script->name); }

private:
    std::shared_ptr<ConditionScript> m_script;
    std::vector<std::string> m_bound;
};

inline ScriptedCondition& Scripted(IConditionMkII& condition) {
    return static_cast<ScriptedCondition&>(condition);
}

/// A host that answers every question with "nothing": the rules under test reach it only for their bookkeeping.
class QuietHost final : public testing_inert::InertHost {
public:
    std::uint32_t GetNumberOfChildren(const SettingIdentifier&) override { return children; }
    void SetConstraintEngine(const OrvSharedPtr<ConstraintEngineMkII>& engine) override { handedEngine = engine.get(); }
    void AddTrackedFeatures(const CPString& xml) override { trackedFeatures = xml; }

    std::uint32_t children = 0;
    const ConstraintEngineMkII* handedEngine = nullptr;
    CPString trackedFeatures;
};

/// A generator that only has a type and a name.
class NamedGenerator final : public IConstraintMsgGenerator {
public:
    NamedGenerator(ConstraintMsgTypeEnum type, std::string text)
        : IConstraintMsgGenerator(type), name(std::move(text)) {}

    void GenerateMsg(CXString& text, const Requests&) const override { text = CXString(name); }
    bool IsEqual(const IConstraintMsgGenerator& other) const override { return this == &other; }
    bool IsLessThan(const IConstraintMsgGenerator& other) const override { return this < &other; }

    std::string name;
};

/// An engine with a quiet host, and scripted conditions that write into one log.
class RuleFixture : public testing::Test {
protected:
    std::shared_ptr<ConditionScript> Script(std::string name) {
        auto script = std::make_shared<ConditionScript>();
        script->name = name;
        script->key = std::move(name);
        script->log = &log;
        return script;
    }

    static Condition MakeCondition(const std::shared_ptr<ConditionScript>& script,
                                   IConditionMkII::DerivedClassEnum kind = IConditionMkII::DC_SINGLE_VALUE_CONDITION) {
        return Condition(OrvSharedPtr<IConditionMkII>(MakeShared<ScriptedCondition>(script, kind)));
    }

    OrvSharedPtr<ConstraintMkIIDefinition> MakeDefinition(
        const std::shared_ptr<ConditionScript>& trigger, const std::shared_ptr<ConditionScript>& target,
        const ConstraintMkIIOptions& options = {},
        IConditionMkII::DerivedClassEnum targetKind = IConditionMkII::DC_SINGLE_VALUE_CONDITION) {
        return MakeShared<ConstraintMkIIDefinition>(MakeCondition(trigger), MakeCondition(target, targetKind), options);
    }

    /// States named `name`0, `name`1, ... for items of a list, or one state named `name`.
    VecShpFeatInfoType States(const std::string& name, std::size_t count = 1) {
        VecShpFeatInfoType states;
        for (std::size_t k = 0; k < count; ++k) {
            const std::string stateName = count == 1 ? name : name + std::to_string(k);
            states.push_back(
                MakeShared<NamedFeatureInfo>(stateName, SettingIdentifier(FEAT_COPIES, k, FEAT_COPIES), engine));
        }
        return states;
    }

    /// For each constraint the engine holds, in its order, the names of the states it was bound to.
    std::vector<std::string> Combinations() const { return Combinations(engine); }
    static std::vector<std::string> Combinations(const ConstraintEngineMkII& holder) {
        std::vector<std::string> combinations;
        for (const auto& constraint : holder.GetConstraints()) {
            std::string line;
            for (IConditionMkII* side : {&constraint->GetTriggerCondition(), &constraint->GetTargetCondition()}) {
                for (const std::string& name : Scripted(*side).GetBound()) {
                    line += (line.empty() ? "" : " ") + name;
                }
            }
            combinations.push_back(line);
        }
        return combinations;
    }

    Log log;
    OrvSharedPtr<QuietHost> quietHost = MakeShared<QuietHost>();
    ConstraintEngineMkII engine{OrvSharedPtr<IConstraintEngineMkIIHost>(quietHost)};
};

}  // namespace orvane::testing_rules
