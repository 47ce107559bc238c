#pragma once

#include <cstdint>
#include <map>
#include <vector>

#include "orvane/ConstraintEngine/Rules/ConstraintMkII.h"
#include "orvane/ConstraintEngine/Rules/ConstraintMkIIDefinition.h"
#include "orvane/ConstraintEngine/Rules/IConstraintMsgGenerator.h"
#include "orvane/ConstraintEngine/Rules/IConstraintsIntegratorMkII.h"
#include "orvane/Identifiers/SettingIdentifier.h"
#include "orvane/Platform/CPString.h"
#include "orvane/Platform/Export.h"
#include "orvane/Support/OrvSharedPtr.h"

namespace orvane {

class FeatureInfo;
class IConstraintEngineMkIIHost;
class IStateInfoManager;

/// The constraint engine: it keeps the definitions and the concrete constraints, expands the one into the other,
/// numbers setting paths for the feature states' natural priorities, and hands out the message generators.
///
/// It is created with its host on the first request for the constraints integrator and lives as long as the facade.
/// `Initialize` runs once: it hands the host the engine, binds every definition, applies the removal definitions and
/// expands what is left, all in definition-number order; nothing runs then. From then on constraints are only added
/// when a list of collections grows. The engine is used by one thread at a time and takes no locks.
class ORVANE_API ConstraintEngineMkII final : public IConstraintsIntegratorMkII {
public:
    /// The definitions and the constraints, each in number order. Flat lists: an engine keeps one entry of each per
    /// rule, and numbers mostly come in ascending order, so each is appended.
    using Definitions = std::vector<OrvSharedPtr<ConstraintMkIIDefinition>>;
    using Constraints = std::vector<OrvSharedPtr<ConstraintMkII>>;

    /// The first number the setting index hands out; the tracked paths take the numbers from here on.
    static constexpr std::uint32_t kFirstSettingNumber = 11;

    explicit ConstraintEngineMkII(OrvSharedPtr<IConstraintEngineMkIIHost> host);
    ~ConstraintEngineMkII() override;

    /// Ignored once the engine holds a constraint.
    void AddConstraintDefinition(const OrvSharedPtr<ConstraintMkIIDefinition>& definition) override;
    void AddConstraintRemovalDefinition(const OrvSharedPtr<ConstraintMkIIDefinition>& definition) override;
    void RegisterConstraintMsgGenerator(const OrvSharedPtr<IConstraintMsgGenerator>& generator) override;
    /// Forwarded to the host.
    void AddTrackedFeatures(const CPString& xml) override;

    /// Empty for a type without a generator.
    OrvSharedPtr<IConstraintMsgGenerator> GetConstraintMsgGenerator(ConstraintMsgTypeEnum type) const;

    /// Binds and expands the definitions. Each removal definition, normalised like the definitions, removes the first
    /// equal definition that is not from XML. A definition that cannot be expanded is passed over.
    void Initialize();
    bool IsInitialized() const noexcept { return m_isInitialized; }

    /// Keeps the constraint. One whose conditions cannot take part in removing capabilities is switched to prevent it.
    void AddConstraint(const OrvSharedPtr<ConstraintMkII>& constraint);
    /// For a list of collections that has grown beyond what the constraints cover, the constraints of the new items.
    void AddListOfCollectionsConstraints(const OrvSharedPtr<FeatureInfo>& list);

    /// Hands out the next number whether or not the setting has one; a setting keeps its first number.
    std::uint32_t RegisterSettingIdentifier(const SettingIdentifier& setting);
    /// The setting's number, or 0.
    std::uint32_t GetSettingIdentifierIndex(const SettingIdentifier& setting) const;

    IConstraintEngineMkIIHost& GetHost() const noexcept { return *m_host; }
    const Definitions& GetDefinitions() const noexcept { return m_definitions; }
    const Definitions& GetRemovalDefinitions() const noexcept { return m_removals; }
    const Constraints& GetConstraints() const noexcept { return m_constraints; }

    /// The manager of the interpreted states, which the facade creates on first request and the engine keeps.
    const OrvSharedPtr<IStateInfoManager>& GetStateInfoManager() const noexcept { return m_stateInfoManager; }
    void SetStateInfoManager(OrvSharedPtr<IStateInfoManager> manager) noexcept {
        m_stateInfoManager = std::move(manager);
    }

    void Dump() const {}

private:
    void ApplyRemovalDefinitions();

    OrvSharedPtr<IConstraintEngineMkIIHost> m_host;
    Definitions m_definitions;
    Definitions m_removals;
    Constraints m_constraints;
    std::map<ConstraintMsgTypeEnum, OrvSharedPtr<IConstraintMsgGenerator>> m_generators;
    std::map<SettingIdentifier, std::uint32_t> m_settingIndex;
    std::uint32_t m_nextSettingNumber = kFirstSettingNumber;
    std::map<SettingIdentifier, std::uint32_t> m_listCoverage;
    OrvSharedPtr<IStateInfoManager> m_stateInfoManager;
    bool m_isInitialized = false;
};

}  // namespace orvane
