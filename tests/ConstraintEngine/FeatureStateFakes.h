/// A host that answers a feature state's questions from tables and writes down what the state asks and does, and
/// conditions that only say which settings they name and how strong their trigger is.
#pragma once

#include <algorithm>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "orvane/Attributes/ListOfAttributes.h"
#include "orvane/Attributes/ListOfValues.h"
#include "orvane/Attributes/OptionValue.h"
#include "orvane/ConstraintEngine/Conditions/IConditionMkII.h"
#include "orvane/ConstraintEngine/FeatureState/FeatureInfo.h"
#include "orvane/ConstraintEngine/Rules/ConstraintEngineMkII.h"
#include "orvane/ConstraintEngine/Rules/ConstraintMkII.h"
#include "orvane/ConstraintEngine/Rules/IConstraintMsgGenerator.h"
#include "orvane/ConstraintEngine/Runtime/IConstraintEngineMkIIHost.h"
#include "orvane/Notifications/SettingsNotificationsDeferrer.h"
#include "orvane/ObserverManager/NotificationPostponerForMassSet.h"

namespace orvane::testing_states {

using Log = std::vector<std::string>;

// Log lines and the expectations of the tests go through this same function, so they match
// whatever text the dump call yields for a setting.
inline std::string Name(const SettingIdentifier& setting) {
    return setting.GetDumpDisplayString(false, true).ToUtf8();
}

/// Answers from its tables; everything a state writes or reports goes into the log.
class TableHost final : public IConstraintEngineMkIIHost {
public:
    bool IsApplicableInDataModelMode(const SettingIdentifier&) override { return true; }
    bool IsNotStatusFeature(const FeatureId&) override { return true; }
    bool IsFeatureApplicable(const SettingIdentifier&) override { return true; }
    // Supported is the default and the table lists the exceptions, the reverse of the required,
    // immutable and user-defined tables, which answer no until a setting is added. The question
    // goes into `asked`, not `log`, so a test that compares the whole of `log` is not disturbed by
    // support queries.
    bool IsSupported(const SettingIdentifier& setting) override {
        asked.push_back("supported " + Name(setting));
        return !unsupported.contains(setting);
    }
    bool IsRequired(const SettingIdentifier& setting) override { return required.contains(setting); }
    bool AreUserDefinedValuesSupported(const SettingIdentifier& setting) override {
        return userDefined.contains(setting);
    }
    bool IsReadOnly(const SettingIdentifier&) override { return false; }
    bool IsFeatureStateOnly(const SettingIdentifier&) override { return false; }
    bool IsImmutable(const SettingIdentifier& setting) override { return immutable.contains(setting); }
    // Looks only at whether the table has an entry, not at the stored value's own specified flag;
    // GetCurrentValueState is the method that reads that flag.
    bool IsSpecified(const SettingIdentifier& setting) override { return values.contains(setting); }
    std::uint32_t GetNumberOfChildren(const SettingIdentifier&) override { return children; }
    // Hands out a clone rather than the stored pointer, and null when the table has no entry. A
    // null pointer must not be stored in the table, because the entry is dereferenced without a
    // check here and in GetCurrentValueState.
    OrvSharedPtr<AttributeValue> GetCurrentValue(const SettingIdentifier& setting) override {
        const auto value = values.find(setting);
        return value == values.end() ? nullptr : OrvSharedPtr<AttributeValue>(value->second->Clone());
    }
    // The order of the tests matters: the job is answered before the table is consulted, a missing
    // entry is ruled out before the iterator is dereferenced, and an unspecified value is reported
    // before the list check.
    CurrentValueStateEnum GetCurrentValueState(const SettingIdentifier& setting) override {
        const auto value = values.find(setting);
        if (setting.IsFeatJob()) {
            return CURRENT_VALUE_SPECIFIED;  // the job always exists
        }
        if (value == values.end()) {
            return CURRENT_VALUE_NONEXISTENT;
        }
        if (!value->second->IsSpecified()) {
            return CURRENT_VALUE_UNSPECIFIED;
        }
        // The type is compared first so that GetListValue is called only on a value that is a
        // list.
        const bool emptyList =
            value->second->GetAttributeValueType() == AVTE_LISTOFVALUES && value->second->GetListValue().GetSize() == 0;
        return emptyList ? CURRENT_VALUE_EMPTY_LIST : CURRENT_VALUE_SPECIFIED;
    }
    OrvSharedPtr<AttributeValue> GetDefaultValue(const SettingIdentifier& setting) override {
        const auto value = defaults.find(setting);
        return value == defaults.end() ? nullptr : OrvSharedPtr<AttributeValue>(value->second->Clone());
    }
    OrvSharedPtr<AttributeValue> GetEffectiveDefaultValue(const SettingIdentifier&) override { return nullptr; }
    void GetAllContextsForFeature(const FeatureId&, std::vector<SettingIdentifier>&) override {}
    // Builds a new list on each call, so a change to the options table shows in the next answer. A
    // setting without an entry gets an empty list.
    ListOfValuesSettingsReference GetOptions(const SettingIdentifier& setting) override {
        auto list = MakeShared<ListOfValues>();
        // Indexing the map adds an empty entry for an unknown setting, which is harmless here
        // because no code in the host tells an absent entry from an empty one.
        for (const tagValueEnum option : options[setting]) {
            list->AddAttributeValue(OptionValue(ValueId(option)));
        }
        return ListOfValuesSettingsReference(OrvSharedPtr<const ListOfValues>(std::move(list)), false);
    }
    // Overwrites whatever the caller passed in: a setting without an entry leaves `ranges` empty.
    void GetIntegerRanges(const SettingIdentifier& setting, std::vector<RangeOfInteger>& ranges) override {
        ranges = integerRanges[setting];
    }
    // Unlike GetIntegerRanges, this leaves both outputs as they were when the table has no entry,
    // so the caller's initial values then stand.
    void GetDimensionRange(const SettingIdentifier& setting, Dimension& minimum, Dimension& maximum) override {
        if (const auto range = dimensionRanges.find(setting); range != dimensionRanges.end()) {
            std::tie(minimum, maximum) = range->second;
        }
    }
    OrvUniquePtr<NotificationPostponerForMassSet> PostponeNotificationsForMassSet() override { return nullptr; }
    // Nothing is held back, since the returned pointer is null. The log line is there so that a
    // test can see that the state asked for deferral around its writes.
    OrvUniquePtr<SettingsNotificationsDeferrer> DeferCurrentSettingsNotifications() override {
        log.push_back("defer");
        return nullptr;
    }
    // Logs the write, then replaces or creates the entry, so later questions to the host see the
    // new value. The value arrives by reference and is cloned because the table must own what it
    // keeps. The numeric argument is neither stored nor logged.
    void SetValue(const SettingIdentifier& setting, const AttributeValue& value, std::uint32_t) override {
        log.push_back("set " + Name(setting) + " " + value.GetDumpDisplayString(false).ToUtf8());
        values[setting] = OrvSharedPtr<AttributeValue>(value.Clone());
    }
    // Specifying throws away any value held before and puts an empty attribute list marked as
    // specified in its place. Unspecifying erases the entry, so the setting then reads as
    // nonexistent, not as unspecified.
    void SetIsSpecified(const SettingIdentifier& setting, bool isSpecified, std::uint32_t, bool) override {
        log.push_back((isSpecified ? "specify " : "unspecify ") + Name(setting));
        if (isSpecified) {
            values[setting] = MakeShared<ListOfAttributes>();
            values[setting]->SetIsSpecified(true);
        } else {
            values.erase(setting);
        }
    }
    // Fills the stored list and the log line in one pass, keeping the caller's order and any
    // duplicates in the line. For enum values 3 and 5 the line ends in ": 3 5"; with nothing
    // chosen it ends at the colon, and an empty list is still stored.
    void SetListOfOptionValues(const SettingIdentifier& setting, const std::vector<ValueId>& chosen, bool) override {
        auto list = MakeShared<ListOfValues>();
        std::string line = "set list " + Name(setting) + ":";
        for (const ValueId& value : chosen) {
            list->AddAttributeValue(OptionValue(value));
            line += " " + std::to_string(value.GetValueEnum());
        }
        log.push_back(line);
        values[setting] = std::move(list);
    }
    // Returns the very object in the table, not a copy, so a state that falls back on the job
    // level shares that object's records and caches with the test that put it there.
    OrvSharedPtr<FeatureInfo> GetEquivalentJobLevelFeatureInfo(const SettingIdentifier& setting) override {
        const auto jobLevel = jobLevels.find(setting);
        return jobLevel == jobLevels.end() ? nullptr : jobLevel->second;
    }
    void RegisterFeatureInfoObserver(const FeatureInfo&) override {}
    void PostMkIINotifierEvent(ObserverPriorityEnum, bool) override {}
    void NotifyFeatureChange(SettingIdentifier setting, const FeatureChangeId& change) override {
        log.push_back("notify " + Name(setting) + " " + std::to_string(change.GetFeatureChangeEnum()));
    }
    // Forwards to NotifyFeatureChange, so both calls leave the same line and a test cannot tell
    // from the log which of them was used.
    void NotifyFeatureChangeCopy(const SettingIdentifier& setting, const FeatureChangeId& change) override {
        NotifyFeatureChange(setting, change);
    }
    void RemoveListOfRangesCapability(const SettingIdentifier&, const std::vector<RangeOfInteger>&) override {}
    // Like the other capability calls below, this only records the request. The options table
    // stays as it was, so GetOptions goes on offering the removed values until a test edits the
    // table.
    void RemoveOptionsCapability(const SettingIdentifier& setting, const std::vector<ValueId>& removed) override {
        std::string line = "remove options of " + Name(setting) + ":";
        for (const ValueId& value : removed) {
            line += " " + std::to_string(value.GetValueEnum());
        }
        log.push_back(line);
    }
    void RemoveFeatureCapability(const SettingIdentifier& setting) override {
        log.push_back("remove feature " + Name(setting));
    }
    void MakeFeatureRequiredCapability(const SettingIdentifier& setting) override {
        log.push_back("require " + Name(setting));
    }
    void AddDimensionRangeCapability(const SettingIdentifier& setting, const Dimension& minimum,
                                     const Dimension& maximum) override {
        log.push_back("range " + Name(setting) + " " + minimum.GetDumpDisplayString(false).ToUtf8() + " to " +
                      maximum.GetDumpDisplayString(false).ToUtf8());
    }
    // For bounds 6 and 9 the line ends in "6 to 9". The integerRanges table is not narrowed, so a
    // test sees what was asked for without its own setup changing underneath it.
    void AddIntegerRangeCapability(const SettingIdentifier& setting, std::int32_t minimum,
                                   std::int32_t maximum) override {
        log.push_back("range " + Name(setting) + " " + std::to_string(minimum) + " to " + std::to_string(maximum));
    }
    void AddTrackedFeatures(const CPString&) override {}
    void InitializeTrackedFeatures(ConstraintEngineMkII&) override {}
    // Both pointer and flag are left untouched, so the caller keeps whatever it initialised them
    // with.
    void FindSupportedContextualSetting(std::unique_ptr<SettingIdentifier>&, const SettingIdentifier&,
                                        const SettingIdentifier&, bool&, bool) override {}
    // The direct variants answer from the same tables as the plain questions, so a test has one
    // place to set up for both.
    bool IsRequiredDirect(const SettingIdentifier& setting) override { return IsRequired(setting); }
    bool IsReadOnlyDirect(const SettingIdentifier&) override { return false; }
    bool IsImmutableDirect(const SettingIdentifier& setting) override { return IsImmutable(setting); }
    // Does no normalising: the leaf is returned as it is, and the flag is false even for a setting
    // in the context of a cover.
    tagFeatureEnum GetNormalizedLeafFeature(const SettingIdentifier& setting, bool& isSpecialPage) override {
        isSpecialPage = false;
        return setting.GetLeafFeatureEnum();
    }
    void MakeContextualSetting(std::unique_ptr<SettingIdentifier>&, const SettingIdentifier&,
                               const SettingIdentifier&) override {}

    // Tests may write here directly, which logs nothing. A state that has already read the setting
    // must then be told to clear its cached value, or it may answer from the old one.
    std::map<SettingIdentifier, OrvSharedPtr<AttributeValue>> values;
    std::map<SettingIdentifier, OrvSharedPtr<AttributeValue>> defaults;
    std::map<SettingIdentifier, std::vector<tagValueEnum>> options;
    std::map<SettingIdentifier, std::vector<RangeOfInteger>> integerRanges;
    std::map<SettingIdentifier, std::pair<Dimension, Dimension>> dimensionRanges;
    std::map<SettingIdentifier, OrvSharedPtr<FeatureInfo>> jobLevels;
    std::set<SettingIdentifier> required;
    std::set<SettingIdentifier> immutable;
    std::set<SettingIdentifier> unsupported;
    std::set<SettingIdentifier> userDefined;
    std::uint32_t children = 0;
    // Grows for the whole life of the host; TakeLog empties only `log`.
    Log asked;
    Log log;
};

/// A condition that names a fixed list of settings and reports a fixed trigger priority.
class NamingCondition final : public IConditionMkII {
public:
    // Shared by a condition, its clones and the test that made it. Values are read at the time of
    // each call, so editing a script after its constraint is built changes what the condition
    // answers from then on.
    struct Script {
        std::vector<SettingIdentifier> names;
        FeaturePriority lowest;
        FeaturePriority natural;
        ConditionStateEnum state = CONDITION_STATE_FALSE;
    };

    explicit NamingCondition(std::shared_ptr<Script> script)
        : IConditionMkII(DC_SINGLE_VALUE_CONDITION), m_script(std::move(script)) {}

    bool DoesFeatureParticipate(const SettingIdentifier& setting) const override {
        return std::ranges::find(m_script->names, setting) != m_script->names.end();
    }
    bool DoesContextParticipate(const SettingIdentifier&) const override { return false; }
    bool IsConditionInvalidDueToUnsupportedFeatures() override { return false; }
    bool DoesConditionReferenceUnsupportedFeatures() const override { return false; }
    ConditionExecutableStateEnum GetConditionExecutableState() override { return CES_EXECUTABLE; }
    bool IsConditionInvalidDueToInvolvingOnlyUnsupportedValues() override { return false; }
    bool CanCapabilityConstraintIncludeThisCondition(const ConstraintEngineMkII&) const override { return true; }
    bool AreFeaturesApplicable() const override { return true; }
    ValueChangeEnum IsValueChanged() const override { return VC_CHANGED; }
    void GetParticipatingFeatureIds(std::vector<FeatureId>&) const override {}
    ConditionStateEnum EvaluateCondition() override { return m_script->state; }
    // Claims success without doing anything: the priority and the replacement condition are left
    // as the caller passed them.
    RectifyConditionResultEnum AttemptToRectifyCondition(ConditionStateEnum, const ConstraintMkII*, bool,
                                                         RectifyConditionEnum, FeaturePriority&,
                                                         OrvSharedPtr<IConditionMkII>&) override {
        return RCR_RECTIFIED;
    }
    // Kept apart from the lowest priority so that a test can give the two different values;
    // MakeRule sets both to the same one.
    FeaturePriority GetLowestNaturalPriority() const override { return m_script->natural; }
    FeaturePriority GetLowestPriority() const override { return m_script->lowest; }
    void GetRepresentedFeatures(RepresentedFeatures&) const override {}
    void Specialize(ConstraintMkII*, const VecShpFeatInfoType&, std::size_t&, bool) override {}
    // The clone points to the same script instead of copying it, so a test keeps control of a
    // condition however often it is cloned.
    OrvSharedPtr<IConditionMkII> Clone() const override { return MakeShared<NamingCondition>(m_script); }
    OrvSharedPtr<IConditionMkII> CloneToPreSpecializeState() const override { return Clone(); }
    // Equality is identity: a clone is not equal to its source, even though the two share a script
    // and answer alike.
    bool IsEqual(const IConditionMkII& other) const override { return this == &other; }
    void ClearCachedFeatureAndValueStates(const ConstraintMkII*, bool) override {}
    CXString GetDebugDisplayString() const override { return CXString(L"naming"); }

private:
    std::shared_ptr<Script> m_script;
};

/// A request of one message type, and a generator that writes its name and how many requests it got.
class TypedRequest final : public IConstraintMsgRequest {
public:
    explicit TypedRequest(ConstraintMsgTypeEnum type) : IConstraintMsgRequest(type) {}
    bool IsEqual(const IConstraintMsgRequest& other) const override { return this == &other; }
    // Orders by address, so two requests of the same type stay distinct in an ordered container.
    // Their order can differ from run to run and no expectation should rest on it.
    bool IsLessThan(const IConstraintMsgRequest& other) const override { return this < &other; }
};

class CountingGenerator final : public IConstraintMsgGenerator {
public:
    CountingGenerator(ConstraintMsgTypeEnum type, std::string name)
        : IConstraintMsgGenerator(type), m_name(std::move(name)) {}
    // A generator named "a" that is given three requests writes "a x3", so the text alone shows
    // which generator ran and how many requests were grouped for it. Whatever the text held before
    // is replaced.
    void GenerateMsg(CXString& text, const Requests& requests) const override {
        text = CXString(m_name + " x" + std::to_string(requests.size()));
    }
    bool IsEqual(const IConstraintMsgGenerator& other) const override { return this == &other; }
    bool IsLessThan(const IConstraintMsgGenerator& other) const override { return this < &other; }

private:
    std::string m_name;
};

/// An engine on a table host, and constraints whose trigger and target name the given settings.
class FeatureStateFixture : public testing::Test {
protected:
    /// The host creates states only for the engine it serves.
    FeatureStateFixture() { host->SetConstraintEngine(OrvSharedPtr<ConstraintEngineMkII>::NonOwning(&engine)); }

    // Owns the constraint and keeps both scripts within the test's reach. A rule can be moved but
    // not copied, and a move leaves the constraint at its address, so a pointer from get()
    // outlives a move of the rule but not its destruction.
    struct Rule {
        std::shared_ptr<NamingCondition::Script> trigger = std::make_shared<NamingCondition::Script>();
        std::shared_ptr<NamingCondition::Script> target = std::make_shared<NamingCondition::Script>();
        std::unique_ptr<ConstraintMkII> constraint;
        const ConstraintMkII* operator->() const { return constraint.get(); }
        const ConstraintMkII* get() const { return constraint.get(); }
    };

    /// A constraint from `trigger` to `target`, whose trigger has the given priority.
    Rule MakeRule(const SettingIdentifier& trigger, const SettingIdentifier& target,
                  const ConstraintMkIIOptions& options = {},
                  FeaturePriority priority = FeaturePriority({1, 3, 5, 20})) {
        Rule rule;
        rule.trigger->names = {trigger};
        rule.trigger->lowest = priority;
        // The move has to come after the copy into `lowest`, because it leaves `priority` without
        // a dependable value.
        rule.trigger->natural = std::move(priority);
        rule.target->names = {target};
        // The two conditions are temporaries, but they share the scripts held by the rule, which
        // is how later edits through `rule.trigger` still reach them. The target's priorities keep
        // their default-constructed values.
        rule.constraint =
            std::make_unique<ConstraintMkII>(engine, NamingCondition(rule.trigger), NamingCondition(rule.target),
                                             options, CXString(), CXString(), CXString(), VecShpFeatInfoType{});
        return rule;
    }

    static OrvSharedPtr<AttributeValue> Option(tagValueEnum value) { return MakeShared<OptionValue>(ValueId(value)); }

    // Moves the lines out and leaves an empty log, so each call returns just what was written
    // since the one before. Calling it and dropping the result discards the lines of a test's
    // setup.
    std::vector<std::string> TakeLog() { return std::exchange(host->log, {}); }

    // Must stay declared ahead of the engine, whose initialiser uses it; members are built in
    // order of declaration and destroyed in reverse. The engine shares ownership of the host,
    // while the host gets a non-owning pointer back, since the engine is a plain member that no
    // pointer may delete.
    OrvSharedPtr<TableHost> host = MakeShared<TableHost>();
    ConstraintEngineMkII engine{OrvSharedPtr<IConstraintEngineMkIIHost>(host)};
};

}  // namespace orvane::testing_states
