/// The quiet parts of the engine fakes: a feature state that allows every value and decides no comparison, and an
/// engine host whose settings are all present, optional and empty and which ignores what it is told. A fake derives
/// from them and overrides only what its tests observe.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "orvane/ConstraintEngine/FeatureState/FeatureInfo.h"
#include "orvane/ConstraintEngine/Rules/ConstraintEngineMkII.h"
#include "orvane/ConstraintEngine/Runtime/IConstraintEngineMkIIHost.h"
#include "orvane/Notifications/SettingsNotificationsDeferrer.h"
#include "orvane/ObserverManager/NotificationPostponerForMassSet.h"

namespace orvane::testing_inert {

/// An option state that the rules under test never ask anything of interest.
class InertFeatureInfo : public FeatureInfo {
public:
    // The kind is fixed and both arguments only pass to the base class, so the answers below are
    // the same constants whichever setting or engine is given.
    InertFeatureInfo(const SettingIdentifier& setting, ConstraintEngineMkII& engine)
        : FeatureInfo(FEATURE_INFO_OPTION, setting, engine) {}

    bool IsValueAllowed(const Value&) override { return true; }
    // This answer does not consult DoesValueSatisfyComparison, which says true for the same
    // operand, so a fake that overrides one of the two leaves the other unchanged.
    ComparisonResultEnum EvaluateComparison(tagComparisonEnum, const Value&, const ConditionOptions&) override {
        return COMPARISON_UNDECIDED;
    }
    // The priority reference is not written, so after the false result the caller still holds
    // whatever priority it passed in.
    bool AttemptToRectifyComparison(ConditionStateEnum, tagComparisonEnum, const Value&, const ConditionOptions&,
                                    const ConstraintMkII*, bool, bool, bool, FeaturePriority&) override {
        return false;
    }
    // Nothing is stored and the result is 0 on each call, so two recordings cannot be told apart
    // by what comes back.
    std::uint32_t RecordConstraint(tagComparisonEnum, const Value&, const ConditionOptions&,
                                   const ConstraintMkII*) override {
        return 0;
    }
    bool DoesValueSatisfyComparison(tagComparisonEnum, const Value&, const ConditionOptions&) override { return true; }
    bool AcceptsOperand(const AttributeValue&) const override { return true; }
};

/// A host that answers every question with "nothing" and drops every change and notification.
class InertHost : public IConstraintEngineMkIIHost {
public:
    bool IsApplicableInDataModelMode(const SettingIdentifier&) override { return true; }
    bool IsNotStatusFeature(const FeatureId&) override { return true; }
    bool IsFeatureApplicable(const SettingIdentifier&) override { return true; }
    bool IsSupported(const SettingIdentifier&) override { return true; }
    // IsRequired, IsReadOnly and IsImmutable do not share code with their Direct counterparts
    // further down. A fake that makes a setting read-only has to override both methods if the two
    // answers are to agree.
    bool IsRequired(const SettingIdentifier&) override { return false; }
    bool AreUserDefinedValuesSupported(const SettingIdentifier&) override { return false; }
    bool IsReadOnly(const SettingIdentifier&) override { return false; }
    bool IsFeatureStateOnly(const SettingIdentifier&) override { return false; }
    bool IsImmutable(const SettingIdentifier&) override { return false; }
    bool IsSpecified(const SettingIdentifier&) override { return false; }
    std::uint32_t GetNumberOfChildren(const SettingIdentifier&) override { return 0; }
    // The null value goes together with CURRENT_VALUE_NONEXISTENT from the next method. A fake
    // that returns a value here should override the state too, or the two contradict each other.
    OrvSharedPtr<AttributeValue> GetCurrentValue(const SettingIdentifier&) override { return nullptr; }
    CurrentValueStateEnum GetCurrentValueState(const SettingIdentifier&) override { return CURRENT_VALUE_NONEXISTENT; }
    OrvSharedPtr<AttributeValue> GetDefaultValue(const SettingIdentifier&) override { return nullptr; }
    OrvSharedPtr<AttributeValue> GetEffectiveDefaultValue(const SettingIdentifier&) override { return nullptr; }
    // The vector is neither filled nor cleared: an empty one stays empty, and entries already in
    // it remain.
    void GetAllContextsForFeature(const FeatureId&, std::vector<SettingIdentifier>&) override {}
    ListOfValuesSettingsReference GetOptions(const SettingIdentifier&) override { return {}; }
    void GetIntegerRanges(const SettingIdentifier&, std::vector<RangeOfInteger>&) override {}
    // Neither dimension is assigned, so the caller reads back its own initial values.
    void GetDimensionRange(const SettingIdentifier&, Dimension&, Dimension&) override {}
    // The returned pointer is null, so no postponer is destroyed when it goes out of scope and the
    // caller has nothing to dereference. The same holds for the deferrer below.
    OrvUniquePtr<NotificationPostponerForMassSet> PostponeNotificationsForMassSet() override { return nullptr; }
    OrvUniquePtr<SettingsNotificationsDeferrer> DeferCurrentSettingsNotifications() override { return nullptr; }
    // The value is not kept: GetCurrentValue still returns null after this call, and IsSpecified
    // stays false after SetIsSpecified. A test that needs to read back a write must override both
    // sides.
    void SetValue(const SettingIdentifier&, const AttributeValue&, std::uint32_t) override {}
    void SetIsSpecified(const SettingIdentifier&, bool, std::uint32_t, bool) override {}
    void SetListOfOptionValues(const SettingIdentifier&, const std::vector<ValueId>&, bool) override {}
    OrvSharedPtr<FeatureInfo> GetEquivalentJobLevelFeatureInfo(const SettingIdentifier&) override { return nullptr; }
    void RegisterFeatureInfoObserver(const FeatureInfo&) override {}
    void PostMkIINotifierEvent(ObserverPriorityEnum, bool) override {}
    void NotifyFeatureChange(SettingIdentifier, const FeatureChangeId&) override {}
    void NotifyFeatureChangeCopy(const SettingIdentifier&, const FeatureChangeId&) override {}
    void RemoveListOfRangesCapability(const SettingIdentifier&, const std::vector<RangeOfInteger>&) override {}
    void RemoveOptionsCapability(const SettingIdentifier&, const std::vector<ValueId>&) override {}
    void RemoveFeatureCapability(const SettingIdentifier&) override {}
    void MakeFeatureRequiredCapability(const SettingIdentifier&) override {}
    void AddDimensionRangeCapability(const SettingIdentifier&, const Dimension&, const Dimension&) override {}
    void AddIntegerRangeCapability(const SettingIdentifier&, std::int32_t, std::int32_t) override {}
    void AddTrackedFeatures(const CPString&) override {}
    void InitializeTrackedFeatures(ConstraintEngineMkII&) override {}
    // Both the pointer and the bool reference stay as the caller set them, so a caller that starts
    // with a null pointer still has null afterwards.
    void FindSupportedContextualSetting(std::unique_ptr<SettingIdentifier>&, const SettingIdentifier&,
                                        const SettingIdentifier&, bool&, bool) override {}
    bool IsRequiredDirect(const SettingIdentifier&) override { return false; }
    bool IsReadOnlyDirect(const SettingIdentifier&) override { return false; }
    bool IsImmutableDirect(const SettingIdentifier&) override { return false; }
    // Unlike the constant answers around it, this one comes from its argument: the setting's own
    // leaf feature is returned without any mapping. The flag is assigned on each call, so the
    // caller need not initialize it.
    tagFeatureEnum GetNormalizedLeafFeature(const SettingIdentifier& setting, bool& isSpecialPage) override {
        isSpecialPage = false;
        return setting.GetLeafFeatureEnum();
    }
    // The pointer is not reset, so a setting it already owns survives the call.
    void MakeContextualSetting(std::unique_ptr<SettingIdentifier>&, const SettingIdentifier&,
                               const SettingIdentifier&) override {}
};

}  // namespace orvane::testing_inert
