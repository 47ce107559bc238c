/*
 * Walks a path one attribute at a time, where an element with an item takes two steps: first its
 * feature or capability, then the item. The position is the span of remaining elements together
 * with the flag `m_isAtItem`, which tells the two steps of the front element apart. Reading and
 * advancing both raise once the end is reached, so callers test for the end first.
 */
#include "orvane/Identifiers/SettingIdentifierIterator.h"

#include "orvane/Identifiers/CapabilityId.h"
#include "orvane/Identifiers/FeatureId.h"
#include "orvane/Support/Failure.h"

namespace orvane {
namespace {

constexpr const char* kRetrieveSettingId = "retrieve a SettingId from a SettingIdWithContext";
constexpr const char* kAdvice = "See SettingIdentifierIterator in the Velaxa online documentation for correct usage.";

}  // namespace

bool SettingIdentifierIterator::IsListOfValuesItemId() const {
    RequireNotAtEnd("test the next attribute in a SettingIdentifier");
    return m_isAtItem;
}

const SettingId& SettingIdentifierIterator::GetSettingIdRef() const {
    RequireNotAtEnd(kRetrieveSettingId);
    if (m_isAtItem) {
        Raise<CPExceptionInappropriateAttributeId>(
            "Caller attempted to %s when the current AttributeId at the SettingIdentifierIterator is a "
            "ListOfValuesItemId. %s",
            kRetrieveSettingId, kAdvice);
    }
    const tagFeatureEnum feature = m_remaining.front().feature;
    // The capability type belongs to the last element of the path; the elements before it are
    // plain features.
    if (m_capabilityType != CAPTYPE_NO_MORE_ENUMS && m_remaining.size() == 1) {
        return CapabilityId::GetCapabilityIdRef(feature, m_capabilityType);
    }
    return FeatureId::GetFeatureIdRef(feature);
}

void SettingIdentifierIterator::IncrementToNextAttributeId() {
    RequireNotAtEnd("increment to the next attribute in a SettingIdentifier");
    // For an element with an item, the first call sets the flag and keeps the element, and the
    // second clears the flag and drops it. Without an item, one call drops it.
    m_isAtItem = !m_isAtItem && m_remaining.front().HasItem();
    if (!m_isAtItem) {
        m_remaining = m_remaining.subspan(1);
    }
}

void SettingIdentifierIterator::RequireNotAtEnd(const char* attempt) const {
    if (IsAtEnd()) {
        Raise<CPExceptionIteratorOutOfBounds>(
            "Caller attempted to %s when the SettingIdentifierIterator was beyond the end. %s", attempt, kAdvice);
    }
}

}  // namespace orvane
