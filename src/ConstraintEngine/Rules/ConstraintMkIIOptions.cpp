/*
 * Combines, compares and describes sets of optional constraint settings, in which an absent field
 * means "not chosen". The fallbacks for the disable behaviour and the priority are worked out on
 * reading and not stored, so `|` can still tell a chosen value from a missing one. Comparison and
 * combination go field by field through the helpers at the top, and the dump texts go through
 * `OptionText` with a naming function for the field's type. `Hold` hands out one of a few shared
 * objects where it can and a clone otherwise. A new field needs a place in `FindLasting`, `|`,
 * `==` and `<`, or it is silently ignored there.
 */
#include "orvane/ConstraintEngine/Rules/ConstraintMkIIOptions.h"

#include <memory>

#include "orvane/Support/Formatter.h"

namespace orvane {

namespace {

// Two absent options are the same, and an absent one differs from any present one, even from one
// that holds the default value.
template <typename Value>
bool SameOption(const std::optional<Value>& a, const std::optional<Value>& b) {
    return a == b;
}

/// A field present on this side must be present on the other and less there; one absent here asks nothing.
template <typename Value>
bool AllowsLess(const std::optional<Value>& mine, const std::optional<Value>& theirs) {
    // With 5 here, 9 there passes, while 5 there or nothing there fails. With nothing here, the
    // other side is not looked at.
    return !mine || (theirs && *mine < *theirs);
}

/// The message requests, which the host orders. An absent request sorts before a present one; two absent ones tie.
bool RequestLess(const OrvSharedPtr<IConstraintMsgRequest>& mine, const OrvSharedPtr<IConstraintMsgRequest>& theirs) {
    // The other request is tested first because it is dereferenced in the call; when this one is
    // absent, the call is skipped and the answer is true.
    return theirs && (!mine || mine->IsLessThan(*theirs));
}

// Merges one field for `operator|`: the right-hand value if there is one, else the left-hand one.
// The result is absent only when both are.
template <typename Value>
std::optional<Value> OtherWins(const std::optional<Value>& mine, const std::optional<Value>& theirs) {
    return theirs ? theirs : mine;
}

/// The present value's name; when absent, nothing, or with `verbose` the default's name after a star.
template <typename Value, typename Names>
CXString OptionText(const std::optional<Value>& option, bool verbose, const wchar_t* absent, Names names) {
    // The naming function runs only for a present value, so it never has to deal with an absent
    // one.
    if (option) {
        return names(*option);
    }
    return verbose ? CXString(absent) : CXString();
}

// The `NameOf` overloads are told apart by the enum type of their argument, which is how `kNameOf`
// reaches the right one. They have no default label, so a compiler can warn about an enumerator
// without a case; a value outside the enumerators falls through to the empty text.
CXString NameOf(ConstraintMkIIOptions::ConstraintType type) {
    switch (type) {
        case ConstraintMkIIOptions::CT_INTERATTRIBUTE_RESTRICTION: return L"CT_INTERATTRIBUTE_RESTRICTION";
        case ConstraintMkIIOptions::CT_INTERATTRIBUTE_PREFERENCE: return L"CT_INTERATTRIBUTE_PREFERENCE";
        case ConstraintMkIIOptions::CT_INTERATTRIBUTE_DEFAULT_RESTRICTION:
            return L"CT_INTERATTRIBUTE_DEFAULT_RESTRICTION";
        case ConstraintMkIIOptions::CT_INTERATTRIBUTE_SYNCHRONIZATION: return L"CT_INTERATTRIBUTE_SYNCHRONIZATION";
    }
    return {};
}

CXString NameOf(ConstraintMkIIOptions::DisableBehaviorEnum behavior) {
    switch (behavior) {
        case ConstraintMkIIOptions::DBE_DISABLE_VALUES_ONLY: return L"DBE_DISABLE_VALUES_ONLY";
        case ConstraintMkIIOptions::DBE_DISABLE_CONTROLS: return L"DBE_DISABLE_CONTROLS";
        case ConstraintMkIIOptions::DBE_DISABLE_CONTROLS_AND_HIDE: return L"DBE_DISABLE_CONTROLS_AND_HIDE";
        case ConstraintMkIIOptions::DBE_DISABLE_CONTROLS_AND_CLEAR: return L"DBE_DISABLE_CONTROLS_AND_CLEAR";
        case ConstraintMkIIOptions::DBE_DISABLE_NOTHING: return L"DBE_DISABLE_NOTHING";
    }
    return {};
}

CXString NameOf(ConstraintMkIIOptions::AllowOrPreventCapabilityRemovalEnum removal) {
    switch (removal) {
        case ConstraintMkIIOptions::CRE_ALLOW_CAPABILITY_REMOVAL: return L"CRE_ALLOW_CAPABILITY_REMOVAL";
        case ConstraintMkIIOptions::CRE_PREVENT_CAPABILITY_REMOVAL: return L"CRE_PREVENT_CAPABILITY_REMOVAL";
    }
    return {};
}

CXString NameOf(ConstraintMkIIOptions::DisableBasedOnFeaturePriorityEnum disable) {
    switch (disable) {
        case ConstraintMkIIOptions::DFP_DISABLE_IF_LOWER_FEATURE_PRIORITY:
            return L"DFP_DISABLE_IF_LOWER_FEATURE_PRIORITY";
        case ConstraintMkIIOptions::DFP_DISABLE_REGARDLESS_OF_FEATURE_PRIORITY:
            return L"DFP_DISABLE_REGARDLESS_OF_FEATURE_PRIORITY";
    }
    return {};
}

CXString NameOf(ConstraintMkIIOptions::AllowOrPreventRollbackEnum rollback) {
    switch (rollback) {
        case ConstraintMkIIOptions::RB_ALLOW_ROLLBACK: return L"RB_ALLOW_ROLLBACK";
        case ConstraintMkIIOptions::RB_PREVENT_ROLLBACK: return L"RB_PREVENT_ROLLBACK";
    }
    return {};
}

CXString NameOf(ConstraintMkIIOptions::IsCBRConstraintEnum cbr) {
    switch (cbr) {
        case ConstraintMkIIOptions::CBR_FALSE: return L"CBR_FALSE";
        case ConstraintMkIIOptions::CBR_TRUE: return L"CBR_TRUE";
    }
    return {};
}

CXString NameOf(ConstraintMkIIOptions::ConstraintDebugEnum debug) {
    switch (debug) {
        case ConstraintMkIIOptions::CDBG_CONSTRAINT_DEBUG_NONE: return L"CDBG_CONSTRAINT_DEBUG_NONE";
        case ConstraintMkIIOptions::CDBG_CONSTRAINT_DEBUG_USE_1ST_GEN_ENGINE:
            return L"CDBG_CONSTRAINT_DEBUG_USE_1ST_GEN_ENGINE";
        case ConstraintMkIIOptions::CDBG_CONSTRAINT_DEBUG_TEST: return L"CDBG_CONSTRAINT_DEBUG_TEST";
    }
    return {};
}

// The info button's message is a plain number without enumerators, so its text is built: an id of
// 12 gives "InfoBtnMsgResId: 12".
CXString InfoButtonText(std::uint32_t id) {
    return InternalOrvaneCP::formatToCXString("InfoBtnMsgResId: %u", id);
}

// Adapts the display function, which is given the priority as a plain 32-bit number, to the
// one-argument form that `OptionText` calls.
CXString PriorityText(ObserverPriorityEnum priority) {
    return GetPriorityDebugDisplayString(static_cast<std::uint32_t>(priority));
}

// An overloaded name cannot be passed as a template argument, so this lambda stands in for the
// whole set and picks the overload once the value's type is known. An overload of `NameOf` must be
// declared above this line to be found.
constexpr auto kNameOf = [](auto value) { return NameOf(value); };

}  // namespace

// A synchronisation gets its behaviour and rollback as present values, not as fallbacks. They
// therefore count in comparisons and dumps, and win when it stands on the right of `|`: options
// with `RB_ALLOW_ROLLBACK` combined with a fresh synchronisation end up with
// `RB_PREVENT_ROLLBACK`.
ConstraintMkIIOptions::ConstraintMkIIOptions(ConstraintType type) : m_type(type) {
    if (type == CT_INTERATTRIBUTE_SYNCHRONIZATION) {
        m_disableBehavior = DBE_DISABLE_NOTHING;
        m_rollback = RB_PREVENT_ROLLBACK;
    }
}

ConstraintMkIIOptions::DisableBehaviorEnum ConstraintMkIIOptions::GetDisableBehaviorEnum() const noexcept {
    if (m_disableBehavior) {
        return *m_disableBehavior;
    }
    // The fallback depends on the type at the time of the call and leaves the field absent, so a
    // later change of type by combination changes the answer too.
    return IsRestrictionOrDefaultRestriction() ? DBE_DISABLE_VALUES_ONLY : DBE_DISABLE_NOTHING;
}

// A priority that was set wins over the one that follows from the type.
ObserverPriorityEnum ConstraintMkIIOptions::GetPriority() const noexcept {
    return m_priority.value_or(GetDefaultPriority(m_type));
}

ObserverPriorityEnum ConstraintMkIIOptions::GetDefaultPriority(std::optional<ConstraintType> type) noexcept {
    // An absent type counts as a restriction. That has no case of its own, so both end in the
    // default branch with `OBSERVER_PRIORITY_CONSTRAINTS`.
    switch (type.value_or(CT_INTERATTRIBUTE_RESTRICTION)) {
        case CT_INTERATTRIBUTE_PREFERENCE: return OBSERVER_PRIORITY_CONSTRAINTS_INTERATTRIBUTE_PREFERENCES;
        case CT_INTERATTRIBUTE_SYNCHRONIZATION: return OBSERVER_PRIORITY_FEATURE_SYNC;
        case CT_INTERATTRIBUTE_DEFAULT_RESTRICTION: return OBSERVER_PRIORITY_CONSTRAINTS_DEFAULT_RESTRICTION;
        default: return OBSERVER_PRIORITY_CONSTRAINTS;
    }
}

OrvSharedPtr<ConstraintMkIIOptions> ConstraintMkIIOptions::Clone() const {
    return MakeShared<ConstraintMkIIOptions>(*this);
}

// Finds a shared object equal to `options`, or returns null when none of them fits. The objects
// are static and the pointer does not own them, so it costs no allocation and stays valid after
// `options` is gone; in return, a change made through it would reach every holder.
OrvSharedPtr<ConstraintMkIIOptions> ConstraintMkIIOptions::FindLasting(const ConstraintMkIIOptions& options) {
    // The shared objects differ only in their type, so any other field that is set rules them out.
    // A synchronisation made by the constructor already leaves here, as it carries a behaviour and
    // a rollback.
    if (options.m_disableBehavior || options.m_capabilityRemoval || options.m_disableByPriority || options.m_rollback ||
        options.m_cbr || options.m_debug || options.m_infoButtonMessageId || options.m_messageRequest ||
        options.m_priority) {
        return nullptr;
    }
    static ConstraintMkIIOptions none;
    static ConstraintMkIIOptions restriction(CT_INTERATTRIBUTE_RESTRICTION);
    static ConstraintMkIIOptions preference(CT_INTERATTRIBUTE_PREFERENCE);
    static ConstraintMkIIOptions defaultRestriction(CT_INTERATTRIBUTE_DEFAULT_RESTRICTION);
    ConstraintMkIIOptions* lasting = &none;
    if (options.m_type) {
        switch (*options.m_type) {
            case CT_INTERATTRIBUTE_RESTRICTION: lasting = &restriction; break;
            case CT_INTERATTRIBUTE_PREFERENCE: lasting = &preference; break;
            case CT_INTERATTRIBUTE_DEFAULT_RESTRICTION: lasting = &defaultRestriction; break;
            // A synchronisation holds more than its type.
            default: return nullptr;
        }
    }
    return OrvSharedPtr<ConstraintMkIIOptions>::NonOwning(lasting);
}

// The result does not depend on the lifetime of `options`: it is either a lasting object or a copy
// made here.
OrvSharedPtr<ConstraintMkIIOptions> ConstraintMkIIOptions::Hold(const ConstraintMkIIOptions& options) {
    OrvSharedPtr<ConstraintMkIIOptions> lasting = FindLasting(options);
    return lasting ? lasting : options.Clone();
}

ConstraintMkIIOptions ConstraintMkIIOptions::operator|(const ConstraintMkIIOptions& other) const {
    // Starts from empty options rather than from the type's constructor, so a combined
    // synchronisation has only the values that one of the two sides brought along.
    ConstraintMkIIOptions combined;
    combined.m_type = OtherWins(m_type, other.m_type);
    combined.m_disableBehavior = OtherWins(m_disableBehavior, other.m_disableBehavior);
    combined.m_capabilityRemoval = OtherWins(m_capabilityRemoval, other.m_capabilityRemoval);
    combined.m_disableByPriority = OtherWins(m_disableByPriority, other.m_disableByPriority);
    combined.m_rollback = OtherWins(m_rollback, other.m_rollback);
    combined.m_cbr = OtherWins(m_cbr, other.m_cbr);
    combined.m_debug = OtherWins(m_debug, other.m_debug);
    combined.m_infoButtonMessageId = OtherWins(m_infoButtonMessageId, other.m_infoButtonMessageId);
    // The request is a shared pointer, not an optional, so the same rule is written out; the
    // combined options refer to the same request object as the side it came from.
    combined.m_messageRequest = other.m_messageRequest ? other.m_messageRequest : m_messageRequest;
    combined.m_priority = OtherWins(m_priority, other.m_priority);
    // Combined options of any type but a restriction disable nothing, whatever either side asked for.
    if (combined.m_type && *combined.m_type != CT_INTERATTRIBUTE_RESTRICTION && combined.m_disableBehavior &&
        *combined.m_disableBehavior != DBE_DISABLE_NOTHING) {
        // A restriction with `DBE_DISABLE_CONTROLS` combined with a bare preference becomes a
        // preference with `DBE_DISABLE_NOTHING`. Default restrictions are treated the same way. An
        // absent behaviour stays absent, and so does a type, in which case the behaviour is kept
        // as asked.
        combined.m_disableBehavior = DBE_DISABLE_NOTHING;
    }
    return combined;
}

bool ConstraintMkIIOptions::operator==(const ConstraintMkIIOptions& other) const {
    if (this == &other) {
        return true;
    }
    // Two present requests are compared by the host's `IsEqual`, not by address; otherwise they
    // match only if both are absent.
    const bool sameRequest = m_messageRequest && other.m_messageRequest
                                 ? m_messageRequest->IsEqual(*other.m_messageRequest)
                                 : !m_messageRequest && !other.m_messageRequest;
    return SameOption(m_type, other.m_type) && SameOption(m_disableBehavior, other.m_disableBehavior) &&
           SameOption(m_capabilityRemoval, other.m_capabilityRemoval) &&
           SameOption(m_disableByPriority, other.m_disableByPriority) && SameOption(m_rollback, other.m_rollback) &&
           SameOption(m_cbr, other.m_cbr) && SameOption(m_debug, other.m_debug) &&
           SameOption(m_infoButtonMessageId, other.m_infoButtonMessageId) && SameOption(m_priority, other.m_priority) &&
           sameRequest;
}

// This is no lexicographic order in which the first difference decides: every condition has to
// hold at once. One field that is present and equal on both sides is enough to make the answer
// false, however the others compare.
bool ConstraintMkIIOptions::operator<(const ConstraintMkIIOptions& other) const {
    if (this == &other) {
        return false;
    }
    const bool fieldsAllowLess =
        AllowsLess(m_type, other.m_type) && AllowsLess(m_disableBehavior, other.m_disableBehavior) &&
        AllowsLess(m_capabilityRemoval, other.m_capabilityRemoval) &&
        AllowsLess(m_disableByPriority, other.m_disableByPriority) && AllowsLess(m_rollback, other.m_rollback) &&
        AllowsLess(m_cbr, other.m_cbr) && AllowsLess(m_debug, other.m_debug) &&
        AllowsLess(m_infoButtonMessageId, other.m_infoButtonMessageId);
    // The fields alone do not decide; the other side must also carry a request that sorts after
    // this one's.
    if (!fieldsAllowLess || !RequestLess(m_messageRequest, other.m_messageRequest)) {
        return false;
    }
    // The priority follows the rule of `AllowsLess`: absent here it asks nothing, present here it
    // must be present and greater there.
    if (!m_priority) {
        return true;
    }
    return other.m_priority && *m_priority < *other.m_priority;
}

CXString ConstraintMkIIOptions::GetConstraintTypeDumpDisplayString(bool verbose) const {
    return OptionText(m_type, verbose, L"*CT_INTERATTRIBUTE_RESTRICTION", kNameOf);
}

CXString ConstraintMkIIOptions::GetDisableBehaviorDumpDisplayString(bool verbose) const {
    return OptionText(m_disableBehavior, verbose, L"*DBE_DISABLE_VALUES_ONLY", kNameOf);
}

CXString ConstraintMkIIOptions::GetAllowOrPreventCapabilityRemovalDumpDisplayString(bool verbose) const {
    return OptionText(m_capabilityRemoval, verbose, L"*CRE_ALLOW_CAPABILITY_REMOVAL", kNameOf);
}

CXString ConstraintMkIIOptions::GetDisableBasedOnFeaturePriorityDumpDisplayString(bool verbose) const {
    return OptionText(m_disableByPriority, verbose, L"*DFP_DISABLE_IF_LOWER_FEATURE_PRIORITY", kNameOf);
}

CXString ConstraintMkIIOptions::GetAllowOrPreventRollbackDumpDisplayString(bool verbose) const {
    return OptionText(m_rollback, verbose, L"*RB_ALLOW_ROLLBACK", kNameOf);
}

CXString ConstraintMkIIOptions::GetIsCbrConstraintDumpDisplayString(bool verbose) const {
    return OptionText(m_cbr, verbose, L"*CBR_FALSE", kNameOf);
}

CXString ConstraintMkIIOptions::GetConstraintDebugDumpDisplayString(bool verbose) const {
    return OptionText(m_debug, verbose, L"*CDBG_CONSTRAINT_DEBUG_NONE", kNameOf);
}

CXString ConstraintMkIIOptions::GetConstrInfoBtnMsgResIdDumpDisplayString(bool verbose) const {
    return OptionText(m_infoButtonMessageId, verbose, L"InfoBtnMsgResId: 0", InfoButtonText);
}

CXString ConstraintMkIIOptions::GetPriorityDumpDisplayString(bool verbose) const {
    return OptionText(m_priority, verbose, L"*OBSERVER_PRIORITY_CONSTRAINTS", PriorityText);
}

// Gives the present options in a fixed order, each followed by a comma and a blank, the last one
// included. A synchronisation with nothing further set gives "CT_INTERATTRIBUTE_SYNCHRONIZATION,
// DBE_DISABLE_NOTHING, RB_PREVENT_ROLLBACK, ".
CXString ConstraintMkIIOptions::GetDumpDisplayString(bool /*verbose*/) const {
    // Absent options give empty texts and add nothing; the message request is the host's and is not shown.
    CXString text;
    // Presence is passed separately from the text, so a present value without a name still leaves
    // its separator in the dump.
    const auto append = [&text](bool present, const CXString& name) {
        if (present) {
            text += name + L", ";
        }
    };
    append(m_type.has_value(), GetConstraintTypeDumpDisplayString(false));
    append(m_disableBehavior.has_value(), GetDisableBehaviorDumpDisplayString(false));
    append(m_capabilityRemoval.has_value(), GetAllowOrPreventCapabilityRemovalDumpDisplayString(false));
    append(m_disableByPriority.has_value(), GetDisableBasedOnFeaturePriorityDumpDisplayString(false));
    append(m_rollback.has_value(), GetAllowOrPreventRollbackDumpDisplayString(false));
    append(m_cbr.has_value(), GetIsCbrConstraintDumpDisplayString(false));
    append(m_debug.has_value(), GetConstraintDebugDumpDisplayString(false));
    append(m_infoButtonMessageId.has_value(), GetConstrInfoBtnMsgResIdDumpDisplayString(false));
    append(m_priority.has_value(), GetPriorityDumpDisplayString(false));
    return text;
}

}  // namespace orvane
