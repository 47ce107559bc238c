/// An engine host whose settings are tables and which writes down what the driver asks of it, and feature states
/// that write down when their constraints are run or withdrawn.
///
///     Probe& a = MakeProbe("a", FEAT_COPIES);
///     host->QueueFeatureInfo(a.state);
///     host->RunQueuedConstraints(OBSERVER_PRIORITY_CONSTRAINTS);
///     EXPECT_THAT(TakeLog(), ElementsAre("run a"));
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "ConstraintEngine/FeatureStateFakes.h"
#include "ConstraintEngine/InertFakes.h"
#include "orvane/Attributes/ListOfAttributes.h"
#include "orvane/ConstraintEngine/FeatureState/FeatureInfo.h"
#include "orvane/ConstraintEngine/Rules/ConstraintEngineMkII.h"
#include "orvane/ConstraintEngine/Rules/ConstraintMkII.h"
#include "orvane/ConstraintEngine/Runtime/IConstraintEngineMkIIHost.h"
#include "orvane/Notifications/SettingsNotificationsDeferrer.h"
#include "orvane/ObserverManager/NotificationPostponerForMassSet.h"

namespace orvane::testing_host {

using Log = std::vector<std::string>;
using testing_states::Name;

/// Current settings as a table of present settings; every post and registration goes into the log.
class DriverHost final : public testing_inert::InertHost {
public:
    bool IsSpecified(const SettingIdentifier& setting) override { return present.contains(setting); }
    std::uint32_t GetNumberOfChildren(const SettingIdentifier& setting) override { return children[setting]; }
    OrvSharedPtr<AttributeValue> GetCurrentValue(const SettingIdentifier& setting) override {
        if (!present.contains(setting)) {
            return nullptr;
        }
        auto collection = MakeShared<ListOfAttributes>();
        collection->SetIsSpecified(true);
        return collection;
    }
    CurrentValueStateEnum GetCurrentValueState(const SettingIdentifier& setting) override {
        return setting.IsFeatJob() || present.contains(setting) ? CURRENT_VALUE_SPECIFIED : CURRENT_VALUE_NONEXISTENT;
    }
    void GetAllContextsForFeature(const FeatureId&, std::vector<SettingIdentifier>& contexts) override {
        contexts.insert(contexts.end(), featureContexts.begin(), featureContexts.end());
    }
    OrvSharedPtr<FeatureInfo> GetEquivalentJobLevelFeatureInfo(const SettingIdentifier& setting) override {
        const auto found = jobLevels.find(setting);
        return found != jobLevels.end() ? found->second : nullptr;
    }
    void RegisterFeatureInfoObserver(const FeatureInfo& state) override {
        observed.push_back(Name(state.GetSettingIdentifier()));
    }
    void PostMkIINotifierEvent(ObserverPriorityEnum priority, bool isFirstUse) override {
        log.push_back("post " + std::to_string(static_cast<std::int32_t>(priority)) + (isFirstUse ? " first" : ""));
    }

    std::set<SettingIdentifier> present;
    std::map<SettingIdentifier, std::uint32_t> children;
    /// What `GetAllContextsForFeature` reports, whatever the feature.
    std::vector<SettingIdentifier> featureContexts;
    std::map<SettingIdentifier, OrvSharedPtr<FeatureInfo>> jobLevels;
    Log observed;
    Log log;
};

/// A state that writes "run <name>" when one of its constraints is about to run, and "withdraw <name>" when a
/// pending withdrawal is carried out; `beforeRun` lets a test act from inside a run.
class ProbeFeatureInfo final : public testing_inert::InertFeatureInfo {
public:
    ProbeFeatureInfo(std::string name, const SettingIdentifier& setting, ConstraintEngineMkII& engine, Log& log)
        : InertFeatureInfo(setting, engine), m_name(std::move(name)), m_log(&log) {}

    std::uint32_t RemoveConstraint(const ConstraintMkII* constraint, bool evaluateFirst) override {
        m_log->push_back((evaluateFirst ? "run " : "withdraw ") + m_name);
        if (evaluateFirst && beforeRun) {
            std::exchange(beforeRun, nullptr)();
        }
        if (evaluateFirst && onEveryRun) {
            onEveryRun(*constraint);
        }
        return FeatureInfo::RemoveConstraint(constraint, evaluateFirst);
    }

    /// Called once, at the next run.
    std::function<void()> beforeRun;
    /// Called at every run, with the constraint about to run.
    std::function<void(const ConstraintMkII&)> onEveryRun;

private:
    std::string m_name;
    Log* m_log;
};

/// An initialised engine on a driver host; probes and constraints that run nothing of their own.
class HostFixture : public testing::Test {
protected:
    HostFixture() { engine.Initialize(); }

    /// A probe whose path gets the next setting number, so that probes made earlier outrank later ones.
    OrvSharedPtr<ProbeFeatureInfo> MakeProbe(const std::string& name, const SettingIdentifier& setting) {
        const SettingIdentifier path = setting.GetCopyWithoutListOfValueItemIds();
        if (engine.GetSettingIdentifierIndex(path) == 0) {
            engine.RegisterSettingIdentifier(path);
        }
        return MakeShared<ProbeFeatureInfo>(name, setting, engine, host->log);
    }

    /// A constraint at the priority that touches the state.
    void Touch(FeatureInfo& state, ObserverPriorityEnum priority) {
        auto trigger = std::make_shared<testing_states::NamingCondition::Script>();
        auto target = std::make_shared<testing_states::NamingCondition::Script>();
        constraints.push_back(std::make_unique<ConstraintMkII>(
            engine, testing_states::NamingCondition(trigger), testing_states::NamingCondition(target),
            ConstraintMkIIOptions(priority), CXString(), CXString(), CXString(), VecShpFeatInfoType{}));
        state.AddConstraintPriority(constraints.back().get());
    }

    OrvSharedPtr<FeatureInfo> State(const SettingIdentifier& setting) {
        return host->GetOrCreateFeatureInfo(setting, false);
    }
    OrvSharedPtr<FeatureInfo> Create(const SettingIdentifier& setting) {
        return host->GetOrCreateFeatureInfo(setting, true);
    }

    Log TakeLog() { return std::exchange(host->log, {}); }

    /// Every state is registered under its own setting.
    void ExpectMapConsistent() const {
        for (const auto& [setting, state] : host->GetFeatureInfos()) {
            EXPECT_EQ(Name(setting), Name(state->GetSettingIdentifier()));
        }
    }

    OrvSharedPtr<DriverHost> host = MakeShared<DriverHost>();
    ConstraintEngineMkII engine{OrvSharedPtr<IConstraintEngineMkIIHost>(host)};
    std::vector<std::unique_ptr<ConstraintMkII>> constraints;
};

}  // namespace orvane::testing_host
