#pragma once

#include <cstdint>
#include <map>

#include "orvane/Capabilities/DataSource.h"
#include "orvane/ConstraintEngine/Conditions/MediaSizeRangeCondition.h"
#include "orvane/ConstraintEngine/Conditions/MediaSizeTypeCondition.h"
#include "orvane/ConstraintEngine/Conditions/ValSet.h"
#include "orvane/Identifiers/SettingIdentifier.h"
#include "orvane/ObserverManager/IObserver.h"
#include "orvane/Platform/Export.h"
#include "orvane/Support/OrvSharedPtr.h"

namespace orvane {

class ICapabilitiesIntegrator;
class PageSize;
class PageSizeDictionary;
class ValueId;

/// Computes the value sets of the media-size conditions of one kind and keeps them up to date.
///
/// The host builds one handler of each kind over its page-size dictionary and makes both data sources of the facade,
/// which integrates them before the engine starts, so that they know the capabilities before any condition is
/// specialised. Equal conditions share one registration and one value set; a change of the supported media sizes of a
/// setting refills the sets registered for it and for the other items of its list. Nothing unregisters a condition, and
/// the handler triggers no evaluation: the conditions see the new sets when they next run.
///
/// The template is instantiated and exported for the two kinds in the library.
///
/// A registration is keyed by a copy of the bound setting, by whether the set takes the unspecified and mixed-size
/// values, and by the condition's bounds, so that neither a renumbered list item nor two comparisons on the same sizes
/// can share a set they should not.
template <typename Condition>
class MediaSizeConditionHandler : public IObserver, public DataSource {
public:
    ~MediaSizeConditionHandler() override;

    /// Keeps the integrator interfaces and the capabilities integrator they give.
    void IntegrateSourceData(SourceDataIntegratorInterfaces& integrator) override;
    /// Listens to value changes of every media collection's supported sizes, at
    /// `OBSERVER_PRIORITY_VALUES_SUPPORTED_SYNC`.
    void RegisterForIntegrateSourceDataChanges(DataModelObserverInterfaces& observers) override;
    void UpdateCurrentSettings(FeatureServices& /*services*/) override {}
    /// Refills the sets of each changed setting in the bundle, in the bundle's order.
    void ProcessNotification(const INotification& notification, std::uint32_t priority) override;

    /// The page size of the value: the dictionary's entry, or Letter's for a value without one.
    PageSize GetPageSize(const ValueId& value) const;

    /// Gives a specialised condition the set of its registration, creating and filling it on first use.
    void Register(Condition& condition);
    /// Refills every registration of that setting or of another item of the same list: settings are compared with
    /// their list-item ids zeroed, since the capabilities of a list's items are those of item 0.
    void UpdateRegistered(const SettingIdentifier& changed);

protected:
    explicit MediaSizeConditionHandler(PageSizeDictionary& dictionary);

    /// The supported media-size options of the setting, skipping mixed sizes, unspecified and the custom name.
    template <typename Visit>
    void ForEachSupportedSize(const SettingIdentifier& optionSetting, Visit visit) const;
    virtual void FillValSet(const Condition& condition, const SettingIdentifier& optionSetting,
                            ValSet& sizes) const = 0;

    PageSizeDictionary& GetPageSizeDictionary() const noexcept { return *m_dictionary; }

private:
    struct Key {
        SettingIdentifier optionSetting;
        /// EQUAL_TO with "or unspecified", or NOT_EQUAL_TO with "and not unspecified": the set also holds
        /// `VAL_UNSPECIFIED` and the mixed-size value.
        bool takesUnspecified;
        OrvSharedPtr<Condition> condition;
    };
    struct KeyLess {
        bool operator()(const Key& a, const Key& b) const;
    };

    /// The sizes of the condition among the options of the setting, and the unspecified values if the key takes them.
    void Fill(const Key& key, const SettingIdentifier& optionSetting, ValSet& sizes) const;

    SourceDataIntegratorInterfaces* m_integrator = nullptr;
    ICapabilitiesIntegrator* m_capabilities = nullptr;
    PageSizeDictionary* m_dictionary;
    std::map<Key, OrvSharedPtr<ValSet>, KeyLess> m_registrations;
};

extern template class ORVANE_API MediaSizeConditionHandler<MediaSizeRangeCondition>;
extern template class ORVANE_API MediaSizeConditionHandler<MediaSizeTypeCondition>;

/// The handler of `MediaSizeRangeCondition`: a size fits when its width and length lie within the bounds as it stands,
/// or turned by a quarter, each bound met within half a unit.
class ORVANE_API MediaSizeRangeConditionHandler final : public MediaSizeConditionHandler<MediaSizeRangeCondition> {
public:
    explicit MediaSizeRangeConditionHandler(PageSizeDictionary& dictionary);
    ~MediaSizeRangeConditionHandler() override;

    void RegisterMediaSizeRangeCondition(MediaSizeRangeCondition& condition) { Register(condition); }
    void UpdateRegisteredMediaSizeRangeConditions(const SettingIdentifier& changed) { UpdateRegistered(changed); }
    void GetSupportedMediaSizesInRange(const SettingIdentifier& optionSetting, ValSet& sizes,
                                       const Dimension& minProcess, const Dimension& maxProcess,
                                       const Dimension& minCrossProcess, const Dimension& maxCrossProcess) const;

private:
    void FillValSet(const MediaSizeRangeCondition& condition, const SettingIdentifier& optionSetting,
                    ValSet& sizes) const override;
};

/// The handler of `MediaSizeTypeCondition`: a size fits when its dictionary entry has one of the listed types.
class ORVANE_API MediaSizeTypeConditionHandler final : public MediaSizeConditionHandler<MediaSizeTypeCondition> {
public:
    explicit MediaSizeTypeConditionHandler(PageSizeDictionary& dictionary);
    ~MediaSizeTypeConditionHandler() override;

    void RegisterMediaSizeTypeCondition(MediaSizeTypeCondition& condition) { Register(condition); }
    void UpdateRegisteredMediaSizeTypeConditions(const SettingIdentifier& changed) { UpdateRegistered(changed); }
    void GetSupportedMediaSizesOfTypes(const SettingIdentifier& optionSetting, ValSet& sizes,
                                       const MediaSizeTypeCondition::PageSizeTypes& types) const;

private:
    void FillValSet(const MediaSizeTypeCondition& condition, const SettingIdentifier& optionSetting,
                    ValSet& sizes) const override;
};

}  // namespace orvane
