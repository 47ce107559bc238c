// Comparing paths with wildcards, without their items, and by prefix.

#include "orvane/Identifiers/SettingIdentifier.h"

namespace orvane {
namespace {

/// One side of a wildcard comparison. Its steps are each element's feature and then its item, if it names one.
class Side {
public:
    Side(const SettingIdentifier& path, bool honoursWildcards)
        : m_remaining(path.GetElements()), m_type(path.GetCapabilityType()), m_honoursWildcards(honoursWildcards) {}

    bool IsAtEnd() const { return m_remaining.empty(); }
    /// True from a wildcard until the step after it has found its match.
    bool IsWildcardOpen() const { return m_isWildcardOpen; }

    void Advance() {
        m_isAtItem = !m_isAtItem && Current().HasItem();
        if (!m_isAtItem) {
            m_remaining = m_remaining.subspan(1);
        }
    }

    /// Steps over a wildcard; false when the current step is none.
    bool TryToOpenWildcard() {
        if (!IsAtWildcard()) {
            return false;
        }
        m_isWildcardOpen = true;
        Advance();
        return true;
    }

    /// Steps over the current steps of both sides, if they match.
    bool TryToMatch(Side& other) {
        if (!Matches(other)) {
            return false;
        }
        Advance();
        other.Advance();
        return true;
    }

    /// Lets the open wildcard take the other side's steps up to its first match or wildcard; false when there is none.
    bool TryToCloseWildcard(Side& other) {
        m_isWildcardOpen = false;
        for (; !other.IsAtEnd(); other.Advance()) {
            if (other.TryToOpenWildcard() || TryToMatch(other)) {
                return true;
            }
        }
        return false;
    }

    /// True when nothing but wildcards remains.
    bool TryToFinish() {
        while (!IsAtEnd() && IsAtWildcard()) {
            Advance();
        }
        return IsAtEnd();
    }

private:
    const SettingPathElement& Current() const { return m_remaining.front(); }
    bool IsAtLeaf() const { return m_remaining.size() == 1; }

    bool IsAtWildcard() const {
        const bool namesOneCapability = IsAtLeaf() && m_type != CAPTYPE_NO_MORE_ENUMS && m_type != CAPTYPE_ANY;
        return m_honoursWildcards && !m_isAtItem && Current().feature == FEAT_ANY && !namesOneCapability;
    }

    bool Matches(const Side& other) const {
        if (m_isAtItem || other.m_isAtItem) {
            return m_isAtItem == other.m_isAtItem && Current().itemIndex == other.Current().itemIndex;
        }
        const bool typeMatters = IsAtLeaf() || other.IsAtLeaf();
        return Current().feature == other.Current().feature && (!typeMatters || m_type == other.m_type);
    }

    std::span<const SettingPathElement> m_remaining;
    CapabilityTypeEnum m_type;
    bool m_honoursWildcards;
    bool m_isAtItem = false;
    bool m_isWildcardOpen = false;
};

bool TryToStep(Side& left, Side& right) {
    if (left.TryToOpenWildcard() || right.TryToOpenWildcard()) {
        return true;
    }
    if (left.IsWildcardOpen()) {
        return left.TryToCloseWildcard(right);
    }
    return right.IsWildcardOpen() ? right.TryToCloseWildcard(left) : left.TryToMatch(right);
}

bool Match(Side left, Side right) {
    while (!left.IsAtEnd() && !right.IsAtEnd()) {
        if (!TryToStep(left, right)) {
            return false;
        }
    }
    return left.IsAtEnd() ? left.IsWildcardOpen() || right.TryToFinish() : right.IsWildcardOpen() || left.TryToFinish();
}

/// True when the first steps of both paths are features, other than the wildcard on the right, that differ.
bool DifferFromTheStart(const SettingIdentifier& left, const SettingIdentifier& right) {
    if (left.IsFeatJob() || right.IsFeatJob()) {
        return false;
    }
    const tagFeatureEnum first = right.GetElements().front().feature;
    return first != FEAT_ANY && first != left.GetElements().front().feature;
}

}  // namespace

bool SettingIdentifier::IsEqualWithWildcards(const SettingIdentifier& other) const noexcept {
    return Match(Side(*this, /*honoursWildcards=*/true), Side(other, /*honoursWildcards=*/true));
}

bool SettingIdentifier::IsEqualWithWildcardsOnlyOnRight(const SettingIdentifier& other) const noexcept {
    // Every change is tried against each observer's pattern, and most differ from it in the first feature already.
    if (DifferFromTheStart(*this, other)) {
        return false;
    }
    return Match(Side(*this, /*honoursWildcards=*/false), Side(other, /*honoursWildcards=*/true));
}

bool SettingIdentifier::IsEqualIgnoringListOfValuesItemIds(const SettingIdentifier& other) const noexcept {
    return m_capabilityType == other.m_capabilityType &&
           std::ranges::equal(GetElements(), other.GetElements(), {}, &Element::feature, &Element::feature);
}

bool SettingIdentifier::StartsWith(const SettingIdentifier& prefix) const noexcept {
    if (prefix.IsFeatJob()) {
        return true;
    }
    const std::size_t leafPosition = prefix.GetSize() - 1;
    if (GetSize() <= leafPosition || !std::ranges::equal(GetElements().first(leafPosition), prefix.GetParents())) {
        return false;
    }
    const Element wanted = prefix.GetLeaf();
    const Element found = GetElements()[leafPosition];
    if (wanted.HasItem() ? found != wanted : found.feature != wanted.feature) {
        return false;
    }
    return GetSize() > prefix.GetSize() ? prefix.IsFeatureIdentifier() : m_capabilityType == prefix.m_capabilityType;
}

bool SettingIdentifier::GetIndexIfOneExistsAfterThis(const SettingIdentifier& list,
                                                     std::uint32_t& index) const noexcept {
    if (list.IsFeatJob() || list.IsLeafAListOfValuesItemId() || !StartsWith(list)) {
        return false;
    }
    const Element element = GetElements()[list.GetSize() - 1];
    if (element.HasItem()) {
        index = element.GetItemIndex();
    }
    return element.HasItem();
}

}  // namespace orvane
