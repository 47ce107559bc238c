// The tracked paths: the setting paths the engine numbers first, so that their features outrank every other.

#include <exception>
#include <string_view>
#include <vector>

#include "Services/TrackedFeaturePaths.h"
#include "orvane/ConstraintEngine/Rules/ConstraintEngineMkII.h"
#include "orvane/Dictionaries/FeatureDictionary.h"
#include "orvane/Platform/Xml/OrvaneXmlParser.h"
#include "orvane/Services/ConstraintEngineMkIIHost.h"

namespace orvane {
namespace {

constexpr wchar_t kKeywordSeparator = L'/';
constexpr std::wstring_view kBlanks = L" \t\r\n";

/// Replaces the vector's contents by the keywords of a row, without the blanks around them; empty parts are passed
/// over.
void SplitRow(std::wstring_view row, std::vector<std::wstring_view>& keywords) {
    keywords.clear();
    while (!row.empty()) {
        const std::size_t end = std::min(row.find(kKeywordSeparator), row.size());
        std::wstring_view keyword = row.substr(0, end);
        row.remove_prefix(std::min(end + 1, row.size()));
        keyword.remove_prefix(std::min(keyword.find_first_not_of(kBlanks), keyword.size()));
        keyword.remove_suffix(keyword.size() - (keyword.find_last_not_of(kBlanks) + 1));
        if (!keyword.empty()) {
            keywords.push_back(keyword);
        }
    }
}

/// The text a child of the list holds: an element's own text, a text node's characters, nothing for a comment.
std::wstring_view GetRowText(const XmlDomNode& node, CXString& elementText) {
    if (node.IsElement()) {
        elementText = node.GetTextValue();
        return elementText.View();
    }
    return node.GetKind() == XmlDomNode::Kind::kComment ? std::wstring_view() : node.GetValue();
}

}  // namespace

void ConstraintEngineMkIIHost::AddTrackedPath(std::span<const std::wstring_view> keywords) {
    const FeatureDictionary& dictionary = FeatureId::GetFeatureDictionaryInstance();
    SettingIdentifier path;
    tagFeatureEnum feature = FEAT_JOB;
    for (const std::wstring_view keyword : keywords) {
        const FeatureDictionaryEntry* entry = dictionary.GetFeatureNameIndex().Find(keyword);
        if (entry == nullptr) {
            return;
        }
        feature = entry->GetFeatureEnum();
        path.PushFeature(feature);
    }
    if (keywords.size() == 1 && !dictionary.GetFeatureEnumIndex().Contains(feature)) {
        return;
    }
    m_trackedPaths.push_back(std::move(path));
}

void ConstraintEngineMkIIHost::AddTrackedFeatures(const CPString& xml) {
    // A list that cannot be read adds what came before the fault, and nobody is told: the built-in order still holds
    // for every path that the list does not name.
    try {
        const std::unique_ptr<XmlDomDocument> document = OrvaneXmlParser::parse(xml);
        const XmlDomElement* list = document != nullptr ? document->GetRootElement() : nullptr;
        if (list == nullptr) {
            return;
        }
        const CXString trigger = FeatureId(FEAT_XML_CONFIG_TRIGGER).GetAsSemtraString();
        CXString elementText;
        std::vector<std::wstring_view> keywords;
        const auto children = list->GetChildren();
        const std::wstring_view first =
            children.begin() != children.end() ? GetRowText(*children.begin(), elementText) : std::wstring_view();
        if (first != trigger.View()) {
            const std::wstring_view row[] = {trigger.View()};
            AddTrackedPath(row);
        }
        for (const XmlDomNode& child : children) {
            SplitRow(GetRowText(child, elementText), keywords);
            if (!keywords.empty()) {
                AddTrackedPath(keywords);
            }
        }
    } catch (const std::exception&) {
    }
}

void ConstraintEngineMkIIHost::InitializeTrackedFeatures(ConstraintEngineMkII& engine) {
    if (m_trackedPaths.empty()) {
        std::vector<std::wstring_view> keywords;
        for (const std::wstring_view row : GetBuiltInTrackedFeaturePaths()) {
            SplitRow(row, keywords);
            AddTrackedPath(keywords);
        }
    }
    for (const SettingIdentifier& path : m_trackedPaths) {
        engine.RegisterSettingIdentifier(path);
    }
}

}  // namespace orvane
