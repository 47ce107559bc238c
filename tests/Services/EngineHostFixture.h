/// The example host with a rule engine of its own, started as the facade starts one: the tracked paths first, then the
/// engine, which hands itself to the host.
///
///     TEST_F(EngineHostFixture, ...) {
///         StartEngine({Restriction(sidesTwoSided, notTopBin)});
///         Host().GetOptionFeature(FEAT_SIDES_IMAGED).SetValue(VAL_SIDES_TWO_SIDED_FLIP_LONG_EDGE);
///         EXPECT_EQ(Option(FEAT_OUTPUT_DESTINATION), VAL_OUTPUT_BIN_AUTO);
///     }

#pragma once

#include <initializer_list>

#include "Testing/HostFixture.h"
#include "orvane/ConstraintEngine/Conditions/Condition.h"
#include "orvane/ConstraintEngine/Rules/ConstraintEngineMkII.h"
#include "orvane/ConstraintEngine/Rules/ConstraintMkIIDefinition.h"
#include "orvane/Services/ConstraintEngineMkIIHost.h"

namespace orvane {

class EngineHostFixture : public HostFixture {
protected:
    static OrvSharedPtr<ConstraintMkIIDefinition> Rule(const Condition& trigger, const Condition& target,
                                                       const ConstraintMkIIOptions& options = {}) {
        return MakeShared<ConstraintMkIIDefinition>(trigger, target, options);
    }

    void StartEngine(std::initializer_list<OrvSharedPtr<ConstraintMkIIDefinition>> rules = {}) {
        for (const OrvSharedPtr<ConstraintMkIIDefinition>& rule : rules) {
            m_engine.AddConstraintDefinition(rule);
        }
        m_engineHost->InitializeTrackedFeatures(m_engine);
        m_engine.Initialize();
    }

    ConstraintEngineMkIIHost& EngineHost() { return *m_engineHost; }
    ConstraintEngineMkII& Engine() { return m_engine; }

    /// The option the current settings hold, `VAL_UNSPECIFIED` when there is none.
    tagValueEnum Option(const SettingIdentifier& setting) { return Current().GetOptionValueAsSimpleValueEnum(setting); }

private:
    OrvSharedPtr<ConstraintEngineMkIIHost> m_engineHost = MakeShared<ConstraintEngineMkIIHost>(Host());
    ConstraintEngineMkII m_engine{OrvSharedPtr<IConstraintEngineMkIIHost>(m_engineHost)};
};

}  // namespace orvane
