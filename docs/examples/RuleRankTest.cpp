// The ranks of docs/writing-rules.md, "A restriction acts only when its trigger outranks its target": the tracked paths
// that docs/tracked-paths.md lists are those that the rule engine ranks first, and a host sees which of its rules
// cannot act.

#include <algorithm>
#include <cstdint>
#include <fstream>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "DocumentRules.h"
#include "OfficePrinterHost.h"
#include "orvane/Capabilities/DataSource.h"
#include "orvane/Capabilities/SourceDataIntegratorInterfaces.h"
#include "orvane/ConstraintEngine/Rules/ConstraintEngineMkII.h"
#include "orvane/ConstraintEngine/Rules/ConstraintMkII.h"
#include "orvane/FeatureRef/IntegerFeatureRef.h"
#include "orvane/FeatureRef/ListOfFeaturesRef.h"
#include "orvane/FeatureRef/ListOfValuesRef.h"
#include "orvane/FeatureRef/OptionFeatureRef.h"
#include "orvane/Identifiers/FeatureId.h"
#include "orvane/Platform/CPString.h"
#include "orvane/Services/ConstraintEngineMkIIHost.h"

namespace orvane {
namespace {

std::string FileText(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

/// The lines of the guide page's block of text, one path a line.
std::vector<std::string> GuidePaths() {
    std::istringstream page(FileText(std::string(ORVANE_DOCS_EXAMPLES) + "/../tracked-paths.md"));
    std::vector<std::string> paths;
    bool inside = false;
    for (std::string line; std::getline(page, line);) {
        if (line == "```text") {
            inside = true;
        } else if (inside && line.starts_with("```")) {
            break;
        } else if (inside) {
            paths.push_back(line);
        }
    }
    return paths;
}

/// The rows of the library's table, as its source lists them.
std::vector<std::string> TablePaths() {
    std::istringstream source(
        FileText(std::string(ORVANE_DOCS_EXAMPLES) + "/../../src/Services/TrackedFeaturePaths.cpp"));
    std::vector<std::string> paths;
    for (std::string line; std::getline(source, line);) {
        const std::size_t opening = line.find("L\"");
        if (line.starts_with("    L\"") && line.ends_with("\",")) {
            paths.push_back(line.substr(opening + 2, line.size() - opening - 4));
        }
    }
    return paths;
}

/// Whether every keyword of the path names a feature on this thread.
bool IsKnown(const std::string& path) {
    for (std::size_t start = 0; start <= path.size();) {
        const std::size_t end = std::min(path.find('/', start), path.size());
        if (!FeatureId::DoesFeatureIdExist(CXString(path.substr(start, end - start)))) {
            return false;
        }
        start = end + 1;
    }
    return true;
}

/// The paths that the host's engine ranks first, in their order.
std::vector<std::string> RankedPaths(example::OfficePrinterHost& host) {
    const auto& engine = dynamic_cast<const ConstraintEngineMkII&>(host.GetConstraintsIntegrator());
    const auto& engineHost = dynamic_cast<const ConstraintEngineMkIIHost&>(engine.GetHost());
    std::vector<std::string> ranked;
    for (const SettingIdentifier& path : engineHost.GetTrackedPaths()) {
        std::string keywords = path.GetDumpDisplayString(/*verbose=*/false, /*keywordForm=*/true).ToUtf8();
        for (std::size_t bar = keywords.find(" | "); bar != std::string::npos; bar = keywords.find(" | ")) {
            keywords.replace(bar, 3, "/");
        }
        ranked.push_back(std::move(keywords));
    }
    return ranked;
}

TEST(RuleRank, TheGuideListsTheTrackedPathsInTheOrderOfTheTable) {
    const std::vector<std::string> guide = GuidePaths();
    ASSERT_FALSE(guide.empty());
    EXPECT_EQ(guide, TablePaths());

    // The engine ranks first those whose features the dictionary knows, in the same order.
    example::OfficePrinterHost host;
    std::vector<std::string> known;
    for (const std::string& path : guide) {
        if (IsKnown(path)) {
            known.push_back(path);
        }
    }
    EXPECT_EQ(RankedPaths(host), known);
}

/// Punched paper weighs at most 200 g/m2, stated from the finishings' side.
std::string PunchedPaperIsLight(const std::string& type, const std::string& id) {
    return R"(  <inter-attribute-relationship relationship-type=")" + type + R"(" id=")" + id + R"(">
    <if>
      <attribute attribute-name="finishings"/>
      <operation test-value="contains"><value syntax="keyword">90</value></operation>
    </if>
    <then>
      <attribute attribute-name="media-weight-metric"><context>media-col</context></attribute>
      <operation test-value="less-than-or-equal-to"><value syntax="integer">200</value></operation>
    </then>
  </inter-attribute-relationship>
)";
}

/// The same rule as a restriction from the finishings' side and from the weight's, and once more as a preference.
const std::string kPunchedPaperRules =
    R"(<?xml version="1.0" encoding="UTF-8"?>
<inter-attribute-relationships version="1.0">
)" + PunchedPaperIsLight("restriction", "punched-paper-is-light") +
    R"(  <inter-attribute-relationship relationship-type="restriction" id="heavy-paper-is-not-punched">
    <if>
      <attribute attribute-name="media-weight-metric"><context>media-col</context></attribute>
      <operation test-value="greater-than"><value syntax="integer">200</value></operation>
    </if>
    <then>
      <attribute attribute-name="finishings"/>
      <operation test-value="does-not-contain"><value syntax="keyword">90</value></operation>
    </then>
  </inter-attribute-relationship>
)" + PunchedPaperIsLight("preference", "punched-paper-prefers-light") +
    "</inter-attribute-relationships>\n";

/// The ids of the rules that can never act, because their target outranks their trigger.
std::vector<std::string> SilentRules(example::OfficePrinterHost& host) {
    std::vector<std::string> silent;
    // [snippet silent-rules]
    const auto& engine = dynamic_cast<const ConstraintEngineMkII&>(host.GetConstraintsIntegrator());
    for (const OrvSharedPtr<ConstraintMkII>& constraint : engine.GetConstraints()) {
        // A preference and a synchronisation act whichever side outranks.
        if (constraint->GetConstraintOptions().IsRestrictionOrDefaultRestriction() &&
            constraint->DoesTargetOutrankTrigger()) {
            // The relationship of a document, or for a rule in code the conditions.
            const CXString xml = constraint->GetXmlDebugOutputString();
            silent.push_back((xml.IsEmpty() ? constraint->GetDebugDisplayString() : xml).ToUtf8());
        }
    }
    // [end snippet silent-rules]
    for (std::string& rule : silent) {
        const std::size_t id = rule.find("id=\"");
        rule = id == std::string::npos ? "a rule in code" : rule.substr(id + 4, rule.find('"', id + 4) - id - 4);
    }
    return silent;
}

TEST(RuleRank, AHostSeesWhichOfItsRulesCannotActForTheirTargetOutranksTheirTrigger) {
    DocumentRules rules(kPunchedPaperRules);
    example::OfficePrinterHost host({&rules});
    const std::vector<std::string> silent = SilentRules(host);
    EXPECT_NE(std::find(silent.begin(), silent.end(), "punched-paper-is-light"), silent.end())
        << testing::PrintToString(silent);
    EXPECT_EQ(std::find(silent.begin(), silent.end(), "heavy-paper-is-not-punched"), silent.end())
        << testing::PrintToString(silent);
    EXPECT_EQ(std::find(silent.begin(), silent.end(), "punched-paper-prefers-light"), silent.end())
        << testing::PrintToString(silent);
}

/// A host's own ranking, in which the finishings outrank the media's weight.
class FinishingsFirst final : public DataSource {
public:
    FinishingsFirst() noexcept : DataSource(kPriority) {}

    CXString GetDataSourceDebugDisplay() const override { return L"FinishingsFirst"; }

    void IntegrateSourceData(SourceDataIntegratorInterfaces& integrator) override {
        // [snippet own-tracked-paths]
        integrator.GetConstraintsIntegrator().AddTrackedFeatures(CPString(
            "<tracked-paths><path>finishings</path><path>media-col/media-weight-metric</path></tracked-paths>"));
        // [end snippet own-tracked-paths]
    }

private:
    static constexpr std::uint32_t kPriority = 600;
};

TEST(RuleRank, AHostsOwnTrackedPathsReplaceTheBuiltInOnes) {
    DocumentRules rules(kPunchedPaperRules);
    FinishingsFirst ranking;
    example::OfficePrinterHost host({&ranking, &rules});
    const std::vector<std::string> ranked = RankedPaths(host);
    EXPECT_EQ(ranked,
              (std::vector<std::string>{"qdrv-xml-config-trigger", "finishings", "media-col/media-weight-metric"}));
    // Now the other restriction falls silent.
    const std::vector<std::string> silent = SilentRules(host);
    EXPECT_EQ(silent, std::vector<std::string>{"heavy-paper-is-not-punched"});
}

}  // namespace
}  // namespace orvane
