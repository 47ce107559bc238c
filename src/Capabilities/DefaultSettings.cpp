/*
 * Keeps four sets of default settings and finds the default value for a path. Either the standard
 * or the overridden set is active, and SwitchTheActiveDefaults is what changes m_active here.
 * Overriding switches first, fills the overridden set from the standard one or from the current
 * settings, then lets PostProcessActiveDefaultsChange lock the set that was left. Lookups clone a
 * value from the active set or from the sets behind it, and retry with other forms of the path
 * until one fits.
 */
#include "orvane/Capabilities/DefaultSettings.h"

#include <array>
#include <cstdint>
#include <utility>

#include "Capabilities/OutsideGroupAttributeFilter.h"
#include "orvane/Capabilities/DataModelServicesBase.h"
#include "orvane/Capabilities/SettingContextFallbackWalker.h"
#include "orvane/Capabilities/SupportedFeatureNotificationManager.h"
#include "orvane/Platform/ExecutionContext.h"
#include "orvane/Settings/Filters/AttributeFilter.h"
#include "orvane/Settings/Import/SettingsImporter.h"
#include "orvane/Support/Failure.h"

namespace orvane {
namespace {

constexpr std::uint32_t kMakeCurrentContextId = 31508;
constexpr std::uint32_t kCopyStandardContextId = 31509;
constexpr std::uint32_t kApplyPrintTicketContextId = 31510;
constexpr std::uint32_t kCompleteGroupContextId = 31588;
constexpr std::uint32_t kDeliverChangeContextId = 31617;

constexpr const char* kApplyChangesName =
    "DefaultSettings::ApplyChangesAfterEnsuringOverriddenDefaultsAreInitializedAndActive";

/// Validating the defaults before they are first overridden repairs their required features at once.
constexpr auto kValidationOfStandardDefaults = FeatureServices::EnforceRequiredFeaturesEnum::kEnforcedDirectly;
/// The host writes a print ticket's required features itself.
constexpr auto kPrintTicketEnforcement = FeatureServices::EnforceRequiredFeaturesEnum::kEnforcedDirectly;

/// How each of the four instances is made.
struct InstanceKind {
    SettingsEnum instance;
    DefaultSettingsEnum type;
    bool hasDefaultValues;
    bool isReadOnly;
};

// Standard and overridden share one SettingsEnum, so only the DefaultSettingsEnum tells their
// contexts apart.
constexpr InstanceKind kStandard{SETTINGS_DEFAULT, DEFAULT_SETTINGS_STANDARD, true, false};
constexpr InstanceKind kOverridden{SETTINGS_DEFAULT, DEFAULT_SETTINGS_OVERRIDDEN, true, false};
constexpr InstanceKind kSupplemental{SETTINGS_SUPPLEMENTAL_DEFAULT, DEFAULT_SETTINGS_SUPPLEMENTAL, false, false};
/// A settings instance starts writable whatever its context says, and an import of capabilities writes the printer's
/// defaults.
constexpr InstanceKind kPrinter{SETTINGS_PRINTER_DEFAULT, DEFAULT_SETTINGS_PRINTER, false, true};

SettingsContext MakeContext(DataModelServicesBase& services, const FeaturePolicies& policies,
                            FeatureChangeObserverManager& featureChanges, EventObserverManager& events,
                            const InstanceKind& kind) {
    return SettingsContext(kind.instance, featureChanges, events, services, /*listOfFeaturesNotifier=*/nullptr,
                           kind.hasDefaultValues ? &services : nullptr, &policies,
                           &services.GetTranslatorUpgradeServicesRef(),
                           &services.GetTranslatorExportSettingsServicesRef(),
                           /*allowParentsToBeUnspecifiedOnImport=*/true, IOECONTEXT_INCLUSIVE,
                           /*allowNewAttributes=*/true, kind.isReadOnly, kind.type);
}

}  // namespace

DefaultSettings::DefaultSettings(DataModelServicesBase& services, const FeaturePolicies& policies,
                                 FeatureChangeObserverManager& featureChanges, EventObserverManager& events)
    : m_services(services),
      m_policies(policies),
      m_standard(MakeContext(services, policies, featureChanges, events, kStandard)),
      m_overridden(MakeContext(services, policies, featureChanges, events, kOverridden)),
      m_supplemental(MakeContext(services, policies, featureChanges, events, kSupplemental)),
      m_printer(MakeContext(services, policies, featureChanges, events, kPrinter)) {
    // The overridden set starts inactive; SwitchTheActiveDefaults clears the mark when that set is
    // chosen.
    m_overridden.GetSettingsContext().SetIsInactive(true);
}

// DEFAULT_SETTINGS_ACTIVE is resolved by a second call with m_active, which
// SwitchTheActiveDefaults sets to standard or overridden only, so the recursion goes one level
// deep.
const Settings& DefaultSettings::GetSettings(DefaultSettingsEnum which) const {
    switch (which) {
        case DEFAULT_SETTINGS_ACTIVE: return GetSettings(m_active);
        case DEFAULT_SETTINGS_OVERRIDDEN: return m_overridden;
        case DEFAULT_SETTINGS_SUPPLEMENTAL: return m_supplemental;
        case DEFAULT_SETTINGS_PRINTER: return m_printer;
        case DEFAULT_SETTINGS_STANDARD:
        default: return m_standard;
    }
}

// Switching.

bool DefaultSettings::SwitchTheActiveDefaults(DefaultSettingsEnum which) {
    // The supplemental and printer sets cannot become active, and choosing the set that is already
    // active changes nothing. False tells the callers to skip the work that belongs to a real
    // switch.
    if ((which != DEFAULT_SETTINGS_STANDARD && which != DEFAULT_SETTINGS_OVERRIDDEN) || which == m_active) {
        return false;
    }
    const bool hadSupportedFeatureNotifications =
        GetSettings(m_active).GetSettingsContext().HasSupportedFeatureNotificationManager();
    m_active = which;
    SettingsContext& active = GetSettings(m_active).GetSettingsContext();
    // The chosen set may have been locked while the other one was active, so it must be made
    // writable again. Locking the set that was left is up to the callers.
    active.SetIsReadOnly(false);
    active.SetIsInactive(false);
    // The new set gets a manager only if the old one had one and it has none of its own yet.
    if (hadSupportedFeatureNotifications && !active.HasSupportedFeatureNotificationManager()) {
        active.SetSupportedFeatureNotificationManagerForSettings(m_services.GetSupportedFeatureNotificationManager());
    }
    return true;
}

// Does nothing until the standard set is complete, because that set has to stay writable while it
// is being filled and its values are not yet ready to copy.
void DefaultSettings::PostProcessActiveDefaultsChange() {
    if (!m_isStandardComplete) {
        return;
    }
    if (m_active != DEFAULT_SETTINGS_OVERRIDDEN) {
        m_overridden.GetSettingsContext().SetIsReadOnly(true);
        return;
    }
    m_standard.GetSettingsContext().SetIsReadOnly(true);
    // Example: a group is overridden before the standard set is complete. OverrideGroup stores the
    // group and this method returns early. SetStandardDefaultsInitializationComplete then calls it
    // again, and the features outside the group are copied here.
    if (!m_isOverriddenInitialized && m_overriddenGroup != FPE_ALL_FEATURES) {
        const BasicExecutionContext context(kCompleteGroupContextId,
                                            "DefaultSettings::PostProcessActiveDefaultsChange");
        CopyStandardIntoOverridden(CreateFilterOutsideGroup(m_overriddenGroup));
    }
}

std::unique_ptr<AttributeFilter> DefaultSettings::CreateFilterOutsideGroup(FeaturesParticipatingInFormatEnum group) {
    return std::make_unique<OutsideGroupAttributeFilter>(
        m_policies, m_services.CreateAttributeFilter(group, IOECONTEXT_EXCLUSIVE, IOEFE_EXCLUSIVE),
        m_services.CreateAttributeFilter(group, IOECONTEXT_EXCLUSIVE, IOEFE_INCLUSIVE));
}

// Replaces what the filter lets through with the standard values. The flag then keeps both callers
// from copying again over values changed since.
void DefaultSettings::CopyStandardIntoOverridden(std::unique_ptr<AttributeFilter> filter) {
    SettingsImporter importer(std::move(filter), m_overridden);
    importer.ImportSettings(m_standard, AttributeTranslator::E_INTERNAL_DATA_CURRENT_VERSION,
                            AttributeTranslator::E_ACTION_REPLACE, /*applyOnlySpecifiedSettings=*/false);
    m_isOverriddenInitialized = true;
}

void DefaultSettings::SetStandardDefaultsInitializationComplete() {
    // Must be set before the call, which returns at once without it. A switch made earlier gets
    // its lock and its copy now.
    m_isStandardComplete = true;
    PostProcessActiveDefaultsChange();
}

void DefaultSettings::MakeTheseDefaultsActive(DefaultSettingsEnum which, bool) {
    if (SwitchTheActiveDefaults(which)) {
        PostProcessActiveDefaultsChange();
    }
}

// Switches without PostProcessActiveDefaultsChange, so nothing is copied into the overridden set.
// Leaving overridden for standard locks it, marks it inactive and sets the member flag. On the way
// back the switch clears the inactive mark, and the flag becomes false because the previous set is
// then the standard one.
void DefaultSettings::TemporarilyMakeTheseDefaultsActive(DefaultSettingsEnum which) {
    const DefaultSettingsEnum previous = m_active;
    if (!SwitchTheActiveDefaults(which)) {
        return;
    }
    SettingsContext& left = GetSettings(previous).GetSettingsContext();
    left.SetIsReadOnly(true);
    m_isOverriddenTemporarilyInactive = previous != DEFAULT_SETTINGS_STANDARD;
    if (m_isOverriddenTemporarilyInactive) {
        left.SetIsInactive(true);
    }
}

bool DefaultSettings::TemporarilyForceInactiveStatusOfTheseDefaultSettings_ForDebugLoggingOnly(
    DefaultSettingsEnum which, bool isInactive) {
    // Changes the mark alone, not m_active, and returns the old mark so that a caller can restore
    // it.
    SettingsContext& context = GetSettings(which).GetSettingsContext();
    const bool wasInactive = context.IsInactive();
    context.SetIsInactive(isInactive);
    return wasInactive;
}

// Changing the overridden defaults.

void DefaultSettings::ApplyChangesAfterEnsuringOverriddenDefaultsAreInitializedAndActive(
    const std::function<bool()>& change) {
    // Has to come before the copy, so that the overridden set starts from values whose required
    // features are already repaired.
    if (m_active == DEFAULT_SETTINGS_STANDARD && !m_isOverriddenInitialized) {
        m_services.ExecuteCapabilitiesValidationOnDefaults(kValidationOfStandardDefaults);
    }
    const bool switched = SwitchTheActiveDefaults(DEFAULT_SETTINGS_OVERRIDDEN);
    // After this full copy the flag is set, so the later post-processing copies nothing more. An
    // overridden set that was initialized earlier keeps its values.
    if (switched && !m_isOverriddenInitialized) {
        const BasicExecutionContext context(kCopyStandardContextId, kApplyChangesName);
        CopyStandardIntoOverridden(
            m_services.CreateAttributeFilter(FPE_ALL_FEATURES, IOECONTEXT_INCLUSIVE, IOEFE_INCLUSIVE));
    }
    {
        // Notifications are held back until the whole change is done. The result of the change is
        // dropped, so a false still leads to delivery and to the post-processing below.
        const OrvUniquePtr<NotificationPostponerForMassSet> postponer = m_services.PostponeNotificationsForMassSet();
        static_cast<void>(change());
        const BasicExecutionContext context(kDeliverChangeContextId, kApplyChangesName);
        postponer->StopPostponingNotifications();
    }
    if (switched) {
        PostProcessActiveDefaultsChange();
    }
}

void DefaultSettings::ApplyChangesAfterEnsuringOverriddenDefaultsAreInitializedAndActive(
    IPrintTicketAccess& ticket, PrintTicketDataSource& source) {
    ApplyChangesAfterEnsuringOverriddenDefaultsAreInitializedAndActive([&] {
        const BasicExecutionContext context(kApplyPrintTicketContextId, "DefaultSettings::ApplyPrintTicketChanges");
        // An exception leaving this lambda would pass over the delivery of notifications and the
        // post-processing in the other overload.
        try {
            m_services.ApplyPrintTicketChanges(ticket, source, m_services, kPrintTicketEnforcement);
        } catch (...) {
            ReportCaughtFailure(
                "DefaultSettings::ApplyChangesAfterEnsuringOverriddenDefaultsAreInitializedAndActive: "
                "applying the print ticket failed.");
            return false;
        }
        return true;
    });
}

void DefaultSettings::MakeCurrentSettingsTheActiveDefaults(FeaturesParticipatingInFormatEnum group) {
    const BasicExecutionContext context(kMakeCurrentContextId, "DefaultSettings::MakeCurrentSettingsTheActiveDefaults");
    OverrideGroup(group, [&] {
        m_services.AssignCurrentSettingsToThisSettings(m_overridden, group, IOECONTEXT_INCLUSIVE, IOEFE_INCLUSIVE);
    });
}

// The supplier runs after the switch, once the overridden set is writable, and the group is stored
// before the post-processing that reads it. If the overridden set is already active, the supplier
// is not called at all.
void DefaultSettings::OverrideGroup(FeaturesParticipatingInFormatEnum group, const std::function<void()>& supply) {
    if (!SwitchTheActiveDefaults(DEFAULT_SETTINGS_OVERRIDDEN)) {
        return;
    }
    m_overriddenGroup = group;
    supply();
    // All features came from the group, so nothing is left to take from the standard defaults later.
    if (group == FPE_ALL_FEATURES) {
        m_isOverriddenInitialized = true;
    }
    PostProcessActiveDefaultsChange();
}

// With the overridden set active, three sets are changed: overridden, standard and supplemental.
// With the standard set active, only standard and supplemental are. The printer set is left alone,
// and observers are told once, after the last copy.
void DefaultSettings::CopyAllListOfFeaturesDefaultValues(const SettingIdentifier& from, const SettingIdentifier& to) {
    CopyListOfFeaturesDefaultValues(GetSettings(DEFAULT_SETTINGS_ACTIVE), from, to);
    if (m_active != DEFAULT_SETTINGS_STANDARD) {
        CopyListOfFeaturesDefaultValues(m_standard, from, to);
    }
    CopyListOfFeaturesDefaultValues(m_supplemental, from, to);
    m_services.NotifyObservers();
}

void DefaultSettings::CopyListOfFeaturesDefaultValues(Settings& settings, const SettingIdentifier& from,
                                                      const SettingIdentifier& to) {
    if (settings.IsSpecified(from)) {
        settings.CopyValue(settings, from, to, true);
    }
    // The matching context feature is copied as well, even if the value itself was unspecified and
    // skipped above, provided both paths have such a feature.
    const std::unique_ptr<FeatureId> fromContext = from.GetFeatureIdByRef().TryToGetCorrespondingContextFeature();
    const std::unique_ptr<FeatureId> toContext = to.GetFeatureIdByRef().TryToGetCorrespondingContextFeature();
    if (fromContext == nullptr || toContext == nullptr) {
        return;
    }
    const SettingIdentifier fromContextPath = SettingIdentifier(from).SetFeatureId(*fromContext);
    const SettingIdentifier toContextPath = SettingIdentifier(to).SetFeatureId(*toContext);
    bool containerUnspecified = false;
    const AttributeValue* value =
        Settings::FindSpecifiedAttributeValuePtr(settings.GetAttributes(), fromContextPath, containerUnspecified);
    if (value != nullptr && value->IsSpecified() && !containerUnspecified) {
        settings.CopyValue(settings, fromContextPath, toContextPath, true);
    }
}

// Finding a default.

DefaultSettings::Found DefaultSettings::Read(const Settings& settings, const SettingIdentifier& path,
                                             DefaultSettingsEnum which) {
    Settings::SettingStateEnum state = Settings::SSET_NONEXISTENT;
    const AttributeValue* value = settings.GetActualValue(path, state);
    if (value == nullptr) {
        return {};
    }
    // The result holds a clone, so marking it unspecified, here or in the callers, leaves the
    // stored settings as they are.
    Found found{value->Clone(), which, path};
    if (state != Settings::SSET_SPECIFIED) {
        found.value->SetIsSpecified(false);
    }
    return found;
}

// Tells whether a value comes from behind the active set. The standard set counts as a fallback
// only while the overridden one is active.
bool DefaultSettings::IsFallback(DefaultSettingsEnum which) const noexcept {
    return which == DEFAULT_SETTINGS_SUPPLEMENTAL || which == DEFAULT_SETTINGS_PRINTER ||
           (which == DEFAULT_SETTINGS_STANDARD && m_active == DEFAULT_SETTINGS_OVERRIDDEN);
}

DefaultSettings::Found DefaultSettings::GetSpecificFeatureDefaultAttributeValue(const SettingIdentifier& path) const {
    Found found = Read(GetSettings(m_active), path, m_active);
    if (found && found.value->IsSpecified()) {
        return found;
    }
    // Example with the overridden set active: it has an unspecified value and the standard set a
    // specified one. The standard value is taken but marked unspecified. If the overridden set has
    // no value, the standard one keeps its own mark. If both are unspecified, the overridden one
    // stays.
    if (m_active != DEFAULT_SETTINGS_STANDARD) {
        Found standard = Read(m_standard, path, DEFAULT_SETTINGS_STANDARD);
        if (standard && (!found || standard.value->IsSpecified())) {
            if (found) {
                standard.value->SetIsSpecified(false);
            }
            found = std::move(standard);
        }
    }
    if (found) {
        return found;
    }
    // Values from these two sets are reported as unspecified whatever their own mark, and a
    // printer default is used only when the supplemental set has none.
    for (const DefaultSettingsEnum fallback : {DEFAULT_SETTINGS_SUPPLEMENTAL, DEFAULT_SETTINGS_PRINTER}) {
        if ((found = Read(GetSettings(fallback), path, fallback))) {
            found.value->SetIsSpecified(false);
            return found;
        }
    }
    return {};
}

// When nothing is found, both output parameters keep their old contents. Otherwise foundAt may
// differ from the path asked for, since another form of it may have matched.
std::unique_ptr<AttributeValue> DefaultSettings::GetFeatureDefaultAttributeValue(
    const SettingIdentifier& path, DefaultSettingsEnum& which, std::unique_ptr<SettingIdentifier>& foundAt) const {
    Found result = FindDefault(path);
    if (!result) {
        return nullptr;
    }
    which = result.which;
    foundAt = std::make_unique<SettingIdentifier>(std::move(result.path));
    return std::move(result.value);
}

std::unique_ptr<AttributeValue> DefaultSettings::GetFeatureDefaultAttributeValue(const SettingIdentifier& path) const {
    return FindDefault(path).value;
}

// Example: the path itself has only a printer default, which is unspecified and so is held. If the
// walker then gives a non-plain form whose lookup finds a specified standard value, that value is
// returned; if the lookup finds nothing, the held one is. With nothing held, a specified value or
// one from the active set is returned at once.
DefaultSettings::Found DefaultSettings::FindDefault(const SettingIdentifier& path) const {
    SettingContextFallbackWalker walker(path, /*alwaysReachJobLevel=*/false);
    SettingIdentifier candidate = path;
    // An unspecified value from behind the active defaults, kept while the other forms of its context are tried.
    Found held;
    bool isPlain = true;
    bool isGeneral = false;
    for (;;) {
        Found found = GetSpecificFeatureDefaultAttributeValue(candidate);
        if (!found) {
            if (!isPlain && held) {
                return held;
            }
        } else if (!found.value->IsSpecified() && IsFallback(found.which) && !isGeneral && isPlain) {
            held = std::move(found);
        } else if (!held || IsPreferable(found, held)) {
            // This form has lost a context parent, so its value must not pass as specified for the
            // path asked for.
            if (isGeneral) {
                found.value->SetIsSpecified(false);
            }
            return found;
        }
        if (!walker.HasMoreCandidates()) {
            return held;
        }
        candidate = walker.GetNext();
        if (!candidate.IsFeatureIdentifier()) {
            return {};
        }
        isPlain = walker.IsPlainForm();
        // Once one candidate has dropped a context parent, all later ones count as general too.
        isGeneral = isGeneral || !walker.KeepsAllContextParents();
        // The next plain form belongs to another context, so the value already held goes before
        // it.
        if (isPlain && held) {
            return held;
        }
        if (!isPlain && IsWholeListOfCollections(path)) {
            return {};
        }
    }
}

// A specified value beats an unspecified one. Between equals the lower DefaultSettingsEnum wins,
// so the order of its enumerators matters here. On a full tie the held value stays.
bool DefaultSettings::IsPreferable(const Found& found, const Found& held) noexcept {
    const bool isSpecified = found.value->IsSpecified();
    return isSpecified != held.value->IsSpecified() ? isSpecified : found.which < held.which;
}

bool DefaultSettings::IsWholeListOfCollections(const SettingIdentifier& path) {
    return !path.IsLeafAListOfValuesItemId() && path.GetSetting().IsListOfValuesOfListOfAttributes();
}

}  // namespace orvane
