/*
 * Runs SettingsValidator over a host's current settings and judges it by its verdict, the values
 * it leaves and the changes that observers hear. A test writes capabilities, defaults and current
 * values, then validates, mostly through the fixture's Validate, which clears the observer's
 * record first and delivers the new reports afterwards. Verdict and repair are separate matters:
 * replacing a value out of range still gives true, whereas an unsupported feature gives false even
 * in the run that deletes it. Replacement values come from the active default settings, so these
 * must be set before the validation runs.
 */
#include "orvane/Translators/SettingsValidator.h"

#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "Testing/HostFixture.h"
#include "Testing/RecordingObserver.h"
#include "Testing/SettingsFixture.h"
#include "orvane/Capabilities/CapabilitiesManager.h"
#include "orvane/Capabilities/DefaultSettings.h"

namespace orvane {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using Enforce = FeatureServices::EnforceRequiredFeaturesEnum;

// The collection and a member inside it. Writing the text alone brings the collection into being,
// so one call gives the validator an unsupported feature that holds something.
const SettingIdentifier kAnnotation(FEAT_ANNOTATION_COL);
const SettingIdentifier kAnnotationText(FEAT_ANNOTATION_COL, FEAT_ANNOTATION_TEXT);
const SettingIdentifier kMediaWeight(FEAT_MEDIA_COL, FEAT_MEDIA_WEIGHT);

class SettingsValidation : public HostFixture {
protected:
    SettingsValidation() {
        Host().RegisterObserver(observer, SETTINGS_CURRENT, FEAT_ANY, FEAT_CHANGE_ANY,
                                OBSERVER_PRIORITY_FEATURE_DEFAULT);
    }

    /// Delivers what the test wrote first, so that the observer hears only the validation.
    bool Validate(SettingsValidatorModeEnum mode, Enforce enforce = Enforce::kNotEnforced) {
        // The order matters. Changes still pending would be delivered after the validation and mix
        // with its reports, and emptying the record before the delivery would leave them in it.
        Host().NotifyObservers();
        observer.TakeHeard();
        // Each run gets a validator of its own, and a filter of its own too, because the validator
        // takes ownership of the filter it is given.
        SettingsValidator validator(
            Capabilities(),
            std::make_unique<SettingsValidationAttributeFilter>(Capabilities(), IOECONTEXT_INCLUSIVE, IOEFE_INCLUSIVE),
            Current());
        // The verdict is kept aside so that the reports can be delivered before returning; a test
        // that calls Reports next then finds them in the observer's record.
        const bool result = validator.ValidateSettings(mode, enforce);
        Host().NotifyObservers();
        return result;
    }

    /// What the observer heard of the settings. The rule engine wakes itself at each change of the current settings
    /// through a private feature of its own; an observer of every feature hears that too, but it tells of no setting.
    RecordingObserver::Lines Reports() const {
        // The erasure works on a copy, so the observer keeps its full record and Reports can be
        // called again. It drops exact matches only; another kind of change to the same private
        // feature would still show.
        RecordingObserver::Lines lines = observer.Heard();
        std::erase(lines, "FEAT_PRIV_MKII_NOTIFIER STATE_CHANGED");
        return lines;
    }

    // A repair looks here first for a replacement value, and takes it only if the capabilities
    // allow it.
    Settings& ActiveDefaults() { return Defaults().GetSettings(DEFAULT_SETTINGS_ACTIVE); }

    // The result is 0 if the read writes nothing, so a missing setting looks like a stored 0.
    // Where absence matters, the tests use Show instead.
    std::int32_t Integer(const SettingIdentifier& path) {
        std::int32_t value = 0;
        Current().GetIntegerValue(path, value);
        return value;
    }

    /// A tilde marks an option that is not specified.
    std::string Option(const SettingIdentifier& path) {
        ValueId value;
        const Settings::SettingStateEnum state = Current().GetOptionValue(path, value);
        // State and value go into one string so that one comparison covers both:
        // "VAL_OUTPUT_BIN_TOP" is a specified option, while "~VAL_UNSPECIFIED" is what remains
        // when a repair finds no replacement.
        return (state == Settings::SSET_SPECIFIED ? "" : "~") + value.GetValueEnumString().ToUtf8();
    }

    RecordingObserver observer;
};

TEST_F(SettingsValidation, ARepairDeletesAnUnsupportedFeatureWithWhatItHoldsAndACheckKeepsIt) {
    Current().SetStringValue(kAnnotationText, L"Draft");

    EXPECT_FALSE(Validate(E_VALIDATOR_CHECK_ONLY));
    EXPECT_EQ(Show(Current(), kAnnotation), "{text-api=Draft}");
    EXPECT_THAT(Reports(), IsEmpty());

    EXPECT_FALSE(Validate(E_VALIDATOR_REPAIR));
    EXPECT_EQ(Show(Current(), kAnnotation), "missing");
    EXPECT_THAT(Reports(), ElementsAre("FEAT_JOB VALUE_CHANGED"))
        << "The reports of what was deleted are taken back; the collection that held it is reported.";

    // The previous run returned false for what it found, although it had already deleted it. Only
    // a further run, which finds nothing left, returns true.
    EXPECT_TRUE(Validate(E_VALIDATOR_REPAIR));
}

TEST_F(SettingsValidation, AFeatureThatIsNotValidatedIsNeitherDeletedNorChanged) {
    Current().SetStringValue(FEAT_ADMINISTRATOR_NAME, L"Ann");
    EXPECT_TRUE(Validate(E_VALIDATOR_REPAIR));
    EXPECT_EQ(Show(Current(), FEAT_ADMINISTRATOR_NAME), "Ann");
}

TEST_F(SettingsValidation, AnIntegerOutOfRangeTakesItsDefaultOrElseZeroOrElseTheMinimum) {
    // The last column follows from trying the default, then 0, then the minimum, and taking the
    // first that is in range. For 1..100 with default 500, both 500 and 0 fall outside, so 1 is
    // taken; for -10..10 the 0 fits. The last row shows that the upper bound itself is allowed:
    // 100 stays.
    const struct {
        std::int32_t minimum;
        std::int32_t maximum;
        std::int32_t byDefault;
        std::int32_t value;
        std::int32_t repaired;
    } cases[] = {
        {1, 100, 50, 150, 50},
        {1, 100, 500, 150, 1},
        {-10, 10, 500, 150, 0},
        {1, 100, 50, 100, 100},
    };
    for (const auto& [minimum, maximum, byDefault, value, repaired] : cases) {
        Capabilities().AddIntegerRangeCapability(FEAT_COPIES, minimum, maximum);
        ActiveDefaults().SetIntegerValue(FEAT_COPIES, byDefault);
        Current().SetIntegerValue(FEAT_COPIES, value);

        EXPECT_TRUE(Validate(E_VALIDATOR_CHECK_ONLY));
        EXPECT_EQ(Integer(FEAT_COPIES), value);
        EXPECT_TRUE(Validate(E_VALIDATOR_REPAIR)) << "A replaced value is no unsupported feature.";
        EXPECT_EQ(Integer(FEAT_COPIES), repaired) << minimum << ".." << maximum << ", default " << byDefault;
        // Validate empties the record at its start, so this counts the repair alone: one report
        // for a replaced value, none where 100 was kept.
        EXPECT_EQ(Reports().size(), repaired == value ? 0u : 1u);
    }
}

TEST_F(SettingsValidation, AListOfRangesBoundsAnIntegerByItsOuterEndsOnly) {
    // The outer ends are 60 and 220. So 120 passes although it lies in the gap between 100 and
    // 150, while 250 and 10 fall outside and become the default 80.
    Capabilities().AddListOfRangesCapability(kMediaWeight, {RangeOfInteger(60, 100), RangeOfInteger(150, 220)},
                                             /*merge=*/false);
    ActiveDefaults().SetIntegerValue(kMediaWeight, 80);
    for (const auto& [value, repaired] : {std::pair{120, 120}, std::pair{250, 80}, std::pair{10, 80}}) {
        Current().SetIntegerValue(kMediaWeight, value);
        EXPECT_TRUE(Validate(E_VALIDATOR_REPAIR));
        EXPECT_EQ(Integer(kMediaWeight), repaired) << value;
    }
}

TEST_F(SettingsValidation, ALengthOutOfRangeTakesItsDefaultOrElseZeroOrElseTheMinimum) {
    const auto mm = [](double count) { return Dimension(count, Dimension::kMillimetres); };
    // The same order of choice as for integers, with 500 mm as the bad value in each row: 150 is a
    // valid default, 300 gives way to the minimum 100 where 0 is out of range, and to 0 within
    // -5..5.
    const struct {
        double minimum;
        double maximum;
        double byDefault;
        double repaired;
    } cases[] = {
        {100, 200, 150, 150},
        {100, 200, 300, 100},
        {-5, 5, 300, 0},
    };
    // The feature is declared supported first, because a repair deletes an unsupported feature
    // instead of giving it another value.
    Capabilities().AddFeatureSupportedCapability(FEAT_JOB, FEAT_BOOKLET_TRIM_WIDTH, /*merge=*/true);
    for (const auto& [minimum, maximum, byDefault, repaired] : cases) {
        Capabilities().AddDimensionRangeCapability(FEAT_BOOKLET_TRIM_WIDTH, mm(minimum), mm(maximum));
        ActiveDefaults().SetDimensionValue(FEAT_BOOKLET_TRIM_WIDTH, mm(byDefault));
        Current().SetDimensionValue(FEAT_BOOKLET_TRIM_WIDTH, mm(500));

        EXPECT_TRUE(Validate(E_VALIDATOR_REPAIR));
        Dimension width;
        Current().GetDimensionValue(FEAT_BOOKLET_TRIM_WIDTH, width);
        EXPECT_EQ(width, mm(repaired)) << minimum << ".." << maximum << ", default " << byDefault;
    }
}

TEST_F(SettingsValidation, AnUnsupportedOptionTakesASupportedDefaultOrElseTheFirstOptionWhenRequired) {
    // The current value is the unsupported bottom bin in each row. A supported default replaces
    // it; a default that is the bottom bin itself is no help, so the option ends up unspecified,
    // unless the feature is required, when the first option is taken.
    const struct {
        bool required;
        tagValueEnum byDefault;
        const char* repaired;
    } cases[] = {
        {false, VAL_OUTPUT_BIN_TOP, "VAL_OUTPUT_BIN_TOP"},
        {false, VAL_OUTPUT_BIN_BOTTOM, "~VAL_UNSPECIFIED"},
        {true, VAL_OUTPUT_BIN_BOTTOM, "VAL_OUTPUT_BIN_AUTO"},
    };
    for (const auto& [required, byDefault, repaired] : cases) {
        // Nothing withdraws this capability afterwards, so the required row has to stay last; a
        // row after it would find the feature required whatever its own flag says.
        if (required) {
            Capabilities().AddFeatureRequiredCapability(FEAT_JOB, FEAT_OUTPUT_DESTINATION, /*merge=*/true);
        }
        ActiveDefaults().SetOptionValue(FEAT_OUTPUT_DESTINATION, ValueId(byDefault));
        Current().SetOptionValue(FEAT_OUTPUT_DESTINATION, ValueId(VAL_OUTPUT_BIN_BOTTOM));
        EXPECT_TRUE(Validate(E_VALIDATOR_REPAIR));
        EXPECT_EQ(Option(FEAT_OUTPUT_DESTINATION), repaired) << CXString(ValueId(byDefault).GetValueEnumString());
    }
}

TEST_F(SettingsValidation, RequiredFeaturesAreCreatedOnlyWhenTheValidatorEnforcesThemInARepair) {
    Capabilities().AddFeatureRequiredCapability(FEAT_JOB, FEAT_COLLATION, /*merge=*/true);

    // Each of these two runs lacks one condition: the first repairs without enforcing, the second
    // enforces without repairing. The check for no reports below covers the second run only, since
    // Validate clears the record each time.
    EXPECT_TRUE(Validate(E_VALIDATOR_REPAIR, Enforce::kNotEnforced));
    EXPECT_TRUE(Validate(E_VALIDATOR_CHECK_ONLY, Enforce::kEnforcedDirectly));
    EXPECT_EQ(Show(Current(), FEAT_COLLATION), "missing");
    EXPECT_THAT(Reports(), IsEmpty());

    EXPECT_TRUE(Validate(E_VALIDATOR_REPAIR, Enforce::kEnforcedDirectly));
    EXPECT_EQ(Option(FEAT_COLLATION), "VAL_COLLATED");
}

TEST_F(SettingsValidation, ForTheHandlerOfRequiredFeaturesEachSpecifiedCollectionIsReported) {
    Capabilities().AddFeatureRequiredCapability(FEAT_JOB, FEAT_COLLATION, /*merge=*/true);

    // A check-only run is enough here, whereas with direct enforcement it creates nothing. The
    // validator only reports the job as a parent, and the host's handler acts on that report.
    EXPECT_TRUE(Validate(E_VALIDATOR_CHECK_ONLY, Enforce::kEnforcedByObserver));
    EXPECT_THAT(Reports(), Contains("FEAT_JOB PARENT_SPECIFIED_OR_CREATED"));
    EXPECT_EQ(Option(FEAT_COLLATION), "VAL_COLLATED") << "The host's handler completed the job.";
}

TEST_F(SettingsValidation, OnlyTheRemovalOfASpecifiedFeatureChangesItsCollection) {
    const struct {
        bool specified;
        SettingsValidatorProblem::KindEnum kind;
        std::vector<std::string> heard;
    } cases[] = {
        {true, SettingsValidatorProblem::E_IN_SPECIFIED_SETTING, {"FEAT_JOB VALUE_CHANGED"}},
        {false, SettingsValidatorProblem::E_IN_UNSPECIFIED_SETTING, {}},
    };
    for (const auto& [specified, kind, heard] : cases) {
        Current().SetStringValue(kAnnotationText, L"Draft");
        Current().SetIsSpecified(kAnnotation, specified);
        Host().NotifyObservers();
        observer.TakeHeard();
        // Validate is not used here because its validator is gone when it returns, and this test
        // still has to read the problems found.
        SettingsValidator validator(
            Capabilities(),
            std::make_unique<SettingsValidationAttributeFilter>(Capabilities(), IOECONTEXT_INCLUSIVE, IOEFE_INCLUSIVE),
            Current());

        EXPECT_FALSE(validator.ValidateSettings(E_VALIDATOR_REPAIR, Enforce::kNotEnforced));
        Host().NotifyObservers();
        // This must stop the test on failure, since front() on an empty list is undefined. One
        // problem is expected for the whole collection, with none of its own for the text inside.
        ASSERT_EQ(validator.GetProblems().size(), 1U) << specified;
        const SettingsValidatorProblem& problem = *validator.GetProblems().front();
        EXPECT_EQ(problem.GetKind(), kind) << specified;
        EXPECT_EQ(problem.GetPath(), kAnnotation);
        EXPECT_EQ(problem.GetContext(), SettingIdentifier());
        EXPECT_EQ(Show(Current(), kAnnotation), "missing");
        EXPECT_EQ(Reports(), heard) << specified;
    }
}

/// An observer that hears at once fails on hearing of the first removal; the second is told all the same, and the
/// observer's failure goes on to the caller.
TEST_F(SettingsValidation, EachRemovalIsToldWhenAnObserverFailsOnHearingOfAnother) {
    const SettingIdentifier exceptionCopies(FEAT_PAGE_EXCEPTION, 0, FEAT_COPIES);
    Current().SetIntegerValue(exceptionCopies, 2);
    Current().SetStringValue(kAnnotationText, L"Draft");
    Host().NotifyObservers();
    RecordingObserver immediate;
    // Registered after the writes above, so this observer is not told of them at once and records
    // the removals instead.
    Host().RegisterObserver(immediate, SETTINGS_CURRENT, FEAT_ANY, FEAT_CHANGE_VALUE_CHANGED,
                            OBSERVER_PRIORITY_IMMEDIATE_NOTIFICATION);
    bool hasFailed = false;
    immediate.SetReaction([&] {
        if (!hasFailed && Show(Current(), exceptionCopies) == "missing") {
            // Set before the throw, which leaves the reaction at once. The observer thus fails a
            // single time, and the later removal can be recorded normally.
            hasFailed = true;
            throw std::runtime_error("the observer fails");
        }
    });

    EXPECT_THROW(Validate(E_VALIDATOR_REPAIR), std::runtime_error);
    EXPECT_TRUE(hasFailed);
    EXPECT_EQ(Show(Current(), kAnnotation), "missing");
    EXPECT_THAT(immediate.Heard(), Contains("FEAT_PAGE_EXCEPTION[0]/FEAT_COPIES VALUE_CHANGED"));
    EXPECT_THAT(immediate.Heard(), Contains("FEAT_ANNOTATION_COL VALUE_CHANGED"));
    // The observer and the flag its reaction captures are locals, while the host belongs to the
    // fixture and outlives them, so the registration must end here.
    Host().UnregisterObserver(immediate, SETTINGS_CURRENT, FEAT_ANY, FEAT_CHANGE_VALUE_CHANGED,
                              OBSERVER_PRIORITY_IMMEDIATE_NOTIFICATION);
}

}  // namespace
}  // namespace orvane
