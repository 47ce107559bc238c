#include <cstdint>
#include <functional>
#include <ostream>
#include <string>

#include <gtest/gtest.h>

#include "OfficePrinterHost.h"
#include "Testing/FailingAllocation.h"

namespace orvane {
namespace {

/// Every member of the printer's media, which it supports wherever media can be chosen.
constexpr const char* kEveryMediaMember = "1111";

/// Whether each member of the context's media is supported, "1" or "0" for size, type, colour and weight.
std::string MediaMembersSupported(CapabilitiesManager& capabilities, const SettingIdentifier& context) {
    std::string answers;
    for (const tagFeatureEnum member : {FEAT_MEDIA_SIZE, FEAT_MEDIA_TYPE, FEAT_MEDIA_COLOR, FEAT_MEDIA_WEIGHT}) {
        answers += capabilities.IsSupported(SettingIdentifier(context, FEAT_MEDIA_COL, member)) ? "1" : "0";
    }
    return answers;
}

/// A context of media, and what the printer must be told so that it has media there, which the special pages have
/// already.
struct MediaContext {
    const char* name;
    SettingIdentifier context;
    std::function<void(CapabilitiesManager&)> offer;
};

void PrintTo(const MediaContext& media, std::ostream* out) {
    *out << media.name;
}

const MediaContext kMediaContexts[] = {
    {"FrontCover", SettingIdentifier(FEAT_FRONT_COVER), [](CapabilitiesManager&) {}},
    {"ExceptionPage", SettingIdentifier(FEAT_PAGE_EXCEPTION, 0), [](CapabilitiesManager&) {}},
    {"InsertedSheet", SettingIdentifier(FEAT_PAGE_INSERT, 0), [](CapabilitiesManager&) {}},
    {"PlainCollection", SettingIdentifier(FEAT_INTERLEAVED_SHEETS_COL),
     [](CapabilitiesManager& capabilities) {
         capabilities.AddListOfFeaturesSupportedCapability(FEAT_JOB, {FEAT_INTERLEAVED_SHEETS_COL}, /*merge=*/true);
         capabilities.AddListOfFeaturesSupportedCapability(FEAT_INTERLEAVED_SHEETS_COL, {FEAT_MEDIA_COL},
                                                           /*merge=*/false);
     }},
};

class CapabilityCopyDown : public testing::TestWithParam<MediaContext> {};

// A read of a capability that the setting's own context lacks finds it in a more general one and copies it down, once
// the capabilities are complete. A copy that runs out of memory part of the way must not stay behind, or every later
// read finds the part there and takes it for the whole.
TEST_P(CapabilityCopyDown, ThatRunsOutOfMemoryLeavesTheCapabilitiesAnsweringAsBefore) {
    const SettingIdentifier& context = GetParam().context;
    const SettingIdentifier color(context, FEAT_MEDIA_COL, FEAT_MEDIA_COLOR);
    {
        example::OfficePrinterHost host;
        GetParam().offer(host.GetCapabilitiesManager());
        ASSERT_EQ(MediaMembersSupported(host.GetCapabilitiesManager(), context), kEveryMediaMember);
    }
    FailEachAllocation([&](std::uint64_t allocation) {
        example::OfficePrinterHost host;
        CapabilitiesManager& capabilities = host.GetCapabilitiesManager();
        GetParam().offer(capabilities);
        std::string answer;
        bool hasFailed = false;
        {
            const FailingAllocation failing(allocation);
            answer = ResultOf([&] { return capabilities.IsSupported(color, false, false) ? "1" : "0"; });
            hasFailed = failing.HasFailed();
        }
        EXPECT_TRUE(answer == "1" || answer == "raised std::bad_alloc") << answer;
        EXPECT_EQ(ResultOf([&] { return MediaMembersSupported(capabilities, context); }), kEveryMediaMember);
        return hasFailed;
    });
}

INSTANTIATE_TEST_SUITE_P(Contexts, CapabilityCopyDown, testing::ValuesIn(kMediaContexts),
                         [](const testing::TestParamInfo<MediaContext>& media) {
                             return std::string(media.param.name);
                         });

}  // namespace
}  // namespace orvane
