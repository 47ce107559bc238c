/*
 * Checks the page size dictionary, its entries and the PageSize views onto them. Entries are filed
 * by value, by type, by option name and by lengths in whole millimetres, and a change to one
 * refiles it where its keys require. Views read and write the stored entry, so an edit through one
 * view shows in the others and in the lookups. The custom entry is a special case that follows the
 * default units and stays outside the type, name and length lookups. Tests that register new
 * keywords build their own dictionary inside OnFreshThread.
 */
#include "orvane/Dictionaries/PageSizeDictionary.h"

#include <set>
#include <string>
#include <thread>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "Testing/FreshThread.h"
#include "orvane/Identifiers/FeatureId.h"
#include "orvane/Platform/CPException.h"
#include "orvane/Platform/OperatingSystem.h"

namespace orvane {
namespace {

using Entry = PageSizeDictionaryEntry;
using testing::AnyOf;
using testing::ElementsAre;
using testing::Eq;
using testing::IsEmpty;

constexpr tagValueEnum kLetter = VAL_MEDIA_SIZE_OPTIONS_LETTER_8_5X11;
constexpr tagValueEnum kA4 = VAL_MEDIA_SIZE_OPTIONS_A4_210X297;
constexpr tagValueEnum kPostcard = VAL_MEDIA_SIZE_OPTIONS_POSTCARD_6X9;
constexpr tagValueEnum kEnvelope = VAL_MEDIA_SIZE_OPTIONS_ENV_6X9;
constexpr tagValueEnum kCustom = VAL_MEDIA_SIZE_OPTIONS_ORV_CUSTOM;
// This value belongs to a media type, so no page size has it. It serves as an unknown value in
// lookups and as a free one for additions.
constexpr tagValueEnum kNoSize = VAL_MEDIA_TYPE_ENVELOPE;

Dimension Mm(double count) {
    return Dimension(count, Dimension::kMillimetres);
}

Dimension Inches(double count) {
    return Dimension(count, Dimension::kInches);
}

std::string Text(const Dimension& length) {
    // Three decimals with trailing zeros dropped make 8.5 inches read "215.9" and keep the tiny
    // unset margin visible as "0.001".
    return length.GetStringValue(Dimension::kMillimetres, 3, kRoundingTerm, TrailingZeros::kDrop).ToUtf8();
}

// Being templates, this function and Margins accept both a dictionary entry and a view, so the two
// can be checked with the same text.
template <typename Size>
std::string Lengths(const Size& size) {
    return Text(size.GetWidth()) + " x " + Text(size.GetLength());
}

template <typename Size>
std::string Margins(const Size& size) {
    Dimension margins[4];
    size.GetMargins(margins[0], margins[1], margins[2], margins[3]);
    return Text(margins[0]) + " " + Text(margins[1]) + " " + Text(margins[2]) + " " + Text(margins[3]);
}

tagValueEnum ValueOf(const Entry& entry) {
    return entry.GetValueId().GetValueEnum();
}

tagValueEnum ValueNamed(const CXString& keyword) {
    return ValueId::GetValueIdForStringValue(FeatureId(FEAT_MEDIA_SIZE_OPTION), keyword).GetValueEnum();
}

// The four margins differ from each other, so a mix-up in their order would show.
Entry Sheet(tagValueEnum value, double width, double length) {
    return Entry(value, Mm(width), Mm(length), L"Sheet", Mm(1), Mm(2), Mm(3), Mm(4), PAGE_SIZE_TYPE_MS_STD, L"qk:Sheet",
                 false);
}

class PageSizes : public testing::Test {
protected:
    // The measure is forced to millimetres through a static setting that outlives the fixture. The
    // destructor clears it again, as later tests would otherwise inherit it.
    PageSizes() { OperatingSystem::SetUseEnglishPaperSizes(false); }
    ~PageSizes() override { OperatingSystem::SetUseEnglishPaperSizes(std::nullopt); }

    const Entry& EntryOf(tagValueEnum value) const { return sizes.GetPageSizeEntryRef(value); }
    PageSize ViewOf(tagValueEnum value) { return sizes.GetPageSize(value); }

    template <typename... Key>
    std::vector<tagValueEnum> Found(const Key&... key) const {
        std::vector<tagValueEnum> values;
        for (const Entry* entry : sizes.GetPageSizeEntryRefs(key...)) {
            values.push_back(ValueOf(*entry));
        }
        // AnyExist has to agree with the lookup for each key that a test tries, be it a type, a
        // name or a pair of lengths.
        EXPECT_EQ(sizes.AnyExist(key...), !values.empty());
        return values;
    }

    PageSizeDictionary sizes;
};

TEST_F(PageSizes, AreDisplayedInTheSystemsMeasure) {
    const struct {
        bool inches;
        Dimension width;
        Dimension length;
        bool formatIdOnly;
        const char* text;
    } cases[] = {
        {false, Inches(11), Inches(8.5), false, "216 x 279 mm"},
        {true, Inches(11), Inches(8.5), false, "8.5 x 11"},
        {true, Mm(210), Mm(297), false, "8.27 x 11.7"},
        {true, Inches(4.019), Inches(5.981), false, "4 x 6"},
        {true, Inches(4.02), Inches(5.98), false, "4.02 x 5.98"},
        {false, Mm(210), Mm(297), true, "[NT]IDS_MEDIA_SIZE_MM_FORMAT_STR"},
        {true, Mm(210), Mm(297), true, "[NT]IDS_MEDIA_SIZE_INCHES_FORMAT_STR"},
    };
    for (const auto& [inches, width, length, formatIdOnly, text] : cases) {
        OperatingSystem::SetUseEnglishPaperSizes(inches);
        EXPECT_EQ(Entry::GetPageSizeStringFromDimensions(width, length, formatIdOnly).ToUtf8(), text);
    }
}

TEST_F(PageSizes, AnEntryShowsTheLengthsAndMeasureThatItWasMadeWith) {
    const Entry made = Sheet(kNoSize, 297, 210);
    Entry copied = made;
    Entry assigned = Sheet(kA4, 100, 100);
    assigned = made;
    // Switching the measure after the entries are made must not reach their default text. Copying
    // and assigning carry the text along, and new dimensions do not rebuild it; an entry made
    // after the switch shows inches.
    OperatingSystem::SetUseEnglishPaperSizes(true);
    copied.SetDimensions(Mm(50), Mm(60));
    assigned.SetDimensions(Mm(50), Mm(60));
    EXPECT_EQ(made.GetDefaultDisplayString(), L"210 x 297 mm");
    EXPECT_EQ(copied.GetDefaultDisplayString(), L"210 x 297 mm");
    EXPECT_EQ(assigned.GetDefaultDisplayString(), L"210 x 297 mm");
    EXPECT_EQ(Sheet(kNoSize, 297, 210).GetDefaultDisplayString(), L"8.27 x 11.7");
}

TEST_F(PageSizes, AnEntryKeepsItsShorterSideAsItsWidth) {
    Entry entry = Sheet(kNoSize, 300, 200);
    EXPECT_EQ(Lengths(entry), "200 x 300");
    // The new length, 200, is shorter than the new width, 400, so the sides are exchanged again.
    entry.SetDimensions(Mm(400), entry.GetWidth());
    EXPECT_EQ(Lengths(entry), "200 x 400");
}

TEST_F(PageSizes, EntriesAreEqualToWithinHalfAMillimetre) {
    const Entry entry = Sheet(kNoSize, 200, 300);
    // Each change is applied to a new copy, so the differences do not add up. Lengths that are 0.4
    // mm off still compare equal, and a length 0.6 mm off does not.
    const auto equalsAfter = [&](auto change) {
        Entry changed = entry;
        change(changed);
        return changed == entry;
    };
    EXPECT_TRUE(equalsAfter([](Entry& copy) { copy.SetDimensions(Mm(200.4), Mm(299.6)); }));
    EXPECT_FALSE(equalsAfter([](Entry& copy) { copy.SetDimensions(Mm(200), Mm(300.6)); }));
    EXPECT_FALSE(equalsAfter([](Entry& copy) { copy.SetMargins(Mm(1), Mm(2), Mm(3), Mm(5)); }));
    EXPECT_FALSE(equalsAfter([](Entry& copy) { copy.SetOverrideDisplayString(L"Other"); }));
    EXPECT_FALSE(equalsAfter([](Entry& copy) { copy.SetType(PAGE_SIZE_TYPE_TRANSIENT); }));
    EXPECT_FALSE(equalsAfter([](Entry& copy) { copy.SetFlagForDeletion(true); }));
    EXPECT_FALSE(entry == Sheet(kA4, 200, 300));
}

TEST_F(PageSizes, EveryBuiltInSizeIsFoundInEveryWay) {
    EXPECT_EQ(Found(PAGE_SIZE_TYPE_ORV_STD).size(), 68u);
    EXPECT_EQ(Found(PAGE_SIZE_TYPE_ORV_ENV).size(), 26u);

    // Sizes with the same lengths produce the same group, and the set keeps it once. The 68 sheets
    // and 26 envelopes make 94 sizes but 89 groups, because some of them share their lengths, as
    // postcard and envelope do.
    std::set<std::vector<tagValueEnum>> groupsOfEqualLengths;
    for (const PageSizeTypeEnum type : {PAGE_SIZE_TYPE_ORV_STD, PAGE_SIZE_TYPE_ORV_ENV}) {
        for (const Entry* entry : sizes.GetPageSizeEntryRefs(type)) {
            EXPECT_EQ(&EntryOf(ValueOf(*entry)), entry);
            EXPECT_THAT(Found(entry->GetMsPageMediaSizeOptionName()), ElementsAre(ValueOf(*entry)));
            // The sides are passed in reverse here, which must find the same entry.
            EXPECT_THAT(Found(entry->GetLength(), entry->GetWidth()), testing::Contains(ValueOf(*entry)));
            groupsOfEqualLengths.insert(Found(entry->GetWidth(), entry->GetLength()));
        }
    }
    EXPECT_EQ(groupsOfEqualLengths.size(), 89u);
    EXPECT_EQ(Lengths(EntryOf(kLetter)), "215.9 x 279.4");
    EXPECT_THAT(Found(CXString("psk:ISOA4")), ElementsAre(kA4));
}

TEST_F(PageSizes, LengthsAreLookedUpInWholeMillimetres) {
    // Letter is 215.9 by 279.4 mm and is therefore filed under 216 by 279. A search with 280
    // misses it, as there is no tolerance beyond the rounding.
    EXPECT_THAT(Found(Mm(216), Mm(279)), ElementsAre(kLetter));
    EXPECT_THAT(Found(Mm(216), Mm(280)), IsEmpty());
    EXPECT_THAT(Found(Inches(9), Inches(6)), ElementsAre(kPostcard, kEnvelope));
}

TEST_F(PageSizes, AnUnknownValueFallsBackToLetterWhileThereIsOne) {
    EXPECT_FALSE(sizes.Exists(kNoSize));
    EXPECT_EQ(ValueOf(EntryOf(kNoSize)), kLetter);

    // Replacing moves the Letter entry to another value. The fallback then has nothing to return,
    // and the lookup throws.
    sizes.ReplaceEntry(EntryOf(kLetter), Sheet(kNoSize, 200, 300));
    EXPECT_THROW(EntryOf(kLetter), CPExceptionUnknownKeyRequest);
}

TEST_F(PageSizes, TheCustomEntryFollowsTheUnitsAndViewsOfItStayValid) {
    EXPECT_TRUE(sizes.Exists(kCustom));
    // The measure is set before the first view is taken, so the custom entry starts with the
    // lengths of Letter.
    OperatingSystem::SetUseEnglishPaperSizes(true);
    const PageSize custom = ViewOf(kCustom);
    EXPECT_EQ(Lengths(custom), "215.9 x 279.4");

    // The view was taken before the change and still reads the current lengths, so the entry is
    // altered in place.
    sizes.DefaultCustomSizeUnitsChanged(VAL_UNITS_MILLIMETERS);
    EXPECT_EQ(Lengths(custom), "210 x 297");
    sizes.DefaultCustomSizeUnitsChanged(VAL_UNITS_INCHES);
    EXPECT_EQ(Lengths(custom), "215.9 x 279.4");
}

TEST_F(PageSizes, TheCustomEntryIsInNoIndexAndCannotBeEdited) {
    PageSize custom = ViewOf(kCustom);
    // In millimetres the custom entry also measures 210 by 297, yet A4 alone is found, and a
    // search for its type finds nothing.
    EXPECT_THAT(Found(Mm(210), Mm(297)), ElementsAre(kA4));
    EXPECT_THAT(Found(PAGE_SIZE_TYPE_PRIVATE), IsEmpty());
    EXPECT_THAT(Found(CXString()), IsEmpty());

    // Editing has to locate the entry in the dictionary first. The custom one is refused there,
    // and its type stays as it was.
    EXPECT_THROW(custom.SetType(PAGE_SIZE_TYPE_ORV_STD), CPExceptionUnknownKeyRequest);
    EXPECT_THROW(custom.SetMargins(Mm(1), Mm(1), Mm(1), Mm(1)), CPExceptionUnknownKeyRequest);
    EXPECT_EQ(custom.GetType(), PAGE_SIZE_TYPE_PRIVATE);
}

TEST_F(PageSizes, AddingAStandardSizeOfKnownLengthsOnlyNamesTheKnownOne) {
    // The lengths are those of A4 in landscape, so the known entry is returned. It takes the
    // display name but keeps its own option name and type, and the offered value stays unused.
    const Entry& named = sizes.AddNewEntry(Mm(297), Mm(210), PAGE_SIZE_TYPE_MS_STD, L"Office", L"qk:Office", kNoSize);
    EXPECT_EQ(&named, &EntryOf(kA4));
    // An addition with an empty name must not wipe out the name given before.
    sizes.AddNewEntry(Mm(210), Mm(297), PAGE_SIZE_TYPE_MS_STD, L"", L"qk:Other", kNoSize);

    EXPECT_EQ(named.GetOverrideDisplayString(), L"Office");
    EXPECT_EQ(named.GetMsPageMediaSizeOptionName(), L"psk:ISOA4");
    EXPECT_EQ(named.GetType(), PAGE_SIZE_TYPE_ORV_STD);
    EXPECT_FALSE(sizes.Exists(kNoSize));
}

using PageSizesOnAFreshThread = PageSizes;

TEST_F(PageSizesOnAFreshThread, CustomKindsNeitherReuseNorAreReused) {
    OnFreshThread([] {
        for (const PageSizeTypeEnum type :
             {PAGE_SIZE_TYPE_ORV_CUSTOM, PAGE_SIZE_TYPE_MS_CUSTOM, PAGE_SIZE_TYPE_TRANSIENT}) {
            // A new dictionary for each type makes kNoSize free again.
            PageSizeDictionary own;
            EXPECT_EQ(ValueOf(own.AddNewEntry(Mm(210), Mm(297), type, L"Mine", L"", kNoSize)), kNoSize);

            // The custom size moves away from the lengths of A4, which a standard addition would
            // reuse. At 50 by 60 it is the one possible match, and it must be passed over in
            // favour of a new entry.
            own.SetDimensions(own.GetPageSizeEntryRef(kNoSize), Mm(50), Mm(60));
            const Entry& added =
                own.AddNewEntry(Mm(50), Mm(60), PAGE_SIZE_TYPE_MS_STD, L"", L"qk:Label", VAL_UNSPECIFIED);
            EXPECT_EQ(ValueOf(added), ValueNamed(L"qk:Label"));
        }
    });
}

TEST_F(PageSizesOnAFreshThread, AnAddedSizeWhoseValueIsTakenGetsTheFirstFreeKeyword) {
    const struct {
        double width;
        double length;
        const wchar_t* name;
        tagValueEnum value;
        const wchar_t* keyword;
    } additions[] = {
        {50, 60, L"Label", VAL_UNSPECIFIED, L"Label"},   {50, 60, L"Label", VAL_UNSPECIFIED, L"Label"},
        {60, 50, L"Label", VAL_UNSPECIFIED, L"Label"},  // In landscape it is still the same size.
        {50, 70, L"Label", VAL_UNSPECIFIED, L"Label 2"}, {50, 80, L"Label", kA4, L"Label 3"},
        {50, 90, L"", kA4, L"[NT]IDS_UNTITLED"},         {50, 99, L"", kCustom, L"[NT]IDS_UNTITLED 2"},
    };
    OnFreshThread([&] {
        PageSizeDictionary own;
        for (const auto& [width, length, name, value, keyword] : additions) {
            const Entry& entry = own.AddNewEntry(Mm(width), Mm(length), PAGE_SIZE_TYPE_MS_CUSTOM, name, L"", value);
            EXPECT_EQ(ValueOf(entry), ValueNamed(keyword)) << CXString(keyword);
            // The number goes into the keyword alone: the entry for "Label 2" still displays
            // Label.
            EXPECT_EQ(entry.GetOverrideDisplayString(), name);
        }
        // Seven additions leave five entries, because the first three rows share one.
        EXPECT_EQ(own.GetPageSizeEntryRefs(PAGE_SIZE_TYPE_MS_CUSTOM).size(), 5u);
    });
}

TEST_F(PageSizesOnAFreshThread, ACustomSizeIsAddedOnceUnderItsName) {
    OnFreshThread([] {
        PageSizeDictionary own;
        EXPECT_FALSE(own.AnyExist(CXString()));
        EXPECT_TRUE(own.AddCustomSize(L"Menu", Mm(300), Mm(100)));
        // The name alone decides. A second Menu is refused even with other lengths, and the first
        // one keeps its 100 by 300.
        EXPECT_FALSE(own.AddCustomSize(L"Menu", Mm(1), Mm(2)));

        const Entry& menu = own.GetPageSizeEntryRef(ValueId(ValueNamed(L"custom_size[Menu]")));
        EXPECT_EQ(Lengths(menu), "100 x 300");
        EXPECT_EQ(menu.GetOverrideDisplayString(), L"Menu");
        EXPECT_THAT(own.GetPageSizeEntryRefs(PAGE_SIZE_TYPE_ORV_CUSTOM), ElementsAre(&menu));
        EXPECT_THAT(own.GetPageSizeEntryRefs(CXString()), ElementsAre(&menu));
    });
}

TEST_F(PageSizes, AReplacedEntryKeepsItsAddressAndGoesLastUnderItsNewKeys) {
    const Entry& entry = EntryOf(kPostcard);
    // Even a change of the display name refiles the entry, so the postcard drops behind the
    // envelope under the lengths they share.
    sizes.SetOverrideDisplayString(entry, L"Card");
    EXPECT_THAT(Found(Inches(6), Inches(9)), ElementsAre(kEnvelope, kPostcard));
    EXPECT_THAT(Found(CXString("qk:Sheet")), IsEmpty());

    // The object stays where it is while its keys move: the old value is gone, and under 210 by
    // 297 it comes after A4.
    EXPECT_EQ(&sizes.ReplaceEntry(entry, Sheet(kNoSize, 210, 297)), &entry);
    EXPECT_FALSE(sizes.Exists(kPostcard));
    EXPECT_THAT(Found(Inches(6), Inches(9)), ElementsAre(kEnvelope));
    EXPECT_THAT(Found(Mm(210), Mm(297)), ElementsAre(kA4, kNoSize));
    EXPECT_THAT(Found(PAGE_SIZE_TYPE_MS_STD), ElementsAre(kNoSize));
    EXPECT_THAT(Found(CXString("qk:Sheet")), ElementsAre(kNoSize));
}

TEST_F(PageSizes, ARefusedChangeLosesNothing) {
    // This is a copy and not a reference. The type change below leaves it out of date, which is
    // why the edit through it is refused.
    const Entry stale = EntryOf(kPostcard);
    sizes.SetPageSizeType(stale, PAGE_SIZE_TYPE_TRANSIENT);

    EXPECT_THROW(sizes.SetDimensions(stale, Mm(1), Mm(2)), CPExceptionUnknownKeyRequest);
    EXPECT_THROW(sizes.SetDimensions(Sheet(kNoSize, 1, 2), Mm(1), Mm(2)), CPExceptionUnknownKeyRequest);
    // Here the value is the obstacle: A4 already has an entry, and so does the postcard in the
    // next call.
    EXPECT_THROW(sizes.ReplaceEntry(EntryOf(kPostcard), Sheet(kA4, 1, 2)), CPExceptionDuplicateDictionaryIndexEntry);
    EXPECT_THROW(sizes.AddNewEntry(Sheet(kPostcard, 1, 2)), CPExceptionDuplicateDictionaryIndexEntry);

    // The earlier type change is all that shows. The postcard still measures 6 by 9 inches and
    // stands behind the envelope, where that change had put it.
    EXPECT_EQ(Lengths(EntryOf(kPostcard)), "152.4 x 228.6");
    EXPECT_THAT(Found(Inches(6), Inches(9)), ElementsAre(kEnvelope, kPostcard));
    EXPECT_THAT(Found(PAGE_SIZE_TYPE_TRANSIENT), ElementsAre(kPostcard));
    EXPECT_THAT(Found(Mm(1), Mm(2)), IsEmpty());
}

TEST_F(PageSizes, SettingMarginsTakesNothingElseFromTheGivenEntry) {
    // The given entry is matched by its value, although its lengths of 1 by 2 differ from the
    // stored ones. Margins are not a key, so the postcard also keeps its place before the
    // envelope.
    const Entry& stored = sizes.SetMargins(Sheet(kPostcard, 1, 2), Mm(5), Mm(6), Mm(7), Mm(8));
    EXPECT_EQ(Margins(stored), "5 6 7 8");
    EXPECT_EQ(Lengths(stored), "152.4 x 228.6");
    EXPECT_THAT(Found(Inches(6), Inches(9)), ElementsAre(kPostcard, kEnvelope));
}

TEST_F(PageSizes, ThreadsMayShareTheFirstLookups) {
    const auto lookUp = [this] {
        EXPECT_THAT(Found(CXString("psk:ISOA4")), ElementsAre(kA4));
        EXPECT_EQ(Lengths(EntryOf(kCustom)), "210 x 297");
        // A built-in size is shown in the measure of the system's locale, millimetres or inches.
        const auto a4Text = AnyOf(Eq(CXString(L"210 x 297 mm")), Eq(CXString(L"8.27 x 11.7")));
        EXPECT_THAT(EntryOf(kA4).GetDefaultDisplayString(), a4Text);
        EXPECT_THAT(EntryOf(kCustom).GetDefaultDisplayString(), a4Text);
    };
    // Both threads use the fixture's dictionary, which has answered no lookup yet, so whatever the
    // first lookups set up is set up under contention.
    std::thread other(lookUp);
    lookUp();
    // The thread must be joined before the test ends, as it uses the fixture through the captured
    // pointer.
    other.join();
}

using PageSizeViews = PageSizes;

TEST_F(PageSizeViews, ShowTheDefaultWhereAMarginIsNotSet) {
    PageSize a4 = ViewOf(kA4);
    EXPECT_EQ(Margins(a4), "0.001 0.001 0.001 0.001");
    // Unset margins are resolved when they are read, so a view taken earlier shows the new
    // defaults.
    sizes.SetDefaultMargins(Mm(1), Mm(2), Mm(3), Mm(4));
    EXPECT_EQ(Margins(a4), "1 2 3 4");
    // Zero is a real margin and stays zero. The initial value means not set, so the second margin
    // reads as the default of 2.
    a4.SetMargins(Mm(0), sizes.GetInitialMarginValue(), Mm(7), Mm(8));
    EXPECT_EQ(Margins(a4), "0 2 7 8");
}

TEST_F(PageSizeViews, ShareTheirChangesWithTheDictionaryAndEachOther) {
    const PageSize watcher = ViewOf(kA4);
    // The text is copied before the edits, as the later comparison has to show that they leave it
    // alone.
    const CXString oldText = watcher.GetDefaultDisplayString();
    EXPECT_EQ(watcher.GetDisplayString(), L"");

    PageSize editor = ViewOf(kA4);
    // The sides are given in landscape and read back as 50 by 60, also through the other view. The
    // lookups follow: A4 is found under its new lengths and type and no longer under 210 by 297.
    editor.SetDimensions(Mm(60), Mm(50));
    editor.SetOverrideDisplayString(L"Label");
    editor.SetType(PAGE_SIZE_TYPE_TRANSIENT);

    EXPECT_EQ(Lengths(watcher), "50 x 60");
    EXPECT_EQ(watcher.GetDisplayString(), L"Label");
    EXPECT_EQ(watcher.GetDefaultDisplayString(), oldText);
    EXPECT_THAT(Found(Mm(50), Mm(60)), ElementsAre(kA4));
    EXPECT_THAT(Found(Mm(210), Mm(297)), IsEmpty());
    EXPECT_THAT(Found(PAGE_SIZE_TYPE_TRANSIENT), ElementsAre(kA4));
}

TEST_F(PageSizeViews, CompareByValueWithUnboundViewsFirst) {
    PageSizeDictionary other;
    const PageSize ascending[] = {PageSize(), ViewOf(kLetter), ViewOf(kA4)};
    // The twins come from another dictionary, so equality cannot rest on pointing to the same
    // entry.
    const PageSize twins[] = {PageSize(), other.GetPageSize(kLetter), other.GetPageSize(kA4)};
    // The order is unbound, then Letter, then A4. Comparing each position with each other one
    // checks equality and less-than against the indexes; for instance, the unbound view is less
    // than Letter but not less than another unbound view.
    for (std::size_t left = 0; left < std::size(ascending); ++left) {
        EXPECT_EQ(ascending[left].IsValid(), left != 0);
        for (std::size_t right = 0; right < std::size(twins); ++right) {
            EXPECT_EQ(ascending[left] == twins[right], left == right);
            EXPECT_EQ(ascending[left] < twins[right], left < right);
        }
    }
    EXPECT_EQ(ViewOf(kA4).GetDumpDisplayString(true), L"PageSize: " + ValueId(kA4).GetDumpDisplayString(true));
}

}  // namespace
}  // namespace orvane
