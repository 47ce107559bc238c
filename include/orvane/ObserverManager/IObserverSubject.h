#pragma once

#include <cstdint>
#include <memory>

#include "orvane/Platform/CXString.h"
#include "orvane/Platform/Export.h"

namespace orvane {

/// What a notification is about, and what an observer registers for.
///
/// A subject is exact or has wildcards. An observer of an exact subject hears of equal subjects; an observer of one
/// with wildcards hears of every subject that it covers.
class ORVANE_API IObserverSubject {
public:
    /// These two stand for `EventObserverSubject` and `FeatureChangeObserverSubject`. A host's own class of subjects
    /// takes another number.
    enum IObserverSubjectEnum : std::uint8_t { IOSET_EVENT = 1, IOSET_FEATURECHANGE };

    virtual ~IObserverSubject();

    IObserverSubjectEnum GetIObserverSubjectType() const noexcept { return m_kind; }
    bool HasWildcards() const noexcept { return m_hasWildcards; }

    /// The subject's main number: the event, or the setting's leaf feature.
    virtual std::int32_t GetPrimaryEnum() const = 0;
    /// True promises that all subjects which this one covers have its main number, so no other is tried against it.
    virtual bool CoversOnlyItsPrimaryEnum() const { return false; }

    /// Equal for equal subjects.
    virtual std::uint32_t GetHashValue() const = 0;
    virtual bool IsEqual(const IObserverSubject& other) const = 0;
    /// A wildcard on either side matches anything.
    virtual bool IsEqualWithWildcards(const IObserverSubject& other) const = 0;
    /// True when `other` covers this subject: only its wildcards count.
    virtual bool IsEqualWithWildcardsOnlyOnRight(const IObserverSubject& other) const = 0;
    virtual bool LessThan(const IObserverSubject& other) const = 0;
    virtual std::unique_ptr<IObserverSubject> Clone() const = 0;

    bool operator==(const IObserverSubject& other) const { return IsEqual(other); }
    bool operator<(const IObserverSubject& other) const { return LessThan(other); }

    static CXString GetDebugDisplayString(IObserverSubjectEnum kind);
    CXString GetTypeDebugDisplayString() const { return GetDebugDisplayString(m_kind); }
    virtual CXString GetDumpDisplayString(bool brief) const;
    virtual void Dump(bool /*verbose*/, std::uint64_t /*flags*/) const {}

protected:
    IObserverSubject(IObserverSubjectEnum kind, bool hasWildcards) noexcept
        : m_kind(kind), m_hasWildcards(hasWildcards) {}
    IObserverSubject(const IObserverSubject&) = default;
    /// A subject keeps its kind.
    IObserverSubject& operator=(const IObserverSubject& other) noexcept {
        m_hasWildcards = other.m_hasWildcards;
        return *this;
    }

    void SetHasWildcards(bool hasWildcards) noexcept { m_hasWildcards = hasWildcards; }

private:
    IObserverSubjectEnum m_kind;
    bool m_hasWildcards;
};

}  // namespace orvane
