/*
 * Checks the feature dictionary: its lookups by number and by keyword, the extra name that a
 * feature with a default gets, and what replacing an entry changes. The fixture starts each test
 * with a new dictionary that already knows the built-in features. Entry throws for an unknown
 * number, whereas Named returns null for an unknown name, which lets tests assert absence.
 * Additions go through Add, and a clash in number, keyword or default name makes it throw.
 */
#include "orvane/Dictionaries/FeatureDictionary.h"

#include <memory>

#include <gtest/gtest.h>

#include "orvane/Platform/CPException.h"

namespace orvane {
namespace {

// No built-in feature has this number, so tests can add an entry under it without a clash.
constexpr auto kFreeNumber = static_cast<tagFeatureEnum>(3000);

class FeatureDefinitions : public ::testing::Test {
protected:
    const FeatureDictionaryEntry& Entry(tagFeatureEnum feature) const {
        return m_features.GetFeatureEnumIndex().GetEntryRef(feature);
    }
    const FeatureDictionaryEntry* Named(TextKey name) { return m_features.GetFeatureNameIndex().Find(name); }
    void Add(tagFeatureEnum feature, const CXString& keyword, const FeatureProperties& properties = {}) {
        m_features.AddEntry(std::make_unique<FeatureDictionaryEntry>(feature, keyword, properties));
    }

    FeatureDictionary m_features;
};

TEST_F(FeatureDefinitions, AListIsKnownByItsKeywordAndItsItemsAreCalledValue) {
    const FeatureDictionaryEntry& colorants = Entry(FEAT_COLORANT_COL);

    EXPECT_EQ(Named(L"colorant-col"), &colorants);
    // The leaf name of a list is not a key. The keyword finds the entry, while "value" is merely
    // what its items are called.
    EXPECT_EQ(Named(L"value"), nullptr);
    EXPECT_EQ(colorants.GetLeafName(), L"value");
    EXPECT_EQ(colorants.GetDisplayString(), L"value");
    EXPECT_EQ(colorants.GetAttributeId().GetDumpDisplayString(false), L"[0]");
    EXPECT_EQ(colorants.GetFeatureIdRef().GetFeatureEnum(), FEAT_COLORANT_COL);
    EXPECT_EQ(colorants.GetProperties().syntax, AVTE_LISTOFATTRIBUTES);
    EXPECT_EQ(colorants.GetUniqueSyntax(), AVTE_LISTOFVALUES);
}

TEST_F(FeatureDefinitions, OnlyAFeatureWithADefaultHasADefaultName) {
    EXPECT_EQ(Named(L"y-image-shift-default"), &Entry(FEAT_Y_IMAGE_SHIFT));
    EXPECT_EQ(Named(L"colorant-col-default"), &Entry(FEAT_COLORANT_COL));
    // Without a default there is no second key, and GetUniqueNameForDefaults falls back to the
    // plain keyword.
    EXPECT_EQ(Named(L"qdrv-job-default"), nullptr);
    EXPECT_EQ(Entry(FEAT_JOB).GetUniqueNameForDefaults(), L"qdrv-job");
}

TEST_F(FeatureDefinitions, AFeatureWhoseDefaultNameIsTakenLeavesNoTrace) {
    // This takes gloss-default as an ordinary keyword. The next addition needs both gloss and
    // gloss-default, so it fails on its second name, and its number and first name must be absent
    // too.
    Add(kFreeNumber, L"gloss-default");
    const auto number = static_cast<tagFeatureEnum>(kFreeNumber + 1);

    EXPECT_THROW(Add(number, L"gloss", {.defaultFlag = E_HAS_XXX_DEFAULT}), CPExceptionDuplicateDictionaryIndexEntry);

    EXPECT_FALSE(m_features.GetFeatureEnumIndex().Contains(number));
    EXPECT_EQ(Named(L"gloss"), nullptr);
}

TEST_F(FeatureDefinitions, ABuiltInNameOrNumberIsTakenBeforeAnyoneHasAskedForIt) {
    // Nothing has been looked up yet, so the refusal cannot depend on an earlier request. The
    // three calls clash in turn by number, by default name and by keyword.
    EXPECT_THROW(Add(FEAT_COPIES, L"gloss"), CPExceptionDuplicateDictionaryIndexEntry);
    EXPECT_THROW(Add(kFreeNumber, L"y-image-shift-default"), CPExceptionDuplicateDictionaryIndexEntry);
    EXPECT_THROW(Add(kFreeNumber, L"media"), CPExceptionDuplicateDictionaryIndexEntry);
    EXPECT_EQ(Named(L"media"), &Entry(FEAT_MEDIA));
}

TEST_F(FeatureDefinitions, AreListedInTableOrderWhateverWasAskedForFirst) {
    Add(kFreeNumber, L"gloss");
    // Asking for a built-in feature after adding one must not move it: the added entry stays last,
    // and the list is one longer than that of a new dictionary.
    Entry(FEAT_MEDIA);

    const auto entries = m_features.GetAllEntries();
    EXPECT_EQ(entries.front()->GetUniqueName(), L"adjust-custom-color-col-context");
    EXPECT_EQ(entries.back()->GetUniqueName(), L"gloss");
    EXPECT_EQ(entries.size(), FeatureDictionary().GetAllEntries().size() + 1);
}

TEST_F(FeatureDefinitions, ReplacingKeepsTheSemtraFlagAndTheOldKeys) {
    const FeatureDictionaryEntry& media = *Named(L"media");

    // The entry is overwritten in place, so the reference shows the new contents. The index keys
    // are left alone: "media" still finds it and "paper" does not, although its unique name is now
    // paper.
    m_features.ReplaceEntry(media,
                            {FEAT_MEDIA, L"paper", {.mode = DM_MODE_DEVICE, .semtraDefined = E_NOT_SEMTRA_DEFINED}});

    EXPECT_EQ(media.GetUniqueName(), L"paper");
    EXPECT_EQ(media.GetProperties().mode, DM_MODE_DEVICE);
    EXPECT_EQ(media.GetProperties().semtraDefined, E_IS_SEMTRA_DEFINED);
    EXPECT_EQ(Named(L"media"), &media);
    EXPECT_EQ(Named(L"paper"), nullptr);
    EXPECT_THROW(m_features.ReplaceEntry({kFreeNumber, L"none", {}}, media), CPExceptionUnknownKeyRequest);
}

TEST_F(FeatureDefinitions, ReplacingAListKeepsReferencesToItsIdentifierValid) {
    const FeatureDictionaryEntry& colorants = Entry(FEAT_COLORANT_COL);
    // Callers may hold this address, so replacing must write into the existing identifier and not
    // swap in another. The copy has an identifier of its own, as the last check shows.
    const FeatureId* identifier = &colorants.GetFeatureIdRef();
    FeatureDictionaryEntry changed = colorants;
    changed.SetDisplayString(L"Colorants");

    m_features.ReplaceEntry(colorants, changed);

    EXPECT_EQ(colorants.GetDisplayString(), L"Colorants");
    EXPECT_EQ(&colorants.GetFeatureIdRef(), identifier);
    EXPECT_NE(&changed.GetFeatureIdRef(), identifier);
}

}  // namespace
}  // namespace orvane
