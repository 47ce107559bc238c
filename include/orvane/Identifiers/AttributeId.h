#pragma once

#include <cstdint>
#include <memory>

#include "orvane/Platform/CXString.h"
#include "orvane/Platform/Export.h"
#include "orvane/Support/OrvSharedPtr.h"
#include "orvane/Support/OrvUniquePtr.h"

namespace orvane {

class ListOfValuesItemId;

/// Names one node of a settings tree or one step of a setting path.
///
/// Identifiers of different kinds are never equal, with or without wildcards. They order by kind first (features,
/// capabilities, list items, values) and then by their own key.
class ORVANE_API AttributeId {
public:
    enum class AttributeIdEnum : std::int32_t { kFeature = 1, kCapability, kListItem, kValue };

    virtual ~AttributeId() = default;

    AttributeIdEnum GetAttributeIdType() const noexcept { return m_kind; }

    /// This identifier as the concrete class `Id`, or null when it is of another kind.
    template <typename Id>
    const Id* As() const noexcept {
        return m_kind == Id::kKind ? static_cast<const Id*>(this) : nullptr;
    }

    /// True when the identifier's number lies beyond the public built-in ones.
    virtual bool IsDynamicallyGeneratedAttributeId() const noexcept = 0;
    virtual bool IsWildcard() const noexcept = 0;
    /// True when any part of the identifier is a wildcard.
    virtual bool ContainsWildcard() const noexcept { return IsWildcard(); }

    virtual bool IsEqual(const AttributeId& other) const noexcept = 0;
    virtual bool IsEqualWithWildcards(const AttributeId& other) const noexcept = 0;
    /// Only the wildcards of `other` count; this identifier's own are plain numbers.
    virtual bool IsEqualWithWildcardsOnlyOnRight(const AttributeId& other) const noexcept = 0;
    virtual bool LessThan(const AttributeId& other) const noexcept = 0;

    /// The term that this identifier adds to the checksum of a setting path.
    virtual std::uint32_t GetValueForChecksum() const noexcept = 0;
    /// The keyword under which documents write the identifier.
    virtual CXString GetAsSemtraString() const = 0;

    virtual std::unique_ptr<AttributeId> Clone() const = 0;
    /// A copy for shared owners. An identifier that values copy often comes in one block with its count.
    virtual OrvSharedPtr<const AttributeId> CloneShared() const { return OrvSharedPtr<const AttributeId>(Clone()); }
    /// A copy of this identifier, except that a list item is a placeholder: it stands for `item`, if there is one,
    /// and uses it up.
    std::unique_ptr<AttributeId> ResolveToSpecificAttributeId(OrvUniquePtr<ListOfValuesItemId>& item) const;

    static CXString GetDebugDisplayString(AttributeIdEnum kind);
    CXString GetTypeDebugDisplayString() const { return GetDebugDisplayString(m_kind); }
    virtual CXString GetDumpDisplayString(bool verbose) const = 0;
    void Dump(bool /*verbose*/) const {}

protected:
    explicit AttributeId(AttributeIdEnum kind) noexcept : m_kind(kind) {}
    AttributeId(const AttributeId&) = default;
    AttributeId& operator=(const AttributeId&) = default;

    /// `LessThan` for the concrete class `Id`.
    template <typename Id>
    static bool OrdersBefore(const Id& id, const AttributeId& other) noexcept {
        const Id* sameKind = other.As<Id>();
        return sameKind != nullptr ? id < *sameKind : Id::kKind < other.m_kind;
    }

    /// `IsEqual` for the concrete class `Id`.
    template <typename Id>
    static bool Equals(const Id& id, const AttributeId& other) noexcept {
        const Id* sameKind = other.As<Id>();
        return sameKind != nullptr && id == *sameKind;
    }

    /// `IsEqualWithWildcardsOnlyOnRight` for the concrete class `Id`, whose wildcard stands for every `Id`.
    template <typename Id>
    static bool MatchesPattern(const Id& id, const AttributeId& pattern) noexcept {
        const Id* sameKind = pattern.As<Id>();
        return sameKind != nullptr && (sameKind->IsWildcard() || *sameKind == id);
    }

    /// `IsEqualWithWildcards` for such a class: a wildcard here matches every identifier of its kind.
    template <typename Id>
    static bool MatchesEitherWay(const Id& id, const AttributeId& other) noexcept {
        return id.IsWildcard() ? other.m_kind == Id::kKind : MatchesPattern(id, other);
    }

private:
    AttributeIdEnum m_kind;
};

/// Lets an ordered container of pointers compare the identifiers, not their addresses.
struct AttributeIdPointerLessThanComparator {
    bool operator()(const AttributeId* a, const AttributeId* b) const noexcept { return a->LessThan(*b); }
};

/// Lets a hashed container of pointers compare the identifiers, not their addresses.
struct AttributeIdPointerEqualToComparator {
    bool operator()(const AttributeId* a, const AttributeId* b) const noexcept { return a->IsEqual(*b); }
};

}  // namespace orvane
