#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "orvane/Identifiers/ValueId.h"
#include "orvane/Platform/CXString.h"
#include "orvane/Platform/Export.h"
#include "orvane/Settings/Filters/FilterEnums.h"
#include "orvane/Support/OrvSharedPtr.h"
#include "orvane/Translators/Xml/AttributeTranslatorForXml.h"
#include "orvane/Translators/Xml/TolvicImportState.h"

namespace orvane {

class SingleSettingsImportState;

/// The capabilities document (root "tolvic"): what a printer supports, with the defaults and the settings that come
/// with it, written from and read into up to five settings instances at once.
///
/// Each destination has its own filter, which takes only specified values, and its own group element below the
/// root ("capabilities-attributes", "default-settings-attributes", "supplemental-defaults", "printer-defaults",
/// "current-settings"). The contents of interest choose the destinations:
///
/// | contents | destinations |
/// |---|---|
/// | `ETOLVIC_DRIVER` | capabilities, factory defaults, supplemental defaults |
/// | `ETOLVIC_PRINTER` | capabilities, printer defaults |
/// | `ETOLVIC_PRINTER_STOCKS`, `ETOLVIC_USER_STOCKS` | current settings (the stock lists) |
/// | `ETOLVIC_QSDF` | capabilities and current settings, both read from every element of the document |
///
/// An import of an answer to a request (get-jobs, get-printer-attributes) reads only what was requested. A
/// destination whose group the document lacks stays as it was. Under `ETOLVIC_FULLY_POPULATE_ON_IMPORT` the
/// capabilities are made self-contained right after they are read (`CapabilitiesTransformer`). Whenever a
/// destination has a list-of-features notifier, its cached answers are dropped before the changes are reported.
///
/// Failures of the document raise `CPJotifParseException` with `JotifExceptionCode::kCapabilitiesDocument`.
class ORVANE_API TolvicTranslator final : public AttributeTranslatorForXml {
public:
    enum TolvicContentsOfInterestEnum : std::int32_t {
        ETOLVIC_DRIVER = 1,
        ETOLVIC_PRINTER,
        ETOLVIC_PRINTER_STOCKS,
        ETOLVIC_USER_STOCKS,
        ETOLVIC_QSDF,
    };
    enum TolvicFullyPopulateOnImportEnum : std::int32_t {
        ETOLVIC_FULLY_POPULATE_ON_IMPORT = 20,
        ETOLVIC_DO_NOT_FULLY_POPULATE_ON_IMPORT,
    };

    /// `operation` is the request whose answer is imported, or `VAL_UNSPECIFIED` to take it from the document;
    /// likewise an empty `requestedAttributes`.
    TolvicTranslator(TolvicContentsOfInterestEnum contents, const std::vector<CXString>& requestedAttributes,
                     const ValueId& operation, TolvicFullyPopulateOnImportEnum fullyPopulate,
                     TranslatorUpgradeServices& upgradeServices, SpecialPagesServices& specialPages,
                     IAttributeFilterCreator& filterCreator, const FeaturePolicies& policies, Settings& capabilities,
                     Settings& factoryDefaults, Settings& supplementalDefaults, Settings& printerDefaults,
                     Settings& currentSettings, FeaturesParticipatingInFormatEnum capabilitiesFeatures,
                     FeaturesParticipatingInFormatEnum defaultsFeatures);
    ~TolvicTranslator() override;

    /// May also be called by the host at any time.
    void FullyPopulateCapabilities();

    /// The enumerator's name, or "UNKNOWN!".
    static CXString GetDebugDisplayString(TolvicContentsOfInterestEnum contents);
    static CXString GetDebugDisplayStringForFullyPopulatePolicy(TolvicFullyPopulateOnImportEnum policy);

protected:
    void ReportImportChanges(ImportState& state) override;
    /// The frame's filter is not used: each destination takes a clone of its own.
    std::unique_ptr<ImportState> CreateImportState(std::unique_ptr<AttributeFilter> filter) override;
    /// On the current settings.
    SettingIdentifier GetUpdatedContextForAttribute(const SettingIdentifier& parentPath, const AttributeId& child,
                                                    bool useParentOfContextFeature) const override;
    void PrepareDestinationForImport(SourceOfTranslatorDataEnum source, ImportListOfValuesActionEnum action,
                                     ImportState& state) override;
    void ExportToDomDocument(IExportSettingsServices::ExportOperationEnum op, OrvaneDomDocument& document,
                             XmlDomElement& root) const override;
    void GetXmlValidationDetails(bool& validate, CXString& path) const override;
    CPString GetXmlTemplateAsString() const override;
    DriverVersionAttributes::KindOfDriverDataEnum GetKindOfDriverData() const override {
        return DriverVersionAttributes::E_DRIVER_DATA_QSDF;
    }
    /// One of the five group names, white space around it ignored.
    bool IsDocumentCategory(const XmlDomNode& node) const override;
    std::unique_ptr<OrvaneDomDocument> CreateOrvaneDomDocument(std::unique_ptr<XmlDomDocument> document,
                                                               bool enhanceLegibility) const override;
    /// The group of the destination being written, for a top-level setting.
    XmlDomElement& GetParentNode(OrvaneDomDocument& document, XmlDomElement& parent, bool fTopLevel,
                                 const AttributeId& id) const override;
    /// Narrows the import to the request the document answers, and switches off the destinations whose group is
    /// missing.
    void PrescanDomTreeToTailorImport(const XmlDomNode& root, const DriverVersionAttributes& provenance,
                                      ImportState& state) override;
    void ImportDomTreeIntoDestinations(const XmlDomNode& root, const DriverVersionAttributes& provenance,
                                       SourceOfTranslatorDataEnum source, ImportListOfValuesActionEnum action,
                                       ImportState& state) override;

private:
    using DestinationEnum = TolvicImportState::DestinationEnum;

    struct Destination {
        std::unique_ptr<AttributeFilter> filter;
        Settings& settings;
    };

    /// The group element of a destination; empty for `ETOLVIC_QSDF`, which reads from the root.
    CXString GetGroupName(DestinationEnum which) const;
    /// Writes one destination's settings under its group, through the export handlers where they apply.
    void ExportDestination(DestinationEnum which, IExportSettingsServices::ExportOperationEnum op,
                           OrvaneDomDocument& document, XmlDomElement& root,
                           SemtraContextConversionBehaviorEnum conversion, ExpandInsertsAndExceptionsEnum expansion,
                           bool fFinishDocumentLevel) const;
    /// Reads the group into the destination; a missing group gives it nothing.
    void TryToImportDomTreeIntoAnAttributeList(const CXString& group, const XmlDomNode& root,
                                               const DriverVersionAttributes& provenance,
                                               SourceOfTranslatorDataEnum source, ImportListOfValuesActionEnum action,
                                               SemtraContextConversionBehaviorEnum conversion,
                                               SingleSettingsImportState& destination, bool unspecifyParents);
    void TailorImportForGetJobs(TolvicImportState& state, const std::vector<OrvSharedPtr<AttributeId>>& ids);
    void TailorImportForGetPrinterAttributes(TolvicImportState& state,
                                             const std::vector<OrvSharedPtr<AttributeId>>& ids);

    TolvicContentsOfInterestEnum m_contents;
    std::vector<CXString> m_requestedAttributes;
    ValueId m_operation;
    TolvicFullyPopulateOnImportEnum m_fullyPopulate;
    std::array<Destination, TolvicImportState::kDestinationCount> m_destinations;
};

}  // namespace orvane
