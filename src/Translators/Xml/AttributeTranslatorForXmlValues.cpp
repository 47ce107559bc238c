/// From an element's syntax text and content to a value of its setting. Documents from other writers are tolerated:
/// a compatible or merely string-like syntax text is accepted, numbers are normalised, an integer feature may receive
/// one of its named values, and an option keyword that the feature does not know defines a value.

#include <algorithm>
#include <limits>
#include <memory>
#include <string_view>
#include <utility>
#include <vector>

#include "Translators/OptionsNameFeatures.h"
#include "Translators/Xml/XmlElementValues.h"
#include "orvane/Attributes/CompoundValues.h"
#include "orvane/Attributes/OptionValue.h"
#include "orvane/Attributes/ScalarValues.h"
#include "orvane/Dictionaries/FeatureDictionary.h"
#include "orvane/Dictionaries/FeatureDictionaryEntry.h"
#include "orvane/Identifiers/CapabilityId.h"
#include "orvane/Identifiers/FeatureId.h"
#include "orvane/Identifiers/ValueId.h"
#include "orvane/Platform/ByteBuffer.h"
#include "orvane/Platform/Dimension.h"
#include "orvane/Platform/Number.h"
#include "orvane/Platform/UtcTime.h"
#include "orvane/Translators/Xml/AttributeTranslatorForXml.h"

namespace orvane {
namespace {

using Syntax = SemtraSyntax::SemtraSyntaxEnum;

/// The unit in which the documents give lengths.
constexpr Dimension::UnitsEnum kDocumentUnits = Dimension::kHundredthsOfAMillimetre;

constexpr std::wstring_view kLowerBound = L"lower-bound";
constexpr std::wstring_view kUpperBound = L"upper-bound";
constexpr std::wstring_view kCrossFeed = L"cross-feed";
constexpr std::wstring_view kFeedDirection = L"feed-direction";
constexpr std::wstring_view kUnits = L"units";

constexpr bool IsOneSetOfForm(Syntax syntax) noexcept {
    return syntax >= SemtraSyntax::ESEMTRA_1SETOF_INTEGER && syntax <= SemtraSyntax::ESEMTRA_1SETOF_COLLECTION;
}

Syntax LeafOf(Syntax syntax) {
    return IsOneSetOfForm(syntax) ? SemtraSyntax::GetLeafSyntax(syntax).GetSyntaxEnum() : syntax;
}

/// Texts of these leaves are numbers, written with no decimals.
bool IsNumericLeaf(Syntax leaf) noexcept {
    switch (leaf) {
        case SemtraSyntax::ESEMTRA_INTEGER:
        case SemtraSyntax::ESEMTRA_ENUM:
        case SemtraSyntax::ESEMTRA_RANGE:
        case SemtraSyntax::ESEMTRA_DIMENSION:
        case SemtraSyntax::ESEMTRA_RANGEOFDIMENSION: return true;
        default: return false;
    }
}

std::unique_ptr<AttributeValue> MakeOption(std::unique_ptr<AttributeId> id) {
    return id != nullptr ? std::make_unique<OptionValue>(OrvSharedPtr<const AttributeId>(std::move(id))) : nullptr;
}

}  // namespace

CXString FindLastPair(const XmlChildPairs& pairs, std::wstring_view name) {
    for (auto pair = pairs.rbegin(); pair != pairs.rend(); ++pair) {
        if (pair->first.View() == name) {
            return pair->second;
        }
    }
    return {};
}

std::int32_t LeadingInteger(std::wstring_view text) noexcept {
    std::size_t at = 0;
    while (at < text.size() && (text[at] == L' ' || text[at] == L'\t')) {
        ++at;
    }
    bool negative = false;
    if (at < text.size() && (text[at] == L'-' || text[at] == L'+')) {
        negative = text[at] == L'-';
        ++at;
    }
    constexpr std::int64_t kLargest = std::numeric_limits<std::int32_t>::max();
    std::int64_t magnitude = 0;
    for (; at < text.size() && text[at] >= L'0' && text[at] <= L'9'; ++at) {
        magnitude = std::min<std::int64_t>(magnitude * 10 + (text[at] - L'0'), kLargest + 1);
    }
    const std::int64_t value = negative ? -magnitude : std::min(magnitude, kLargest);
    return static_cast<std::int32_t>(value);
}

std::unique_ptr<AttributeValue> MakeRangeOfIntegerValue(const XmlChildPairs& pairs) {
    return std::make_unique<RangeOfIntegerValue>(LeadingInteger(FindLastPair(pairs, kLowerBound).View()),
                                                 LeadingInteger(FindLastPair(pairs, kUpperBound).View()));
}

std::unique_ptr<AttributeValue> MakeRangeOfDimensionValue(const XmlChildPairs& pairs) {
    return std::make_unique<RangeOfDimensionValue>(Dimension(FindLastPair(pairs, kLowerBound), kDocumentUnits),
                                                   Dimension(FindLastPair(pairs, kUpperBound), kDocumentUnits));
}

std::unique_ptr<AttributeValue> MakeResolutionValue(const XmlChildPairs& pairs) {
    const std::int32_t units = LeadingInteger(FindLastPair(pairs, kUnits).View()) == ResolutionValue::kDotsPerCentimetre
                                   ? ResolutionValue::kDotsPerCentimetre
                                   : ResolutionValue::kDotsPerInch;
    return std::make_unique<ResolutionValue>(LeadingInteger(FindLastPair(pairs, kCrossFeed).View()),
                                             LeadingInteger(FindLastPair(pairs, kFeedDirection).View()), units);
}

CXString AttributeTranslatorForXml::DeriveSemtraSyntaxStringFromAttributeName(const ListValue& list,
                                                                              const SettingIdentifier& listPath,
                                                                              const CXString& name,
                                                                              bool& derived) const {
    derived = false;
    const std::unique_ptr<AttributeId> id =
        ConvertToAttributeId(list, name.View(), E_NO_SPECIAL_XXX_CONTEXT_CONVERSIONS);
    if (id == nullptr) {
        return {};
    }
    return DeriveSemtraSyntaxString(GetUpdatedContextForAttribute(listPath, *id, false), derived);
}

CXString AttributeTranslatorForXml::DeriveSemtraSyntaxString(const SettingIdentifier& path, bool& derived) {
    derived = false;
    Syntax syntax = path.GetSetting().GetSemtraSyntax().GetSyntaxEnum();
    if (path.IsLeafAListOfValuesItemId()) {
        syntax = LeafOf(syntax);
    } else if (IsOneSetOfForm(syntax)) {
        return SemtraSyntax::GetSyntaxString(SemtraSyntax::ESEMTRA_1SETOF);
    }
    if (syntax == SemtraSyntax::ESEMTRA_KEYWORD_OR_NAME || syntax == SemtraSyntax::ESEMTRA_1SETOF_KEYWORD_OR_NAME) {
        syntax = SemtraSyntax::ESEMTRA_KEYWORD;
        derived = true;
    }
    return SemtraSyntax::GetSyntaxString(syntax);
}

AttributeValueEnum AttributeTranslatorForXml::ConvertToAttributeValueSyntax(const SettingId& setting,
                                                                            std::wstring_view syntaxText) {
    Syntax written = SemtraSyntax::ReadSyntaxText(syntaxText);
    if (written == SemtraSyntax::ESEMTRA_UNKNOWN) {
        return AVTE_UNSPECIFIED;
    }
    const Syntax own = setting.GetSemtraSyntax().GetSyntaxEnum();
    const AttributeValueEnum stored = setting.GetSyntax();

    if (written != own) {
        const bool fits = written == SemtraSyntax::ESEMTRA_1SETOF
                              ? IsOneSetOfForm(own)
                              : SemtraSyntax::AreCompatibleLeafSyntaxes(LeafOf(own), written);
        if (!fits) {
            // Between string-like syntaxes the setting's own wins over the document's.
            const Syntax ownLeaf = SemtraSyntax::GetLeafSyntax(own).GetSyntaxEnum();
            if (!SemtraSyntax::IsStringLikeLeafSyntax(ownLeaf) || !SemtraSyntax::IsStringLikeLeafSyntax(written)) {
                return AVTE_UNSPECIFIED;
            }
            written = ownLeaf == SemtraSyntax::ESEMTRA_KEYWORD_OR_NAME ? SemtraSyntax::ESEMTRA_NAME : ownLeaf;
        }
    }

    const bool isOption = stored == AVTE_OPTION;
    switch (written) {
        case SemtraSyntax::ESEMTRA_INTEGER:
            return stored == AVTE_INTEGER ? AVTE_INTEGER : isOption ? AVTE_OPTION : AVTE_DIMENSION;
        case SemtraSyntax::ESEMTRA_BOOLEAN: return AVTE_BOOLEAN;
        case SemtraSyntax::ESEMTRA_KEYWORD:
        case SemtraSyntax::ESEMTRA_NAME:
        case SemtraSyntax::ESEMTRA_URI: return isOption ? AVTE_OPTION : AVTE_STRING;
        case SemtraSyntax::ESEMTRA_ENUM:
        case SemtraSyntax::ESEMTRA_MIMEMEDIA: return AVTE_OPTION;
        case SemtraSyntax::ESEMTRA_TEXT: return AVTE_STRING;
        case SemtraSyntax::ESEMTRA_RANGE:
            return stored == AVTE_RANGEOFINTEGER ? AVTE_RANGEOFINTEGER : isOption ? AVTE_OPTION : AVTE_RANGEOFDIMENSION;
        case SemtraSyntax::ESEMTRA_RESOLUTION: return AVTE_RESOLUTION;
        case SemtraSyntax::ESEMTRA_OCTETSTRING: return AVTE_BYTES;
        case SemtraSyntax::ESEMTRA_DATETIME: return AVTE_DATETIME;
        case SemtraSyntax::ESEMTRA_DIMENSION: return AVTE_DIMENSION;
        case SemtraSyntax::ESEMTRA_COLLECTION: return AVTE_LISTOFATTRIBUTES;
        case SemtraSyntax::ESEMTRA_1SETOF: return AVTE_LISTOFVALUES;
        default: return AVTE_UNSPECIFIED;
    }
}

std::unique_ptr<AttributeValue> AttributeTranslatorForXml::ConvertToAttributeValue(
    const ListValue& list, const SettingIdentifier& path, const SemtraSyntax& syntax, AttributeValueEnum& valueSyntax,
    const CXString& text, bool /*specified*/) const {
    Syntax leaf = LeafOf(syntax.GetSyntaxEnum());
    if (leaf == SemtraSyntax::ESEMTRA_KEYWORD_OR_NAME) {
        leaf = SemtraSyntax::ESEMTRA_KEYWORD;
    }
    const CXString normalised = IsNumericLeaf(leaf) ? Number(text).GetStringValue(0, kRoundingTerm) : text;

    switch (valueSyntax) {
        case AVTE_OPTION:
            // The writer spells the unspecified value as an empty element, whatever its flag.
            if (text.IsEmpty() && !OptionsNameFeatures(path.GetSetting())) {
                return std::make_unique<OptionValue>(ValueId(VAL_UNSPECIFIED));
            }
            return MakeOption(ConvertToOptionAttributeId(list, path.GetSetting(), normalised));
        case AVTE_INTEGER: {
            const FeatureId feature(path.GetLeafFeatureEnum());
            if (ValueId::DoesValueIdExist(feature, normalised)) {
                valueSyntax = AVTE_OPTION;
                return std::make_unique<OptionValue>(ValueId(feature, normalised));
            }
            return std::make_unique<IntegerValue>(Number(normalised).GetIntValue(kRoundingTerm));
        }
        case AVTE_DIMENSION: return std::make_unique<DimensionValue>(normalised, kDocumentUnits);
        case AVTE_STRING: return std::make_unique<StringValue>(normalised);
        case AVTE_BOOLEAN: return std::make_unique<BooleanValue>(normalised);
        case AVTE_BYTES: {
            ByteBuffer bytes;
            if (!bytes.ConvertHexBinaryStringToByteBuffer(normalised)) {
                return nullptr;
            }
            return std::make_unique<BytesValue>(std::move(bytes));
        }
        case AVTE_DATETIME: {
            // A moment that cannot be read is no moment, rather than the present one.
            UtcTime moment = UtcTime::FromSecondsSinceEpoch(0);
            if (!moment.SetWithIso8601String(normalised)) {
                return nullptr;
            }
            return std::make_unique<DateTimeValue>(moment);
        }
        default: return nullptr;
    }
}

std::unique_ptr<AttributeId> AttributeTranslatorForXml::ConvertToOptionAttributeId(const ListValue& /*list*/,
                                                                                   const SettingId& setting,
                                                                                   const CXString& text) {
    if (OptionsNameFeatures(setting)) {
        const FeatureDictionaryEntry* entry =
            FeatureId::GetFeatureDictionaryInstance().GetFeatureNameIndex().Find(text);
        return entry != nullptr ? std::make_unique<FeatureId>(entry->GetFeatureEnum()) : nullptr;
    }
    const FeatureId feature(setting.GetFeatureEnum());
    if (ValueId::DoesValueIdExist(feature, text)) {
        return std::make_unique<ValueId>(feature, text);
    }
    // A keyword that the driver does not know is kept, as a value of this thread.
    return std::make_unique<ValueId>(ValueId::CreateNewValueHelper(feature, text, nullptr, VAL_UNSPECIFIED));
}

void AttributeTranslatorForXml::GetIntegerNameValuePairs(const XmlDomNode& element,
                                                         std::vector<std::pair<CXString, CXString>>& pairs) const {
    for (const XmlDomNode& child : element.GetChildren()) {
        if (!child.IsElement() || !child.HasChildren()) {
            continue;
        }
        CXString name(child.GetName());
        // The texts, joined: a comment inside the child is no part of its value.
        CXString text = child.GetTextValue();
        name.TrimLeft();
        name.TrimRight();
        text.TrimLeft();
        text.TrimRight();
        pairs.emplace_back(std::move(name), std::move(text));
    }
}

void AttributeTranslatorForXml::GetSemtraRangeOfIntegerValues(const XmlDomNode& element, CXString& lower,
                                                              CXString& upper) const {
    XmlChildPairs pairs;
    GetIntegerNameValuePairs(element, pairs);
    lower = FindLastPair(pairs, kLowerBound);
    upper = FindLastPair(pairs, kUpperBound);
}

void AttributeTranslatorForXml::GetSemtraResolutionValues(const XmlDomNode& element, CXString& crossFeed,
                                                          CXString& feedDirection, CXString& units) const {
    XmlChildPairs pairs;
    GetIntegerNameValuePairs(element, pairs);
    crossFeed = FindLastPair(pairs, kCrossFeed);
    feedDirection = FindLastPair(pairs, kFeedDirection);
    units = FindLastPair(pairs, kUnits);
}

}  // namespace orvane
