/*
 * Creates the constraint engine on demand and manages what hangs on it: the XML constraint
 * services, the state info manager and the host's cached previous values. Requesting the
 * integrator, importing XML constraints or adding an alias brings the engine into being.
 * InitializeConstraintEngine only starts an engine that already exists, and ClearPrevious likewise
 * does nothing without one.
 */
#include <cstdint>

#include "orvane/ConstraintEngine/Rules/ConstraintEngineMkII.h"
#include "orvane/ConstraintEngine/Runtime/StateInfoManagerMkII.h"
#include "orvane/ConstraintEngine/Xml/XmlConstraintServices.h"
#include "orvane/Platform/ExecutionContext.h"
#include "orvane/Services/ConstraintEngineMkIIHost.h"
#include "orvane/Services/DataModelFeatureServices.h"
#include "orvane/Settings/FeaturePolicies.h"

namespace orvane {
namespace {

constexpr std::uint32_t kStartingEngineContext = 31519;

}  // namespace

// The engine takes the only share of its host: the host lives exactly as long as the engine.
IConstraintsIntegratorMkII& DataModelFeatureServices::GetConstraintsIntegrator() {
    if (m_engine == nullptr) {
        m_engine = std::make_unique<ConstraintEngineMkII>(MakeShared<ConstraintEngineMkIIHost>(*this));
    }
    return *m_engine;
}

XmlConstraintServices& DataModelFeatureServices::GetXmlConstraintServices() {
    if (m_xmlConstraints == nullptr) {
        // Separate statements fix the order: types, then ranges, then the engine. As calls inside
        // one argument list their order would be unspecified.
        MediaSizeTypeConditionHandler& types = GetMediaSizeTypeConditionHandler();
        MediaSizeRangeConditionHandler& ranges = GetMediaSizeRangeConditionHandler();
        m_xmlConstraints = std::make_unique<XmlConstraintServices>(GetConstraintsIntegrator(), ranges, types);
    }
    return *m_xmlConstraints;
}

// Whether anything was added is of no concern here: what the document gets wrong has been reported.
void DataModelFeatureServices::ImportXmlConstraints(const CPString& text) {
    static_cast<void>(GetXmlConstraintServices().ImportXmlConstraints(text));
}

// A second start would number the tracked paths again; the engine runs once.
void DataModelFeatureServices::InitializeConstraintEngine() {
    const BasicExecutionContext starting(kStartingEngineContext,
                                         "DataModelFeatureServices::InitializeConstraintEngine");
    if (m_engine == nullptr || m_engine->IsInitialized()) {
        return;
    }
    // Registration has to precede Initialize, because the tracked paths get their rank from being
    // numbered first.
    m_engine->GetHost().InitializeTrackedFeatures(*m_engine);
    m_engine->Initialize();
}

IStateInfoManager& DataModelFeatureServices::GetOrCreateStateInfoManager() const {
    // The engine must exist, as it is dereferenced unchecked. GetStateInfoManagerPtr tests for it,
    // and AddOptionConstrAlias creates it beforehand.
    if (!m_engine->GetStateInfoManager()) {
        m_engine->SetStateInfoManager(MakeShared<StateInfoManagerMkII>(m_engine->GetHost()));
    }
    return *m_engine->GetStateInfoManager();
}

const IStateInfoManager* DataModelFeatureServices::GetStateInfoManagerPtr() const {
    // Null means that there is no engine; with one, even this const call creates a manager that is
    // still absent.
    return m_engine != nullptr ? &GetOrCreateStateInfoManager() : nullptr;
}

void DataModelFeatureServices::AddOptionConstrAlias(const SettingIdentifier& setting, const ValueId& option,
                                                    const SettingIdentifier& aliasSetting, const ValueId& aliasOption) {
    // Called only for its side effect of creating the engine, which the next call relies on.
    GetConstraintsIntegrator();
    GetOrCreateStateInfoManager().AddOptionConstraintAlias(setting, option, aliasSetting, aliasOption);
}

bool DataModelFeatureServices::AreConstraintsInvolvingFeatureAllowed(const SettingIdentifier& setting) const {
    return GetFeaturePolicies().AreConstraintsInvolvingFeatureAllowed(setting);
}

void DataModelFeatureServices::ClearPrevious() {
    if (m_engine != nullptr) {
        m_engine->GetHost().ClearAllCachedPreviousValues();
    }
}

}  // namespace orvane
