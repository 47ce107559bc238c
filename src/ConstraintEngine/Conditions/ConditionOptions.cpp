/*
 * Holds the optional settings that tune a condition, each behind a shared pointer whose absence
 * means "not asked for". The constructors with an argument set one option apiece, and operator|
 * merges such objects, the left side winning. Defaults are not stored but supplied by the
 * GetInterpreted methods on reading, so comparing and merging can still tell an absent option from
 * one set to its default. FindLasting offers static instances for the simplest combinations,
 * sparing the caller an object of its own.
 */
#include "orvane/ConstraintEngine/Conditions/ConditionOptions.h"

#include <cstddef>
#include <utility>

#include "orvane/Attributes/ListOfValues.h"
#include "orvane/Attributes/OptionValue.h"
#include "orvane/Attributes/ScalarValues.h"
#include "orvane/ConstraintEngine/Conditions/ValSet.h"

namespace orvane {

namespace {

// Moves the value to the heap under its concrete type and hands it out as a const AttributeValue,
// so one member can hold any kind of alternate.
template <typename Value>
OrvSharedPtr<const AttributeValue> Alternate(Value value) {
    return OrvSharedPtr<const AttributeValue>(std::make_unique<Value>(std::move(value)));
}

template <typename Enum>
OrvSharedPtr<Enum> Stored(Enum value) {
    return MakeShared<Enum>(value);
}

/// A fresh copy of this side's option when it has one, else of the other's, else absent.
template <typename Enum>
OrvSharedPtr<Enum> Either(const OrvSharedPtr<Enum>& mine, const OrvSharedPtr<Enum>& theirs) {
    const OrvSharedPtr<Enum>& chosen = mine ? mine : theirs;
    return chosen ? Stored(*chosen) : OrvSharedPtr<Enum>();
}

// Two absent options are the same, but an absent one differs from a present one even if that holds
// the default. No m_unspecified and a stored AND_VALUE_IS_NOT_UNSPECIFIED are thus unequal, though
// both are interpreted alike.
template <typename Enum>
bool SameOption(const OrvSharedPtr<Enum>& a, const OrvSharedPtr<Enum>& b) {
    return a && b ? *a == *b : !a && !b;
}

/// An absent option sorts before a present one.
template <typename Enum>
bool OptionLess(const OrvSharedPtr<Enum>& a, const OrvSharedPtr<Enum>& b) {
    return b && (!a || *a < *b);
}

// Follows the order of OptionLess, absent before present, but leaves the comparison of two present
// values to LessThan.
bool AlternateLess(const OrvSharedPtr<const AttributeValue>& a, const OrvSharedPtr<const AttributeValue>& b) {
    return b && (!a || a->LessThan(*b));
}

template <typename Enum>
Enum Interpreted(const OrvSharedPtr<Enum>& option, Enum byDefault) {
    return option ? *option : byDefault;
}

/// The option's name followed by ", ", when it is present and named.
template <typename Enum>
void AppendName(CXString& text, const OrvSharedPtr<Enum>& option) {
    if (option) {
        const CXString name = ConditionOptions::GetDebugDisplayString(*option);
        if (!name.IsEmpty()) {
            text += name + L", ";
        }
    }
}

}  // namespace

ConditionOptions::~ConditionOptions() = default;

ConditionOptions::ConditionOptions(tagValueEnum value) : ConditionOptions(ValueId(value)) {}

ConditionOptions::ConditionOptions(const ValueId& value) : m_preferredAlternate(Alternate(OptionValue(value))) {}

// Keeps the order in which GetMembers yields the values. An empty set still stores a list, an
// empty one, so the alternate counts as present and IsPlain returns false.
ConditionOptions::ConditionOptions(const ValSet& values) {
    auto list = std::make_unique<ListOfValues>();
    for (const tagValueEnum value : values.GetMembers()) {
        list->AddAttributeValue(std::make_unique<OptionValue>(ValueId(value)));
    }
    m_preferredAlternate = OrvSharedPtr<const AttributeValue>(std::move(list));
}

ConditionOptions::ConditionOptions(std::int32_t value) : m_preferredAlternate(Alternate(IntegerValue(value))) {}

ConditionOptions::ConditionOptions(const Dimension& value) : m_preferredAlternate(Alternate(DimensionValue(value))) {}

ConditionOptions::ConditionOptions(const CXString& value) : m_preferredAlternate(Alternate(StringValue(value))) {}

// The wrapper type keeps this apart from the std::int32_t constructor, to which a bare bool would
// be promoted and so be stored as an IntegerValue.
ConditionOptions::ConditionOptions(BooleanAlternate value)
    : m_preferredAlternate(Alternate(BooleanValue(value.value))) {}

// Stores only this treatment. Options that need several settings are put together with operator|,
// as in one object for the treatment and one for the alternate.
ConditionOptions::ConditionOptions(TreatmentOfUnspecifiedEnum treatment) : m_unspecified(Stored(treatment)) {}

ConditionOptions::ConditionOptions(TreatmentOfUnspecifiedInSpecialPagesEnum treatment)
    : m_unspecifiedInSpecialPages(Stored(treatment)) {}

ConditionOptions::ConditionOptions(TreatmentOfUnsupportedFeatureEnum treatment)
    : m_unsupportedFeature(Stored(treatment)) {}

ConditionOptions::ConditionOptions(TreatmentIfOnlyInvolvesUnsupportedValuesEnum treatment)
    : m_onlyUnsupportedValues(Stored(treatment)) {}

ConditionOptions::ConditionOptions(FeatureRelationBehaviorEnum behavior) : m_featureRelation(Stored(behavior)) {}

ConditionOptions::ConditionOptions(TreatmentOfMixedSizeValueEnum treatment) : m_mixedSize(Stored(treatment)) {}

std::unique_ptr<ConditionOptions> ConditionOptions::Clone() const {
    return std::make_unique<ConditionOptions>(*this);
}

// Answers with a static object if the options hold nothing, or nothing but a treatment of the
// unspecified value. OR_VALUE_IS_UNSPECIFIED alone gives the shared instance for it; with an
// alternate beside it the result is null, and the caller has to keep options of its own. An option
// added to the class must be tested here too, or it would be lost in the exchange.
OrvSharedPtr<ConditionOptions> ConditionOptions::FindLasting(const ConditionOptions& options) {
    if (options.m_preferredAlternate || options.m_unspecifiedInSpecialPages || options.m_unsupportedFeature ||
        options.m_onlyUnsupportedValues || options.m_featureRelation || options.m_mixedSize) {
        return nullptr;
    }
    if (options.m_unspecified) {
        return FindLasting(*options.m_unspecified);
    }
    // One object serves all callers and is not owned by the pointer returned, so it must not be
    // altered through that pointer.
    static ConditionOptions none;
    return OrvSharedPtr<ConditionOptions>::NonOwning(&none);
}

// The static options point at static enum values, so neither level has an owner to release it. A
// treatment other than the two listed gives null, just as unsuitable options do in the other
// overload.
OrvSharedPtr<ConditionOptions> ConditionOptions::FindLasting(TreatmentOfUnspecifiedEnum treatment) {
    // Their values are reached without a count, so that threads may share them.
    static TreatmentOfUnspecifiedEnum orUnspecified = OR_VALUE_IS_UNSPECIFIED;
    static TreatmentOfUnspecifiedEnum andNotUnspecified = AND_VALUE_IS_NOT_UNSPECIFIED;
    static ConditionOptions withOr = [] {
        ConditionOptions made;
        made.m_unspecified = OrvSharedPtr<TreatmentOfUnspecifiedEnum>::NonOwning(&orUnspecified);
        return made;
    }();
    static ConditionOptions withAnd = [] {
        ConditionOptions made;
        made.m_unspecified = OrvSharedPtr<TreatmentOfUnspecifiedEnum>::NonOwning(&andNotUnspecified);
        return made;
    }();
    switch (treatment) {
        case OR_VALUE_IS_UNSPECIFIED: return OrvSharedPtr<ConditionOptions>::NonOwning(&withOr);
        case AND_VALUE_IS_NOT_UNSPECIFIED: return OrvSharedPtr<ConditionOptions>::NonOwning(&withAnd);
        default: return nullptr;
    }
}

// An absent option reads as AND_VALUE_IS_NOT_UNSPECIFIED, so a condition excludes the unspecified
// value unless told otherwise. The default is applied on each read and never written back.
ConditionOptions::TreatmentOfUnspecifiedEnum ConditionOptions::GetInterpretedTreatmentOfUnspecified() const noexcept {
    return Interpreted(m_unspecified, AND_VALUE_IS_NOT_UNSPECIFIED);
}

ConditionOptions::TreatmentOfUnspecifiedInSpecialPagesEnum
ConditionOptions::GetInterpretedTreatmentOfUnspecifiedInSpecialPages() const noexcept {
    return Interpreted(m_unspecifiedInSpecialPages, USE_JOB_LEVEL_VALUE);
}

ConditionOptions::TreatmentOfUnsupportedFeatureEnum ConditionOptions::GetInterpretedTreatmentOfUnsupportedFeature()
    const noexcept {
    return Interpreted(m_unsupportedFeature, CONDITION_INVALID_IF_FEATURE_UNSUPPORTED);
}

ConditionOptions::TreatmentIfOnlyInvolvesUnsupportedValuesEnum
ConditionOptions::GetInterpretedTreatmentIfOnlyInvolvesUnsupportedValues() const noexcept {
    return Interpreted(m_onlyUnsupportedValues, CONDITION_INVALID_IF_ALL_VALUES_UNSUPPORTED);
}

ConditionOptions::FeatureRelationBehaviorEnum ConditionOptions::GetInterpretedFeatureRelationBehavior() const noexcept {
    return Interpreted(m_featureRelation, FEATURE_RELATION_SET_LOWEST_PRIORITY_FEATURE);
}

ConditionOptions::TreatmentOfMixedSizeValueEnum ConditionOptions::GetInterpretedTreatmentOfMixedSizeValueEnum()
    const noexcept {
    return Interpreted(m_mixedSize, MIXED_SIZE_VALUE_DEFAULT);
}

// Puts a new value in place instead of writing through the old pointer. That pointer may lead to a
// static value from FindLasting, and writing there would change the treatment for its other
// holders.
void ConditionOptions::SetTreatmentOfUnspecifiedEnum(TreatmentOfUnspecifiedEnum treatment) {
    m_unspecified = Stored(treatment);
}

// For the options merged here the left side wins where both have one: OR_VALUE_IS_UNSPECIFIED |
// AND_VALUE_IS_NOT_UNSPECIFIED keeps the first. What is taken over is cloned or stored anew, so
// the result does not share values with its operands.
ConditionOptions ConditionOptions::operator|(const ConditionOptions& other) const {
    ConditionOptions combined;
    const OrvSharedPtr<const AttributeValue>& alternate =
        m_preferredAlternate ? m_preferredAlternate : other.m_preferredAlternate;
    // The alternate may be absent on both sides, and Clone is called through the pointer, so it
    // has to be checked first.
    if (alternate) {
        combined.m_preferredAlternate = OrvSharedPtr<const AttributeValue>(alternate->Clone());
    }
    combined.m_unspecified = Either(m_unspecified, other.m_unspecified);
    combined.m_unspecifiedInSpecialPages = Either(m_unspecifiedInSpecialPages, other.m_unspecifiedInSpecialPages);
    combined.m_unsupportedFeature = Either(m_unsupportedFeature, other.m_unsupportedFeature);
    combined.m_onlyUnsupportedValues = Either(m_onlyUnsupportedValues, other.m_onlyUnsupportedValues);
    combined.m_featureRelation = Either(m_featureRelation, other.m_featureRelation);
    return combined;
}

// `IsPlain` asks every option: an option added to the class must be asked there too.
constexpr std::size_t kOptionCount = 7;
// The expected size is one pointer plus seven shared pointers. An eighth option breaks the build
// until kOptionCount is raised, which is the moment to extend IsPlain as well.
static_assert(sizeof(ConditionOptions) ==
                  sizeof(void*) + kOptionCount * sizeof(OrvSharedPtr<ConditionOptions::TreatmentOfUnspecifiedEnum>),
              "IsPlain asks every stored option: a member added here must be asked there too.");

// Asks for presence, not for value: options that store only a default, such as
// AND_VALUE_IS_NOT_UNSPECIFIED, are not plain.
bool ConditionOptions::IsPlain() const noexcept {
    return !m_preferredAlternate && !m_unspecified && !m_unspecifiedInSpecialPages && !m_unsupportedFeature &&
           !m_onlyUnsupportedValues && !m_featureRelation && !m_mixedSize;
}

bool ConditionOptions::operator==(const ConditionOptions& other) const {
    if (this == &other) {
        return true;
    }
    if (m_preferredAlternate && other.m_preferredAlternate &&
        !m_preferredAlternate->IsEqual(*other.m_preferredAlternate)) {
        return false;
    }
    return SameOption(m_unspecified, other.m_unspecified) &&
           SameOption(m_unspecifiedInSpecialPages, other.m_unspecifiedInSpecialPages) &&
           SameOption(m_unsupportedFeature, other.m_unsupportedFeature);
}

bool ConditionOptions::operator<(const ConditionOptions& other) const {
    if (this == &other) {
        return false;
    }
    // The alternates are asked in both directions, so the treatments below matter only when
    // neither alternate is less than the other.
    if (AlternateLess(m_preferredAlternate, other.m_preferredAlternate)) {
        return true;
    }
    if (AlternateLess(other.m_preferredAlternate, m_preferredAlternate)) {
        return false;
    }
    // Any of the three treatments being less makes these options less: each is asked in turn.
    return OptionLess(m_unspecified, other.m_unspecified) ||
           OptionLess(m_unspecifiedInSpecialPages, other.m_unspecifiedInSpecialPages) ||
           OptionLess(m_unsupportedFeature, other.m_unsupportedFeature);
}

// Every part ends in ", ", the last one included: a lone OR_VALUE_IS_UNSPECIFIED gives "Opts:
// OR_VALUE_IS_UNSPECIFIED, ". The prefix is added only when some part was written.
CXString ConditionOptions::GetDumpDisplayString(bool verbose) const {
    CXString parts;
    if (m_preferredAlternate) {
        parts += L"Alt: " + m_preferredAlternate->GetDumpDisplayString(verbose) + L", ";
    }
    AppendName(parts, m_unspecified);
    AppendName(parts, m_unspecifiedInSpecialPages);
    AppendName(parts, m_unsupportedFeature);
    AppendName(parts, m_onlyUnsupportedValues);
    AppendName(parts, m_featureRelation);
    return parts.IsEmpty() ? parts : L"Opts: " + parts;
}

// AppendName picks among these overloads by the type of the enum, so a new option type needs an
// overload of its own to be printed that way. A value outside the enumeration gives empty text,
// which AppendName drops together with its separator.
CXString ConditionOptions::GetDebugDisplayString(TreatmentOfUnspecifiedEnum treatment) {
    switch (treatment) {
        case OR_VALUE_IS_UNSPECIFIED: return L"OR_VALUE_IS_UNSPECIFIED";
        case AND_VALUE_IS_NOT_UNSPECIFIED: return L"AND_VALUE_IS_NOT_UNSPECIFIED";
    }
    return {};
}

CXString ConditionOptions::GetDebugDisplayString(TreatmentOfUnspecifiedInSpecialPagesEnum treatment) {
    switch (treatment) {
        case USE_JOB_LEVEL_VALUE: return L"USE_JOB_LEVEL_VALUE";
        case USE_UNSPECIFIED: return L"USE_UNSPECIFIED";
    }
    return {};
}

// The switch has no default case, so a compiler that checks enum switches can point out an
// enumerator without a name.
CXString ConditionOptions::GetDebugDisplayString(TreatmentOfUnsupportedFeatureEnum treatment) {
    switch (treatment) {
        case CONDITION_INVALID_IF_FEATURE_UNSUPPORTED: return L"CONDITION_INVALID_IF_FEATURE_UNSUPPORTED";
        case CONDITION_TRUE_IF_FEATURE_UNSUPPORTED: return L"CONDITION_TRUE_IF_FEATURE_UNSUPPORTED";
        case CONDITION_FALSE_IF_FEATURE_UNSUPPORTED: return L"CONDITION_FALSE_IF_FEATURE_UNSUPPORTED";
    }
    return {};
}

CXString ConditionOptions::GetDebugDisplayString(TreatmentIfOnlyInvolvesUnsupportedValuesEnum treatment) {
    switch (treatment) {
        case CONDITION_INVALID_IF_ALL_VALUES_UNSUPPORTED: return L"CONDITION_INVALID_IF_ALL_VALUES_UNSUPPORTED";
        case CONDITION_TRUE_IF_ALL_VALUES_UNSUPPORTED: return L"CONDITION_TRUE_IF_ALL_VALUES_UNSUPPORTED";
        case CONDITION_FALSE_IF_ALL_VALUES_UNSUPPORTED: return L"CONDITION_FALSE_IF_ALL_VALUES_UNSUPPORTED";
    }
    return {};
}

// The trailing return is reached only by a value cast from outside the three enumerators, and
// keeps the function defined for it.
CXString ConditionOptions::GetDebugDisplayString(FeatureRelationBehaviorEnum behavior) {
    switch (behavior) {
        case FEATURE_RELATION_SET_LOWEST_PRIORITY_FEATURE: return L"FEATURE_RELATION_SET_LOWEST_PRIORITY_FEATURE";
        case FEATURE_RELATION_PREFER_SET_LEFT_FEATURE: return L"FEATURE_RELATION_PREFER_SET_LEFT_FEATURE";
        case FEATURE_RELATION_ONLY_SET_LEFT_FEATURE: return L"FEATURE_RELATION_ONLY_SET_LEFT_FEATURE";
    }
    return {};
}

}  // namespace orvane
