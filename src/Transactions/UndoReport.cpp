/*
 * Works out which setting paths an undo changes and passes them to the observers.
 * NoteBeforeRestoring compares a collection with its newest backup while both still exist, and
 * NoteRestored adds the attribute's own path once it is back. Send comes last, since it asks the
 * restored settings which list items remain. The paths gather in sets, so an attribute restored
 * several times is reported once.
 */
#include "Transactions/UndoReport.h"

#include <exception>
#include <span>

#include "Transactions/RunBoth.h"
#include "orvane/Identifiers/SetOfSettingIds.h"
#include "orvane/Notifications/FeatureChangeObserverManager.h"
#include "orvane/Settings/Settings.h"

namespace orvane {
namespace {

const ListOfAttributes* CollectionOf(const Attribute* attribute) {
    const AttributeValue* value = attribute != nullptr ? attribute->GetValue() : nullptr;
    return value != nullptr ? value->As<ListOfAttributes>() : nullptr;
}

bool LeadsThroughMissingItem(const Settings& settings, const SettingIdentifier& path) {
    std::span<const SettingPathElement> item = path.GetElements();
    // Cuts the path back to its last element that names a list item: of a path with elements a, b
    // with an item, and c, the first two remain and are looked up. A path without such an element
    // ends up empty and counts as not missing.
    while (!item.empty() && !item.back().HasItem()) {
        item = item.first(item.size() - 1);
    }
    Settings::SettingStateEnum state{};
    return !item.empty() && settings.GetActualValue(SettingIdentifier(CAPTYPE_NO_MORE_ENUMS, item), state) == nullptr;
}

}  // namespace

void UndoReport::NoteBeforeRestoring(const Attribute& attribute) {
    const ListOfAttributes* present = CollectionOf(&attribute);
    const ListOfAttributes* backup = CollectionOf(attribute.GetNewestBackup());
    const SettingIdentifier* path = attribute.GetSettingIdWithContext();
    // Values other than collections need no comparison of members; NoteRestored adds their path.
    if (present == nullptr || backup == nullptr || path == nullptr) {
        return;
    }
    if (present->IsSpecified() != backup->IsSpecified()) {
        m_collectionsWithChangedFlag.insert(*path);
    }
    NoteExchangedMembers(*path, *present, *backup);
}

/// A member that both states share has backups of its own for whatever has happened to it.
void UndoReport::NoteExchangedMembers(const SettingIdentifier& path, const ListOfAttributes& present,
                                      const ListOfAttributes& backup) {
    for (const Attribute& member : present) {
        // Members are matched by identifier and then compared by address: the same identifier at
        // another address means that the member was exchanged.
        const Attribute* earlier = backup.FindAttribute(member.GetAttributeId());
        if (earlier == nullptr) {
            NoteRemovedMember(member);
        } else if (earlier != &member) {
            NoteWithItsMembers(path, member);
        }
    }
    for (const Attribute& earlier : backup) {
        // Unequal both when the member is missing now and when another one has its identifier, so
        // one test covers those that come back and those that were exchanged.
        if (present.FindAttribute(earlier.GetAttributeId()) != &earlier) {
            NoteWithItsMembers(path, earlier);
        }
    }
}

void UndoReport::NoteWithItsMembers(const SettingIdentifier& parent, const Attribute& attribute) {
    const FeatureId* feature = attribute.GetAttributeId().As<FeatureId>();
    if (feature == nullptr) {
        return;
    }
    // The reference stays valid through the insertions of the recursion, since a std::set does not
    // move its elements.
    const SettingIdentifier& path = *m_changed.emplace(parent, *feature).first;
    if (const ListOfAttributes* collection = CollectionOf(&attribute)) {
        for (const Attribute& member : *collection) {
            NoteWithItsMembers(path, member);
        }
    }
}

void UndoReport::NoteRemovedMember(const Attribute& member) {
    const SettingIdentifier* path = member.GetSettingIdWithContext();
    if (path == nullptr) {
        return;
    }
    m_changed.insert(*path);
    if (const ListOfAttributes* collection = CollectionOf(&member)) {
        // Stores a list object and not a pointer, as restoring can destroy the member before Send
        // reads it. A second entry for the same path replaces the first, so the oldest state
        // remains, the undo running newest first.
        m_removedCollections.insert_or_assign(*path, *collection);
    }
}

void UndoReport::NoteRestored(const Attribute& attribute) {
    if (const SettingIdentifier* path = attribute.GetSettingIdWithContext()) {
        m_changed.insert(*path);
    }
}

void UndoReport::Send(Settings& settings, FeatureChangeObserverManager& featureChanges) {
    for (const SettingIdentifier& path : m_collectionsWithChangedFlag) {
        settings.SendRollbackNotificationsForParentListLogicalSpecifiedStateChange(path);
    }
    AddMembersOfRemovedCollections(settings);
    // Follows the additions above, so that the members of removed collections are filtered too.
    std::erase_if(m_changed, [&](const SettingIdentifier& path) { return LeadsThroughMissingItem(settings, path); });

    featureChanges.DisableObserverNotification();
    RunBoth(
        [&] {
            // A path that cannot be reported costs the observers that path only; the first failure goes on after.
            std::exception_ptr failure;
            for (const SettingIdentifier& path : m_changed) {
                try {
                    featureChanges.AddNotification(SETTINGS_CURRENT, path, FEAT_CHANGE_VALUE_CHANGED,
                                                   /*immediateOnly=*/false);
                } catch (...) {
                    failure = failure ? failure : std::current_exception();
                }
            }
            if (failure) {
                std::rethrow_exception(failure);
            }
        },
        [&] { featureChanges.EnableObserverNotification(); });
}

void UndoReport::AddMembersOfRemovedCollections(const Settings& settings) {
    SetOfSettingIds members;
    for (const auto& [path, collection] : m_removedCollections) {
        settings.CalculateNotificationsForChildAttributesNoLongerSpecifiedAfterRollback(path, collection, members);
    }
    m_changed.insert(members.begin(), members.end());
}

}  // namespace orvane
