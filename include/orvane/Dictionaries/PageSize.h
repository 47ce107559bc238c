#pragma once

#include "orvane/Dictionaries/PageSizeDictionaryEntry.h"
#include "orvane/Platform/Export.h"

namespace orvane {

class PageSizeDictionary;

/// A view of one size of a `PageSizeDictionary`: cheap to copy, always current, and usable while the dictionary lives.
///
/// A default-constructed view is unbound and may only be tested with `IsValid`, compared or assigned to. The setters go
/// through the dictionary; on a view of its custom entry they raise `CPExceptionUnknownKeyRequest`.
class ORVANE_API PageSize {
public:
    PageSize() noexcept = default;
    PageSize(PageSizeDictionary& dictionary, const PageSizeDictionaryEntry& entry) noexcept
        : m_dictionary(&dictionary), m_entry(&entry) {}

    bool IsValid() const noexcept { return m_entry != nullptr; }

    const ValueId& GetValueId() const noexcept { return m_entry->GetValueId(); }
    const Dimension& GetWidth() const noexcept { return m_entry->GetWidth(); }
    const Dimension& GetLength() const noexcept { return m_entry->GetLength(); }
    CXString GetDefaultDisplayString() const { return m_entry->GetDefaultDisplayString(); }
    /// The name that the size was given; empty when it has none.
    CXString GetDisplayString() const { return m_entry->GetOverrideDisplayString(); }
    PageSizeTypeEnum GetType() const noexcept { return m_entry->GetType(); }
    /// A margin that still has the dictionary's initial value reads as the dictionary's default for its position.
    void GetMargins(Dimension& margin1, Dimension& margin2, Dimension& margin3, Dimension& margin4) const;

    void SetDimensions(const Dimension& width, const Dimension& length);
    void SetOverrideDisplayString(const CXString& text);
    void SetMargins(const Dimension& margin1, const Dimension& margin2, const Dimension& margin3,
                    const Dimension& margin4);
    void SetType(PageSizeTypeEnum type);

    /// Views compare by value number, even across dictionaries. Unbound views come first.
    bool operator==(const PageSize& other) const;
    bool operator<(const PageSize& other) const;

    CXString GetDumpDisplayString(bool verbose) const;
    void Dump(bool /*verbose*/) const {}

private:
    PageSizeDictionary* m_dictionary = nullptr;
    const PageSizeDictionaryEntry* m_entry = nullptr;
};

}  // namespace orvane
