/*
 * Checks restriction rules that act inside the items of a list, on the example printer. Two data
 * sources supply the same pair of rules, one built from condition objects and one imported from
 * XML, and a small wrapper owns a source with its host, makes changes and turns the resulting
 * state into text. The first test follows one rule while exception pages are added, changed,
 * swapped and deleted. The second sends the same steps to a printer of either kind and compares
 * their texts after each step. Changes are followed by NotifyObservers before the state is read.
 */
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "OfficePrinterHost.h"
#include "orvane/Capabilities/DataSource.h"
#include "orvane/Capabilities/SourceDataIntegratorInterfaces.h"
#include "orvane/ConstraintEngine/Conditions/Condition.h"
#include "orvane/ConstraintEngine/Rules/ConstraintMkIIDefinition.h"
#include "orvane/ConstraintEngine/Rules/ConstraintMkIIOptions.h"
#include "orvane/ConstraintEngine/Rules/IConstraintsIntegratorMkII.h"
#include "orvane/FeatureRef/ListOfValuesRef.h"
#include "orvane/FeatureRef/OptionCapability.h"
#include "orvane/FeatureRef/OptionFeatureRef.h"
#include "orvane/Identifiers/ListOfValuesItemId.h"
#include "orvane/Platform/CPString.h"

namespace orvane {
namespace {

// Shared by both sources, so that priority can't be a reason for the two printers to differ.
constexpr std::uint32_t kRulesPriority = 600;

/// The media of every exception page.
const SettingIdentifier kExceptionMedia(FEAT_PAGE_EXCEPTION, FEAT_MEDIA_COL);

// The item is a position counted from 0, not a lasting handle on a page: after a swap or a
// deletion the same number can name another page.
SettingIdentifier ItemType(std::uint32_t item) {
    return SettingIdentifier(FEAT_PAGE_EXCEPTION, item, FEAT_MEDIA_COL, FEAT_MEDIA_TYPE);
}

SettingIdentifier ItemColor(std::uint32_t item) {
    return SettingIdentifier(FEAT_PAGE_EXCEPTION, item, FEAT_MEDIA_COL, FEAT_MEDIA_COLOR);
}

/// Labels on an exception page are never blue, item by item; a two-sided job flipped on the short edge never goes
/// to the top bin.
class RulesInCode final : public DataSource {
public:
    RulesInCode() : DataSource(kRulesPriority) {}
    CXString GetDataSourceDebugDisplay() const override { return L"RulesInCode"; }

    void IntegrateSourceData(SourceDataIntegratorInterfaces& integrator) override {
        IConstraintsIntegratorMkII& rules = integrator.GetConstraintsIntegrator();
        // The first condition sets the rule off and the second must then hold. `kExceptionMedia`
        // has no item number, so this one definition serves the whole list, with type and colour
        // taken from the same item.
        rules.AddConstraintDefinition(MakeShared<ConstraintMkIIDefinition>(
            Condition(ConstrainableFeature(FeatureId(FEAT_MEDIA_TYPE), kExceptionMedia), EQUAL_TO,
                      VAL_MEDIA_TYPE_LABELS),
            Condition(ConstrainableFeature(FeatureId(FEAT_MEDIA_COLOR), kExceptionMedia), NOT_EQUAL_TO,
                      VAL_MEDIA_COLOR_BLUE),
            ConstraintMkIIOptions(ConstraintMkIIOptions::CT_INTERATTRIBUTE_RESTRICTION)));
        // Both settings belong to the job, so neither condition needs a context.
        rules.AddConstraintDefinition(MakeShared<ConstraintMkIIDefinition>(
            Condition(FEAT_SIDES_IMAGED, EQUAL_TO, VAL_SIDES_TWO_SIDED_FLIP_SHORT_EDGE),
            Condition(FEAT_OUTPUT_DESTINATION, NOT_EQUAL_TO, VAL_OUTPUT_BIN_TOP),
            ConstraintMkIIOptions(ConstraintMkIIOptions::CT_INTERATTRIBUTE_RESTRICTION)));
    }
};

/// The same two rules as a constraint document.
constexpr const char* kRulesDocument = R"(<inter-attribute-relationships version="1.0">
<inter-attribute-relationship relationship-type="restriction">
<if>
<attribute attribute-name="media-type"><context>page-overrides/media-col</context></attribute>
<operation test-value="equal-to"><value syntax="keyword">labels</value></operation>
</if>
<then>
<attribute attribute-name="media-color"><context>page-overrides/media-col</context></attribute>
<operation test-value="not-equal-to"><value syntax="keyword">blue</value></operation>
</then>
</inter-attribute-relationship>
<inter-attribute-relationship relationship-type="restriction">
<if>
<attribute attribute-name="sides"/>
<operation test-value="equal-to"><value syntax="keyword">two-sided-short-edge</value></operation>
</if>
<then>
<attribute attribute-name="output-bin"/>
<operation test-value="not-equal-to"><value syntax="keyword">top</value></operation>
</then>
</inter-attribute-relationship>
</inter-attribute-relationships>
)";

class RulesInADocument final : public DataSource {
public:
    RulesInADocument() : DataSource(kRulesPriority) {}
    CXString GetDataSourceDebugDisplay() const override { return L"RulesInADocument"; }

    void IntegrateSourceData(SourceDataIntegratorInterfaces& integrator) override {
        // The context "page-overrides/media-col" plays the part of `kExceptionMedia`. A rule
        // changed in RulesInCode has to be changed in the document too, or the comparison of the
        // two printers no longer compares like with like.
        integrator.ImportXmlConstraints(CPString(kRulesDocument));
    }
};

/// The example printer with further rules; the host keeps the source until it dies.
struct RuledPrinter {
    explicit RuledPrinter(std::unique_ptr<DataSource> source)
        : rules(std::move(source)), host(std::make_unique<example::OfficePrinterHost>(std::vector{rules.get()})) {}

    // The latest choice wins over an earlier one that conflicts with it: labels chosen on a blue
    // page take away the blue, while blue chosen on a labels page takes away the labels.
    void Choose(const SettingIdentifier& setting, tagValueEnum value) {
        host->GetOptionFeature(setting).SetValue(ValueId(value));
        host->NotifyObservers();
    }

    /// The value, then the options as the dialog lists them, a greyed one in brackets.
    std::string Shown(const SettingIdentifier& setting) {
        const OptionFeatureRef feature = host->GetOptionFeature(setting);
        // The colon follows the value directly and each option brings its own leading space, as in
        // "automatic: automatic (top) finisher-tray". The expected texts below depend on this
        // layout.
        std::string shown = feature.GetValue().GetAsSemtraString().ToUtf8() + ":";
        const std::unique_ptr<const OptionCapability> options = feature.GetOptionCapabilities();
        for (std::int32_t i = 0; i < options->GetNumberOfValues(); ++i) {
            const OptionWithState& option = options->GetOptionWithState(static_cast<std::uint32_t>(i));
            const std::string name = option.GetValueId().GetAsSemtraString().ToUtf8();
            shown += " " + (option.GetInterpretedState().IsDisabled() ? "(" + name + ")" : name);
        }
        return shown;
    }

    /// Each exception page as "type / colour: colour options".
    std::vector<std::string> Pages() {
        std::vector<std::string> pages;
        const std::uint32_t count = host->GetListOfValues(FEAT_PAGE_EXCEPTION).GetNumItems();
        for (std::uint32_t item = 0; item < count; ++item) {
            const std::string type = host->GetOptionFeature(ItemType(item)).GetValue().GetAsSemtraString().ToUtf8();
            // Only the value of the type is shown, so whether its options are greyed plays no part
            // in the comparisons.
            pages.push_back(type + " / " + Shown(ItemColor(item)));
        }
        return pages;
    }

    /// A new exception page with its medium.
    void AddPage(tagValueEnum type, tagValueEnum color) {
        // The count before the new page is made is the position the page will get: with two pages
        // present, the new one is item 2.
        const std::uint32_t item = host->GetListOfValues(FEAT_PAGE_EXCEPTION).GetNumItems();
        host->GetListOfValues(FEAT_PAGE_EXCEPTION).CreateListOfFeatures();
        host->NotifyObservers();
        // The colour goes first so that the type is the latest choice. Labels with blue then end
        // as labels without the blue; in the other order the blue would push the labels out.
        Choose(ItemColor(item), color);
        Choose(ItemType(item), type);
    }

    // Must stay declared before `host`. Members are initialised in this order, and the host is
    // built from `rules.get()`; they are destroyed in reverse, so the source outlives the host
    // that was given its bare pointer.
    std::unique_ptr<DataSource> rules;
    std::unique_ptr<example::OfficePrinterHost> host;
};

constexpr const char* kFree = "white yellow blue";
/// An exception page's medium has no colour by default: a colour the rule takes away leaves none.
constexpr const char* kNoColor = "";
// The blue is still listed, in the brackets that `Shown` puts around a disabled option; the rule
// greys it and doesn't remove it.
constexpr const char* kNoBlue = "white yellow (blue)";

// Has to match what `Pages` and `Shown` produce together, for example "stationery / blue: white
// yellow blue".
std::string Page(const std::string& type, const std::string& color, const std::string& options) {
    return type + " / " + color + ": " + options;
}

TEST(RulesInLists, ARuleBetweenTheMembersOfAnItemHoldsInEveryItemAsTheListGrowsShrinksAndIsReordered) {
    RuledPrinter printer(std::make_unique<RulesInCode>());

    // Growing: the first item and each one added after it obey the rule on their own values.
    printer.AddPage(VAL_MEDIA_TYPE_LABELS, VAL_MEDIA_COLOR_BLUE);
    // Same colour as the first page but another type, so a rule that leaked from item 0 into item
    // 1 would show here.
    printer.AddPage(VAL_MEDIA_TYPE_STATIONERY, VAL_MEDIA_COLOR_BLUE);
    printer.AddPage(VAL_MEDIA_TYPE_LABELS, VAL_MEDIA_COLOR_YELLOW);
    EXPECT_THAT(printer.Pages(),
                testing::ElementsAre(Page("labels", kNoColor, kNoBlue), Page("stationery", "blue", kFree),
                                     Page("labels", "yellow", kNoBlue)));
    // Labels in a later item still take the blue away from that item alone.
    printer.Choose(ItemColor(2), VAL_MEDIA_COLOR_WHITE);
    printer.Choose(ItemType(1), VAL_MEDIA_TYPE_LABELS);
    EXPECT_THAT(printer.Pages(),
                testing::ElementsAre(Page("labels", kNoColor, kNoBlue), Page("labels", kNoColor, kNoBlue),
                                     Page("labels", "white", kNoBlue)));
    // Nobody chooses blue again here: lifting the rule must give back the colour that it took.
    printer.Choose(ItemType(1), VAL_MEDIA_TYPE_STATIONERY);
    EXPECT_THAT(printer.Pages(),
                testing::ElementsAre(Page("labels", kNoColor, kNoBlue), Page("stationery", "blue", kFree),
                                     Page("labels", "white", kNoBlue)));

    // Reordering: the stationery comes first, and each item keeps the rule of its own medium.
    printer.host->GetListOfValues(FEAT_PAGE_EXCEPTION).SwapItems(ListOfValuesItemId(0), ListOfValuesItemId(1));
    printer.host->NotifyObservers();
    EXPECT_THAT(printer.Pages(),
                testing::ElementsAre(Page("stationery", "blue", kFree), Page("labels", kNoColor, kNoBlue),
                                     Page("labels", "white", kNoBlue)));
    // After the swap, item 1 is the labels page that was added first.
    printer.Choose(ItemType(1), VAL_MEDIA_TYPE_BOND);
    // Blue is chosen outright, so the result doesn't hang on whether the colour lost before the
    // swap comes back.
    printer.Choose(ItemColor(1), VAL_MEDIA_COLOR_BLUE);
    printer.Choose(ItemType(0), VAL_MEDIA_TYPE_LABELS);
    EXPECT_THAT(printer.Pages(), testing::ElementsAre(Page("labels", kNoColor, kNoBlue), Page("bond", "blue", kFree),
                                                      Page("labels", "white", kNoBlue)));

    // Shrinking: the items behind a deleted one move up and are still ruled by their own values.
    printer.host->GetListOfValues(FEAT_PAGE_EXCEPTION).DeleteItem(0);
    printer.host->NotifyObservers();
    EXPECT_THAT(printer.Pages(), testing::ElementsAre(Page("bond", "blue", kFree), Page("labels", "white", kNoBlue)));
    printer.Choose(ItemType(0), VAL_MEDIA_TYPE_LABELS);
    // The type changes before the colour, as blue chosen while the page still had labels would
    // cost it the labels.
    printer.Choose(ItemType(1), VAL_MEDIA_TYPE_ENVELOPE);
    printer.Choose(ItemColor(1), VAL_MEDIA_COLOR_BLUE);
    EXPECT_THAT(printer.Pages(),
                testing::ElementsAre(Page("labels", kNoColor, kNoBlue), Page("envelope", "blue", kFree)));
    printer.host->GetListOfValues(FEAT_PAGE_EXCEPTION).DeleteItem(1);
    printer.host->NotifyObservers();
    // The new page takes the position the envelope page has just left, and must follow the rule
    // from its own values.
    printer.AddPage(VAL_MEDIA_TYPE_LABELS, VAL_MEDIA_COLOR_BLUE);
    EXPECT_THAT(printer.Pages(),
                testing::ElementsAre(Page("labels", kNoColor, kNoBlue), Page("labels", kNoColor, kNoBlue)));
}

TEST(RulesInLists, RulesFromADocumentActAsTheSameRulesBuiltInCode) {
    RuledPrinter inCode(std::make_unique<RulesInCode>());
    RuledPrinter fromDocument(std::make_unique<RulesInADocument>());
    const SettingIdentifier sides(FEAT_SIDES_IMAGED);
    const SettingIdentifier bin(FEAT_OUTPUT_DESTINATION);

    using Step = std::function<void(RuledPrinter&)>;
    // The steps build on one another, so their order matters: "blue on labels" needs the third
    // page made by "yellow labels". The names are also keys of `seen`, so a repeated name would
    // replace the earlier snapshot.
    const std::vector<std::pair<const char*, Step>> steps = {
        {"top bin", [&](RuledPrinter& p) { p.Choose(bin, VAL_OUTPUT_BIN_TOP); }},
        {"short edge", [&](RuledPrinter& p) { p.Choose(sides, VAL_SIDES_TWO_SIDED_FLIP_SHORT_EDGE); }},
        {"top bin again", [&](RuledPrinter& p) { p.Choose(bin, VAL_OUTPUT_BIN_TOP); }},
        {"long edge", [&](RuledPrinter& p) { p.Choose(sides, VAL_SIDES_TWO_SIDED_FLIP_LONG_EDGE); }},
        {"blue labels", [](RuledPrinter& p) { p.AddPage(VAL_MEDIA_TYPE_LABELS, VAL_MEDIA_COLOR_BLUE); }},
        {"blue bond", [](RuledPrinter& p) { p.AddPage(VAL_MEDIA_TYPE_BOND, VAL_MEDIA_COLOR_BLUE); }},
        {"yellow labels", [](RuledPrinter& p) { p.AddPage(VAL_MEDIA_TYPE_LABELS, VAL_MEDIA_COLOR_YELLOW); }},
        {"blue on labels", [](RuledPrinter& p) { p.Choose(ItemColor(2), VAL_MEDIA_COLOR_BLUE); }},
        {"labels on blue", [](RuledPrinter& p) { p.Choose(ItemType(1), VAL_MEDIA_TYPE_LABELS); }},
        {"swap",
         [](RuledPrinter& p) {
             // Brings the stationery page from position 2 to the front, where the next step
             // deletes it; two labels pages remain.
             p.host->GetListOfValues(FEAT_PAGE_EXCEPTION).SwapItems(ListOfValuesItemId(0), ListOfValuesItemId(2));
             p.host->NotifyObservers();
         }},
        {"delete",
         [](RuledPrinter& p) {
             p.host->GetListOfValues(FEAT_PAGE_EXCEPTION).DeleteItem(0);
             p.host->NotifyObservers();
         }},
        {"stationery", [](RuledPrinter& p) { p.Choose(ItemType(0), VAL_MEDIA_TYPE_STATIONERY); }},
        {"undo",
         [](RuledPrinter& p) {
             p.host->UndoLastTransaction();
             p.host->NotifyObservers();
         }},
    };
    // Sides come first, the output bin second and the pages from index 2 on; the checks after the
    // loop pick entries by these positions.
    const auto snapshot = [&](RuledPrinter& p) {
        std::vector<std::string> seen = {p.Shown(sides), p.Shown(bin)};
        for (const std::string& page : p.Pages()) {
            seen.push_back(page);
        }
        return seen;
    };
    std::map<std::string, std::vector<std::string>> seen;
    // Both printers take a step before either is compared, and the one with rules from code sets
    // the expectation. A mismatch doesn't stop the loop; the trace names the step it belongs to.
    for (const auto& [name, step] : steps) {
        SCOPED_TRACE(name);
        step(inCode);
        step(fromDocument);
        seen[name] = snapshot(inCode);
        EXPECT_EQ(snapshot(fromDocument), seen[name]);
    }
    // The rules did act along the way, so the two hosts agree on something that matters: the short edge greys the
    // top bin and moves the job off it, the top bin asked for again gives up the short edge, and a blue asked for on
    // labels gives up the labels.
    EXPECT_EQ(seen["short edge"].at(1), "automatic: automatic (top) finisher-tray");
    // The short edge isn't in brackets although the job is in the top bin: the rule greys options
    // of its second setting, not of the one that sets it off.
    EXPECT_EQ(seen["top bin again"].at(0), "one-sided: one-sided two-sided-long-edge two-sided-short-edge");
    EXPECT_THAT(seen["blue on labels"],
                testing::ElementsAre(testing::_, testing::_, Page("labels", kNoColor, kNoBlue),
                                     Page("bond", "blue", kFree), Page("stationery", "blue", kFree)));
}

}  // namespace
}  // namespace orvane
