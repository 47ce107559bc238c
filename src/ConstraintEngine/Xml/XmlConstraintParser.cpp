#include "orvane/ConstraintEngine/Xml/XmlConstraintParser.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <iterator>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <utility>

#include "ConstraintEngine/Rules/OriginPacking.h"
#include "ConstraintEngine/Rules/OriginStore.h"
#include "ConstraintEngine/Xml/XmlConstraintFailures.h"
#include "ConstraintEngine/Xml/XmlFoundNames.h"
#include "orvane/ConstraintEngine/Conditions/ComplexConditionOptions.h"
#include "orvane/ConstraintEngine/Conditions/ConditionOptions.h"
#include "orvane/ConstraintEngine/Conditions/ConstrainableFeature.h"
#include "orvane/ConstraintEngine/Conditions/DisableCondition.h"
#include "orvane/ConstraintEngine/Conditions/ValSet.h"
#include "orvane/ConstraintEngine/Rules/ConstraintMkII.h"
#include "orvane/ConstraintEngine/Rules/ConstraintMkIIDefinition.h"
#include "orvane/ConstraintEngine/Rules/IConstraintsIntegratorMkII.h"
#include "orvane/ConstraintEngine/Xml/ConditionBuilder.h"
#include "orvane/Dictionaries/FeatureDictionaryEntry.h"
#include "orvane/Identifiers/AttributeStringConverter.h"
#include "orvane/Platform/CPStringUtils.h"
#include "orvane/Platform/RegistryKey.h"
#include "orvane/Platform/Xml/OrvaneXmlParser.h"
#include "orvane/Platform/Xml/XmlCompactTree.h"
#include "orvane/Platform/Xml/XmlDomNode.h"
#include "orvane/Support/Formatter.h"
#include "orvane/Support/ScopeExit.h"

namespace orvane {

using CPStringUtils::narrowToStdString;
using xml_constraints::Fail;
using xml_constraints::IsNamed;
using xml_constraints::RequiredAttribute;
using xml_constraints::RequiredAttributeValue;
// Literal names as views, whose lengths the compiler counts rather than the look-up at run time.
using namespace std::string_view_literals;

namespace {

constexpr std::string_view kRelationship = "inter-attribute-relationship";

/// A name of the constraint format that holds "relationship" before its end, which the source-text scan looks for. It
/// is found through the 'h' of that word, which few other words of a constraint document hold, rather than through its
/// first byte, which nearly every line holds.
class RelationshipName {
public:
    /// Made only while compiling, so that a name without its rare byte before its end, whose scan would read past
    /// the name, does not compile.
    consteval explicit RelationshipName(std::string_view name) : m_name(name), m_rareByteAt(name.find(kRareByte)) {
        if (m_rareByteAt == std::string_view::npos || m_rareByteAt + 1 >= name.size()) {
            throw "a relationship's name holds its rare byte before its end";
        }
    }

    /// Where the name first stands in `text`, or the end of `text`.
    const char* FirstIn(std::string_view text) const noexcept {
        const char* const end = text.data() + text.size();
        if (text.size() < m_name.size()) {
            return end;
        }
        // A rare byte from `last` on leaves no room for the rest of the name.
        const char* const last = end - (m_name.size() - m_rareByteAt - 1);
        for (const char* from = text.data() + m_rareByteAt; from < last;) {
            const auto* const at =
                static_cast<const char*>(std::memchr(from, kRareByte, static_cast<std::size_t>(last - from)));
            if (at == nullptr) {
                break;
            }
            // The byte after the rare one tells most other words from the name without comparing the rest.
            const char* const candidate = at - m_rareByteAt;
            if (at[1] == m_name[m_rareByteAt + 1] && std::memcmp(candidate, m_name.data(), m_name.size()) == 0) {
                return candidate;
            }
            from = at + 1;
        }
        return end;
    }
    std::size_t Size() const noexcept { return m_name.size(); }

private:
    static constexpr char kRareByte = 'h';

    std::string_view m_name;
    std::size_t m_rareByteAt;
};

constexpr RelationshipName kRelationshipClosing("</inter-attribute-relationship");
/// What both the opening of a relationship and the root's name hold.
constexpr RelationshipName kRelationshipName("inter-attribute-relationship");

/// Whether a line outside a relationship opens one: it holds the opening, "<" and the relationship's name, and not
/// the root's name, which is the relationship's name and "s". One look at each place of the name tells both.
bool OpensRelationship(std::string_view line) noexcept {
    const char* const end = line.data() + line.size();
    bool opens = false;
    for (const char* at = kRelationshipName.FirstIn(line); at != end;
         at = kRelationshipName.FirstIn({at + 1, static_cast<std::size_t>(end - at - 1)})) {
        const char* const after = at + kRelationshipName.Size();
        if (after != end && *after == 's') {
            return false;
        }
        opens = opens || (at != line.data() && at[-1] == '<');
    }
    return opens;
}

constexpr std::string_view kIf = "if";
constexpr std::string_view kAlways = "always";
constexpr std::string_view kThen = "then";
constexpr std::string_view kRelationshipOptions = "relationship-options";
constexpr std::string_view kAttribute = "attribute";
constexpr std::string_view kOperation = "operation";
constexpr std::string_view kConditionOptions = "condition-options";
constexpr std::string_view kContext = "context";
/// Children of a relationship that carry notes for people and are not read.
constexpr std::string_view kIgnoredChildren[] = {"source", "source-macro", "metadata", "code-origin",
                                                 XmlCompactNode::kTextName};

constexpr std::string_view kUiStateRestriction = "ui-state-restriction";

struct RelationshipType {
    std::string_view keyword;
    ConstraintMkIIOptions::ConstraintType type;
};

/// The types that set one; a restriction and every unknown type leave the options' type absent.
constexpr RelationshipType kRelationshipTypes[] = {
    {"preference", ConstraintMkIIOptions::CT_INTERATTRIBUTE_PREFERENCE},
    {"default-restriction", ConstraintMkIIOptions::CT_INTERATTRIBUTE_DEFAULT_RESTRICTION},
    {"synchronization", ConstraintMkIIOptions::CT_INTERATTRIBUTE_SYNCHRONIZATION},
};

struct ShortContexts {
    std::string_view contexts;
    std::string_view name;
};

constexpr ShortContexts kShortContexts[] = {
    {"(cover-back/media-col, cover-front/media-col)", "(covers_media_col)"},
    {"(cover-back/media-col, cover-front/media-col, insert-sheet/media-col, media-col, page-overrides/media-col)",
     "(special_pages_media_col)"},
    {"(media-col, cover-back/media-col, cover-front/media-col, insert-sheet/media-col, page-overrides/media-col)",
     "(special_pages_media_col)"},
    {"(media-col, cover-back/media-col, cover-front/media-col, input-trays-col/media-col, insert-sheet/media-col, "
     "page-overrides/media-col)",
     "(special_pages_trays_media_col)"},
    {"(media-col, insert-sheet/media-col, page-overrides/media-col)", "(job_insert_exception_media_col)"},
};

const wchar_t kRegistrySubKey[] = L"Software\\Orvane";
const wchar_t kRegistryValueName[] = L"XmlConstraintDontThrowParseException";

/// How the debug origin of a removal names the statement that would have added the rule. The debug output of
/// removals shows these texts and line numbers as they stand.
constexpr const wchar_t* kRemovalPlace = L"XmlConstraintParser::CreateConstraintFromInterAttributeRelationshipNode";
constexpr const wchar_t* kRemovalIntegrator = L"m_roIConstraintsIntegrator";
constexpr std::uint32_t kRemovalLineOfDisable = 363;
constexpr std::uint32_t kRemovalLineOfTarget = 371;
constexpr const wchar_t* kRemovalArgumentsOfDisable =
    L"(*shpTriggerCondition, *shpDisableCondition, oConstraintOptions)";
constexpr const wchar_t* kRemovalArgumentsOfTarget = L"(*shpTriggerCondition, *shpTargetCondition, oConstraintOptions)";

/// The trigger of `always`: the page-description language is always there, and a printer without it counts as true.
Condition AlwaysTrue() {
    return Condition(ConstrainableFeature(FEAT_DRIVER_PDL), NOT_EQUAL_TO, VAL_UNSPECIFIED,
                     ConditionOptions(ConditionOptions::CONDITION_TRUE_IF_FEATURE_UNSUPPORTED));
}

/// One condition that holds when all the parts hold, the parts in their order. A complex condition takes in the
/// children of a complex part, so the halves are joined, not the parts one by one: a document with very many `if`
/// elements costs n log n, not n squared.
Condition JoinAll(std::span<const Condition> parts) {
    if (parts.size() == 1) {
        return parts.front();
    }
    const std::size_t half = parts.size() / 2;
    return Condition(JoinAll(parts.first(half)), JoinAll(parts.subspan(half)), ComplexConditionOptions());
}

/// Starts a relationship's description afresh with its type, a blank, its id and ": ".
void StartDescription(std::string& description, std::string_view type, std::string_view id) {
    description.clear();
    description += type;
    description += ' ';
    description += id;
    description += ": ";
}

/// A condition on no particular feature has no dictionary entry, and its rule could never be set up.
void RequireNamedFeatures(const ConditionBuilder& builder) {
    const bool relatesFeatures = builder.m_valueSyntax == SemtraSyntax::ESEMTRA_COLLECTION;
    if (builder.m_feature.GetFeatureEnum() == FEAT_ANY ||
        (relatesFeatures && builder.m_otherFeature.GetFeatureEnum() == FEAT_ANY)) {
        Fail("Error parsing constraint file:  condition element without an <attribute> element.");
    }
}

/// What follows a build: a condition that was built must name its features, and a `then` merges the states it asks
/// for.
void FinishBuild(bool built, const ConditionBuilder& builder, ConstraintMkIIOptions& options, bool isThen) {
    if (built) {
        RequireNamedFeatures(builder);
    }
    if (isThen) {
        builder.ApplyUiStates(options);
    }
}

/// Builds the condition that the builder was given and finishes the build.
void BuildFromBuilder(Condition& condition, ConditionBuilder& builder, ConstraintMkIIOptions& options, bool isThen) {
    condition = builder.Build();
    FinishBuild(!condition.IsEmpty(), builder, options, isThen);
}

/// The lines of a document as the source-text scan reads them. White space is ASCII, and no ASCII byte stands inside
/// the encoding of another character, so the lines are cut from the UTF-8 text as it is written.
class SourceTextScan {
public:
    struct Line {
        /// Without its line feed and its trailing white space.
        std::string_view text;
        /// Whether white space was cut from its end.
        bool trimmed;
    };

    explicit SourceTextScan(std::string_view text) noexcept : m_next(text.data()), m_end(text.data() + text.size()) {}

    /// False at the end or at a blank line.
    bool NextLine(Line& line) noexcept {
        if (m_next == m_end) {
            return false;
        }
        const char* const start = m_next;
        const auto* const feed =
            static_cast<const char*>(std::memchr(start, '\n', static_cast<std::size_t>(m_end - start)));
        const char* const whole = feed == nullptr ? m_end : feed;
        m_next = feed == nullptr ? m_end : feed + 1;
        const char* end = whole;
        while (end != start && origin_packing::IsLineEndSpace(end[-1])) {
            --end;
        }
        line.text = {start, static_cast<std::size_t>(end - start)};
        line.trimmed = end != whole;
        return end != start;
    }

    /// What follows the last line.
    std::string_view Rest() const noexcept { return {m_next, static_cast<std::size_t>(m_end - m_next)}; }
    /// The lines from the next up to the one that holds `at`, a place in `Rest()`, without its line feed.
    std::string_view LinesThrough(const char* at) const noexcept {
        const auto* const feed = static_cast<const char*>(std::memchr(at, '\n', static_cast<std::size_t>(m_end - at)));
        return {m_next, static_cast<std::size_t>((feed == nullptr ? m_end : feed) - m_next)};
    }
    /// Goes on after `lines`, as `LinesThrough` gave them, as if each had been taken.
    void Skip(std::string_view lines) noexcept {
        m_next = lines.data() + lines.size();
        if (m_next != m_end) {
            ++m_next;
        }
    }

private:
    const char* m_next;
    const char* m_end;
};

/// Packs the lines after a relationship's opening line, through the one that holds `closing`, in one go after
/// `packed` in `store`, and goes on after them; returns where they end. The lines up to the closing are nearly always
/// none of them blank nor ending in white space. Else, and when the text holds no closing, it returns null and the
/// scan stays where it was, for the lines to be packed one by one over what was written; `packed` is then where the
/// text so far ends, which the room reserved for the lines may have moved.
const char* PackThroughClosing(SourceTextScan& scan, const char* closing, std::string_view text,
                               ConstraintMkII::Origin::Store& store, char*& packed) {
    const char* const textEnd = text.data() + text.size();
    if (closing == textEnd) {
        return nullptr;
    }
    const std::string_view lines = scan.LinesThrough(closing);
    packed = store.Reserve(packed, lines.size() + 1 + origin_packing::kPackLinesSlack);
    char* const end = origin_packing::PackLines(lines, textEnd, packed);
    if (end == nullptr) {
        return nullptr;
    }
    scan.Skip(lines);
    packed = end;
    return lines.data() + lines.size();
}

/// The lines of a relationship's text, each without the white space at its end, joined by line feeds. None of them
/// is blank, or the scan would have stopped before the relationship's end.
std::string JoinTrimmedLines(std::string_view text) {
    std::string joined;
    SourceTextScan scan(text);
    for (SourceTextScan::Line line; scan.NextLine(line);) {
        if (!joined.empty()) {
            joined.push_back('\n');
        }
        joined.append(line.text);
    }
    return joined;
}

}  // namespace

namespace xml_constraints {

std::wstring_view Widened(std::string_view utf8, std::wstring& room) {
    constexpr auto kLastAscii = static_cast<unsigned char>(0x7F);
    // The room only grows, so that widening a name of ASCII writes its characters and nothing else.
    if (room.size() < utf8.size()) {
        room.resize(utf8.size());
    }
    wchar_t* const wide = room.data();
    for (std::size_t index = 0; index < utf8.size(); ++index) {
        const auto character = static_cast<unsigned char>(utf8[index]);
        if (character > kLastAscii) {
            room = CXString(utf8).View();
            return room;
        }
        wide[index] = character;
    }
    return {wide, utf8.size()};
}

const FeatureDictionaryEntry& ReadFeatureName(const XmlCompactNode& attribute, std::string_view& name,
                                              FoundNames& names) {
    name = RequiredAttributeValue(
        attribute, "attribute-name"sv,
        "Error parsing constraint file:  <attribute> element missing 'attribute-name' attribute.");
    return names.Feature(name);
}

}  // namespace xml_constraints

XmlConstraintParser::XmlConstraintParser(IConstraintsIntegratorMkII& integrator,
                                         MediaSizeRangeConditionHandler& rangeHandler,
                                         MediaSizeTypeConditionHandler& typeHandler)
    : m_integrator(integrator),
      m_rangeHandler(rangeHandler),
      m_typeHandler(typeHandler),
      m_foundNames(std::make_unique<xml_constraints::FoundNames>()),
      m_builder(integrator, rangeHandler, typeHandler, &m_jobLevelFeatures) {}

XmlConstraintParser::XmlConstraintParser(XmlConstraintParser&& other) = default;

XmlConstraintParser::~XmlConstraintParser() = default;

bool XmlConstraintParser::ReadThrowOnUnknownContext() {
    RegistryKey key(RegistryKey::Hive::kLocalMachine);
    if (!key.OpenRegistryKey(kRegistrySubKey)) {
        return true;
    }
    return key.GetLongValue(kRegistryValueName, 0) == 0;
}

std::string_view XmlConstraintParser::GetSourceText(std::size_t position) const noexcept {
    return position < m_sourceTexts.size() ? m_sourceTexts[position] : std::string_view();
}

std::string_view XmlConstraintParser::GetPackedSourceText(std::size_t position) const noexcept {
    return position < m_packedSourceTexts.size() ? m_packedSourceTexts[position] : std::string_view();
}

bool XmlConstraintParser::ParseAndAddConstraints(const CPString& text) {
    try {
        const XmlCompactTree tree = OrvaneXmlParser::parseCompact(text);
        const XmlCompactNode* root = tree.GetRoot();
        if (root == nullptr) {
            // The parser takes a text that ends before its first element; as a document it is malformed.
            Raise<CPExceptionInvalidArgument>(
                {FailureCategory::kXmlConstraints, "The XML constraint text holds no element."});
        }
        CollectSourceTexts(text.View(), true);
        return WalkDomTreeAndAddConstraints(*root);
    } catch (const CPExceptionXMLConstraintVersionMismatch&) {
        throw;
    } catch (const CPExceptionXMLConstraintFileParseFailed&) {
        ReportCaughtFailure({FailureCategory::kXmlConstraints, "Error parsing XML Constraint file!"});
    } catch (const CPException&) {
        ReportCaughtFailure({FailureCategory::kXmlConstraints, "Exception thrown parsing XML constraints."});
    } catch (...) {
        ReportCaughtFailure({FailureCategory::kXmlConstraints, "Unknown error parsing XML constraints."});
    }
    return false;
}

void XmlConstraintParser::CollectRelationshipSourceTexts(const CPString& text) {
    CollectSourceTexts(m_collectedTexts.emplace_back(text.View()), false);
}

void XmlConstraintParser::CollectSourceTexts(std::string_view text, bool packs) {
    m_packsSourceTexts = packs;
    if (packs && !m_originStore) {
        m_originStore = MakeShared<ConstraintMkII::Origin::Store>();
    }
    SourceTextScan scan(text);
    // Nearly every relationship is written without white space at the ends of its lines: its text is then the very
    // bytes of the document from the start of its first line to the end of its closing line.
    const char* start = nullptr;
    bool asWritten = true;
    // The first closing after the opening line, found once for all the lines of the relationship: the first line that
    // reaches it holds it.
    const char* closing = nullptr;
    // Either way the packed text is its lines as the scan cuts them, joined by line feeds, packed straight into the
    // store, where it stays.
    char* packed = nullptr;
    const auto keepUpTo = [&](const char* end) {
        const std::string_view whole(start, static_cast<std::size_t>(end - start));
        m_sourceTexts.push_back(asWritten ? whole : m_trimmedSourceTexts.emplace_back(JoinTrimmedLines(whole)));
        if (packs) {
            try {
                m_packedSourceTexts.push_back(m_originStore->KeepUpTo(packed));
            } catch (...) {
                m_sourceTexts.pop_back();  // each text keeps its packed form at the same position
                throw;
            }
        }
        start = nullptr;
    };
    // Keeps the relationship at once when the lines up to its closing pack in one go.
    const auto open = [&](const SourceTextScan::Line& opening) {
        start = opening.text.data();
        asWritten = !opening.trimmed;
        closing = kRelationshipClosing.FirstIn(scan.Rest());
        if (!packs) {
            return;
        }
        packed = m_originStore->Reserve(m_originStore->NextText(), opening.text.size());
        packed = origin_packing::PackLine(opening.text, packed);
        if (const char* const end = PackThroughClosing(scan, closing, text, *m_originStore, packed)) {
            keepUpTo(end);
        }
    };
    for (SourceTextScan::Line line; scan.NextLine(line);) {
        if (start == nullptr) {
            if (OpensRelationship(line.text)) {
                open(line);
            }
            continue;
        }
        if (packs) {
            packed = m_originStore->Reserve(packed, line.text.size() + 1);
            *packed++ = '\n';
            packed = origin_packing::PackLine(line.text, packed);
        }
        if (closing < line.text.data() + line.text.size()) {
            keepUpTo(line.text.data() + line.text.size());
        } else {
            asWritten = asWritten && !line.trimmed;
        }
    }
}

bool XmlConstraintParser::WalkDomTreeAndAddConstraints(const XmlDomNode& root) {
    const XmlCompactTree tree = XmlCompactTree::Of(root);
    return WalkDomTreeAndAddConstraints(*tree.GetRoot());
}

bool XmlConstraintParser::WalkDomTreeAndAddConstraints(const XmlCompactNode& root) {
    ForgetFoundNames();
    const CXString version =
        RequiredAttribute(root, "version"sv, "Error parsing constraint file:  missing 'version' attribute.");
    const CXString expected = InternalOrvaneCP::formatToCXString("%d.%d", kMajorVersion, kMinorVersion);
    if (version != expected) {
        Raise<CPExceptionXMLConstraintVersionMismatch>(
            {FailureCategory::kXmlConstraints,
             "XML constraint file/version mismatch.  XML constraint file is version %s but parser is version %s.  "
             "XML constraints will not be processed."},
            version, expected);
    }
    bool added = false;
    std::size_t position = 0;
    for (const XmlCompactNode& child : root.GetChildren()) {
        try {
            if (IsNamed(child, kRelationship)) {
                // The position counts every relationship, also one that fails, as the source-text scan does.
                const std::size_t own = position++;
                const bool remove = child.GetAttribute("remove-constraint"sv).has_value();
                const std::string_view type =
                    RequiredAttributeValue(child, "relationship-type"sv,
                                           "Error parsing constraint file:  <inter-attribute-relationship> element "
                                           "missing 'relationship-type' attribute.");
                const std::string_view id = child.GetAttribute("id"sv).value_or(std::string_view());
                added = AddRelationship(child, type, id, own, remove) || added;
            } else if (!child.IsElement()) {
                continue;
            } else {
                Fail("Error parsing constraint file:  Expecting <inter-attribute-relationship> element.");
            }
        } catch (const CPExceptionXMLConstraintFileParseFailed&) {
            ReportCaughtFailure(
                {FailureCategory::kXmlConstraints, "Error parsing XML Constraint!! Skipping the constraint."});
        }
    }
    return added;
}

bool XmlConstraintParser::CreateConstraintFromInterAttributeRelationshipNode(const XmlDomNode& node,
                                                                             const CXString& type, const CXString& id,
                                                                             std::size_t sourceTextPosition,
                                                                             bool remove) {
    ForgetFoundNames();
    const XmlCompactTree tree = XmlCompactTree::Of(node);
    return AddRelationship(*tree.GetRoot(), type.ToUtf8(), id.ToUtf8(), sourceTextPosition, remove);
}

bool XmlConstraintParser::AddRelationship(const XmlCompactNode& node, std::string_view type, std::string_view id,
                                          std::size_t sourceTextPosition, bool remove) {
    std::vector<Condition>& triggerParts = m_triggerParts;
    triggerParts.clear();
    Condition target;
    OrvSharedPtr<IConditionMkII> disable;
    ConstraintMkIIOptions options;
    std::string& description = m_description;
    StartDescription(description, type, id);
    const bool isUiStateRestriction = type == kUiStateRestriction;

    for (const XmlCompactNode& child : node.GetChildren()) {
        if (xml_constraints::IsLayout(child)) {
            continue;
        }
        if (IsNamed(child, kIf)) {
            // A condition only appends to the description, which a failure throws away with the relationship.
            Condition condition;
            description += "If { ";
            AppendCondition(condition, child, options, false, description);
            if (!condition.IsEmpty()) {
                triggerParts.push_back(std::move(condition));
            }
            description += " } ";
        } else if (IsNamed(child, kAlways)) {
            triggerParts.push_back(AlwaysTrue());
            description += "Always {} ";
        } else if (IsNamed(child, kThen)) {
            if (isUiStateRestriction) {
                MakeDisableCondition(disable, child, options);
            } else {
                description += "Then { ";
                AppendCondition(target, child, options, true, description);
                description += " } ";
            }
        } else if (IsNamed(child, kRelationshipOptions)) {
            ReadConstraintOptions(child, options);
        } else if (std::ranges::find(kIgnoredChildren, child.GetName()) == std::end(kIgnoredChildren)) {
            Fail("Error parsing constraint file:  unrecognized child element of <inter-attribute-relationship>: %s",
                 child.GetName());
        }
    }
    // The type comes last, so that a preference or a synchronisation disables nothing whatever the states ask.
    for (const RelationshipType& known : kRelationshipTypes) {
        if (type == known.keyword) {
            options = options | ConstraintMkIIOptions(known.type);
        }
    }
    if (triggerParts.empty() || (!disable && target.IsEmpty())) {
        Fail("Error parsing constraint file:  <inter-attribute-relationship> element without a trigger or a target.");
    }

    const Condition second = disable ? Condition(*disable) : target;
    const auto definition = MakeShared<ConstraintMkIIDefinition>(JoinAll(triggerParts), second, options);
    const std::string_view sourceText = GetSourceText(sourceTextPosition);
    if (!remove) {
        // The definition keeps both texts for its whole life: when packed, in the store that it shares with every
        // definition this reader reads, else in one block of its own no larger than they are.
        if (m_packsSourceTexts) {
            definition->SetDebugOrigin(ConstraintMkII::Origin::Store::Add(m_originStore, {}, description,
                                                                          GetPackedSourceText(sourceTextPosition)));
        } else {
            definition->SetDebugOriginStringsInUtf8(description, sourceText);
        }
        definition->SetIsXmlConstraint();
        m_integrator.AddConstraintDefinition(definition);
        return true;
    }
    definition->SetDebugOriginStrings(
        kRemovalPlace, disable ? kRemovalLineOfDisable : kRemovalLineOfTarget, kRemovalIntegrator,
        disable ? kRemovalArgumentsOfDisable : kRemovalArgumentsOfTarget, CXString(sourceText));
    m_integrator.AddConstraintRemovalDefinition(definition);
    return false;
}

void XmlConstraintParser::CreateConditionFromConditionNode(OrvSharedPtr<Condition>& condition, const XmlDomNode& node,
                                                           ConstraintMkIIOptions& options, bool isThen,
                                                           CXString& description) {
    ConditionBuilder& builder = FreshBuilder();
    description += PopulateConditionBuilder(node, builder);
    // The pointer is emptied before the build, and holds what was built before the check of its features.
    builder.BuildCondition(condition);
    FinishBuild(condition != nullptr, builder, options, isThen);
}

void XmlConstraintParser::ForgetFoundNames() {
    // A reader that was moved from has none, and reads on as a new one.
    if (m_foundNames == nullptr) {
        m_foundNames = std::make_unique<xml_constraints::FoundNames>();
    } else {
        m_foundNames->Forget();
    }
}

ConditionBuilder& XmlConstraintParser::FreshBuilder() {
    m_builder.Reset();
    // A reader made by a move took the builder with the features of the one it was made from.
    m_builder.m_sharedFeatures = &m_jobLevelFeatures;
    return m_builder;
}

void XmlConstraintParser::AppendCondition(Condition& condition, const XmlCompactNode& node,
                                          ConstraintMkIIOptions& options, bool isThen, std::string& description) {
    ConditionBuilder& builder = FreshBuilder();
    AppendConditionData(node, builder, description);
    BuildFromBuilder(condition, builder, options, isThen);
}

void XmlConstraintParser::CreateDisableConditionFromConditionNode(OrvSharedPtr<IConditionMkII>& condition,
                                                                  const XmlDomNode& node,
                                                                  ConstraintMkIIOptions& options) {
    ForgetFoundNames();
    const XmlCompactTree tree = XmlCompactTree::Of(node);
    MakeDisableCondition(condition, *tree.GetRoot(), options);
}

void XmlConstraintParser::MakeDisableCondition(OrvSharedPtr<IConditionMkII>& condition, const XmlCompactNode& node,
                                               ConstraintMkIIOptions& options) {
    ConditionBuilder& builder = FreshBuilder();
    // A restriction of states describes only its trigger.
    std::string unused;
    AppendConditionData(node, builder, unused);
    RequireNamedFeatures(builder);
    condition =
        MakeShared<DisableCondition>(builder.MakeSubject(builder.m_feature, builder.m_contexts), SET_INCLUDE, ValSet());
    builder.ApplyUiStates(options);
}

CXString XmlConstraintParser::PopulateConditionBuilder(const XmlDomNode& node, ConditionBuilder& builder) {
    return ReadFromCopy(node, builder, &XmlConstraintParser::AppendConditionData);
}

CXString XmlConstraintParser::ReadFromCopy(const XmlDomNode& node, ConditionBuilder& builder, AppendReader append) {
    // The caller's builder may be built after the call, when the entries found in it may be gone.
    const ScopeExit forgetFoundEntry([&builder] { builder.m_featureEntry = nullptr; });
    ForgetFoundNames();
    const XmlCompactTree tree = XmlCompactTree::Of(node);
    std::string read;
    (this->*append)(*tree.GetRoot(), builder, read);
    return CXString(read);
}

void XmlConstraintParser::AppendConditionData(const XmlCompactNode& node, ConditionBuilder& builder,
                                              std::string& description) {
    const std::size_t start = description.size();
    for (const XmlCompactNode& child : node.GetChildren()) {
        if (xml_constraints::IsLayout(child)) {
            continue;
        }
        if (IsNamed(child, kAttribute)) {
            std::string_view name;
            const FeatureDictionaryEntry& entry = xml_constraints::ReadFeatureName(child, name, *m_foundNames);
            builder.m_feature = entry.GetFeatureEnum();
            builder.m_featureEntry = &entry;
            description.resize(start);
            description += name;
            const std::string contexts = ContextsOf(child, builder, false);
            if (!contexts.empty()) {
                description += ' ';
                description += contexts;
            }
        } else if (IsNamed(child, kOperation)) {
            if (const auto test = child.GetAttribute("test-value"sv)) {
                builder.SetOperation(xml_constraints::Widened(*test, m_wideKey));
                description += ' ';
                description += *test;
                description += ' ';
                AppendOperationData(child, builder, description);
            } else if (const auto uiTest = child.GetAttribute("test-ui-state"sv)) {
                ReadUiStates(child, *uiTest, builder);
            }
        } else if (IsNamed(child, kConditionOptions)) {
            ReadConditionOptions(child, builder);
        } else {
            Fail("Error parsing constraint file:  unrecognized child element: %s", child.GetName());
        }
    }
}

CXString XmlConstraintParser::ReadContexts(const XmlDomNode& attribute, ConditionBuilder& builder,
                                           bool forOtherFeature) {
    const XmlCompactTree tree = XmlCompactTree::Of(attribute);
    return CXString(ContextsOf(*tree.GetRoot(), builder, forOtherFeature));
}

std::string XmlConstraintParser::ContextsOf(const XmlCompactNode& attribute, ConditionBuilder& builder,
                                            bool forOtherFeature) {
    std::string description;
    std::vector<SettingIdentifier>& contexts = forOtherFeature ? builder.m_otherContexts : builder.m_contexts;
    for (const XmlCompactNode& child : attribute.GetChildren()) {
        if (!IsNamed(child, kContext)) {
            continue;
        }
        std::string joined;
        const std::string_view written = child.GetTextView(joined);
        const CXString text(written);
        SettingIdentifier context;
        if (!AttributeStringConverter::CreateFeatureIdWithContextFromAttributeString(text, context)) {
            if (m_failsOnUnknownContext) {
                Fail("Error parsing constraint file: unknown context: %s", text);
            }
            continue;
        }
        contexts.push_back(std::move(context));
        description += description.empty() ? "(" : ", ";
        description += written;
    }
    if (description.empty()) {
        return {};
    }
    description += ')';
    for (const ShortContexts& known : kShortContexts) {
        if (description == known.contexts) {
            return std::string(known.name);
        }
    }
    return description;
}

}  // namespace orvane
