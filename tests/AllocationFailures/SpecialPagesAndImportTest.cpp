#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <ostream>
#include <string>

#include <gtest/gtest.h>

#include "OfficePrinterHost.h"
#include "Testing/FailingAllocation.h"
#include "orvane/FeatureRef/ListOfFeaturesRef.h"
#include "orvane/FeatureRef/OptionFeatureRef.h"
#include "orvane/SpecialPages/SelectedSpecialPageItems.h"
#include "orvane/SpecialPages/SpecialPagesServices.h"
#include "orvane/Translators/Binary/AttributeBytesListTranslator.h"
#include "orvane/Translators/Xml/TolvicTranslator.h"

namespace orvane {
namespace {

using Host = example::OfficePrinterHost;

/// What the printer supports of the media wherever media can be chosen: size, type, colour and weight.
constexpr const char* kEveryMediaMember = "front cover 1111, exception page 1111, inserted sheet 1111";

/// Whether each member of the media is supported in each context that has media of its own.
std::string MediaMembersSupported(Host& host) {
    const struct {
        const char* name;
        SettingIdentifier context;
    } contexts[] = {
        {"front cover", SettingIdentifier(FEAT_FRONT_COVER)},
        {"exception page", SettingIdentifier(FEAT_PAGE_EXCEPTION, 0)},
        {"inserted sheet", SettingIdentifier(FEAT_PAGE_INSERT, 0)},
    };
    std::string answers;
    for (const auto& [name, context] : contexts) {
        answers += std::string(answers.empty() ? "" : ", ") + name + " ";
        for (const tagFeatureEnum member : {FEAT_MEDIA_SIZE, FEAT_MEDIA_TYPE, FEAT_MEDIA_COLOR, FEAT_MEDIA_WEIGHT}) {
            answers += host.GetCapabilitiesManager().IsSupported(SettingIdentifier(context, FEAT_MEDIA_COL, member))
                           ? "1"
                           : "0";
        }
    }
    return answers;
}

/// The lists of the media's members in the document that describes the printer's capabilities, one a line. Which
/// other capabilities have been copied down to the special pages, and so are written for them, depends on the reads
/// so far.
std::string MediaListsOfCapabilitiesDocument(Host& host) {
    CPString text;
    host.CreateTolvicTranslator(TolvicTranslator::ETOLVIC_DRIVER, {}, ValueId(VAL_UNSPECIFIED), DEFAULT_SETTINGS_ACTIVE,
                                TolvicTranslator::ETOLVIC_DO_NOT_FULLY_POPULATE_ON_IMPORT, FPE_DEVCAP_FEATURES,
                                FPE_DEVDEFAULTS_FEATURES)
        ->ExportToString(IExportSettingsServices::E_EXPORT_QCPT_IN_FILTER, text, false,
                         AttributeTranslatorForXml::E_RAW_XML_OUTPUT, false);
    const std::string document(text.View());
    const std::string opening = "<media-col-supported";
    const std::string closing = "</media-col-supported>";
    std::string lists;
    for (std::size_t start = document.find(opening); start != std::string::npos;
         start = document.find(opening, start + 1)) {
        const std::size_t end = document.find(closing, start);
        lists += document.substr(start, end == std::string::npos ? end : end + closing.size() - start) + "\n";
    }
    return lists;
}

void SetColor(Host& host, const SettingIdentifier& page, tagValueEnum color) {
    host.GetListOfFeatures(page).GetListOfFeatures(FEAT_MEDIA_COL).GetOptionFeature(FEAT_MEDIA_COLOR).SetValue(color);
}

void AddFrontCover(Host& host) {
    host.GetOptionFeature(FEAT_COVER_OPTIONS).SetValue(VAL_COVER_FRONT_ONLY);
    host.NotifyObservers();
    SetColor(host, SettingIdentifier(FEAT_FRONT_COVER), VAL_MEDIA_COLOR_BLUE);
}

void AddExceptionPage(Host& host) {
    SelectedSpecialPageItems none;
    SpecialPagesServices& services = host.GetSpecialPagesServices();
    const SettingIdentifier page = services.InitializeAnExceptionCollectionForAddOrEdit(none);
    SetColor(host, page, VAL_MEDIA_COLOR_BLUE);
    services.AddExceptions({PageRange(2, 2)}, page);
}

void AddInsertedSheet(Host& host) {
    SelectedSpecialPageItems none;
    SpecialPagesServices& services = host.GetSpecialPagesServices();
    const SettingIdentifier sheet = services.InitializeAnInsertCollectionForAddOrEdit(none);
    SetColor(host, sheet, VAL_MEDIA_COLOR_YELLOW);
    services.AddInserts({3}, sheet);
}

std::unique_ptr<AttributeBytesListTranslator> BinaryList(Host& host) {
    return host.GetAttributeBytesListTranslator(FPE_ALL_FEATURES, IOECONTEXT_INCLUSIVE, IOEFE_INCLUSIVE);
}

/// The saved settings of a job with a front cover, an exception page and an inserted sheet.
AttributeBytesRawList SavedJob() {
    Host host;
    AddFrontCover(host);
    AddExceptionPage(host);
    AddInsertedSheet(host);
    return BinaryList(host)->ExportSettings(IExportSettingsServices::E_EXPORT_QCPT_IN_FILTER);
}

/// An operation that reads capabilities of the special pages, and so copies them down from the job's media.
struct CopyingDown {
    const char* name;
    std::function<void(Host&)> operation;
};

void PrintTo(const CopyingDown& copying, std::ostream* out) {
    *out << copying.name;
}

const CopyingDown kOperations[] = {
    {"AddingAFrontCover", AddFrontCover},
    {"AddingAnExceptionPage", AddExceptionPage},
    {"AddingAnInsertedSheet", AddInsertedSheet},
    {"ImportingABinaryList",
     [](Host& host) {
         static const AttributeBytesRawList saved = SavedJob();
         BinaryList(host)->ImportSettings(saved, AttributeTranslator::E_INTERNAL_DATA_CURRENT_VERSION,
                                          AttributeTranslator::E_ACTION_REPLACE);
         host.NotifyObservers();
     }},
};

class CopyingDownInAnOperation : public testing::TestWithParam<CopyingDown> {};

// Whatever the failure leaves of the operation, the capabilities answer as those of a printer started afresh, and
// once the operation has succeeded the media's lists read out as they do where it never failed.
TEST_P(CopyingDownInAnOperation, ThatRunsOutOfMemoryLeavesTheCapabilitiesWhole) {
    const std::function<void(Host&)>& operation = GetParam().operation;
    const std::string document = [&] {
        Host host;
        operation(host);
        EXPECT_EQ(MediaMembersSupported(host), kEveryMediaMember);
        return MediaListsOfCapabilitiesDocument(host);
    }();
    ASSERT_NE(document.find("media-color"), std::string::npos) << document;
    FailEachAllocation([&](std::uint64_t allocation) {
        Host host;
        std::string got;
        bool hasFailed = false;
        {
            const FailingAllocation failing(allocation);
            got = Caught([&] { operation(host); });
            hasFailed = failing.HasFailed();
        }
        EXPECT_TRUE(got.empty() || got == "std::bad_alloc") << got;
        EXPECT_EQ(ResultOf([&] { return MediaMembersSupported(host); }), kEveryMediaMember);
        EXPECT_EQ(Caught([&] { operation(host); }), "");
        EXPECT_EQ(ResultOf([&] { return MediaMembersSupported(host); }), kEveryMediaMember);
        EXPECT_EQ(ResultOf([&] { return MediaListsOfCapabilitiesDocument(host); }), document);
        return hasFailed;
    });
}

INSTANTIATE_TEST_SUITE_P(Operations, CopyingDownInAnOperation, testing::ValuesIn(kOperations),
                         [](const testing::TestParamInfo<CopyingDown>& copying) {
                             return std::string(copying.param.name);
                         });

}  // namespace
}  // namespace orvane
