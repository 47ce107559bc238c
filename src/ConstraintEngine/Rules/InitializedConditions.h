#pragma once

#include <cstddef>
#include <unordered_map>

#include "orvane/ConstraintEngine/Conditions/ComparisonEnum.h"
#include "orvane/ConstraintEngine/Conditions/IConditionMkII.h"
#include "orvane/ConstraintEngine/Conditions/SetIncludeOrExcludeEnum.h"
#include "orvane/Identifiers/FeatureEnum.h"
#include "orvane/Identifiers/ValueEnum.h"
#include "orvane/ObserverManager/ObserverPriorityEnum.h"
#include "orvane/Support/OrvSharedPtr.h"

namespace orvane {

class AttributeValue;
class ConditionOptions;
class ContextSet;
class SingleValueCondition;

/// Binds the conditions of the definitions that an engine initialises, so that definitions that test the same thing
/// hold one condition between them.
///
/// A single-value condition that its definition alone holds, and that is made as one already bound (a copy of the same
/// constrainable feature, sharing its context set, an equal option, the same options and comparison), gives way to that
/// one and is never bound: bound, it would have become the very same thing, since binding interns its feature and its
/// option with the engine's host. Nobody else sees the one that gives way, and none is changed once bound; only the
/// constraints' copies are bound to feature states. Rule sets test the same few values over and over, a driver makes
/// each feature constrainable once for all its rules, and each definition keeps its conditions for the engine's life.
/// The table lives while the engine initialises.
class InitializedConditions {
public:
    /// Room for the conditions of that many definitions, so that the table never grows while it is filled.
    explicit InitializedConditions(std::size_t definitions);

    /// Binds the condition to the engine at that priority, or replaces it by the bound one it would become.
    void Bind(OrvSharedPtr<IConditionMkII>& condition, ConstraintEngineMkII& engine, ObserverPriorityEnum priority);

private:
    /// A trigger and a target.
    static constexpr std::size_t kConditionsPerDefinition = 2;

    /// What a single-value condition is made of before it is bound: the option, or the value itself when it names
    /// none.
    struct Parts {
        tagFeatureEnum feature;
        tagSetIncludeOrExcludeEnum sense;
        const ContextSet* contexts;
        tagValueEnum option;
        const AttributeValue* value;
        const ConditionOptions* options;
        tagComparisonEnum comparison;

        bool operator==(const Parts&) const = default;
    };
    struct PartsHash {
        std::size_t operator()(const Parts& parts) const noexcept;
    };

    /// The condition, when it is a single-value condition not yet bound to any engine.
    static const SingleValueCondition* AsUnbound(const IConditionMkII& condition);
    static Parts PartsOf(const SingleValueCondition& condition);

    /// A kept condition, with the context set that its key names: binding may drop that set, and a new set at its
    /// address must not find the condition.
    struct Kept {
        OrvSharedPtr<IConditionMkII> condition;
        OrvSharedPtr<ContextSet> contexts;
    };
    std::unordered_map<Parts, Kept, PartsHash> m_byParts;
};

}  // namespace orvane
