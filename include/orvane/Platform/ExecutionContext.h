/// Names for the long operations that a thread is inside, so that logs and reports can say where they happened.
///
///     const BasicExecutionContext undoing(kUndoContextId, "TransactionManager::UndoLastTransaction");
///     const BasicExecutionContext running(kRunContextId, "ConstraintMkII::Run",
///                                         [&] { return formatToStdString("Running Constraint #%u", m_number); });

#pragma once

#include <cstdint>
#include <string>
#include <utility>

#include "orvane/Platform/CXString.h"
#include "orvane/Platform/DebugContext.h"
#include "orvane/Platform/Export.h"

namespace orvane {

/// An open operation, as the readers of the stack see it.
class ORVANE_API ExecutionContext {
public:
    ExecutionContext(const ExecutionContext&) = delete;
    ExecutionContext& operator=(const ExecutionContext&) = delete;

    std::uint32_t GetId() const noexcept { return m_id; }
    const char* GetName() const noexcept { return m_name; }
    const SourceLocation& GetLocation() const noexcept { return m_location; }
    /// The context within which this one was opened, or null.
    const ExecutionContext* GetOuter() const noexcept { return m_outer; }

    /// Built anew on each call.
    virtual CXString GetDescription() const = 0;
    /// As in "ConstraintMkII::Run [31539]: Running Constraint #7". A description that fails is left out.
    std::string GetDisplayString() const;

protected:
    ExecutionContext(std::uint32_t id, const char* name, SourceLocation location) noexcept
        : m_id(id), m_name(name), m_location(location) {}
    ~ExecutionContext() = default;

    void Open() noexcept;
    void Close() noexcept;

private:
    std::uint32_t m_id;
    const char* m_name;
    SourceLocation m_location;
    const ExecutionContext* m_outer = nullptr;
};

struct NoDescription {
    CXString operator()() const { return {}; }
};

/// Keeps a context open for a scope; it must be a local variable. `describe` gives narrow or wide text, and is called
/// only when somebody reads it, so what it refers to must outlive the scope.
template <typename Describe = NoDescription>
class BasicExecutionContext final : public ExecutionContext {
public:
    BasicExecutionContext(std::uint32_t id, const char* name, Describe describe = {},
                          SourceLocation here = SourceLocation::Current())
        : ExecutionContext(id, name, here), m_describe(std::move(describe)) {
        Open();
    }
    ~BasicExecutionContext() { Close(); }

    CXString GetDescription() const override { return CXString(m_describe()); }

private:
    Describe m_describe;
};

/// The contexts that are open on the calling thread.
class ORVANE_API ExecutionContextStack {
public:
    /// Null when none is open.
    static const ExecutionContext* GetInnermost() noexcept;

    /// A line for each context, innermost first, each led by a line break: a tail for a message.
    static std::string GetDisplayString();

    /// Logs the prefix and the message in the categories of `flags`, followed by the open contexts if they are wanted.
    static void Dump(const CXString& message, const CXString& prefix, bool withContexts, std::uint64_t flags);
};

}  // namespace orvane
