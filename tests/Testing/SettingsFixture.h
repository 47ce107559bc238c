/// A current settings instance among real parts, and a short text for what it holds:
///
///     {copies=3, ~sides=one-sided, media-col={media-color=blue}, page-overrides=[{copies=2}, ~{}]}
///
/// Braces are a collection, with its members in their stored order, and brackets a list. A tilde marks a value whose
/// own specified flag is clear.

#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <utility>

#include <gtest/gtest.h>

#include "Testing/PlainFeaturePolicies.h"
#include "Testing/Printers.h"
#include "Testing/RecordingObserver.h"
#include "orvane/Notifications/EventObserverManager.h"
#include "orvane/Notifications/FeatureChangeObserverManager.h"
#include "orvane/Settings/Filters/AllFeaturesAttributeFilter.h"
#include "orvane/Settings/Filters/CustomAttributeFilter.h"
#include "orvane/Settings/IDefaultValuesProvider.h"
#include "orvane/Settings/Settings.h"

namespace orvane {

/// The contents of a value, without its own flag.
inline std::string ShowContents(const AttributeValue& value) {
    if (!value.IsList()) {
        return value.GetAsSemtraString().ToUtf8();
    }
    const bool isCollection = value.GetAttributeValueType() == AVTE_LISTOFATTRIBUTES;
    std::string text;
    const char* separator = "";
    for (const Attribute& child : value.GetListValue()) {
        text += std::exchange(separator, ", ");
        text += child.HasSpecifiedValue() ? "" : "~";
        text += isCollection ? child.GetAttributeId().GetAsSemtraString().ToUtf8() + "=" : "";
        text += ShowContents(*child.GetValue());
    }
    return isCollection ? "{" + text + "}" : "[" + text + "]";
}

inline std::string Show(const AttributeValue& value) {
    return (value.IsSpecified() ? "" : "~") + ShowContents(value);
}

/// The whole tree, or the value at a path; "missing" when there is none.
inline std::string Show(const Settings& settings, const SettingIdentifier& path = {}) {
    Settings::SettingStateEnum state = Settings::SSET_NONEXISTENT;
    const AttributeValue* value = settings.GetActualValue(path, state);
    return value != nullptr ? Show(*value) : "missing";
}

/// Builds the two filters that the store asks for.
class StoreFilterCreator : public IAttributeFilterCreator {
public:
    explicit StoreFilterCreator(const FeaturePolicies& policies) : m_policies(policies) {}

    std::unique_ptr<AttributeFilter> CreateAttributeFilter(FeaturesParticipatingInFormatEnum group,
                                                           IncludeOrExcludeContextsEnum contexts,
                                                           IncludeOrExcludeFeaturesEnum features) override {
        if (group == FPE_CUSTOM_FEATURES) {
            return std::make_unique<CustomAttributeFilter>(m_policies, contexts, features,
                                                           DriverVersionAttributes::E_DRIVER_DATA_UNKNOWN_SOURCE,
                                                           AttributeFilter::E_ALLOW_ONLY_SPECIFIED);
        }
        return std::make_unique<AllFeaturesAttributeFilter>(m_policies, contexts, IOEFE_INCLUSIVE,
                                                            contexts != IOECONTEXT_EXCLUSIVE);
    }

private:
    const FeaturePolicies& m_policies;
};

/// Has no default until it is given one. All items of a list share theirs.
class TableOfDefaults : public IDefaultValuesProvider {
public:
    void Set(const SettingIdentifier& path, const AttributeValue& value) {
        m_values[path.GetCopyWithoutListOfValueItemIds()] = value.Clone();
    }

    std::unique_ptr<AttributeValue> GetFeatureDefaultAttributeValue(const SettingIdentifier& path,
                                                                    UnsupportedFeatureAssertEnum) const override {
        const auto found = m_values.find(path.GetCopyWithoutListOfValueItemIds());
        return found != m_values.end() ? found->second->Clone() : nullptr;
    }

private:
    std::map<SettingIdentifier, std::unique_ptr<AttributeValue>> m_values;
};

/// The usual arguments of a context, for a test to change by name.
struct ContextOptions {
    SettingsEnum instance = SETTINGS_CURRENT;
    IListOfFeaturesNotifier* listOfFeaturesNotifier = nullptr;
    TranslatorUpgradeServices* upgradeServices = nullptr;
    bool allowParentsToBeUnspecifiedOnImport = true;
    IncludeOrExcludeContextsEnum contexts = IOECONTEXT_INCLUSIVE;
    bool hasPolicies = true;
    DefaultSettingsEnum defaultSettingsType = DEFAULT_SETTINGS_ACTIVE;
};

class SettingsFixture : public testing::Test {
protected:
    SettingsContext MakeContext(const ContextOptions& options = {}) {
        return SettingsContext(options.instance, m_changes, m_events, m_filters, options.listOfFeaturesNotifier,
                               &m_defaults, options.hasPolicies ? &m_policies : nullptr, options.upgradeServices,
                               /*exportServices=*/nullptr, options.allowParentsToBeUnspecifiedOnImport,
                               options.contexts, /*allowNewAttributes=*/true, /*isReadOnly=*/false,
                               options.defaultSettingsType);
    }

    /// Has the observer hear of every change of every setting of the instance.
    void ObserveAll(IObserver& observer, std::uint32_t priority = OBSERVER_PRIORITY_FEATURE_DEFAULT,
                    SettingsEnum instance = SETTINGS_CURRENT) {
        const CapabilityTypeEnum type = instance == SETTINGS_CAPABILITIES ? CAPTYPE_ANY : CAPTYPE_NO_MORE_ENUMS;
        m_changes.RegisterObserver(observer, instance, SettingIdentifier(FEAT_ANY, type), FEAT_CHANGE_ANY, priority);
    }

    /// Delivers what is staged, and releases what was deferred.
    void Flush() { m_changes.NotifyObservers(); }

    FeatureChangeObserverManager m_changes{L"Changes"};
    EventObserverManager m_events{L"Events"};
    PlainFeaturePolicies m_policies;
    StoreFilterCreator m_filters{m_policies};
    TableOfDefaults m_defaults;
    Settings m_settings{MakeContext()};
};

}  // namespace orvane
