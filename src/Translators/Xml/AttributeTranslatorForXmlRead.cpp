/// Reading one element into the settings: its name, its syntax, its content, and the repairs of what other writers
/// send. The document is only read; a repair is applied to what is read.

#include <memory>
#include <optional>
#include <string_view>
#include <utility>
#include <vector>

#include "Dictionaries/ListKey.h"
#include "Translators/Xml/JotifFailure.h"
#include "Translators/Xml/XmlElementNames.h"
#include "Translators/Xml/XmlElementValues.h"
#include "orvane/Attributes/AttributeValue.h"
#include "orvane/Attributes/CompoundValues.h"
#include "orvane/Attributes/ListOfValues.h"
#include "orvane/Dictionaries/CapabilityDictionary.h"
#include "orvane/Dictionaries/CapabilityDictionaryEntry.h"
#include "orvane/Dictionaries/FeatureDictionary.h"
#include "orvane/Dictionaries/FeatureDictionaryEntry.h"
#include "orvane/Identifiers/CapabilityId.h"
#include "orvane/Identifiers/FeatureId.h"
#include "orvane/Identifiers/ListOfValuesItemId.h"
#include "orvane/Identifiers/SettingPathElement.h"
#include "orvane/Translators/Xml/AttributeTranslatorForXml.h"

namespace orvane {

/// What the reader takes from an element. A stand-in shares the node of the element that it repairs: the node's
/// children and text are read, and its attributes only where the stand-in owns them.
struct AttributeTranslatorForXml::ElementView {
    const XmlDomNode& node;
    /// Views of the element's own tag and syntax, of a dictionary's name or of a constant.
    std::wstring_view name;
    std::wstring_view syntaxText;
    bool readsSpecified = true;
    bool readsSpace = true;
    /// A scalar or a collection sent for a list of values is read as the list's only item.
    bool mayStandForList = true;
};

namespace {

constexpr std::wstring_view kLowerBound = L"lower-bound";
/// A keyword that keeps its white space is read as a name.
constexpr std::wstring_view kKeywordSyntax = L"keyword";
constexpr std::wstring_view kNameSyntax = L"name";

/// The names that a document gives a tray's allowances inside the input trays, and what they name there.
struct TrayName {
    std::wstring_view written;
    std::wstring_view read;
};
constexpr TrayName kTrayNames[] = {
    {L"tray-feed-supported", L"tray-feed-allowable"},
    {L"input-tray-supported", L"input-tray-allowable"},
};

bool HasAttributeValue(const XmlDomNode& node, std::wstring_view name, std::wstring_view value) {
    const std::optional<std::wstring_view> found = node.GetAttribute(name);
    return found.has_value() && *found == value;
}

bool IsList(AttributeValueEnum syntax) noexcept {
    return syntax == AVTE_LISTOFVALUES || syntax == AVTE_LISTOFATTRIBUTES;
}

/// Whether a value of `read` can stand where the store keeps `stored`: a list only where that list stands, a scalar
/// only where no list does. Scalars of different kinds are reconciled by the conversions.
bool HasTheShapeOf(AttributeValueEnum read, AttributeValueEnum stored) noexcept {
    return IsList(read) ? read == stored : !IsList(stored);
}

/// Whether a value of `syntax` may join `list`: the items of a list of values are all of one kind.
bool FitsTheItemsOf(const ListValue& list, AttributeValueEnum syntax) {
    const ListOfValues* items = list.As<ListOfValues>();
    return items == nullptr || items->GetItemSyntax() == AVTE_UNSPECIFIED || items->GetItemSyntax() == syntax;
}

/// A tray's allowances are written under other names, which mean them only inside the input trays.
std::wstring_view NameInsideItsList(std::wstring_view name, const SettingIdentifier& listPath) {
    static const SettingIdentifier kInputTrays(FEAT_INPUT_TRAYS_COL);
    for (const TrayName& tray : kTrayNames) {
        if (name == tray.written && listPath.StartsWith(kInputTrays)) {
            return tray.read;
        }
    }
    return name;
}

}  // namespace

void AttributeTranslatorForXml::ImportDomNodeInstance(const XmlOperation& operation, const EnteredTarget& parent,
                                                      const XmlDomNode& element, std::wstring_view syntaxText) {
    try {
        const ElementView view{element, TrimmedName(element.GetName()), syntaxText};
        ReadElement(operation, parent, view);
    } catch (...) {
        RethrowAsJotifFailure(JotifExceptionCode::kReadElement);
    }
}

void AttributeTranslatorForXml::ReadElement(const XmlOperation& operation, const EnteredTarget& parent,
                                            const ElementView& view) {
    const std::wstring_view name = NameInsideItsList(view.name, parent.path);
    const std::unique_ptr<AttributeId> id = ConvertToAttributeId(parent.list, name, operation.conversion);
    if (id == nullptr) {
        return;
    }
    const SettingIdentifier path = GetUpdatedContextForAttribute(parent.path, *id, false);
    std::wstring_view syntaxText = view.syntaxText;
    CXString derivedText;
    bool derived = false;
    if (syntaxText.empty() && m_syntaxPolicy == E_SYNTAX_ENCODED_ONLY_WHEN_POLYMORPHIC) {
        derivedText = DeriveSemtraSyntaxString(path, derived);
        syntaxText = derivedText.View();
    }
    const SettingId& setting = path.GetSetting();
    const bool isItem = id->GetAttributeIdType() == AttributeId::AttributeIdEnum::kListItem;
    const AttributeValueEnum valueSyntax = ConvertToAttributeValueSyntax(setting, syntaxText);
    if (valueSyntax == AVTE_UNSPECIFIED) {
        return;
    }

    // A list of values sent as its only item, a scalar or a collection.
    if (view.mayStandForList && !isItem && setting.GetUniqueSyntax() == AVTE_LISTOFVALUES &&
        valueSyntax != AVTE_LISTOFVALUES) {
        if (!HasTheShapeOf(valueSyntax, setting.GetSyntax()) || !AdmitForImport(operation, parent, path)) {
            return;
        }
        const ElementView item{view.node, kListItemName, syntaxText, false, view.readsSpace, false};
        ReadList(operation, parent, view, path, *id, AVTE_LISTOFVALUES, IsReadAsSpecified(view), &item);
        return;
    }

    // A list inside a list of values, or a value whose shape is not that of its setting.
    const AttributeValueEnum stored = isItem ? setting.GetSyntax() : setting.GetUniqueSyntax();
    if ((isItem && valueSyntax == AVTE_LISTOFVALUES) || !HasTheShapeOf(valueSyntax, stored)) {
        return;
    }
    if (!AdmitForImport(operation, parent, path)) {
        return;
    }

    bool preserveSpace = false;
    if (view.readsSpace && HasAttributeValue(view.node, kXmlSpaceAttribute, kXmlPreserve)) {
        preserveSpace = true;
        if (derived && syntaxText == kKeywordSyntax) {
            syntaxText = kNameSyntax;
        }
    }
    const bool specified = IsReadAsSpecified(view);

    // The writer puts an entry's members directly into the entry; they are those of the entry's media.
    const FeatureId* feature = setting.As<FeatureId>();
    const bool isStockEntry = isItem && feature != nullptr && feature->GetFeatureEnum() == FEAT_STOCK_LIBRARY;

    if (!IsList(valueSyntax)) {
        ReadScalar(operation, parent, view, path, *id, valueSyntax, syntaxText, specified, preserveSpace, isStockEntry);
    } else if (isStockEntry) {
        const CXString collection = SemtraSyntax::GetSyntaxString(SemtraSyntax::ESEMTRA_COLLECTION);
        const ElementView media{view.node, FeatureId(FEAT_MEDIA_COL).GetUniqueName().View(), collection.View(), false,
                                false};
        ReadList(operation, parent, view, path, *id, valueSyntax, specified, &media);
    } else {
        ReadList(operation, parent, view, path, *id, valueSyntax, specified, nullptr);
    }
}

void AttributeTranslatorForXml::ReadScalar(const XmlOperation& operation, const EnteredTarget& parent,
                                           const ElementView& view, const SettingIdentifier& path,
                                           const AttributeId& id, AttributeValueEnum syntax,
                                           std::wstring_view syntaxText, bool specified, bool preserveSpace,
                                           bool isStockEntry) {
    // The scalar content of an entry is that of its media element, which holds none.
    std::vector<std::pair<CXString, CXString>> pairs;
    if (!isStockEntry) {
        GetIntegerNameValuePairs(view.node, pairs);
    }
    std::unique_ptr<AttributeValue> value;
    switch (syntax) {
        case AVTE_RANGEOFINTEGER: value = MakeRangeOfIntegerValue(pairs); break;
        case AVTE_RANGEOFDIMENSION: value = MakeRangeOfDimensionValue(pairs); break;
        case AVTE_RESOLUTION: value = MakeResolutionValue(pairs); break;
        default: {
            CXString text = isStockEntry ? CXString() : view.node.GetTextValue();
            if (!preserveSpace) {
                text.TrimLeft();
                text.TrimRight();
            }
            const SemtraSyntax written(SemtraSyntax::ReadSyntaxText(syntaxText));
            // An option sent as a range names its keyword by the lower bound.
            if (syntax == AVTE_OPTION && written.GetSyntaxEnum() == SemtraSyntax::ESEMTRA_RANGE) {
                text = FindLastPair(pairs, kLowerBound);
            }
            AttributeValueEnum convertedSyntax = syntax;
            value = ConvertToAttributeValue(parent.list, path, written, convertedSyntax, text, specified);
            break;
        }
    }
    // An item is of the kind of those already in its list; a number that names a value of its feature, for one, is
    // that option and cannot join numbers.
    if (value == nullptr || !FitsTheItemsOf(parent.list, value->GetAttributeValueType())) {
        return;
    }
    if (!specified) {
        value->SetIsSpecified(false);
    }
    ImportNewAttribute(operation, parent, path, id, std::move(value));
}

bool AttributeTranslatorForXml::IsReadAsSpecified(const ElementView& view) const {
    return !view.readsSpecified || m_specifiedPolicy != E_SPECIFIED_STATE_ENCODED ||
           !HasAttributeValue(view.node, kXmlSpecifiedAttribute, kXmlFalse);
}

void AttributeTranslatorForXml::ReadList(const XmlOperation& operation, const EnteredTarget& parent,
                                         const ElementView& view, const SettingIdentifier& path, const AttributeId& id,
                                         AttributeValueEnum syntax, bool specified, const ElementView* content) {
    ChildTarget child = BeginChildList(operation, parent, path, id, syntax);
    if (content != nullptr) {
        ReadStandIn(operation, child, *content);
    } else {
        ImportDomTree(operation, child, view.node);
    }
    FinishChildList(operation.state, parent, std::move(child), id, specified);
}

void AttributeTranslatorForXml::ReadStandIn(const XmlOperation& operation, const Target& target,
                                            const ElementView& standIn) {
    const EnteredTarget entered = EnterList(operation.state, target, target.list.IsSpecified(), 1);
    ReadElement(operation, entered, standIn);
    LeaveList(operation.state, target);
}

std::unique_ptr<AttributeId> AttributeTranslatorForXml::ConvertToAttributeId(
    const ListValue& list, std::wstring_view name, SemtraContextConversionBehaviorEnum conversion) const {
    const bool isListOfValues = list.As<ListOfValues>() != nullptr;
    if (name == kListItemName) {
        // Beyond the last position that a path can name, an item would be taken for another.
        if (!isListOfValues || list.GetSize() > SettingPathElement::kLargestItemIndex) {
            return nullptr;
        }
        return std::make_unique<ListOfValuesItemId>(list.GetSize());
    }
    if (isListOfValues) {
        return nullptr;
    }

    const auto findCapability = [&]() -> std::unique_ptr<AttributeId> {
        const CapabilityDictionaryEntry* entry =
            CapabilityId::GetCapabilityDictionaryInstance().GetCapabilityNameIndex().Find(name);
        return entry != nullptr ? std::make_unique<CapabilityId>(entry->GetCapabilityIdRef()) : nullptr;
    };
    if (!m_featureNamesFirst) {
        if (std::unique_ptr<AttributeId> capability = findCapability()) {
            return capability;
        }
    }
    if (const FeatureDictionaryEntry* entry =
            FeatureId::GetFeatureDictionaryInstance().GetFeatureNameIndex().Find(name)) {
        auto feature = std::make_unique<FeatureId>(entry->GetFeatureEnum());
        if (conversion == E_CONVERT_XXX_CONTEXT_ON_IMPORT ||
            conversion == E_ALLOW_ONLY_XXX_ON_IMPORT_AND_ONLY_XXX_CONTEXT_ON_EXPORT) {
            if (std::unique_ptr<FeatureId> parentFeature =
                    feature->TryToGetParentFeatureCorrespondingToThisContextFeature()) {
                return parentFeature;
            }
        }
        return feature;
    }
    return m_featureNamesFirst ? findCapability() : nullptr;
}

}  // namespace orvane
