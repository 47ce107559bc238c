#pragma once

#include <utility>

#include "orvane/FeatureRef/InterpretedState.h"
#include "orvane/Identifiers/ValueId.h"
#include "orvane/Platform/CXString.h"
#include "orvane/Platform/Export.h"

namespace orvane {

/// One supported option, and how a user interface is to show it.
class ORVANE_API OptionWithState {
public:
    OptionWithState(const ValueId& option, InterpretedState state) : m_option(option), m_state(std::move(state)) {}

    const ValueId& GetValueId() const noexcept { return m_option; }
    const InterpretedState& GetInterpretedState() const noexcept { return m_state; }

    /// For logs: the option's display string, followed by its state unless that is plain, as in "Blue (Dsbld Info )".
    CXString GetOptionDisplayString() const;
    void Dump() const {}

private:
    ValueId m_option;
    InterpretedState m_state;
};

}  // namespace orvane
