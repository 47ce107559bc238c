#pragma once

#include <span>

#include "orvane/Identifiers/CapabilityTypeEnum.h"
#include "orvane/Identifiers/SettingPathElement.h"
#include "orvane/Platform/Export.h"

namespace orvane {

class SettingId;

/// Walks a path one identifier at a time, outermost first: each element's feature, then its item if it names one.
///
/// The path must outlive the iterator and stay unchanged. At the end, everything but `IsAtEnd` raises
/// `CPExceptionIteratorOutOfBounds`.
class ORVANE_API SettingIdentifierIterator {
public:
    SettingIdentifierIterator(std::span<const SettingPathElement> elements, CapabilityTypeEnum type) noexcept
        : m_remaining(elements), m_capabilityType(type) {}

    bool IsAtEnd() const noexcept { return m_remaining.empty(); }
    bool IsSettingId() const { return !IsListOfValuesItemId(); }
    bool IsListOfValuesItemId() const;

    /// The capability at the leaf of a capability path, the feature anywhere else; it lives as long as the calling
    /// thread's dictionaries. Raises `CPExceptionInappropriateAttributeId` on an item.
    const SettingId& GetSettingIdRef() const;

    void IncrementToNextAttributeId();

private:
    void RequireNotAtEnd(const char* attempt) const;

    std::span<const SettingPathElement> m_remaining;
    CapabilityTypeEnum m_capabilityType;
    bool m_isAtItem = false;
};

}  // namespace orvane
