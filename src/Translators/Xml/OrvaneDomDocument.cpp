#include "orvane/Translators/Xml/OrvaneDomDocument.h"

#include <algorithm>
#include <string>
#include <utility>

namespace orvane {
namespace {

constexpr std::wstring_view kLineBreak = L"\r\n";
/// A group of level 1 stands in the root, where the writer indents its content already; one nested in another group
/// is written as if it stood there, so its content is shifted.
constexpr unsigned kFirstNestedGroupLevel = 2;

/// The unit repeated `count` times.
std::wstring Repeated(const CXString& unit, unsigned count) {
    std::wstring text;
    for (unsigned i = 0; i < count; ++i) {
        text += unit.View();
    }
    return text;
}

}  // namespace

OrvaneDomDocument::OrvaneDomDocument(std::unique_ptr<XmlDomDocument> document, CXString indentUnit,
                                     bool enhanceLegibility)
    : m_document(std::move(document)), m_indentUnit(std::move(indentUnit)), m_enhanceLegibility(enhanceLegibility) {}

OrvaneDomDocument::~OrvaneDomDocument() = default;

void OrvaneDomDocument::OpenLevel() {
    ++m_depth;
    m_indentation = CXString(std::wstring(m_indentation.View()).append(m_indentUnit.View()));
    m_levels.push_back(LevelFlag::kEmpty);
}

void OrvaneDomDocument::MarkLevel() noexcept {
    if (!m_levels.empty()) {
        m_levels.back() = LevelFlag::kHasChildren;
    }
}

void OrvaneDomDocument::AppendLineBreakAndIndent(XmlDomElement& parent, const CXString& indentation) {
    if (m_enhanceLegibility) {
        parent.AppendLayout(std::wstring(kLineBreak).append(indentation.View()));
    }
}

void OrvaneDomDocument::CloseLevel(XmlDomElement& element, bool fFinishDocumentLevel) {
    if (fFinishDocumentLevel) {
        // Marked before the groups close: the innermost level is the one that the first group in name order ends, so
        // that group too stands on lines of its own when nothing more was written into the groups.
        MarkLevel();
        CloseGroups();
    }
    if (m_depth == 0) {
        return;
    }
    const LevelFlag closed = m_levels.back();
    m_levels.pop_back();
    --m_depth;
    const std::wstring_view shortened = m_indentation.View();
    m_indentation =
        CXString(shortened.substr(0, shortened.size() - std::min(shortened.size(), m_indentUnit.View().size())));
    if (closed == LevelFlag::kHasChildren) {
        AppendLineBreakAndIndent(element);
    }
}

/// The first group in name order ends the level that the first group made; every other one only gets its closing
/// line. A nested group's content then moves right by the units it lies deeper.
void OrvaneDomDocument::CloseGroups() {
    bool first = true;
    for (auto& [name, group] : m_groups) {
        if (first) {
            CloseLevel(*group.element, false);
            first = false;
        } else {
            AppendLineBreakAndIndent(*group.element);
        }
        ReindentGroupContent(*group.element, group.level);
    }
}

XmlDomElement& OrvaneDomDocument::GetOrCreateGroupElement(XmlDomElement& parent, const CXString& name, unsigned level) {
    if (const auto found = m_groups.find(name); found != m_groups.end()) {
        return *found->second.element;
    }
    const bool isFirst = m_groups.empty();
    if (isFirst) {
        MarkLevel();
        AppendLineBreakAndIndent(parent);
        m_groupIndentation = m_indentation;
    } else {
        const unsigned deeper = level > 0 ? level - 1 : 0;
        AppendLineBreakAndIndent(
            parent, CXString(std::wstring(m_groupIndentation.View()).append(Repeated(m_indentUnit, deeper))));
    }
    XmlDomElement& group = parent.AppendChild(TakePreparedElementOrCreate(name));
    m_groups.emplace(name, Group{&group, level});
    if (isFirst) {
        OpenLevel();
    }
    return group;
}

void OrvaneDomDocument::PrepareGroupElement(const CXString& name, XmlDomElement& element) {
    m_prepared.insert_or_assign(name, &element);
}

XmlDomElement& OrvaneDomDocument::TakePreparedElementOrCreate(const CXString& name) {
    if (const auto found = m_prepared.find(name); found != m_prepared.end()) {
        XmlDomElement& prepared = *found->second;
        m_prepared.erase(found);
        return prepared;
    }
    return m_document->CreateElement(name.View());
}

void OrvaneDomDocument::ReindentGroupContent(XmlDomElement& group, unsigned level) {
    if (m_enhanceLegibility && level >= kFirstNestedGroupLevel) {
        ShiftIndentation(group, level - 1);
    }
}

void OrvaneDomDocument::ShiftIndentation(XmlDomNode& node, unsigned count) {
    node.IndentLayout(Repeated(m_indentUnit, count));
}

}  // namespace orvane
