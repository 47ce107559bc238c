/// The contents of the simple kinds' values as the feature states compare them, and the outcome of a walk over
/// candidates.
#pragma once

#include <type_traits>

#include "orvane/Attributes/AttributeValue.h"
#include "orvane/ConstraintEngine/FeatureState/ValueBaseFeatureInfo.h"
#include "orvane/Platform/ByteBuffer.h"
#include "orvane/Platform/CXString.h"
#include "orvane/Platform/UtcTime.h"

namespace orvane::feature_state {

/// What a feature without a value, or an operand without contents, counts as: the contents of a value built empty.
template <typename Content>
const Content& NoContent() {
    static const Content none{};
    return none;
}

inline bool IsSameContent(bool a, bool b) noexcept {
    return a == b;
}
/// The same length and the same bytes.
inline bool IsSameContent(const ByteBuffer& a, const ByteBuffer& b) noexcept {
    return a.View() == b.View();
}
inline bool IsSameContent(const UtcTime& a, const UtcTime& b) noexcept {
    return a == b;
}
/// Exactly as the text comparison orders them: no case folding, no trimming.
inline bool IsSameContent(const CXString& a, const CXString& b) noexcept {
    return a.Compare(b) == 0;
}

/// The contents of a value of the class, specified or not; `NoContent` for no value or a value of another kind. A
/// moment built empty is the present one, so a date-time without contents is read anew each time, by value.
template <typename ValueClass>
decltype(auto) ContentOf(const AttributeValue* value) {
    const ValueClass* typed = value != nullptr ? value->As<ValueClass>() : nullptr;
    using Content = std::remove_cvref_t<decltype(typed->GetValue())>;
    if constexpr (std::is_same_v<Content, UtcTime>) {
        return typed != nullptr ? typed->GetValue() : UtcTime();
    } else {
        return typed != nullptr ? typed->GetValue() : NoContent<Content>();
    }
}

/// The answer of a walk over candidates: accepted, else the kind of the best blocked candidate kept, else failed.
inline CandidateTestEnum SummarizeCandidates(CandidateTestEnum result, const ValueBaseFeatureInfo::BestBlocked& best) {
    if (result == CANDIDATE_ACCEPTED) {
        return CANDIDATE_ACCEPTED;
    }
    if (best.defaultRestrictedCandidate) {
        return CANDIDATE_BLOCKED_BY_DEFAULT_RESTRICTION;
    }
    return best.restrictedCandidate ? CANDIDATE_BLOCKED_BY_RESTRICTION : CANDIDATE_FAILS_COMPARISON;
}

}  // namespace orvane::feature_state
