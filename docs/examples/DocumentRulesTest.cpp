// The constraint documents of docs/writing-rules.md: where the reports of a document's faults go, what a document's
// rule cannot say, which side of a rule acts, and a trigger of many parts written as one.

#include "DocumentRules.h"

#include <cstdint>
#include <fstream>
#include <iterator>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "OfferedOptions.h"
#include "OfficePrinterHost.h"
#include "orvane/Capabilities/DataSource.h"
#include "orvane/Capabilities/SourceDataIntegratorInterfaces.h"
#include "orvane/ConstraintEngine/Conditions/Condition.h"
#include "orvane/ConstraintEngine/Rules/ConstraintEngineMkII.h"
#include "orvane/ConstraintEngine/Rules/ConstraintMkII.h"
#include "orvane/ConstraintEngine/Rules/ConstraintMkIIDefinition.h"
#include "orvane/ConstraintEngine/Rules/ConstraintMkIIOptions.h"
#include "orvane/ConstraintEngine/Rules/IConstraintMsgGenerator.h"
#include "orvane/ConstraintEngine/Rules/IConstraintMsgRequest.h"
#include "orvane/ConstraintEngine/Rules/IConstraintsIntegratorMkII.h"
#include "orvane/FeatureRef/ListOfFeaturesRef.h"
#include "orvane/FeatureRef/OptionFeatureRef.h"
#include "orvane/Platform/CPException.h"
#include "orvane/Platform/CPString.h"
#include "orvane/Platform/Diagnostics.h"

namespace orvane {
namespace {

// [snippet diagnostics-sink]
/// Keeps the text of every report of a caught failure, for the test to read; log lines it leaves unbuilt.
class KeptReports final : public IDiagnosticsSink {
public:
    KeptReports() noexcept : m_before(SetDiagnosticsSink(this)) {}
    KeptReports(const KeptReports&) = delete;
    KeptReports& operator=(const KeptReports&) = delete;
    ~KeptReports() override { SetDiagnosticsSink(m_before); }

    void Write(const Diagnostic& diagnostic) override {
        if (diagnostic.kind == Diagnostic::Kind::kCaughtFailure) {
            m_reports.push_back(diagnostic.GetText());
        }
    }

    /// The reports since the last call.
    std::vector<std::string> Take() { return std::exchange(m_reports, {}); }

private:
    IDiagnosticsSink* m_before;
    std::vector<std::string> m_reports;
};
// [end snippet diagnostics-sink]

std::string Document(const std::string& relationships) {
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<inter-attribute-relationships version=\"1.0\">\n" +
           relationships + "</inter-attribute-relationships>\n";
}

/// The top bin takes only collated jobs; `extra` goes inside the relationship.
std::string TopBinCollates(const std::string& extra = "") {
    return "<inter-attribute-relationship relationship-type=\"restriction\" id=\"top-bin-collates\">"
           "<if><attribute attribute-name=\"output-bin\"/>"
           "<operation test-value=\"equal-to\"><value syntax=\"keyword\">top</value></operation></if>"
           "<then><attribute attribute-name=\"sheet-collate\"/>"
           "<operation test-value=\"not-equal-to\"><value syntax=\"keyword\">uncollated</value></operation></then>" +
           extra + "</inter-attribute-relationship>\n";
}

/// The same with a misspelt feature.
const std::string kMisspelt =
    "<inter-attribute-relationship relationship-type=\"restriction\" id=\"misspelt\">"
    "<if><attribute attribute-name=\"output-bins\"/>"
    "<operation test-value=\"equal-to\"><value syntax=\"keyword\">top</value></operation></if>"
    "<then><attribute attribute-name=\"sheet-collate\"/>"
    "<operation test-value=\"not-equal-to\"><value syntax=\"keyword\">uncollated</value></operation></then>"
    "</inter-attribute-relationship>\n";

/// The collation after choosing the top bin for an uncollated job, "uncollated" when no rule acted.
std::string CollationInTheTopBin(example::OfficePrinterHost& host) {
    host.GetOptionFeature(FEAT_COLLATION).SetValue(VAL_UNCOLLATED);
    host.GetOptionFeature(FEAT_OUTPUT_DESTINATION).SetValue(VAL_OUTPUT_BIN_TOP);
    ValueId collation;
    host.GetOptionFeature(FEAT_COLLATION).GetValue(collation);
    return collation.GetAsSemtraString().ToUtf8();
}

/// How many of the reports mention the text.
std::size_t Mentioning(const std::vector<std::string>& reports, const std::string& text) {
    std::size_t count = 0;
    for (const std::string& report : reports) {
        count += report.find(text) != std::string::npos ? 1 : 0;
    }
    return count;
}

TEST(DocumentRules, AMisspeltNameIsReportedToTheSinkAndTheOtherRulesStillCount) {
    KeptReports reports;
    DocumentRules rules(Document(kMisspelt + TopBinCollates()));
    example::OfficePrinterHost host({&rules});
    const std::vector<std::string> kept = reports.Take();
    EXPECT_EQ(Mentioning(kept, "output-bins"), 1u) << testing::PrintToString(kept);
    EXPECT_EQ(CollationInTheTopBin(host), "collated");
}

/// Elements inside each other, so many deep.
std::string Nested(int depth) {
    std::string nested;
    for (int i = 0; i < depth; ++i) {
        nested += "<a>";
    }
    for (int i = 0; i < depth; ++i) {
        nested += "</a>";
    }
    return nested;
}

/// More levels than the reader of any document takes.
constexpr int kDeeperThanTheReaderGoes = 300;

TEST(DocumentRules, ADocumentRefusedWholeGivesNoRuleAndSaysSoOnlyToTheSink) {
    const std::string tooDeep = TopBinCollates(Nested(kDeeperThanTheReaderGoes));
    const std::string malformed = TopBinCollates("<then>");
    for (const std::string& text : {tooDeep, malformed}) {
        SCOPED_TRACE(text == tooDeep ? "too deep" : "malformed");
        KeptReports reports;
        DocumentRules rules(Document(TopBinCollates() + text));
        example::OfficePrinterHost host({&rules});
        EXPECT_EQ(reports.Take().size(), 1u);
        // The well-formed rule before the fault is gone with the rest.
        EXPECT_EQ(CollationInTheTopBin(host), "uncollated");
    }
}

TEST(DocumentRules, ADocumentOfAnotherVersionIsRaisedAndNotReported) {
    std::string text = Document(TopBinCollates());
    const std::string ours = "version=\"1.0\">";
    text.replace(text.find(ours), ours.size(), "version=\"2.0\">");
    KeptReports reports;
    DocumentRules rules(text);
    EXPECT_THROW(example::OfficePrinterHost host({&rules}), CPExceptionXMLConstraintVersionMismatch);
    EXPECT_TRUE(reports.Take().empty());
}

/// The text of a message, and the generator that writes the texts of a feature's messages one after the other. Their
/// type is their own: the example printer's generator serves the type of its messages, 1, and would be handed these.
constexpr ConstraintMsgTypeEnum kBinMessages = static_cast<ConstraintMsgTypeEnum>(2);

class BinMessage final : public IConstraintMsgRequest {
public:
    explicit BinMessage(const wchar_t* text) : IConstraintMsgRequest(kBinMessages), m_text(text) {}

    const wchar_t* Text() const noexcept { return m_text; }
    bool IsEqual(const IConstraintMsgRequest& other) const override {
        const auto* same = dynamic_cast<const BinMessage*>(&other);
        return same != nullptr && std::wstring_view(same->m_text) == m_text;
    }
    bool IsLessThan(const IConstraintMsgRequest& other) const override {
        const auto* same = dynamic_cast<const BinMessage*>(&other);
        return same != nullptr && std::wstring_view(m_text) < std::wstring_view(same->m_text);
    }

private:
    const wchar_t* m_text;
};

class BinMessages final : public IConstraintMsgGenerator {
public:
    BinMessages() noexcept : IConstraintMsgGenerator(kBinMessages) {}

    void GenerateMsg(CXString& text, const Requests& requests) const override {
        std::wstring joined;
        for (const auto& request : requests) {
            joined += static_cast<const BinMessage&>(*request).Text();
        }
        text = CXString(std::move(joined));
    }
    bool IsEqual(const IConstraintMsgGenerator& other) const override {
        return dynamic_cast<const BinMessages*>(&other) != nullptr;
    }
    bool IsLessThan(const IConstraintMsgGenerator& /*other*/) const override { return false; }
};

/// The rule of the document stated in code, where its options carry the message.
class ExplainedTopBinRule final : public DataSource {
public:
    ExplainedTopBinRule() noexcept : DataSource(kPriority) {}

    CXString GetDataSourceDebugDisplay() const override { return L"ExplainedTopBinRule"; }

    void IntegrateSourceData(SourceDataIntegratorInterfaces& integrator) override {
        // [snippet explained-in-code]
        IConstraintsIntegratorMkII& rules = integrator.GetConstraintsIntegrator();
        rules.RegisterConstraintMsgGenerator(MakeShared<BinMessages>());
        const Condition trigger(FEAT_OUTPUT_DESTINATION, EQUAL_TO, VAL_OUTPUT_BIN_TOP);
        const Condition target(FEAT_COLLATION, NOT_EQUAL_TO, VAL_UNCOLLATED);
        ConstraintMkIIOptions options(ConstraintMkIIOptions::CT_INTERATTRIBUTE_RESTRICTION);
        options.SetConstraintMsgRequest(MakeShared<BinMessage>(L"The top bin takes only collated jobs."));
        rules.AddConstraintDefinition(MakeShared<ConstraintMkIIDefinition>(trigger, target, options));
        // [end snippet explained-in-code]
    }

private:
    static constexpr std::uint32_t kPriority = 600;
};

TEST(DocumentRules, ADocumentsRuleGreysWithoutAWordWhichTheSameRuleInCodeExplains) {
    DocumentRules inDocument(Document(TopBinCollates("<relationship-options info-msg=\"7\"/>")));
    ExplainedTopBinRule inCode;
    for (DataSource* rules : std::vector<DataSource*>{&inDocument, &inCode}) {
        SCOPED_TRACE(rules == &inCode ? "in code" : "in a document");
        example::OfficePrinterHost host({rules});
        EXPECT_EQ(CollationInTheTopBin(host), "collated");
        EXPECT_EQ(OfferedWithStates(host.GetOptionFeature(FEAT_COLLATION)),
                  rules == &inCode ? "collated (uncollated)!" : "collated (uncollated)");
    }
}

std::string FileNextToThisOne(const char* name) {
    std::ifstream file(std::string(ORVANE_DOCS_EXAMPLES) + "/" + name, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

/// The same rule as OneSetTrigger.xml, its trigger written as a part for each medium.
std::string PartForEachMedium() {
    std::string parts;
    for (const char* medium : {"stationery", "bond", "labels"}) {
        parts += std::string("<if><attribute attribute-name=\"media-type\"><context>media-col</context></attribute>") +
                 "<operation test-value=\"not-equal-to\"><value syntax=\"keyword\">" + medium +
                 "</value></operation></if>";
    }
    return Document("<inter-attribute-relationship relationship-type=\"restriction\" id=\"three-parts\">" + parts +
                    "<then><attribute attribute-name=\"sheet-collate\"/><operation test-value=\"not-equal-to\">"
                    "<value syntax=\"keyword\">uncollated</value></operation></then>"
                    "</inter-attribute-relationship>\n");
}

TEST(DocumentRules, ATriggerOfOnePartWithASetDecidesAsOneOfAPartForEachValue) {
    DocumentRules oneSet(FileNextToThisOne("OneSetTrigger.xml"));
    DocumentRules parts(PartForEachMedium());
    for (DataSource* rules : std::vector<DataSource*>{&oneSet, &parts}) {
        SCOPED_TRACE(rules == &oneSet ? "one part with a set" : "a part for each medium");
        example::OfficePrinterHost host({rules});
        std::string collations;
        for (const tagValueEnum medium :
             {VAL_MEDIA_TYPE_STATIONERY, VAL_MEDIA_TYPE_ENVELOPE, VAL_MEDIA_TYPE_BOND, VAL_MEDIA_TYPE_LABELS}) {
            host.GetOptionFeature(FEAT_COLLATION).SetValue(VAL_UNCOLLATED);
            host.GetListOfFeatures(FEAT_MEDIA_COL).GetOptionFeature(FEAT_MEDIA_TYPE).SetValue(medium);
            ValueId collation;
            host.GetOptionFeature(FEAT_COLLATION).GetValue(collation);
            collations += (collations.empty() ? "" : " ") + collation.GetAsSemtraString().ToUtf8();
        }
        EXPECT_EQ(collations, "uncollated collated uncollated uncollated");
    }
}

}  // namespace
}  // namespace orvane
