#pragma once

#include <array>
#include <atomic>
#include <cstddef>

#include "orvane/Dictionaries/PageSizeTypeEnum.h"
#include "orvane/Identifiers/ValueId.h"
#include "orvane/Platform/CXString.h"
#include "orvane/Platform/Dimension.h"
#include "orvane/Platform/Export.h"

namespace orvane {

/// One paper size: a value of `FEAT_MEDIA_SIZE_OPTION` with its lengths, names, margins and kind.
///
/// The width is always the shorter side, in whichever order the two lengths are given. The four margins keep the order
/// in which they are given; which edge each stands for is up to the host.
class ORVANE_API PageSizeDictionaryEntry {
public:
    static constexpr std::size_t kMarginCount = 4;
    using Margins = std::array<Dimension, kMarginCount>;

    /// `formatIdOnly` is passed on to `GetPageSizeStringFromDimensions` for the default display string.
    PageSizeDictionaryEntry(const ValueId& valueId, const Dimension& width, const Dimension& length,
                            const CXString& overrideDisplayString, const Dimension& margin1, const Dimension& margin2,
                            const Dimension& margin3, const Dimension& margin4, PageSizeTypeEnum type,
                            const CXString& mediaSizeName, bool formatIdOnly);

    /// "8.5 x 11" where the system measures paper in inches, "216 x 279 mm" elsewhere. With `formatIdOnly`, the
    /// identifier of the host's localised format for those units instead.
    static CXString GetPageSizeStringFromDimensions(const Dimension& width, const Dimension& length, bool formatIdOnly);

    const ValueId& GetValueId() const noexcept { return m_valueId; }
    const Dimension& GetWidth() const noexcept { return m_width; }
    const Dimension& GetLength() const noexcept { return m_length; }
    /// The text of the lengths that the entry was made with, in the paper measure of the system when it was made.
    /// `SetDimensions` leaves it as it is.
    const CXString& GetDefaultDisplayString() const { return m_defaultDisplayString.Get(m_width, m_length); }
    /// The name given by whoever added the size; empty for the built-in sizes.
    const CXString& GetOverrideDisplayString() const noexcept { return m_overrideDisplayString; }
    /// The print-schema keyword, as in "psk:ISOA4"; empty for custom sizes.
    const CXString& GetMsPageMediaSizeOptionName() const noexcept { return m_mediaSizeName; }
    PageSizeTypeEnum GetType() const noexcept { return m_type; }
    bool IsFlaggedForDeletion() const noexcept { return m_flaggedForDeletion; }
    /// The margins as stored. `PageSize::GetMargins` also fills in those that were never set.
    void GetMargins(Dimension& margin1, Dimension& margin2, Dimension& margin3, Dimension& margin4) const;

    void SetDimensions(const Dimension& width, const Dimension& length);
    void SetOverrideDisplayString(const CXString& text) { m_overrideDisplayString = text; }
    void SetMargins(const Dimension& margin1, const Dimension& margin2, const Dimension& margin3,
                    const Dimension& margin4);
    void SetType(PageSizeTypeEnum type) noexcept { m_type = type; }
    void SetFlagForDeletion(bool flagged) noexcept { m_flaggedForDeletion = flagged; }

    /// Compares every field; lengths and margins that differ by less than half a millimetre count as equal.
    bool operator==(const PageSizeDictionaryEntry& other) const;

    void Dump() const {}

private:
    /// The text of a size's lengths, built on its first reading: most sizes that a dictionary enters are never shown.
    /// Threads may read it at the same time; it is built once.
    class ORVANE_API DefaultDisplayString {
    public:
        DefaultDisplayString(bool inInches, bool formatIdOnly) noexcept
            : m_inInches(inInches), m_formatIdOnly(formatIdOnly) {}
        DefaultDisplayString(const DefaultDisplayString& other);
        DefaultDisplayString& operator=(const DefaultDisplayString& other);

        /// The lengths must be those that the entry was made with, until the text is built.
        const CXString& Get(const Dimension& width, const Dimension& length) const;

    private:
        void Build(const Dimension& width, const Dimension& length) const;

        mutable std::atomic<bool> m_built = false;
        mutable CXString m_text;
        bool m_inInches;
        bool m_formatIdOnly;
    };

    void StoreDimensions(const Dimension& width, const Dimension& length);

    ValueId m_valueId;
    Dimension m_width;
    Dimension m_length;
    DefaultDisplayString m_defaultDisplayString;
    CXString m_overrideDisplayString;
    Margins m_margins;
    PageSizeTypeEnum m_type;
    bool m_flaggedForDeletion = false;
    CXString m_mediaSizeName;
};

}  // namespace orvane
