// What the operations and the option elements of a constraint document put into a condition builder.

#include <algorithm>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <utility>

#include "ConstraintEngine/Xml/XmlConstraintFailures.h"
#include "orvane/ConstraintEngine/Conditions/ConditionOptions.h"
#include "orvane/ConstraintEngine/Xml/ConditionBuilder.h"
#include "orvane/ConstraintEngine/Xml/XmlConstraintParser.h"
#include "orvane/Identifiers/ValueId.h"
#include "orvane/Platform/CPStringUtils.h"
#include "orvane/Platform/Number.h"

namespace orvane {

using CPStringUtils::narrowAndAppend;
using xml_constraints::Fail;
using xml_constraints::IsNamed;
using xml_constraints::RequiredAttributeValue;
// Literal names as views, whose lengths the compiler counts rather than the look-up at run time.
using namespace std::string_view_literals;

namespace {

constexpr std::wstring_view kValue = L"value";
constexpr std::wstring_view kAttribute = L"attribute";
constexpr std::wstring_view kUiState = L"ui-state";
constexpr std::wstring_view kLowerBound = L"lower-bound";
constexpr std::wstring_view kUpperBound = L"upper-bound";
constexpr std::wstring_view kXDimension = L"x-dimension";
constexpr std::wstring_view kYDimension = L"y-dimension";
constexpr std::wstring_view kUnspecifiedKeyword = L"unspecified";
constexpr std::wstring_view kNotRestricted = L"not-restricted";
constexpr std::wstring_view kRestricted = L"restricted";

constexpr const char* kUnrecognizedChild = "Error parsing constraint file:  unrecognized child element: %s";
constexpr const char* kUnexpectedChild = "Error parsing constraint file:  unexpected child element: %s";

struct PageSizeType {
    std::wstring_view keyword;
    PageSizeTypeEnum type;
};

constexpr PageSizeType kPageSizeTypes[] = {
    {L"page-size-type-orvane-standard", PAGE_SIZE_TYPE_ORV_STD},
    {L"page-size-type-orvane-envelope", PAGE_SIZE_TYPE_ORV_ENV},
    {L"page-size-type-orvane-custom", PAGE_SIZE_TYPE_ORV_CUSTOM},
    {L"page-size-type-ms-standard", PAGE_SIZE_TYPE_MS_STD},
    {L"page-size-type-ms-custom", PAGE_SIZE_TYPE_MS_CUSTOM},
    {L"page-size-type-private", PAGE_SIZE_TYPE_PRIVATE},
    {L"page-size-type-transient", PAGE_SIZE_TYPE_TRANSIENT},
    {L"page-size-type-ms-device-capabilities", PAGE_SIZE_TYPE_MS_DEVICE_CAPS},
    {L"page-size-type-any-custom", PAGE_SIZE_TYPE_ANY_CUSTOM},
    {L"page-size-type-any-orvane-named", PAGE_SIZE_TYPE_ANY_ORV_NAMED},
    {L"page-size-type-any-orvane-or-ms-named", PAGE_SIZE_TYPE_ANY_ORV_OR_MS_NAMED},
    {L"page-size-type-any-standard-size", PAGE_SIZE_TYPE_ANY_STANDARD_SIZE},
};

/// One accepted value of an option attribute and the number of the option it sets.
struct Choice {
    std::wstring_view keyword;
    std::uint32_t option;
};

template <typename Options>
struct OptionAttribute {
    std::wstring_view name;
    std::span<const Choice> choices;
    Options (*make)(std::uint32_t);
    const char* failure;
};

template <typename Enum>
ConditionOptions MakeConditionOption(std::uint32_t option) {
    return ConditionOptions(static_cast<Enum>(option));
}

constexpr Choice kPageLevelResolution[] = {
    {L"do-not-resolve-to-job-level", ConditionOptions::USE_UNSPECIFIED},
};
constexpr Choice kUnsupportedFeature[] = {
    {L"evaluate-as-true", ConditionOptions::CONDITION_TRUE_IF_FEATURE_UNSUPPORTED},
    {L"evaluate-as-false", ConditionOptions::CONDITION_FALSE_IF_FEATURE_UNSUPPORTED},
};
constexpr Choice kNoSupportedValues[] = {
    {L"evaluate-as-true", ConditionOptions::CONDITION_TRUE_IF_ALL_VALUES_UNSUPPORTED},
    {L"evaluate-as-false", ConditionOptions::CONDITION_FALSE_IF_ALL_VALUES_UNSUPPORTED},
};
constexpr Choice kRelationResolution[] = {
    {L"prefer-resolve-left-attribute", ConditionOptions::FEATURE_RELATION_PREFER_SET_LEFT_FEATURE},
    {L"only-resolve-left-attribute", ConditionOptions::FEATURE_RELATION_ONLY_SET_LEFT_FEATURE},
};

constexpr const char* kBadConditionOption =
    "Error parsing constraint file:  unrecognized constraint option value: '%s'";

const OptionAttribute<ConditionOptions> kConditionOptionAttributes[] = {
    {L"absent-page-level-attribute-resolution", kPageLevelResolution,
     MakeConditionOption<ConditionOptions::TreatmentOfUnspecifiedInSpecialPagesEnum>, kBadConditionOption},
    {L"condition-evaluation-for-unsupported-attribute", kUnsupportedFeature,
     MakeConditionOption<ConditionOptions::TreatmentOfUnsupportedFeatureEnum>, kBadConditionOption},
    {L"condition-evaluation-for-no-supported-values", kNoSupportedValues,
     MakeConditionOption<ConditionOptions::TreatmentIfOnlyInvolvesUnsupportedValuesEnum>, kBadConditionOption},
    {L"inter-attribute-test-resolution", kRelationResolution,
     MakeConditionOption<ConditionOptions::FeatureRelationBehaviorEnum>, kBadConditionOption},
};

template <typename Enum>
ConstraintMkIIOptions MakeConstraintOption(std::uint32_t option) {
    return ConstraintMkIIOptions(static_cast<Enum>(option));
}

constexpr Choice kCapabilityRemoval[] = {
    {L"prevent", ConstraintMkIIOptions::CRE_PREVENT_CAPABILITY_REMOVAL},
};
constexpr Choice kRollback[] = {
    {L"prevent", ConstraintMkIIOptions::RB_PREVENT_ROLLBACK},
};
constexpr Choice kPriority[] = {
    {L"feature-sync-high", OBSERVER_PRIORITY_FEATURE_SYNC_HIGH},
    {L"feature-sync", OBSERVER_PRIORITY_FEATURE_SYNC},
    {L"privileged", OBSERVER_PRIORITY_CONSTRAINTS_PRIVILEGED},
    {L"low", OBSERVER_PRIORITY_CONSTRAINTS_LOW},
};
constexpr Choice kDebug[] = {
    {L"assert-on-execute", ConstraintMkIIOptions::CDBG_CONSTRAINT_DEBUG_TEST},
};

const OptionAttribute<ConstraintMkIIOptions> kConstraintOptionAttributes[] = {
    {L"capability-removal", kCapabilityRemoval,
     MakeConstraintOption<ConstraintMkIIOptions::AllowOrPreventCapabilityRemovalEnum>,
     "Error parsing constraint file:  unrecognized 'capability-removal' value: '%s'"},
    {L"rollback", kRollback, MakeConstraintOption<ConstraintMkIIOptions::AllowOrPreventRollbackEnum>,
     "Error parsing constraint file:  unrecognized 'rollback' value: '%s'"},
    {L"priority", kPriority, MakeConstraintOption<ObserverPriorityEnum>,
     "Error parsing constraint file:  unrecognized 'priority' value: '%s'"},
    {L"debug", kDebug, MakeConstraintOption<ConstraintMkIIOptions::ConstraintDebugEnum>,
     "Error parsing constraint file:  unrecognized 'debug' value: '%s'"},
};

/// The information-button message: any number, so it has no table of choices.
constexpr std::wstring_view kInfoMessage = L"info-msg";

/// The options that the element's attributes ask for, in the order of the table.
template <typename Options, typename Merge>
void ReadOptionAttributes(const XmlDomNode& node, std::span<const OptionAttribute<Options>> attributes, Merge merge) {
    for (const OptionAttribute<Options>& attribute : attributes) {
        const auto value = node.GetAttribute(attribute.name);
        if (!value) {
            continue;
        }
        const auto choice = std::ranges::find(attribute.choices, *value, &Choice::keyword);
        if (choice == attribute.choices.end()) {
            Fail(attribute.failure, *value);
        }
        merge(attribute.make(choice->option));
    }
}

/// A decimal number of the document, rounded where an integer is wanted.
std::int32_t ReadInteger(const CXString& text) {
    return Number(text).GetIntValue(kRoundingTerm);
}

Dimension ReadLength(const CXString& text) {
    return Dimension(Number(text), ConditionBuilder::kDocumentUnits);
}

bool IsDimensionFeature(const FeatureId& feature) {
    return feature.GetSemtraSyntax().GetSyntaxEnum() == SemtraSyntax::ESEMTRA_DIMENSION;
}

/// The feature that a value is read for. A value read before any feature is named could only be read against the
/// wildcard, which has no dictionary entry (and a keyword defined for it would belong to every feature).
const FeatureId& NamedFeature(const ConditionBuilder& builder, std::wstring_view value) {
    if (builder.m_feature.GetFeatureEnum() == FEAT_ANY) {
        Fail("Error parsing constraint file:  value before the <attribute> element: %s", value);
    }
    return builder.m_feature;
}

/// The two bounds of a range as written; a bound that is not given reads as 0.
struct Bounds {
    CXString lower;
    CXString upper;
};

void ReadRangeOfInteger(const XmlDomNode& value, ConditionBuilder& builder, CXString& description) {
    Bounds bounds;
    description = L"[";
    for (const XmlDomNode& child : value.GetChildren()) {
        if (xml_constraints::IsLayout(child)) {
            continue;
        }
        if (IsNamed(child, kLowerBound)) {
            bounds.lower = child.GetTextValue();
            description += bounds.lower;
            description += L"], [";
        } else if (IsNamed(child, kUpperBound)) {
            bounds.upper = child.GetTextValue();
            description += bounds.upper;
            description += L"]";
        } else {
            Fail(kUnrecognizedChild, child.GetName());
        }
    }
    if (IsDimensionFeature(NamedFeature(builder, description.View()))) {
        const Number lower(bounds.lower);
        const Number upper(bounds.upper);
        builder.m_dimensionRange =
            RangeOfDimension(Dimension(std::min(lower, upper), ConditionBuilder::kDocumentUnits),
                             Dimension(std::max(lower, upper), ConditionBuilder::kDocumentUnits));
        builder.m_valueSyntax = SemtraSyntax::ESEMTRA_RANGEOFDIMENSION;
        return;
    }
    const std::int32_t lower = ReadInteger(bounds.lower);
    const std::int32_t upper = ReadInteger(bounds.upper);
    builder.m_integerRange = RangeOfInteger(std::min(lower, upper), std::max(lower, upper));
    builder.m_valueSyntax = SemtraSyntax::ESEMTRA_RANGE;
}

/// One direction of a media-size range; the smaller bound becomes the minimum.
void ReadMediaSizeBounds(const XmlDomNode& direction, bool takesComments, std::int32_t& minimum, std::int32_t& maximum,
                         const wchar_t* separator, const wchar_t* end, CXString& description) {
    std::int32_t lower = 0;
    std::int32_t upper = 0;
    for (const XmlDomNode& child : direction.GetChildren()) {
        if (xml_constraints::IsLayout(child)) {
            continue;
        }
        if (IsNamed(child, kLowerBound)) {
            lower = ReadInteger(child.GetTextValue());
            description += child.GetTextValue();
            description += separator;
        } else if (IsNamed(child, kUpperBound)) {
            upper = ReadInteger(child.GetTextValue());
            description += child.GetTextValue();
            description += end;
        } else if (!(takesComments && IsNamed(child, XmlDomNode::kCommentName))) {
            Fail(kUnrecognizedChild, child.GetName());
        }
    }
    minimum = std::min(lower, upper);
    maximum = std::max(lower, upper);
}

void ReadMediaSizeRange(const XmlDomNode& value, ConditionBuilder& builder, CXString& description) {
    description = L"[";
    for (const XmlDomNode& child : value.GetChildren()) {
        if (xml_constraints::IsLayout(child)) {
            continue;
        }
        if (IsNamed(child, kXDimension)) {
            ReadMediaSizeBounds(child, true, builder.m_minX, builder.m_maxX, L",", L"],[", description);
        } else if (IsNamed(child, kYDimension)) {
            ReadMediaSizeBounds(child, false, builder.m_minY, builder.m_maxY, L",", L"]", description);
        } else {
            Fail(kUnrecognizedChild, child.GetName());
        }
    }
}

tagValueEnum ReadKeyword(std::wstring_view keyword, const ConditionBuilder& builder) {
    if (keyword == kUnspecifiedKeyword) {
        return VAL_UNSPECIFIED;
    }
    return ValueId::GetValueIdForStringValue(NamedFeature(builder, keyword), CXString(keyword)).GetValueEnum();
}

}  // namespace

CXString XmlConstraintParser::ReadOperationData(const XmlDomNode& operation, ConditionBuilder& builder) {
    std::string description;
    AppendOperationData(operation, builder, description);
    return CXString(description);
}

void XmlConstraintParser::AppendOperationData(const XmlDomNode& operation, ConditionBuilder& builder,
                                              std::string& description) {
    const std::size_t start = description.size();
    for (const XmlDomNode& child : operation.GetChildren()) {
        if (xml_constraints::IsLayout(child)) {
            continue;
        }
        if (IsNamed(child, kValue)) {
            description += description.size() == start ? "(" : ", ";
            AppendValueData(child, builder, description);
        } else if (IsNamed(child, kAttribute)) {
            description += '(';
            AppendAttributeValueData(child, builder, description);
        } else if (!IsNamed(child, XmlDomNode::kCommentName)) {
            Fail(kUnexpectedChild, child.GetName());
        }
    }
    if (description.size() != start) {
        description += ')';
    }
}

void XmlConstraintParser::ReadStateOperationData(const XmlDomNode& operation, const CXString& testUiState,
                                                 ConditionBuilder& builder) {
    ReadUiStates(operation, testUiState.View(), builder);
}

void XmlConstraintParser::ReadUiStates(const XmlDomNode& operation, std::wstring_view testUiState,
                                       ConditionBuilder& builder) {
    if (testUiState == kNotRestricted) {
        builder.m_uiStates.emplace_back(kNotRestricted);
        return;
    }
    if (testUiState != kRestricted) {
        Fail("Error parsing constraint file:  unexpected <operation> attribute: %s", testUiState);
    }
    for (const XmlDomNode& child : operation.GetChildren()) {
        if (xml_constraints::IsLayout(child)) {
            continue;
        }
        if (!IsNamed(child, kUiState)) {
            Fail(kUnexpectedChild, child.GetName());
        }
        builder.m_uiStates.push_back(child.GetTextValue());
    }
}

CXString XmlConstraintParser::ReadValueData(const XmlDomNode& value, ConditionBuilder& builder) {
    std::string description;
    AppendValueData(value, builder, description);
    return CXString(description);
}

void XmlConstraintParser::AppendValueData(const XmlDomNode& value, ConditionBuilder& builder,
                                          std::string& description) {
    const std::wstring_view name = RequiredAttributeValue(
        value, L"syntax"sv, "Error parsing constraint file:  <value> element with no 'syntax' attribute");
    std::wstring joined;
    const std::wstring_view text = value.GetTextView(joined);
    if (name == L"keyword"sv) {
        builder.m_values.push_back(ReadKeyword(text, builder));
        builder.m_valueSyntax = SemtraSyntax::ESEMTRA_KEYWORD;
    } else if (name == L"integer"sv) {
        if (IsDimensionFeature(NamedFeature(builder, text))) {
            builder.m_dimensionValue = ReadLength(CXString(text));
            builder.m_valueSyntax = SemtraSyntax::ESEMTRA_DIMENSION;
        } else {
            builder.m_integerValue = ReadInteger(CXString(text));
            builder.m_valueSyntax = SemtraSyntax::ESEMTRA_INTEGER;
        }
    } else if (name == L"text"sv) {
        builder.m_textValue = CXString(text);
        builder.m_valueSyntax = SemtraSyntax::ESEMTRA_TEXT;
    } else if (name == L"boolean"sv) {
        if (text != L"true"sv && text != L"false"sv) {
            Fail("Error parsing constraint file:  illegal boolean value: %s", text);
        }
        builder.m_booleanValue = text == L"true"sv;
        builder.m_valueSyntax = SemtraSyntax::ESEMTRA_BOOLEAN;
    } else if (name == L"dimension"sv) {
        builder.m_dimensionValue = ReadLength(CXString(text));
        builder.m_valueSyntax = SemtraSyntax::ESEMTRA_DIMENSION;
    } else if (name == L"page-size-type"sv) {
        const auto known = std::ranges::find(kPageSizeTypes, text, &PageSizeType::keyword);
        if (known == std::end(kPageSizeTypes)) {
            Fail("Error parsing constraint file:  unrecognized page-size-type: %s", text);
        }
        builder.m_pageSizeTypes.push_back(known->type);
    } else if (name == L"rangeOfInteger"sv || name == L"media-size-range"sv) {
        // A range is described by its bounds, not by its text.
        CXString range;
        if (name == L"rangeOfInteger"sv) {
            ReadRangeOfInteger(value, builder, range);
        } else {
            ReadMediaSizeRange(value, builder, range);
        }
        narrowAndAppend(description, range.View());
        return;
    } else {
        Fail("Error parsing constraint file:  unknown value syntax: %s", name);
    }
    narrowAndAppend(description, text);
}

CXString XmlConstraintParser::ReadAttributeValueData(const XmlDomNode& attribute, ConditionBuilder& builder) {
    std::string name;
    AppendAttributeValueData(attribute, builder, name);
    return CXString(name);
}

void XmlConstraintParser::AppendAttributeValueData(const XmlDomNode& attribute, ConditionBuilder& builder,
                                                   std::string& description) {
    std::wstring_view name;
    builder.m_otherFeature = xml_constraints::ReadFeatureName(attribute, name);
    builder.m_valueSyntax = SemtraSyntax::ESEMTRA_COLLECTION;
    ReadContexts(attribute, builder, true);
    narrowAndAppend(description, name);
}

void XmlConstraintParser::ReadConditionOptions(const XmlDomNode& options, ConditionBuilder& builder) {
    ReadOptionAttributes<ConditionOptions>(options, kConditionOptionAttributes, [&](const ConditionOptions& option) {
        builder.AddConditionOptions(option);
    });
}

void XmlConstraintParser::ReadConstraintOptions(const XmlDomNode& options, ConstraintMkIIOptions& constraintOptions) {
    const auto merge = [&](const ConstraintMkIIOptions& option) { constraintOptions = constraintOptions | option; };
    ReadOptionAttributes<ConstraintMkIIOptions>(options, kConstraintOptionAttributes, merge);
    if (const auto message = options.GetAttribute(kInfoMessage)) {
        merge(ConstraintMkIIOptions(static_cast<std::uint32_t>(ReadInteger(CXString(*message)))));
    }
}

}  // namespace orvane
