/// The state of a boolean feature: the simple kinds' behaviour, and the capability restrictions that removed true or
/// false.

#include "orvane/ConstraintEngine/FeatureState/BooleanFeatureInfo.h"

#include "ConstraintEngine/FeatureState/OptionNumbers.h"
#include "ConstraintEngine/FeatureState/SimpleValueContents.h"
#include "orvane/Attributes/OptionValue.h"
#include "orvane/ConstraintEngine/Rules/ConstraintMkII.h"
#include "orvane/ConstraintEngine/Runtime/IConstraintEngineMkIIHost.h"

namespace orvane {
namespace {

using feature_state::IsUnspecifiedOption;

// Null stands both for no value and for a value of another type, so callers that must tell these
// apart test the value itself as well.
const BooleanValue* AsBoolean(const FeatureInfo::Value& value) {
    return value ? value->As<BooleanValue>() : nullptr;
}

// Looks at the treatment set on the options themselves; options that leave it open match no
// treatment here, unlike the interpreted treatment that RecordConstraint and TryEveryValue use.
bool HasTreatment(const ConditionOptions& options, ConditionOptions::TreatmentOfUnspecifiedEnum treatment) {
    const auto& own = options.GetTreatmentOfUnspecified();
    return own && *own == treatment;
}

}  // namespace

BooleanFeatureInfo::BooleanFeatureInfo(const SettingIdentifier& setting, ConstraintEngineMkII& engine)
    : SimpleValueFeatureInfo(setting, engine) {}

// A null value, the unspecified option and a boolean without a value all mean "no value", which is
// allowed as long as the feature is not required. Any other type is refused. True or false is
// allowed while no constraint is recorded as having removed it.
bool BooleanFeatureInfo::IsValueAllowed(const Value& value) {
    const BooleanValue* boolean = AsBoolean(value);
    if (!value || IsUnspecifiedOption(*value) || (boolean != nullptr && !boolean->IsSpecified())) {
        return !IsRequired();
    }
    if (boolean == nullptr) {
        return false;
    }
    return (boolean->GetValue() ? m_trueRemoved : m_falseRemoved).empty();
}

// Emptying both sets makes true and false available again until RecordConstraint fills them anew.
void BooleanFeatureInfo::ClearCachedSupportStates() {
    m_trueRemoved.clear();
    m_falseRemoved.clear();
    ValueBaseFeatureInfo::ClearCachedSupportStates();
}

std::uint32_t BooleanFeatureInfo::RecordConstraint(tagComparisonEnum comparison, const Value& operand,
                                                   const ConditionOptions& options, const ConstraintMkII* constraint) {
    const auto& removal = constraint->GetConstraintOptions().GetCapabilityRemovalIfPresent();
    // An option that was left open counts as permission; an explicit setting other than allowing
    // removal stops the recording.
    if ((removal && *removal != ConstraintMkIIOptions::CRE_ALLOW_CAPABILITY_REMOVAL) || !operand) {
        return 0;
    }
    IConstraintEngineMkIIHost& host = GetHost();
    const auto makeRequired = [&] {
        if (!IsRequired()) {
            host.MakeFeatureRequiredCapability(GetSettingIdentifier());
        }
    };
    // Equality with the unspecified value leaves the feature no value at all, so the whole
    // capability goes. Inequality with it means that some value must exist, so the feature becomes
    // required.
    if (IsUnspecifiedOption(*operand)) {
        if (comparison == EQUAL_TO && IsSupported()) {
            host.RemoveFeatureCapability(GetSettingIdentifier());
            ClearCachedStates();
        } else if (comparison == NOT_EQUAL_TO) {
            makeRequired();
        }
        return 0;
    }
    const BooleanValue* boolean = AsBoolean(operand);
    if (boolean == nullptr) {
        return 0;
    }
    const bool value = boolean->GetValue();
    // The value that contradicts the constraint is the one removed: EQUAL_TO false and
    // NOT_EQUAL_TO true remove true, while EQUAL_TO true and NOT_EQUAL_TO false remove false. The
    // set keeps the constraint itself, so a value stays removed while at least one constraint
    // stands against it.
    const bool removesTrue = (comparison == EQUAL_TO && !value) || (comparison == NOT_EQUAL_TO && value);
    (removesTrue ? m_trueRemoved : m_falseRemoved).insert(constraint);
    // Equality that does not accept an unspecified feature rules out having no value too.
    if (comparison == EQUAL_TO &&
        options.GetInterpretedTreatmentOfUnspecified() == ConditionOptions::AND_VALUE_IS_NOT_UNSPECIFIED) {
        makeRequired();
    }
    return 0;
}

// Answers from what the capability restrictions have left, not from the current value.
bool BooleanFeatureInfo::DoesValueSatisfyComparison(tagComparisonEnum comparison, const Value& operand,
                                                    const ConditionOptions& options) {
    const bool unspecified = operand && IsUnspecifiedOption(*operand);
    const BooleanValue* boolean = AsBoolean(operand);
    if (!unspecified && boolean == nullptr) {
        return false;
    }
    const auto isLeft = [this](bool value) { return (value ? m_trueRemoved : m_falseRemoved).empty(); };
    switch (comparison) {
        case NOT_EQUAL_TO:
            if (unspecified) {
                return isLeft(true) || isLeft(false);
            }
            if (!IsRequired() && HasTreatment(options, ConditionOptions::OR_VALUE_IS_UNSPECIFIED)) {
                return true;
            }
            // A boolean has one other value, so "not true" can be met just while false is left,
            // and the other way round.
            return isLeft(!boolean->GetValue());
        case EQUAL_TO:
            if (unspecified) {
                return !IsRequired();
            }
            return (options.GetTreatmentOfUnspecified() &&
                    *options.GetTreatmentOfUnspecified() != ConditionOptions::AND_VALUE_IS_NOT_UNSPECIFIED) ||
                   isLeft(boolean->GetValue());
        default: return false;
    }
}

CandidateTestEnum BooleanFeatureInfo::TryEveryValue(const Value& operand, tagComparisonEnum comparison,
                                                    const ConditionOptions& options, Value& chosen,
                                                    bool /*includeDefaultRestrictions*/) {
    const auto treatment = options.GetInterpretedTreatmentOfUnspecified();
    CandidateTestEnum result = CANDIDATE_FAILS_COMPARISON;
    BestBlocked best;
    // The order is the preference: true, then false, then unspecified, and the first accepted
    // candidate ends the search. With true blocked and false accepted, false is chosen and
    // unspecified is not tried.
    for (const Value& candidate : {Value(MakeShared<BooleanValue>(true)), Value(MakeShared<BooleanValue>(false)),
                                   Value(MakeShared<OptionValue>())}) {
        TryCandidate(candidate, operand, result, chosen, best, comparison, treatment);
        if (result == CANDIDATE_ACCEPTED) {
            break;
        }
    }
    return feature_state::SummarizeCandidates(result, best);
}

}  // namespace orvane
