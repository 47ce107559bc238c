/// Two settings instances to import between, with an observer on the destination.

#pragma once

#include <cstdint>
#include <initializer_list>
#include <memory>
#include <utility>

#include <gmock/gmock.h>

#include "Testing/SettingsFixture.h"
#include "orvane/Attributes/ScalarValues.h"
#include "orvane/Settings/Import/SettingsImporter.h"

namespace orvane {

// Importing runs from m_source into m_settings of the base class, or into a destination that a
// test builds for itself. The shorthands below name the enumerators that the tests pass to the
// importer.
class ImportFixture : public SettingsFixture {
protected:
    using Action = AttributeTranslator::ImportListOfValuesActionEnum;
    using Lines = RecordingObserver::Lines;

    static constexpr Action kReplace = AttributeTranslator::E_ACTION_REPLACE;
    static constexpr Action kAdd = AttributeTranslator::E_ACTION_ADD;
    static constexpr Action kMerge = AttributeTranslator::E_ACTION_MERGE;
    static constexpr auto kInternal = AttributeTranslator::E_INTERNAL_DATA_CURRENT_VERSION;
    static constexpr auto kExternal = AttributeTranslator::E_EXTERNAL_DATA_MAY_BE_OLD_VERSION;

    // The filter comes from the context of m_settings, also when it is then used on another
    // destination.
    std::unique_ptr<AttributeFilter> AllFeatures(
        AttributeFilter::UnspecifiedAttributesPolicyEnum policy = AttributeFilter::E_ALLOW_ANY_UNSPECIFIED) {
        std::unique_ptr<AttributeFilter> filter = m_settings.GetSettingsContext().CreateAllFeaturesFilter();
        filter->SetUnspecifiedAttributesPolicy(policy);
        return filter;
    }

    /// Admits these leaves, and not the job.
    std::unique_ptr<AttributeFilter> Only(std::initializer_list<tagFeatureEnum> features) {
        CustomAttributeFilter::SettingIds leaves;
        for (const tagFeatureEnum feature : features) {
            leaves.push_back(MakeShared<FeatureId>(feature));
        }
        // The path policy is E_ALLOW_ANY_UNSPECIFIED, as in AllFeatures, so the two helpers differ
        // in which settings they admit and not in how they treat unspecified ones.
        auto filter = std::make_unique<CustomAttributeFilter>(m_policies, IOECONTEXT_INCLUSIVE, IOEFE_INCLUSIVE,
                                                              DriverVersionAttributes::E_DRIVER_DATA_UNKNOWN_SOURCE,
                                                              AttributeFilter::E_ALLOW_ANY_UNSPECIFIED);
        filter->SetImportSettings(leaves, {}, CustomAttributeFilter::E_MATCH_LEAF, false, 1, false);
        return filter;
    }

    static ListOfValues Integers(std::initializer_list<std::int32_t> numbers) {
        ListOfValues list;
        for (const std::int32_t number : numbers) {
            list.AddAttributeValue(IntegerValue(number));
        }
        return list;
    }

    // Takes over the filter and builds an importer for this one call. The data is always marked
    // kInternal, so a test that needs kExternal, or two imports by one importer, has to create its
    // own.
    void Import(Settings& destination, std::unique_ptr<AttributeFilter> filter, Action action = kReplace,
                bool onlySpecified = false) {
        SettingsImporter(std::move(filter), destination).ImportSettings(m_source, kInternal, action, onlySpecified);
    }
    void Import(Action action = kReplace, bool onlySpecified = false) {
        Import(m_settings, AllFeatures(), action, onlySpecified);
    }

    /// From here on the observer hears of the instance's changes, at once and so in their order.
    void Listen(SettingsEnum instance = SETTINGS_CURRENT) {
        // Call this after the values are arranged, or the arrangement is heard as well.
        ObserveAll(m_observer, OBSERVER_PRIORITY_IMMEDIATE_NOTIFICATION, instance);
    }

    // Belongs to another instance than the SETTINGS_CURRENT that Listen takes by default, which
    // keeps changes to source and destination apart.
    Settings m_source{MakeContext({.instance = SETTINGS_TEMP})};
    RecordingObserver m_observer;
};

}  // namespace orvane
