#pragma once

#include <cstddef>
#include <deque>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "orvane/ConstraintEngine/Conditions/Condition.h"
#include "orvane/ConstraintEngine/Conditions/IConditionMkII.h"
#include "orvane/ConstraintEngine/Rules/ConstraintMkII.h"
#include "orvane/ConstraintEngine/Rules/ConstraintMkIIOptions.h"
#include "orvane/ConstraintEngine/Xml/ConditionBuilder.h"
#include "orvane/Platform/CPString.h"
#include "orvane/Platform/CXString.h"
#include "orvane/Platform/Export.h"
#include "orvane/Support/OrvSharedPtr.h"

namespace orvane {

class IConstraintsIntegratorMkII;
class MediaSizeRangeConditionHandler;
class MediaSizeTypeConditionHandler;
class XmlCompactNode;
class XmlDomNode;

namespace xml_constraints {
class FoundNames;
}

/// One import of an XML constraint document, made on the stack by `XmlConstraintServices`.
///
/// It reads the registry switch that decides whether an unknown context fails its relationship, parses the text into
/// a compact tree, collects the literal text of every relationship for debug output (one scan of the text, not one
/// per relationship), and walks the tree. The readers that take a wide node read a compact copy of it, and give what
/// the walk gives. A relationship without a trigger or a target, an `if` or `then` without an
/// attribute, or any other fault in a relationship is reported with "Skipping the constraint." and the walk goes on.
class ORVANE_API XmlConstraintParser {
public:
    /// The version the parser reads.
    static constexpr int kMajorVersion = 1;
    static constexpr int kMinorVersion = 0;

    XmlConstraintParser(IConstraintsIntegratorMkII& integrator, MediaSizeRangeConditionHandler& rangeHandler,
                        MediaSizeTypeConditionHandler& typeHandler);
    /// The reader made by a move reads with the features it took; the one it was made from reads on as a new one.
    XmlConstraintParser(XmlConstraintParser&& other);
    XmlConstraintParser(const XmlConstraintParser&) = delete;
    XmlConstraintParser& operator=(const XmlConstraintParser&) = delete;
    XmlConstraintParser& operator=(XmlConstraintParser&&) = delete;
    ~XmlConstraintParser();

    /// Reads the registry switch: true unless the value is present and not 0.
    static bool ReadThrowOnUnknownContext();
    void SetThrowOnUnknownContext(bool fails) noexcept { m_failsOnUnknownContext = fails; }

    bool ParseAndAddConstraints(const CPString& text);
    void CollectRelationshipSourceTexts(const CPString& text);
    bool WalkDomTreeAndAddConstraints(const XmlDomNode& root);
    /// True when a definition was added; false for a removal definition.
    bool CreateConstraintFromInterAttributeRelationshipNode(const XmlDomNode& node, const CXString& type,
                                                            const CXString& id, std::size_t sourceTextPosition,
                                                            bool remove);
    /// Appends the condition's description to `description`.
    void CreateConditionFromConditionNode(OrvSharedPtr<Condition>& condition, const XmlDomNode& node,
                                          ConstraintMkIIOptions& options, bool isThen, CXString& description);
    void CreateDisableConditionFromConditionNode(OrvSharedPtr<IConditionMkII>& condition, const XmlDomNode& node,
                                                 ConstraintMkIIOptions& options);
    /// The condition's description; each `attribute` element starts it afresh.
    CXString PopulateConditionBuilder(const XmlDomNode& node, ConditionBuilder& builder);
    CXString ReadContexts(const XmlDomNode& attribute, ConditionBuilder& builder, bool forOtherFeature);
    /// The operands' description: "(v1, v2)", or empty without operands.
    CXString ReadOperationData(const XmlDomNode& operation, ConditionBuilder& builder);
    void ReadStateOperationData(const XmlDomNode& operation, const CXString& testUiState, ConditionBuilder& builder);
    CXString ReadValueData(const XmlDomNode& value, ConditionBuilder& builder);
    /// The other feature's name.
    CXString ReadAttributeValueData(const XmlDomNode& attribute, ConditionBuilder& builder);
    void ReadConditionOptions(const XmlDomNode& options, ConditionBuilder& builder);
    void ReadConstraintOptions(const XmlDomNode& options, ConstraintMkIIOptions& constraintOptions);

    /// The collected text of the relationship at that position, in UTF-8; empty past the end. It refers to the text
    /// that was scanned, and is read while that text lives.
    std::string_view GetSourceText(std::size_t position) const noexcept;

private:
    // The walk's own forms of the readers above, over the compact tree. They take the document's texts as UTF-8 views
    // and append what they read to a description in UTF-8, the form in which a definition keeps it; a failure throws
    // the description away with its relationship.
    /// Named as the walk of a wide tree, whose name the reports of skipped relationships give.
    bool WalkDomTreeAndAddConstraints(const XmlCompactNode& root);
    bool AddRelationship(const XmlCompactNode& node, std::string_view type, std::string_view id,
                         std::size_t sourceTextPosition, bool remove);
    void AppendCondition(Condition& condition, const XmlCompactNode& node, ConstraintMkIIOptions& options, bool isThen,
                         std::string& description);
    /// Starts a call that reads names with none found.
    void ForgetFoundNames();
    /// The builder, as made, sharing this reader's job-level features.
    ConditionBuilder& FreshBuilder();
    void MakeDisableCondition(OrvSharedPtr<IConditionMkII>& condition, const XmlCompactNode& node,
                              ConstraintMkIIOptions& options);
    /// Each `attribute` element starts afresh the part of the description that this condition appended.
    void AppendConditionData(const XmlCompactNode& node, ConditionBuilder& builder, std::string& description);
    /// The contexts' description, as `ReadContexts` gives it.
    std::string ContextsOf(const XmlCompactNode& attribute, ConditionBuilder& builder, bool forOtherFeature);
    void AppendOperationData(const XmlCompactNode& operation, ConditionBuilder& builder, std::string& description);
    void AppendValueData(const XmlCompactNode& value, ConditionBuilder& builder, std::string& description);
    void AppendAttributeValueData(const XmlCompactNode& attribute, ConditionBuilder& builder, std::string& description);
    using AppendReader = void (XmlConstraintParser::*)(const XmlCompactNode&, ConditionBuilder&, std::string&);
    /// What the reader appends from a compact copy of the node, as wide text: the wide forms of the readers.
    CXString ReadFromCopy(const XmlDomNode& node, ConditionBuilder& builder, AppendReader append);
    void ReadUiStates(const XmlCompactNode& operation, std::string_view testUiState, ConditionBuilder& builder);
    void ReadConditionOptions(const XmlCompactNode& options, ConditionBuilder& builder);
    void ReadConstraintOptions(const XmlCompactNode& options, ConstraintMkIIOptions& constraintOptions);
    /// With `packs`, the text is the document just parsed, whose texts a definition then keeps packed: a well-formed
    /// document holds none of the control characters that stand for blanks and words in a packed text. Any other
    /// text is kept as it is collected.
    void CollectSourceTexts(std::string_view text, bool packs);
    /// The collected text of the relationship at that position as a definition keeps it, packed; empty past the end.
    std::string_view GetPackedSourceText(std::size_t position) const noexcept;

    IConstraintsIntegratorMkII& m_integrator;
    MediaSizeRangeConditionHandler& m_rangeHandler;
    MediaSizeTypeConditionHandler& m_typeHandler;
    std::vector<std::string_view> m_sourceTexts;
    /// The texts of the relationships whose lines lost white space at their ends, which the document does not hold as
    /// they are collected. A deque, so that the views of `m_sourceTexts` into its texts stay valid as it grows.
    std::deque<std::string> m_trimmedSourceTexts;
    /// The texts handed to `CollectRelationshipSourceTexts`, which its views point into, so that a caller may hand a
    /// text that does not outlive the call. The document of an import outlives its walk and is not copied.
    std::deque<std::string> m_collectedTexts;
    /// The same texts packed as they are collected, so that no definition reads their lines again. They lie in the
    /// blocks of the store, which every definition read by this reader shares through its origin.
    std::vector<std::string_view> m_packedSourceTexts;
    OrvSharedPtr<ConstraintMkII::Origin::Store> m_originStore;
    /// Whether the texts last collected were packed.
    bool m_packsSourceTexts = false;
    JobLevelFeatures m_jobLevelFeatures;
    /// The parts of the trigger of the relationship at hand, kept from one relationship to the next so that their
    /// room is allocated once.
    std::vector<Condition> m_triggerParts;
    /// The description of the relationship at hand, written in room kept likewise.
    std::string m_description;
    /// A name of the document widened for a dictionary's look-up, in room kept likewise.
    std::wstring m_wideKey;
    /// The features and values found by their names as written, which the document repeats. Each call that reads
    /// names starts with none, so that none outlives the thread's dictionaries.
    std::unique_ptr<xml_constraints::FoundNames> m_foundNames;
    /// The builder of the condition at hand, made once and reset for each condition, so that the room of its texts and
    /// lists is allocated once.
    ConditionBuilder m_builder;
    bool m_failsOnUnknownContext = true;
};

}  // namespace orvane
