#include <utility>

#include "orvane/Capabilities/CapabilitiesManager.h"
#include "orvane/Capabilities/DefaultSettings.h"
#include "orvane/FeatureRef/FeatureRefComponents.h"
#include "orvane/FeatureRef/OptionFeatureRef.h"
#include "orvane/Identifiers/ValueId.h"
#include "orvane/Services/DataModelFeatureServices.h"
#include "orvane/Settings/Filters/AttributeFilter.h"
#include "orvane/Settings/Filters/PresetsAttributeFilter.h"
#include "orvane/Settings/Filters/PublicDocSettingsAttributeFilter.h"
#include "orvane/Settings/Filters/SavedSettingsStoreAttributeFilter.h"
#include "orvane/Settings/Settings.h"
#include "orvane/Support/Failure.h"
#include "orvane/Translators/Binary/AttributeBytesListTranslator.h"
#include "orvane/Translators/Xml/GenericXmlTranslator.h"
#include "orvane/Translators/Xml/JotifTranslator.h"

namespace orvane {
namespace {

constexpr wchar_t kDeviceSettingsRoot[] = L"OrvaneDeviceSettings";
constexpr wchar_t kAnnotationDefinitionRoot[] = L"AnnotationDefinition";
constexpr wchar_t kDefaultSavedSettingsStoreRoot[] = L"DefaultSavedSettingsStore";

std::unique_ptr<PresetsAttributeFilter> MakePresetsFilter(const FeaturePolicies& policies,
                                                          const std::vector<SettingIdentifier>& settings) {
    auto filter = std::make_unique<PresetsAttributeFilter>(policies, IOECONTEXT_EXCLUSIVE, IOEFE_INCLUSIVE);
    filter->SetParticipatingSettings(settings);
    return filter;
}

}  // namespace

std::unique_ptr<AttributeBytesListTranslator> DataModelFeatureServices::GetAttributeBytesListTranslator(
    std::unique_ptr<AttributeFilter> filter) {
    return std::make_unique<AttributeBytesListTranslator>(std::move(filter), GetCurrentSettings());
}

std::unique_ptr<AttributeBytesListTranslator> DataModelFeatureServices::GetAttributeBytesListTranslator(
    FeaturesParticipatingInFormatEnum group, IncludeOrExcludeContextsEnum contexts,
    IncludeOrExcludeFeaturesEnum features) {
    return GetAttributeBytesListTranslator(CreateAttributeFilter(group, contexts, features));
}

std::unique_ptr<AttributeBytesListTranslator>
DataModelFeatureServices::GetAttributeBytesListTranslatorForDefaultSettings(FeaturesParticipatingInFormatEnum group,
                                                                            DefaultSettingsEnum which) {
    std::unique_ptr<AttributeFilter> filter = CreateAttributeFilter(group, IOECONTEXT_INCLUSIVE, IOEFE_INCLUSIVE);
    return std::make_unique<AttributeBytesListTranslator>(std::move(filter), GetDefaultSettings().GetSettings(which));
}

std::unique_ptr<AttributeBytesListTranslator> DataModelFeatureServices::GetAttributeBytesListTranslatorForDefaults(
    FeaturesParticipatingInFormatEnum group) {
    return GetAttributeBytesListTranslatorForDefaultSettings(group, DEFAULT_SETTINGS_ACTIVE);
}

std::unique_ptr<AttributeBytesListTranslator> DataModelFeatureServices::GetPresetsDataTranslator(
    const std::vector<SettingIdentifier>& settings) {
    return std::make_unique<AttributeBytesListTranslator>(MakePresetsFilter(GetFeaturePolicies(), settings),
                                                          GetCurrentSettings());
}

std::unique_ptr<AttributeBytesListTranslator>
DataModelFeatureServices::GetPresetsDataTranslatorForTemporaryPresetSettings(
    const std::vector<SettingIdentifier>& settings) {
    return std::make_unique<AttributeBytesListTranslator>(MakePresetsFilter(GetFeaturePolicies(), settings),
                                                          GetTemporaryPresetSettings());
}

std::unique_ptr<AttributeBytesListTranslator> DataModelFeatureServices::GetSavedSettingsStoreTranslator() {
    return std::make_unique<AttributeBytesListTranslator>(
        std::make_unique<SavedSettingsStoreAttributeFilter>(GetFeaturePolicies(), IOECONTEXT_EXCLUSIVE,
                                                            IOEFE_INCLUSIVE),
        GetCurrentSettings());
}

std::unique_ptr<JotifTranslator> DataModelFeatureServices::GetJotifTranslator(std::unique_ptr<AttributeFilter> filter) {
    CapabilitiesManager& capabilities = GetCapabilitiesManager();
    return std::make_unique<JotifTranslator>(capabilities, *this, capabilities, GetTranslatorUpgradeServicesRef(),
                                             GetSpecialPagesServices(), GetDataFilesPath(), std::move(filter),
                                             GetCurrentSettings());
}

std::unique_ptr<JotifTranslator> DataModelFeatureServices::GetJotifTranslator(FeaturesParticipatingInFormatEnum group) {
    return GetJotifTranslator(CreateAttributeFilter(group, IOECONTEXT_EXCLUSIVE, IOEFE_INCLUSIVE));
}

OrvUniquePtr<GenericXmlTranslator> DataModelFeatureServices::MakeNamedRootTranslator(
    FeaturesParticipatingInFormatEnum group, const wchar_t* rootElementName,
    DriverVersionAttributes::KindOfDriverDataEnum kind,
    AttributeTranslatorForXml::SpecifiedStateEncodingPolicyEnum specifiedPolicy,
    AttributeTranslatorForXml::SyntaxEncodingPolicyEnum syntaxPolicy) {
    std::unique_ptr<AttributeFilter> filter = CreateAttributeFilter(group, IOECONTEXT_EXCLUSIVE, IOEFE_INCLUSIVE);
    return std::make_unique<GenericXmlTranslator>(std::move(filter), CXString(rootElementName), kind, specifiedPolicy,
                                                  syntaxPolicy, *this, GetCapabilitiesManager(),
                                                  GetTranslatorUpgradeServicesRef(), GetCurrentSettings());
}

OrvUniquePtr<GenericXmlTranslator> DataModelFeatureServices::GetOrvaneDeviceSettingsTranslator() {
    return MakeNamedRootTranslator(
        FPE_DEVICE_XML_FEATURES, kDeviceSettingsRoot, DriverVersionAttributes::E_DRIVER_DATA_ATTRIBUTE_BYTES,
        AttributeTranslatorForXml::E_SPECIFIED_STATE_NOT_ENCODED, AttributeTranslatorForXml::E_SYNTAX_ALWAYS_ENCODED);
}

OrvUniquePtr<GenericXmlTranslator> DataModelFeatureServices::GetAnnotationDefinitionTranslator() {
    return MakeNamedRootTranslator(FPE_ANNOTATION_DEFINITION_FEATURES, kAnnotationDefinitionRoot,
                                   DriverVersionAttributes::E_DRIVER_DATA_ANNOTATION_DEFINITION,
                                   AttributeTranslatorForXml::E_SPECIFIED_STATE_NOT_ENCODED,
                                   AttributeTranslatorForXml::E_SYNTAX_ENCODED_ONLY_WHEN_POLYMORPHIC);
}

OrvUniquePtr<GenericXmlTranslator> DataModelFeatureServices::GetDefaultSavedSettingsStoreTranslator() {
    return MakeNamedRootTranslator(FPE_SAVED_SETTINGS_STORE_FEATURES, kDefaultSavedSettingsStoreRoot,
                                   DriverVersionAttributes::E_DRIVER_DATA_ATTRIBUTE_BYTES,
                                   AttributeTranslatorForXml::E_SPECIFIED_STATE_ENCODED,
                                   AttributeTranslatorForXml::E_SYNTAX_ENCODED_ONLY_WHEN_POLYMORPHIC);
}

std::vector<SettingIdentifier> DataModelFeatureServices::GetJobOrvanePublicDocSettingsParticipatingFeaturesForExport()
    const {
    auto& self = const_cast<DataModelFeatureServices&>(*this);
    const SettingIdentifier mode(FEAT_APPLICATION_UI_MODE);
    // The handle checks that the mode is an option; its value is read as stored, without defaults.
    const OptionFeatureRef handle = self.GetOptionFeature(mode);
    static_cast<void>(handle);
    ValueId value;
    const bool isFax =
        self.GetFeatureRefComponents().GetSettings().GetOptionValue(mode, value) == Settings::SSET_SPECIFIED &&
        value == ValueId(VAL_APPLICATION_MODE_FAX);
    std::vector<SettingIdentifier> features = PublicDocSettingsAttributeFilter::GetParticipatingFeatures();
    std::vector<SettingIdentifier> annotations = PublicDocSettingsAttributeFilter::GetAnnotationParticipatingFeatures(
        isFax ? FEAT_ANNOTATION_FAX_COL : FEAT_ANNOTATION_COL);
    features.insert(features.end(), std::make_move_iterator(annotations.begin()),
                    std::make_move_iterator(annotations.end()));
    return features;
}

std::unique_ptr<TolvicTranslator> DataModelFeatureServices::CreateTolvicTranslator(
    TolvicTranslator::TolvicContentsOfInterestEnum contents, const std::vector<CXString>& requestedAttributes,
    const ValueId& operation, DefaultSettingsEnum defaults,
    TolvicTranslator::TolvicFullyPopulateOnImportEnum fullyPopulate,
    FeaturesParticipatingInFormatEnum capabilitiesFeatures, FeaturesParticipatingInFormatEnum defaultsFeatures) {
    // The document reads the policies and the instance of the manager that the host answers as its integrator.
    auto* const capabilities = dynamic_cast<CapabilitiesManager*>(&GetCapabilitiesIntegrator());
    if (capabilities == nullptr) {
        Raise<CPExceptionInvalidArgument>(
            "The capabilities document needs a capabilities manager as the host's capabilities integrator.");
    }
    DefaultSettings& defaultSettings = GetDefaultSettings();
    return std::make_unique<TolvicTranslator>(
        contents, requestedAttributes, operation, fullyPopulate, GetTranslatorUpgradeServicesRef(),
        GetSpecialPagesServices(), *this, *capabilities, capabilities->GetCapabilitiesSettingsRef(),
        defaultSettings.GetSettings(defaults), defaultSettings.GetSettings(DEFAULT_SETTINGS_SUPPLEMENTAL),
        defaultSettings.GetSettings(DEFAULT_SETTINGS_PRINTER), GetCurrentSettings(), capabilitiesFeatures,
        defaultsFeatures);
}

}  // namespace orvane
