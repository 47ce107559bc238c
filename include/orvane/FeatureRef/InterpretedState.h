#pragma once

#include <cstdint>
#include <utility>

#include "orvane/Platform/CXString.h"
#include "orvane/Platform/Export.h"
#include "orvane/Support/OrvSharedPtr.h"

namespace orvane {

/// The constraining priority of a state that no constraint decides: weaker than that of any constraint.
inline constexpr std::int32_t kUnconstrainedPriority = 10'000'000;

/// How a user interface is to show a feature or an option, and which explanations to offer beside it.
///
/// A value: copies answer alike. Most states explain nothing, so the two texts are kept in one record that copies
/// share, and a state without texts holds none; copying such a state allocates nothing.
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
          m_maxConstrainingPriority(maxConstrainingPriority),
          m_texts(MakeTexts(std::move(infoText), std::move(restrictionText))) {}

    /// The control is shown but cannot be changed.
    bool IsDisabled() const noexcept { return m_isDisabled; }
    /// The control is shown without a value.
    bool IsCleared() const noexcept { return m_isCleared; }
    bool IsHidden() const noexcept { return m_isHidden; }

    /// The texts for the information button and for the button of the context-based restrictions.
    CXString GetInfoBtnMsg() const { return m_texts ? m_texts->info : CXString(); }
    CXString GetCbrBtnMsg() const { return m_texts ? m_texts->restriction : CXString(); }

    /// The priority of the strongest constraint that decides the state.
    std::int32_t GetMaxConstrainingFeatPriority() const noexcept { return m_maxConstrainingPriority; }

    void Dump() const {}

private:
    struct Texts {
        CXString info;
        CXString restriction;
    };
    static OrvSharedPtr<const Texts> MakeTexts(CXString info, CXString restriction) {
        if (info.IsEmpty() && restriction.IsEmpty()) {
            return nullptr;
        }
        return MakeShared<Texts>(Texts{std::move(info), std::move(restriction)});
    }

    bool m_isDisabled = false;
    bool m_isCleared = false;
    bool m_isHidden = false;
    std::int32_t m_maxConstrainingPriority = kUnconstrainedPriority;
    /// Null when both texts are empty.
    OrvSharedPtr<const Texts> m_texts;
};

}  // namespace orvane
