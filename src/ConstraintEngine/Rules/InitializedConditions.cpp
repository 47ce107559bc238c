/*
 * Binds conditions to an engine and lets a new condition give way to an equal one bound earlier.
 * `Bind` filters with `AsUnbound`, builds a key with `PartsOf` and looks it up in the table. The
 * key has to be taken before binding, since it describes the unbound condition.
 */
#include "ConstraintEngine/Rules/InitializedConditions.h"

#include <cstdint>
#include <functional>
#include <typeinfo>
#include <utility>

#include "orvane/Attributes/OptionValue.h"
#include "orvane/ConstraintEngine/Conditions/ContextSet.h"
#include "orvane/ConstraintEngine/Conditions/SingleValueCondition.h"

namespace orvane {

namespace {

/// Mixes the hash of one more part into the hash so far.
std::size_t Mix(std::size_t hash, std::size_t part) noexcept {
    // The order of the parts matters: mixing 2 into 1 gives 33, mixing 1 into 2 gives 63. Overflow
    // simply wraps.
    constexpr std::size_t kMultiplier = 31;
    return hash * kMultiplier + part;
}

/// The option that the value names, or `VAL_UNSPECIFIED` for a value that names none.
tagValueEnum OptionOf(const AttributeValue& value) {
    const OptionValue* const option = value.As<OptionValue>();
    const ValueId* const id = option != nullptr ? option->GetValue().As<ValueId>() : nullptr;
    return id != nullptr ? id->GetValueEnum() : VAL_UNSPECIFIED;
}

}  // namespace

InitializedConditions::InitializedConditions(std::size_t definitions) {
    // With two conditions for each definition, 100 definitions reserve room for 200 entries.
    m_byParts.reserve(definitions * kConditionsPerDefinition);
}

std::size_t InitializedConditions::PartsHash::operator()(const Parts& parts) const noexcept {
    const std::hash<const void*> address;
    // The sense is not hashed; keys that differ only there get the same hash and are told apart by
    // `==`.
    std::size_t hash = static_cast<std::uint32_t>(parts.feature);
    hash = Mix(hash, address(parts.contexts));
    hash = Mix(hash, static_cast<std::uint32_t>(parts.option));
    hash = Mix(hash, address(parts.value));
    hash = Mix(hash, address(parts.options));
    return Mix(hash, static_cast<std::uint32_t>(parts.comparison));
}

const SingleValueCondition* InitializedConditions::AsUnbound(const IConditionMkII& condition) {
    // The class is final: a test of its type costs less than a cast that searches the bases.
    if (typeid(condition) != typeid(SingleValueCondition) || condition.GetConstraintEngineMkII() != nullptr ||
        condition.GetConditionEvaluationOverrideEnum() != IConditionMkII::CEO_NONE) {
        return nullptr;
    }
    const auto& single = static_cast<const SingleValueCondition&>(condition);
    return single.GetFeatureInfo() || !single.GetConstrainableFeature() ? nullptr : &single;
}

// Dereferences the constrainable feature, so the condition must have passed `AsUnbound`.
InitializedConditions::Parts InitializedConditions::PartsOf(const SingleValueCondition& condition) {
    const ConstrainableFeature& feature = *condition.GetConstrainableFeature();
    const AttributeValue& value = *condition.GetValue();
    const tagValueEnum option = OptionOf(value);
    // A value that names an option is keyed by that option alone, so separate value objects can
    // match; any other value is keyed by its address.
    return Parts{feature.GetFeatureEnum(),
                 feature.GetIncludeOrExcludeEnum(),
                 feature.GetContextSet().get(),
                 option,
                 option != VAL_UNSPECIFIED ? nullptr : &value,
                 &condition.GetConditionOptions(),
                 condition.GetComparisonEnum()};
}

void InitializedConditions::Bind(OrvSharedPtr<IConditionMkII>& condition, ConstraintEngineMkII& engine,
                                 ObserverPriorityEnum priority) {
    const SingleValueCondition* const single = AsUnbound(*condition);
    if (single == nullptr) {
        // Conditions of other kinds, or already bound ones, are initialised directly and never
        // enter the table.
        condition->Initialize(&engine, priority);
        return;
    }
    const Parts parts = PartsOf(*single);
    // Only a condition that the caller alone holds may be exchanged; another holder would be left
    // with an unbound one.
    if (const auto kept = m_byParts.find(parts); kept != m_byParts.end() && condition.use_count() == 1) {
        const auto& bound = static_cast<const SingleValueCondition&>(*kept->second.condition);
        // The key holds just an option or an address, so the values themselves are compared before
        // the exchange.
        if (bound.GetValue()->IsEqual(*single->GetValue())) {
            condition = kept->second.condition;
            return;
        }
    }
    OrvSharedPtr<ContextSet> contexts = single->GetConstrainableFeature()->GetContextSet();
    condition->Initialize(&engine, priority);
    // If the key is already there, the earlier entry stays, and this condition is bound without
    // being kept.
    m_byParts.try_emplace(parts, Kept{condition, std::move(contexts)});
}

}  // namespace orvane
