#pragma once

#include <compare>
#include <cstdint>

#include "orvane/Platform/CXString.h"
#include "orvane/Platform/Export.h"
#include "orvane/Platform/Number.h"

namespace orvane {

/// A length, with the units in which it was given.
///
/// It is kept to the nearest nanometre, of which every unit is a whole number, so comparisons are exact across
/// units: 8.5 inches equal 215.9 millimetres and 215900 micrometres.
class ORVANE_API Dimension {
public:
    /// The numbers are stored in binary attribute lists and never change.
    enum UnitsEnum : std::int32_t {
        kInches = 0,
        kTenthsOfAnInch = 1,
        kThousandthsOfAnInch = 3,
        kMillimetres = 5,
        /// The unit of the XML documents.
        kHundredthsOfAMillimetre = 7,
        kMicrometres = 8,
    };

    /// Whether a number from outside names one of the units. Using any other raises `CPExceptionInvalidArgument`.
    static bool IsValidUnits(std::int32_t units) noexcept;

    /// Zero hundredths of a millimetre.
    constexpr Dimension() noexcept = default;
    Dimension(double value, UnitsEnum units) : Dimension(Number(value), units) {}
    Dimension(const CXString& text, UnitsEnum units) : Dimension(Number(text), units) {}
    Dimension(Number value, UnitsEnum units);

    void SetValue(double value, UnitsEnum units) { *this = Dimension(value, units); }
    void SetValue(Number value, UnitsEnum units) { *this = Dimension(value, units); }

    constexpr UnitsEnum GetUnits() const noexcept { return m_units; }
    /// The length, unrounded, in its own units or in the given ones.
    Number GetValue() const { return GetValue(m_units); }
    Number GetValue(UnitsEnum units) const;

    /// The length rounded to so many decimal places of the units.
    double GetDoubleValue(UnitsEnum units, std::uint32_t decimalPlaces, double roundingTerm = kRoundingTerm) const;
    CXString GetStringValue(UnitsEnum units, std::uint32_t decimalPlaces = 0, double roundingTerm = kRoundingTerm,
                            TrailingZeros zeros = TrailingZeros::kKeep) const;

    /// The length in its own units, as in "8.5 in"; verbose adds the millimetres, as in "8.5 in (215.9 mm)".
    CXString GetDumpDisplayString(bool verbose) const;

    /// Whether the lengths differ by no more than `tolerance`, counted in the last of the units' decimal places.
    static bool IsEquivalent(const Dimension& a, const Dimension& b, UnitsEnum units, std::uint32_t decimalPlaces = 0,
                             double tolerance = kRoundingTerm);

    friend constexpr bool operator==(const Dimension& a, const Dimension& b) noexcept {
        return a.m_nanometres == b.m_nanometres;
    }
    friend constexpr std::weak_ordering operator<=>(const Dimension& a, const Dimension& b) noexcept {
        return a.m_nanometres <=> b.m_nanometres;
    }

private:
    std::int64_t m_nanometres = 0;
    UnitsEnum m_units = kHundredthsOfAMillimetre;
};

}  // namespace orvane
