#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <new>
#include <utility>
#include <vector>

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

/// The options of a snapshot in their order, each with its state, which the rule engine may change in place.
///
/// Up to `kInlineCapacity` options lie in the object itself, so that the snapshot of a feature with a handful of
/// options takes no block for them; a longer list lies on the heap. A copy shares nothing with its original; a move
/// leaves its source empty.
class ORVANE_API SnapshotOptions {
public:
    /// Most features of a printer offer a handful of options; a long list such as the paper sizes pays one block.
    static constexpr std::size_t kInlineCapacity = 8;

    SnapshotOptions() noexcept {}
    SnapshotOptions(const SnapshotOptions& other);
    SnapshotOptions(SnapshotOptions&& other) noexcept { TakeFrom(other); }
    SnapshotOptions& operator=(const SnapshotOptions& other);
    SnapshotOptions& operator=(SnapshotOptions&& other) noexcept;
    ~SnapshotOptions() {
        if (!m_isSpilled) {
            std::destroy(InlineData(), InlineData() + m_inlineSize);
        }
    }

    /// Makes room for this many options at once, which saves moving them to the heap one by one.
    void Reserve(std::size_t count);
    /// Appends the option with the plain state.
    void Append(const ValueId& option) {
        if (m_isSpilled || m_inlineSize == kInlineCapacity) {
            AppendOnHeap(OptionWithState(option, InterpretedState()));
            return;
        }
        ::new (static_cast<void*>(InlineData() + m_inlineSize)) OptionWithState(option, InterpretedState());
        ++m_inlineSize;
    }
    /// Drops the options from `count` on; keeps all when there are not more.
    void Truncate(std::size_t count) noexcept;

    std::size_t size() const noexcept { return m_isSpilled ? m_spilled.size() : m_inlineSize; }
    bool empty() const noexcept { return size() == 0; }
    OptionWithState* begin() noexcept { return m_isSpilled ? m_spilled.data() : InlineData(); }
    OptionWithState* end() noexcept { return begin() + size(); }
    const OptionWithState* begin() const noexcept { return const_cast<SnapshotOptions&>(*this).begin(); }
    const OptionWithState* end() const noexcept { return begin() + size(); }
    OptionWithState& operator[](std::size_t index) noexcept { return begin()[index]; }
    const OptionWithState& operator[](std::size_t index) const noexcept { return begin()[index]; }

private:
    OptionWithState* InlineData() noexcept { return reinterpret_cast<OptionWithState*>(m_inline); }
    /// Moves the options to the heap, with room for `count`.
    void Spill(std::size_t count);
    void AppendOnHeap(OptionWithState&& option);
    void AppendEach(const SnapshotOptions& other);
    /// Into an empty list.
    void TakeFrom(SnapshotOptions& other) noexcept;

    alignas(OptionWithState) std::byte m_inline[kInlineCapacity * sizeof(OptionWithState)];
    std::uint32_t m_inlineSize = 0;
    bool m_isSpilled = false;
    std::vector<OptionWithState> m_spilled;
};

}  // namespace orvane
