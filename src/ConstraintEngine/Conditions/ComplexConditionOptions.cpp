/*
 * Builds, compares and prints the change preference of a complex condition, which is either stored
 * or left implicit.
 */
#include "orvane/ConstraintEngine/Conditions/ComplexConditionOptions.h"

#include <memory>

namespace orvane {

ComplexConditionOptions::ComplexConditionOptions(ChangePreferenceEnum preference)
    : m_preference(std::make_unique<ChangePreferenceEnum>(preference)) {}

// An implicit preference never equals a stored one, even where GetChangePreferenceEnum would
// report the same value for both.
bool ComplexConditionOptions::operator==(const ComplexConditionOptions& other) const noexcept {
    if (this == &other || (IsImplicit() && other.IsImplicit())) {
        return true;
    }
    return !IsImplicit() && !other.IsImplicit() && *m_preference == *other.m_preference;
}

// Only the verbose form shows an implicit preference, marked "(Implicit)"; otherwise its text is
// empty.
CXString ComplexConditionOptions::GetDumpDisplayString(bool verbose) const {
    if (!verbose && IsImplicit()) {
        return {};
    }
    CXString text = L"Complex Opts: ";
    switch (GetChangePreferenceEnum()) {
        case CHANGE_LOWEST_PRIORITY: text += L"CHANGE_LOWEST_PRIORITY"; break;
        case CHANGE_ALL: text += L"CHANGE_ALL"; break;
    }
    return IsImplicit() ? text + L" (Implicit)" : text;
}

}  // namespace orvane
