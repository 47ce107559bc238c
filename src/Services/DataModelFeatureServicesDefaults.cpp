/*
 * Resets settings to their defaults, looks up default values, copies the current settings into
 * another instance and validates settings against the capabilities. The reset and the validation
 * change many settings at once, so each postpones notifications first and releases them explicitly
 * when the work is done. Both public validations go through one shared routine and differ only in
 * the settings instance they pass. The reset also runs inside a transaction, which it closes after
 * the delivery.
 */
#include <cstdint>

#include "orvane/Capabilities/CapabilitiesManager.h"
#include "orvane/Capabilities/DefaultSettings.h"
#include "orvane/FeatureRef/FeatureRef.h"
#include "orvane/Platform/ExecutionContext.h"
#include "orvane/Services/DataModelFeatureServices.h"
#include "orvane/Settings/Import/SettingsImporter.h"
#include "orvane/Support/Formatter.h"
#include "orvane/Transactions/TransactionScope.h"
#include "orvane/Translators/SettingsValidationAttributeFilter.h"
#include "orvane/Translators/SettingsValidator.h"

namespace orvane {
namespace {

// Each number labels one execution context below. The reset and the shared validation routine have
// a separate number for the delivery of notifications, which sets that step apart from the work
// before it.
constexpr std::uint32_t kSettingToDefaultsContext = 31623;
constexpr std::uint32_t kDeliveringDefaultsContext = 31615;
constexpr std::uint32_t kAssigningContext = 31507;
constexpr std::uint32_t kValidatingCurrentContext = 31517;
constexpr std::uint32_t kValidatingDefaultsContext = 31501;
constexpr std::uint32_t kDeliveringRepairsContext = 31612;

/// Sets each path that the filter admits to its default, through a handle of the path's own class.
class DefaultValueSetterForFeatureRef final : public SettingIdWithContextOperator {
public:
    // Only references are kept, so the services and the filter must outlive the operator.
    // SetToDefaultValues meets this by using it as a temporary while its filter is a local.
    DefaultValueSetterForFeatureRef(FeatureServices& services, const AttributeFilter& filter) noexcept
        : m_services(services), m_filter(filter) {}

    void operator()(const SettingIdentifier& path) const override {
        // The tests run from left to right, so the filter is asked only about feature identifiers
        // other than FEAT_ANY. A path that fails one of them is passed over silently and keeps its
        // value.
        if (path == SettingIdentifier(FEAT_ANY) || !path.IsFeatureIdentifier() || !m_filter.IsIncludedForImport(path)) {
            return;
        }
        m_services.GetFeature(path)->SetToDefaultValue();
    }

private:
    FeatureServices& m_services;
    const AttributeFilter& m_filter;
};

}  // namespace

// The transaction is kept on every path, a failure's too, so that undo goes on working; what was staged is delivered
// before the failure passes on.
void DataModelFeatureServices::SetToDefaultValues(const SetOfSettingIds& settings,
                                                  FeaturesParticipatingInFormatEnum group,
                                                  IncludeOrExcludeContextsEnum contexts,
                                                  IncludeOrExcludeFeaturesEnum features) {
    const BasicExecutionContext setting(kSettingToDefaultsContext, "DataModelFeatureServices::SetToDefaultValues");
    // Opened before the postponer and therefore destroyed after it: when something below throws,
    // the postponer is unwound while the transaction still exists.
    TransactionScope transaction(GetOpenTransactionRef());
    const OrvUniquePtr<NotificationPostponerForMassSet> massSet = PostponeNotificationsForMassSet();
    const std::unique_ptr<AttributeFilter> filter = CreateAttributeFilter(group, contexts, features);
    settings.ForEach(DefaultValueSetterForFeatureRef(*this, *filter));
    // The previous values cached by the engine's host date from before the reset. They are dropped
    // before the delivery, so that an observer reacting to it does not meet them. Without an
    // engine this does nothing.
    ClearPrevious();
    {
        const BasicExecutionContext delivering(kDeliveringDefaultsContext,
                                               "DataModelFeatureServices::SetToDefaultValues");
        // Releasing here, rather than leaving it to the destructor, puts the delivery inside its
        // own context and ahead of Close, so observers still find the transaction open.
        massSet->StopPostponingNotifications();
    }
    transaction.Close(/*keep=*/true);
}

// Each list on the path that has a context feature gives way to it; that of the job is left out.
std::unique_ptr<SettingIdentifier> DataModelFeatureServices::GetAppropriateFeatureForDefaults(
    const SettingIdentifier& setting) const {
    // The path is rebuilt component by component. Take components X, L and F, where only L is a
    // list and its context feature is C: the result starts empty, X is appended, C is pushed in
    // place of L, and F is appended, giving X, C, F. If L had no context feature, the result would
    // be X, L, F.
    std::vector<SettingIdentifier> components;
    setting.GetComponents(components);
    // A path without components has nothing to replace and comes back as a plain copy, not as an
    // empty path.
    if (components.empty()) {
        return std::make_unique<SettingIdentifier>(setting);
    }
    auto result = std::make_unique<SettingIdentifier>();
    for (const SettingIdentifier& component : components) {
        const FeatureId& feature = component.GetFeatureIdByRef();
        // Only a list's parent feature is asked for its context. A null result covers both a
        // component that is no list and a list without a context, and either is kept as it is.
        const std::unique_ptr<FeatureId> context =
            feature.IsListOfValuesParentFeature() ? feature.TryToGetCorrespondingContextFeature() : nullptr;
        if (context != nullptr) {
            result->PushFeature(*context);
        } else {
            *result = SettingIdentifier(std::move(*result), component);
        }
    }
    return result;
}

std::unique_ptr<AttributeValue> DataModelFeatureServices::GetFeatureDefaultAttributeValue(
    const SettingIdentifier& path, UnsupportedFeatureAssertEnum unsupported) const {
    // The default is read through the path's own handle, as DefaultValueSetterForFeatureRef does
    // when it sets one; the cast makes GetFeature usable from a const method. The caller owns the
    // returned value.
    return const_cast<DataModelFeatureServices*>(this)->GetFeature(path)->GetDefaultAttributeValue(unsupported);
}

// The importer reports the target's changes through the target's own notification manager.
void DataModelFeatureServices::AssignCurrentSettingsToThisSettings(Settings& target,
                                                                   FeaturesParticipatingInFormatEnum group,
                                                                   IncludeOrExcludeContextsEnum contexts,
                                                                   IncludeOrExcludeFeaturesEnum features) {
    // The lambda holds the target by reference, so the target must stay valid while this context
    // is in scope.
    const BasicExecutionContext assigning(
        kAssigningContext, "DataModelFeatureServices::AssignCurrentSettingsToThisSettings", [&target] {
            return formatToCXString("Target Settings: %s",
                                    target.GetSettingsContext().GetSettingsInstanceDebugDisplayString());
        });
    // The current settings are the source and the target is the destination. Unlike
    // SetToDefaultValues, this method opens neither a transaction nor a mass set of its own.
    SettingsImporter importer(CreateAttributeFilter(group, contexts, features), target);
    importer.ImportSettings(GetCurrentSettings(), SettingsImporter::E_INTERNAL_DATA_CURRENT_VERSION,
                            SettingsImporter::E_ACTION_REPLACE, /*applyOnlySpecifiedSettings=*/false);
}

bool DataModelFeatureServices::ExecuteCapabilitiesValidationOnCurrentSettings(EnforceRequiredFeaturesEnum enforce) {
    const BasicExecutionContext validating(kValidatingCurrentContext,
                                           "DataModelFeatureServices::ExecuteCapabilitiesValidationOnCurrentSettings");
    // Repair mode means that this call may change the current settings, not merely check them.
    return ExecuteCapabilitiesValidationOnSettingsInstance(GetCurrentSettings(), E_VALIDATOR_REPAIR, enforce);
}

bool DataModelFeatureServices::ExecuteCapabilitiesValidationOnDefaults(EnforceRequiredFeaturesEnum enforce) {
    const BasicExecutionContext validating(kValidatingDefaultsContext,
                                           "DataModelFeatureServices::ExecuteCapabilitiesValidationOnDefaults");
    // The active defaults are repaired in place, under the same postponement of this object's
    // notifications as the current settings.
    return ExecuteCapabilitiesValidationOnSettingsInstance(GetDefaultSettings().GetSettings(DEFAULT_SETTINGS_ACTIVE),
                                                           E_VALIDATOR_REPAIR, enforce);
}

// The repairs are delivered together, at the end of one mass set.
bool DataModelFeatureServices::ExecuteCapabilitiesValidationOnSettingsInstance(Settings& settings,
                                                                               SettingsValidatorModeEnum mode,
                                                                               EnforceRequiredFeaturesEnum enforce) {
    // A skipped validation returns true before anything is postponed, so true alone does not tell
    // a caller that the settings were examined.
    if (IsCapabilitiesValidationSkipped(settings)) {
        return true;
    }
    const OrvUniquePtr<NotificationPostponerForMassSet> massSet = PostponeNotificationsForMassSet();
    SettingsValidator validator(GetCapabilitiesManager(),
                                std::make_unique<SettingsValidationAttributeFilter>(
                                    GetFeaturePolicies(), IOECONTEXT_INCLUSIVE, IOEFE_INCLUSIVE,
                                    AttributeFilter::E_ALLOW_ANY_UNSPECIFIED, /*noFiltering=*/false),
                                settings);
    // The result is fixed before the delivery, so whatever observers change in response is not
    // reflected in it.
    const bool result = validator.ValidateSettings(mode, enforce);
    const BasicExecutionContext delivering(kDeliveringRepairsContext,
                                           "DataModelFeatureServices::ExecuteCapabilitiesValidationOnSettingsInstance");
    massSet->StopPostponingNotifications();
    return result;
}

}  // namespace orvane
