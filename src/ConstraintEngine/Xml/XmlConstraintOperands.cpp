// What the operations and the option elements of a constraint document put into a condition builder.

#include <algorithm>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <utility>

#include "ConstraintEngine/Xml/XmlConstraintFailures.h"
#include "ConstraintEngine/Xml/XmlFoundNames.h"
#include "orvane/ConstraintEngine/Conditions/ConditionOptions.h"
#include "orvane/ConstraintEngine/Xml/ConditionBuilder.h"
#include "orvane/ConstraintEngine/Xml/XmlConstraintParser.h"
#include "orvane/Dictionaries/FeatureDictionaryEntry.h"
#include "orvane/Platform/Number.h"
#include "orvane/Platform/Xml/XmlDomNode.h"

namespace orvane {

using xml_constraints::Fail;
using xml_constraints::IsNamed;
using xml_constraints::RequiredAttributeValue;
// Literal names as views, whose lengths the compiler counts rather than the look-up at run time.
using namespace std::string_view_literals;

namespace {

constexpr std::string_view kValue = "value";
constexpr std::string_view kAttribute = "attribute";
constexpr std::string_view kUiState = "ui-state";
constexpr std::string_view kLowerBound = "lower-bound";
constexpr std::string_view kUpperBound = "upper-bound";
constexpr std::string_view kXDimension = "x-dimension";
constexpr std::string_view kYDimension = "y-dimension";
// This keyword is read without a dictionary, so it is accepted even before a feature is named.
constexpr std::string_view kUnspecifiedKeyword = "unspecified";
constexpr std::string_view kNotRestricted = "not-restricted";
constexpr std::string_view kRestricted = "restricted";

// Used for children inside a value element; the next text is for children directly under an
// operation.
constexpr const char* kUnrecognizedChild = "Error parsing constraint file:  unrecognized child element: %s";
constexpr const char* kUnexpectedChild = "Error parsing constraint file:  unexpected child element: %s";

struct PageSizeType {
    std::string_view keyword;
    PageSizeTypeEnum type;
};

// Names are matched whole and with their case; a name outside this table is a fault of the
// document.
constexpr PageSizeType kPageSizeTypes[] = {
    {"page-size-type-orvane-standard", PAGE_SIZE_TYPE_ORV_STD},
    {"page-size-type-orvane-envelope", PAGE_SIZE_TYPE_ORV_ENV},
    {"page-size-type-orvane-custom", PAGE_SIZE_TYPE_ORV_CUSTOM},
    {"page-size-type-ms-standard", PAGE_SIZE_TYPE_MS_STD},
    {"page-size-type-ms-custom", PAGE_SIZE_TYPE_MS_CUSTOM},
    {"page-size-type-private", PAGE_SIZE_TYPE_PRIVATE},
    {"page-size-type-transient", PAGE_SIZE_TYPE_TRANSIENT},
    {"page-size-type-ms-device-capabilities", PAGE_SIZE_TYPE_MS_DEVICE_CAPS},
    {"page-size-type-any-custom", PAGE_SIZE_TYPE_ANY_CUSTOM},
    {"page-size-type-any-orvane-named", PAGE_SIZE_TYPE_ANY_ORV_NAMED},
    {"page-size-type-any-orvane-or-ms-named", PAGE_SIZE_TYPE_ANY_ORV_OR_MS_NAMED},
    {"page-size-type-any-standard-size", PAGE_SIZE_TYPE_ANY_STANDARD_SIZE},
};

/// One accepted value of an option attribute and the number of the option it sets.
struct Choice {
    std::string_view keyword;
    // Kept as a plain number so that options of different enums can share one type of table; the
    // make function of the attribute casts it back.
    std::uint32_t option;
};

// Describes one option attribute: its name, the values it accepts, how a chosen number becomes an
// options object, and the fault for other values. ReadOptionAttributes can thus treat condition
// options and constraint options alike.
template <typename Options>
struct OptionAttribute {
    std::string_view name;
    std::span<const Choice> choices;
    // Has to be instantiated with the enum that the choices were taken from, because the number
    // alone no longer tells which option group it belongs to.
    Options (*make)(std::uint32_t);
    // Needs one %s, which receives the rejected value.
    const char* failure;
};

// The cast restores the enum type, and that type selects the ConditionOptions constructor for the
// right group of options.
template <typename Enum>
ConditionOptions MakeConditionOption(std::uint32_t option) {
    return ConditionOptions(static_cast<Enum>(option));
}

constexpr Choice kPageLevelResolution[] = {
    {"do-not-resolve-to-job-level", ConditionOptions::USE_UNSPECIFIED},
};
constexpr Choice kUnsupportedFeature[] = {
    {"evaluate-as-true", ConditionOptions::CONDITION_TRUE_IF_FEATURE_UNSUPPORTED},
    {"evaluate-as-false", ConditionOptions::CONDITION_FALSE_IF_FEATURE_UNSUPPORTED},
};
constexpr Choice kNoSupportedValues[] = {
    {"evaluate-as-true", ConditionOptions::CONDITION_TRUE_IF_ALL_VALUES_UNSUPPORTED},
    {"evaluate-as-false", ConditionOptions::CONDITION_FALSE_IF_ALL_VALUES_UNSUPPORTED},
};
// These matter for conditions that compare two features, where "left" is the feature of the
// condition itself and the other one is named inside the operation.
constexpr Choice kRelationResolution[] = {
    {"prefer-resolve-left-attribute", ConditionOptions::FEATURE_RELATION_PREFER_SET_LEFT_FEATURE},
    {"only-resolve-left-attribute", ConditionOptions::FEATURE_RELATION_ONLY_SET_LEFT_FEATURE},
};

constexpr const char* kBadConditionOption =
    "Error parsing constraint file:  unrecognized constraint option value: '%s'";

// To accept another value, add a row to its choices; to accept another attribute, add a row here
// with the matching enum.
const OptionAttribute<ConditionOptions> kConditionOptionAttributes[] = {
    {"absent-page-level-attribute-resolution", kPageLevelResolution,
     MakeConditionOption<ConditionOptions::TreatmentOfUnspecifiedInSpecialPagesEnum>, kBadConditionOption},
    {"condition-evaluation-for-unsupported-attribute", kUnsupportedFeature,
     MakeConditionOption<ConditionOptions::TreatmentOfUnsupportedFeatureEnum>, kBadConditionOption},
    {"condition-evaluation-for-no-supported-values", kNoSupportedValues,
     MakeConditionOption<ConditionOptions::TreatmentIfOnlyInvolvesUnsupportedValuesEnum>, kBadConditionOption},
    {"inter-attribute-test-resolution", kRelationResolution,
     MakeConditionOption<ConditionOptions::FeatureRelationBehaviorEnum>, kBadConditionOption},
};

// Counterpart of MakeConditionOption for the options of a whole constraint; ObserverPriorityEnum
// passes through it as well, although it is declared outside ConstraintMkIIOptions.
template <typename Enum>
ConstraintMkIIOptions MakeConstraintOption(std::uint32_t option) {
    return ConstraintMkIIOptions(static_cast<Enum>(option));
}

constexpr Choice kCapabilityRemoval[] = {
    {"prevent", ConstraintMkIIOptions::CRE_PREVENT_CAPABILITY_REMOVAL},
};
constexpr Choice kRollback[] = {
    {"prevent", ConstraintMkIIOptions::RB_PREVENT_ROLLBACK},
};
constexpr Choice kPriority[] = {
    {"feature-sync-high", OBSERVER_PRIORITY_FEATURE_SYNC_HIGH},
    {"feature-sync", OBSERVER_PRIORITY_FEATURE_SYNC},
    {"privileged", OBSERVER_PRIORITY_CONSTRAINTS_PRIVILEGED},
    {"low", OBSERVER_PRIORITY_CONSTRAINTS_LOW},
};
constexpr Choice kDebug[] = {
    {"assert-on-execute", ConstraintMkIIOptions::CDBG_CONSTRAINT_DEBUG_TEST},
};

const OptionAttribute<ConstraintMkIIOptions> kConstraintOptionAttributes[] = {
    {"capability-removal", kCapabilityRemoval,
     MakeConstraintOption<ConstraintMkIIOptions::AllowOrPreventCapabilityRemovalEnum>,
     "Error parsing constraint file:  unrecognized 'capability-removal' value: '%s'"},
    {"rollback", kRollback, MakeConstraintOption<ConstraintMkIIOptions::AllowOrPreventRollbackEnum>,
     "Error parsing constraint file:  unrecognized 'rollback' value: '%s'"},
    {"priority", kPriority, MakeConstraintOption<ObserverPriorityEnum>,
     "Error parsing constraint file:  unrecognized 'priority' value: '%s'"},
    {"debug", kDebug, MakeConstraintOption<ConstraintMkIIOptions::ConstraintDebugEnum>,
     "Error parsing constraint file:  unrecognized 'debug' value: '%s'"},
};

/// The information-button message: any number, so it has no table of choices.
constexpr std::string_view kInfoMessage = "info-msg";

/// The options that the element's attributes ask for, in the order of the table.
template <typename Options, typename Merge>
void ReadOptionAttributes(const XmlCompactNode& node, std::span<const OptionAttribute<Options>> attributes,
                          Merge merge) {
    // The loop asks for the names in the table, so an attribute with another name is not noticed.
    // That is how "info-msg" can stand on the same element and be read separately.
    for (const OptionAttribute<Options>& attribute : attributes) {
        const auto value = node.GetAttribute(attribute.name);
        // An attribute that is not given leaves its option as the caller had it.
        if (!value) {
            continue;
        }
        const auto choice = std::ranges::find(attribute.choices, *value, &Choice::keyword);
        // For example, rollback="prevent" finds its row and merges RB_PREVENT_ROLLBACK, while
        // rollback="allow" has no row and raises. Options merged before the fault stay merged.
        if (choice == attribute.choices.end()) {
            Fail(attribute.failure, *value);
        }
        merge(attribute.make(choice->option));
    }
}

/// As wide text, which the conditions keep.
CXString TextOf(const XmlCompactNode& node) {
    // The view may refer to this string, so the string has to live until the text has been copied.
    std::string joined;
    return CXString(node.GetTextView(joined));
}

/// A decimal number of the document, rounded where an integer is wanted.
std::int32_t ReadInteger(const CXString& text) {
    return Number(text).GetIntValue(kRoundingTerm);
}

// The number goes in unrounded, unlike in ReadInteger, so a length keeps its fraction.
Dimension ReadLength(const CXString& text) {
    return Dimension(Number(text), ConditionBuilder::kDocumentUnits);
}

/// The fault of a value read before any feature is named: it could only be read against the wildcard, which has no
/// dictionary entry (and a keyword defined for it would belong to every feature).
void RequireNamedFeature(const ConditionBuilder& builder, std::string_view value) {
    // The value is passed along just for the message, so that the author of the document can find
    // the place.
    if (builder.m_feature.GetFeatureEnum() == FEAT_ANY) {
        Fail("Error parsing constraint file:  value before the <attribute> element: %s", value);
    }
}

/// The feature that a value is read for.
const FeatureId& NamedFeature(const ConditionBuilder& builder, std::string_view value) {
    RequireNamedFeature(builder, value);
    return builder.m_feature;
}

/// Whether the feature that a value is read for takes lengths.
bool IsDimensionFeature(const ConditionBuilder& builder, std::string_view value) {
    // The test for a named feature has to come first, because GetFeatureSyntax looks the feature
    // up in the dictionary.
    RequireNamedFeature(builder, value);
    return builder.GetFeatureSyntax() == SemtraSyntax::ESEMTRA_DIMENSION;
}

/// The two bounds of a range as written; a bound that is not given reads as 0.
struct Bounds {
    CXString lower;
    CXString upper;
};

// Reads both bounds as text and converts them at the end, when the feature's syntax tells whether
// they are lengths or integers. The description follows the document: bounds 10 and 20 give "[10],
// [20]".
void ReadRangeOfInteger(const XmlCompactNode& value, ConditionBuilder& builder, std::string& description) {
    Bounds bounds;
    description = "[";
    for (const XmlCompactNode& child : value.GetChildren()) {
        if (xml_constraints::IsLayout(child)) {
            continue;
        }
        if (IsNamed(child, kLowerBound)) {
            std::string joined;
            const std::string_view text = child.GetTextView(joined);
            bounds.lower = CXString(text);
            description += text;
            description += "], [";
        } else if (IsNamed(child, kUpperBound)) {
            std::string joined;
            const std::string_view text = child.GetTextView(joined);
            bounds.upper = CXString(text);
            description += text;
            description += "]";
        } else {
            Fail(kUnrecognizedChild, child.GetName());
        }
    }
    // By now the description holds the bounds as written, so it can name the value in the fault
    // for a missing feature.
    if (IsDimensionFeature(builder, description)) {
        const Number lower(bounds.lower);
        const Number upper(bounds.upper);
        // Bounds in the wrong order are exchanged and not rejected: 20 and 10 give the range from
        // 10 to 20. Comparing them as Number keeps fractions, which matter for lengths.
        builder.m_dimensionRange =
            RangeOfDimension(Dimension(std::min(lower, upper), ConditionBuilder::kDocumentUnits),
                             Dimension(std::max(lower, upper), ConditionBuilder::kDocumentUnits));
        builder.m_valueSyntax = SemtraSyntax::ESEMTRA_RANGEOFDIMENSION;
        return;
    }
    // Here rounding comes before ordering, so the range holds the rounded numbers while the
    // description keeps the text of the document.
    const std::int32_t lower = ReadInteger(bounds.lower);
    const std::int32_t upper = ReadInteger(bounds.upper);
    builder.m_integerRange = RangeOfInteger(std::min(lower, upper), std::max(lower, upper));
    builder.m_valueSyntax = SemtraSyntax::ESEMTRA_RANGE;
}

/// One direction of a media-size range; the smaller bound becomes the minimum.
void ReadMediaSizeBounds(const XmlCompactNode& direction, bool takesComments, std::int32_t& minimum,
                         std::int32_t& maximum, std::string_view separator, std::string_view end,
                         std::string& description) {
    // A bound that is not given stays 0: an upper bound of 2970 alone gives a minimum of 0 and a
    // maximum of 2970.
    std::int32_t lower = 0;
    std::int32_t upper = 0;
    for (const XmlCompactNode& child : direction.GetChildren()) {
        if (xml_constraints::IsLayout(child)) {
            continue;
        }
        if (IsNamed(child, kLowerBound)) {
            std::string joined;
            const std::string_view text = child.GetTextView(joined);
            lower = ReadInteger(CXString(text));
            description += text;
            description += separator;
        } else if (IsNamed(child, kUpperBound)) {
            std::string joined;
            const std::string_view text = child.GetTextView(joined);
            upper = ReadInteger(CXString(text));
            description += text;
            description += end;
        } else if (!(takesComments && IsNamed(child, XmlCompactNode::kCommentName))) {
            Fail(kUnrecognizedChild, child.GetName());
        }
    }
    // Written after the loop, so a fault in a child leaves the builder's bounds for this direction
    // untouched.
    minimum = std::min(lower, upper);
    maximum = std::max(lower, upper);
}

// Sets just the four bounds and no value syntax; Build finds the range by their not all being 0.
// An x-dimension of 0 to 100 followed by a y-dimension of 0 to 200 is described as
// "[0,100],[0,200]".
void ReadMediaSizeRange(const XmlCompactNode& value, ConditionBuilder& builder, std::string& description) {
    description = "[";
    for (const XmlCompactNode& child : value.GetChildren()) {
        if (xml_constraints::IsLayout(child)) {
            continue;
        }
        if (IsNamed(child, kXDimension)) {
            // Comment elements are accepted within the x-dimension but are a fault within the
            // y-dimension, as the flag in the two calls shows.
            ReadMediaSizeBounds(child, true, builder.m_minX, builder.m_maxX, ",", "],[", description);
        } else if (IsNamed(child, kYDimension)) {
            ReadMediaSizeBounds(child, false, builder.m_minY, builder.m_maxY, ",", "]", description);
        } else {
            Fail(kUnrecognizedChild, child.GetName());
        }
    }
}

/// The value as the reader's found names give it: a keyword that the dictionary holds is found without a copy, any
/// other is read as a value identifier reads it, which may make the value or raise.
tagValueEnum ReadKeyword(std::string_view keyword, const ConditionBuilder& builder,
                         xml_constraints::FoundNames& names) {
    // Tested before NamedFeature, which would raise while the feature is still the wildcard.
    if (keyword == kUnspecifiedKeyword) {
        return VAL_UNSPECIFIED;
    }
    return names.Value(NamedFeature(builder, keyword), keyword);
}

}  // namespace

// Entry point for callers that hold a DOM node; the work is done by the method for compact nodes,
// whose appended description becomes the result. ReadValueData and ReadAttributeValueData follow
// the same pattern.
CXString XmlConstraintParser::ReadOperationData(const XmlDomNode& operation, ConditionBuilder& builder) {
    return ReadFromCopy(operation, builder, &XmlConstraintParser::AppendOperationData);
}

// Reads the operands of an operation into the builder and appends their description in
// parentheses. Keywords A and B give "(A, B)"; an operation without operands, such as "absent",
// appends nothing. A fault in a later child leaves the earlier ones in the builder, so it needs a
// Reset before it serves another condition.
void XmlConstraintParser::AppendOperationData(const XmlCompactNode& operation, ConditionBuilder& builder,
                                              std::string& description) {
    // The description may already hold text from the caller, so growth since this point, not
    // emptiness, tells whether a parenthesis has been opened.
    const std::size_t start = description.size();
    for (const XmlCompactNode& child : operation.GetChildren()) {
        if (xml_constraints::IsLayout(child)) {
            continue;
        }
        if (IsNamed(child, kValue)) {
            description += description.size() == start ? "(" : ", ";
            AppendValueData(child, builder, description);
        } else if (IsNamed(child, kAttribute)) {
            description += '(';
            AppendAttributeValueData(child, builder, description);
        } else if (!IsNamed(child, XmlCompactNode::kCommentName)) {
            Fail(kUnexpectedChild, child.GetName());
        }
    }
    if (description.size() != start) {
        description += ')';
    }
}

void XmlConstraintParser::ReadStateOperationData(const XmlDomNode& operation, const CXString& testUiState,
                                                 ConditionBuilder& builder) {
    // The tree is kept in a local because the node passed on belongs to it.
    const XmlCompactTree tree = XmlCompactTree::Of(operation);
    ReadUiStates(*tree.GetRoot(), testUiState.ToUtf8(), builder);
}

// Takes the states for a test of a control's restriction. "not-restricted" is stored as a state
// itself and the children are not looked at; "restricted" collects the ui-state children; another
// text is a fault.
void XmlConstraintParser::ReadUiStates(const XmlCompactNode& operation, std::string_view testUiState,
                                       ConditionBuilder& builder) {
    if (testUiState == kNotRestricted) {
        builder.m_uiStates.emplace_back(kNotRestricted);
        return;
    }
    if (testUiState != kRestricted) {
        Fail("Error parsing constraint file:  unexpected <operation> attribute: %s", testUiState);
    }
    for (const XmlCompactNode& child : operation.GetChildren()) {
        if (xml_constraints::IsLayout(child)) {
            continue;
        }
        // No exception is made for comment elements here, unlike in AppendOperationData, so one
        // raises the fault.
        if (!IsNamed(child, kUiState)) {
            Fail(kUnexpectedChild, child.GetName());
        }
        // The text is stored unchecked; ApplyUiStates later compares it with the states it knows.
        builder.m_uiStates.push_back(TextOf(child));
    }
}

CXString XmlConstraintParser::ReadValueData(const XmlDomNode& value, ConditionBuilder& builder) {
    return ReadFromCopy(value, builder, &XmlConstraintParser::AppendValueData);
}

// The "syntax" attribute selects the member to fill and, for most kinds, the value syntax by which
// Build picks the operand. Keywords and page-size types accumulate over several value elements,
// while the other kinds overwrite the value before.
void XmlConstraintParser::AppendValueData(const XmlCompactNode& value, ConditionBuilder& builder,
                                          std::string& description) {
    const std::string_view name = RequiredAttributeValue(
        value, "syntax"sv, "Error parsing constraint file:  <value> element with no 'syntax' attribute");
    std::string joined;
    const std::string_view text = value.GetTextView(joined);
    if (name == "keyword"sv) {
        // The keyword is read before the syntax is set, so an unreadable one leaves m_valueSyntax
        // as it was.
        builder.m_values.push_back(ReadKeyword(text, builder, *m_foundNames));
        builder.m_valueSyntax = SemtraSyntax::ESEMTRA_KEYWORD;
    } else if (name == "integer"sv) {
        // An integer for a feature that takes lengths is stored as a length, so that it is
        // compared in the feature's own syntax.
        if (IsDimensionFeature(builder, text)) {
            builder.m_dimensionValue = ReadLength(CXString(text));
            builder.m_valueSyntax = SemtraSyntax::ESEMTRA_DIMENSION;
        } else {
            builder.m_integerValue = ReadInteger(CXString(text));
            builder.m_valueSyntax = SemtraSyntax::ESEMTRA_INTEGER;
        }
    } else if (name == "text"sv) {
        builder.m_textValue = CXString(text);
        builder.m_valueSyntax = SemtraSyntax::ESEMTRA_TEXT;
    } else if (name == "boolean"sv) {
        // Only these two spellings are accepted; "True" or "1" raises.
        if (text != "true"sv && text != "false"sv) {
            Fail("Error parsing constraint file:  illegal boolean value: %s", text);
        }
        builder.m_booleanValue = text == "true"sv;
        builder.m_valueSyntax = SemtraSyntax::ESEMTRA_BOOLEAN;
    } else if (name == "dimension"sv) {
        // With the syntax "dimension" the value is a length whatever the feature, so no feature
        // has to be named yet.
        builder.m_dimensionValue = ReadLength(CXString(text));
        builder.m_valueSyntax = SemtraSyntax::ESEMTRA_DIMENSION;
    } else if (name == "page-size-type"sv) {
        const auto known = std::ranges::find(kPageSizeTypes, text, &PageSizeType::keyword);
        if (known == std::end(kPageSizeTypes)) {
            Fail("Error parsing constraint file:  unrecognized page-size-type: %s", text);
        }
        // No value syntax is set: Build reaches the page-size types only while m_valueSyntax is
        // still kNoSyntax.
        builder.m_pageSizeTypes.push_back(known->type);
    } else if (name == "rangeOfInteger"sv || name == "media-size-range"sv) {
        // A range is described by its bounds, not by its text.
        std::string range;
        if (name == "rangeOfInteger"sv) {
            ReadRangeOfInteger(value, builder, range);
        } else {
            ReadMediaSizeRange(value, builder, range);
        }
        description += range;
        return;
    } else {
        Fail("Error parsing constraint file:  unknown value syntax: %s", name);
    }
    // The description takes the text as written, so a number that was rounded for the builder
    // still appears with its fraction.
    description += text;
}

CXString XmlConstraintParser::ReadAttributeValueData(const XmlDomNode& attribute, ConditionBuilder& builder) {
    return ReadFromCopy(attribute, builder, &XmlConstraintParser::AppendAttributeValueData);
}

// Makes the condition a relation between two features: the one named here becomes the right side,
// and ESEMTRA_COLLECTION leads Build to MakeFeatureRelationCondition.
void XmlConstraintParser::AppendAttributeValueData(const XmlCompactNode& attribute, ConditionBuilder& builder,
                                                   std::string& description) {
    // ReadFeatureName sets this to the name as the document writes it, which the description then
    // uses.
    std::string_view name;
    builder.m_otherFeature = xml_constraints::ReadFeatureName(attribute, name, *m_foundNames).GetFeatureEnum();
    builder.m_valueSyntax = SemtraSyntax::ESEMTRA_COLLECTION;
    ContextsOf(attribute, builder, true);
    description += name;
}

void XmlConstraintParser::ReadConditionOptions(const XmlDomNode& options, ConditionBuilder& builder) {
    const XmlCompactTree tree = XmlCompactTree::Of(options);
    ReadConditionOptions(*tree.GetRoot(), builder);
}

// Each option goes through AddConditionOptions, so it joins those the builder already has.
void XmlConstraintParser::ReadConditionOptions(const XmlCompactNode& options, ConditionBuilder& builder) {
    ReadOptionAttributes<ConditionOptions>(options, kConditionOptionAttributes, [&](const ConditionOptions& option) {
        builder.AddConditionOptions(option);
    });
}

void XmlConstraintParser::ReadConstraintOptions(const XmlDomNode& options, ConstraintMkIIOptions& constraintOptions) {
    const XmlCompactTree tree = XmlCompactTree::Of(options);
    ReadConstraintOptions(*tree.GetRoot(), constraintOptions);
}

// Adds to the options that the caller passes in and does not clear them first, so defaults set
// beforehand remain where no attribute speaks.
void XmlConstraintParser::ReadConstraintOptions(const XmlCompactNode& options,
                                                ConstraintMkIIOptions& constraintOptions) {
    const auto merge = [&](const ConstraintMkIIOptions& option) { constraintOptions = constraintOptions | option; };
    ReadOptionAttributes<ConstraintMkIIOptions>(options, kConstraintOptionAttributes, merge);
    if (const auto message = options.GetAttribute(kInfoMessage)) {
        // The unsigned type selects the constructor that takes a message number, apart from those
        // that take the option enums.
        merge(ConstraintMkIIOptions(static_cast<std::uint32_t>(ReadInteger(CXString(*message)))));
    }
}

}  // namespace orvane
