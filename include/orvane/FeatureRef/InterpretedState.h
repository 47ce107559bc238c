#pragma once

#include <cstdint>
#include <memory>
#include <utility>

#include "orvane/Platform/CXString.h"
#include "orvane/Platform/Export.h"

namespace orvane {

/// The constraining priority of a state that no constraint decides: weaker than that of any constraint.
inline constexpr std::int32_t kUnconstrainedPriority = 10'000'000;

/// How a user interface is to show a feature or an option, and which explanations to offer beside it.
///
/// A value: a copy shares nothing with its original, so that it may go to another thread. A state without texts
/// holds no text at all, so that making, copying or moving one allocates nothing and copies no characters.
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
          m_texts(Texts::Make(std::move(infoText), std::move(restrictionText))) {}
    InterpretedState(const InterpretedState& other)
        : m_isDisabled(other.m_isDisabled),
          m_isCleared(other.m_isCleared),
          m_isHidden(other.m_isHidden),
          m_maxConstrainingPriority(other.m_maxConstrainingPriority),
          m_texts(other.m_texts != nullptr ? std::make_unique<Texts>(*other.m_texts) : nullptr) {}
    InterpretedState(InterpretedState&&) noexcept = default;
    InterpretedState& operator=(const InterpretedState& other) { return *this = InterpretedState(other); }
    InterpretedState& operator=(InterpretedState&&) noexcept = default;
    ~InterpretedState() = default;

    /// The control is shown but cannot be changed.
    bool IsDisabled() const noexcept { return m_isDisabled; }
    /// The control is shown without a value.
    bool IsCleared() const noexcept { return m_isCleared; }
    bool IsHidden() const noexcept { return m_isHidden; }

    /// The texts for the information button and for the button of the context-based restrictions.
    CXString GetInfoBtnMsg() const { return m_texts != nullptr ? m_texts->info : CXString(); }
    CXString GetCbrBtnMsg() const { return m_texts != nullptr ? m_texts->restriction : CXString(); }

    /// The priority of the strongest constraint that decides the state.
    std::int32_t GetMaxConstrainingFeatPriority() const noexcept { return m_maxConstrainingPriority; }

    void Dump() const {}

private:
    struct Texts {
        /// Null when both are empty.
        static std::unique_ptr<Texts> Make(CXString&& info, CXString&& restriction) {
            if (info.IsEmpty() && restriction.IsEmpty()) {
                return nullptr;
            }
            return std::make_unique<Texts>(Texts{std::move(info), std::move(restriction)});
        }

        CXString info;
        CXString restriction;
    };

    // The flags and the priority share one word, so that a snapshot's many states stay small.
    bool m_isDisabled = false;
    bool m_isCleared = false;
    bool m_isHidden = false;
    std::int32_t m_maxConstrainingPriority = kUnconstrainedPriority;
    // Owned rather than shared: the reference counts of shared pointers are not atomic, and texts shared between
    // copies would tie them to one thread.
    std::unique_ptr<Texts> m_texts;
};

}  // namespace orvane
