#pragma once

#include <array>
#include <cstddef>
#include <map>
#include <memory>
#include <set>
#include <vector>

#include "orvane/Attributes/Attribute.h"
#include "orvane/Identifiers/SetOfSettingIds.h"
#include "orvane/Identifiers/SettingIdentifier.h"
#include "orvane/Identifiers/SharedFeatureIdSet.h"
#include "orvane/Platform/Export.h"
#include "orvane/Settings/Import/ImportChanges.h"
#include "orvane/Settings/Import/ImportState.h"
#include "orvane/Settings/Import/MergeIndex.h"
#include "orvane/Support/OrvSharedPtr.h"

namespace orvane {

class AttributeFilter;
class AttributeTranslator;
class ISupportedFeatureNotifier;
class ListOfAttributes;
class ListValue;
class Settings;
class SettingsContext;

/// The state of one import into one settings instance: where it writes, and the notes that its steps leave each other.
///
/// A state that was made for a translator keeps the destination's supported-feature notifier prepared for as long as
/// it lives. The destination and the start list must outlive it.
class ORVANE_API SingleSettingsImportState final : public ImportState {
public:
    struct ListOfFeaturesChange {
        /// What the list held when the import first touched it.
        SharedFeatureIdSet original;
        SharedFeatureIdSet imported;
    };

    /// For an import at the level of the job. The translator may be null.
    SingleSettingsImportState(AttributeTranslator* translator, std::unique_ptr<AttributeFilter> filter,
                              Settings& destination, ListOfAttributes& root, ListValue& startList);
    SingleSettingsImportState(AttributeTranslator* translator, std::unique_ptr<AttributeFilter> filter,
                              Settings& destination, ListOfAttributes& root, SettingIdentifier startPath,
                              bool startAncestorsUnspecified, ListValue& startList);
    ~SingleSettingsImportState() override;

    std::vector<TranslatorUpgradeServices*> GetTranslatorUpgradeServicesOfDestinations() const override;
    std::vector<SingleSettingsImportState*> GetParticipatingDestinations() override { return {this}; }

    const AttributeFilter& GetFilter() const noexcept { return *m_filter; }
    /// For an import that learns from its source which settings take part.
    void ReplaceFilter(std::unique_ptr<AttributeFilter> filter);
    /// Whether the filter lets the setting take part. A path that nests context parents beyond what a real setting
    /// can never does.
    bool Admits(const SettingIdentifier& path) const;

    Settings& GetSettings() const noexcept { return m_destination; }
    SettingsContext& GetSettingsContext() const noexcept;
    ListOfAttributes& GetRoot() const noexcept { return m_root; }
    const SettingIdentifier& GetStartPath() const noexcept { return m_startPath; }
    bool AreStartAncestorsUnspecified() const noexcept { return m_startAncestorsUnspecified; }
    ListValue& GetStartList() const noexcept { return m_startList; }

    ImportChanges changes;
    /// The scalars that the import has unspecified and not given a value again. Kept only while somebody listens.
    SetOfSettingIds unspecifiedInPreparation;
    /// The specified collections that the source has not brought so far.
    std::set<SettingIdentifier> parentSettingsToUnspecifyIfNotFound;

    std::map<SettingIdentifier, ListOfFeaturesChange> listsOfFeatures;
    /// What has gone into the list of features that is being filled.
    SharedFeatureIdSet collectedFeatures;

    /// Shared with the tree, since a later part of the source may take them out of it again.
    OrvSharedPtr<Attribute> timeZoneAttribute;
    std::vector<OrvSharedPtr<Attribute>> dateTimeAttributes;

    MergeIndex mergeIndex;

private:
    static constexpr std::size_t kCollectedSets = 7;

    void PrepareNotifier();
    void CleanUpNotifier() noexcept;
    void FollowListEdits();
    void StopFollowingListEdits() noexcept;
    std::array<SetOfSettingIds*, kCollectedSets> GetCollectedPaths();

    std::unique_ptr<AttributeFilter> m_filter;
    Settings& m_destination;
    ListOfAttributes& m_root;
    SettingIdentifier m_startPath;
    bool m_startAncestorsUnspecified;
    ListValue& m_startList;
    /// Null when there is none to prepare.
    ISupportedFeatureNotifier* m_notifier;
};

}  // namespace orvane
