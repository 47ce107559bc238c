#include "orvane/Services/PrintJotifDataSource.h"

#include <optional>

#include "orvane/Attributes/ScalarValues.h"
#include "orvane/Capabilities/DataModelObserverInterfaces.h"
#include "orvane/Capabilities/ICapabilitiesIntegrator.h"
#include "orvane/Capabilities/SourceDataIntegratorInterfaces.h"
#include "orvane/ConstraintEngine/Conditions/ComplexConditionOptions.h"
#include "orvane/ConstraintEngine/Conditions/Condition.h"
#include "orvane/ConstraintEngine/Rules/ConstraintMkIIDefinition.h"
#include "orvane/ConstraintEngine/Rules/ConstraintMkIIOptions.h"
#include "orvane/ConstraintEngine/Rules/IConstraintsIntegratorMkII.h"
#include "orvane/FeatureRef/BooleanFeatureRef.h"
#include "orvane/FeatureRef/ListOfFeaturesRef.h"
#include "orvane/Notifications/FeatureChangeNotification.h"
#include "orvane/ObserverManager/NotificationBundle.h"
#include "orvane/ObserverManager/ObserverPriorityEnum.h"
#include "orvane/Platform/ExecutionContext.h"

namespace orvane {
namespace {

constexpr std::uint32_t kPriority = OBSERVER_PRIORITY_FEATURE_DEFAULT;

/// The job itself: the collection whose supported features say whether the printer takes a ticket.
const SettingIdentifier& JobPath() {
    static const SettingIdentifier kJob;
    return kJob;
}

const SettingIdentifier& PrintJotifPath() {
    static const SettingIdentifier kPrintJotif(FEAT_PRINT_JOTIF);
    return kPrintJotif;
}

constexpr const wchar_t* kOriginPlace = L"PrintJotifDataSource::ProcessPrintJotifFeatureList";
constexpr const wchar_t* kOriginIntegrator = L"roConstrIntegrator";
/// The rules are made in code that a debug text cannot point to by line.
constexpr std::uint32_t kNoSourceLine = 0;

/// Features that call for no ticket: names that every job carries, and lists of collections, of which only the inserts
/// and the exceptions matter, through rules of their own.
bool IsNeverATrigger(const FeatureId& feature) {
    switch (feature.GetFeatureEnum()) {
        case FEAT_SENDER_NAME:
        case FEAT_JOB_ORIGINATING_USER_NAME:
        case FEAT_JOB_ORIGINATING_USER_DOMAIN: return true;
        default: return feature.GetSemtraSyntax().GetSyntaxEnum() == SemtraSyntax::ESEMTRA_1SETOF_COLLECTION;
    }
}

/// The rule that one trigger feature adds: when it holds, a ticket is sent; the other part joins the turn-off
/// condition.
struct TriggerRule {
    Condition trigger;
    Condition turnOffPart;
    ConstraintMkIIOptions options;
    const wchar_t* text;
};

/// Nothing for a feature that never calls for a ticket.
std::optional<TriggerRule> MakeTriggerRule(const FeatureId& feature) {
    switch (feature.GetFeatureEnum()) {
        case FEAT_PAGE_INSERT:
            return TriggerRule{
                Condition(FEAT_ONE_OR_MORE_INSERTS, EQUAL_TO, true),
                Condition(FEAT_ONE_OR_MORE_INSERTS, EQUAL_TO, false),
                {},
                L"(Condition(FEAT_ONE_OR_MORE_INSERTS, EQUAL_TO, true) THEN Condition(FEAT_PRINT_JOTIF, EQUAL_TO, "
                L"true))"};
        case FEAT_PAGE_EXCEPTION:
            return TriggerRule{
                Condition(FEAT_ONE_OR_MORE_EXCEPTIONS, EQUAL_TO, true),
                Condition(FEAT_ONE_OR_MORE_EXCEPTIONS, EQUAL_TO, false),
                {},
                L"(Condition(FEAT_ONE_OR_MORE_EXCEPTIONS, EQUAL_TO, true) THEN Condition(FEAT_PRINT_JOTIF, "
                L"EQUAL_TO, true))"};
        case FEAT_HOLD_FOR_AUTHENTICATION:
            return TriggerRule{
                Condition(FEAT_HOLD_FOR_AUTHENTICATION, EQUAL_TO, VAL_HOLD_FOR_AUTHENTICATION_USER_ID),
                Condition(FEAT_HOLD_FOR_AUTHENTICATION, EQUAL_TO, VAL_HOLD_FOR_AUTHENTICATION_NONE),
                {},
                L"(Condition(FEAT_HOLD_FOR_AUTHENTICATION, EQUAL_TO, VAL_HOLD_FOR_AUTHENTICATION_USER_ID) THEN "
                L"Condition(FEAT_PRINT_JOTIF, EQUAL_TO, true))"};
        default:
            if (IsNeverATrigger(feature)) {
                return std::nullopt;
            }
            return TriggerRule{Condition(feature, NOT_EQUAL_TO, VAL_UNSPECIFIED),
                               Condition(feature, EQUAL_TO, VAL_UNSPECIFIED),
                               ConstraintMkIIOptions(ConstraintMkIIOptions::CT_INTERATTRIBUTE_PREFERENCE),
                               L"(Condition(krfeatToProcess.GetFeatureEnum(), NOT_EQUAL_TO, VAL_UNSPECIFIED) THEN "
                               L"Condition(FEAT_PRINT_JOTIF, EQUAL_TO, true), INTERATTRIBUTE_PREFERENCE)"};
    }
}

void AddDefinition(IConstraintsIntegratorMkII& rules, const Condition& trigger, bool sendsTicket,
                   const ConstraintMkIIOptions& options, const wchar_t* text) {
    const auto definition =
        MakeShared<ConstraintMkIIDefinition>(trigger, Condition(FEAT_PRINT_JOTIF, EQUAL_TO, sendsTicket), options);
    definition->SetDebugOriginStrings(kOriginPlace, kNoSourceLine, kOriginIntegrator, text, CXString());
    definition->SetConstraintMetaData(
        MakeShared<ConstraintMetaData>(CXString(ExecutionContextStack::GetDisplayString())));
    rules.AddConstraintDefinition(definition);
}

/// The state that the default holds now.
PrintJotifDataSource::DefaultState ReadDefaultState(const BooleanFeatureRef& handle) {
    const std::unique_ptr<AttributeValue> value = handle.GetDefaultAttributeValue(UFA_NEVER_CHECK);
    const auto* boolean = dynamic_cast<const BooleanValue*>(value.get());
    if (boolean == nullptr || !boolean->IsSpecified()) {
        return PrintJotifDataSource::DefaultState::kUnspecified;
    }
    return boolean->GetValue() ? PrintJotifDataSource::DefaultState::kTrue : PrintJotifDataSource::DefaultState::kFalse;
}

}  // namespace

PrintJotifDataSource::~PrintJotifDataSource() = default;

void PrintJotifDataSource::RegisterForIntegrateSourceDataChanges(DataModelObserverInterfaces& observers) {
    m_observers = &observers;
    observers.RegisterObserver(*this, SETTINGS_CAPABILITIES, JobPath(), FEAT_CHANGE_SUPPORTED_FEATURES_CHANGED,
                               kPriority);
    observers.RegisterObserver(*this, SETTINGS_CAPABILITIES, PrintJotifPath(), FEAT_CHANGE_SUPPORTED_FEATURES_CHANGED,
                               kPriority);
    m_isRegistered = true;
    ObserveDefault(true);
}

void PrintJotifDataSource::IntegrateSourceData(SourceDataIntegratorInterfaces& integrator) {
    m_integrator = &integrator;
}

void PrintJotifDataSource::UnregisterForIntegrateSourceDataChanges(DataModelObserverInterfaces& observers) {
    observers.UnregisterObserver(*this, SETTINGS_CAPABILITIES, JobPath(), FEAT_CHANGE_SUPPORTED_FEATURES_CHANGED,
                                 kPriority);
    observers.UnregisterObserver(*this, SETTINGS_CAPABILITIES, PrintJotifPath(), FEAT_CHANGE_SUPPORTED_FEATURES_CHANGED,
                                 kPriority);
    ObserveDefault(false);
    m_isRegistered = false;
}

void PrintJotifDataSource::ObserveDefault(bool observe) {
    if (observe) {
        m_observers->RegisterObserver(*this, SETTINGS_DEFAULT, PrintJotifPath(), FEAT_CHANGE_VALUE_CHANGED, kPriority);
    } else {
        m_observers->UnregisterObserver(*this, SETTINGS_DEFAULT, PrintJotifPath(), FEAT_CHANGE_VALUE_CHANGED,
                                        kPriority);
    }
}

void PrintJotifDataSource::ProcessNotification(const INotification& notification, std::uint32_t /*priority*/) {
    if (m_integrator == nullptr) {
        return;
    }
    ForEachNotification<FeatureChangeNotification>(notification, [this](const FeatureChangeNotification& change) {
        const SettingsEnum instance = change.GetSettingsInstanceId().GetSettingsEnum();
        const SettingIdentifier& setting = change.GetSettingIdWithContext();
        if (instance == SETTINGS_CAPABILITIES && setting == JobPath()) {
            SupportedFeaturesChanged();
        } else if (instance == SETTINGS_CAPABILITIES && setting == PrintJotifPath()) {
            RefreshTriggerFeatureList();
        } else if (instance == SETTINGS_DEFAULT && setting == PrintJotifPath()) {
            ReconcileDefaultState();
        }
    });
}

void PrintJotifDataSource::SupportedFeaturesChanged() {
    const bool supported = m_integrator->GetCapabilitiesIntegratorRef().IsSupported(PrintJotifPath(), true, true);
    const bool wasUnsupported = m_isSupportKnown && !m_isSupported;
    m_isSupportKnown = true;
    if (!supported) {
        m_isSupported = false;
        // The first answer writes the default even though an absent one reads alike: a printer without tickets has a
        // default of the ticket's feature all the same.
        if (wasUnsupported) {
            EnsureDefaultState(DefaultState::kUnspecified);
        } else {
            ApplyDefaultState(DefaultState::kUnspecified);
        }
        return;
    }
    if (m_isSupported) {
        return;
    }
    m_isSupported = true;
    EnsureDefaultState(DefaultState::kTrue);
    if (m_isTriggerListKnown) {
        ProcessPrintJotifFeatureList(m_triggerFeatures);
    }
}

void PrintJotifDataSource::RefreshTriggerFeatureList() {
    FeatureSet listed;
    for (const SharedFeatureIdSet& set :
         m_integrator->GetCapabilitiesIntegratorRef().GetSupportedFeatures(PrintJotifPath(), false)) {
        for (const auto& feature : set) {
            listed.insert(*feature);
        }
    }
    FeatureSet toProcess;
    for (const FeatureId& feature : listed) {
        // Features that left the list keep the rules already added for them.
        if (!m_areConstraintsAdded || !m_triggerFeatures.contains(feature)) {
            toProcess.insert(feature);
        }
    }
    m_triggerFeatures = std::move(listed);
    m_isTriggerListKnown = true;
    if (m_isSupported) {
        ProcessPrintJotifFeatureList(toProcess);
    }
}

void PrintJotifDataSource::ProcessPrintJotifFeatureList(const FeatureSet& features) {
    IConstraintsIntegratorMkII& rules = m_integrator->GetConstraintsIntegrator();
    Condition turnOff;
    for (const FeatureId& feature : features) {
        const std::optional<TriggerRule> rule = MakeTriggerRule(feature);
        if (!rule) {
            continue;
        }
        AddDefinition(rules, rule->trigger, true, rule->options, rule->text);
        turnOff = turnOff | rule->turnOffPart;
    }
    // A turn-off preference without a trigger could never be set up by the engine: it is left out.
    if (!turnOff.IsEmpty()) {
        AddDefinition(rules, turnOff, false, ConstraintMkIIOptions(ConstraintMkIIOptions::CT_INTERATTRIBUTE_PREFERENCE),
                      L"(oTriggerConditionToTurnOffPrintJotif THEN Condition(FEAT_PRINT_JOTIF, EQUAL_TO, false), "
                      L"INTERATTRIBUTE_PREFERENCE)");
    }
    if (m_isTriggerListKnown) {
        EnsureDefaultState(m_isSupportKnown && !m_isSupported ? DefaultState::kUnspecified : DefaultState::kFalse);
    }
    m_areConstraintsAdded = true;
}

void PrintJotifDataSource::ReconcileDefaultState() {
    std::optional<DefaultState> wanted;
    if (!m_isSupportKnown) {
        if (m_isTriggerListKnown) {
            wanted = DefaultState::kFalse;
        }
    } else if (!m_isSupported) {
        wanted = DefaultState::kUnspecified;
    } else {
        wanted = m_isTriggerListKnown ? DefaultState::kFalse : DefaultState::kTrue;
    }
    if (wanted) {
        EnsureDefaultState(*wanted);
    }
}

void PrintJotifDataSource::EnsureDefaultState(DefaultState state) {
    const BooleanFeatureRef handle = m_integrator->GetDefaultSettingsFeatures().GetBooleanFeature(FEAT_PRINT_JOTIF);
    if (ReadDefaultState(handle) != state) {
        ApplyDefaultState(state);
    }
}

void PrintJotifDataSource::ApplyDefaultState(DefaultState state) {
    if (m_isRegistered) {
        ObserveDefault(false);
    }
    BooleanFeatureRef handle = m_integrator->GetDefaultSettingsFeatures().GetBooleanFeature(FEAT_PRINT_JOTIF);
    handle.SetValue(state == DefaultState::kTrue);
    if (state == DefaultState::kUnspecified) {
        handle.SetIsSpecified(false, false);
    }
    if (m_isRegistered) {
        ObserveDefault(true);
    }
}

}  // namespace orvane
