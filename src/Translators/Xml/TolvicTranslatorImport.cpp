/// Reading a capabilities document into its destinations, tailored to the request that it answers.

#include <array>
#include <memory>
#include <utility>
#include <vector>

#include "orvane/Identifiers/CapabilityId.h"
#include "orvane/Identifiers/FeatureId.h"
#include "orvane/Platform/ExecutionContext.h"
#include "orvane/Settings/Filters/AttributeFilter.h"
#include "orvane/Settings/Filters/CustomAttributeFilter.h"
#include "orvane/Settings/Filters/GetJobsAttributeFilter.h"
#include "orvane/Settings/Filters/IAttributeFilterCreator.h"
#include "orvane/Settings/IListOfFeaturesNotifier.h"
#include "orvane/Settings/Settings.h"
#include "orvane/Settings/SettingsContext.h"
#include "orvane/Settings/TranslatorUpgradeServices.h"
#include "orvane/Support/Formatter.h"
#include "orvane/Translators/CapabilitiesTransformer.h"
#include "orvane/Translators/Xml/TolvicTranslator.h"

namespace orvane {
namespace {

constexpr std::uint32_t kTolvicContextId = 31667;
constexpr std::uint32_t kPopulateContextId = 31552;
/// Of a setting requested by a get-printer-attributes request, only the outermost level is named.
constexpr std::uint32_t kRequestedDepth = 1;

using Destinations = TolvicImportState::DestinationEnum;

/// How each destination is read.
struct DestinationReading {
    Destinations which;
    const char* description;
    AttributeTranslatorForXml::SemtraContextConversionBehaviorEnum conversion;
    bool unspecifyParents;
};

constexpr DestinationReading kReadings[] = {
    {TolvicImportState::kCapabilities, "Capabilities Import for type %s",
     AttributeTranslatorForXml::E_ALLOW_ONLY_XXX_ON_IMPORT_AND_ONLY_XXX_CONTEXT_ON_EXPORT, false},
    {TolvicImportState::kFactoryDefaults, "Factory Defaults Import for type %s",
     AttributeTranslatorForXml::E_NO_SPECIAL_XXX_CONTEXT_CONVERSIONS, true},
    {TolvicImportState::kSupplementalDefaults, "Supplemental Defaults Import for type %s",
     AttributeTranslatorForXml::E_NO_SPECIAL_XXX_CONTEXT_CONVERSIONS, true},
    {TolvicImportState::kPrinterDefaults, "Printer Defaults Import for type %s",
     AttributeTranslatorForXml::E_NO_SPECIAL_XXX_CONTEXT_CONVERSIONS, true},
    {TolvicImportState::kCurrentSettings, "Current Settings Import for type %s",
     AttributeTranslatorForXml::E_NO_SPECIAL_XXX_CONTEXT_CONVERSIONS, true},
};

/// Which destinations the contents of interest bring in: capabilities, the three defaults, current settings.
std::array<bool, TolvicImportState::kDestinationCount> GetDestinationsOfContents(
    TolvicTranslator::TolvicContentsOfInterestEnum contents) {
    switch (contents) {
        case TolvicTranslator::ETOLVIC_DRIVER: return {true, true, true, false, false};
        case TolvicTranslator::ETOLVIC_PRINTER: return {true, false, false, true, false};
        case TolvicTranslator::ETOLVIC_PRINTER_STOCKS:
        case TolvicTranslator::ETOLVIC_USER_STOCKS: return {false, false, false, false, true};
        default: return {true, false, false, false, true};
    }
}

void SetImporting(TolvicImportState& state, const std::array<bool, TolvicImportState::kDestinationCount>& flags) {
    for (std::size_t which = 0; which < TolvicImportState::kDestinationCount; ++which) {
        state.SetImporting(static_cast<Destinations>(which), flags[which]);
    }
}

}  // namespace

std::unique_ptr<ImportState> TolvicTranslator::CreateImportState(std::unique_ptr<AttributeFilter> /*filter*/) {
    std::array<std::unique_ptr<SingleSettingsImportState>, TolvicImportState::kDestinationCount> states;
    for (std::size_t which = 0; which < states.size(); ++which) {
        Destination& destination = m_destinations[which];
        ListOfAttributes& root = GetListOfAttributesFromSettings(destination.settings);
        states[which] = std::make_unique<SingleSettingsImportState>(this, destination.filter->Clone(),
                                                                    destination.settings, root, root);
    }
    auto state = std::make_unique<TolvicImportState>(std::move(states));
    SetImporting(*state, GetDestinationsOfContents(m_contents));
    return state;
}

void TolvicTranslator::PrescanDomTreeToTailorImport(const XmlDomNode& root, const DriverVersionAttributes& provenance,
                                                    ImportState& state) {
    auto* tolvic = dynamic_cast<TolvicImportState*>(&state);
    if (tolvic == nullptr) {
        return;
    }
    const tagValueEnum operation = m_operation.GetValueEnum() != VAL_UNSPECIFIED
                                       ? m_operation.GetValueEnum()
                                       : provenance.GetOperationId().GetValueEnum();
    std::vector<CXString> names =
        !m_requestedAttributes.empty() ? m_requestedAttributes : provenance.GetRequestedAttributesAsStrings();
    const std::vector<CXString> unsupported = provenance.GetUnsupportedRequestedAttributesAsStrings();
    const std::vector<OrvSharedPtr<AttributeId>> ids =
        DriverVersionAttributes::ProcessRequestedAttributeStringsToGetIds(names, unsupported);

    if (operation == VAL_OPERATION_GET_JOBS) {
        TailorImportForGetJobs(*tolvic, ids);
    } else if (operation == VAL_OPERATION_GET_PRINTER_ATTRIBUTES) {
        TailorImportForGetPrinterAttributes(*tolvic, ids);
    }

    // A destination whose group the document lacks stays as it is: it is neither prepared nor reported.
    for (std::size_t which = 0; which < TolvicImportState::kDestinationCount; ++which) {
        const auto destination = static_cast<DestinationEnum>(which);
        const CXString group = GetGroupName(destination);
        if (!group.IsEmpty() && root.FindNamedChildElementNode(group.View()) == nullptr) {
            tolvic->SetImporting(destination, false);
        }
    }
}

void TolvicTranslator::TailorImportForGetJobs(TolvicImportState& state,
                                              const std::vector<OrvSharedPtr<AttributeId>>& ids) {
    std::unique_ptr<AttributeFilter> filter =
        GetFilterCreator().CreateAttributeFilter(FPE_GET_JOBS_FEATURES, IOECONTEXT_INCLUSIVE, IOEFE_INCLUSIVE);
    filter->SetUnspecifiedAttributesPolicy(AttributeFilter::E_ALLOW_ONLY_SPECIFIED);
    if (auto* getJobs = dynamic_cast<GetJobsAttributeFilter*>(filter.get())) {
        getJobs->AddTopLevelFeature(AttributeFilter::Side::kImport, FEAT_PRINTER_URI);
        for (const OrvSharedPtr<AttributeId>& id : ids) {
            if (const auto* feature = id->As<FeatureId>()) {
                getJobs->AddSecondLevelFeature(AttributeFilter::Side::kImport, feature->GetFeatureEnum());
                getJobs->AddSecondLevelFeature(AttributeFilter::Side::kExport, feature->GetFeatureEnum());
            }
        }
    }
    state.GetDestination(TolvicImportState::kCurrentSettings).ReplaceFilter(std::move(filter));
    SetImporting(state, {false, false, false, false, true});
}

void TolvicTranslator::TailorImportForGetPrinterAttributes(TolvicImportState& state,
                                                           const std::vector<OrvSharedPtr<AttributeId>>& ids) {
    CustomAttributeFilter::SettingIds features;
    CustomAttributeFilter::SettingIds capabilities;
    for (const OrvSharedPtr<AttributeId>& id : ids) {
        if (const auto* feature = id->As<FeatureId>()) {
            features.push_back(MakeShared<FeatureId>(*feature));
        } else if (const auto* capability = id->As<CapabilityId>()) {
            capabilities.push_back(MakeShared<CapabilityId>(*capability));
        }
    }
    const auto requestFilter = [&](const CustomAttributeFilter::SettingIds& requested) {
        std::unique_ptr<AttributeFilter> filter =
            GetFilterCreator().CreateAttributeFilter(FPE_CUSTOM_FEATURES, IOECONTEXT_INCLUSIVE, IOEFE_INCLUSIVE);
        filter->SetUnspecifiedAttributesPolicy(AttributeFilter::E_ALLOW_ONLY_SPECIFIED);
        if (auto* custom = dynamic_cast<CustomAttributeFilter*>(filter.get())) {
            // A setting takes part when its outermost feature was requested and its leaf is a vocabulary setting.
            custom->SetImportSettings(requested, {}, CustomAttributeFilter::E_MATCH_OUTERMOST, true, kRequestedDepth,
                                      true);
            custom->SetExportSettings(requested, {}, CustomAttributeFilter::E_MATCH_OUTERMOST, true, kRequestedDepth,
                                      true);
        }
        return filter;
    };
    if (!features.empty()) {
        state.GetDestination(TolvicImportState::kCurrentSettings).ReplaceFilter(requestFilter(features));
    }
    if (!capabilities.empty()) {
        state.GetDestination(TolvicImportState::kCapabilities).ReplaceFilter(requestFilter(capabilities));
    }
    SetImporting(state, {!capabilities.empty(), false, false, false, !features.empty()});
}

void TolvicTranslator::PrepareDestinationForImport(SourceOfTranslatorDataEnum source,
                                                   ImportListOfValuesActionEnum action, ImportState& state) {
    auto* tolvic = dynamic_cast<TolvicImportState*>(&state);
    if (tolvic == nullptr) {
        return;
    }
    for (std::size_t which = 0; which < TolvicImportState::kDestinationCount; ++which) {
        const auto destination = static_cast<DestinationEnum>(which);
        if (!tolvic->IsImporting(destination)) {
            continue;
        }
        if (destination == TolvicImportState::kCapabilities && m_fullyPopulate == ETOLVIC_FULLY_POPULATE_ON_IMPORT) {
            if (IListOfFeaturesNotifier* notifier =
                    m_destinations[which].settings.GetSettingsContext().GetListOfFeaturesNotifierPtr()) {
                notifier->PrepareForListOfFeaturesChanges();
            }
        }
        AttributeTranslator::PrepareDestinationForImport(source, action, tolvic->GetDestination(destination));
    }
}

void TolvicTranslator::ImportDomTreeIntoDestinations(const XmlDomNode& root, const DriverVersionAttributes& provenance,
                                                     SourceOfTranslatorDataEnum source,
                                                     ImportListOfValuesActionEnum action, ImportState& state) {
    const BasicExecutionContext importing(kTolvicContextId, "TolvicTranslator::ImportDomTreeIntoDestinations", [&] {
        return formatToCXString("ImportSettings(%s): Type %s w/policy of %s", GetAttributeFilter().GetName(),
                                GetDebugDisplayString(m_contents),
                                GetDebugDisplayStringForFullyPopulatePolicy(m_fullyPopulate));
    });
    auto* tolvic = dynamic_cast<TolvicImportState*>(&state);
    if (tolvic == nullptr) {
        return;
    }
    for (const DestinationReading& reading : kReadings) {
        if (!tolvic->IsImporting(reading.which)) {
            continue;
        }
        {
            const BasicExecutionContext destination(
                kTolvicContextId, "TolvicTranslator::ImportDomTreeIntoDestinations",
                [&] { return formatToCXString(reading.description, GetDebugDisplayString(m_contents)); });
            TryToImportDomTreeIntoAnAttributeList(GetGroupName(reading.which), root, provenance, source, action,
                                                  reading.conversion, tolvic->GetDestination(reading.which),
                                                  reading.unspecifyParents);
        }
        if (reading.which == TolvicImportState::kCapabilities && m_fullyPopulate == ETOLVIC_FULLY_POPULATE_ON_IMPORT) {
            FullyPopulateCapabilities();
        }
    }
}

void TolvicTranslator::TryToImportDomTreeIntoAnAttributeList(
    const CXString& group, const XmlDomNode& root, const DriverVersionAttributes& provenance,
    SourceOfTranslatorDataEnum source, ImportListOfValuesActionEnum action,
    SemtraContextConversionBehaviorEnum conversion, SingleSettingsImportState& destination, bool unspecifyParents) {
    const XmlDomNode* node = &root;
    if (!group.IsEmpty()) {
        node = root.FindNamedChildElementNode(group.View());
        if (node == nullptr) {
            return;
        }
    }
    SettingsContext& context = destination.GetSettingsContext();
    if (TranslatorUpgradeServices* upgrade = context.GetTranslatorUpgradeServices()) {
        upgrade->GetOrCreateDriverVersionAttributes(GetKindOfDriverData()) = provenance;
        upgrade->SetImportedSettingsInstanceId(context.GetSettingsInstanceId());
    }
    const XmlOperation operation{{destination, source, action}, conversion};
    ImportDomTree(operation, GetStartTarget(destination), *node);
    if (unspecifyParents) {
        UnspecifyTheseParents(operation);
    }
    CollectRemainingChanges(destination);
}

void TolvicTranslator::ReportImportChanges(ImportState& state) {
    auto* tolvic = dynamic_cast<TolvicImportState*>(&state);
    if (tolvic == nullptr) {
        return;
    }
    for (std::size_t which = 0; which < TolvicImportState::kDestinationCount; ++which) {
        const auto destination = static_cast<DestinationEnum>(which);
        if (!tolvic->IsImporting(destination)) {
            continue;
        }
        // The notifier's cached answers may no longer hold, whatever the policy and whatever the format.
        if (IListOfFeaturesNotifier* notifier =
                m_destinations[which].settings.GetSettingsContext().GetListOfFeaturesNotifierPtr()) {
            notifier->PrepareForListOfFeaturesChanges();
        }
        AttributeTransformer::ReportImportChanges(tolvic->GetDestination(destination));
    }
}

void TolvicTranslator::FullyPopulateCapabilities() {
    const BasicExecutionContext populating(kPopulateContextId, "TolvicTranslator::FullyPopulateCapabilities");
    CapabilitiesTransformer(GetFeaturePolicies(), m_destinations[TolvicImportState::kCapabilities].settings)
        .FullyPopulateCapabilities();
}

}  // namespace orvane
