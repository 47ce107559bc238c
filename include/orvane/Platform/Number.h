#pragma once

#include <compare>
#include <cstdint>
#include <type_traits>

#include "orvane/Platform/CXString.h"
#include "orvane/Platform/Export.h"

namespace orvane {

/// What is added to a magnitude before its fraction is cut off. Just short of a half, so a tie goes towards zero.
inline constexpr double kRoundingTerm = 0.499999;

/// Whether 8.5 with two decimal places is written "8.50" or "8.5".
enum class TrailingZeros { kKeep, kDrop };

/// A number that reads, rounds and prints alike on every system and in every locale. No operation fails.
///
/// Rounding works on the magnitude, so a number and its negative round to opposite results.
class ORVANE_API Number {
public:
    constexpr Number() noexcept = default;

    /// A NaN counts as zero.
    template <typename Arithmetic>
    requires std::is_arithmetic_v<Arithmetic>
    constexpr explicit Number(Arithmetic value) noexcept : m_value(value == value ? static_cast<double>(value) : 0) {}

    /// The decimal number that the text starts with, after any white space; zero when it starts with none.
    explicit Number(const CXString& text);

    constexpr double GetDoubleValue() const noexcept { return m_value; }
    /// The rounded number, or the nearest 32-bit integer when it lies beyond them.
    std::int32_t GetIntValue(double roundingTerm = kRoundingTerm) const noexcept;
    Number Rounded(std::uint32_t decimalPlaces, double roundingTerm = kRoundingTerm) const noexcept;
    /// The rounded number with a full stop as its separator, without grouping and without an exponent.
    CXString GetStringValue(std::uint32_t decimalPlaces = 0, double roundingTerm = kRoundingTerm,
                            TrailingZeros zeros = TrailingZeros::kKeep) const;

    friend constexpr auto operator<=>(const Number&, const Number&) noexcept = default;

private:
    double m_value = 0;
};

}  // namespace orvane
