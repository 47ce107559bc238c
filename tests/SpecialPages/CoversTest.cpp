/*
 * Checks that the cover options and the front and back covers of a job stay in step in both
 * directions. An edit of a cover rewrites the options, and a change of the options specifies,
 * unspecifies or copies covers. Changes made directly on the settings take effect when the host
 * notifies its observers, so the tests set values, notify, and then read the settings back.
 * Further tests delete covers, work on settings other than the job's, undo an import, and copy
 * paper and paper sizes.
 */
#include "orvane/SpecialPages/Covers.h"

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "SpecialPagesFixture.h"
#include "orvane/Capabilities/DefaultSettings.h"
#include "orvane/FeatureRef/IntegerFeatureRef.h"
#include "orvane/Notifications/EventObserverManager.h"
#include "orvane/Platform/CPString.h"
#include "orvane/Platform/Dimension.h"
#include "orvane/Settings/Settings.h"
#include "orvane/Translators/Xml/JotifTranslator.h"

namespace orvane {
namespace {

class CoversFixture : public SpecialPagesFixture {
protected:
    // Asking for the services makes the covers before a test edits anything, so that they hear its
    // changes from the start.
    void SetUp() override { static_cast<void>(Services()); }

    void SetOptions(tagValueEnum options) {
        Current().SetOptionValue(FEAT_COVER_OPTIONS, options);
        // The covers react to the new options only when the change is delivered, so a caller can
        // check them as soon as this returns.
        Host().NotifyObservers();
    }

    std::string Options() {
        ValueId options;
        Current().GetOptionValue(FEAT_COVER_OPTIONS, options);
        return options.GetValueEnumString().ToUtf8();
    }

    static SettingIdentifier TypeOf(tagFeatureEnum cover) { return SettingIdentifier(cover, FEAT_COVER_TYPE); }

    /// "front, back": the covers that the settings hold, specified or not.
    std::string Held() {
        std::string text;
        for (const auto& [cover, name] : {std::pair{FEAT_FRONT_COVER, "front"}, std::pair{FEAT_BACK_COVER, "back"}}) {
            bool containerUnspecified = false;
            // The attributes are searched directly because IsSpecified would miss a cover that is
            // held but unspecified. The flag is only there to satisfy the call.
            if (Settings::FindSpecifiedAttributeValuePtr(Current().GetAttributes(), SettingIdentifier(cover),
                                                         containerUnspecified) != nullptr) {
                text += (text.empty() ? "" : ", ") + std::string(name);
            }
        }
        return text;
    }

    /// Lets each cover take the given types of cover.
    void AllowCoverTypes(const std::vector<ValueId>& front, const std::vector<ValueId>& back) {
        for (const auto& [cover, types] : {std::pair{FEAT_FRONT_COVER, front}, std::pair{FEAT_BACK_COVER, back}}) {
            // The cover type is added to what the cover already supports, while the list of types
            // below replaces an earlier one.
            Capabilities().AddFeatureSupportedCapability(cover, FEAT_COVER_TYPE, /*merge=*/true);
            Capabilities().AddOptionsCapability(TypeOf(cover), types, /*merge=*/false);
        }
        Host().NotifyObservers();
    }

    /// "front blue, back yellow", a cover named only when it is specified.
    std::string Covers() {
        // Inside the tests this member hides the class of the same name, which they therefore
        // write as ::orvane::Covers.
        std::string text;
        for (const auto& [cover, name] : {std::pair{FEAT_FRONT_COVER, "front"}, std::pair{FEAT_BACK_COVER, "back"}}) {
            if (Current().IsSpecified(cover)) {
                text += (text.empty() ? "" : ", ") + std::string(name) + " " + ColorName(cover);
            }
        }
        return text;
    }
};

using CoverOptions = CoversFixture;

TEST_F(CoverOptions, TheCoversFollowTheOptions) {
    SetColor(FEAT_FRONT_COVER, kBlue);
    SetColor(FEAT_BACK_COVER, kYellow);
    SetOptions(VAL_COVER_FRONT_ONLY);
    EXPECT_EQ(Covers(), "front blue");
    SetOptions(VAL_COVER_BOTH_DIFFERENT);
    EXPECT_EQ(Covers(), "front blue, back yellow");
    SetOptions(VAL_COVER_OPTION_NONE);
    EXPECT_EQ(Covers(), "");
    EXPECT_EQ(ColorName(FEAT_BACK_COVER), "plain");  // Unspecified, but the value is kept.
    EXPECT_EQ(Current().GetOptionValueAsSimpleValueEnum(ColorOf(FEAT_BACK_COVER)), VAL_UNSPECIFIED);
}

// A cover that the options leave out and the job does not hold is not made only to be marked unspecified: that would
// read as an edit of the cover, which writes the options.
TEST_F(CoverOptions, OptionsMakeNoCoverThatTheyLeaveOut) {
    SetOptions(VAL_COVER_OPTION_NONE);
    EXPECT_EQ(Held(), "");
    SetOptions(VAL_COVER_FRONT_ONLY);
    EXPECT_EQ(Held(), "front");
    EXPECT_EQ(Covers(), "front plain");
    // The front is held by now, so it is kept and marked unspecified. The options must still read
    // as none afterwards: had the marking been taken for an edit, they would have been written
    // again.
    SetOptions(VAL_COVER_OPTION_NONE);
    EXPECT_EQ(Held(), "front");
    EXPECT_EQ(Covers(), "");
    EXPECT_EQ(Options(), "VAL_COVER_OPTION_NONE");
}

TEST_F(CoverOptions, TheOptionsFollowTheCovers) {
    SetColor(FEAT_FRONT_COVER, kBlue);
    EXPECT_EQ(Options(), "VAL_COVER_FRONT_ONLY");
    SetColor(FEAT_BACK_COVER, kBlue);
    EXPECT_EQ(Options(), "VAL_COVER_BOTH_DIFFERENT");  // An edit never makes the covers the same.
    // The setting is changed directly here, so the options follow only after the notification.
    // With the front gone and the back still specified, they name the back alone.
    Current().SetIsSpecified(FEAT_FRONT_COVER, false);
    Host().NotifyObservers();
    EXPECT_EQ(Options(), "VAL_COVER_BACK_ONLY");
}

TEST_F(CoverOptions, WhileBothAreTheSameAnEditOfEitherCoverGoesToTheOther) {
    SetColor(FEAT_FRONT_COVER, kBlue);
    // The back has no paper yet, so it is made from the front and becomes blue too.
    SetOptions(VAL_COVER_BOTH_SAME);
    EXPECT_EQ(Covers(), "front blue, back blue");
    SetColor(FEAT_BACK_COVER, kYellow);  // The options' own change was heard, so this is an edit of the back.
    EXPECT_EQ(Covers(), "front yellow, back yellow");
    SetColor(FEAT_FRONT_COVER, kWhite);
    EXPECT_EQ(Covers(), "front white, back white");
    EXPECT_EQ(Options(), "VAL_COVER_BOTH_SAME");
}

TEST_F(CoverOptions, TwoUnspecifiedCoversBecomeTheSameWhenBothAreAskedFor) {
    Current().SetOptionValue(ColorOf(FEAT_FRONT_COVER), kBlue);
    Current().SetOptionValue(ColorOf(FEAT_BACK_COVER), kYellow);
    Current().SetIsSpecified(FEAT_FRONT_COVER, false);
    Current().SetIsSpecified(FEAT_BACK_COVER, false);
    Host().NotifyObservers();
    // Both covers keep their colors while unspecified. Asking for the same covers specifies them
    // again, and the front wins: its blue replaces the yellow of the back.
    SetOptions(VAL_COVER_BOTH_SAME);
    EXPECT_EQ(Covers(), "front blue, back blue");
}

TEST_F(CoverOptions, CoversMadeOverSettingsThatHoldOptionsStartFromThem) {
    Current().SetOptionValue(ColorOf(FEAT_FRONT_COVER), kBlue);
    Current().SetOptionValue(ColorOf(FEAT_BACK_COVER), kBlue);
    Current().SetOptionValue(FEAT_COVER_OPTIONS, VAL_COVER_BOTH_SAME);
    // The colors and options are already in the settings when these covers are made, and the
    // changes are delivered only afterwards. The covers must therefore read their starting state
    // from the settings, or the yellow given to the back would not reach the front.
    std::unique_ptr<SpecialPagesServices> services = Host().CreateSpecialPagesServices(SETTINGS_CURRENT);
    static_cast<void>(services->GetCovers());
    Host().NotifyObservers();
    SetColor(FEAT_BACK_COVER, kYellow);
    EXPECT_EQ(Covers(), "front yellow, back yellow");
}

TEST_F(CoverOptions, AnOptionsChangeWaitsWhileACoverIsUnsupported) {
    // All three features are offered first, so that the next list, which leaves out the front
    // cover, takes away something that was supported.
    for (const tagFeatureEnum feature : {FEAT_FRONT_COVER, FEAT_BACK_COVER, FEAT_COVER_OPTIONS}) {
        Capabilities().AddFeatureSupportedCapability(SettingIdentifier(), feature, /*merge=*/true);
    }
    Host().NotifyObservers();
    Capabilities().AddListOfFeaturesSupportedCapability(
        SettingIdentifier(), {FEAT_COPIES, FEAT_BACK_COVER, FEAT_COVER_OPTIONS, FEAT_SIDES_IMAGED}, /*merge=*/false);
    Host().NotifyObservers();
    // The options are stored, but the front cover they ask for is not supported, so neither cover
    // is specified yet.
    SetOptions(VAL_COVER_FRONT_ONLY);
    EXPECT_EQ(Covers(), "");

    // Once the front is offered again, the waiting change is carried out without the options being
    // set a second time: the front is specified and the back is not.
    Capabilities().AddFeatureSupportedCapability(SettingIdentifier(), FEAT_FRONT_COVER, /*merge=*/true);
    Host().NotifyObservers();
    EXPECT_TRUE(Current().IsSpecified(FEAT_FRONT_COVER));
    EXPECT_FALSE(Current().IsSpecified(FEAT_BACK_COVER));
}

TEST_F(CoverOptions, ACopiedBackCoverTakesATypeThatTheBackAllows) {
    for (const tagFeatureEnum cover : {FEAT_FRONT_COVER, FEAT_BACK_COVER}) {
        Capabilities().AddFeatureSupportedCapability(SettingIdentifier(), cover, /*merge=*/true);
        Capabilities().AddFeatureSupportedCapability(cover, FEAT_COVER_TYPE, /*merge=*/true);
    }
    Capabilities().AddOptionsCapability(SettingIdentifier(FEAT_FRONT_COVER, FEAT_COVER_TYPE),
                                        {VAL_COVER_PRINT_FRONT, VAL_COVER_PRINT_BOTH}, /*merge=*/false);
    Capabilities().AddOptionsCapability(SettingIdentifier(FEAT_BACK_COVER, FEAT_COVER_TYPE),
                                        {VAL_COVER_PRINT_NONE, VAL_COVER_PRINT_BACK}, /*merge=*/false);
    // VAL_COVER_PRINT_BOTH is allowed on the front but not on the back. The copy therefore brings
    // over the color, while the back ends with VAL_COVER_PRINT_NONE, a type from its own list.
    Current().SetOptionValue(SettingIdentifier(FEAT_FRONT_COVER, FEAT_COVER_TYPE), VAL_COVER_PRINT_BOTH);
    SetColor(FEAT_FRONT_COVER, kBlue);
    SetOptions(VAL_COVER_BOTH_SAME);
    EXPECT_EQ(Covers(), "front blue, back blue");
    EXPECT_EQ(Current().GetOptionValueAsSimpleValueEnum(SettingIdentifier(FEAT_BACK_COVER, FEAT_COVER_TYPE)),
              VAL_COVER_PRINT_NONE);
}

TEST_F(CoverOptions, DeletingACoverLeavesTheOther) {
    SetColor(FEAT_FRONT_COVER, kBlue);
    SetColor(FEAT_BACK_COVER, kYellow);
    EXPECT_EQ(Summary(), "front cover, back cover");
    // The options are in step as soon as DeleteCover returns, with no notification by the caller.
    // They go from both covers to the back only, and then to none.
    Services().DeleteCover(Services().GetCovers().GetFrontCover());
    EXPECT_EQ(Options(), "VAL_COVER_BACK_ONLY");
    EXPECT_EQ(Summary(), "back cover");
    Services().DeleteCover(Services().GetCovers().GetBackCover());
    EXPECT_EQ(Options(), "VAL_COVER_OPTION_NONE");
    EXPECT_EQ(Summary(), "");
}

// The user's edit is in force: the paper given to a cover that was deleted brings the cover back.
TEST_F(CoverOptions, AnEditOfADeletedCoverBringsItBack) {
    SetColor(FEAT_FRONT_COVER, kBlue);
    Services().DeleteCover(Services().GetCovers().GetFrontCover());
    // Stops the test here if the deletion did not take effect, because the edit below would then
    // prove nothing about bringing a cover back.
    ASSERT_EQ(Options(), "VAL_COVER_OPTION_NONE");
    SetColor(FEAT_FRONT_COVER, kYellow);
    Host().NotifyObservers();
    EXPECT_EQ(Options(), "VAL_COVER_FRONT_ONLY");
    EXPECT_EQ(Covers(), "front yellow");
    EXPECT_EQ(Summary(), "front cover");
}

TEST_F(CoverOptions, DeletingACoverOfTheDefaultsLeavesTheJobsCover) {
    SetColor(FEAT_FRONT_COVER, kYellow);
    Settings& defaults = Defaults().GetSettings(DEFAULT_SETTINGS_ACTIVE);
    defaults.SetOptionValue(ColorOf(FEAT_FRONT_COVER), kBlue);
    defaults.SetOptionValue(FEAT_COVER_OPTIONS, VAL_COVER_FRONT_ONLY);
    // These services work on the defaults, while the ones of the fixture work on the job. Both
    // hold a front cover, blue in the defaults and yellow in the job, so a deletion in the wrong
    // place would show.
    const std::unique_ptr<SpecialPagesServices> services = Host().CreateSpecialPagesServices(SETTINGS_DEFAULT);
    services->DeleteCover(services->GetCovers().GetFrontCover());

    EXPECT_FALSE(defaults.IsSpecified(FEAT_FRONT_COVER));
    ValueId color;
    // The call reports the color as unspecified but still fills in the value that is held, so both
    // the status and the color are checked.
    EXPECT_EQ(defaults.GetOptionValue(ColorOf(FEAT_FRONT_COVER), color), Settings::SSET_UNSPECIFIED);
    EXPECT_EQ(color, ValueId(kBlue)) << "The defaults' own default is what they hold.";
    EXPECT_EQ(defaults.GetOptionValueAsSimpleValueEnum(FEAT_COVER_OPTIONS), VAL_COVER_OPTION_NONE);
    EXPECT_EQ(Covers(), "front yellow");
}

TEST_F(CoverOptions, CoversWhoseTypesFitOnlyTheirOwnSideAreTheSameOnlyOnAFoldedSheet) {
    // The two lists have no type in common, so a type copied from one cover can never be taken by
    // the other.
    AllowCoverTypes({VAL_COVER_PRINT_FRONT, VAL_COVER_PRINT_BOTH}, {VAL_COVER_PRINT_NONE, VAL_COVER_PRINT_BACK});
    const SettingIdentifier foldType(FEAT_FINISHINGS_COLLECTION, FEAT_BOOKLET_MAKING, FEAT_BOOKLET_FOLD_TYPE);
    const struct {
        SettingIdentifier setting;
        tagValueEnum value;
        bool same;
    } cases[] = {
        {FEAT_BOOKLET, VAL_BOOKLET_OFF, false},
        {FEAT_BOOKLET, VAL_BOOKLET_ON, true},
        {FEAT_FINISHING_FOLD, VAL_FINISHING_BI_FOLD_MULTI_PO, true},
        {FEAT_FINISHING_BOOKLET, VAL_FINISHING_BOOKLET_FOLD, true},
        {FEAT_FINISHING_BOOKLET, VAL_FINISHING_BOOKLET_FOLD_STAPLE, true},
        {foldType, VAL_BOOKLET_FOLD_N_CONVEX, true},
    };
    for (const auto& [setting, value, same] : cases) {
        // Makes the later change to the same covers a real change in each case, and keeps the
        // edits below from spreading from one cover to the other.
        SetOptions(VAL_COVER_BOTH_DIFFERENT);
        Current().SetOptionValue(TypeOf(FEAT_FRONT_COVER), VAL_COVER_PRINT_FRONT);
        Current().SetOptionValue(TypeOf(FEAT_BACK_COVER), VAL_COVER_PRINT_BACK);
        SetColor(FEAT_FRONT_COVER, kBlue);
        // Both covers get the same color, so that only their types differ.
        SetColor(FEAT_BACK_COVER, kBlue);
        Current().SetOptionValue(setting, value);
        // A value that was not taken would make the case test an unfolded job, so the test stops
        // instead.
        ASSERT_EQ(Current().GetOptionValueAsSimpleValueEnum(setting), value);

        // Covers that are not the same are made so: the front goes onto the back, which takes a type of its own.
        SetOptions(VAL_COVER_BOTH_SAME);
        // The type of the back tells which way it went. If the covers already count as the same,
        // nothing is copied and VAL_COVER_PRINT_BACK stays. Otherwise the front's
        // VAL_COVER_PRINT_FRONT is copied, the back does not allow it, and it falls to
        // VAL_COVER_PRINT_NONE. VAL_BOOKLET_OFF is the case where a setting is present but folds
        // nothing.
        EXPECT_EQ(Current().GetOptionValueAsSimpleValueEnum(TypeOf(FEAT_BACK_COVER)),
                  same ? VAL_COVER_PRINT_BACK : VAL_COVER_PRINT_NONE)
            << setting.GetDumpDisplayString().ToUtf8() << " " << value;
        // A fold left over from this case would decide the result of the next one.
        Current().SetIsSpecified(setting, false);
    }
}

TEST_F(CoverOptions, CoversWhoseTypesFitBothSidesAreNeverTheSameWhenTheTypesDiffer) {
    // Here the back also allows VAL_COVER_PRINT_FRONT, so the types are not tied to one side as in
    // the test above.
    AllowCoverTypes({VAL_COVER_PRINT_FRONT, VAL_COVER_PRINT_BACK, VAL_COVER_PRINT_BOTH},
                    {VAL_COVER_PRINT_FRONT, VAL_COVER_PRINT_BACK});
    SetOptions(VAL_COVER_BOTH_DIFFERENT);
    Current().SetOptionValue(TypeOf(FEAT_FRONT_COVER), VAL_COVER_PRINT_FRONT);
    Current().SetOptionValue(TypeOf(FEAT_BACK_COVER), VAL_COVER_PRINT_BACK);
    Current().SetOptionValue(FEAT_BOOKLET, VAL_BOOKLET_ON);
    SetOptions(VAL_COVER_BOTH_SAME);
    // Even with the booklet on, the differing types make the covers different. The front is
    // copied, and its type replaces VAL_COVER_PRINT_BACK because the back can take it.
    EXPECT_EQ(Current().GetOptionValueAsSimpleValueEnum(TypeOf(FEAT_BACK_COVER)), VAL_COVER_PRINT_FRONT);
}

/// The covers as the host has them when it has started: a cover is edited before anything outside the host asks for
/// the special pages, as a dialog may edit one before a translator asks.
class CoversOfTheHost : public CoversFixture {
protected:
    // Leaves out the call that the base fixture makes, so the test edits a cover without having
    // asked for the special pages.
    void SetUp() override {}
};

// The covers keep the options in step only with the changes they hear: a cover edited before they were made would stay
// out of step with the options, and an undo would bring that back and then unspecify the cover to match.
TEST_F(CoversOfTheHost, AnUndoAfterATicketIsReadBringsBackTheCoversWithTheirOptions) {
    // The sender's job has copies but no covers, so a ticket written from it says nothing about a
    // cover.
    example::OfficePrinterHost sender;
    sender.GetIntegerFeature(FEAT_COPIES).SetValue(3);
    CPString ticket;
    sender.GetJotifTranslator(FPE_JOTIF_PRINT_FEATURES)
        ->ExportToString(IExportSettingsServices::E_EXPORT_QCPT_IN_FILTER, ticket, false,
                         AttributeTranslatorForXml::E_RAW_XML_OUTPUT, true);

    SetColor(FEAT_FRONT_COVER, kBlue);
    EXPECT_EQ(Options(), "VAL_COVER_FRONT_ONLY");
    Host().GetIntegerFeature(FEAT_COPIES).SetValue(2);
    // The import replaces the job's settings, so the front cover and its options both go. The
    // assertions below make sure of this before the undo is tried.
    Host()
        .GetJotifTranslator(FPE_JOTIF_PRINT_FEATURES)
        ->ImportFromString(ticket, AttributeTranslator::E_EXTERNAL_DATA_MAY_BE_OLD_VERSION,
                           AttributeTranslator::E_ACTION_REPLACE);
    Host().NotifyObservers();
    ASSERT_EQ(Covers(), "");
    ASSERT_EQ(Options(), "VAL_COVER_OPTION_NONE");
    // One undo must restore the cover and the options together, and they must still agree.
    Host().UndoLastTransaction();
    EXPECT_EQ(Covers(), "front blue");
    EXPECT_EQ(Options(), "VAL_COVER_FRONT_ONLY");
}

TEST_F(CoversFixture, MediaIsCopiedBetweenSpecialPagesOnlyWhileBothCoversWereLastOffered) {
    SetColor(FEAT_FRONT_COVER, kBlue);
    const SettingIdentifier exception = PrepareException(kYellow);
    Services().CopyMediaSettings(FEAT_FRONT_COVER, exception);
    EXPECT_EQ(ColorName(exception), "blue");

    // The back cover is missing from this list. The notification below is needed because the copy
    // goes by what was last offered.
    Capabilities().AddListOfFeaturesSupportedCapability(
        SettingIdentifier(),
        {FEAT_COPIES, FEAT_FRONT_COVER, FEAT_COVER_OPTIONS, FEAT_PAGE_EXCEPTION, FEAT_SIDES_IMAGED},
        /*merge=*/false);
    Host().NotifyObservers();
    // The exception is made yellow again, so that a copy of the front's blue would show.
    SetColor(exception, kYellow);
    // Neither end of this copy is the back cover, yet its absence is enough to stop the copy.
    Services().CopyMediaSettings(FEAT_FRONT_COVER, exception);
    EXPECT_EQ(ColorName(exception), "yellow");
}

TEST_F(CoversFixture, APaperSizeGoesOnlyToPresentCoversAndWhenAskedOnlyToBlankOnes) {
    SetColor(FEAT_FRONT_COVER, kBlue);
    // This type prints on the cover, so the front is present but not blank.
    Current().SetOptionValue(TypeOf(FEAT_FRONT_COVER), VAL_COVER_PRINT_FRONT);
    Host().NotifyObservers();
    ASSERT_EQ(Options(), "VAL_COVER_FRONT_ONLY");
    // The sizes are in hundredths of a millimetre: 21000 by 29700 is 210 mm by 297 mm, an A4
    // sheet.
    const Dimension width(21000, Dimension::kHundredthsOfAMillimetre);
    const Dimension height(29700, Dimension::kHundredthsOfAMillimetre);
    // Gives 0.0 when the cover has no specified width, so a size that was never set can be
    // compared like any other.
    const auto widthOf = [&](tagFeatureEnum cover) {
        Dimension stored;
        return Current().GetDimensionValue(SettingIdentifier(cover, FEAT_MEDIA_COL, FEAT_MEDIA_SIZE, FEAT_MEDIA_SIZE_X),
                                           stored) == Settings::SSET_SPECIFIED
                   ? stored.GetDoubleValue(Dimension::kHundredthsOfAMillimetre, 0)
                   : 0.0;
    };

    ::orvane::Covers covers(Capabilities(), Host(), Current());
    covers.Obsolete_EnsurePaperSizeIsSpecified(width, height, /*onlyBlankCovers=*/true);
    EXPECT_EQ(widthOf(FEAT_FRONT_COVER), 0.0) << "The front cover prints.";
    // Without the limit to blank covers the front takes the size. The back still gets none, as the
    // call does not make a cover that the job lacks.
    covers.Obsolete_EnsurePaperSizeIsSpecified(width, height, /*onlyBlankCovers=*/false);
    EXPECT_EQ(widthOf(FEAT_FRONT_COVER), 21000.0);
    EXPECT_EQ(widthOf(FEAT_BACK_COVER), 0.0) << "The job has no back cover.";
}

TEST_F(CoversFixture, CoversOfSettingsPreparedForExportDoNotFollowTheirOptions) {
    EventObserverManager events{L"Events of the copies"};
    // The same steps run on a copy for export, whose covers must stay as they are, and on a
    // temporary copy, whose covers must follow.
    for (const auto& [instance, follows] : {std::pair{SETTINGS_FOR_EXPORT, false}, std::pair{SETTINGS_TEMP, true}}) {
        const std::unique_ptr<Settings> copy = Settings::CreateSettingsCopyWithDifferentContext(
            SettingsContext(instance, Host().GetFeatureChangeObserverManagerRef(), events, Host(),
                            /*listOfFeaturesNotifier=*/nullptr, &Host(), &Capabilities(), /*upgradeServices=*/nullptr,
                            /*exportServices=*/nullptr, /*allowParentsToBeUnspecifiedOnImport=*/true,
                            IOECONTEXT_EXCLUSIVE, /*allowNewAttributes=*/true, /*isReadOnly=*/false,
                            DEFAULT_SETTINGS_ACTIVE),
            Current(), /*byImport=*/false);
        ::orvane::Covers covers(Capabilities(), Host(), *copy);
        copy->SetOptionValue(FEAT_COVER_OPTIONS, VAL_COVER_FRONT_ONLY);
        // The copy was given the host's feature change manager, so it is the host that delivers
        // its changes.
        Host().NotifyObservers();
        EXPECT_EQ(copy->IsSpecified(FEAT_FRONT_COVER), follows) << instance;
        // The host outlives the covers and the copy made in this pass, so their registrations are
        // ended before both go out of scope.
        covers.UnregisterForChangeNotifications();
    }
}

}  // namespace
}  // namespace orvane
