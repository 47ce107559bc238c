#pragma once

#include <cstdint>

#include "orvane/Attributes/AttributeValue.h"
#include "orvane/ConstraintEngine/FeatureState/FeatureInfo.h"
#include "orvane/ConstraintEngine/Rules/ConstraintNumberOrder.h"
#include "orvane/Identifiers/AttributeValueEnum.h"
#include "orvane/Platform/Export.h"

namespace orvane {

inline namespace DataModelIds {

/// How a candidate value fares against a comparison and the records of the other constraints.
enum CandidateTestEnum : std::uint32_t {
    CANDIDATE_FAILS_COMPARISON = 0,
    CANDIDATE_ACCEPTED = 1,
    /// It meets the comparison, but a restriction forbids it.
    CANDIDATE_BLOCKED_BY_RESTRICTION = 2,
    /// It meets the comparison, and only a default restriction forbids it.
    CANDIDATE_BLOCKED_BY_DEFAULT_RESTRICTION = 3,
};

}  // namespace DataModelIds

/// What one constraint currently asks of a value feature: the comparison and its operand.
struct ValueRecord {
    tagComparisonEnum comparison;
    /// Shared with the constraint's condition.
    OrvSharedPtr<const AttributeValue> operand;
};
using ValueRecords = ConstraintMap<ValueRecord>;

/// The state of a feature whose value is one scalar: integer, dimension, and the simple kinds.
///
/// Per constraint it records what restrictions, default restrictions and preferences currently ask of the value. To
/// bring a comparison about it tries a fixed chain of candidates, skipping those the other records forbid, and writes
/// the first acceptable one through the host; when none is acceptable it reports the priority of what blocks the
/// least-blocked one. A withdrawn constraint rolls the feature back to its previous value when nothing else wants the
/// current one.
class ORVANE_API ValueBaseFeatureInfo : public FeatureInfo {
public:
    /// The least-blocked candidates met so far, one per kind of record that blocks them, with the priority that blocks
    /// each; the chain falls back on them when no candidate is accepted.
    struct BestBlocked {
        FeaturePriority restrictionPriority;
        Value restrictedCandidate;
        FeaturePriority defaultRestrictionPriority;
        Value defaultRestrictedCandidate;
    };

    /// Empties the records, reporting the options' state change for the restriction kinds, then the base's reset.
    void ClearCachedSupportStates() override;
    /// The candidate chain.
    bool AttemptToRectifyComparison(ConditionStateEnum requested, tagComparisonEnum comparison, const Value& operand,
                                    const ConditionOptions& options, const ConstraintMkII* constraint, bool recordOnly,
                                    bool forced, bool pendingWithdrawal, FeaturePriority& priority) override;

    // The kind's pieces of the chain.

    virtual CandidateTestEnum TestCandidateValue(const Value& candidate, const Value& operand,
                                                 tagComparisonEnum comparison,
                                                 ConditionOptions::TreatmentOfUnspecifiedEnum treatment) = 0;
    /// Among the records of `records` that the value violates, the highest trigger priority.
    virtual FeaturePriority GetBlockingPriority(const Value& value, const ValueRecords& records) = 0;
    virtual FeaturePriority GetRestrictionBlockingPriority(const Value& value) {
        return GetBlockingPriority(value, m_restrictions);
    }
    /// For no value, the triggers of the default restrictions that rule the unspecified value out.
    virtual FeaturePriority GetDefaultRestrictionBlockingPriority(const Value& value);
    /// Turns a chosen value into the feature's own kind before it is written.
    virtual void NormalizeValue(MutableValue& /*value*/) {}
    /// The chain's last step: every value the kind can enumerate or construct.
    virtual CandidateTestEnum TryEveryValue(const Value& operand, tagComparisonEnum comparison,
                                            const ConditionOptions& options, Value& chosen,
                                            bool includeDefaultRestrictions) = 0;
    virtual bool IsCurrentValuePreferredByOtherConstraint(const ConstraintMkII* constraint) = 0;
    virtual bool IsBlockedOnlyByDefaultRestriction(const Value& value) = 0;
    virtual AttributeValueEnum GetValueSyntax() const = 0;
    /// Folds a blocked candidate into the best blocked ones; other codes change nothing. An empty candidate is weighed
    /// as the unspecified value and kept as no candidate. The integer and dimension states may first look for a better
    /// candidate, which they leave in `candidate`.
    virtual void KeepLeastBlockedCandidate(CandidateTestEnum code, const Value& operand, tagComparisonEnum comparison,
                                           const ConditionOptions& options, Value& candidate, BestBlocked& best);
    /// An unspecified value of the kind as the previous value, under the rules of `SetCachedPreviousValue`.
    virtual void RecordUnspecifiedPreviousValue() = 0;

    const ValueRecords& GetRestrictionRecords() const noexcept { return m_restrictions; }
    const ValueRecords& GetDefaultRestrictionRecords() const noexcept { return m_defaultRestrictions; }
    const ValueRecords& GetPreferenceRecords() const noexcept { return m_preferences; }

protected:
    ValueBaseFeatureInfo(FeatureInfoKindEnum kind, const SettingIdentifier& setting, ConstraintEngineMkII& engine)
        : FeatureInfo(kind, setting, engine) {}

    /// One step of the chain: the candidate's code joins the result or the best blocked ones.
    void TryCandidate(const Value& candidate, const Value& operand, CandidateTestEnum& result, Value& chosen,
                      BestBlocked& best, tagComparisonEnum comparison,
                      ConditionOptions::TreatmentOfUnspecifiedEnum treatment);
    /// The bookkeeping of a restriction or default restriction whose target involves this feature.
    void RecordRestrictionAgainstValues(ConditionStateEnum requested, tagComparisonEnum comparison,
                                        const Value& operand, const ConditionOptions& options,
                                        const ConstraintMkII* constraint, ValueRecords& records);
    /// Erases the constraint's records, reporting the options' state change where a restriction kind had one.
    void EraseRecords(const ConstraintMkII* constraint);

private:
    /// What one request of the chain works with.
    struct Request;

    // The steps of `AttemptToRectifyComparison`.

    void RecordPreference(ConditionStateEnum requested, tagComparisonEnum comparison, const Value& operand,
                          const ConditionOptions& options, const ConstraintMkII* constraint);
    void RollBack(const Request& request);
    /// The value asked for is the operand itself.
    static bool IsDirectRequest(const Request& request);
    /// False when the request ends there; otherwise `chosen` holds the value to write.
    bool TryDirectValue(const Request& request, FeaturePriority& priority, Value& chosen);
    bool RunCandidateChain(Request& request, FeaturePriority& priority, Value& chosen);
    void WriteChosenValue(const Request& request, const Value& chosen);
    ValueRecords& GetRecordsFor(const ConstraintMkII& constraint) noexcept;

    ValueRecords m_restrictions;
    ValueRecords m_defaultRestrictions;
    ValueRecords m_preferences;
};

/// The shared forms of the simple kinds: boolean, bytes, date-time and string.
class ORVANE_API SimpleValueBaseFeatureInfo : public ValueBaseFeatureInfo {
public:
    /// No value, `VAL_UNSPECIFIED` or an unspecified value of the kind: allowed unless required. A specified value of
    /// the kind: allowed. Anything else: not.
    bool IsValueAllowed(const Value& value) override;
    /// Only a capability restriction on the unspecified value acts: "equal" removes the feature, "not equal" makes it
    /// required.
    std::uint32_t RecordConstraint(tagComparisonEnum comparison, const Value& operand, const ConditionOptions& options,
                                   const ConstraintMkII* constraint) override;
    std::uint32_t RemoveConstraint(const ConstraintMkII* constraint, bool evaluateFirst) override;
    bool DoesValueSatisfyComparison(tagComparisonEnum, const Value&, const ConditionOptions&) override { return true; }
    bool AcceptsOperand(const AttributeValue& operand) const override;

protected:
    SimpleValueBaseFeatureInfo(FeatureInfoKindEnum kind, const SettingIdentifier& setting, ConstraintEngineMkII& engine)
        : ValueBaseFeatureInfo(kind, setting, engine) {}
};

}  // namespace orvane
