#include "orvane/Settings/Import/SingleSettingsImportState.h"

#include <array>
#include <utility>

#include "orvane/Settings/Filters/AttributeFilter.h"
#include "orvane/Settings/ISupportedFeatureNotifier.h"
#include "orvane/Settings/Settings.h"
#include "orvane/Settings/SettingsContext.h"

namespace orvane {

SingleSettingsImportState::SingleSettingsImportState(AttributeTranslator* translator,
                                                     std::unique_ptr<AttributeFilter> filter, Settings& destination,
                                                     ListOfAttributes& root, ListValue& startList)
    : SingleSettingsImportState(translator, std::move(filter), destination, root, {}, false, startList) {}

SingleSettingsImportState::SingleSettingsImportState(AttributeTranslator* translator,
                                                     std::unique_ptr<AttributeFilter> filter, Settings& destination,
                                                     ListOfAttributes& root, SettingIdentifier startPath,
                                                     bool startAncestorsUnspecified, ListValue& startList)
    : m_filter(std::move(filter)),
      m_destination(destination),
      m_root(root),
      m_startPath(std::move(startPath)),
      m_startAncestorsUnspecified(startAncestorsUnspecified),
      m_startList(startList),
      m_notifier(translator != nullptr ? GetSettingsContext().GetSupportedFeatureNotificationManagerPtr() : nullptr) {
    PrepareNotifier();
    try {
        FollowListEdits();
    } catch (...) {
        StopFollowingListEdits();
        CleanUpNotifier();
        throw;
    }
}

SingleSettingsImportState::~SingleSettingsImportState() {
    StopFollowingListEdits();
    CleanUpNotifier();
}

/// What the import collects is reported when it ends, and an observer may edit a list before that.
void SingleSettingsImportState::FollowListEdits() {
    for (SetOfSettingIds* paths : GetCollectedPaths()) {
        GetSettingsContext().FollowListEdits(*paths);
    }
}

void SingleSettingsImportState::StopFollowingListEdits() noexcept {
    for (SetOfSettingIds* paths : GetCollectedPaths()) {
        GetSettingsContext().StopFollowingListEdits(*paths);
    }
}

std::array<SetOfSettingIds*, SingleSettingsImportState::kCollectedSets> SingleSettingsImportState::GetCollectedPaths() {
    return {&changes.valueChanged,     &changes.featureImported, &changes.parentSpecified,
            &changes.supportedChanged, &changes.requiredChanged, &changes.userDefinableChanged,
            &unspecifiedInPreparation};
}

std::vector<TranslatorUpgradeServices*> SingleSettingsImportState::GetTranslatorUpgradeServicesOfDestinations() const {
    if (TranslatorUpgradeServices* services = GetSettingsContext().GetTranslatorUpgradeServices()) {
        return {services};
    }
    return {};
}

void SingleSettingsImportState::ReplaceFilter(std::unique_ptr<AttributeFilter> filter) {
    // What the notifier prepares depends on the filter.
    CleanUpNotifier();
    m_filter = std::move(filter);
    PrepareNotifier();
}

bool SingleSettingsImportState::Admits(const SettingIdentifier& path) const {
    // A document may nest context parents without end; what lies below the first repeat, or below the deepest context
    // parent a path may hold, is passed over.
    if (path.IsBeyondContextNesting()) {
        return false;
    }
    return m_filter->IsNoFiltering() || m_filter->IsIncludedForImport(path);
}

SettingsContext& SingleSettingsImportState::GetSettingsContext() const noexcept {
    return m_destination.GetSettingsContext();
}

void SingleSettingsImportState::PrepareNotifier() {
    if (m_notifier != nullptr) {
        m_notifier->PrepareForTranslatorImport(GetSettingsContext(), *m_filter);
    }
}

void SingleSettingsImportState::CleanUpNotifier() noexcept {
    if (m_notifier != nullptr) {
        m_notifier->CleanUpFollowingTranslatorImport(GetSettingsContext(), *m_filter);
    }
}

}  // namespace orvane
