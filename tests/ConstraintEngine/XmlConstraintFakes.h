/// What the XML constraint reader is tested against: an integrator that keeps what it is handed, the two media-size
/// handlers over a page-size dictionary, and the reports of caught failures.
///
///     Import(Document(R"(<inter-attribute-relationship relationship-type="restriction"> ... )"));
///     EXPECT_EQ(Added().size(), 1u);

#pragma once

#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Testing/CapturedDiagnostics.h"
#include "orvane/ConstraintEngine/Conditions/MediaSizeConditionHandler.h"
#include "orvane/ConstraintEngine/Rules/ConstraintMkIIDefinition.h"
#include "orvane/ConstraintEngine/Rules/IConstraintsIntegratorMkII.h"
#include "orvane/ConstraintEngine/Xml/XmlConstraintServices.h"
#include "orvane/Dictionaries/PageSizeDictionary.h"
#include "orvane/Platform/RegistryKey.h"

namespace orvane::testing_xml {

using Definitions = std::vector<OrvSharedPtr<ConstraintMkIIDefinition>>;

class RecordingIntegrator final : public IConstraintsIntegratorMkII {
public:
    void AddConstraintDefinition(const OrvSharedPtr<ConstraintMkIIDefinition>& definition) override {
        if (beforeEachAdd) {
            beforeEachAdd();
        }
        added.push_back(definition);
    }
    void AddConstraintRemovalDefinition(const OrvSharedPtr<ConstraintMkIIDefinition>& definition) override {
        removals.push_back(definition);
    }
    void RegisterConstraintMsgGenerator(const OrvSharedPtr<IConstraintMsgGenerator>& /*generator*/) override {}
    void AddTrackedFeatures(const CPString& /*xml*/) override {}

    Definitions added;
    Definitions removals;
    /// What the host does on receiving each definition, before it keeps it.
    std::function<void()> beforeEachAdd;
};

/// The relationships inside a root of the version the reader takes, one per line.
inline std::string Document(const std::string& relationships) {
    return "<inter-attribute-relationships version=\"1.0\">\n" + relationships + "\n</inter-attribute-relationships>\n";
}

class XmlConstraintFixture : public testing::Test {
protected:
    ~XmlConstraintFixture() override { SetUnknownContextsSkipped(std::nullopt); }

    bool Import(const std::string& text) { return m_services.ImportXmlConstraints(CPString(text)); }

    /// The registry switch: any value but 0 has unknown contexts skipped instead of failing their relationship.
    static void SetUnknownContextsSkipped(std::optional<std::uint32_t> value) {
        RegistryKey::Provide(RegistryKey::Hive::kLocalMachine, L"Software\\Orvane",
                             L"XmlConstraintDontThrowParseException", value);
    }

    const Definitions& Added() const { return m_integrator.added; }
    const Definitions& Removals() const { return m_integrator.removals; }
    const std::vector<std::string>& Reports() const { return m_diagnostics.Reports(); }

    MediaSizeRangeConditionHandler& RangeHandler() { return m_ranges; }
    MediaSizeTypeConditionHandler& TypeHandler() { return m_types; }
    RecordingIntegrator& Integrator() { return m_integrator; }

private:
    CapturedDiagnostics m_diagnostics;
    RecordingIntegrator m_integrator;
    PageSizeDictionary m_pageSizes;
    MediaSizeRangeConditionHandler m_ranges{m_pageSizes};
    MediaSizeTypeConditionHandler m_types{m_pageSizes};
    XmlConstraintServices m_services{m_integrator, m_ranges, m_types};
};

}  // namespace orvane::testing_xml
