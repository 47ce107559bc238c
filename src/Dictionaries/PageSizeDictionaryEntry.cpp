#include "orvane/Dictionaries/PageSizeDictionaryEntry.h"

#include <algorithm>
#include <cmath>
#include <mutex>
#include <tuple>

#include "Dictionaries/Margins.h"
#include "orvane/Platform/OperatingSystem.h"
#include "orvane/Support/Formatter.h"

namespace orvane {
namespace {

/// A length just off a tenth of an inch is shown as that tenth: 297 mm reads "11.7", not "11.69".
Dimension SnappedToTenthOfAnInch(const Dimension& length) {
    constexpr double kThousandthsInATenth = 100;
    constexpr double kSnapDistanceInThousandths = 19;

    const double exact = length.GetValue(Dimension::kThousandthsOfAnInch).GetIntValue();
    const double snapped = length.GetValue(Dimension::kTenthsOfAnInch).GetIntValue() * kThousandthsInATenth;
    return std::abs(exact - snapped) <= kSnapDistanceInThousandths ? Dimension(snapped, Dimension::kThousandthsOfAnInch)
                                                                   : length;
}

CXString InchesText(const Dimension& length) {
    constexpr std::uint32_t kDecimalPlaces = 2;
    return SnappedToTenthOfAnInch(length).GetStringValue(Dimension::kInches, kDecimalPlaces, kRoundingTerm,
                                                         TrailingZeros::kDrop);
}

CXString MillimetresText(const Dimension& length) {
    return length.GetStringValue(Dimension::kMillimetres);
}

CXString DisplayString(const Dimension& width, const Dimension& length, bool inInches, bool formatIdOnly) {
    if (formatIdOnly) {
        return inInches ? L"[NT]IDS_MEDIA_SIZE_INCHES_FORMAT_STR" : L"[NT]IDS_MEDIA_SIZE_MM_FORMAT_STR";
    }
    const auto [shorter, longer] = std::minmax(width, length);
    return inInches ? formatToCXString("%s x %s", InchesText(shorter), InchesText(longer))
                    : formatToCXString("%s x %s mm", MillimetresText(shorter), MillimetresText(longer));
}

bool AreEquivalent(const Dimension& a, const Dimension& b) {
    return Dimension::IsEquivalent(a, b, Dimension::kMillimetres);
}

}  // namespace

PageSizeDictionaryEntry::PageSizeDictionaryEntry(const ValueId& valueId, const Dimension& width,
                                                 const Dimension& length, const CXString& overrideDisplayString,
                                                 const Dimension& margin1, const Dimension& margin2,
                                                 const Dimension& margin3, const Dimension& margin4,
                                                 PageSizeTypeEnum type, const CXString& mediaSizeName,
                                                 bool formatIdOnly)
    : m_valueId(valueId),
      m_defaultDisplayString(OperatingSystem::UseEnglishPaperSizes(), formatIdOnly),
      m_overrideDisplayString(overrideDisplayString),
      m_margins{margin1, margin2, margin3, margin4},
      m_type(type),
      m_mediaSizeName(mediaSizeName) {
    StoreDimensions(width, length);
}

CXString PageSizeDictionaryEntry::GetPageSizeStringFromDimensions(const Dimension& width, const Dimension& length,
                                                                  bool formatIdOnly) {
    return DisplayString(width, length, OperatingSystem::UseEnglishPaperSizes(), formatIdOnly);
}

void PageSizeDictionaryEntry::GetMargins(Dimension& margin1, Dimension& margin2, Dimension& margin3,
                                         Dimension& margin4) const {
    SpreadMargins(m_margins, margin1, margin2, margin3, margin4);
}

void PageSizeDictionaryEntry::SetDimensions(const Dimension& width, const Dimension& length) {
    GetDefaultDisplayString();  // the text keeps the lengths that the entry was made with
    StoreDimensions(width, length);
}

void PageSizeDictionaryEntry::StoreDimensions(const Dimension& width, const Dimension& length) {
    // The list makes copies, so the arguments may be this entry's own lengths.
    std::tie(m_width, m_length) = std::minmax({width, length});
}

void PageSizeDictionaryEntry::SetMargins(const Dimension& margin1, const Dimension& margin2, const Dimension& margin3,
                                         const Dimension& margin4) {
    m_margins = {margin1, margin2, margin3, margin4};
}

bool PageSizeDictionaryEntry::operator==(const PageSizeDictionaryEntry& other) const {
    return m_valueId == other.m_valueId && AreEquivalent(m_width, other.m_width) &&
           AreEquivalent(m_length, other.m_length) && GetDefaultDisplayString() == other.GetDefaultDisplayString() &&
           m_overrideDisplayString == other.m_overrideDisplayString &&
           std::equal(m_margins.begin(), m_margins.end(), other.m_margins.begin(), AreEquivalent) &&
           m_type == other.m_type && m_flaggedForDeletion == other.m_flaggedForDeletion &&
           m_mediaSizeName == other.m_mediaSizeName;
}

PageSizeDictionaryEntry::DefaultDisplayString::DefaultDisplayString(const DefaultDisplayString& other)
    : m_inInches(other.m_inInches), m_formatIdOnly(other.m_formatIdOnly) {
    // A copy not yet built builds its text from the copied lengths, which are the same.
    if (other.m_built.load(std::memory_order_acquire)) {
        m_text = other.m_text;
        m_built.store(true, std::memory_order_relaxed);
    }
}

PageSizeDictionaryEntry::DefaultDisplayString& PageSizeDictionaryEntry::DefaultDisplayString::operator=(
    const DefaultDisplayString& other) {
    if (this != &other) {
        const bool built = other.m_built.load(std::memory_order_acquire);
        m_text = built ? other.m_text : CXString();
        m_inInches = other.m_inInches;
        m_formatIdOnly = other.m_formatIdOnly;
        m_built.store(built, std::memory_order_release);
    }
    return *this;
}

const CXString& PageSizeDictionaryEntry::DefaultDisplayString::Get(const Dimension& width,
                                                                   const Dimension& length) const {
    if (!m_built.load(std::memory_order_acquire)) {
        Build(width, length);
    }
    return m_text;
}

void PageSizeDictionaryEntry::DefaultDisplayString::Build(const Dimension& width, const Dimension& length) const {
    // One lock serves every entry: it is taken only until each text that somebody reads is built.
    static std::mutex building;
    const std::lock_guard lock(building);
    if (!m_built.load(std::memory_order_relaxed)) {
        m_text = DisplayString(width, length, m_inInches, m_formatIdOnly);
        m_built.store(true, std::memory_order_release);
    }
}

}  // namespace orvane
