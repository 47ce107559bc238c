/*
 * Takes snapshots of what one setting may hold (options, ranges, lengths, resolutions, texts,
 * members) and checks what they report. A test prepares the fixture's capabilities and, where the
 * rules matter, fills the tables of a Judgement; Take then builds a snapshot from the setting, the
 * host's policies, those capabilities and the judgement. The capabilities and tables have to be
 * filled before Take is called, since a test reads only what the snapshot holds after that. The
 * Show overloads and FailureOf turn states, snapshots and exceptions into text, so that one string
 * comparison covers order, content and state together. The tests written with plain TEST need no
 * host and check the states by themselves.
 */
#include <map>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "Testing/HostFixture.h"
#include "Testing/PlainFeaturePolicies.h"
#include "Testing/Printers.h"
#include "orvane/Attributes/RangeOfDimension.h"
#include "orvane/FeatureRef/BooleanCapability.h"
#include "orvane/FeatureRef/IStateInfoManager.h"
#include "orvane/FeatureRef/ListOfFeaturesCapability.h"
#include "orvane/FeatureRef/OptionCapability.h"
#include "orvane/FeatureRef/RangeCapability.h"
#include "orvane/FeatureRef/RangeOfDimensionCapability.h"
#include "orvane/FeatureRef/ResolutionCapability.h"
#include "orvane/FeatureRef/StringCapability.h"
#include "orvane/Platform/CPException.h"

namespace orvane {
namespace {

/// A rule engine's judgement, as the snapshots ask for it: a state for some settings and for some options of them.
class Judgement final : public IStateInfoManager {
public:
    // Answers for the setting as a whole. A setting without an entry gets a default-constructed
    // state, which Show prints as "plain".
    std::map<SettingIdentifier, InterpretedState> states;
    // Kept apart from the table above so that a test can see which of the two questions a snapshot
    // asked: give the two tables different texts and each must turn up in its own getter.
    std::map<SettingIdentifier, InterpretedState> unspecifiedStates;
    /// A setting that is missing here is known to the engine as no single option.
    std::map<SettingIdentifier, std::map<tagValueEnum, InterpretedState>> optionStates;

    // The answer is a fresh heap copy of the table's entry, so a caller may keep it after the test
    // has changed or cleared the table.
    void GetInterpretedState(OrvSharedPtr<InterpretedState>& state, const SettingIdentifier& setting) const override {
        state = OrvSharedPtr<InterpretedState>(std::make_unique<InterpretedState>(Find(states, setting)));
    }
    void GetUnspecifiedInterpretedState(OrvSharedPtr<InterpretedState>& state,
                                        const SettingIdentifier& setting) const override {
        state = OrvSharedPtr<InterpretedState>(std::make_unique<InterpretedState>(Find(unspecifiedStates, setting)));
    }
    // Appends to the output and never clears it. The result has either one state per option, in
    // the order of the options, or none at all when the setting has no entry in the table. With an
    // entry for VAL_FIN_BOUND alone, the options {VAL_FIN_NONE, VAL_FIN_BOUND} give a default
    // state followed by the stored one.
    void GetOptionInterpretedStates(const SettingIdentifier& setting, const std::vector<ValueId>& options,
                                    std::vector<InterpretedState>& out, bool /*withTexts*/) const override {
        const auto known = optionStates.find(setting);
        for (const ValueId& option : options) {
            // A known setting that lacks this one option still gets a state pushed for it.
            // Skipping it would shift the states after it onto the wrong options.
            if (known != optionStates.end()) {
                const auto state = known->second.find(option.GetValueEnum());
                out.push_back(state != known->second.end() ? state->second : InterpretedState());
            }
        }
    }
    // Aliases are ignored, so the state of an option comes from the table alone.
    void AddOptionConstraintAlias(const SettingIdentifier&, const ValueId&, const SettingIdentifier&,
                                  const ValueId&) override {}

private:
    // Returns by value, because a miss has no table entry to refer to.
    static InterpretedState Find(const std::map<SettingIdentifier, InterpretedState>& table,
                                 const SettingIdentifier& setting) {
        const auto found = table.find(setting);
        return found != table.end() ? found->second : InterpretedState();
    }
};

/// The flags, texts and priority of a state, as in "disabled hidden info=Why cbr=Where 7"; "plain" when it has none.
std::string Show(const InterpretedState& state) {
    // The words come in the order in which the longest constructor takes its flags: disabled,
    // cleared, hidden. Each part brings its own trailing space, so the priority can be appended
    // directly, as in "disabled cleared info=Why cbr=Where 7".
    std::string text;
    text += state.IsDisabled() ? "disabled " : "";
    text += state.IsCleared() ? "cleared " : "";
    text += state.IsHidden() ? "hidden " : "";
    text += state.GetInfoBtnMsg().IsEmpty() ? "" : "info=" + state.GetInfoBtnMsg().ToUtf8() + " ";
    text += state.GetCbrBtnMsg().IsEmpty() ? "" : "cbr=" + state.GetCbrBtnMsg().ToUtf8() + " ";
    // Both conditions are needed. A state without flags or texts that still carries some other
    // priority, say 7, prints as "7" and not as "plain", so a stray priority cannot hide in an
    // expected string.
    const bool isPlain = text.empty() && state.GetMaxConstrainingFeatPriority() == kUnconstrainedPriority;
    return isPlain ? "plain" : text + std::to_string(state.GetMaxConstrainingFeatPriority());
}

/// Each option's keyword with its state, as in "one-sided plain, two-sided-long-edge disabled 10000000".
std::string Show(const OptionCapability& snapshot) {
    std::string text;
    // The options are counted in a signed type, unlike the ranges and features below, hence the
    // cast before the unsigned comparison. A snapshot without options gives an empty text.
    for (std::uint32_t index = 0; index < static_cast<std::uint32_t>(snapshot.GetNumberOfValues()); ++index) {
        const OptionWithState& option = snapshot.GetOptionWithState(index);
        text += (index == 0 ? "" : ", ") + option.GetValueId().GetValueName().ToUtf8() + " " +
                Show(option.GetInterpretedState());
    }
    return text;
}

// Ranges are joined without a separator because the dump string of each has its own brackets:
// 5..10 followed by -3..2 gives "(5, 10)(-3, 2)".
std::string Show(const RangeCapability& snapshot) {
    std::string text;
    for (std::uint32_t index = 0; index < snapshot.GetNumberOfValues(); ++index) {
        text += snapshot.GetRangeValueByIndex(index).GetDumpDisplayString(false).ToUtf8();
    }
    return text;
}

// Joins the unique names of the members, with a space before each but the first. The names are
// keywords such as "media-weight-metric", not the names of the constants.
std::string Show(const ListOfFeaturesCapability& snapshot) {
    std::string text;
    for (std::uint32_t index = 0; index < snapshot.GetNumberOfFeatures(); ++index) {
        text += (index == 0 ? "" : " ") + snapshot.GetFeatureId(index).GetUniqueName().ToUtf8();
    }
    return text;
}

/// The message of the failure that the call raises, or "no failure".
template <typename Call>
std::string FailureOf(Call call) {
    // Only the index failure is caught. Any other exception leaves this function and fails the
    // test that called it, so a wrong kind of failure cannot pass as "no failure".
    try {
        call();
    } catch (const CPExceptionIndexOutOfBounds& failure) {
        return failure.what();
    }
    return "no failure";
}

// The empty path, which stands for the job itself. It is the context under which a test declares a
// feature as supported.
const SettingIdentifier kJob;
// A path of two steps, the weight inside the media collection. Failure messages print it step by
// step, as "Feat=FEAT_MEDIA_COL -> Feat=FEAT_MEDIA_WEIGHT".
const SettingIdentifier kMediaWeight(FEAT_MEDIA_COL, FEAT_MEDIA_WEIGHT);

// GoogleTest makes a new fixture object for each test, so the judgement's tables start empty every
// time. Expected values that no test sets, such as the weight range 60 to 220, come from the
// capabilities that the base fixture begins with.
class CapabilitySnapshot : public HostFixture {
protected:
    // The snapshot type has to be named by the caller, since no argument mentions it. Any type
    // with the same four constructor parameters fits. Without a judgement no rules are asked, and
    // the states come out plain.
    template <typename Snapshot>
    Snapshot Take(const SettingIdentifier& setting, const IStateInfoManager* judgement = nullptr) {
        return Snapshot(setting, Host().GetFeaturePolicies(), Capabilities(), judgement);
    }

    // Has no effect until a test passes its address to Take; filling the tables alone changes
    // nothing.
    Judgement m_judgement;
};

// The options are given in an order that is not alphabetical: a snapshot that sorted them by
// keyword would put one-sided first and fail the comparison.
TEST_F(CapabilitySnapshot, ListsTheOptionsInTheCapabilitiesOrderWithPlainStatesWhenNoRulesJudgeThem) {
    Capabilities().AddOptionsCapability(
        FEAT_SIDES_IMAGED,
        {VAL_SIDES_TWO_SIDED_FLIP_SHORT_EDGE, VAL_SIDES_ONE_SIDED, VAL_SIDES_TWO_SIDED_FLIP_LONG_EDGE},
        /*merge=*/false);
    const auto snapshot = Take<OptionCapability>(FEAT_SIDES_IMAGED);
    EXPECT_EQ(snapshot.GetCapabilityType(), CapabilitiesNode::kOption);
    EXPECT_EQ(Show(snapshot), "two-sided-short-edge plain, one-sided plain, two-sided-long-edge plain");
    EXPECT_EQ(Show(snapshot.GetInterpretedState()), "plain");
    EXPECT_EQ(Show(snapshot.GetUnspecifiedInterpretedState()), "plain");
    EXPECT_TRUE(snapshot.GetCombinedOptionInfoButtonMsg().IsEmpty());
    EXPECT_TRUE(snapshot.GetCombinedOptionCbrButtonMsg().IsEmpty());
    EXPECT_TRUE(snapshot.ValueIsSupported(VAL_SIDES_ONE_SIDED));
    EXPECT_FALSE(snapshot.ValueIsSupported(VAL_FIN_NONE));
    EXPECT_FALSE(snapshot.IsUnknownFeature());

    EXPECT_EQ(snapshot.GetOptionWithState(2).GetValueId(), VAL_SIDES_TWO_SIDED_FLIP_LONG_EDGE);
    // The valid indexes are 0 to 2, so 3 is the first one past the end, the place where an
    // off-by-one check would slip.
    EXPECT_EQ(FailureOf([&] { snapshot.GetOptionWithState(3); }),
              "The supplied index, 3, is invalid given the number of OptionsWithState objects there are (3)!");
    // The call is repeated by hand because FailureOf keeps the message only, while this check
    // needs the exception object and the function name in its debug context.
    try {
        snapshot.GetOptionWithState(3);
        ADD_FAILURE() << "no failure";
    } catch (const CPExceptionIndexOutOfBounds& failure) {
        EXPECT_EQ(failure.GetDebugContext().GetFunctionName(), "OptionCapability::GetOptionWithState");
    }
}

TEST_F(CapabilitySnapshot, TakesTheStatesOfTheSettingAndOfEachOptionFromTheRules) {
    Capabilities().AddOptionsCapability(FEAT_SIDES_IMAGED, {VAL_SIDES_ONE_SIDED, VAL_SIDES_TWO_SIDED_FLIP_LONG_EDGE},
                                        /*merge=*/false);
    // The long form lists disabled, cleared, hidden, the info text, the constraint text and the
    // priority.
    m_judgement.states[FEAT_SIDES_IMAGED] = {true, true, false, L"Why", L"Where", 7};
    // The short form lists disabled, the info text and the constraint text. Its priority is
    // printed as 10000000, as the expected strings below show.
    m_judgement.unspecifiedStates[FEAT_SIDES_IMAGED] = {true, L"", L"Not so"};
    // Only one of the two options gets an entry, so the other one must come out plain and the
    // state must not spill over to its neighbour.
    m_judgement.optionStates[FEAT_SIDES_IMAGED][VAL_SIDES_TWO_SIDED_FLIP_LONG_EDGE] = {true, L"Stapled", L""};

    const auto snapshot = Take<OptionCapability>(FEAT_SIDES_IMAGED, &m_judgement);
    EXPECT_EQ(Show(snapshot.GetInterpretedState()), "disabled cleared info=Why cbr=Where 7");
    EXPECT_EQ(Show(snapshot.GetUnspecifiedInterpretedState()), "disabled cbr=Not so 10000000");
    EXPECT_EQ(Show(snapshot), "one-sided plain, two-sided-long-edge disabled info=Stapled 10000000");
}

TEST(InterpretedState, ACopyHasTheFlagsTextsAndPriorityOfItsOriginalAndOutlivesIt) {
    // Held on the heap so that the test can end its life while the copies are still in use.
    auto original = std::make_unique<InterpretedState>(true, true, false, L"Why", L"Where", 7);
    InterpretedState copy(*original);
    InterpretedState assigned;
    assigned = *original;
    // Destroyed before the comparisons: a copy that merely pointed at the original's texts would
    // now read freed memory.
    original.reset();
    EXPECT_EQ(Show(copy), "disabled cleared info=Why cbr=Where 7");
    EXPECT_EQ(Show(assigned), "disabled cleared info=Why cbr=Where 7");
    // The moved-from copy is not read again; the test makes no statement about what is left in it.
    const InterpretedState moved(std::move(copy));
    EXPECT_EQ(Show(moved), "disabled cleared info=Why cbr=Where 7");
    // The target still holds two flags, two texts and priority 7. An assignment has to replace
    // them all, and anything left over would appear in the text below.
    assigned = InterpretedState(false, L"", L"Only here");
    EXPECT_EQ(Show(assigned), "cbr=Only here 10000000");
    EXPECT_EQ(Show(InterpretedState(true, L"", L"")), "disabled 10000000");
}

// The rules judge the options of a single choice only: those of a list all have the plain state, and a setting that the
// rules know as something else has no options at all.
TEST_F(CapabilitySnapshot, GivesOptionStatesOnlyWhereTheRulesJudgeASingleChoice) {
    // This setting holds a list of values. The table disables one of its options, yet both are
    // expected to be plain, which shows that the entry is not used for a list. The keywords of
    // these two options are the numbers 3 and 7.
    Capabilities().AddOptionsCapability(FEAT_FINISHINGS, {VAL_FIN_NONE, VAL_FIN_BOUND}, /*merge=*/false);
    m_judgement.optionStates[FEAT_FINISHINGS][VAL_FIN_BOUND] = {true, L"No", L""};
    EXPECT_EQ(Show(Take<OptionCapability>(FEAT_FINISHINGS, &m_judgement)), "3 plain, 7 plain");

    // The table now has an entry for the finishings but none for this setting, so the judgement
    // returns no states. The snapshot then has no options, although the capabilities offer one.
    Capabilities().AddOptionsCapability(FEAT_SIDES_IMAGED, {VAL_SIDES_ONE_SIDED}, /*merge=*/false);
    EXPECT_EQ(Take<OptionCapability>(FEAT_SIDES_IMAGED, &m_judgement).GetNumberOfValues(), 0);
}

// A list of more options than a snapshot holds in itself keeps them all in their order, each with its own state; a
// copy has the same and outlives its original, and options that the rules do not judge as one choice are dropped.
TEST_F(CapabilitySnapshot, ALongListOfOptionsKeepsEachInItsOrderWithItsStateAndSoDoesACopy) {
    // Eleven options follow, with yellow in front of blue, so that sorting them would be noticed
    // as well as losing one.
    const SettingIdentifier colour(FEAT_MEDIA_COL, FEAT_MEDIA_COLOR);
    Capabilities().AddOptionsCapability(
        colour,
        {VAL_MEDIA_COLOR_YELLOW, VAL_MEDIA_COLOR_BLUE, VAL_MEDIA_COLOR_BUFF, VAL_MEDIA_COLOR_GOLDENROD,
         VAL_MEDIA_COLOR_GRAY, VAL_MEDIA_COLOR_GREEN, VAL_MEDIA_COLOR_IVORY, VAL_MEDIA_COLOR_ORANGE,
         VAL_MEDIA_COLOR_PINK, VAL_MEDIA_COLOR_RED, VAL_MEDIA_COLOR_WHITE},
        /*merge=*/false);
    // The two judged options stand second and tenth. A state that moved by even one place would
    // land on a neighbour and change the expected text.
    m_judgement.optionStates[colour][VAL_MEDIA_COLOR_BLUE] = {true, L"", L""};
    m_judgement.optionStates[colour][VAL_MEDIA_COLOR_RED] = {true, L"No red", L""};
    const std::string judged =
        "yellow plain, blue disabled 10000000, buff plain, goldenrod plain, gray plain, green plain, ivory plain, "
        "orange plain, pink plain, red disabled info=No red 10000000, white plain";

    // On the heap, so that it can be destroyed before its copies are compared.
    auto original = std::make_unique<OptionCapability>(Take<OptionCapability>(colour, &m_judgement));
    EXPECT_EQ(Show(*original), judged);
    const OptionCapability copy = *original;
    // Starts as a snapshot of a different setting, so the assignment has to replace existing
    // contents and not just fill an empty object.
    OptionCapability assigned = Take<OptionCapability>(FEAT_FINISHINGS);
    assigned = *original;
    // From here on the copies must live on storage of their own.
    original.reset();
    EXPECT_EQ(Show(copy), judged);
    EXPECT_EQ(Show(assigned), judged);

    // With the table empty the judgement knows nothing of this setting, and all eleven options go,
    // not only the two that had entries.
    m_judgement.optionStates.clear();
    EXPECT_EQ(Take<OptionCapability>(colour, &m_judgement).GetNumberOfValues(), 0);
}

// A required single choice is read-only when its capabilities leave one option and no values of the user's own; the
// snapshot gives the capabilities' own answers, and those of other policies where it was given them.
TEST_F(CapabilitySnapshot, AnOptionSnapshotIsReadOnlyWhereTheCapabilitiesLeaveARequiredSettingNoChoice) {
    const SettingIdentifier kMediaType(FEAT_MEDIA_COL, FEAT_MEDIA_TYPE);
    // Each row gives a setting, its options, whether users may add values of their own, and the
    // words expected from the lambda below. Read-only takes exactly one option: the row with none
    // and the row with two are both merely required. The last two rows have one option but belong
    // to settings that are not required, so they show no flags.
    const struct {
        SettingIdentifier setting;
        std::vector<ValueId> options;
        bool userDefined;
        const char* flags;
    } cases[] = {
        {FEAT_SIDES_IMAGED, {VAL_SIDES_ONE_SIDED}, false, "required read-only"},
        {FEAT_SIDES_IMAGED, {VAL_SIDES_ONE_SIDED, VAL_SIDES_TWO_SIDED_FLIP_LONG_EDGE}, false, "required"},
        {FEAT_SIDES_IMAGED, {VAL_SIDES_ONE_SIDED}, true, "required user-defined"},
        {FEAT_SIDES_IMAGED, {}, false, "required"},
        {kMediaType, {VAL_MEDIA_TYPE_STATIONERY}, false, ""},
        {FEAT_FINISHINGS, {VAL_FIN_NONE}, false, ""},
    };
    // Each word is added with a trailing space, and the last space is cut off: "required read-only
    // " becomes "required read-only".
    const auto flags = [](const OptionCapability& snapshot) {
        std::string text = std::string(snapshot.IsRequired() ? "required " : "") +
                           (snapshot.IsReadOnly() ? "read-only " : "") +
                           (snapshot.SupportsUserDefinedValues() ? "user-defined " : "");
        return text.empty() ? text : text.substr(0, text.size() - 1);
    };
    // A second set of policies, different from the host's, to show that a snapshot asks the
    // policies it was given.
    const PlainFeaturePolicies plain;
    for (const auto& [setting, options, userDefined, expected] : cases) {
        SCOPED_TRACE(setting.GetDumpDisplayString().ToUtf8());
        // Without merging, the options replace those of the row before; the same setting appears
        // in several rows with lists of different lengths.
        Capabilities().AddOptionsCapability(setting, options, /*merge=*/false);
        // Empties the list of features that take the user's own values. Otherwise the row that
        // allows them would still count for the row after it, which uses the same setting.
        Capabilities().AddListOfFeaturesSupportingUserDefinedValuesCapability(setting.GetContextCopy(), {},
                                                                              /*merge=*/false);
        if (userDefined) {
            // Merged into the list that was emptied just above, so this setting is its only
            // member.
            Capabilities().AddFeatureSupportingUserDefinedValuesCapability(setting.GetContextCopy(),
                                                                           setting.GetFeatureIdByRef(), /*merge=*/true);
        }
        const auto snapshot = Take<OptionCapability>(setting);
        EXPECT_EQ(flags(snapshot), expected);
        // The snapshot must agree with what the capabilities themselves answer, and not only with
        // the words in the table.
        EXPECT_EQ(snapshot.IsRequired(), Capabilities().IsRequired(setting));
        EXPECT_EQ(snapshot.IsReadOnly(), Capabilities().IsReadOnly(setting));
        EXPECT_EQ(snapshot.GetNumberOfValues(), static_cast<std::int32_t>(options.size()));

        // Built directly because Take passes the host's policies. Required and read-only now
        // follow the plain policies, while the options and the user's own values still come from
        // the capabilities.
        const OptionCapability byPlain(setting, plain, Capabilities(), nullptr);
        EXPECT_EQ(byPlain.IsRequired(), plain.IsRequired(setting, true));
        EXPECT_EQ(byPlain.IsReadOnly(), plain.IsReadOnly(setting, true));
        EXPECT_EQ(byPlain.SupportsUserDefinedValues(), userDefined);
        EXPECT_EQ(byPlain.GetNumberOfValues(), static_cast<std::int32_t>(options.size()));
    }
}

// The display string has an order of its own, Dsbld, Hddn, Clrd, CBR, Info, whatever the order of
// the constructor's arguments. An empty text leaves its word out, and a state with nothing to show
// adds no brackets. The space before the closing bracket belongs to the expected text.
TEST(OptionWithState, ShowsItsStateAfterItsDisplayString) {
    const struct {
        InterpretedState state;
        const wchar_t* text;
    } cases[] = {
        {{}, L"one-sided"},
        {{true, false, false, L"Why", L"", 0}, L"one-sided (Dsbld Info )"},
        {{false, true, true, L"", L"Where", 0}, L"one-sided (Hddn Clrd CBR )"},
        {{true, true, true, L"Why", L"Where", 0}, L"one-sided (Dsbld Hddn Clrd CBR Info )"},
    };
    for (const auto& [state, text] : cases) {
        EXPECT_EQ(OptionWithState(VAL_SIDES_ONE_SIDED, state).GetOptionDisplayString(), text);
    }
}

TEST_F(CapabilitySnapshot, AnIntegerWithoutRangesMayTakeAnyValue) {
    // These bounds come from the fixture's capabilities; the unbounded case needs a setting for
    // which no range was given.
    EXPECT_EQ(Show(Take<RangeCapability>(FEAT_COPIES)), "(1, 999)");

    // Declared as supported, but without a range. The snapshot then offers the whole span of a
    // 32-bit signed integer.
    Capabilities().AddFeatureSupportedCapability(kJob, FEAT_CONTRAST, /*merge=*/true);
    const auto snapshot = Take<RangeCapability>(FEAT_CONTRAST);
    EXPECT_EQ(Show(snapshot), "(-2147483648, 2147483647)");
    // The unbounded span counts as one range, so index 0 is valid and 1 is the first that fails.
    EXPECT_EQ(FailureOf([&] { snapshot.GetRangeValueByIndex(1); }),
              "The supplied index, 1, is invalid given the number of capabilities there are (1) for "
              "Feat=FEAT_CONTRAST!");
}

TEST_F(CapabilitySnapshot, ARangeSnapshotKeepsTheRangesInTheirOrderAndSpansThem) {
    EXPECT_EQ(Show(Take<RangeCapability>(kMediaWeight)), "(60, 220)");

    // The higher range comes first and the two do not touch, so order and span can be told apart.
    Capabilities().AddListOfRangesCapability(kMediaWeight, {{5, 10}, {-3, 2}}, /*merge=*/false);
    const auto snapshot = Take<RangeCapability>(kMediaWeight);
    EXPECT_EQ(Show(snapshot), "(5, 10)(-3, 2)");
    // The span runs from the smallest lower bound to the largest upper one, here -3 to 10. It also
    // covers 3 and 4, which lie in neither range, so it cannot be used to test whether a value is
    // supported.
    EXPECT_EQ(snapshot.GetLargestAndSmallestRangeValues(), RangeOfInteger(-3, 10));
    std::int32_t low = 0;
    std::int32_t high = 0;
    // Without an index the getter gives the first range, 5 to 10, and not the span checked above.
    snapshot.GetRangeValues(low, high);
    EXPECT_EQ(RangeOfInteger(low, high), RangeOfInteger(5, 10));

    // The same integers read as lengths are taken as micrometres: 5 becomes 5 micrometres.
    Dimension lower;
    Dimension upper;
    snapshot.GetDimensionRangeValues(lower, upper);
    EXPECT_EQ(RangeOfDimension(lower, upper),
              RangeOfDimension(Dimension(5, Dimension::kMicrometres), Dimension(10, Dimension::kMicrometres)));
    // The index is the last argument, after the two outputs. Index 1 is the second range as it was
    // given, -3 to 2.
    snapshot.GetDimensionRangeValuesByIndex(lower, upper, 1);
    EXPECT_EQ(RangeOfDimension(lower, upper),
              RangeOfDimension(Dimension(-3, Dimension::kMicrometres), Dimension(2, Dimension::kMicrometres)));
    EXPECT_EQ(FailureOf([&] { snapshot.GetDimensionRangeValuesByIndex(lower, upper, 2); }),
              "The supplied index, 2, is invalid given the number of capabilities there are (2) for "
              "Feat=FEAT_MEDIA_COL -> Feat=FEAT_MEDIA_WEIGHT!");
}

// A context feature stands for the parent that it is the context of.
TEST_F(CapabilitySnapshot, ASnapshotIsOfTheSettingWithoutItsContextFeatures) {
    // The path starts with a context feature, but the message below names FEAT_PAGE_EXCEPTION, the
    // feature that the snapshot puts in its place.
    const auto snapshot = Take<RangeCapability>({FEAT_PAGE_EXCEPTION_CONTEXT, FEAT_MEDIA_COL, FEAT_MEDIA_WEIGHT});
    // The count itself serves as the index, so the call is one past the end however many ranges
    // there are. The expected message then shows that the count is 1.
    EXPECT_EQ(FailureOf([&] { snapshot.GetRangeValueByIndex(snapshot.GetNumberOfValues()); }),
              "The supplied index, 1, is invalid given the number of capabilities there are (1) for "
              "Feat=FEAT_PAGE_EXCEPTION -> Feat=FEAT_MEDIA_COL -> Feat=FEAT_MEDIA_WEIGHT!");
}

TEST_F(CapabilitySnapshot, ALengthHasTheBoundsThatTheCapabilitiesGiveOrNone) {
    // Both start at a length that neither setting has, so a getter that left its outputs alone
    // would fail the comparison.
    Dimension lower(1, Dimension::kInches);
    Dimension upper(1, Dimension::kInches);
    Take<RangeOfDimensionCapability>({FEAT_MEDIA_COL, FEAT_MEDIA_SIZE, FEAT_MEDIA_SIZE_X}).GetRangeValues(lower, upper);
    EXPECT_EQ(RangeOfDimension(lower, upper),
              RangeOfDimension(Dimension(105, Dimension::kMillimetres), Dimension(297, Dimension::kMillimetres)));

    // The outputs still hold 105 and 297 millimetres from the call before. A setting without
    // bounds has to overwrite them with a default-constructed length.
    Take<RangeOfDimensionCapability>(FEAT_BOOKLET_TRIM_WIDTH).GetRangeValues(lower, upper);
    EXPECT_EQ(lower.GetDumpDisplayString(false), Dimension().GetDumpDisplayString(false));
    EXPECT_EQ(upper.GetDumpDisplayString(false), Dimension().GetDumpDisplayString(false));
}

TEST_F(CapabilitySnapshot, AResolutionSnapshotListsTheResolutionsOnOfferWhichMayBeNone) {
    const auto snapshot = Take<ResolutionCapability>(FEAT_PRINTER_RESOLUTION);
    // Starts with one entry, which must be gone afterwards: the getter replaces the contents of
    // the vector and does not append to them.
    std::vector<Resolution> read = {{1, 1, 4}};
    snapshot.GetResolutions(read);
    EXPECT_EQ(read, (std::vector<Resolution>{{600, 600, 3}, {1200, 1200, 3}}));
    EXPECT_EQ(snapshot.GetResolutionByIndex(1), Resolution(1200, 1200, 3));

    // The same feature inside the first page exception has no resolutions. Taking the snapshot
    // still succeeds; only asking for an element fails, and here index 0 already does.
    const auto none = Take<ResolutionCapability>(SettingIdentifier(FEAT_PAGE_EXCEPTION, 0, FEAT_PRINTER_RESOLUTION));
    EXPECT_EQ(none.GetNumberOfValues(), 0U);
    EXPECT_EQ(FailureOf([&] { none.GetResolutionByIndex(0); }),
              "The supplied index, 0, is invalid given the number of capabilities there are (0) for "
              "Feat=FEAT_PAGE_EXCEPTION -> [0] -> Feat=FEAT_PRINTER_RESOLUTION!");
}

TEST_F(CapabilitySnapshot, ATextHasUpTo1024CharactersUnlessTheCapabilitiesSayOtherwise) {
    // The limit of 255 is part of the fixture's capabilities and not the general fallback, which
    // the next setting shows.
    const auto jobName = Take<StringCapability>(FEAT_JOB_NAME);
    EXPECT_EQ(jobName.GetMinCharacters(), 0);
    EXPECT_EQ(jobName.GetMaxCharacters(), 255);
    EXPECT_EQ(jobName.GetSupportedCharacters(), L"");

    const SettingIdentifier email = FEAT_LANFAX_CONFIRMATION_EMAIL;
    // Supported, but with neither a length nor a set of characters, so the fallback of 0 to 1024
    // applies.
    Capabilities().AddFeatureSupportedCapability(kJob, FEAT_LANFAX_CONFIRMATION_EMAIL, /*merge=*/true);
    const auto plain = Take<StringCapability>(email);
    EXPECT_EQ(plain.GetMinCharacters(), 0);
    EXPECT_EQ(plain.GetMaxCharacters(), 1024);

    Capabilities().AddSupportedCharactersCapability(email, L"abc@.");
    // For a text, the integer range is read as the permitted number of characters, here 3 to 8.
    Capabilities().AddIntegerRangeCapability(email, 3, 8);
    // A new snapshot is taken because the limits were added after the one before it.
    const auto limited = Take<StringCapability>(email);
    EXPECT_EQ(limited.GetSupportedCharacters(), L"abc@.");
    EXPECT_EQ(limited.GetMinCharacters(), 3);
    EXPECT_EQ(limited.GetMaxCharacters(), 8);
}

TEST_F(CapabilitySnapshot, ACollectionListsItsMembersInTheOrderOfTheirNumbers) {
    // The members come from the fixture's capabilities. Grain is not among them, which makes it
    // the negative case further down.
    const auto snapshot = Take<ListOfFeaturesCapability>(FEAT_MEDIA_COL);
    EXPECT_EQ(snapshot.GetCapabilityType(), CapabilitiesNode::kListOfFeatures);
    EXPECT_EQ(Show(snapshot), "media-size media-color media-type media-weight-metric");
    EXPECT_TRUE(snapshot.IsSupported(FEAT_MEDIA_COLOR));
    EXPECT_FALSE(snapshot.IsSupported(FEAT_MEDIA_GRAIN));
    // Four members have the indexes 0 to 3, so 4 is the first that fails.
    EXPECT_EQ(FailureOf([&] { snapshot.GetFeatureId(4); }),
              "The supplied index, 4, is invalid given the number of supported features there are (4)!");
}

TEST_F(CapabilitySnapshot, MembersTravelInTheJobTicketOnlyWhenThePrinterTakesOne) {
    // Takes a new snapshot on every call, so that the calls after the capability is added see it.
    // The first two words carry a trailing space and the last does not, hence "loaded saved
    // printed".
    const auto jotif = [&](tagFeatureEnum member) {
        const auto snapshot = Take<ListOfFeaturesCapability>(FEAT_MEDIA_COL);
        return std::string(snapshot.IsLoadedFromJotif(member) ? "loaded " : "") +
               (snapshot.IsSavedInJotif(member) ? "saved " : "") + (snapshot.IsPrintedInJotif(member) ? "printed" : "");
    };
    EXPECT_EQ(jotif(FEAT_MEDIA_COLOR), "");
    EXPECT_EQ(jotif(FEAT_MEDIA_TYPE), "");

    // One feature supported at the job turns all three answers on for both members.
    Capabilities().AddFeatureSupportedCapability(kJob, FEAT_PRINT_JOTIF, /*merge=*/true);
    EXPECT_EQ(jotif(FEAT_MEDIA_COLOR), "loaded saved printed");
    EXPECT_EQ(jotif(FEAT_MEDIA_TYPE), "loaded saved printed");
    // Still nothing for a feature that the collection does not support, even though the printer
    // now takes a ticket.
    EXPECT_EQ(jotif(FEAT_MEDIA_GRAIN), "");
}

TEST_F(CapabilitySnapshot, EverySnapshotSaysWhetherTheSettingIsRequiredReadOnlyOrStateOnly) {
    // A Boolean snapshot is taken of settings of any kind, such as the copies, which are an
    // integer: these flags belong to the setting and do not depend on the type of the snapshot.
    // The words keep their trailing spaces, so the expected texts have them too.
    const auto flags = [&](const SettingIdentifier& setting) {
        const auto snapshot = Take<BooleanCapability>(setting);
        EXPECT_EQ(snapshot.GetCapabilityType(), CapabilitiesNode::kBoolean);
        EXPECT_FALSE(snapshot.IsUnknownFeature());
        return std::string(snapshot.IsRequired() ? "required " : "") + (snapshot.IsReadOnly() ? "read-only " : "") +
               (snapshot.IsStateOnlyFeature() ? "state-only" : "");
    };
    EXPECT_EQ(flags(FEAT_COPIES), "");
    EXPECT_EQ(flags(FEAT_SIDES_IMAGED), "required ");
    EXPECT_EQ(flags(FEAT_CREATOR_VERSION_PDL), "required read-only ");
    EXPECT_EQ(flags(FEAT_PRIV_UI_NL_BUTTON_DELETE), "read-only state-only");
}

TEST(InterpretedStates, CopiesOfAStateGoToOtherThreadsWithItsTexts) {
    // Texts too long to sit inside their strings.
    const std::wstring info(100, L'i');
    const std::wstring restriction(100, L'r');
    // One constant state is read by all the threads at once. Each makes and destroys copies of it,
    // which would show up as damaged texts if the copies shared their storage carelessly.
    const InterpretedState original(true, info, restriction);
    constexpr int kThreads = 4;
    constexpr int kCopiesEach = 100'000;
    // One counter per thread, allocated in advance. No two threads write to the same element and
    // the vector does not grow while they run, so the counters need no lock.
    std::vector<int> wrongCopies(kThreads, 0);
    std::vector<std::thread> threads;
    for (int thread = 0; thread < kThreads; ++thread) {
        // The loop variable is captured by value: it changes with the next round and ends with the
        // loop, while the thread may only be starting. The rest is captured by reference and
        // outlives the threads, which are joined below.
        threads.emplace_back([&, thread] {
            for (int copy = 0; copy < kCopiesEach; ++copy) {
                const InterpretedState state = original;
                // Adds 1 for a copy with either text wrong and 0 otherwise.
                wrongCopies[thread] +=
                    state.GetInfoBtnMsg().View() != info || state.GetCbrBtnMsg().View() != restriction;
            }
        });
    }
    // Joined before the counters are read, since joining makes the threads' writes visible here.
    // Destroying a thread that is still joinable would also end the program.
    for (std::thread& thread : threads) {
        thread.join();
    }
    EXPECT_EQ(wrongCopies, std::vector<int>(kThreads, 0));
    // The original must still have its texts after 400,000 copies of it have been made and
    // destroyed.
    EXPECT_EQ(original.GetInfoBtnMsg().View(), info);
    EXPECT_EQ(original.GetCbrBtnMsg().View(), restriction);
}

}  // namespace
}  // namespace orvane
