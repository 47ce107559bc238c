// The answers that the capabilities keep about their lists of features, checked against those of a model that starts
// afresh from the same capabilities, after the writes that replace or copy whole collections of them.

#include <cstdint>
#include <initializer_list>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "OfficePrinterHost.h"
#include "orvane/Capabilities/CapabilitiesManager.h"
#include "orvane/Notifications/EventObserverManager.h"
#include "orvane/Notifications/FeatureChangeObserverManager.h"
#include "orvane/Translators/Binary/AttributeBytesListTranslator.h"

namespace orvane {
namespace {

const SettingIdentifier kMedia = FEAT_MEDIA_COL;
const SettingIdentifier kCoverMedia(FEAT_FRONT_COVER, FEAT_MEDIA_COL);
const tagFeatureEnum kMembers[] = {FEAT_MEDIA_SIZE, FEAT_MEDIA_TYPE, FEAT_MEDIA_COLOR, FEAT_MEDIA_WEIGHT};

SettingIdentifier ExceptionMedia(std::uint32_t item) {
    return {FEAT_PAGE_EXCEPTION, item, FEAT_MEDIA_COL};
}

SettingIdentifier InsertMedia(std::uint32_t item) {
    return {FEAT_PAGE_INSERT, item, FEAT_MEDIA_COL};
}

/// The media collections whose members the answers are about: three items of the exception pages, two of the inserts,
/// the job's and the front cover's.
std::vector<SettingIdentifier> AskedCollections() {
    return {ExceptionMedia(0), ExceptionMedia(1), ExceptionMedia(2), InsertMedia(0), InsertMedia(1), kMedia,
            kCoverMedia};
}

/// For each collection, its supported features as they are listed, then for each member S when it is supported, R
/// when it is required and U when it takes values of the user's own.
std::string Answers(const CapabilitiesManager& capabilities) {
    std::string text;
    for (const SettingIdentifier& collection : AskedCollections()) {
        text += collection.GetDumpDisplayString().ToUtf8() + ":";
        for (const SharedFeatureIdSet& set : capabilities.GetSupportedFeatures(collection, false)) {
            for (const OrvSharedPtr<const FeatureId>& feature : set) {
                text += " " + feature->GetUniqueName().ToUtf8();
            }
        }
        for (const tagFeatureEnum member : kMembers) {
            const SettingIdentifier setting(collection, member);
            text += std::string(" ") + (capabilities.IsSupported(setting) ? "S" : "-") +
                    (capabilities.IsRequired(setting) ? "R" : "-") +
                    (capabilities.AreUserDefinedValuesSupported(setting) ? "U" : "-");
        }
        text += "\n";
    }
    return text;
}

std::vector<FeatureId> Features(std::initializer_list<tagFeatureEnum> features) {
    return {features.begin(), features.end()};
}

/// The capabilities of the example host, and the answers of a second manager that is given a copy of them: one that
/// has never been asked anything about them. Asking may bring a list down from a more general context, so the answers
/// of the host's manager are to be taken first.
class Printer {
public:
    CapabilitiesManager& Capabilities() { return m_host.GetCapabilitiesManager(); }
    Settings& Stored() { return Capabilities().GetCapabilitiesSettingsRef(); }

    std::string AnswersAfresh() {
        FeatureChangeObserverManager changes{L"Fresh capabilities"};
        EventObserverManager events{L"Fresh events"};
        CapabilitiesManager fresh{m_host, DM_MODE_DOC_AND_DEVICE, false, changes, events};
        fresh.GetCapabilitiesSettingsRef().GetAttributes().Assign(Stored().GetAttributes());
        // As the host's, once it has started.
        fresh.SetCapabilitiesInitializationComplete();
        return Answers(fresh);
    }

    AttributeBytesRawList Export() {
        return Translator()->ExportSettings(IExportSettingsServices::E_EXPORT_QCPT_IN_FILTER);
    }
    void Import(const AttributeBytesRawList& list, AttributeTranslator::ImportListOfValuesActionEnum action) {
        Translator()->ImportSettings(list, AttributeTranslator::E_INTERNAL_DATA_CURRENT_VERSION, action);
    }

private:
    std::unique_ptr<AttributeBytesListTranslator> Translator() {
        return Capabilities().GetAttributeBytesListTranslator(Stored().GetSettingsContext().CreateAllFeaturesFilter());
    }

    example::OfficePrinterHost m_host;
};

TEST(KeptListsOfFeatures, AReplacingImportLeavesTheListsOfEveryCollectionAsTheyWereExported) {
    enum class List { kSupported, kRequired };
    const struct {
        SettingIdentifier collection;
        List list;
    } cases[] = {
        {ExceptionMedia(0), List::kSupported}, {kMedia, List::kSupported},           {kCoverMedia, List::kSupported},
        {ExceptionMedia(0), List::kRequired},  {ExceptionMedia(1), List::kRequired}, {kMedia, List::kRequired},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.collection.GetDumpDisplayString().ToUtf8() +
                     (test.list == List::kSupported ? " supports" : " requires"));
        Printer printer;
        const auto write = [&](const std::vector<FeatureId>& features, bool merge) {
            if (test.list == List::kSupported) {
                printer.Capabilities().AddListOfFeaturesSupportedCapability(test.collection, features, merge);
            } else {
                printer.Capabilities().AddListOfFeaturesRequiredCapability(test.collection, features, merge);
            }
        };
        write(Features({FEAT_MEDIA_SIZE, FEAT_MEDIA_COLOR, FEAT_MEDIA_WEIGHT}), false);
        const std::string exported = Answers(printer.Capabilities());
        const AttributeBytesRawList list = printer.Export();
        write(Features({FEAT_MEDIA_SIZE, FEAT_MEDIA_TYPE, FEAT_MEDIA_COLOR}), false);
        write(Features({FEAT_MEDIA_TYPE}), true);

        printer.Import(list, AttributeTranslator::E_ACTION_REPLACE);
        const std::string kept = Answers(printer.Capabilities());
        EXPECT_EQ(kept, exported);
        EXPECT_EQ(kept, printer.AnswersAfresh());
    }
}

TEST(KeptListsOfFeatures, AReplacingImportTakesFromACollectionInAListWhatItNoLongerSupports) {
    Printer printer;
    const SettingIdentifier media = ExceptionMedia(0);
    const SettingIdentifier type(media, FEAT_MEDIA_TYPE);
    printer.Capabilities().AddListOfFeaturesSupportedCapability(media, Features({FEAT_MEDIA_SIZE, FEAT_MEDIA_COLOR}),
                                                                false);
    const AttributeBytesRawList list = printer.Export();
    printer.Capabilities().AddListOfFeaturesSupportedCapability(media, Features({FEAT_MEDIA_TYPE}), true);
    ASSERT_TRUE(printer.Capabilities().IsSupported(type));

    printer.Import(list, AttributeTranslator::E_ACTION_REPLACE);
    EXPECT_FALSE(printer.Capabilities().IsSupported(type));
    EXPECT_FALSE(printer.Capabilities().IsSupported(type, false, false));
    // Whatever the manager had concluded from the list before, it concludes again.
    printer.Capabilities().PrepareForListOfFeaturesChanges();
    EXPECT_FALSE(printer.Capabilities().IsSupported(type));
}

TEST(KeptListsOfFeatures, AListWrittenWhereAReplacingImportTookTheItemsAwayHoldsOnlyWhatIsWritten) {
    Printer printer;
    const SettingIdentifier media = ExceptionMedia(0);
    // The printer's own capabilities have no exception pages.
    const AttributeBytesRawList list = printer.Export();
    printer.Capabilities().AddListOfFeaturesSupportedCapability(media, Features({FEAT_MEDIA_TYPE}), false);
    ASSERT_TRUE(printer.Capabilities().IsSupported(SettingIdentifier(media, FEAT_MEDIA_TYPE)));

    printer.Import(list, AttributeTranslator::E_ACTION_REPLACE);
    // Until then the exception pages' media take the list of media in general; a merge into the store starts one.
    printer.Stored().MergeListOfFeatureValues(SettingIdentifier(media, CAPTYPE_SUPPORTED_FEATURES),
                                              Features({FEAT_MEDIA_SIZE}));
    EXPECT_FALSE(printer.Capabilities().IsSupported(SettingIdentifier(media, FEAT_MEDIA_TYPE)));
    EXPECT_TRUE(printer.Capabilities().IsSupported(SettingIdentifier(media, FEAT_MEDIA_SIZE)));
    const std::string kept = Answers(printer.Capabilities());
    EXPECT_EQ(kept, printer.AnswersAfresh());
}

TEST(KeptListsOfFeatures, CollectionsCopiedIntoAnyItemOfAListAnswerAsAModelStartedAfresh) {
    for (const std::uint32_t item : {0U, 1U}) {
        SCOPED_TRACE("into item " + std::to_string(item));
        Printer printer;
        const SettingIdentifier size(ExceptionMedia(item), FEAT_MEDIA_SIZE);
        // A dialog asks before the copy.
        printer.Capabilities().IsRequired(SettingIdentifier(ExceptionMedia(1), FEAT_MEDIA_SIZE));
        printer.Capabilities().AddListOfFeaturesRequiredCapability(InsertMedia(0),
                                                                   Features({FEAT_MEDIA_SIZE, FEAT_MEDIA_TYPE}), true);
        printer.Capabilities().CopyListOfAttributesCapabilities(InsertMedia(0), ExceptionMedia(item));

        // Every item has the capabilities of the first, so only a copy into the first makes the size required.
        EXPECT_EQ(printer.Capabilities().IsRequired(size), item == 0);
        EXPECT_EQ(printer.Capabilities().IsRequired(SettingIdentifier(ExceptionMedia(1 - item), FEAT_MEDIA_SIZE)),
                  item == 0);
        const std::string kept = Answers(printer.Capabilities());
        EXPECT_EQ(kept, printer.AnswersAfresh());
    }
}

TEST(KeptListsOfFeatures, KeptAnswersAreThoseOfAModelStartedAfreshAfterImportsAndCopiesOfCollections) {
    const std::vector<SettingIdentifier> collections = AskedCollections();
    for (std::uint32_t seed = 1; seed <= 12; ++seed) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        Printer printer;
        std::mt19937 random(seed);
        const auto pick = [&](std::size_t count) { return static_cast<std::uint32_t>(random() % count); };
        const auto someMembers = [&] {
            std::vector<FeatureId> chosen;
            for (const tagFeatureEnum member : kMembers) {
                if (pick(2) == 0) {
                    chosen.emplace_back(member);
                }
            }
            return chosen;
        };
        std::vector<AttributeBytesRawList> saved = {printer.Export()};
        for (int step = 0; step < 25; ++step) {
            const SettingIdentifier& collection = collections[pick(collections.size())];
            const std::uint32_t operation = pick(8);
            switch (operation) {
                case 0:
                    printer.Capabilities().AddListOfFeaturesSupportedCapability(collection, someMembers(),
                                                                                pick(2) == 0);
                    break;
                case 1:
                    printer.Capabilities().AddListOfFeaturesRequiredCapability(collection, someMembers(), pick(2) == 0);
                    break;
                case 2:
                    printer.Capabilities().AddListOfFeaturesSupportingUserDefinedValuesCapability(
                        collection, someMembers(), pick(2) == 0);
                    break;
                case 3: saved.push_back(printer.Export()); break;
                case 4: printer.Import(saved[pick(saved.size())], AttributeTranslator::E_ACTION_REPLACE); break;
                case 5: printer.Import(saved[pick(saved.size())], AttributeTranslator::E_ACTION_MERGE); break;
                default:
                    printer.Capabilities().CopyListOfAttributesCapabilities(collections[pick(collections.size())],
                                                                            collection);
                    break;
            }
            SCOPED_TRACE("step " + std::to_string(step) + ", operation " + std::to_string(operation) + " on " +
                         collection.GetDumpDisplayString().ToUtf8());
            const std::string kept = Answers(printer.Capabilities());
            ASSERT_EQ(kept, printer.AnswersAfresh());
        }
    }
}

}  // namespace
}  // namespace orvane
