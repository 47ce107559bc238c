#pragma once

#include <cstdint>

#include "orvane/Platform/CXString.h"
#include "orvane/Platform/Export.h"
#include "orvane/Support/OrvSharedPtr.h"

namespace orvane {

/// Which children of a complex condition give way when it must be brought about. Copies share the stored value.
///
/// An absent preference is "implicit" and reads as `CHANGE_LOWEST_PRIORITY`, but it is not equal to an explicit one:
/// a complex target whose preference is implicit becomes an explicit `CHANGE_ALL` when it is specialised.
class ORVANE_API ComplexConditionOptions {
public:
    enum ChangePreferenceEnum : std::uint32_t {
        /// Only the child of lowest priority is changed.
        CHANGE_LOWEST_PRIORITY = 0,
        /// The condition is never brought about: every request answers "not rectified".
        CHANGE_ALL = 1,
    };

    ComplexConditionOptions() = default;
    ComplexConditionOptions(ChangePreferenceEnum preference);

    ChangePreferenceEnum GetChangePreferenceEnum() const noexcept {
        return m_preference ? *m_preference : CHANGE_LOWEST_PRIORITY;
    }
    /// Null while implicit.
    const ChangePreferenceEnum* GetChangePreferencePtr() const noexcept { return m_preference.get(); }
    bool IsImplicit() const noexcept { return !m_preference; }

    /// Two implicit options, or two explicit ones with equal values.
    bool operator==(const ComplexConditionOptions& other) const noexcept;
    /// Options are not ordered: always false.
    bool operator<(const ComplexConditionOptions&) const noexcept { return false; }

    /// "Complex Opts: CHANGE_ALL", with " (Implicit)" when implicit; empty when implicit and not verbose.
    CXString GetDumpDisplayString(bool verbose) const;
    void Dump() const {}

private:
    OrvSharedPtr<ChangePreferenceEnum> m_preference;
};

}  // namespace orvane
