#pragma once

#include <cstdint>
#include <memory>

#include "orvane/SpecialPages/SpecialPageItem.h"

namespace orvane {

/// The item of the front cover (180) or the back cover (181), job-level collections whose presence is whether they are
/// specified. Any which-cover value but `WCE_FRONT_COVER` counts as the back cover.
class ORVANE_API CoverItem : public SpecialPageItem {
public:
    enum Which_Cover_Enum : std::int32_t {
        WCE_FRONT_COVER = 0,
        WCE_BACK_COVER = 1,
    };

    CoverItem(Settings& settings, const SettingIdentifier& path, Which_Cover_Enum which) noexcept
        : SpecialPageItem(settings, path), m_which(which) {}
    CoverItem(const CoverItem& other) = default;
    CoverItem& operator=(const CoverItem& other);

    static bool IsAnInstanceOf(const SpecialPageItem& item) noexcept;
    /// "Front Cover" or "Back Cover".
    static CXString GetDumpDisplayString(Which_Cover_Enum which);

    Which_Cover_Enum GetWhichCover() const noexcept { return m_which; }
    bool IsFrontCover() const noexcept { return m_which == WCE_FRONT_COVER; }
    /// True unless the cover type (170) is specified and prints something.
    bool IsCoverBlank() const;

    bool operator==(const CoverItem& other) const noexcept {
        return SpecialPageItem::operator==(other) && m_which == other.m_which;
    }
    bool operator<(const CoverItem& other) const noexcept { return m_which < other.m_which; }

    CXString GetDumpDisplayString(bool verbose) const override;
    void Dump(bool /*verbose*/) const override {}
    const SettingIdentifier& GetRootFeatureIdWithContext() const override;
    const FeatureId& GetRootFeatureId() const override;
    const FeatureId* GetLocationFeatureIdPtr() const override { return nullptr; }
    /// One empty path, the same object on every call.
    const SettingIdentifier& GetLocationFeatureRelativeIdWithContext() const override;

    virtual std::unique_ptr<SpecialPageItem> CloneItem() const;
    virtual bool IsEqual(const SpecialPageItem& other) const;
    virtual bool LessThan(const SpecialPageItem& other) const;

protected:
    void ReinitializeFromSettings() override {}

private:
    Which_Cover_Enum m_which;
};

}  // namespace orvane
