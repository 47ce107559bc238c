#include "orvane/ConstraintEngine/Conditions/MediaSizeConditionHandler.h"

#include <algorithm>
#include <vector>

#include "orvane/Capabilities/DataModelObserverInterfaces.h"
#include "orvane/Capabilities/ICapabilitiesIntegrator.h"
#include "orvane/Capabilities/SourceDataIntegratorInterfaces.h"
#include "orvane/Dictionaries/PageSize.h"
#include "orvane/Dictionaries/PageSizeDictionary.h"
#include "orvane/Notifications/FeatureChangeNotification.h"
#include "orvane/Notifications/SettingsInstanceId.h"
#include "orvane/ObserverManager/NotificationBundle.h"

namespace orvane {

namespace {

/// The options that name no size of their own.
bool IsSizeWithoutDimensions(const ValueId& option) {
    const tagValueEnum value = option.GetValueEnum();
    return value == VAL_MEDIA_SIZE_OPTIONS_MIXED_SIZES || value == VAL_UNSPECIFIED ||
           value == VAL_MEDIA_SIZE_NAME_CUSTOM;
}

/// A length meets a bound that it misses by less than half a millimetre.
bool IsAtLeast(const Dimension& length, const Dimension& bound) {
    return length > bound || Dimension::IsEquivalent(length, bound, Dimension::kMillimetres, 0, kRoundingTerm);
}

bool IsAtMost(const Dimension& length, const Dimension& bound) {
    return length < bound || Dimension::IsEquivalent(length, bound, Dimension::kMillimetres, 0, kRoundingTerm);
}

bool Fits(const Dimension& process, const Dimension& crossProcess, const Dimension& minProcess,
          const Dimension& maxProcess, const Dimension& minCrossProcess, const Dimension& maxCrossProcess) {
    return IsAtLeast(process, minProcess) && IsAtMost(process, maxProcess) &&
           IsAtLeast(crossProcess, minCrossProcess) && IsAtMost(crossProcess, maxCrossProcess);
}

/// EQUAL_TO "or unspecified", and NOT_EQUAL_TO "and not unspecified", also hold for a job without one size.
bool TakesUnspecified(const SimpleCondition& condition) {
    const auto treatment = condition.GetConditionOptions().GetInterpretedTreatmentOfUnspecified();
    return (condition.GetComparisonEnum() == EQUAL_TO && treatment == ConditionOptions::OR_VALUE_IS_UNSPECIFIED) ||
           (condition.GetComparisonEnum() == NOT_EQUAL_TO &&
            treatment == ConditionOptions::AND_VALUE_IS_NOT_UNSPECIFIED);
}

}  // namespace

template <typename Condition>
MediaSizeConditionHandler<Condition>::MediaSizeConditionHandler(PageSizeDictionary& dictionary)
    : DataSource(kBuiltInDataSourcePriority), m_dictionary(&dictionary) {}

template <typename Condition>
MediaSizeConditionHandler<Condition>::~MediaSizeConditionHandler() = default;

template <typename Condition>
void MediaSizeConditionHandler<Condition>::IntegrateSourceData(SourceDataIntegratorInterfaces& integrator) {
    m_integrator = &integrator;
    m_capabilities = &integrator.GetCapabilitiesIntegratorRef();
}

template <typename Condition>
void MediaSizeConditionHandler<Condition>::RegisterForIntegrateSourceDataChanges(
    DataModelObserverInterfaces& observers) {
    observers.RegisterObserver(*this, SettingsInstanceId(SETTINGS_CAPABILITIES),
                               SettingIdentifier(FEAT_ANY, FEAT_MEDIA_COL, FEAT_MEDIA_SIZE_OPTION),
                               FeatureChangeId(FEAT_CHANGE_VALUE_CHANGED), OBSERVER_PRIORITY_VALUES_SUPPORTED_SYNC);
}

template <typename Condition>
void MediaSizeConditionHandler<Condition>::ProcessNotification(const INotification& notification,
                                                               std::uint32_t /*priority*/) {
    ForEachNotification<FeatureChangeNotification>(notification, [this](const FeatureChangeNotification& change) {
        UpdateRegistered(change.GetSettingIdWithContext());
    });
}

template <typename Condition>
PageSize MediaSizeConditionHandler<Condition>::GetPageSize(const ValueId& value) const {
    return PageSize(*m_dictionary, m_dictionary->GetPageSizeEntryRef(value));
}

template <typename Condition>
void MediaSizeConditionHandler<Condition>::Register(Condition& condition) {
    Key key{*condition.GetMediaSizeOptionFeature(), TakesUnspecified(condition), MakeShared<Condition>(condition)};
    auto [entry, isNew] = m_registrations.try_emplace(std::move(key), nullptr);
    if (isNew) {
        entry->second = MakeShared<ValSet>();
        Fill(entry->first, entry->first.optionSetting, *entry->second);
    }
    condition.SetValSet(entry->second);
}

template <typename Condition>
void MediaSizeConditionHandler<Condition>::UpdateRegistered(const SettingIdentifier& changed) {
    const SettingIdentifier zeroed = changed.GetCopyWithZeroedListOfValueItemIds();
    for (const auto& [key, sizes] : m_registrations) {
        if (key.optionSetting.GetCopyWithZeroedListOfValueItemIds() == zeroed) {
            Fill(key, changed, *sizes);
        }
    }
}

template <typename Condition>
template <typename Visit>
void MediaSizeConditionHandler<Condition>::ForEachSupportedSize(const SettingIdentifier& optionSetting,
                                                                Visit visit) const {
    if (m_capabilities == nullptr) {
        return;  // Not integrated yet: nothing is known to be supported.
    }
    std::vector<ValueId> options;
    m_capabilities->GetOptions(optionSetting, options);
    for (const ValueId& option : options) {
        if (!IsSizeWithoutDimensions(option)) {
            visit(m_dictionary->GetPageSizeEntryRef(option));
        }
    }
}

template <typename Condition>
void MediaSizeConditionHandler<Condition>::Fill(const Key& key, const SettingIdentifier& optionSetting,
                                                ValSet& sizes) const {
    sizes.Clear();
    FillValSet(*key.condition, optionSetting, sizes);
    if (key.takesUnspecified) {
        sizes.Add(VAL_UNSPECIFIED);
        sizes.Add(VAL_MEDIA_SIZE_OPTIONS_MIXED_SIZES);
    }
}

template <typename Condition>
bool MediaSizeConditionHandler<Condition>::KeyLess::operator()(const Key& a, const Key& b) const {
    if (!(a.optionSetting == b.optionSetting)) {
        return a.optionSetting < b.optionSetting;
    }
    if (a.takesUnspecified != b.takesUnspecified) {
        return b.takesUnspecified;
    }
    return a.condition->IsLessExceptSetting(*b.condition);
}

MediaSizeRangeConditionHandler::MediaSizeRangeConditionHandler(PageSizeDictionary& dictionary)
    : MediaSizeConditionHandler(dictionary) {}

MediaSizeRangeConditionHandler::~MediaSizeRangeConditionHandler() = default;

void MediaSizeRangeConditionHandler::GetSupportedMediaSizesInRange(const SettingIdentifier& optionSetting,
                                                                   ValSet& sizes, const Dimension& minProcess,
                                                                   const Dimension& maxProcess,
                                                                   const Dimension& minCrossProcess,
                                                                   const Dimension& maxCrossProcess) const {
    sizes.Clear();
    ForEachSupportedSize(optionSetting, [&](const PageSizeDictionaryEntry& entry) {
        const Dimension& width = entry.GetWidth();
        const Dimension& length = entry.GetLength();
        // As it stands, or turned by a quarter.
        if (Fits(width, length, minProcess, maxProcess, minCrossProcess, maxCrossProcess) ||
            Fits(length, width, minProcess, maxProcess, minCrossProcess, maxCrossProcess)) {
            sizes.Add(entry.GetValueId());
        }
    });
}

void MediaSizeRangeConditionHandler::FillValSet(const MediaSizeRangeCondition& condition,
                                                const SettingIdentifier& optionSetting, ValSet& sizes) const {
    GetSupportedMediaSizesInRange(optionSetting, sizes, condition.GetMinProcessDimension(),
                                  condition.GetMaxProcessDimension(), condition.GetMinCrossProcessDimension(),
                                  condition.GetMaxCrossProcessDimension());
}

MediaSizeTypeConditionHandler::MediaSizeTypeConditionHandler(PageSizeDictionary& dictionary)
    : MediaSizeConditionHandler(dictionary) {}

MediaSizeTypeConditionHandler::~MediaSizeTypeConditionHandler() = default;

void MediaSizeTypeConditionHandler::GetSupportedMediaSizesOfTypes(
    const SettingIdentifier& optionSetting, ValSet& sizes, const MediaSizeTypeCondition::PageSizeTypes& types) const {
    sizes.Clear();
    ForEachSupportedSize(optionSetting, [&](const PageSizeDictionaryEntry& entry) {
        if (std::ranges::find(types, entry.GetType()) != types.end()) {
            sizes.Add(entry.GetValueId());
        }
    });
}

void MediaSizeTypeConditionHandler::FillValSet(const MediaSizeTypeCondition& condition,
                                               const SettingIdentifier& optionSetting, ValSet& sizes) const {
    GetSupportedMediaSizesOfTypes(optionSetting, sizes, condition.GetPageSizeTypes());
}

template class MediaSizeConditionHandler<MediaSizeRangeCondition>;
template class MediaSizeConditionHandler<MediaSizeTypeCondition>;

}  // namespace orvane
