#pragma once

#include <cstdint>
#include <utility>

#include "orvane/Identifiers/FeatureId.h"
#include "orvane/Identifiers/SettingIdentifier.h"
#include "orvane/Platform/CXString.h"
#include "orvane/Platform/Dimension.h"
#include "orvane/Platform/Export.h"

namespace orvane {

class SetOfSettingIds;
class Settings;

/// A handle on one special page of a settings instance: a cover, an exception or an insert.
///
/// Special pages keep no data of their own. A cover is the job-level collection (180) or (181); an exception or an
/// insert is item i of the list of collections (182) or (183), and i is the item's index in the settings. Every value
/// is read from and written to the settings through the item's path. While a list applies an edit it marks its items
/// with a processing status; an item read from the settings is always `PS_UNCHANGED`.
class ORVANE_API SpecialPageItem {
public:
    enum ProcessingStatus : std::uint32_t {
        PS_UNCHANGED = 1,
        PS_NEW,
        PS_MODIFIED,
        /// Its last page is gone; the list deletes it from the settings.
        PS_TO_BE_DELETED,
    };

    virtual ~SpecialPageItem() = default;

    /// "Settings Index: 3, <path> [MODIFIED]".
    virtual CXString GetDumpDisplayString(bool verbose) const;
    virtual void Dump(bool verbose) const = 0;
    /// The path of the list or cover feature: (180), (181), (182) or (183).
    virtual const SettingIdentifier& GetRootFeatureIdWithContext() const = 0;
    virtual const FeatureId& GetRootFeatureId() const = 0;
    /// The member that says where the page goes: (172) for exceptions, (173) for inserts, none for covers.
    virtual const FeatureId* GetLocationFeatureIdPtr() const = 0;
    virtual const SettingIdentifier& GetLocationFeatureRelativeIdWithContext() const = 0;

    /// Equal paths; index and status take no part.
    bool operator==(const SpecialPageItem& other) const noexcept { return m_path == other.m_path; }

    const SettingIdentifier& GetFeatureIdWithContext() const noexcept { return m_path; }
    /// Also takes the index from the path's leaf.
    void SetFeatureIdWithContext(const SettingIdentifier& path);
    std::uint32_t GetIndexInSettings() const noexcept { return m_index; }
    /// While a list edits its items, it keeps the path of each in a set that follows the edits that observers make to
    /// the list; the item then takes its place from that set, and once the set is empty, the item is no longer in the
    /// settings and is written no more. Null ends it. A copy of the item follows nothing. Returns the set followed
    /// until now, which an edit that runs inside another gives back when it ends.
    const SetOfSettingIds* TakePlaceFrom(const SetOfSettingIds* followed) noexcept {
        return std::exchange(m_followed.set, followed);
    }
    /// False once observers have taken the item out of the settings; otherwise the path is where the item stands now.
    bool Relocate();
    ProcessingStatus GetProcessingStatus() const noexcept { return m_status; }
    void SetProcessingStatus(ProcessingStatus status) noexcept { m_status = status; }

    /// The item index of the path's leaf; 0 for an empty path or a leaf without one.
    static std::uint32_t DeriveIndexInSettingsFromFeatureIdWithContext(const SettingIdentifier& path) noexcept;

    /// Gives a page that names neither a paper nor a size the size given, and answers false; true when it named one.
    bool Obsolete_EnsurePaperSizeIsSpecified(const Dimension& width, const Dimension& height);

protected:
    SpecialPageItem(Settings& settings, const SettingIdentifier& path) noexcept : SpecialPageItem(settings, path, 0) {}
    SpecialPageItem(Settings& settings, const SettingIdentifier& path, std::uint32_t index) noexcept
        : m_settings(&settings), m_path(path), m_index(index) {}
    SpecialPageItem(const SpecialPageItem& other) = default;
    /// The settings stay those of the target.
    SpecialPageItem& operator=(const SpecialPageItem& other);

    const Settings& GetSettings() const noexcept { return *m_settings; }
    Settings& GetSettings() noexcept { return *m_settings; }

    /// Reads again what the item keeps of the settings.
    virtual void ReinitializeFromSettings() = 0;

private:
    std::uint32_t DeriveIndexInSettingsFromFeatureIdWithContext() const noexcept {
        return DeriveIndexInSettingsFromFeatureIdWithContext(m_path);
    }

    /// A pointer that a copy does not take.
    struct Followed {
        Followed() = default;
        Followed(const Followed& /*other*/) noexcept {}
        Followed& operator=(const Followed& /*other*/) noexcept { return *this; }
        const SetOfSettingIds* set = nullptr;
    };

    Settings* m_settings;
    SettingIdentifier m_path;
    std::uint32_t m_index;
    ProcessingStatus m_status = PS_UNCHANGED;
    Followed m_followed;
};

}  // namespace orvane
