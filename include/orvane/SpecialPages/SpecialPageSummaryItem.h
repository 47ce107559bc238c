#pragma once

#include <cstdint>
#include <memory>

#include "orvane/Platform/CXString.h"
#include "orvane/Platform/Export.h"
#include "orvane/Support/OrvSharedPtr.h"

namespace orvane {

class SpecialPageItem;

/// One row of the dialog's list of special pages: a cover, one page range of an exception, or one page position of an
/// insert. A row refers to the item that made it and copies nothing from the settings, so it is valid only while that
/// item lives: the lists rebuild their items after every edit.
///
/// Rows sort by their starting page, then by their kind, front cover first and back cover last; rows of one kind have
/// their own order against each other.
class ORVANE_API SpecialPageSummaryItem {
public:
    /// The kind of a row, and its place among rows that start on the same page.
    enum OrderEnum : std::int32_t {
        OE_FRONT_COVER = 1,
        OE_EXCEPTION,
        OE_INSERT,
        OE_BACK_COVER,
    };

    virtual ~SpecialPageSummaryItem() = default;

    virtual std::uint32_t GetStartingPage() const = 0;
    virtual OrderEnum GetSamePageOrderEnum() const = 0;
    virtual const SpecialPageItem& GetSpecialPageItem() const = 0;
    /// The row's pages as the pages field shows them.
    virtual CXString GetPagesControlString() const { return {}; }
    /// A row of the same class for the same item.
    virtual std::unique_ptr<SpecialPageSummaryItem> CloneItem() const = 0;
    virtual bool IsEqual(const SpecialPageSummaryItem& other) const = 0;
    virtual bool LessThan(const SpecialPageSummaryItem& other) const = 0;
    virtual CXString GetDumpDisplayString(bool /*verbose*/) const { return {}; }
    virtual void Dump(bool /*verbose*/) const {}

protected:
    SpecialPageSummaryItem() noexcept = default;
    SpecialPageSummaryItem(const SpecialPageSummaryItem&) noexcept = default;
    SpecialPageSummaryItem& operator=(const SpecialPageSummaryItem&) noexcept = default;

    /// The order between rows of different kinds: starting page, then kind.
    bool operator<(const SpecialPageSummaryItem& other) const;
    bool operator==(const SpecialPageSummaryItem& /*other*/) const noexcept { return false; }
};

/// How shared pointers to rows compare: through the rows' own `LessThan` and `IsEqual`.
struct SpecialPageSummaryItemCompare {
    bool operator()(const SpecialPageSummaryItem& a, const SpecialPageSummaryItem& b) const { return LessThan(a, b); }
    static bool LessThan(const SpecialPageSummaryItem& a, const SpecialPageSummaryItem& b) { return a.LessThan(b); }
    static bool Equals(const SpecialPageSummaryItem& a, const SpecialPageSummaryItem& b) { return a.IsEqual(b); }
};

using SharedSummaryItem = OrvSharedPtr<SpecialPageSummaryItem, SpecialPageSummaryItemCompare>;

}  // namespace orvane
