/// Reading a document: parsing, the provenance, the hooks in their order, and the walk over a list's elements.

#include <memory>
#include <optional>
#include <string_view>
#include <utility>

#include "Translators/Xml/JotifFailure.h"
#include "Translators/Xml/XmlElementNames.h"
#include "orvane/Attributes/ListOfValues.h"
#include "orvane/Identifiers/FeatureId.h"
#include "orvane/Notifications/EventObserverManager.h"
#include "orvane/Notifications/FeatureChangeObserverManager.h"
#include "orvane/Platform/ExecutionContext.h"
#include "orvane/Platform/SimpleFile.h"
#include "orvane/Platform/Xml/OrvaneXmlParser.h"
#include "orvane/Settings/Filters/AttributeFilter.h"
#include "orvane/Settings/Filters/DriverVersionAttributeFilter.h"
#include "orvane/Settings/Filters/IAttributeFilterCreator.h"
#include "orvane/Settings/Settings.h"
#include "orvane/Settings/SettingsContext.h"
#include "orvane/Settings/TranslatorUpgradeServices.h"
#include "orvane/Support/Failure.h"
#include "orvane/Support/Formatter.h"
#include "orvane/Translators/Xml/AttributeTranslatorForXml.h"

namespace orvane {
namespace {

// Both ImportFromBuffer and ImportFile open a context with this id, so importing a file nests one
// such context inside another.
constexpr std::uint32_t kImportContextId = 31513;
constexpr std::uint32_t kProvenanceContextId = 31514;
constexpr std::uint32_t kVersionPassContextId = 31561;

constexpr std::wstring_view kSyntaxAttribute = L"syntax";
constexpr std::wstring_view kUnsupportedAttributesElement = L"unsupported-attributes";

constexpr const wchar_t* kVersionInfoChangesName = L"AttributeTranslatorForXml FCOM for Version Info";
constexpr const wchar_t* kVersionInfoEventsName = L"AttributeTranslatorForXml EventOM for Version Info";

/// Nothing to read: no bytes, or a NUL where the text should begin.
bool IsEmptyInput(const std::uint8_t* bytes, std::size_t length) noexcept {
    // The first byte is read only after the length and the pointer have been checked, so a null
    // pointer or a zero length never leads to a read.
    return length == 0 || bytes == nullptr || bytes[0] == 0;
}

}  // namespace

void AttributeTranslatorForXml::ImportFromBuffer(const std::uint8_t* bytes, std::size_t length,
                                                 SourceOfTranslatorDataEnum source,
                                                 ImportListOfValuesActionEnum action) {
    // The description is a callable that captures the arguments by reference. They outlive the
    // context object, which is a local of this call.
    const BasicExecutionContext importing(kImportContextId, "AttributeTranslatorForXml::ImportFromBuffer", [&] {
        return formatToCXString("ImportSettings(%s): %s, LOV Handling=%s, %s", GetAttributeFilter().GetName(),
                                AttributeTranslator::GetDebugDisplayString(source),
                                AttributeTranslator::GetDebugDisplayString(action),
                                GetAttributeFilter().GetDebugDisplayString());
    });
    // Empty input is not an error: the call returns before parsing, and the destination keeps its
    // settings. A document that parses but has no root raises instead, in GetRootForImport.
    if (IsEmptyInput(bytes, length)) {
        return;
    }
    ImportWorker(bytes, length, source, action);
}

void AttributeTranslatorForXml::ImportFromBuffer(const ByteBuffer& buffer, SourceOfTranslatorDataEnum source,
                                                 ImportListOfValuesActionEnum action) {
    ImportFromBuffer(buffer.data(), buffer.size(), source, action);
}

/// The text's bytes are read as a buffer's are, so that the same text gives the same settings either way.
void AttributeTranslatorForXml::ImportFromString(const CPString& text, SourceOfTranslatorDataEnum source,
                                                 ImportListOfValuesActionEnum action) {
    // The length is counted in UTF-8 bytes, not characters: "aé" is two characters but three
    // bytes, and a character count would cut the document short.
    ImportFromBuffer(reinterpret_cast<const std::uint8_t*>(text.utf8RawBytes()), text.sizeOfUtf8RawBytes(), source,
                     action);
}

void AttributeTranslatorForXml::ImportFromString(const CXString& text, SourceOfTranslatorDataEnum source,
                                                 ImportListOfValuesActionEnum action) {
    // Wide text is first converted to CPString and then takes the same byte path as the overload
    // above.
    ImportFromString(CPString(text), source, action);
}

void AttributeTranslatorForXml::ImportFile(const CXString& path, SourceOfTranslatorDataEnum source,
                                           ImportListOfValuesActionEnum action) {
    const BasicExecutionContext importing(kImportContextId, "AttributeTranslatorForXml::ImportFile", [&] {
        return formatToCXString(
            "ImportSettings(%s): ImportFile( '%s', %s, ListOfValues Handling=%s ) with filter %s",
            GetAttributeFilter().GetName(), path, AttributeTranslator::GetDebugDisplayString(source),
            AttributeTranslator::GetDebugDisplayString(action), GetAttributeFilter().GetDebugDisplayString());
    });
    // The file is read completely before the import starts. An empty file then ends quietly in
    // ImportFromBuffer, like any other empty buffer.
    const ByteBuffer contents = SimpleFile(path).ReadTheFile();
    ImportFromBuffer(contents, source, action);
}

void AttributeTranslatorForXml::ImportWorker(const std::uint8_t* bytes, std::size_t length,
                                             SourceOfTranslatorDataEnum source, ImportListOfValuesActionEnum action) {
    // The document is read whole before any destination is touched, and no import state exists until it has been.
    std::unique_ptr<XmlDomDocument> document;
    // Parsing has its own try block so that the root check after it stays outside: a missing root
    // is raised with its own code and is not passed through the general import rethrow.
    try {
        document = OrvaneXmlParser::parse(bytes, length);
    } catch (...) {
        RethrowAsJotifFailure(JotifExceptionCode::kImport);
    }
    XmlDomElement& root = GetRootForImport(document);

    // The provenance is filled inside the try block but needed after it, hence the optional. Each
    // path that gets past the block has set it, so the later dereferences are valid.
    std::optional<DriverVersionAttributes> provenance;
    try {
        // The unsupported attributes are appended before the first pass over the tree, so both
        // that pass and the main import see the same, already extended document.
        AppendUnsupportedRequestedAttributes(*document, root);
        provenance = CollectVersionInformationFromDomTree(source, root);
    } catch (...) {
        RethrowAsJotifFailure(JotifExceptionCode::kImport);
    }
    // A failure to make the state reaches the caller as it was raised.
    const std::unique_ptr<ImportState> state = CreateImportState(GetAttributeFilter().Clone());
    const auto describeProvenance = [&] {
        return provenance->GetMultiLineDisplayString(DriverVersionAttributes::DisplayStringOutputEnum::kFull,
                                                     DriverVersionAttributes::E_DRIVER_DATA_UNKNOWN_SOURCE);
    };
    try {
        // The order inside the callback matters: the prescan may still adjust the state, then the
        // destination is prepared according to the action, and only then are values read into it.
        // Preparing after the read would act on the values just imported.
        ImportAndReport(*state, GetKindOfDriverData(), [&] {
            const BasicExecutionContext reading(kProvenanceContextId, "AttributeTranslatorForXml::ImportFromBuffer",
                                                describeProvenance);
            PrescanDomTreeToTailorImport(root, *provenance, *state);
            PrepareDestinationForImport(source, action, *state);
            ImportDomTreeIntoDestinations(root, *provenance, source, action, *state);
        });
    } catch (...) {
        RethrowAsJotifFailure(JotifExceptionCode::kImport);
    }
}

XmlDomElement& AttributeTranslatorForXml::GetRootForImport(const std::unique_ptr<XmlDomDocument>& document) {
    // A null document and a document without a root element are treated alike, so callers can rely
    // on the returned reference.
    XmlDomElement* root = document != nullptr ? document->GetRootElement() : nullptr;
    if (root == nullptr) {
        Raise<CPJotifParseException>(JotifExceptionCode::kNoRootElement,
                                     "Resulting DOM document has no root element. Was the XML file empty?");
    }
    return *root;
}

void AttributeTranslatorForXml::AppendUnsupportedRequestedAttributes(XmlDomDocument& document,
                                                                     XmlDomElement& root) const {
    // The reported list is built from the requested attributes nested in the unsupported group. If
    // the group or the list inside it is missing, or the list has no children, the document is
    // left as it was.
    const XmlDomNode* unsupported = root.FindNamedChildElementNodeRecursive(kUnsupportedAttributesElement);
    if (unsupported == nullptr) {
        return;
    }
    const FeatureId requested(FEAT_REQUESTED_ATTRIBUTES_OPATTR);
    const XmlDomNode* requestedElement =
        unsupported->FindNamedChildElementNodeRecursive(requested.GetUniqueName().View());
    if (requestedElement == nullptr || !requestedElement->HasChildren()) {
        return;
    }
    const FeatureId reported(FEAT_UNSUPPORTED_REQUESTED_ATTRIBUTES_OPATTR);
    SemtraSyntax syntax = SemtraSyntax::ESEMTRA_UNKNOWN;
    // The empty list passed here only tells the element's creator what kind of value it is for;
    // the content comes from the cloned children below.
    XmlDomElement& list = CreateElementNodeForAttribute(document, reported, reported, ListOfValues(), syntax);
    // Children are cloned, so the originals stay where they were found. Text between them, such as
    // indentation, is not copied.
    for (const XmlDomNode& child : requestedElement->GetChildren()) {
        if (child.IsElement()) {
            list.AppendChild(document.CloneNode(child));
        }
    }
    // Placed directly under the root, the new list is met by the ordinary import walk like any
    // other element.
    root.AppendChild(list);
}

// Runs a complete import of the same tree into temporary settings, with a filter for
// driver-version features, and builds the provenance from what was read. The real destination is
// not involved, so this can happen before its import state exists.
DriverVersionAttributes AttributeTranslatorForXml::CollectVersionInformationFromDomTree(
    SourceOfTranslatorDataEnum source, const XmlDomNode& root) {
    const BasicExecutionContext collecting(
        kVersionPassContextId, "AttributeTranslatorForXml::CollectVersionInformationFromDomTree",
        [&] { return formatToCXString("Source Of Data: %s", AttributeTranslator::GetDebugDisplayString(source)); });
    const DriverVersionAttributes::KindOfDriverDataEnum kind = GetKindOfDriverData();

    // The creator decides the filter. If it returns the driver-version kind, that one is replaced
    // by a filter built for this translator's kind of data and policies; any other kind is used as
    // it is.
    std::unique_ptr<AttributeFilter> filter =
        m_filterCreator.CreateAttributeFilter(FPE_DRIVER_VERSION_FEATURES, IOECONTEXT_INCLUSIVE, IOEFE_INCLUSIVE);
    // Only the driver-version features of this kind of data take part.
    if (dynamic_cast<const DriverVersionAttributeFilter*>(filter.get()) != nullptr) {
        filter =
            std::make_unique<DriverVersionAttributeFilter>(m_policies, kind, IOECONTEXT_INCLUSIVE, IOEFE_INCLUSIVE);
    }

    // The observers, the context, the settings and the import state are declared in order of
    // dependence. Locals are destroyed in reverse, so each one outlives those that were built on
    // it.
    FeatureChangeObserverManager changes(kVersionInfoChangesName);
    EventObserverManager events(kVersionInfoEventsName);
    const SettingsContext context(SETTINGS_TEMP, changes, events, m_filterCreator, /*listOfFeaturesNotifier=*/nullptr,
                                  /*defaultValues=*/nullptr, &m_policies, &m_upgradeServices,
                                  /*exportServices=*/nullptr, /*allowParentsToBeUnspecifiedOnImport=*/false,
                                  IOECONTEXT_EXCLUSIVE, /*allowNewAttributes=*/true, /*isReadOnly=*/false,
                                  DEFAULT_SETTINGS_ACTIVE);
    Settings versionInfo(context);
    ListOfAttributes& start = GetListOfAttributesFromSettings(versionInfo);
    SingleSettingsImportState state(this, std::move(filter), versionInfo, start, start);

    // The pass always uses the replace action, whatever the caller chose for lists of values,
    // because the temporary settings hold nothing to merge with.
    const XmlOperation operation{{state, source, E_ACTION_REPLACE}, E_NO_SPECIAL_XXX_CONTEXT_CONVERSIONS};
    ImportDomTree(operation, GetStartTarget(state), root);
    return DriverVersionAttributes(versionInfo, kind);
}

// Does nothing here. ImportWorker calls it once the provenance is known and before the destination
// is prepared, the last point at which the state can be tailored without values having been read.
void AttributeTranslatorForXml::PrescanDomTreeToTailorImport(const XmlDomNode& /*root*/,
                                                             const DriverVersionAttributes& /*provenance*/,
                                                             ImportState& /*state*/) {}

void AttributeTranslatorForXml::ImportDomTreeIntoDestinations(const XmlDomNode& root,
                                                              const DriverVersionAttributes& provenance,
                                                              SourceOfTranslatorDataEnum source,
                                                              ImportListOfValuesActionEnum action, ImportState& state) {
    // Only a state for a single settings object is handled here; with any other kind of state the
    // call returns without reading anything.
    auto* single = dynamic_cast<SingleSettingsImportState*>(&state);
    if (single == nullptr) {
        return;
    }
    SettingsContext& destination = single->GetSettingsContext();
    // The upgrade services are optional. Where present, they receive the provenance and the id of
    // the destination settings before the walk begins, so both are in place while elements are
    // being read.
    if (TranslatorUpgradeServices* upgrade = destination.GetTranslatorUpgradeServices()) {
        upgrade->GetOrCreateDriverVersionAttributes(GetKindOfDriverData()) = provenance;
        upgrade->SetImportedSettingsInstanceId(destination.GetSettingsInstanceId());
    }
    // Unlike the provenance pass, this one uses the caller's list action. Unspecifying the parents
    // and collecting the remaining changes follow the walk, with the collection last so that it
    // comes after both steps that alter the settings.
    const XmlOperation operation{{*single, source, action}, E_NO_SPECIAL_XXX_CONTEXT_CONVERSIONS};
    ImportDomTree(operation, GetStartTarget(*single), root);
    UnspecifyTheseParents(operation);
    CollectRemainingChanges(*single);
}

// Reads the child elements of one XML element into one list. Nested lists come back here through
// ReadList, so the recursion follows the depth of the document.
void AttributeTranslatorForXml::ImportDomTree(const XmlOperation& operation, const Target& target,
                                              const XmlDomNode& listElement) {
    SingleSettingsImportState& state = operation.state;
    // The count is that of the elements, so legibility white space does not change how the list merges.
    const EnteredTarget entered =
        EnterList(state, target, target.list.IsSpecified(), listElement.GetChildElementCount());
    for (const XmlDomNode& child : listElement.GetChildren()) {
        if (!child.IsElement()) {
            continue;
        }
        // The group test comes before the syntax test, so a group needs no syntax attribute. The
        // recursion keeps the path, list and depth but takes its ancestors from the entered
        // target, and it enters and leaves the same list once more.
        if (IsDocumentCategory(child)) {
            // A group's elements stand for themselves, as if the group were not there.
            ImportDomTree(operation,
                          Target{.path = target.path,
                                 .list = target.list,
                                 .ancestors = entered.ancestors,
                                 .membersDepth = target.membersDepth},
                          child);
            continue;
        }
        // A syntax attribute of only white space counts as missing, since the trimmed text is what
        // is tested.
        const std::optional<std::wstring_view> syntax = child.GetAttribute(kSyntaxAttribute);
        const std::wstring_view syntaxText = syntax.has_value() ? TrimmedName(*syntax) : std::wstring_view();
        // An element without syntax is read only under the policy that writes syntax just for
        // polymorphic values, where ReadElement derives it from the path. Under other policies it
        // is skipped without an error.
        if (!syntaxText.empty() || m_syntaxPolicy == E_SYNTAX_ENCODED_ONLY_WHEN_POLYMORPHIC) {
            ImportDomNodeInstance(operation, entered, child, syntaxText);
        }
    }
    // Pairs with the EnterList above and is reached after skipped elements too, because the loop
    // moves on with continue rather than returning.
    LeaveList(state, target);
}

}  // namespace orvane
