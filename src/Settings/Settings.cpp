// Making and copying instances, and finding the way through the tree.

#include "orvane/Settings/Settings.h"

#include <algorithm>

#include "Identifiers/DebugNames.h"
#include "Settings/PathStep.h"
#include "orvane/Settings/IListOfFeaturesNotifier.h"
#include "orvane/Settings/Import/SettingsImporter.h"
#include "orvane/Settings/ParentLists.h"
#include "orvane/Support/Failure.h"

namespace orvane {
namespace {

/// The collection that holds the leaf's own attribute: for a list setting, the attribute of the whole list.
const ListValue* FindLeafCollection(const ListValue& start, const SettingIdentifier& path, bool& containerUnspecified) {
    const ListValue* list = &start;
    for (const SettingPathElement& element : path.GetParents()) {
        const PathStep parent(element);
        list = ParentLists::FindLeafList(parent.GetKey(), *list, containerUnspecified);
        list = list != nullptr ? AsList(FindChild(*list, parent.GetId(), containerUnspecified)) : nullptr;
        if (list == nullptr) {
            return nullptr;
        }
    }
    return list;
}

const ListValue* FindLeafContainer(const ListValue& start, const SettingIdentifier& path, const PathStep& leaf,
                                   bool& containerUnspecified) {
    const ListValue* collection = FindLeafCollection(start, path, containerUnspecified);
    return collection != nullptr ? ParentLists::FindLeafList(leaf.GetKey(), *collection, containerUnspecified)
                                 : nullptr;
}

}  // namespace

Settings::Settings(const SettingsContext& context) : m_context(context), m_root(FeatureId(FEAT_JOB), nullptr) {
    m_root.SetValue(std::make_unique<ListOfAttributes>());
}

namespace {

/// The notes of a tree's copies from more general contexts, for a copy of the tree.
std::vector<std::pair<SettingIdentifier, std::unique_ptr<AttributeValue>>> CloneNotes(
    const std::vector<std::pair<SettingIdentifier, std::unique_ptr<AttributeValue>>>& notes) {
    std::vector<std::pair<SettingIdentifier, std::unique_ptr<AttributeValue>>> clones;
    clones.reserve(notes.size());
    for (const auto& [path, asCopied] : notes) {
        clones.emplace_back(path, asCopied->Clone());
    }
    return clones;
}

}  // namespace

Settings::Settings(const Settings& other) : Settings(other.m_context) {
    m_root.SetValue(other.GetAttributes().Clone());
    m_copiesFromMoreGeneralContexts = CloneNotes(other.m_copiesFromMoreGeneralContexts);
}

Settings& Settings::operator=(const Settings& other) {
    if (this != &other) {
        auto notes = CloneNotes(other.m_copiesFromMoreGeneralContexts);
        m_featureLists.Clear();
        SettingsImporter(m_context.CreateAllFeaturesFilter(), *this)
            .ImportSettings(other, AttributeTranslator::E_INTERNAL_DATA_CURRENT_VERSION,
                            AttributeTranslator::E_ACTION_REPLACE, false);
        m_copiesFromMoreGeneralContexts = std::move(notes);
    }
    return *this;
}

Settings::~Settings() = default;

OrvUniquePtr<Settings> Settings::CreateSettingsCopyWithDifferentContext(const SettingsContext& context,
                                                                        const Settings& source, bool byImport) {
    auto copy = std::make_unique<Settings>(context);
    if (byImport) {
        *copy = source;
    } else {
        copy->m_root.SetValue(source.GetAttributes().Clone());
        copy->m_copiesFromMoreGeneralContexts = CloneNotes(source.m_copiesFromMoreGeneralContexts);
    }
    return copy;
}

const ListValue* Settings::FindParentList(const ListValue& start, const SettingIdentifier& path,
                                          bool& containerUnspecified) {
    return FindLeafContainer(start, path, PathStep(path), containerUnspecified);
}

const ListOfValues* Settings::GetListOfValuesParentPtr(const ListValue& start, const SettingIdentifier& path,
                                                       AttributeValueEnum itemSyntax, bool& containerUnspecified) {
    const ListValue* container = FindParentList(start, path, containerUnspecified);
    const ListOfValues* list = container != nullptr ? container->As<ListOfValues>() : nullptr;
    if (list == nullptr || itemSyntax == AVTE_UNSPECIFIED) {
        return list;
    }
    return list->GetItemSyntax() == AVTE_UNSPECIFIED || list->GetItemSyntax() == itemSyntax ? list : nullptr;
}

const AttributeValue* Settings::FindSpecifiedAttributeValuePtr(const ListValue& start, const SettingIdentifier& path,
                                                               bool& containerUnspecified) {
    const PathStep leaf(path);
    const ListValue* container = FindLeafContainer(start, path, leaf, containerUnspecified);
    if (container == nullptr || leaf.NamesItsContainer(path)) {
        return container;
    }
    const Attribute* attribute = FindChild(*container, leaf.GetId(), containerUnspecified);
    return attribute != nullptr ? attribute->GetValue() : nullptr;
}

const Attribute* Settings::FindSpecifiedLeafAttributePtr(const ListValue& start, const SettingIdentifier& path,
                                                         bool& containerUnspecified) {
    const PathStep leaf(path);
    const ListValue* container = FindLeafContainer(start, path, leaf, containerUnspecified);
    return container != nullptr ? FindChild(*container, leaf.GetId(), containerUnspecified) : nullptr;
}

const Attribute& Settings::FindSpecifiedLeafAttribute(const ListValue& start, const SettingIdentifier& path,
                                                      bool& containerUnspecified) {
    const Attribute* attribute = FindSpecifiedLeafAttributePtr(start, path, containerUnspecified);
    if (attribute == nullptr) {
        Raise<CPExceptionFeatureNotFound>(
            "Caller requested a feature that does not exist in specified context:\r\n\r\n");
    }
    return *attribute;
}

void Settings::TakeOutSetting(const SettingIdentifier& path) {
    bool containerUnspecified = false;
    auto* collection = const_cast<ListValue*>(FindLeafCollection(GetAttributes(), path, containerUnspecified));
    if (collection == nullptr) {
        return;
    }
    const PathStep leaf(path);
    collection->DeleteAttribute(
        collection->FindAttribute(leaf.GetKey().IsNested() ? *leaf.GetKey().GetNestedSettingId() : leaf.GetId()));
    m_featureLists.Invalidate(path);
    IListOfFeaturesNotifier* notifier = m_context.GetListOfFeaturesNotifierPtr();
    if (notifier != nullptr && IsSettingAListOfFeatures(path)) {
        notifier->PrepareForListOfFeaturesChanges();
    }
}

void Settings::NoteCopiedFromMoreGeneralContext(const SettingIdentifier& path) {
    SettingStateEnum state = SSET_NONEXISTENT;
    if (const AttributeValue* copy = GetActualValue(path, state); copy != nullptr) {
        m_copiesFromMoreGeneralContexts.emplace_back(path, copy->Clone());
    }
}

void Settings::ForgetCopiesFromMoreGeneralContexts(const SettingIdentifier& setting) {
    // The elements of a capability's path, whatever its type.
    const SettingIdentifier capabilities(setting, CAPTYPE_SUPPORTED_VALUES);
    std::erase_if(m_copiesFromMoreGeneralContexts, [&](const auto& copy) {
        return std::ranges::equal(copy.first.GetElements(), capabilities.GetElements());
    });
}

void Settings::ForgetCopiesWrittenAt(const SettingIdentifier& path) {
    if (m_copiesFromMoreGeneralContexts.empty()) {
        return;
    }
    const auto written = path.GetElements();
    std::erase_if(m_copiesFromMoreGeneralContexts, [&](const auto& copy) {
        if (path.IsCapabilityIdentifier()) {
            return copy.first == path;
        }
        const auto elements = copy.first.GetElements();
        return elements.size() >= written.size() && std::ranges::equal(elements.first(written.size()), written);
    });
}

std::vector<SettingIdentifier> Settings::TakeOutCopiesFromMoreGeneralContexts() {
    std::vector<SettingIdentifier> takenOut;
    takenOut.reserve(m_copiesFromMoreGeneralContexts.size());
    const auto copies = std::exchange(m_copiesFromMoreGeneralContexts, {});
    for (const auto& [path, asCopied] : copies) {
        SettingStateEnum state = SSET_NONEXISTENT;
        const AttributeValue* now = GetActualValue(path, state);
        if (now != nullptr && now->IsEqual(*asCopied)) {
            TakeOutSetting(path);
            takenOut.push_back(path);
        }
    }
    return takenOut;
}

CXString Settings::GetDebugDisplayString(SettingStateEnum state) {
    return DebugName(state, SSET_SPECIFIED, {L"SSET_SPECIFIED", L"SSET_UNSPECIFIED", L"SSET_NONEXISTENT"});
}

}  // namespace orvane
