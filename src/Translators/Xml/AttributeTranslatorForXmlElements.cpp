/*
 * Creates the XML elements that stand for attributes and works out the syntax each one declares.
 * CreateElementNodeForAttribute takes the element's name from the attribute id and its syntax from
 * the value and setting, then adds the XML attributes that follow from them. It returns the
 * element without attaching it to a parent, and gives the syntax back to the caller. Ranges and
 * resolutions are broken into small child elements, which share one helper for creation, indenting
 * and attachment.
 */
#include <string_view>

#include "Attributes/DocumentLength.h"
#include "Dictionaries/ListKey.h"
#include "Translators/Xml/XmlElementNames.h"
#include "orvane/Attributes/AttributeValue.h"
#include "orvane/Attributes/CompoundValues.h"
#include "orvane/Attributes/OptionValue.h"
#include "orvane/Identifiers/CapabilityId.h"
#include "orvane/Identifiers/FeatureId.h"
#include "orvane/Platform/Number.h"
#include "orvane/Support/Failure.h"
#include "orvane/Translators/Xml/AttributeTranslatorForXml.h"
#include "orvane/Translators/Xml/OrvaneDomDocument.h"

namespace orvane {
namespace {

constexpr std::wstring_view kSyntaxAttribute = L"syntax";

/// Features whose documents name them otherwise, at any depth.
struct WrittenName {
    std::wstring_view feature;
    std::wstring_view written;
};
constexpr WrittenName kWrittenNames[] = {
    {L"tray-feed-allowable", L"tray-feed-supported"},
    {L"input-tray-allowable", L"input-tray-supported"},
};

CXString WrittenNameOf(const FeatureId& feature) {
    const CXString& name = feature.GetUniqueName();
    // The match is on the full name: tray-feed-allowable is written as tray-feed-supported, while
    // a name missing from the table is returned unchanged.
    for (const WrittenName& row : kWrittenNames) {
        if (name.View() == row.feature) {
            return CXString(row.written);
        }
    }
    return name;
}

// True for capabilities of the three types below, whose option values ConvertToSemtraSyntax writes
// as keywords without consulting the setting's own syntax. A setting that is not a capability
// gives false.
bool IsListOfFeatures(const SettingId& setting) {
    const CapabilityId* capability = setting.As<CapabilityId>();
    if (capability == nullptr) {
        return false;
    }
    const CapabilityTypeEnum type = capability->GetCapabilityTypeEnum();
    return type == CAPTYPE_SUPPORTED_FEATURES || type == CAPTYPE_REQUIRED_FEATURES || type == CAPTYPE_USER_DEFINABLE;
}

/// A value that decides between keyword and name for itself is a name when a host defined it.
SemtraSyntax LeafSyntaxOf(SemtraSyntax setting, bool isName) {
    // The isName flag counts only for a leaf of keyword-or-name. An integer leaf stays integer
    // either way, while keyword-or-name becomes name when the flag is true and keyword when it is
    // false.
    const SemtraSyntax leaf = setting.GetLeafSyntax();
    if (leaf != SemtraSyntax::ESEMTRA_KEYWORD_OR_NAME) {
        return leaf;
    }
    return isName ? SemtraSyntax::ESEMTRA_NAME : SemtraSyntax::ESEMTRA_KEYWORD;
}

/// The syntaxes that never depend on the setting.
SemtraSyntax::SemtraSyntaxEnum FixedSyntaxOf(AttributeValueEnum syntax) {
    switch (syntax) {
        case AVTE_INTEGER: return SemtraSyntax::ESEMTRA_INTEGER;
        case AVTE_DIMENSION: return SemtraSyntax::ESEMTRA_DIMENSION;
        case AVTE_BOOLEAN: return SemtraSyntax::ESEMTRA_BOOLEAN;
        case AVTE_RANGEOFINTEGER: return SemtraSyntax::ESEMTRA_RANGE;
        case AVTE_RANGEOFDIMENSION: return SemtraSyntax::ESEMTRA_RANGEOFDIMENSION;
        case AVTE_RESOLUTION: return SemtraSyntax::ESEMTRA_RESOLUTION;
        case AVTE_LISTOFVALUES: return SemtraSyntax::ESEMTRA_1SETOF;
        case AVTE_LISTOFATTRIBUTES: return SemtraSyntax::ESEMTRA_COLLECTION;
        case AVTE_BYTES: return SemtraSyntax::ESEMTRA_OCTETSTRING;
        case AVTE_DATETIME: return SemtraSyntax::ESEMTRA_DATETIME;
        // Unknown is a signal and not a usable syntax: ConvertToSemtraSyntax raises on it. Options
        // and strings land here too, so they must be dealt with before this function is called.
        default: return SemtraSyntax::ESEMTRA_UNKNOWN;
    }
}

bool IsPolymorphic(const SemtraSyntax& syntax) {
    return syntax.IsPolymorphic();
}

}  // namespace

XmlDomElement& AttributeTranslatorForXml::CreateElementNodeForAttribute(XmlDomDocument& document, const AttributeId& id,
                                                                        const SettingId& leaf,
                                                                        const AttributeValue& value,
                                                                        SemtraSyntax& syntax) const {
    CXString name;
    XmlDomElement& element = ConvertToElementNode(document, id, name);
    bool polymorphic = false;
    syntax = ConvertToSemtraSyntax(leaf, value, polymorphic);
    // Under the polymorphic-only policy, a reader needs the attribute just where the setting
    // allows several syntaxes. An integer value then gets none, while a string for a polymorphic
    // setting does. Any other policy writes it on each element.
    if (m_syntaxPolicy != E_SYNTAX_ENCODED_ONLY_WHEN_POLYMORPHIC || polymorphic) {
        element.SetAttribute(kSyntaxAttribute, syntax.GetSyntaxString().View());
    }
    if (syntax.RequiresSemtraSpacePreserve()) {
        element.SetAttribute(kXmlSpaceAttribute, kXmlPreserve);
    }
    // Only unspecified values are marked, and only if the policy permits it, so a missing
    // attribute does not by itself prove that the value was specified.
    if (!value.IsSpecified() && SpecifiedStateEncodingAllowed()) {
        element.SetAttribute(kXmlSpecifiedAttribute, kXmlFalse);
    }
    return element;
}

XmlDomElement& AttributeTranslatorForXml::ConvertToElementNode(XmlDomDocument& document, const AttributeId& id,
                                                               CXString& name) {
    // Cleared first so that a raise below cannot leave the caller with a name from an earlier
    // call.
    name = CXString();
    switch (id.GetAttributeIdType()) {
        // The casts in this switch rely on the id type matching the object's real class. Only
        // features go through the table of written names; capabilities keep their unique name.
        case AttributeId::AttributeIdEnum::kFeature: name = WrittenNameOf(static_cast<const FeatureId&>(id)); break;
        case AttributeId::AttributeIdEnum::kCapability: name = static_cast<const SettingId&>(id).GetUniqueName(); break;
        case AttributeId::AttributeIdEnum::kListItem: name = CXString(kListItemName); break;
        // A value id has no element name of its own, so passing one is a caller's error and raises
        // an exception.
        case AttributeId::AttributeIdEnum::kValue:
            Raise<CPExceptionInappropriateAttributeId>("The type of AttributeId (%s) is not allowed in this method",
                                                       id.GetTypeDebugDisplayString());
    }
    return document.CreateElement(name.View());
}

SemtraSyntax AttributeTranslatorForXml::ConvertToSemtraSyntax(const SettingId& leaf, const AttributeValue& value,
                                                              bool& polymorphic) {
    // Only options and strings can turn this to true below. Values with a fixed syntax, such as
    // integers or dates, always report false.
    polymorphic = false;
    const AttributeValueEnum valueSyntax = value.GetAttributeValueType();
    if (valueSyntax == AVTE_OPTION) {
        // This test comes before the setting's syntax is read, so lists of features are keywords
        // and never count as polymorphic.
        if (IsListOfFeatures(leaf)) {
            return SemtraSyntax::ESEMTRA_KEYWORD;
        }
        const SemtraSyntax setting = leaf.GetSemtraSyntax();
        polymorphic = IsPolymorphic(setting);
        // An option whose id was generated at run time counts as defined by a host. For a
        // keyword-or-name setting it is written as a name, and a built-in option as a keyword.
        const bool hostDefined = static_cast<const OptionValue&>(value).GetValue().IsDynamicallyGeneratedAttributeId();
        return LeafSyntaxOf(setting, hostDefined);
    }
    if (valueSyntax == AVTE_STRING) {
        const SemtraSyntax setting = leaf.GetSemtraSyntax();
        polymorphic = IsPolymorphic(setting);
        // A string is free text and not a known option, so a keyword-or-name setting always
        // resolves to name here.
        return LeafSyntaxOf(setting, true);
    }
    const SemtraSyntax::SemtraSyntaxEnum fixed = FixedSyntaxOf(valueSyntax);
    // A new value type has to be added to FixedSyntaxOf or handled above; otherwise exporting it
    // ends in this exception instead of an element with a wrong syntax.
    if (fixed == SemtraSyntax::ESEMTRA_UNKNOWN) {
        Raise<CPExceptionUnhandledSyntax>("The type of AttributeValue (%s) is not currently handled by this method.",
                                          AttributeValue::GetDebugDisplayString(valueSyntax, false));
    }
    return fixed;
}

void AttributeTranslatorForXml::CreateAndAddRangeElements(OrvaneDomDocument& document, XmlDomElement& element,
                                                          const CXString& lower, const CXString& upper) const {
    // The level is opened before the children are added and closed after the last one, so the two
    // calls must stay paired around them. The bounds arrive as text and are written unchanged: a
    // range from 1 to 5 gives a lower-bound of 1 and an upper-bound of 5.
    document.OpenLevel();
    CreateAndAddSimpleElement(document, element, CXString(L"lower-bound"), SemtraSyntax::ESEMTRA_INTEGER, lower);
    CreateAndAddSimpleElement(document, element, CXString(L"upper-bound"), SemtraSyntax::ESEMTRA_INTEGER, upper);
    document.CloseLevel(element, false);
}

void AttributeTranslatorForXml::CreateAndAddResolutionElements(OrvaneDomDocument& document, XmlDomElement& element,
                                                               const ResolutionValue& resolution) const {
    // The three parts are numbers and must become decimal text first. A cross-feed of 600 and a
    // feed of 1200 are written as 600 and 1200, and the units are likewise written as their number
    // and not as a unit name.
    const auto decimal = [](std::int32_t number) { return Number(number).GetStringValue(); };
    document.OpenLevel();
    CreateAndAddSimpleElement(document, element, CXString(L"cross-feed"), SemtraSyntax::ESEMTRA_INTEGER,
                              decimal(resolution.GetCrossFeed()));
    CreateAndAddSimpleElement(document, element, CXString(L"feed-direction"), SemtraSyntax::ESEMTRA_INTEGER,
                              decimal(resolution.GetFeed()));
    CreateAndAddSimpleElement(document, element, CXString(L"units"), SemtraSyntax::ESEMTRA_INTEGER,
                              decimal(resolution.GetUnits()));
    document.CloseLevel(element, false);
}

void AttributeTranslatorForXml::CreateAndAddSimpleElement(OrvaneDomDocument& document, XmlDomElement& parent,
                                                          const CXString& name, const SemtraSyntax& syntax,
                                                          const CXString& text) const {
    XmlDomElement& element = document.GetDocument().CreateElement(name.View());
    // The caller fixes the syntax of these child elements, so they are never polymorphic and the
    // polymorphic-only policy leaves the attribute out.
    if (m_syntaxPolicy != E_SYNTAX_ENCODED_ONLY_WHEN_POLYMORPHIC) {
        element.SetAttribute(kSyntaxAttribute, syntax.GetSyntaxString().View());
    }
    if (syntax.RequiresSemtraSpacePreserve()) {
        element.SetAttribute(kXmlSpaceAttribute, kXmlPreserve);
    }
    element.AppendText(text.View());
    document.MarkLevel();
    // The line break and indent go into the parent before the element does. Swapping these two
    // steps would put the white space after the element instead of in front of it.
    document.AppendLineBreakAndIndent(parent);
    parent.AppendChild(element);
}

}  // namespace orvane
