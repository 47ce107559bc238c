/*
 * Checks how the host facade resets settings to their defaults, validates current and default
 * settings against the capabilities, and copies the current settings elsewhere. Every test starts
 * from the same chosen values and an observer that listens for value changes in the current
 * settings. The reset tests look at three things together: the values, what observers were told
 * and in how many deliveries, and whether one undo brings everything back, even when an observer
 * throws.
 */
#include <cstdint>
#include <stdexcept>

#include <gmock/gmock.h>

#include "Testing/HostFixture.h"
#include "Testing/RecordingObserver.h"
#include "orvane/FeatureRef/IntegerFeatureRef.h"
#include "orvane/FeatureRef/ListOfFeaturesRef.h"
#include "orvane/FeatureRef/OptionFeatureRef.h"
#include "orvane/Identifiers/SetOfSettingIds.h"

namespace orvane {
namespace {

using testing::IsEmpty;
using testing::UnorderedElementsAre;

const SettingIdentifier kMediaType(FEAT_MEDIA_COL, FEAT_MEDIA_TYPE);

class FacadeDefaults : public HostFixture {
protected:
    // The observer is registered last, so these three changes are not among what it has heard when
    // a test begins. Copies and media type are set to values other than their defaults, which
    // makes a reset visible.
    FacadeDefaults() {
        Host().GetIntegerFeature(FEAT_COPIES).SetValue(4);
        Host().GetOptionFeature(FEAT_SIDES_IMAGED).SetValue(VAL_SIDES_TWO_SIDED_FLIP_LONG_EDGE);
        Host().GetOptionFeature(kMediaType).SetValue(VAL_MEDIA_TYPE_BOND);
        Host().RegisterObserver(m_observer, SETTINGS_CURRENT, SettingIdentifier(FEAT_ANY), FEAT_CHANGE_VALUE_CHANGED,
                                OBSERVER_PRIORITY_FEATURE_DEFAULT);
    }

    // The filters let every feature through, so the given set alone decides what is reset.
    void SetToDefaults(const SetOfSettingIds& settings) {
        Host().SetToDefaultValues(settings, FPE_ALL_FEATURES, IOECONTEXT_INCLUSIVE, IOEFE_INCLUSIVE);
    }

    // GetValue writes through its argument; 0 is returned if it writes nothing.
    std::int32_t Copies() {
        std::int32_t copies = 0;
        Host().GetIntegerFeature(FEAT_COPIES).GetValue(copies);
        return copies;
    }

    RecordingObserver m_observer;
};

TEST_F(FacadeDefaults, TheListedSettingsReturnToTheirDefaultsInOneDeliveryAndOneUndo) {
    SetOfSettingIds settings;
    settings.InsertSetting(SettingIdentifier(FEAT_COPIES));
    settings.InsertSetting(kMediaType);
    SetToDefaults(settings);

    EXPECT_EQ(Copies(), 1);
    EXPECT_EQ(Host().GetOptionFeature(kMediaType).GetValue(), ValueId(VAL_MEDIA_TYPE_STATIONERY));
    // Sides were not listed, so they keep the chosen value.
    EXPECT_EQ(Host().GetOptionFeature(FEAT_SIDES_IMAGED).GetValue(), ValueId(VAL_SIDES_TWO_SIDED_FLIP_LONG_EDGE));
    EXPECT_THAT(m_observer.Heard(),
                UnorderedElementsAre("FEAT_COPIES VALUE_CHANGED", "FEAT_MEDIA_COL/FEAT_MEDIA_TYPE VALUE_CHANGED"));
    // Two settings changed, but the observer was called once with both.
    EXPECT_EQ(m_observer.CountDeliveries(), 1);

    // A single undo restores both settings, copies from 1 to 4 and the media type from stationery
    // to bond, so the reset was one transaction.
    Host().UndoLastTransaction();
    EXPECT_EQ(Copies(), 4);
    EXPECT_EQ(Host().GetOptionFeature(kMediaType).GetValue(), ValueId(VAL_MEDIA_TYPE_BOND));
}

TEST_F(FacadeDefaults, NothingOrTheWildcardAloneChangesNothing) {
    // An empty set means nothing, not everything, and the wildcard below is not expanded to all
    // features either. Otherwise copies would drop from 4 to 1.
    SetToDefaults({});
    SetOfSettingIds wildcard;
    wildcard.InsertSetting(SettingIdentifier(FEAT_ANY));
    SetToDefaults(wildcard);
    EXPECT_EQ(Copies(), 4);
    EXPECT_THAT(m_observer.Heard(), IsEmpty());
}

// The failure comes out at the end of the mass set; the transaction must be closed all the same.
TEST_F(FacadeDefaults, AFailingObserverLeavesTheResetUndoable) {
    RecordingObserver failing;
    // Throws at the first delivery only. The undo below changes copies again and notifies this
    // observer once more, and that call has to succeed.
    failing.SetReaction([&failing] {
        if (failing.CountDeliveries() == 1) {
            throw std::runtime_error("paper jam");
        }
    });
    Host().RegisterObserver(failing, SETTINGS_CURRENT, SettingIdentifier(FEAT_COPIES),
                            OBSERVER_PRIORITY_FEATURE_DEFAULT);
    SetOfSettingIds settings;
    settings.InsertSetting(SettingIdentifier(FEAT_COPIES));

    EXPECT_THROW(SetToDefaults(settings), std::runtime_error);
    // The reset value stands although the call threw, since the observer is told after the values
    // are set.
    EXPECT_EQ(Copies(), 1);
    ASSERT_TRUE(Host().CanUndo());
    Host().UndoLastTransaction();
    EXPECT_EQ(Copies(), 4);
    // A new change must form a transaction of its own: undoing 9 leads back to 4. This would not
    // hold if the reset had left its transaction open.
    Host().GetIntegerFeature(FEAT_COPIES).SetValue(9);
    Host().UndoLastTransaction();
    EXPECT_EQ(Copies(), 4);
}

// An observer that hears of the change at once fails while the settings are still being reset.
TEST_F(FacadeDefaults, AResetThatFailsHalfWayKeepsWhatItChangedAndCanBeUndone) {
    RecordingObserver failing;
    // Throws at every call, unlike the observer in the test above, so it has to be unregistered
    // before the undo changes copies again.
    failing.SetReaction([] { throw std::runtime_error("paper jam"); });
    Host().RegisterObserver(failing, SETTINGS_CURRENT, SettingIdentifier(FEAT_COPIES),
                            OBSERVER_PRIORITY_IMMEDIATE_NOTIFICATION);
    SetOfSettingIds settings;
    settings.InsertSetting(SettingIdentifier(FEAT_COPIES));

    EXPECT_THROW(SetToDefaults(settings), std::runtime_error);
    EXPECT_EQ(Copies(), 1);
    ASSERT_TRUE(Host().CanUndo());
    Host().UnregisterObserver(failing, SETTINGS_CURRENT, SettingIdentifier(FEAT_COPIES),
                              OBSERVER_PRIORITY_IMMEDIATE_NOTIFICATION);
    Host().UndoLastTransaction();
    EXPECT_EQ(Copies(), 4);
}

TEST_F(FacadeDefaults, TheDefaultsOfAListItemAreKeptUnderItsContextFeature) {
    const auto appropriate = [&](const SettingIdentifier& path) {
        // The result is dereferenced, so a path without an answer must not be passed here.
        return *Host().GetAppropriateFeatureForDefaults(path);
    };
    EXPECT_EQ(appropriate(SettingIdentifier()), SettingIdentifier());
    EXPECT_EQ(appropriate(kMediaType), kMediaType);
    // The list and its item number give way to the context feature and the rest of the path stays,
    // so all items share one place for their defaults. Paths outside a list come back unchanged,
    // the empty one included.
    EXPECT_EQ(appropriate(SettingIdentifier(FEAT_PAGE_EXCEPTION, 2, FEAT_MEDIA_COL, FEAT_MEDIA_TYPE)),
              SettingIdentifier(FEAT_PAGE_EXCEPTION_CONTEXT, FEAT_MEDIA_COL, FEAT_MEDIA_TYPE));
}

TEST_F(FacadeDefaults, ValidationBringsTheCurrentSettingsWithinTheCapabilities) {
    // Both values are written to the settings directly and lie outside the capabilities.
    // Validation replaces them and still returns true; which values take their place is left open.
    Current().SetIntegerValue(FEAT_COPIES, 5000);
    Current().SetOptionValue(SettingIdentifier(FEAT_MEDIA_COL, FEAT_MEDIA_COLOR), VAL_MEDIA_COLOR_PINK);
    EXPECT_TRUE(Host().ExecuteCapabilitiesValidationOnCurrentSettings(
        FeatureServices::EnforceRequiredFeaturesEnum::kNotEnforced));
    EXPECT_NE(Copies(), 5000);
    EXPECT_NE(Host().GetOptionFeature(SettingIdentifier(FEAT_MEDIA_COL, FEAT_MEDIA_COLOR)).GetValue(),
              ValueId(VAL_MEDIA_COLOR_PINK));

    // A feature that the printer does not offer at all goes, and counts against the settings.
    Current().SetOptionValue(FEAT_JOB_HOLD_UNTIL, VAL_JOB_HOLD_INDEFINITE);
    EXPECT_FALSE(Host().ExecuteCapabilitiesValidationOnCurrentSettings(
        FeatureServices::EnforceRequiredFeaturesEnum::kNotEnforced));
    EXPECT_FALSE(Current().IsSpecified(FEAT_JOB_HOLD_UNTIL));
}

TEST_F(FacadeDefaults, ValidationOfTheDefaultsRepairsTheActiveOnes) {
    Settings& active = Defaults().GetSettings(DEFAULT_SETTINGS_ACTIVE);
    Settings& overridden = Defaults().GetSettings(DEFAULT_SETTINGS_OVERRIDDEN);
    // The printer takes no job ticket, so the unspecified default of the ticket's feature has to go.
    EXPECT_FALSE(
        Host().ExecuteCapabilitiesValidationOnDefaults(FeatureServices::EnforceRequiredFeaturesEnum::kNotEnforced));
    bool sendsTicket = false;
    // This first run also clears the way for the second: with the ticket's default gone, the next
    // result depends on copies alone.
    EXPECT_EQ(active.GetBooleanValue(FEAT_PRINT_JOTIF, sendsTicket), Settings::SSET_NONEXISTENT);

    // A replaced value does not count.
    active.SetIntegerValue(FEAT_COPIES, 0);
    // The same bad value goes into both sets, so the checks below can tell which of them
    // validation repairs.
    overridden.SetIntegerValue(FEAT_COPIES, 0);
    EXPECT_TRUE(
        Host().ExecuteCapabilitiesValidationOnDefaults(FeatureServices::EnforceRequiredFeaturesEnum::kNotEnforced));

    const auto copiesIn = [&](Settings& settings) {
        // Starts at -1, so a value that could not be read is not mistaken for the 0 expected of
        // the overridden defaults.
        std::int32_t copies = -1;
        Host().GetFeaturesFromSettings(settings).GetIntegerFeature(FEAT_COPIES).GetValue(copies);
        return copies;
    };
    EXPECT_NE(copiesIn(active), 0);
    // Validation leaves the overridden defaults as they are, bad value included.
    EXPECT_EQ(copiesIn(overridden), 0);
}

TEST_F(FacadeDefaults, AssigningCopiesTheCurrentSettingsSpecifiedOrNot) {
    Settings& overridden = Defaults().GetSettings(DEFAULT_SETTINGS_OVERRIDDEN);
    Host().AssignCurrentSettingsToThisSettings(overridden, FPE_ALL_FEATURES, IOECONTEXT_INCLUSIVE, IOEFE_INCLUSIVE);
    // Starts at 0, so the 4 below can only have been read from the overridden defaults.
    std::int32_t copies = 0;
    EXPECT_TRUE(Host().GetFeaturesFromSettings(overridden).GetIntegerFeature(FEAT_COPIES).GetValue(copies));
    EXPECT_EQ(copies, 4);
    // Copying reads the current settings without changing them, so their observer hears nothing.
    EXPECT_THAT(m_observer.Heard(), IsEmpty());
}

}  // namespace
}  // namespace orvane
