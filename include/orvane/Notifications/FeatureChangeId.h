#pragma once

#include <compare>
#include <cstdint>

#include "orvane/Platform/CXString.h"
#include "orvane/Platform/Export.h"

namespace orvane {
inline namespace DataModelIds {

/// What has happened to a setting.
enum FeatureChangeEnum : std::int32_t {
    FEAT_CHANGE_ANY = 22001,  ///< The wildcard for every kind.
    FEAT_CHANGE_STATE_CHANGED,
    FEAT_CHANGE_VALUE_CHANGED,
    FEAT_CHANGE_OPTIONS_STATE_CHANGED,
    FEAT_CHANGE_UNSPECIFIED_STATE_CHANGED,
    FEAT_CHANGE_FEATURE_IMPORTED,
    FEAT_CHANGE_SUPPORTED_CHANGED,
    FEAT_CHANGE_REQUIRED_CHANGED,
    FEAT_CHANGE_USER_DEFINABLE_CHANGED,
    FEAT_CHANGE_SUPPORTED_FEATURES_CHANGED,
    FEAT_CHANGE_REQUIRED_FEATURES_CHANGED,
    FEAT_CHANGE_USER_DEFINABLE_FEATURES_CHANGED,
    FEAT_CHANGE_ANY_BUT_PARENT_SPECIFIED_OR_CREATED,  ///< The wildcard for every kind but the next.
    FEAT_CHANGE_PARENT_SPECIFIED_OR_CREATED,
    FEAT_CHANGE_NO_MORE_FEAT_CHANGES,  ///< The end marker.
};

}  // namespace DataModelIds

/// Names one kind of change, or a wildcard for several.
class ORVANE_API FeatureChangeId {
public:
    constexpr FeatureChangeId(FeatureChangeEnum change = FEAT_CHANGE_ANY) noexcept : m_change(change) {}

    constexpr FeatureChangeEnum GetFeatureChangeEnum() const noexcept { return m_change; }

    constexpr bool IsWildcard() const noexcept {
        return m_change == FEAT_CHANGE_ANY || m_change == FEAT_CHANGE_ANY_BUT_PARENT_SPECIFIED_OR_CREATED;
    }
    constexpr bool HasParent() const noexcept { return !IsWildcard(); }
    constexpr FeatureChangeId GetParent() const noexcept { return FEAT_CHANGE_ANY; }

    friend constexpr auto operator<=>(const FeatureChangeId&, const FeatureChangeId&) = default;
    constexpr bool IsEqualWithWildcards(const FeatureChangeId& other) const noexcept {
        return IsEqualWithWildcardsOnlyOnRight(other) || other.IsEqualWithWildcardsOnlyOnRight(*this);
    }
    constexpr bool IsEqualWithWildcardsOnlyOnRight(const FeatureChangeId& other) const noexcept {
        if (other.m_change == FEAT_CHANGE_ANY_BUT_PARENT_SPECIFIED_OR_CREATED) {
            return m_change != FEAT_CHANGE_PARENT_SPECIFIED_OR_CREATED;
        }
        return m_change == other.m_change || other.m_change == FEAT_CHANGE_ANY;
    }

    /// The enumerator's name, or "UNKNOWN!".
    static CXString GetDebugDisplayString(FeatureChangeEnum change);
    /// The name when brief, else "FeatureChangeId=22003".
    CXString GetDumpDisplayString(bool brief) const;

private:
    FeatureChangeEnum m_change;
};

}  // namespace orvane
