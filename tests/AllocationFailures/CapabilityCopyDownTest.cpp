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

/// Whether the interleaved sheets support media, media type and media size, "1" or "0" for each, as the capabilities
/// answer when read afresh and then from what earlier reads kept: "100/100".
std::string InterleavedMembersSupported(const CapabilitiesManager& capabilities) {
    std::string answers;
    for (const bool useCache : {false, true}) {
        answers += useCache ? "/" : "";
        for (const tagFeatureEnum member : {FEAT_MEDIA_COL, FEAT_MEDIA_TYPE, FEAT_MEDIA_SIZE}) {
            answers += capabilities.IsSupported(SettingIdentifier(FEAT_INTERLEAVED_SHEETS_COL), FeatureId(member),
                                                useCache, useCache)
                           ? "1"
                           : "0";
        }
    }
    return answers;
}

// A list of supported features given anew replaces the old one whole or not at all: a replace that runs out of memory
// part of the way must leave neither a part of the new list nor a read that answers from a part.
TEST(SupportedFeaturesReplaced, ThatRunOutOfMemoryLeaveTheOldListOrTheNew) {
    constexpr const char* kOld = "100/100";
    constexpr const char* kNew = "011/011";
    const auto offer = [](CapabilitiesManager& capabilities) {
        capabilities.AddListOfFeaturesSupportedCapability(FEAT_JOB, {FEAT_INTERLEAVED_SHEETS_COL}, /*merge=*/true);
        capabilities.AddListOfFeaturesSupportedCapability(FEAT_INTERLEAVED_SHEETS_COL, {FEAT_MEDIA_COL},
                                                          /*merge=*/false);
        InterleavedMembersSupported(capabilities);
    };
    const auto replace = [](CapabilitiesManager& capabilities) {
        capabilities.AddListOfFeaturesSupportedCapability(FEAT_INTERLEAVED_SHEETS_COL,
                                                          {FEAT_MEDIA_TYPE, FEAT_MEDIA_SIZE}, /*merge=*/false);
    };
    {
        example::OfficePrinterHost host;
        offer(host.GetCapabilitiesManager());
        ASSERT_EQ(InterleavedMembersSupported(host.GetCapabilitiesManager()), kOld);
        replace(host.GetCapabilitiesManager());
        ASSERT_EQ(InterleavedMembersSupported(host.GetCapabilitiesManager()), kNew);
    }
    FailEachAllocation([&](std::uint64_t allocation) {
        example::OfficePrinterHost host;
        CapabilitiesManager& capabilities = host.GetCapabilitiesManager();
        offer(capabilities);
        std::string got;
        bool hasFailed = false;
        {
            const FailingAllocation failing(allocation);
            got = Caught([&] { replace(capabilities); });
            hasFailed = failing.HasFailed();
        }
        const std::string left = ResultOf([&] { return InterleavedMembersSupported(capabilities); });
        EXPECT_TRUE(left == kNew || (!got.empty() && left == kOld)) << got << ": " << left;
        EXPECT_EQ(ResultOf([&] {
                      replace(capabilities);
                      return InterleavedMembersSupported(capabilities);
                  }),
                  kNew);
        return hasFailed;
    });
}

}  // namespace
}  // namespace orvane
