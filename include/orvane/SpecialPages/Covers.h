#pragma once

#include <cstdint>
#include <set>
#include <vector>

#include "orvane/Identifiers/ValueId.h"
#include "orvane/ObserverManager/IObserver.h"
#include "orvane/Platform/Dimension.h"
#include "orvane/Platform/Export.h"
#include "orvane/SpecialPages/CoverItem.h"

namespace orvane {

class CapabilitiesManager;
class CoverSummaryItem;
class FeatureServices;
class Settings;
class SpecialPagesSummaryItemList;

/// The two covers of one settings instance, kept consistent with the cover options (241).
///
/// A change of the options marks the two cover collections specified or not to match; an edit of a cover works out
/// the options that describe the covers now present and writes them; while the options say that both covers are the
/// same, an edit of one cover is copied onto the other. Each update runs inside one mass set, with this object's own
/// value registrations removed while it writes, and it stays sound when its writes come back to it later.
///
/// Value changes are observed at `OBSERVER_PRIORITY_PRIVILEGED` except on the instance prepared for export; support
/// changes of the three features in the capabilities at `OBSERVER_PRIORITY_FEATURES_SUPPORTED_SYNC`. Registrations
/// are not counted: callers pair them. A failure during an update registers this object again before it propagates.
class ORVANE_API Covers : public IObserver {
public:
    Covers(const CapabilitiesManager& capabilities, FeatureServices& services, Settings& settings);
    /// Registers the copy as the constructor does.
    Covers(const Covers& other);
    /// Registrations are left as they are.
    Covers& operator=(const Covers& other);

    bool operator==(const Covers& other) const noexcept { return m_front == other.m_front && m_back == other.m_back; }

    void ProcessNotification(const INotification& notification, std::uint32_t priority) override;
    void Dump(bool /*verbose*/) const override {}

    const CoverItem& GetFrontCover() const noexcept { return m_front; }
    const CoverItem& GetBackCover() const noexcept { return m_back; }
    /// Whether the options name a front or back cover. Unless told to trust the last known answers, the support of the
    /// three features is asked again first.
    bool IsAFrontCover(bool useCachedSupport) const;
    bool IsABackCover(bool useCachedSupport) const;

    /// A cover goes back to its driver defaults and becomes unspecified; the options follow.
    void DeleteItem(const SpecialPageItem& item);
    bool DeleteItems(const std::vector<const CoverSummaryItem*>& rows);
    void DeleteAllItems();
    void RemoveCoverAndSetToDefaults(const SettingIdentifier& coverPath);

    /// A row for each specified cover.
    void AddSummaryItemsToSummaryItemList(SpecialPagesSummaryItemList& list) const;

    void RegisterForChangeNotifications();
    void UnregisterForChangeNotifications();

    /// Copies the media collection and the media of one special page onto another, while both covers are supported.
    void CopyMediaSettings(const SettingIdentifier& from, const SettingIdentifier& to);
    void Obsolete_EnsurePaperSizeIsSpecified(const Dimension& width, const Dimension& height, bool onlyBlankCovers);

private:
    struct Changes;

    void RegisterForFeatureSupportChangeNotifications();
    void RefreshSupport(bool options, bool front, bool back) const;
    bool AreAllSupported() const noexcept { return m_optionsSupported && m_frontSupported && m_backSupported; }
    bool IsPresent(bool front) const;

    void UpdateCoversFromOptions();
    void UpdateOptionsFromCovers(const Changes& changes);
    void WriteCoverOptions(tagValueEnum options);
    tagValueEnum ReadOption(const SettingIdentifier& path) const;
    void Copy(const SettingIdentifier& from, const SettingIdentifier& to);

    bool AreFrontAndBackCoverValuesLogicallyTheSame() const;
    void EnsureBackCoverTypeIsSupported();
    bool AreSameCoverTypeOptionsSupportedForFrontAndBackCover() const;
    const std::set<ValueId>& GetSupportedFrontCoverTypes() const;
    const std::set<ValueId>& GetSupportedBackCoverTypes() const;
    void InitializeCapabilitiesBasedMembers() const;

    const CapabilitiesManager* m_capabilities;
    FeatureServices* m_services;
    Settings* m_settings;
    mutable bool m_optionsSupported = true;
    mutable bool m_frontSupported = true;
    mutable bool m_backSupported = true;
    mutable bool m_capabilitiesReady = false;
    mutable std::set<ValueId> m_frontTypes;
    mutable std::set<ValueId> m_backTypes;
    mutable bool m_sameTypesSupported = true;
    bool m_optionsUpdatePending = false;
    tagValueEnum m_lastCoverOptions;
    CoverItem m_front;
    CoverItem m_back;
    CoverItem m_initialFront;
    CoverItem m_initialBack;
};

}  // namespace orvane
