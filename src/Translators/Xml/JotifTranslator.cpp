#include "orvane/Translators/Xml/JotifTranslator.h"

#include <string_view>
#include <unordered_map>
#include <utility>

#include "Translators/Xml/XmlElementNames.h"
#include "orvane/Attributes/ListOfAttributes.h"
#include "orvane/Attributes/OptionValue.h"
#include "orvane/Capabilities/ICapabilitiesIntegrator.h"
#include "orvane/Identifiers/FeatureId.h"
#include "orvane/Identifiers/SettingIdentifier.h"
#include "orvane/Platform/ExecutionContext.h"
#include "orvane/Settings/Filters/AttributeFilter.h"
#include "orvane/Settings/Import/SingleSettingsImportState.h"
#include "orvane/Settings/Settings.h"
#include "orvane/Settings/SettingsContext.h"
#include "orvane/Support/Failure.h"
#include "orvane/Support/Formatter.h"
#include "orvane/Translators/TranslatorExportSettingsServices.h"
#include "orvane/Translators/Xml/JotifDomDocument.h"

namespace orvane {
namespace {

constexpr std::uint32_t kExportContextId = 31671;
constexpr unsigned kGroupLevel = 1;
constexpr unsigned kNestedGroupLevel = 2;

constexpr const char kTemplate[] =
    "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n"
    "<!DOCTYPE jotif SYSTEM \"jotif-v02081.dtd\">\r\n"
    "<jotif version=\"1.0\" semtra-version=\"2.07\" xml:lang=\"en-US\"></jotif>";

constexpr const char kNoCategoryMessage[] =
    "There's no JOTIF category for the '%s' attribute! This is a case where this job-level attribute is "
    "participating in the JOTIF format, but has NOT been assigned to a top-level JOTIF attribute group (either "
    "job-template-attributes or jotif-operation-attributes). The translator doesn't know where to put '%s'. The "
    "attribute-to-group mapping is specified in AttributeTranslatorForXml::GetJOTIFCategory().\r\n\r\n"
    "* * * IMPORTANT * * * The GetJOTIFCategory() method is meant to reflect attribute group assignments in the DTD. "
    "If the attribute is missing from GetJOTIFCategory() then it's likely missing from the DTD, too. The driver "
    "cannot produce JOTIF that references job-level attributes that are NOT in the DTD. Otherwise, DTD-validating "
    "consumers of the JOTIF will reject the entire set of print instructions if the new attribute is part of the "
    "XML.\r\n\r\n"
    "To let the attribute travel in the job ticket: add it to its attribute group in the document type definition, "
    "install the new definition among the driver's data files, and add its name to the same group's list in the "
    "job ticket's category table.";

/// The attributes that the operation carries about itself.
constexpr std::wstring_view kOperationNames[] = {
    L"job-name",
    L"document-name",
    L"document-format",
    L"document-uri",
    L"compression",
    L"job-k-octets",
    L"job-impressions",
    L"requesting-user-name",
    L"job-media-sheets",
    L"job-password",
    L"job-password-encryption",
    L"printer-uri",
    L"document-color",
    L"creator-name-attributes",
    L"creator-name-pdl",
    L"creator-version-attributes",
    L"creator-version-pdl",
    L"job-pages",
    L"file-name",
    L"job-id-from-client",
    L"job-originating-user-name",
    L"job-originating-user-domain",
    L"job-originating-user-encryption",
    L"host-address-col",
    L"job-originating-user-password",
    L"job-originating-user-password-encryption",
    L"document-encryption-col",
};

/// The attributes that say how the job is printed. "ouput-device" and "color-depth-yyy" are the keywords of their
/// features, as they are spelled.
constexpr std::wstring_view kJobTemplateNames[] = {
    L"job-priority",
    L"job-hold-until",
    L"job-sheets",
    L"multiple-document-handling",
    L"copies",
    L"finishings",
    L"page-ranges",
    L"sides",
    L"number-up",
    L"orientation-requested",
    L"media",
    L"printer-resolution",
    L"print-quality",
    L"output-bin",
    L"cover-back",
    L"cover-front",
    L"imposition-template",
    L"insert-sheet",
    L"job-account-id",
    L"job-accounting-sheets",
    L"job-error-sheet",
    L"job-message-to-operator",
    L"job-recipient-name",
    L"job-save-disposition",
    L"job-sheets-col",
    L"job-sheet-message",
    L"media-col",
    L"page-delivery",
    L"page-order-received",
    L"separator-sheets",
    L"sheet-collate",
    L"x-image-auto-center",
    L"x-image-shift",
    L"x-side1-image-shift",
    L"x-side2-image-shift",
    L"y-image-auto-center",
    L"y-image-shift",
    L"y-side1-image-shift",
    L"y-side2-image-shift",
    L"document-overrides",
    L"page-overrides",
    L"pages-per-subset",
    L"black-overprint",
    L"adjust-cyan-red",
    L"adjust-magenta-green",
    L"adjust-yellow-blue",
    L"adjust-contrast",
    L"adjust-lightness",
    L"adjust-saturation",
    L"color-destination-profile-back",
    L"color-destination-profile-front",
    L"color-effects-type",
    L"color-emulation",
    L"force-front-side",
    L"print-from-saved-attributes",
    L"trapping",
    L"rendering-intent-graphics",
    L"rendering-intent-images",
    L"rendering-intent-text",
    L"source-cmy-graphics",
    L"undefined-source-cmy-graphics",
    L"source-cmy-images",
    L"undefined-source-cmy-images",
    L"source-cmy-text",
    L"undefined-source-cmy-text",
    L"source-cmyk-graphics",
    L"undefined-source-cmyk-graphics",
    L"source-cmyk-images",
    L"undefined-source-cmyk-images",
    L"source-cmyk-text",
    L"undefined-source-cmyk-text",
    L"source-gray-graphics",
    L"undefined-source-gray-graphics",
    L"source-gray-images",
    L"undefined-source-gray-images",
    L"source-gray-text",
    L"undefined-source-gray-text",
    L"source-rgb-graphics",
    L"undefined-source-rgb-graphics",
    L"source-rgb-images",
    L"undefined-source-rgb-images",
    L"source-rgb-text",
    L"undefined-source-rgb-text",
    L"trc",
    L"trc-type",
    L"trc-name",
    L"trc-cyan-data",
    L"trc-magenta-data",
    L"trc-yellow-data",
    L"trc-black-data",
    L"bleed-edge-printing",
    L"finishings-col",
    L"finishing-template",
    L"stitching",
    L"stitching-reference-edge",
    L"stitching-offset",
    L"stitching-locations",
    L"anti-aliasing",
    L"colorant-drop-size",
    L"opi-image-insertion",
    L"opi-image-pre-scan",
    L"resource-pre-scan",
    L"lead-edge-conditioning",
    L"print-document-uri",
    L"resource-cleanup",
    L"font-name-requested",
    L"font-size-requested",
    L"job-accounting-user-id",
    L"proof-print",
    L"color-depth-yyy",
    L"job-hold-until-time",
    L"feed-orientation",
    L"media-input-tray-check",
    L"presentation-direction",
    L"x-image-position",
    L"y-image-position",
    L"page-rotation",
    L"highlight-colorant",
    L"highlight-map-color",
    L"highlight-map",
    L"highlight-colorant-mismatch",
    L"job-phone-number",
    L"halftone-text",
    L"halftone-graphics",
    L"output-gloss-speed",
    L"halftone-images",
    L"trap-width-slow",
    L"trap-width-fast",
    L"pdl-init-file",
    L"druv-tape-characteristics",
    L"resample-method",
    L"sample-set",
    L"sample-sheet",
    L"toner-saver",
    L"job-retention-period",
    L"job-history-period",
    L"job-accounting-data",
    L"adjust-bw-darkness-mode",
    L"adjust-bw-darkness-value",
    L"job-offset",
    L"forms-col",
    L"form-save",
    L"imposition-gutter-creep-x",
    L"imposition-gutter-creep-y",
    L"imposition-creep-policy",
    L"imposition-gutter-dimension-x",
    L"imposition-gutter-dimension-y",
    L"imposition-mark-front",
    L"imposition-number-up-x",
    L"imposition-number-up-y",
    L"imposition-rotate-policy",
    L"imposition-rotate-policy-order",
    L"imposition-scale",
    L"imposition-size-policy",
    L"imposition-source-orientation",
    L"imposition-source-page-dimension-col",
    L"pcl-paper-source-col",
    L"highlight-map-color-custom-col",
    L"job-copies",
    L"job-cover-back",
    L"job-cover-front",
    L"job-finishings",
    L"job-finishings-col",
    L"ouput-device",
    L"print-content-optimize",
    L"pantone-path-activation",
    L"edge-enhancement-disable",
    L"interleaved-sheets-col",
    L"pad-printing",
    L"aie-color-balance",
    L"aie-contrast",
    L"aie-exposure",
    L"aie-noise-reduction",
    L"aie-red-eye",
    L"aie-saturation",
    L"aie-shadow-detail",
    L"aie-sharpness",
    L"aie-type",
    L"optimized-object-data-caching",
    L"parallel-rip",
    L"spot-color-mapping",
    L"color-separated-file-behavior",
    L"job-print-with-saved-jobs",
    L"media-mismatch-size-policy",
    L"media-mismatch-property-policy",
    L"undefined-spot-color-images",
    L"undefined-spot-color-graphics",
    L"undefined-spot-color-text",
    L"print-settings",
    L"color-adjustment-set",
    L"adjust-custom-color-col",
    L"natural-language-adjustment-col",
    L"embedded-profiles",
    L"rgb-monochrome-grayline-mapping",
    L"client-default-attributes-col",
    L"print-quality-level",
    L"print-optimization-mixed-color-bw",
    L"booklet-square-fold-type",
    L"booklet-trim-type",
    L"booklet-trim-width",
    L"line-thickening",
    L"fax-out-col",
    L"spot-color-trc-control",
    L"output-gloss",
    L"output-white",
    L"output-gloss-col",
    L"output-layercount",
    L"job-account-info",
    L"job-account-general-id",
    L"job-account-group-id",
    L"job-account-id-source",
    L"imposition-col",
    L"subset-delimiter-source",
    L"line-thickening-threshold",
    L"job-accounting-user-passcode",
    L"job-accounting-user-passcode-encryption",
    L"job-billing-id",
    L"job-billing-passcode",
    L"job-billing-passcode-encryption",
    L"edge-enhancement-col",
    L"black-enhancement-col",
    L"output-white-col",
    L"print-multipass",
    L"pre-cut-tabs-image-shift",
    L"document-reading-orientation",
    L"hold-for-authentication",
    L"grain-compensation",
    L"image-enhancement",
    L"wrap-cover-col",
    L"vivid-color-enhancement",
    L"skip-blank-page",
    L"line-weight-adjustment",
    L"colorant-set-col",
};

using CategoryTable = std::unordered_map<std::wstring_view, JotifTranslator::eJotifCategory>;

CategoryTable BuildCategoryTable() {
    CategoryTable table;
    table.reserve(std::size(kOperationNames) + std::size(kJobTemplateNames));
    for (const std::wstring_view name : kOperationNames) {
        table.emplace(name, JotifTranslator::kOperation);
    }
    for (const std::wstring_view name : kJobTemplateNames) {
        table.emplace(name, JotifTranslator::kJobTemplate);
    }
    return table;
}

const CategoryTable& GetCategoryTable() {
    static const CategoryTable table = BuildCategoryTable();
    return table;
}

/// The group names as the document asks for them, made once rather than for every setting.
const CXString& OperationGroup() {
    static const CXString name(JotifTranslator::kOperationGroupName);
    return name;
}
const CXString& JobTemplateGroup() {
    static const CXString name(JotifTranslator::kJobTemplateGroupName);
    return name;
}
const CXString& ClientDefaultGroup() {
    static const CXString name(JotifTranslator::kClientDefaultGroupName);
    return name;
}

}  // namespace

JotifTranslator::JotifTranslator(const ICapabilitiesIntegrator& capabilities, IAttributeFilterCreator& filterCreator,
                                 const FeaturePolicies& policies, TranslatorUpgradeServices& upgradeServices,
                                 SpecialPagesServices& specialPages, const CXString& dataFilesPath,
                                 std::unique_ptr<AttributeFilter> filter, Settings& settings)
    : AttributeTranslatorForXml(std::move(filter), filterCreator, policies, upgradeServices,
                                E_SPECIFIED_STATE_NOT_ENCODED, E_SYNTAX_ALWAYS_ENCODED, &specialPages, true),
      m_dtdFolder(dataFilesPath + CXString(L"\\") + CXString(kDtdFolderName) + CXString(L"\\")),
      m_settings(settings) {
    const SettingIdentifier clientDefaults(FEAT_CLIENT_DEFAULT_ATTRIBUTES_COL);
    if (capabilities.IsSupported(clientDefaults, true, true)) {
        m_clientDefaultsSupported = true;
        m_clientDefaultMembers = capabilities.GetSupportedFeatures(clientDefaults, true);
    }
}

JotifTranslator::~JotifTranslator() = default;

JotifTranslator::eJotifCategory JotifTranslator::GetJOTIFCategory(const CXString& name) {
    const CategoryTable& table = GetCategoryTable();
    const auto found = table.find(name.View());
    return found == table.end() ? kNoGroup : found->second;
}

std::unique_ptr<ImportState> JotifTranslator::CreateImportState(std::unique_ptr<AttributeFilter> filter) {
    ListOfAttributes& root = GetSettings().GetAttributes();
    return std::make_unique<SingleSettingsImportState>(this, std::move(filter), GetSettings(), root, root);
}

SettingIdentifier JotifTranslator::GetUpdatedContextForAttribute(const SettingIdentifier& parentPath,
                                                                 const AttributeId& child,
                                                                 bool useParentOfContextFeature) const {
    return GetSettings().GetUpdatedContextForAttribute(parentPath, child, useParentOfContextFeature);
}

void JotifTranslator::ExportToDomDocument(IExportSettingsServices::ExportOperationEnum op, OrvaneDomDocument& document,
                                          XmlDomElement& root) const {
    const BasicExecutionContext exporting(kExportContextId, "JotifTranslator::ExportToDomDocument", [&] {
        return formatToCXString("ExportSettings(%s, %s): ExportToDomDocument() for %s (Data files DTD path = %s)",
                                IExportSettingsServices::GetDebugDisplayString(op), GetAttributeFilter().GetName(),
                                GetSettings().GetSettingsContext().GetSettingsInstanceDebugDisplayString(),
                                GetDtdPath());
    });
    const Settings& source = TranslatorExportSettingsServices::GetSettingsInstanceThatIsReadyToExport(
        GetSettings(), op, GetKindOfDriverData(), false);
    ExportAttributeList(source, source.GetAttributes(), GetAttributeFilter(), SettingIdentifier(), document, root,
                        E_NO_SPECIAL_XXX_CONTEXT_CONVERSIONS, E_EXPORT_EXPAND_INSERTS_AND_EXCEPTIONS, true, true);
}

void JotifTranslator::GetXmlValidationDetails(bool& validate, CXString& path) const {
    validate = false;
    path = GetDtdPath() + CXString(kDtdFileName);
}

CPString JotifTranslator::GetXmlTemplateAsString() const {
    return CPString(kTemplate);
}

bool JotifTranslator::IsDocumentCategory(const XmlDomNode& node) const {
    const std::wstring_view trimmed = TrimmedName(node.GetName());
    return trimmed == kOperationGroupName || trimmed == kJobTemplateGroupName || trimmed == kClientDefaultGroupName;
}

std::unique_ptr<OrvaneDomDocument> JotifTranslator::CreateOrvaneDomDocument(std::unique_ptr<XmlDomDocument> document,
                                                                            bool enhanceLegibility) const {
    if (!m_clientDefaultsSupported) {
        return std::make_unique<JotifDomDocument>(std::move(document), enhanceLegibility);
    }
    const SettingIdentifier clientDefaults(FEAT_CLIENT_DEFAULT_ATTRIBUTES_COL);
    const ListOfAttributes empty;
    SemtraSyntax syntax = SemtraSyntax::ESEMTRA_UNKNOWN;
    XmlDomElement& group = CreateElementNodeForAttribute(*document, FeatureId(FEAT_CLIENT_DEFAULT_ATTRIBUTES_COL),
                                                         clientDefaults.GetSetting(), empty, syntax);
    auto jotif = std::make_unique<JotifDomDocument>(std::move(document), enhanceLegibility);
    jotif->PrepareGroupElement(ClientDefaultGroup(), group);
    return jotif;
}

std::unique_ptr<ListValue> JotifTranslator::GetMembersOfAnOtherwiseEmptyCollection(
    const SettingIdentifier& path) const {
    // Left out, the cover would be lost: the options that chose it never travel in a ticket. A cover without a type of
    // its own counts as blank already, so the blank type adds nothing to what the job asks for.
    if (path != SettingIdentifier::GetConstantFeatureIdWithContext(FEAT_FRONT_COVER) &&
        path != SettingIdentifier::GetConstantFeatureIdWithContext(FEAT_BACK_COVER)) {
        return nullptr;
    }
    auto blank = std::make_unique<ListOfAttributes>();
    blank->AddAttribute(FeatureId(FEAT_COVER_TYPE), std::make_unique<OptionValue>(ValueId(VAL_COVER_PRINT_NONE)));
    return blank;
}

XmlDomElement& JotifTranslator::GetParentNode(OrvaneDomDocument& document, XmlDomElement& parent, bool fTopLevel,
                                              const AttributeId& id) const {
    const FeatureId* feature = id.As<FeatureId>();
    if (!fTopLevel || feature == nullptr) {
        return parent;
    }
    const CXString& name = feature->GetUniqueName();
    if (m_clientDefaultsSupported && m_clientDefaultMembers.IsFeatureIdInAnySet(*feature)) {
        XmlDomElement& jobTemplate = document.GetOrCreateGroupElement(parent, JobTemplateGroup(), kGroupLevel);
        return document.GetOrCreateGroupElement(jobTemplate, ClientDefaultGroup(), kNestedGroupLevel);
    }
    switch (GetJOTIFCategory(name)) {
        case kJobTemplate: return document.GetOrCreateGroupElement(parent, JobTemplateGroup(), kGroupLevel);
        case kOperation: return document.GetOrCreateGroupElement(parent, OperationGroup(), kGroupLevel);
        case kNoGroup: break;
    }
    Raise<CPJotifParseException>(JotifExceptionCode::kAttributeWithoutGroup, kNoCategoryMessage, name, name);
}

}  // namespace orvane
