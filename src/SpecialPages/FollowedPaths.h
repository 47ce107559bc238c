#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include "orvane/Identifiers/SetOfSettingIds.h"
#include "orvane/Identifiers/SettingIdentifier.h"
#include "orvane/Notifications/SettingsNotificationManager.h"
#include "orvane/Settings/Settings.h"
#include "orvane/SpecialPages/SpecialPageItem.h"

namespace orvane {

/// Follows the paths of the items and of the host collection through the edits made while the list writes, its own
/// among them: those who hear of its writes at once may edit the list, or call the list again, and find its items where
/// they stand. The items take their places from here until `Release`, which must come before they go, and which gives
/// each item back the place it followed before.
class FollowedPaths {
public:
    explicit FollowedPaths(SettingsNotificationManager& notifications) : m_notifications(notifications) {}
    FollowedPaths(const FollowedPaths&) = delete;
    FollowedPaths& operator=(const FollowedPaths&) = delete;
    ~FollowedPaths() {
        Release();
        for (const std::unique_ptr<SetOfSettingIds>& paths : m_paths) {
            m_notifications.StopFollowingListEdits(*paths);
        }
    }

    const SetOfSettingIds& Follow(const SettingIdentifier& path) { return Start(path); }

    /// From where the item stands now, for an edit around this one may follow it too.
    void Follow(SpecialPageItem& item) {
        m_items.reserve(m_items.size() + 1);  // Once the item takes its place from here, nothing may fail.
        const bool there = item.Relocate();
        SetOfSettingIds& paths = Start(item.GetFeatureIdWithContext());
        if (!there) {
            paths.Clear();
        }
        m_items.push_back({&item, item.TakePlaceFrom(&paths)});
    }

    /// Where the path stands now; empty once observers have taken it away.
    static SettingIdentifier Now(const SetOfSettingIds& paths) {
        return paths.IsEmpty() ? SettingIdentifier() : *paths.begin();
    }

    /// Lets an item that never reached the list go unfollowed; the item itself may be gone already.
    void Forget(const SpecialPageItem* item) noexcept {
        std::erase_if(m_items, [&](const Followed& followed) { return followed.item == item; });
    }

    /// Last followed first, so that an item followed twice ends where it stood.
    void Release() noexcept {
        const std::vector<Followed> items = std::exchange(m_items, {});
        for (auto followed = items.rbegin(); followed != items.rend(); ++followed) {
            followed->item->TakePlaceFrom(followed->before);
        }
    }

private:
    struct Followed {
        SpecialPageItem* item;
        const SetOfSettingIds* before;
    };

    SetOfSettingIds& Start(const SettingIdentifier& path) {
        SettingIdentifier normalised = path;
        normalised.EnsureParentListOfValuesHaveItemIds();
        m_paths.push_back(std::make_unique<SetOfSettingIds>());
        m_paths.back()->InsertSetting(normalised);
        m_notifications.FollowListEdits(*m_paths.back(), SettingsNotificationManager::FollowedEdits::kAll);
        return *m_paths.back();
    }

    SettingsNotificationManager& m_notifications;
    std::vector<std::unique_ptr<SetOfSettingIds>> m_paths;
    std::vector<Followed> m_items;
};

/// True when the media at the path is there, specified, and inside no unspecified list.
inline bool IsMediaSpecified(const Settings& settings, const SettingIdentifier& collection) {
    bool containerUnspecified = false;
    const AttributeValue* media = Settings::FindSpecifiedAttributeValuePtr(
        settings.GetAttributes(), SettingIdentifier(collection, FEAT_MEDIA), containerUnspecified);
    return media != nullptr && media->IsSpecified() && !containerUnspecified;
}

/// What one edit of a list of special pages works on: the items as the edit found them and those it makes, and the host
/// collection, each followed to where it stands. An observer that hears of the edit's writes may call the list again,
/// and the edit it runs there rebuilds the list: the items stay alive here for this edit's walks, which never walk the
/// list itself. An edit that marks the items with statuses of its own gives them back the statuses it found when it
/// ends; one that leaves the statuses alone reads none, and what it marks stays.
template <typename Shared>
class EditedItems {
public:
    enum class Statuses : std::uint8_t { kOwn, kLeft };

    EditedItems(const std::vector<Shared>& items, SettingsNotificationManager& notifications,
                Statuses statuses = Statuses::kOwn)
        : m_items(items), m_followed(notifications) {
        for (const Shared& item : m_items) {
            if (statuses == Statuses::kOwn) {
                m_statuses.push_back(item->GetProcessingStatus());
                item->SetProcessingStatus(SpecialPageItem::PS_UNCHANGED);
            }
            m_followed.Follow(*item);
        }
    }
    EditedItems(const EditedItems&) = delete;
    EditedItems& operator=(const EditedItems&) = delete;
    ~EditedItems() {
        m_followed.Release();
        for (std::size_t index = 0; index < m_statuses.size(); ++index) {
            m_items[index]->SetProcessingStatus(m_statuses[index]);
        }
    }

    /// The edit's own vector, which no observer reaches.
    const std::vector<Shared>& Items() const noexcept { return m_items; }
    void FollowHost(const SettingIdentifier& host) { m_host = &m_followed.Follow(host); }
    /// Where the host collection stands now; empty, the job itself, once observers have deleted it.
    SettingIdentifier Host() const { return m_host != nullptr ? FollowedPaths::Now(*m_host) : SettingIdentifier(); }
    bool IsHostGone() const noexcept { return m_host == nullptr || m_host->IsEmpty(); }
    FollowedPaths& Followed() noexcept { return m_followed; }

    /// Copies the collection of the item `source`, without the features `ignored`, after every item of the list
    /// `root`, and gives the copy the host collection's specified settings but those `excluded`; the copy's paper goes
    /// unspecified when the source specifies one and the host does not. Each write may let observers move or delete
    /// the copy, the source and the host collection. Returns the copy's followed path, empty once observers have
    /// deleted the copy; null, having written nothing, when they have deleted the source.
    const SetOfSettingIds* CopyWithHostSettings(SpecialPageItem& source, Settings& settings,
                                                const SettingIdentifier& root,
                                                const Settings::ExcludedSettings& ignored,
                                                const Settings::ExcludedSettings& excluded) {
        if (!source.Relocate()) {
            return nullptr;
        }
        const SettingIdentifier from = source.GetFeatureIdWithContext();
        const bool paperGoesUnspecified =
            IsMediaSpecified(settings, from) && !IsHostGone() && !IsMediaSpecified(settings, Host());
        const SetOfSettingIds& copy =
            m_followed.Follow(SettingIdentifier(root.GetLeafFeatureEnum(), settings.GetNumberOfChildren(root)));
        settings.CopyFilteredListOfAttributes(from, FollowedPaths::Now(copy), ignored);
        if (!copy.IsEmpty() && !IsHostGone()) {
            settings.ApplyFilteredListOfSpecifiedSettings(Host(), FollowedPaths::Now(copy), excluded);
        }
        if (paperGoesUnspecified && !copy.IsEmpty()) {
            settings.SetIsSpecified(SettingIdentifier(FollowedPaths::Now(copy), FEAT_MEDIA), false, true);
        }
        return &copy;
    }

protected:
    /// An item made by the edit, kept here before it is followed.
    void Keep(const Shared& item, bool follow) {
        m_items.push_back(item);
        if (follow) {
            m_followed.Follow(*item);
        }
    }

private:
    std::vector<Shared> m_items;
    std::vector<SpecialPageItem::ProcessingStatus> m_statuses;
    FollowedPaths m_followed;
    const SetOfSettingIds* m_host = nullptr;
};

}  // namespace orvane
