#pragma once

#include <cstddef>
#include <deque>
#include <string>
#include <string_view>
#include <vector>

#include "orvane/ConstraintEngine/Conditions/Condition.h"
#include "orvane/ConstraintEngine/Conditions/IConditionMkII.h"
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
class XmlDomNode;

/// One import of an XML constraint document, made on the stack by `XmlConstraintServices`.
///
/// It reads the registry switch that decides whether an unknown context fails its relationship, parses the text,
/// collects the literal text of every relationship for debug output (one scan of the text, not one per
/// relationship), and walks the document. A relationship without a trigger or a target, an `if` or `then` without an
/// attribute, or any other fault in a relationship is reported with "Skipping the constraint." and the walk goes on.
class ORVANE_API XmlConstraintParser {
public:
    /// The version the parser reads.
    static constexpr int kMajorVersion = 1;
    static constexpr int kMinorVersion = 0;

    XmlConstraintParser(IConstraintsIntegratorMkII& integrator, MediaSizeRangeConditionHandler& rangeHandler,
                        MediaSizeTypeConditionHandler& typeHandler);

    /// Reads the registry switch: true unless the value is present and not 0.
    static bool ReadThrowOnUnknownContext();
    void SetThrowOnUnknownContext(bool fails) noexcept { m_failsOnUnknownContext = fails; }

    bool ParseAndAddConstraints(const CPString& text);
    void CollectRelationshipSourceTexts(const CPString& text);
    bool WalkDomTreeAndAddConstraints(const XmlDomNode& root);
    /// True when a definition was added; false for a removal definition.
    bool CreateConstraintFromInterAttributeRelationshipNode(const XmlDomNode& node, std::wstring_view type,
                                                            std::wstring_view id, std::size_t sourceTextPosition,
                                                            bool remove);
    // The readers below append what they read to a description in UTF-8, which a failure throws away with its
    // relationship.
    void CreateConditionFromConditionNode(OrvSharedPtr<Condition>& condition, const XmlDomNode& node,
                                          ConstraintMkIIOptions& options, bool isThen, std::string& description);
    void CreateDisableConditionFromConditionNode(OrvSharedPtr<IConditionMkII>& condition, const XmlDomNode& node,
                                                 ConstraintMkIIOptions& options);
    /// Each `attribute` element starts the condition's description afresh.
    void PopulateConditionBuilder(const XmlDomNode& node, ConditionBuilder& builder, std::string& description);
    CXString ReadContexts(const XmlDomNode& attribute, ConditionBuilder& builder, bool forOtherFeature);
    void ReadOperationData(const XmlDomNode& operation, ConditionBuilder& builder, std::string& description);
    void ReadStateOperationData(const XmlDomNode& operation, std::wstring_view testUiState, ConditionBuilder& builder);
    void ReadValueData(const XmlDomNode& value, ConditionBuilder& builder, std::string& description);
    void ReadAttributeValueData(const XmlDomNode& attribute, ConditionBuilder& builder, std::string& description);
    void ReadConditionOptions(const XmlDomNode& options, ConditionBuilder& builder);
    void ReadConstraintOptions(const XmlDomNode& options, ConstraintMkIIOptions& constraintOptions);

    /// The collected text of the relationship at that position, in UTF-8; empty past the end. It refers to the text
    /// that was scanned, and is read while that text lives.
    std::string_view GetSourceText(std::size_t position) const noexcept;

private:
    IConstraintsIntegratorMkII& m_integrator;
    MediaSizeRangeConditionHandler& m_rangeHandler;
    MediaSizeTypeConditionHandler& m_typeHandler;
    std::vector<std::string_view> m_sourceTexts;
    /// The texts of the relationships whose lines lost white space at their ends, which the document does not hold as
    /// they are collected. A deque, so that the views of `m_sourceTexts` into its texts stay valid as it grows.
    std::deque<std::string> m_trimmedSourceTexts;
    JobLevelFeatures m_jobLevelFeatures;
    /// The parts of the trigger of the relationship at hand, kept from one relationship to the next so that their
    /// room is allocated once.
    std::vector<Condition> m_triggerParts;
    /// The description of the relationship at hand, written in room kept likewise.
    std::string m_description;
    bool m_failsOnUnknownContext = true;
};

}  // namespace orvane
