/*
 * Collects constraint definitions and removals, cancels the definitions that a removal matches,
 * and has the remaining ones add their constraints. Definitions, removals and constraints are each
 * kept in number order without duplicates. Definitions and removals belong before Initialize,
 * which does its work once. After that, constraints are added only when a list of collections
 * grows, through AddListOfCollectionsConstraints, which remembers for each list how many items are
 * covered.
 */
#include "orvane/ConstraintEngine/Rules/ConstraintEngineMkII.h"

#include <algorithm>

#include "orvane/ConstraintEngine/FeatureState/ContextFeatureInfo.h"
#include "orvane/ConstraintEngine/FeatureState/FeatureInfo.h"
#include "orvane/ConstraintEngine/Runtime/IConstraintEngineMkIIHost.h"
#include "orvane/ConstraintEngine/Runtime/StateInfoManagerMkII.h"

namespace orvane {

namespace {

/// Initialisation expands the first item of every list of collections; further items are added as the list grows.
constexpr std::uint32_t kItemsCoveredAtInitialization = 1;

/// A list of collections whose items the constraints may have to cover.
bool IsListOfCollectionsState(const FeatureInfo& state) {
    // The kind is tested first, and AddListOfCollectionsConstraints relies on it for its cast to
    // ContextFeatureInfo.
    return state.GetKind() == FEATURE_INFO_CONTEXT && state.GetSettingIdentifier().IsListOfValuesOfListOfAttributes();
}

/// The first definition in number order that the removal cancels: the same object or an equal one, not from XML.
ConstraintEngineMkII::Definitions::iterator FindRemovable(ConstraintEngineMkII::Definitions& definitions,
                                                          const ConstraintMkIIDefinition& removal) {
    for (auto it = definitions.begin(); it != definitions.end(); ++it) {
        const ConstraintMkIIDefinition& definition = **it;
        if (!definition.GetIsXmlConstraint() && definition.Equals(removal)) {
            return it;
        }
    }
    return definitions.end();
}

std::uint32_t NumberOf(const OrvSharedPtr<ConstraintMkIIDefinition>& definition) noexcept {
    return definition->GetConstraintDefinitionId();
}

std::uint32_t NumberOf(const OrvSharedPtr<ConstraintMkII>& constraint) noexcept {
    return constraint->GetConstraintNumber();
}

/// Keeps the entries in number order. An object whose number is already there is not added again.
template <typename Entries>
void InsertByNumber(Entries& entries, const typename Entries::value_type& object) {
    const std::uint32_t number = NumberOf(object);
    // Numbers mostly arriving in rising order are simply appended. Past this test the last number
    // is not below the new one, so lower_bound finds an entry and the dereference is valid. With
    // 2, 5, 9 in place, 7 goes before 9, and a second 5 is dropped.
    if (entries.empty() || NumberOf(entries.back()) < number) {
        entries.push_back(object);
        return;
    }
    const auto place = std::ranges::lower_bound(entries, number, {}, [](const auto& entry) { return NumberOf(entry); });
    if (NumberOf(*place) != number) {
        entries.insert(place, object);
    }
}

}  // namespace

ConstraintEngineMkII::ConstraintEngineMkII(OrvSharedPtr<IConstraintEngineMkIIHost> host) : m_host(std::move(host)) {}

ConstraintEngineMkII::~ConstraintEngineMkII() = default;

void ConstraintEngineMkII::AddConstraintDefinition(const OrvSharedPtr<ConstraintMkIIDefinition>& definition) {
    // Once a constraint exists, a new definition is ignored, as Initialize would no longer expand
    // it.
    if (definition && m_constraints.empty()) {
        InsertByNumber(m_definitions, definition);
    }
}

void ConstraintEngineMkII::AddConstraintRemovalDefinition(const OrvSharedPtr<ConstraintMkIIDefinition>& definition) {
    if (definition) {
        // Initialize applies the removals once, so one added later cancels nothing.
        InsertByNumber(m_removals, definition);
    }
}

void ConstraintEngineMkII::RegisterConstraintMsgGenerator(const OrvSharedPtr<IConstraintMsgGenerator>& generator) {
    if (generator) {
        // The first generator registered for a message type stays, because emplace does not
        // replace an entry.
        m_generators.emplace(generator->GetConstraintMsgTypeEnum(), generator);
    }
}

void ConstraintEngineMkII::AddTrackedFeatures(const CPString& xml) {
    if (m_host) {
        m_host->AddTrackedFeatures(xml);
    }
}

OrvSharedPtr<IConstraintMsgGenerator> ConstraintEngineMkII::GetConstraintMsgGenerator(
    ConstraintMsgTypeEnum type) const {
    const auto found = m_generators.find(type);
    return found != m_generators.end() ? found->second : nullptr;
}

void ConstraintEngineMkII::Initialize() {
    if (m_isInitialized) {
        return;
    }
    // Set before the work starts, so a call that comes back here during initialisation returns at
    // once.
    m_isInitialized = true;
    if (m_host) {
        // The engine holds the host through a shared pointer. An owning pointer back would keep
        // both alive forever, so the host must not use this one after the engine is gone.
        m_host->SetConstraintEngine(OrvSharedPtr<ConstraintEngineMkII>::NonOwning(this));
    }
    // The order matters: definitions are initialized before removals are compared with them, and a
    // cancelled definition is gone before AddConstraints could expand it.
    for (const auto& definition : m_definitions) {
        definition->Initialize(*this);
    }
    ApplyRemovalDefinitions();
    for (const auto& definition : m_definitions) {
        definition->AddConstraints();
    }
    // Definitions come before this, and constraints after it only when a list of collections grows: neither list
    // keeps spare room.
    m_definitions.shrink_to_fit();
    m_constraints.shrink_to_fit();
    if (m_host) {
        for (const auto& entry : m_host->GetFeatureInfos()) {
            entry.second->ShrinkTouchingConstraints();
        }
    }
}

void ConstraintEngineMkII::ApplyRemovalDefinitions() {
    for (const auto& removal : m_removals) {
        if (!removal->HasBothConditions()) {
            continue;
        }
        removal->Normalize();
        // Each removal cancels at most one definition, so two equal definitions need two removals.
        // One that matches nothing is passed over.
        if (const auto removable = FindRemovable(m_definitions, *removal); removable != m_definitions.end()) {
            m_definitions.erase(removable);
        }
    }
}

void ConstraintEngineMkII::AddConstraint(const OrvSharedPtr<ConstraintMkII>& constraint) {
    if (!constraint) {
        return;
    }
    const ConstraintMkIIOptions& options = constraint->GetConstraintOptions();
    // Both conditions must be fit for a capability constraint. If either is not, capability
    // removal is switched off for this constraint before it joins the list.
    if (options.GetAllowOrPreventCapabilityRemovalEnum() != ConstraintMkIIOptions::CRE_PREVENT_CAPABILITY_REMOVAL &&
        (!constraint->GetTriggerCondition().CanCapabilityConstraintIncludeThisCondition(*this) ||
         !constraint->GetTargetCondition().CanCapabilityConstraintIncludeThisCondition(*this))) {
        constraint->GetConstraintOptionsForEngine().SetAllowOrPreventCapabilityRemovalEnum(
            ConstraintMkIIOptions::CRE_PREVENT_CAPABILITY_REMOVAL);
    }
    InsertByNumber(m_constraints, constraint);
}

void ConstraintEngineMkII::AddListOfCollectionsConstraints(const OrvSharedPtr<FeatureInfo>& list) {
    if (!list || !IsListOfCollectionsState(*list)) {
        return;
    }
    const std::uint32_t items = static_cast<ContextFeatureInfo&>(*list).GetNumberOfItems();
    const SettingIdentifier& setting = list->GetSettingIdentifier();
    const auto coverage = m_listCoverage.find(setting);
    // A list not seen before counts as having its first item covered. If it grows to 3 items,
    // definitions are asked for what is missing beyond 1, and 3 is stored. Shrinking to 2 changes
    // nothing, and growth to 4 then asks only beyond 3.
    const std::uint32_t covered = coverage != m_listCoverage.end() ? coverage->second : kItemsCoveredAtInitialization;
    if (items <= covered) {
        return;
    }
    for (const auto& definition : m_definitions) {
        if (definition->IsListOfCollectionsFeatureInvolved(*list)) {
            definition->AddMissingListOfCollectionsConstraints(*list, covered);
        }
    }
    // Stored after the loop, so every definition involved works from the same old count.
    m_listCoverage.insert_or_assign(setting, items);
}

std::uint32_t ConstraintEngineMkII::RegisterSettingIdentifier(const SettingIdentifier& setting) {
    const std::uint32_t number = m_nextSettingNumber++;
    m_settingIndex.emplace(setting, number);
    return number;
}

// Only looks up: an unknown setting gives 0 and is not registered.
std::uint32_t ConstraintEngineMkII::GetSettingIdentifierIndex(const SettingIdentifier& setting) const {
    const auto found = m_settingIndex.find(setting);
    return found != m_settingIndex.end() ? found->second : 0;
}

}  // namespace orvane
