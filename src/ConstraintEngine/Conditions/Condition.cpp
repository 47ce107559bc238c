/*
 * Turns a feature, a comparison and an operand into the matching condition object, and joins
 * conditions with `|`. The operand's type picks the class: another feature gives a
 * FeatureRelationCondition, a ValSet a MultiValueCondition, and the single values and ranges a
 * SingleValueCondition. Scalars and ranges are first wrapped as attribute values and pass through
 * MakeSingle. Joining ends in a ComplexCondition, which demands that all its operands hold,
 * although the operator is written `|`.
 */
#include "orvane/ConstraintEngine/Conditions/Condition.h"

#include "orvane/Attributes/CompoundValues.h"
#include "orvane/Attributes/ScalarValues.h"
#include "orvane/ConstraintEngine/Conditions/ComplexCondition.h"
#include "orvane/ConstraintEngine/Conditions/FeatureRelationCondition.h"
#include "orvane/ConstraintEngine/Conditions/MultiValueCondition.h"
#include "orvane/ConstraintEngine/Conditions/SingleValueCondition.h"

namespace orvane {

namespace {

OrvSharedPtr<IConditionMkII> MakeSingle(const ConstrainableFeature& feature, tagComparisonEnum comparison,
                                        OrvSharedPtr<const AttributeValue> value, const ConditionOptions& options) {
    return MakeShared<SingleValueCondition>(feature, comparison, std::move(value), options);
}

}  // namespace

Condition::Condition(const ConstrainableFeature& feature, tagComparisonEnum comparison,
                     const ConstrainableFeature& other, const ConditionOptions& options)
    : m_condition(MakeShared<FeatureRelationCondition>(feature, comparison, other, options)) {}

// Wraps the enumerator as a ConstrainableFeature and delegates, so it compares two features; a
// tagValueEnum in the same place compares a feature with a value.
Condition::Condition(const ConstrainableFeature& feature, tagComparisonEnum comparison, tagFeatureEnum other,
                     const ConditionOptions& options)
    : Condition(feature, comparison, ConstrainableFeature(other), options) {}

Condition::Condition(const ConstrainableFeature& feature, tagComparisonEnum comparison, tagValueEnum value,
                     const ConditionOptions& options)
    : Condition(feature, comparison, ValueId(value), options) {}

Condition::Condition(const ConstrainableFeature& feature, tagComparisonEnum comparison, const ValueId& value,
                     const ConditionOptions& options)
    : m_condition(MakeShared<SingleValueCondition>(feature, comparison, value, options)) {}

Condition::Condition(const ConstrainableFeature& feature, tagComparisonEnum comparison, const ValSet& values,
                     const ConditionOptions& options)
    : m_condition(MakeShared<MultiValueCondition>(feature, comparison, values, options,
                                                  IConditionMkII::DC_MULTI_VALUE_CONDITION)) {}

Condition::Condition(const ConstrainableFeature& feature, tagComparisonEnum comparison, std::int32_t value,
                     const ConditionOptions& options)
    : m_condition(MakeSingle(feature, comparison, MakeShared<IntegerValue>(value), options)) {}

// The range is rebuilt from its two bounds, so nothing else of it reaches the condition.
Condition::Condition(const ConstrainableFeature& feature, tagComparisonEnum comparison, const RangeOfInteger& range,
                     const ConditionOptions& options)
    : m_condition(MakeSingle(feature, comparison,
                             MakeShared<RangeOfIntegerValue>(range.GetLowerBound(), range.GetUpperBound()), options)) {}

Condition::Condition(const ConstrainableFeature& feature, tagComparisonEnum comparison, const Dimension& value,
                     const ConditionOptions& options)
    : m_condition(MakeSingle(feature, comparison, MakeShared<DimensionValue>(value), options)) {}

Condition::Condition(const ConstrainableFeature& feature, tagComparisonEnum comparison, const RangeOfDimension& range,
                     const ConditionOptions& options)
    : m_condition(MakeSingle(feature, comparison,
                             MakeShared<RangeOfDimensionValue>(range.GetLowerBound(), range.GetUpperBound()),
                             options)) {}

Condition::Condition(const ConstrainableFeature& feature, tagComparisonEnum comparison, const CXString& text,
                     const ConditionOptions& options)
    : m_condition(MakeSingle(feature, comparison, MakeShared<StringValue>(text), options)) {}

// Hands over the shared pointers, so simple operands are not cloned: the new condition refers to
// the same objects as `first` and `second`.
Condition::Condition(const Condition& first, const Condition& second, const ComplexConditionOptions& options)
    : m_condition(MakeShared<ComplexCondition>(first.m_condition, second.m_condition, options)) {}

// Clones, so that this object does not depend on the lifetime of the caller's condition.
Condition::Condition(const IConditionMkII& condition) : m_condition(condition.Clone()) {}

// Stores a BooleanValue. Through the std::int32_t constructor a bool would be promoted and end up
// as an IntegerValue.
OrvSharedPtr<IConditionMkII> Condition::MakeBoolean(const ConstrainableFeature& feature, tagComparisonEnum comparison,
                                                    bool value, const ConditionOptions& options) {
    return MakeSingle(feature, comparison, MakeShared<BooleanValue>(value), options);
}

// An empty side is the neutral operand: the result is the other side alone, and two empty sides
// give an empty condition. Chaining stays flat: a | b makes two children, and | c then makes three
// in a new ComplexCondition with default options.
Condition Condition::operator|(const Condition& other) const {
    if (!m_condition) {
        return Condition(other.m_condition);
    }
    if (!other.m_condition) {
        return Condition(m_condition);
    }
    return Condition(*this, other, ComplexConditionOptions());
}

// Clones first, because the joined condition keeps a shared pointer and this object is only known
// by reference here.
Condition IConditionMkII::operator|(const Condition& other) const {
    return Condition(Clone()) | other;
}

}  // namespace orvane
