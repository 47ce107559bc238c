#pragma once

#include <cstdint>
#include <utility>

#include "orvane/Platform/CXString.h"
#include "orvane/Platform/Export.h"

namespace orvane {

/// The constraining priority of a state that no constraint decides: weaker than that of any constraint.
inline constexpr std::int32_t kUnconstrainedPriority = 10'000'000;

/// How a user interface is to show a feature or an option, and which explanations to offer beside it.
///
/// A value: a copy shares nothing with its original, so that it may go to another thread. Copying a state without
/// texts allocates nothing.
class ORVANE_API InterpretedState {
public:
    /// The plain state: enabled, visible, and with nothing to explain.
    InterpretedState() = default;
    InterpretedState(bool isDisabled, CXString infoText, CXString restrictionText)
        : InterpretedState(isDisabled, false, false, std::move(infoText), std::move(restrictionText),
                           kUnconstrainedPriority) {}
    InterpretedState(bool isDisabled, bool isCleared, bool isHidden, CXString infoText, CXString restrictionText,
                     std::int32_t maxConstrainingPriority)
        : m_isDisabled(isDisabled),
          m_isCleared(isCleared),
          m_isHidden(isHidden),
          m_infoText(std::move(infoText)),
          m_restrictionText(std::move(restrictionText)),
          m_maxConstrainingPriority(maxConstrainingPriority) {}

    /// The control is shown but cannot be changed.
    bool IsDisabled() const noexcept { return m_isDisabled; }
    /// The control is shown without a value.
    bool IsCleared() const noexcept { return m_isCleared; }
    bool IsHidden() const noexcept { return m_isHidden; }

    /// The texts for the information button and for the button of the context-based restrictions.
    CXString GetInfoBtnMsg() const { return m_infoText; }
    CXString GetCbrBtnMsg() const { return m_restrictionText; }

    /// The priority of the strongest constraint that decides the state.
    std::int32_t GetMaxConstrainingFeatPriority() const noexcept { return m_maxConstrainingPriority; }

    void Dump() const {}

private:
    bool m_isDisabled = false;
    bool m_isCleared = false;
    bool m_isHidden = false;
    // The reference counts of shared pointers are not atomic: texts shared between copies would tie them to one
    // thread.
    CXString m_infoText;
    CXString m_restrictionText;
    std::int32_t m_maxConstrainingPriority = kUnconstrainedPriority;
};

}  // namespace orvane
