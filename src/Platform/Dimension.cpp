/*
 * Holds a length as a whole number of nanometres beside the unit it was given in, and converts
 * when a value is asked for. The table of units supplies the factor for both directions and the
 * suffix for display. Rounding and formatting are left to Number.
 */
#include "orvane/Platform/Dimension.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>

#include "Platform/Throw.h"

namespace orvane {
namespace {

struct Unit {
    Dimension::UnitsEnum id;
    double nanometres;
    const wchar_t* suffix;
};

// Each factor is a whole number of nanometres, so a whole count of a unit is stored without loss
// until it saturates.
constexpr Unit kUnits[] = {
    {Dimension::kHundredthsOfAMillimetre, 10'000, L"/100 mm"},
    {Dimension::kMicrometres, 1'000, L" um"},
    {Dimension::kMillimetres, 1'000'000, L" mm"},
    {Dimension::kInches, 25'400'000, L" in"},
    {Dimension::kTenthsOfAnInch, 2'540'000, L"/10 in"},
    {Dimension::kThousandthsOfAnInch, 25'400, L"/1000 in"},
};

/// Longer lengths saturate here, where the difference of two still fits 64 bits.
constexpr double kMaxNanometres = 0x1p61;
constexpr std::uint32_t kDumpDecimalPlaces = 4;

const Unit* FindUnit(std::int32_t id) noexcept {
    const Unit* unit =
        std::find_if(std::begin(kUnits), std::end(kUnits), [id](const Unit& row) { return row.id == id; });
    return unit != std::end(kUnits) ? unit : nullptr;
}

// A number cast to the enumeration may have no row in the table, so the conversions throw here.
const Unit& GetUnit(Dimension::UnitsEnum id) {
    const Unit* unit = FindUnit(id);
    if (unit == nullptr) {
        Throw<CPExceptionInvalidArgument>("There is no unit of length with the number " + std::to_string(id) + ".");
    }
    return *unit;
}

// An inch and a half becomes 1.5 * 25,400,000 = 38,100,000. The clamp comes before the rounding
// because llround has no defined result for a value beyond 64 bits.
std::int64_t ToNanometres(Number value, Dimension::UnitsEnum units) {
    return std::llround(
        std::clamp(value.GetDoubleValue() * GetUnit(units).nanometres, -kMaxNanometres, kMaxNanometres));
}

double FromNanometres(std::int64_t nanometres, Dimension::UnitsEnum units) {
    return static_cast<double>(nanometres) / GetUnit(units).nanometres;
}

CXString Describe(const Dimension& length, Dimension::UnitsEnum units) {
    return length.GetStringValue(units, kDumpDecimalPlaces, kRoundingTerm, TrailingZeros::kDrop) +
           GetUnit(units).suffix;
}

}  // namespace

bool Dimension::IsValidUnits(std::int32_t units) noexcept {
    return FindUnit(units) != nullptr;
}

Dimension::Dimension(Number value, UnitsEnum units) : m_nanometres(ToNanometres(value, units)), m_units(units) {}

Number Dimension::GetValue(UnitsEnum units) const {
    return Number(FromNanometres(m_nanometres, units));
}

double Dimension::GetDoubleValue(UnitsEnum units, std::uint32_t decimalPlaces, double roundingTerm) const {
    return GetValue(units).Rounded(decimalPlaces, roundingTerm).GetDoubleValue();
}

CXString Dimension::GetStringValue(UnitsEnum units, std::uint32_t decimalPlaces, double roundingTerm,
                                   TrailingZeros zeros) const {
    return GetValue(units).GetStringValue(decimalPlaces, roundingTerm, zeros);
}

CXString Dimension::GetDumpDisplayString(bool verbose) const {
    const CXString text = Describe(*this, m_units);
    // The verbose form adds the length in millimetres in brackets, unless that is the unit already
    // shown.
    return verbose && m_units != kMillimetres ? text + L" (" + Describe(*this, kMillimetres) + L")" : text;
}

bool Dimension::IsEquivalent(const Dimension& a, const Dimension& b, UnitsEnum units, std::uint32_t decimalPlaces,
                             double tolerance) {
    const double difference = FromNanometres(std::abs(a.m_nanometres - b.m_nanometres), units);
    // The tolerance counts steps of the last decimal place. At two places, 1.00 mm and 1.03 mm
    // differ by 30,000 nm, or 0.03 mm, which scales to about 3 and so passes a tolerance of 5.
    // Neither length is rounded first.
    return (decimalPlaces == 0 ? difference : difference * std::pow(10.0, decimalPlaces)) <= tolerance;
}

}  // namespace orvane
