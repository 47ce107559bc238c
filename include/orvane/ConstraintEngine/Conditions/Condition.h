#pragma once

#include <concepts>
#include <cstdint>

#include "orvane/Attributes/RangeOfDimension.h"
#include "orvane/Attributes/RangeOfInteger.h"
#include "orvane/ConstraintEngine/Conditions/ComparisonEnum.h"
#include "orvane/ConstraintEngine/Conditions/ComplexConditionOptions.h"
#include "orvane/ConstraintEngine/Conditions/ConditionOptions.h"
#include "orvane/ConstraintEngine/Conditions/ConstrainableFeature.h"
#include "orvane/ConstraintEngine/Conditions/IConditionMkII.h"
#include "orvane/ConstraintEngine/Conditions/ValSet.h"
#include "orvane/Identifiers/FeatureEnum.h"
#include "orvane/Identifiers/ValueEnum.h"
#include "orvane/Identifiers/ValueId.h"
#include "orvane/Platform/CXString.h"
#include "orvane/Platform/Dimension.h"
#include "orvane/Platform/Export.h"
#include "orvane/Support/OrvSharedPtr.h"

namespace orvane {

/// The handle on a condition that hosts build, combine and hand to a constraint definition.
///
/// The kind of operand chooses the condition: a second feature makes a feature relation, a value set a multi-value
/// condition, every single value a single-value condition. Copies share the condition; a definition clones it per
/// constraint, so later changes through a handle never reach built constraints. `a | b | c` is one complex condition
/// with the three as its children.
class ORVANE_API Condition {
public:
    /// Empty: it combines as nothing.
    Condition() = default;

    Condition(const ConstrainableFeature& feature, tagComparisonEnum comparison, const ConstrainableFeature& other,
              const ConditionOptions& options = {});
    Condition(const ConstrainableFeature& feature, tagComparisonEnum comparison, tagFeatureEnum other,
              const ConditionOptions& options = {});
    Condition(const ConstrainableFeature& feature, tagComparisonEnum comparison, tagValueEnum value,
              const ConditionOptions& options = {});
    Condition(const ConstrainableFeature& feature, tagComparisonEnum comparison, const ValueId& value,
              const ConditionOptions& options = {});
    Condition(const ConstrainableFeature& feature, tagComparisonEnum comparison, const ValSet& values,
              const ConditionOptions& options = {});
    Condition(const ConstrainableFeature& feature, tagComparisonEnum comparison, std::int32_t value,
              const ConditionOptions& options = {});
    /// The bounds in ascending order.
    Condition(const ConstrainableFeature& feature, tagComparisonEnum comparison, const RangeOfInteger& range,
              const ConditionOptions& options = {});
    Condition(const ConstrainableFeature& feature, tagComparisonEnum comparison, const Dimension& value,
              const ConditionOptions& options = {});
    Condition(const ConstrainableFeature& feature, tagComparisonEnum comparison, const RangeOfDimension& range,
              const ConditionOptions& options = {});
    Condition(const ConstrainableFeature& feature, tagComparisonEnum comparison, const CXString& text,
              const ConditionOptions& options = {});
    /// Text, so that a literal never becomes the boolean.
    Condition(const ConstrainableFeature& feature, tagComparisonEnum comparison, const wchar_t* text,
              const ConditionOptions& options = {})
        : Condition(feature, comparison, CXString(text), options) {}
    /// Takes exactly a bool: no pointer or number turns into one here.
    template <std::same_as<bool> Bool>
    Condition(const ConstrainableFeature& feature, tagComparisonEnum comparison, Bool value,
              const ConditionOptions& options = {})
        : Condition(MakeBoolean(feature, comparison, value, options)) {}

    /// A complex condition of the two with those options.
    Condition(const Condition& first, const Condition& second, const ComplexConditionOptions& options);
    /// Holds a clone of the condition.
    explicit Condition(const IConditionMkII& condition);
    /// Holds the condition itself; for the library's builders.
    explicit Condition(OrvSharedPtr<IConditionMkII> condition) noexcept : m_condition(std::move(condition)) {}

    const OrvSharedPtr<IConditionMkII>& GetICondition() const noexcept { return m_condition; }
    bool IsEmpty() const noexcept { return !m_condition; }

    /// With an empty side, the other side's condition; else a complex condition with default options.
    Condition operator|(const Condition& other) const;
    /// Asked of non-empty handles only.
    bool operator==(const Condition& other) const { return m_condition->IsEqual(*other.m_condition); }
    CXString GetDebugDisplayString() const { return m_condition->GetDebugDisplayString(); }
    void Dump() const {}

private:
    static OrvSharedPtr<IConditionMkII> MakeBoolean(const ConstrainableFeature& feature, tagComparisonEnum comparison,
                                                    bool value, const ConditionOptions& options);

    OrvSharedPtr<IConditionMkII> m_condition;
};

}  // namespace orvane
