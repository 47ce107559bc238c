#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include "orvane/Platform/CXString.h"
#include "orvane/Platform/Export.h"
#include "orvane/Platform/Xml/XmlDomDocument.h"
#include "orvane/Platform/Xml/XmlDomNode.h"

namespace orvane {

/// A document being written, with the white space that makes it legible and the group elements under which some
/// documents place their top-level settings.
///
/// The writer opens a level for the members of every list, range and resolution and closes it afterwards; before
/// each child it asks for a line break and the current indentation. Without legibility nothing is ever added, while
/// levels and groups are still counted, so the same walk serves both forms.
///
/// Groups are made on first request and kept by name. The first one opens the level at which every group's
/// members are written; closing the document level ends each group on a line of its own and shifts the content of a
/// group nested in another (level 2) right by the extra units. Only the writer's own layout nodes are shifted: a
/// value that holds line breaks or tabs is never changed.
///
/// A document lives for one export.
class ORVANE_API OrvaneDomDocument {
public:
    OrvaneDomDocument(std::unique_ptr<XmlDomDocument> document, CXString indentUnit, bool enhanceLegibility);
    OrvaneDomDocument(const OrvaneDomDocument&) = delete;
    OrvaneDomDocument& operator=(const OrvaneDomDocument&) = delete;
    virtual ~OrvaneDomDocument();

    XmlDomDocument& GetDocument() noexcept { return *m_document; }
    const XmlDomDocument& GetDocument() const noexcept { return *m_document; }
    const CXString& GetIndentUnit() const noexcept { return m_indentUnit; }
    bool EnhancesLegibility() const noexcept { return m_enhanceLegibility; }
    const CXString& GetCurrentIndentation() const noexcept { return m_indentation; }
    int GetDepth() const noexcept { return m_depth; }

    // Levels.

    void OpenLevel();
    /// Records that the innermost level has children, so that its closing tag gets a line of its own.
    void MarkLevel() noexcept;
    /// A line break and the indentation, as a layout node at the end of `parent`; nothing without legibility.
    void AppendLineBreakAndIndent(XmlDomElement& parent, const CXString& indentation);
    void AppendLineBreakAndIndent(XmlDomElement& parent) { AppendLineBreakAndIndent(parent, m_indentation); }
    /// Ends the innermost level of `element`. With `fFinishDocumentLevel` the level counts as having children, and
    /// every group element is closed first.
    void CloseLevel(XmlDomElement& element, bool fFinishDocumentLevel);

    // Groups.

    /// The group of that name, appended to `parent` on first request at `level` (1 below the root, 2 inside another
    /// group); later requests ignore `parent` and `level`.
    XmlDomElement& GetOrCreateGroupElement(XmlDomElement& parent, const CXString& name, unsigned level);
    /// Makes `element` (of this document, without a parent) the one that a group of that name will be.
    void PrepareGroupElement(const CXString& name, XmlDomElement& element);
    /// The prepared element of that name, no longer prepared, or a new bare element.
    XmlDomElement& TakePreparedElementOrCreate(const CXString& name);
    /// Shifts the layout inside a group of level 2 or more by level minus one units; nothing without legibility.
    void ReindentGroupContent(XmlDomElement& group, unsigned level);
    /// Appends the indent unit `count` times to every layout node below `node`. Texts are left alone.
    void ShiftIndentation(XmlDomNode& node, unsigned count);

private:
    struct Group {
        XmlDomElement* element;
        unsigned level;
    };
    /// One per open level, innermost last.
    enum class LevelFlag : std::uint8_t { kEmpty, kHasChildren };

    void CloseGroups();

    std::unique_ptr<XmlDomDocument> m_document;
    CXString m_indentUnit;
    bool m_enhanceLegibility;
    int m_depth = 0;
    std::vector<LevelFlag> m_levels;
    CXString m_indentation;
    CXString m_groupIndentation;
    /// Ordered by name: groups close in that order.
    std::map<CXString, Group> m_groups;
    std::map<CXString, XmlDomElement*> m_prepared;
};

}  // namespace orvane
