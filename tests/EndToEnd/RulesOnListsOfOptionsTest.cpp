#include <cstddef>
#include <cstdint>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "OfficePrinterHost.h"
#include "orvane/Capabilities/DataSource.h"
#include "orvane/Capabilities/ICapabilitiesIntegrator.h"
#include "orvane/Capabilities/SourceDataIntegratorInterfaces.h"
#include "orvane/ConstraintEngine/Conditions/Condition.h"
#include "orvane/ConstraintEngine/Rules/ConstraintMkIIDefinition.h"
#include "orvane/ConstraintEngine/Rules/ConstraintMkIIOptions.h"
#include "orvane/ConstraintEngine/Rules/IConstraintsIntegratorMkII.h"
#include "orvane/FeatureRef/ListOfValuesRef.h"
#include "orvane/FeatureRef/OptionFeatureRef.h"
#include "orvane/Platform/CPString.h"
#include "orvane/Translators/Xml/JotifTranslator.h"

namespace orvane {
namespace {

/// After the printer's own source, which describes what this one adds to.
constexpr std::uint32_t kRulesPriority = 600;

const SettingIdentifier kMediaType(FEAT_MEDIA_COL, FEAT_MEDIA_TYPE);

/// A printer that also folds, and prints on two plastic media that cannot be z-folded: while either is chosen, the
/// finishings keep no z-fold and their control is greyed.
class FoldingPrinter final : public DataSource {
public:
    FoldingPrinter() : DataSource(kRulesPriority) {}
    CXString GetDataSourceDebugDisplay() const override { return L"FoldingPrinter"; }

    void IntegrateSourceData(SourceDataIntegratorInterfaces& integrator) override {
        ICapabilitiesIntegrator& capabilities = integrator.GetCapabilitiesIntegratorRef();
        capabilities.AddOptionsCapability(kMediaType, {VAL_MEDIA_TYPE_TRANSPARENCY, VAL_MEDIA_TYPE_FILM_SYNTHETIC},
                                          /*merge=*/true);
        capabilities.AddOptionsCapability(FEAT_FINISHINGS, {VAL_FIN_ZFOLD, VAL_FIN_CFOLD}, /*merge=*/true);
        integrator.GetConstraintsIntegrator().AddConstraintDefinition(MakeShared<ConstraintMkIIDefinition>(
            Condition(ConstrainableFeature(kMediaType), EQUAL_TO,
                      ValSet{VAL_MEDIA_TYPE_TRANSPARENCY, VAL_MEDIA_TYPE_FILM_SYNTHETIC}),
            Condition(FEAT_FINISHINGS, DOES_NOT_CONTAIN, VAL_FIN_ZFOLD),
            ConstraintMkIIOptions(ConstraintMkIIOptions::DBE_DISABLE_CONTROLS)));
    }
};

/// The finishings element of a job ticket that carries a c-fold, a line each.
const std::vector<std::string> kCFoldInTheTicket = {R"(<finishings syntax="1setOf">)",
                                                    R"(<value syntax="enum">1000</value>)", "</finishings>"};

/// A print dialog on the folding printer; each change goes through a handle and is delivered.
class FoldingDialog {
public:
    void ChooseMedium(tagValueEnum mediaType) {
        m_host.GetOptionFeature(kMediaType).SetValue(ValueId(mediaType));
        m_host.NotifyObservers();
    }

    std::string Medium() { return m_host.GetOptionFeature(kMediaType).GetValue().GetAsSemtraString().ToUtf8(); }

    /// As a dialog sets the whole list: the old items go, the new ones come one by one.
    void SetFinishings(const std::vector<tagValueEnum>& finishings) {
        ListOfValuesRef list = m_host.GetListOfValues(FEAT_FINISHINGS);
        list.DeleteAllItems();
        m_host.NotifyObservers();
        for (const tagValueEnum finishing : finishings) {
            AddFinishing(finishing);
        }
    }

    void AddFinishing(tagValueEnum finishing) {
        m_host.GetListOfValues(FEAT_FINISHINGS).CreateOptionFeature().SetValue(finishing);
        m_host.NotifyObservers();
    }

    /// "none c-fold"; "nothing" for a specified empty list; "unspecified" before the items of a list that is not.
    std::string Finishings() {
        const ListOfValuesRef list = m_host.GetListOfValues(FEAT_FINISHINGS);
        std::string shown = list.IsSpecified() ? "" : "unspecified";
        for (std::uint32_t item = 0; item < list.GetNumItems(); ++item) {
            ValueId finishing;
            list.GetOptionFeature(item).GetValue(finishing);
            shown += (shown.empty() ? "" : " ") + Name(finishing.GetValueEnum());
        }
        return shown.empty() ? "nothing" : shown;
    }

    /// The finishings element of the job ticket, a line each without the indentation; nothing when it has none.
    std::vector<std::string> FinishingsInTheTicket() {
        CPString ticket;
        m_host.GetJotifTranslator(FPE_JOTIF_PRINT_FEATURES)
            ->ExportToString(IExportSettingsServices::E_EXPORT_QCPT_IN_FILTER, ticket, /*serializerFlag=*/false,
                             AttributeTranslatorForXml::E_RAW_XML_OUTPUT, /*fEnhanceXmlLegibility=*/true);
        const std::string text(ticket.View());
        const std::size_t begin = text.find("<finishings");
        if (begin == std::string::npos) {
            return {};
        }
        std::vector<std::string> lines;
        const std::size_t end = text.find(kEndTag, begin) + std::string_view(kEndTag).size();
        std::istringstream element(text.substr(begin, end - begin));
        for (std::string line; std::getline(element, line);) {
            std::erase(line, '\r');
            std::erase(line, '\t');
            lines.push_back(line);
        }
        return lines;
    }

private:
    static constexpr const char* kEndTag = "</finishings>";

    static std::string Name(tagValueEnum finishing) {
        switch (finishing) {
            case VAL_FIN_NONE: return "none";
            case VAL_FIN_ZFOLD: return "z-fold";
            case VAL_FIN_CFOLD: return "c-fold";
            default: return std::to_string(finishing);
        }
    }

    FoldingPrinter m_printer;
    example::OfficePrinterHost m_host{std::vector<DataSource*>{&m_printer}};
};

TEST(RulesOnListsOfOptions, WhatTheUserSetsAfterARuleTookAwayAnItemReachesTheJob) {
    struct Case {
        std::vector<tagValueEnum> finishings;
        const char* leftByTheRule;
        const char* withTheUsersCFold;
    };
    const Case cases[] = {
        {{VAL_FIN_ZFOLD}, "nothing", "c-fold"},
        {{VAL_FIN_NONE, VAL_FIN_ZFOLD}, "none", "none c-fold"},
    };
    for (const Case& c : cases) {
        FoldingDialog dialog;
        dialog.SetFinishings(c.finishings);
        SCOPED_TRACE(dialog.Finishings());
        dialog.ChooseMedium(VAL_MEDIA_TYPE_FILM_SYNTHETIC);
        EXPECT_EQ(dialog.Finishings(), c.leftByTheRule);
        dialog.AddFinishing(VAL_FIN_CFOLD);
        EXPECT_EQ(dialog.Finishings(), c.withTheUsersCFold);
        // The user has changed the list since the rule did: lifting the rule leaves it as the user has it.
        dialog.ChooseMedium(VAL_MEDIA_TYPE_BOND);
        EXPECT_EQ(dialog.Finishings(), c.withTheUsersCFold);
        dialog.SetFinishings({VAL_FIN_CFOLD});
        EXPECT_EQ(dialog.Finishings(), "c-fold");
        EXPECT_EQ(dialog.FinishingsInTheTicket(), kCFoldInTheTicket);
    }
}

TEST(RulesOnListsOfOptions, LiftingTheRuleGivesBackTheItemsItTookWhenTheUserLeftTheListAlone) {
    FoldingDialog dialog;
    dialog.SetFinishings({VAL_FIN_ZFOLD});
    dialog.ChooseMedium(VAL_MEDIA_TYPE_TRANSPARENCY);
    EXPECT_EQ(dialog.Finishings(), "nothing");
    EXPECT_EQ(dialog.FinishingsInTheTicket(), std::vector<std::string>{});
    dialog.ChooseMedium(VAL_MEDIA_TYPE_BOND);
    EXPECT_EQ(dialog.Finishings(), "z-fold");
}

TEST(RulesOnListsOfOptions, PuttingBackWhatTheRuleTookOutGivesUpTheMedium) {
    FoldingDialog dialog;
    dialog.SetFinishings({VAL_FIN_ZFOLD});
    dialog.ChooseMedium(VAL_MEDIA_TYPE_FILM_SYNTHETIC);
    ASSERT_EQ(dialog.Finishings(), "nothing");
    dialog.AddFinishing(VAL_FIN_ZFOLD);
    EXPECT_EQ(dialog.Finishings(), "z-fold");
    EXPECT_NE(dialog.Medium(), "synthetic");
    EXPECT_NE(dialog.Medium(), "transparency");
}

}  // namespace
}  // namespace orvane
