#include "orvane/SpecialPages/PageRange.h"

#include <algorithm>

#include "orvane/Support/Failure.h"
#include "orvane/Support/Formatter.h"

namespace orvane {

CXString PageRange::GetRange() const {
    return m_from == m_to ? InternalOrvaneCP::formatToCXString("%lu", m_from)
                          : InternalOrvaneCP::formatToCXString("%lu-%lu", m_from, m_to);
}

void PageRange::SetRange(std::uint32_t from, std::uint32_t to) {
    if (from > to) {
        Raise<CPExceptionFromGreaterThanToRange>("PageRange::SetRange(): From (%lu) > To (%lu)!", from, to);
    }
    m_from = from;
    m_to = to;
}

PageRange PageRange::Combine(const PageRange& other) const noexcept {
    PageRange combined;
    combined.m_from = (std::min)(m_from, other.m_from);
    combined.m_to = (std::max)(m_to, other.m_to);
    return combined;
}

}  // namespace orvane
