#include "orvane/Dictionaries/ValueDictionaryEntry.h"

namespace orvane {

bool ValueDictionaryEntry::operator==(const ValueDictionaryEntry& other) const {
    return m_value == other.m_value && m_syntax == other.m_syntax && m_owners == other.m_owners &&
           m_keyword == other.m_keyword && GetDisplayString() == other.GetDisplayString();
}

}  // namespace orvane
