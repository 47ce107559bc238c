/// The example host with rules of the test's own besides the printer's, started as a driver starts it: the sources
/// hand over their rules and tracked paths, and the facade starts the engine, which makes its host observe.
///
///     TEST_F(EngineHostFixture, ...) {
///         StartEngine({Rule(sidesTwoSided, notTopBin)});
///         Host().GetOptionFeature(FEAT_SIDES_IMAGED).SetValue(VAL_SIDES_TWO_SIDED_FLIP_LONG_EDGE);
///         EXPECT_NE(Option(FEAT_OUTPUT_DESTINATION), VAL_OUTPUT_BIN_TOP);
///     }

#pragma once

#include <functional>
#include <initializer_list>
#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "OfficePrinterHost.h"
#include "orvane/Capabilities/DataSource.h"
#include "orvane/Capabilities/SourceDataIntegratorInterfaces.h"
#include "orvane/ConstraintEngine/Conditions/Condition.h"
#include "orvane/ConstraintEngine/Rules/ConstraintEngineMkII.h"
#include "orvane/ConstraintEngine/Rules/ConstraintMkIIDefinition.h"
#include "orvane/Platform/CPString.h"
#include "orvane/Services/ConstraintEngineMkIIHost.h"

namespace orvane {

/// Hands the engine what a test gives it, after the printer has described itself.
class TestRuleSource final : public DataSource {
public:
    TestRuleSource() noexcept : DataSource(kPriority) {}

    CXString GetDataSourceDebugDisplay() const override { return L"TestRuleSource"; }

    void IntegrateSourceData(SourceDataIntegratorInterfaces& integrator) override {
        if (prepare) {
            prepare(integrator);
        }
        for (const CPString& list : trackedPaths) {
            integrator.GetConstraintsIntegrator().AddTrackedFeatures(list);
        }
        for (const OrvSharedPtr<ConstraintMkIIDefinition>& rule : rules) {
            integrator.GetConstraintsIntegrator().AddConstraintDefinition(rule);
        }
    }

    std::function<void(SourceDataIntegratorInterfaces&)> prepare;
    std::vector<CPString> trackedPaths;
    std::vector<OrvSharedPtr<ConstraintMkIIDefinition>> rules;

private:
    static constexpr std::uint32_t kPriority = 700;
};

class EngineHostFixture : public testing::Test {
protected:
    static OrvSharedPtr<ConstraintMkIIDefinition> Rule(const Condition& trigger, const Condition& target,
                                                       const ConstraintMkIIOptions& options = {}) {
        return MakeShared<ConstraintMkIIDefinition>(trigger, target, options);
    }

    /// What the test's source hands over; to be filled before the host is first used.
    TestRuleSource& Source() { return m_source; }

    /// Starts the host with these rules besides the printer's.
    void StartEngine(std::initializer_list<OrvSharedPtr<ConstraintMkIIDefinition>> rules = {}) {
        m_source.rules.insert(m_source.rules.end(), rules.begin(), rules.end());
        Host();
    }

    /// Started on first use.
    example::OfficePrinterHost& Host() {
        if (m_host == nullptr) {
            m_host = std::make_unique<example::OfficePrinterHost>(std::vector<DataSource*>{&m_source});
        }
        return *m_host;
    }
    CapabilitiesManager& Capabilities() { return Host().GetCapabilitiesManager(); }
    Settings& Current() { return Host().GetCurrentSettings(); }
    ConstraintEngineMkII& Engine() { return static_cast<ConstraintEngineMkII&>(Host().GetConstraintsIntegrator()); }
    ConstraintEngineMkIIHost& EngineHost() { return static_cast<ConstraintEngineMkIIHost&>(Engine().GetHost()); }

    /// The option the current settings hold, `VAL_UNSPECIFIED` when there is none.
    tagValueEnum Option(const SettingIdentifier& setting) { return Current().GetOptionValueAsSimpleValueEnum(setting); }

private:
    TestRuleSource m_source;
    std::unique_ptr<example::OfficePrinterHost> m_host;
};

}  // namespace orvane
