/*
 * Writes a list of settings as XML elements, one per attribute, and recurses into nested lists.
 * ExportAttributeList picks either the plain walk in sorted order or the walk over special-page
 * rows, and both pass their attributes to ExportAttributeInstance. That method filters, creates
 * the element, fills it through another ExportAttributeList or through WriteContent, and attaches
 * it only once it has something to keep. The document tracks line breaks and indentation by level,
 * so each walk brackets its attributes with OpenLevel and CloseLevel. The source settings stay
 * unchanged, since computed members go into a copy.
 */
#include <memory>

#include "Attributes/DocumentLength.h"
#include "Translators/Xml/JotifFailure.h"
#include "orvane/Attributes/Attribute.h"
#include "orvane/Attributes/CompoundValues.h"
#include "orvane/Attributes/ListOfAttributes.h"
#include "orvane/Attributes/ListOfValues.h"
#include "orvane/Attributes/OptionValue.h"
#include "orvane/Attributes/ScalarValues.h"
#include "orvane/Identifiers/FeatureId.h"
#include "orvane/Identifiers/SettingIdentifier.h"
#include "orvane/Platform/Number.h"
#include "orvane/Settings/Filters/AttributeFilter.h"
#include "orvane/Settings/Settings.h"
#include "orvane/SpecialPages/ExceptionSummaryItem.h"
#include "orvane/SpecialPages/InsertPageMappingItem.h"
#include "orvane/SpecialPages/InsertSummaryItem.h"
#include "orvane/SpecialPages/SpecialPageItem.h"
#include "orvane/SpecialPages/SpecialPagesServices.h"
#include "orvane/SpecialPages/SpecialPagesSummaryItemList.h"
#include "orvane/Translators/Xml/AttributeTranslatorForXml.h"
#include "orvane/Translators/Xml/OrvaneDomDocument.h"
#include "orvane/Translators/Xml/SortedXmlOutputAttributeComparator.h"

namespace orvane {
namespace {

/// The special-pages list that a list path names, in the order of its summary rows; zero for any other list.
SpecialPageSummaryItem::OrderEnum ExpandedKindOf(const SettingIdentifier& context) {
    // The leaf feature is asked for only when the path is a feature identifier. The zero value
    // stands for "nothing to expand", and ExportAttributeList compares against it before it takes
    // the expanded walk.
    if (!context.IsFeatureIdentifier()) {
        return SpecialPageSummaryItem::OrderEnum{};
    }
    switch (context.GetLeafFeatureEnum()) {
        case FEAT_PAGE_EXCEPTION: return SpecialPageSummaryItem::OE_EXCEPTION;
        case FEAT_PAGE_INSERT: return SpecialPageSummaryItem::OE_INSERT;
        default: return SpecialPageSummaryItem::OrderEnum{};
    }
}

// Under any other mode ExportAttributeList does not look for a twin and writes each member under
// its own name. A new mode that converts on export has to be added here too.
bool WritesAsContextFeature(AttributeTranslatorForXml::SemtraContextConversionBehaviorEnum conversion) {
    return conversion == AttributeTranslatorForXml::E_CONVERT_XXX_TO_XXX_CONTEXT_ON_EXPORT ||
           conversion == AttributeTranslatorForXml::E_ALLOW_ONLY_XXX_ON_IMPORT_AND_ONLY_XXX_CONTEXT_ON_EXPORT;
}

/// A feature that has a context twin is written as the twin: a list of one item as that item's value, a list of
/// any other length as it stands. Null when the attribute is written as it stands.
std::unique_ptr<Attribute> AsContextFeature(const Attribute& attribute) {
    // Only a feature id can have a twin. Null tells the caller to write the original attribute, so
    // it is a normal result and not a failure.
    const FeatureId* feature = attribute.GetAttributeId().As<FeatureId>();
    if (feature == nullptr) {
        return nullptr;
    }
    const std::unique_ptr<FeatureId> twin = feature->TryToGetCorrespondingContextFeature();
    if (twin == nullptr) {
        return nullptr;
    }
    const AttributeValue* value = attribute.GetValue();
    // A feature that is not a list of values keeps its value as it is; only the name changes.
    if (feature->GetUniqueSyntax() != AVTE_LISTOFVALUES) {
        return value != nullptr ? std::make_unique<Attribute>(*twin, *value) : nullptr;
    }
    // Unwrapping works for exactly one item: [a] is written as the twin with the value a, while []
    // and [a, b] give null and go out as the original list under the original name.
    if (value == nullptr || !value->IsList() || value->GetListValue().GetSize() != 1) {
        return nullptr;
    }
    const AttributeValue* only = value->GetListValue().GetAttributeByIndex(0).GetValue();
    return only != nullptr ? std::make_unique<Attribute>(*twin, *only) : nullptr;
}

/// Whether an attribute of no specified value is left out under the filter's policy.
bool SkipsUnspecified(const AttributeFilter& filter, const SettingIdentifier& context) {
    switch (filter.GetUnspecifiedAttributesPolicy()) {
        case AttributeFilter::E_ALLOW_ONLY_SPECIFIED: return true;
        case AttributeFilter::E_ALLOW_ANY_UNSPECIFIED_UNLESS_PARENT_IS_LOA_IN_LOV:
            // The job path is ruled out first, so its setting is not asked for. In other places an
            // unspecified member is dropped only if the context is a list of values made of
            // collections.
            return !context.IsFeatJob() && context.GetSetting().IsListOfValuesOfListOfAttributes();
        default: return false;
    }
}

/// The members that an exception or insert row adds to its collection: where it applies and how far.
void AddComputedMembers(const SpecialPageSummaryItem& row, ListOfAttributes& collection) {
    // The type test has to precede the cast, because static_cast checks nothing at run time. A row
    // of neither kind adds no members.
    if (InsertSummaryItem::IsAnInstanceOf(row)) {
        const auto& insert = static_cast<const InsertSummaryItem&>(row);
        const auto& mapping = *insert.GetMappingItem();
        collection.AddAttribute(FeatureId(FEAT_PAGE_INSERTS_AFTER),
                                std::make_unique<IntegerValue>(static_cast<std::int32_t>(mapping.GetAfterPage())));
        collection.AddAttribute(FeatureId(FEAT_PAGE_INSERTS_COUNT),
                                std::make_unique<IntegerValue>(static_cast<std::int32_t>(mapping.GetQuantity())));
    } else if (ExceptionSummaryItem::IsAnInstanceOf(row)) {
        const PageRange& pages = static_cast<const ExceptionSummaryItem&>(row).GetPageRange();
        // The range is wrapped in a list of values although a row has just one: pages 3 to 5
        // become a list whose single item is the range 3 to 5.
        auto ranges = std::make_unique<ListOfValues>();
        ranges->AddAttributeValue(std::make_unique<RangeOfIntegerValue>(static_cast<std::int32_t>(pages.GetFrom()),
                                                                        static_cast<std::int32_t>(pages.GetTo())));
        collection.AddAttribute(FeatureId(FEAT_EXCEPTION_PAGE_RANGE), std::move(ranges));
    }
}

}  // namespace

void AttributeTranslatorForXml::ExportAttributeList(const Settings& settings, const ListValue& list,
                                                    const AttributeFilter& filter, const SettingIdentifier& context,
                                                    OrvaneDomDocument& document, XmlDomElement& parent,
                                                    SemtraContextConversionBehaviorEnum conversion,
                                                    ExpandInsertsAndExceptionsEnum expansion, bool fTopLevel,
                                                    bool fFinishDocumentLevel) const {
    const SpecialPageSummaryItem::OrderEnum expanded = ExpandedKindOf(context);
    // All four conditions must hold for the expanded walk: the caller asks for it, special pages
    // are present, the path names one of the two expandable lists, and the list has items.
    // Otherwise the list is written as it is stored, which is also how the expanded walk's own
    // nested calls end up here.
    if (expansion == E_EXPORT_EXPAND_INSERTS_AND_EXCEPTIONS && m_specialPages != nullptr &&
        expanded != SpecialPageSummaryItem::OrderEnum{} && !list.IsEmpty()) {
        ExportExceptionsOrInserts(settings, list, filter, context, expanded, document, parent, conversion, fTopLevel,
                                  fFinishDocumentLevel);
        return;
    }
    // The comparator sets the output order, not the position in the list. The vector holds plain
    // pointers, so the attributes must stay in place until the loop is done.
    const std::vector<const Attribute*> members = SortedXmlOutputAttributeComparator::SortForOutput(list, context);
    document.OpenLevel();
    for (const Attribute* member : members) {
        // The twin belongs to this pass of the loop and lives until the export call returns, so a
        // reference to it is enough. From here on the twin's id is used, so the filter judges the
        // twin and not the original feature.
        const std::unique_ptr<Attribute> twin =
            WritesAsContextFeature(conversion) ? AsContextFeature(*member) : nullptr;
        ExportAttributeInstance(settings, twin != nullptr ? *twin : *member, filter, context, document, parent,
                                conversion, expansion, fTopLevel);
    }
    document.CloseLevel(parent, fFinishDocumentLevel);
}

void AttributeTranslatorForXml::ExportAttributeInstance(const Settings& settings, const Attribute& attribute,
                                                        const AttributeFilter& filter, const SettingIdentifier& context,
                                                        OrvaneDomDocument& document, XmlDomElement& parent,
                                                        SemtraContextConversionBehaviorEnum conversion,
                                                        ExpandInsertsAndExceptionsEnum expansion,
                                                        bool fTopLevel) const {
    const AttributeValue* value = attribute.GetValue();
    // An attribute without a value is dropped under every policy. An unspecified one is judged by
    // the context of its parent list, not by its own path.
    if (value == nullptr || (!value->IsSpecified() && SkipsUnspecified(filter, context))) {
        return;
    }
    const AttributeId& id = attribute.GetAttributeId();
    const SettingIdentifier path = GetUpdatedContextForAttribute(context, id, false);
    // The test runs before an element is created, so a rejected list is dropped together with all
    // its members, without visiting them.
    if (!filter.IsNoFiltering() && !filter.IsIncludedForExport(path)) {
        return;
    }
    try {
        // The home node is chosen from the id and the top-level flag and need not be the parent
        // passed in. The line break and the element must both go to it.
        XmlDomElement& home = GetParentNode(document, parent, fTopLevel, id);
        SemtraSyntax syntax = SemtraSyntax::ESEMTRA_UNKNOWN;
        XmlDomElement& element =
            CreateElementNodeForAttribute(document.GetDocument(), id, path.GetSetting(), *value, syntax);
        bool kept = false;
        if (value->IsList()) {
            // Members are written into an element that is not yet attached. Nested levels pass
            // false for both flags, so only the outermost call can be top level or finish the
            // document level.
            ExportAttributeList(settings, value->GetListValue(), filter, path, document, element, conversion, expansion,
                                false, false);
            // A specified collection that produced no children gets a second chance: members
            // supplied for its path are exported through the same filter, so they too may all be
            // dropped.
            if (!element.HasChildren() && value->IsSpecified() &&
                value->GetAttributeValueType() == AVTE_LISTOFATTRIBUTES) {
                if (const std::unique_ptr<ListValue> members = GetMembersOfAnOtherwiseEmptyCollection(path)) {
                    ExportAttributeList(settings, *members, filter, path, document, element, conversion, expansion,
                                        false, false);
                }
            }
            // Inner lists are decided first, so a collection whose members were all dropped
            // disappears, and its own parent may then be empty and disappear as well, unless empty
            // lists are allowed.
            kept = element.HasChildren() || AllowEmptyListsToBeExported();
        } else {
            kept = WriteContent(document, element, filter, context, path, id, *value, syntax);
        }
        if (kept) {
            // Marking and indenting wait until the element is known to be kept, so a dropped
            // attribute leaves no blank line behind. The white space has to be appended before the
            // element to stand in front of it.
            document.MarkLevel();
            document.AppendLineBreakAndIndent(home);
            home.AppendChild(element);
        }
    } catch (...) {
        RethrowAsJotifFailure(JotifExceptionCode::kExport);
    }
}

bool AttributeTranslatorForXml::WriteContent(OrvaneDomDocument& document, XmlDomElement& element,
                                             const AttributeFilter& filter, const SettingIdentifier& context,
                                             const SettingIdentifier& path, const AttributeId& id,
                                             const AttributeValue& value, const SemtraSyntax& syntax) const {
    // The result says whether the element is worth attaching. Each cast relies on the type
    // enumerator of its case, so a new value type needs its own case; until then it falls to the
    // default and is left out. Lists are handled by the caller.
    switch (value.GetAttributeValueType()) {
        case AVTE_RANGEOFINTEGER: {
            const auto& range = static_cast<const RangeOfIntegerValue&>(value);
            CreateAndAddRangeElements(document, element, Number(range.GetLowerBound()).GetStringValue(),
                                      Number(range.GetUpperBound()).GetStringValue());
            return true;
        }
        case AVTE_RANGEOFDIMENSION: {
            const auto& range = static_cast<const RangeOfDimensionValue&>(value);
            CreateAndAddRangeElements(document, element, FormatDocumentLength(range.GetLowerBound()),
                                      FormatDocumentLength(range.GetUpperBound()));
            return true;
        }
        case AVTE_RESOLUTION:
            CreateAndAddResolutionElements(document, element, static_cast<const ResolutionValue&>(value));
            return true;
        case AVTE_OPTION:
        case AVTE_INTEGER:
        case AVTE_DIMENSION:
        case AVTE_STRING:
        case AVTE_BOOLEAN:
        case AVTE_BYTES:
        case AVTE_DATETIME: return WriteScalar(document, element, filter, context, path, id, value, syntax);
        default: return false;
    }
}

bool AttributeTranslatorForXml::WriteScalar(OrvaneDomDocument& document, XmlDomElement& element,
                                            const AttributeFilter& filter, const SettingIdentifier& context,
                                            const SettingIdentifier& path, const AttributeId& id,
                                            const AttributeValue& value, const SemtraSyntax& syntax) const {
    const CXString text = value.GetAsSemtraString();
    // A single value whose element was given range syntax is written as a range with equal bounds:
    // 5 becomes lower bound 5 and upper bound 5. Empty text has no number to write, so the
    // attribute is dropped.
    if (syntax.GetLeafSyntax() == SemtraSyntax::ESEMTRA_RANGE) {
        if (text.IsEmpty()) {
            return false;
        }
        const CXString bound = Number(text).GetStringValue();
        CreateAndAddRangeElements(document, element, bound, bound);
        return true;
    }
    // An option inside a list may itself name a feature. If the filter screens such options, an
    // item naming an excluded feature is left out while the rest of the list is still written.
    if (const OptionValue* option = value.As<OptionValue>();
        option != nullptr && id.GetAttributeIdType() == AttributeId::AttributeIdEnum::kListItem &&
        !filter.IsNoFiltering() && filter.FiltersFeatureValuedOptions()) {
        const FeatureId* named = option->GetValue().As<FeatureId>();
        if (named != nullptr && !filter.IsFeatureIncludedForExport(context, path, *named)) {
            return false;
        }
    }
    // Only string values are dropped for being empty; the test needs the value's type because
    // other scalars also arrive here as text.
    if (value.GetAttributeValueType() == AVTE_STRING && text.IsEmpty() && !AllowEmptyStringValuesToBeExported()) {
        return false;
    }
    element.AppendText(text.View());
    return true;
}

void AttributeTranslatorForXml::ExportExceptionsOrInserts(
    const Settings& settings, const ListValue& list, const AttributeFilter& filter, const SettingIdentifier& context,
    SpecialPageSummaryItem::OrderEnum kind, OrvaneDomDocument& document, XmlDomElement& parent,
    SemtraContextConversionBehaviorEnum conversion, bool fTopLevel, bool fFinishDocumentLevel) const {
    SpecialPagesSummaryItemList rows;
    const std::unique_ptr<const SpecialPagesServices> pages =
        SpecialPagesServices::PopulateSummaryList(*m_specialPages, settings, kind, rows);
    // The computed members are added to this copy, because the list that is being exported is
    // const and must not gain them.
    const std::unique_ptr<AttributeValue> copy = list.Clone();
    ListValue& items = copy->GetListValue();
    const std::uint32_t size = items.GetSize();

    document.OpenLevel();
    // The rows decide what is written and in which order, so an item that no row points to is not
    // exported.
    for (const auto& row : rows.GetItemList()) {
        const std::uint32_t index = row->GetSpecialPageItem().GetIndexInSettings();
        // A row refers to its item by position. An index past the end, a missing value or an item
        // that is not a collection skips the row, and the cast below depends on that check.
        Attribute* item = index < size ? items.FindAttributeByIndex(index) : nullptr;
        AttributeValue* collection = item != nullptr ? item->GetValue() : nullptr;
        if (collection == nullptr || collection->GetAttributeValueType() != AVTE_LISTOFATTRIBUTES) {
            continue;
        }
        AddComputedMembers(*row, static_cast<ListOfAttributes&>(*collection));
        // Expansion is switched off for everything below this item, so lists nested in it are
        // written as stored.
        ExportAttributeInstance(settings, *item, filter, context, document, parent, conversion,
                                E_EXPORT_NO_INSERT_OR_EXCEPTION_EXPANSION, fTopLevel);
    }
    document.CloseLevel(parent, fFinishDocumentLevel);
}

}  // namespace orvane
