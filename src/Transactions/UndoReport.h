#pragma once

#include <map>
#include <set>

#include "orvane/Attributes/ListOfAttributes.h"
#include "orvane/Identifiers/SettingIdentifier.h"

namespace orvane {

class FeatureChangeObserverManager;
class Settings;

/// Collects what an undo changes, backup by backup, and tells the observers once the whole tree is restored.
class UndoReport {
public:
    /// Called just before and just after an attribute goes back to its newest backup.
    void NoteBeforeRestoring(const Attribute& attribute);
    void NoteRestored(const Attribute& attribute);

    /// Reports each changed path once, in ascending order, except those of list items that no longer exist.
    void Send(Settings& settings, FeatureChangeObserverManager& featureChanges);

private:
    void NoteExchangedMembers(const SettingIdentifier& path, const ListOfAttributes& present,
                              const ListOfAttributes& backup);
    void NoteWithItsMembers(const SettingIdentifier& parent, const Attribute& attribute);
    void NoteRemovedMember(const Attribute& member);
    void AddMembersOfRemovedCollections(const Settings& settings);

    std::set<SettingIdentifier> m_changed;
    std::set<SettingIdentifier> m_collectionsWithChangedFlag;
    std::map<SettingIdentifier, ListOfAttributes> m_removedCollections;
};

}  // namespace orvane
