/*
 * Checks how the page size dictionary picks one size when several fit, first without services and
 * then with the settings of a host. Candidates come from the caller's list or, if that is null or
 * empty, from a lookup by width and length. The winner is returned and also written to the front
 * of the caller's list. With services, the media type, default units, current size and size type
 * can each decide, and the tests set these against each other to show which goes first.
 */
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "Testing/HostFixture.h"
#include "orvane/Capabilities/CapabilitiesManager.h"
#include "orvane/Capabilities/DefaultSettings.h"
#include "orvane/Dictionaries/PageSizeDictionary.h"
#include "orvane/Settings/Settings.h"

namespace orvane {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr tagValueEnum kLetter = VAL_MEDIA_SIZE_OPTIONS_LETTER_8_5X11;
constexpr tagValueEnum kA4 = VAL_MEDIA_SIZE_OPTIONS_A4_210X297;
constexpr tagValueEnum kPostcard = VAL_MEDIA_SIZE_OPTIONS_POSTCARD_6X9;
constexpr tagValueEnum kEnvelope = VAL_MEDIA_SIZE_OPTIONS_ENV_6X9;
constexpr tagValueEnum kPlainPaper = VAL_MEDIA_TYPE_STATIONERY;
constexpr tagValueEnum kEnvelopeMedia = VAL_MEDIA_TYPE_ENVELOPE;

Dimension Inches(double count) {
    return Dimension(count, Dimension::kInches);
}

// Sizes are compared by the name of their value, so a failing test prints readable text and "none"
// can stand beside real results.
std::string NameOf(tagValueEnum value) {
    return ValueId::GetValueEnumString(value).ToUtf8();
}

std::vector<std::string> Names(const std::vector<PageSize>& sizes) {
    std::vector<std::string> names;
    for (const PageSize& size : sizes) {
        names.push_back(NameOf(size.GetValueId().GetValueEnum()));
    }
    return names;
}

class PageSizeBestMatch : public testing::Test {
protected:
    std::vector<PageSize> Views(std::initializer_list<tagValueEnum> values) {
        std::vector<PageSize> views;
        for (const tagValueEnum value : values) {
            views.push_back(sizes.GetPageSize(value));
        }
        return views;
    }

    /// The value of the best match, or "none".
    std::string BestOf(const Dimension& width, const Dimension& length, tagValueEnum mediaType,
                       std::vector<PageSize>* candidates = nullptr, bool byDefaultUnits = false) {
        // Without a candidates argument the lookup by lengths supplies the sizes. A null result
        // means that nothing matched.
        const OrvUniquePtr<PageSize> best = sizes.GetBestMatchPageSize(width, length, mediaType, byDefaultUnits,
                                                                       /*services=*/nullptr, candidates, nullptr);
        return best ? NameOf(best->GetValueId().GetValueEnum()) : "none";
    }

    void FlagForDeletion(tagValueEnum value) {
        // The entry is copied, flagged and put back, since lookups give out const references.
        PageSizeDictionaryEntry flagged = sizes.GetPageSizeEntryRef(value);
        flagged.SetFlagForDeletion(true);
        sizes.ReplaceEntry(sizes.GetPageSizeEntryRef(value), flagged);
    }

    PageSizeDictionary sizes;
};

// Postcard and envelope both measure 6 by 9 inches. Flagging the postcard leaves two entry
// references but one page size, so the match falls to the envelope. A list from the caller is not
// filtered, and the flagged postcard can still win there.
TEST_F(PageSizeBestMatch, ASizeFlaggedForDeletionIsOnlyFoundByItsValueOrInTheCallersList) {
    FlagForDeletion(kPostcard);
    EXPECT_TRUE(sizes.Exists(kPostcard));
    EXPECT_EQ(sizes.GetPageSizeEntryRefs(Inches(6), Inches(9)).size(), 2u);

    EXPECT_THAT(Names(sizes.GetPageSizes(Inches(6), Inches(9), true, nullptr)), ElementsAre(NameOf(kEnvelope)));
    EXPECT_EQ(BestOf(Inches(6), Inches(9), kPlainPaper), NameOf(kEnvelope));

    std::vector<PageSize> mine = Views({kPostcard});
    EXPECT_EQ(BestOf(Inches(6), Inches(9), kPlainPaper, &mine), NameOf(kPostcard));
}

TEST_F(PageSizeBestMatch, LengthsWithoutASizeHaveNoMatch) {
    EXPECT_THAT(sizes.GetPageSizes(Inches(1), Inches(1), false, nullptr), IsEmpty());
    EXPECT_EQ(BestOf(Inches(1), Inches(1), kPlainPaper), "none");

    // An empty list counts as no list. The lengths are then looked up, and 8.5 by 11 inches gives
    // Letter.
    std::vector<PageSize> none;
    EXPECT_EQ(BestOf(Inches(8.5), Inches(11), kPlainPaper, &none), NameOf(kLetter));
}

TEST_F(PageSizeBestMatch, WithoutServicesTheEnvelopeMediaPicksTheFirstEnvelopeAndAnyOtherTheFirstCandidate) {
    const struct {
        std::initializer_list<tagValueEnum> candidates;
        tagValueEnum mediaType;
        bool byDefaultUnits;
        tagValueEnum best;
    } cases[] = {
        {{kA4, kLetter, kEnvelope}, kEnvelopeMedia, false, kEnvelope},
        {{kA4, kLetter, kEnvelope}, kPlainPaper, false, kA4},
        {{kEnvelope, kA4}, kPlainPaper, false, kEnvelope},
        {{kPostcard, kLetter}, kEnvelopeMedia, false, kPostcard},  // No envelope among them.
        {{kLetter, kA4}, kPlainPaper, true, kLetter},              // The units need services.
    };
    // The lengths are passed empty because the candidates come from the list. The second row shows
    // that an envelope further back does not matter for plain paper: the first candidate, A4, is
    // taken.
    for (const auto& [candidates, mediaType, byDefaultUnits, best] : cases) {
        std::vector<PageSize> list = Views(candidates);
        std::vector<PageSize> expected = list;
        // The winner overwrites the first place and is not swapped with it. From A4, Letter,
        // Envelope with envelope media the list becomes Envelope, Letter, Envelope, and A4 is
        // gone.
        expected.front() = sizes.GetPageSize(best);

        EXPECT_EQ(BestOf({}, {}, mediaType, &list, byDefaultUnits), NameOf(best)) << NameOf(best);
        EXPECT_EQ(Names(list), Names(expected)) << "The choice is left in the first place of the caller's list.";
    }
}

// Passes the host as services, so that its capabilities, defaults and current settings take part
// in the choice.
class PageSizeBestMatchInTheSettings : public HostFixture {
protected:
    /// The value of the best match among the candidates, which must come back with it in front.
    std::string BestOf(std::vector<PageSize> candidates, bool byDefaultUnits = false,
                       tagValueEnum mediaType = kPlainPaper) {
        // The candidates are a copy made for this call, so the rewritten front does not reach the
        // caller of this helper.
        const OrvUniquePtr<PageSize> best =
            sizes.GetBestMatchPageSize({}, {}, mediaType, byDefaultUnits, &Host(), &candidates, nullptr);
        EXPECT_EQ(candidates.front(), *best);
        return NameOf(best->GetValueId().GetValueEnum());
    }

    std::vector<PageSize> Typed(std::initializer_list<std::pair<tagValueEnum, PageSizeTypeEnum>> sizesAndTypes) {
        std::vector<PageSize> views;
        for (const auto& [value, type] : sizesAndTypes) {
            views.push_back(sizes.GetPageSize(value));
            // A view writes its type through to the dictionary entry, so the type outlasts the
            // returned vector. Tests that go through several lists therefore give every candidate
            // its type again.
            views.back().SetType(type);
        }
        return views;
    }

    const SettingIdentifier kSizeOption{FEAT_MEDIA_COL, FEAT_MEDIA_SIZE_OPTION};
    PageSizeDictionary sizes;
};

TEST_F(PageSizeBestMatchInTheSettings, OnlyTheSizesThatThePrinterOffersAreLeftWhenAsked) {
    Capabilities().AddFeatureSupportedCapability(FEAT_MEDIA_COL, FEAT_MEDIA_SIZE_OPTION, /*merge=*/true);
    // The printer offers postcard and A4. Of the two sizes that measure 6 by 9 inches, the
    // envelope is dropped when filtering is asked for and kept when it is not.
    Capabilities().AddOptionsCapability(kSizeOption, {ValueId(kPostcard), ValueId(kA4)}, /*merge=*/false);
    EXPECT_THAT(Names(sizes.GetPageSizes(Inches(6), Inches(9), true, &Capabilities())), ElementsAre(NameOf(kPostcard)));
    EXPECT_THAT(Names(sizes.GetPageSizes(Inches(6), Inches(9), false, &Capabilities())),
                ElementsAre(NameOf(kPostcard), NameOf(kEnvelope)));
}

TEST_F(PageSizeBestMatchInTheSettings, TheDefaultUnitsChooseA4OrLetterEvenWhenNeitherIsACandidate) {
    // Deciding by default units can bring in a size that is not among the candidates. Letter
    // results before the units are changed and A4 once they are millimetres, and either one ends
    // up in front of the list.
    EXPECT_EQ(BestOf(Typed({{kEnvelope, PAGE_SIZE_TYPE_ORV_ENV}, {kPostcard, PAGE_SIZE_TYPE_ORV_STD}}), true),
              NameOf(kLetter));
    Defaults()
        .GetSettings(DEFAULT_SETTINGS_ACTIVE)
        .SetOptionValue({FEAT_MEDIA_COL, FEAT_MEDIA_SIZE_UNITS}, ValueId(VAL_UNITS_MILLIMETERS));
    EXPECT_EQ(BestOf(Typed({{kEnvelope, PAGE_SIZE_TYPE_ORV_ENV}, {kPostcard, PAGE_SIZE_TYPE_ORV_STD}}), true),
              NameOf(kA4));
}

TEST_F(PageSizeBestMatchInTheSettings, TheCurrentSizeWinsAndElseTheFirstStandardSheet) {
    // The current size, postcard, beats A4 although A4 comes first and is a standard sheet.
    Current().SetOptionValue(kSizeOption, ValueId(kPostcard));
    EXPECT_EQ(BestOf(Typed({{kA4, PAGE_SIZE_TYPE_ORV_STD}, {kPostcard, PAGE_SIZE_TYPE_ORV_STD}})), NameOf(kPostcard));
    EXPECT_EQ(
        BestOf(Typed({{kA4, PAGE_SIZE_TYPE_ORV_ENV}, {kPostcard, PAGE_SIZE_TYPE_ORV_ENV}}), false, kEnvelopeMedia),
        NameOf(kA4))
        << "The envelope media type comes first.";

    // The current size must stop counting here, or the postcard would win the rows below that
    // contain it.
    Current().SetIsSpecified(kSizeOption, false);
    const struct {
        std::initializer_list<std::pair<tagValueEnum, PageSizeTypeEnum>> candidates;
        tagValueEnum best;
    } cases[] = {
        {{{kEnvelope, PAGE_SIZE_TYPE_ORV_ENV}, {kA4, PAGE_SIZE_TYPE_ORV_STD}, {kLetter, PAGE_SIZE_TYPE_ORV_STD}}, kA4},
        {{{kEnvelope, PAGE_SIZE_TYPE_ORV_ENV},
          {kA4, PAGE_SIZE_TYPE_MS_STD},
          {kLetter, PAGE_SIZE_TYPE_MS_CUSTOM},
          {kPostcard, PAGE_SIZE_TYPE_PRIVATE}},
         kLetter},
        {{{kEnvelope, PAGE_SIZE_TYPE_ORV_ENV}, {kPostcard, PAGE_SIZE_TYPE_PRIVATE}}, kEnvelope},
    };
    // The first row skips the envelope and takes A4, the first ORV_STD sheet. The second has no
    // such sheet and yields the MS_CUSTOM Letter, passing over the MS_STD A4. The third has
    // neither, so the first candidate stands.
    for (const auto& [candidates, best] : cases) {
        EXPECT_EQ(BestOf(Typed(candidates)), NameOf(best));
    }
}

}  // namespace
}  // namespace orvane
