/*
 * Pins down how notification ids and observer subjects are named, read from text and compared. The
 * first two tests go from numbers to names and from text to an instance. The others cover
 * matching, where a wildcard such as EVENT_ANY may be accepted on the right side alone or on
 * either side; the ids go through one shared template, and the subjects that combine them are
 * compared afterwards. The tests share no state.
 */
#include <gmock/gmock.h>

#include "orvane/Notifications/EventObserverSubject.h"
#include "orvane/Notifications/FeatureChangeObserverManager.h"

namespace orvane {
namespace {

// The numbers are literals cast to the enums, so a renumbered enumerator fails here instead of
// moving along with its name. Numbers without a name must give UNKNOWN! and not a neighbour's
// name: 23010 is SETTINGS_TEMP, 23011 is nothing, and 21013 is nameless although named events lie
// above it.
TEST(NotificationIds, AreNamedByTheirNumbers) {
    const auto instance = [](int number) { return SettingsInstanceId::GetDebugDisplayString(SettingsEnum{number}); };
    const auto change = [](int number) { return FeatureChangeId::GetDebugDisplayString(FeatureChangeEnum{number}); };
    const auto event = [](int number) { return EventId::GetDebugDisplayString(EventEnum{number}); };
    const auto priority = FeatureChangeObserverManager::GetDebugDisplayStringForPriority;
    const std::pair<CXString, const char*> cases[] = {
        {instance(23001), "SETTINGS_ANY"},
        {instance(23004), "SETTINGS_CAPABILITIES"},
        {instance(23010), "SETTINGS_TEMP"},
        {instance(23011), "UNKNOWN!"},
        {change(22003), "FEAT_CHANGE_VALUE_CHANGED"},
        {change(22015), "FEAT_CHANGE_NO_MORE_FEAT_CHANGES"},
        {change(22016), "UNKNOWN!"},
        {event(21013), "UNKNOWN!"},
        {event(21066), "EVENT_SETTINGS_UNDO_STATE_CHANGED"},
        {event(21181), "EVENT_NO_MORE_EVENTS"},
        {priority(0), "OBSERVER_PRIORITY_IMMEDIATE_NOTIFICATION"},
        {priority(26000), "UNKNOWN!"},
        {priority(26026), "OBSERVER_PRIORITY_EVENT_DELAYED"},
        {priority(26027), "UNKNOWN!"},
        {IObserverSubject::GetDebugDisplayString(IObserverSubject::IObserverSubjectEnum{2}), "IOSET_FEATURECHANGE"},
        {IObserverSubject::GetDebugDisplayString(IObserverSubject::IObserverSubjectEnum{0}), "UNKNOWN!"},
        {FeatureChangeId(FEAT_CHANGE_VALUE_CHANGED).GetDumpDisplayString(false), "FeatureChangeId=22003"},
        {EventObserverSubject(EVENT_ANY).GetDumpDisplayString(false), "EventId: EVENT_ANY"},
    };
    for (const auto& [name, expected] : cases) {
        EXPECT_EQ(name.ToUtf8(), expected);
    }
}

TEST(NotificationIds, AnInstanceIsReadFromItsNameOrWhereAllowedFromAnAbbreviation) {
    using Policy = SettingsInstanceId::AbbreviationPolicyEnum;
    const auto read = [](const char* text, Policy policy) {
        const auto id = SettingsInstanceId::TryToConstructSettingsInstanceIdFromString(text, policy);
        return id ? id->GetEnumDebugDisplayString().ToUtf8() : "none";
    };
    // Case does not matter, and ALL counts as a full name, whereas def needs the policy that
    // admits abbreviations. Even then temp is refused, although SETTINGS_TEMP exists.
    EXPECT_EQ(read("Settings_Cbrs", Policy::kFullNamesOnly), "SETTINGS_CBRS");
    EXPECT_EQ(read("ALL", Policy::kFullNamesOnly), "SETTINGS_ANY");
    EXPECT_EQ(read("def", Policy::kFullNamesOnly), "none");
    EXPECT_EQ(read("def", Policy::kAllowAbbreviations), "SETTINGS_DEFAULT");
    EXPECT_EQ(read("Caps", Policy::kAllowAbbreviations), "SETTINGS_CAPABILITIES");
    EXPECT_EQ(read("temp", Policy::kAllowAbbreviations), "none");
}

// The argument other must neither equal covered nor be a wildcard over it, or the fifth check
// fails. The parent of covered has to equal a default-built Id, whichever wildcard is passed.
template <typename Id>
void ExpectOnlyTheWildcardCovers(Id wildcard, Id covered, Id other) {
    EXPECT_TRUE(covered.IsEqualWithWildcardsOnlyOnRight(wildcard));
    EXPECT_FALSE(wildcard.IsEqualWithWildcardsOnlyOnRight(covered));
    EXPECT_TRUE(wildcard.IsEqualWithWildcards(covered) && covered.IsEqualWithWildcards(wildcard));
    EXPECT_TRUE(covered.IsEqualWithWildcardsOnlyOnRight(covered));
    EXPECT_FALSE(covered.IsEqualWithWildcards(other));
    EXPECT_TRUE(covered.HasParent() && !wildcard.HasParent() && covered.GetParent() == Id());
}

TEST(NotificationIds, MatchWithWildcards) {
    ExpectOnlyTheWildcardCovers<SettingsInstanceId>(SETTINGS_ANY, SETTINGS_CURRENT, SETTINGS_TEMP);
    ExpectOnlyTheWildcardCovers<EventId>(EVENT_ANY, EVENT_DRIVER_UI_ADD, EVENT_DRIVER_UI_LOAD);

    const FeatureChangeId parent = FEAT_CHANGE_PARENT_SPECIFIED_OR_CREATED;
    const FeatureChangeId anyOther = FEAT_CHANGE_ANY_BUT_PARENT_SPECIFIED_OR_CREATED;
    // This wildcard has a hole: it covers VALUE_CHANGED but not the parent change. FEAT_CHANGE_ANY
    // in the next call covers that parent too, while the parent and the narrower wildcard still do
    // not match each other.
    ExpectOnlyTheWildcardCovers<FeatureChangeId>(anyOther, FEAT_CHANGE_VALUE_CHANGED, parent);
    ExpectOnlyTheWildcardCovers<FeatureChangeId>(FEAT_CHANGE_ANY, parent, anyOther);
}

TEST(NotificationIds, SubjectsMatchAWildcardOnTheRightOnlyOrOnEitherSide) {
    const EventObserverSubject anyEvent(EVENT_ANY);
    const EventObserverSubject added(EVENT_DRIVER_UI_ADD);
    EXPECT_TRUE(added.IsEqualWithWildcardsOnlyOnRight(anyEvent));
    EXPECT_FALSE(anyEvent.IsEqualWithWildcardsOnlyOnRight(added));
    EXPECT_TRUE(anyEvent.IsEqualWithWildcards(added) && added.IsEqualWithWildcards(anyEvent));
    EXPECT_FALSE(added.IsEqualWithWildcards(EventObserverSubject(EVENT_DRIVER_UI_LOAD)));

    const FeatureChangeObserverSubject anyChange(SETTINGS_ANY, FEAT_ANY, FEAT_CHANGE_ANY);
    const FeatureChangeObserverSubject copies(SETTINGS_CURRENT, FEAT_COPIES, FEAT_CHANGE_VALUE_CHANGED);
    EXPECT_TRUE(copies.IsEqualWithWildcardsOnlyOnRight(anyChange));
    EXPECT_FALSE(anyChange.IsEqualWithWildcardsOnlyOnRight(copies));
    EXPECT_TRUE(anyChange.IsEqualWithWildcards(copies) && copies.IsEqualWithWildcards(anyChange));
    // One mismatch is enough: DEFAULT against CURRENT fails although the other two parts are
    // wildcards.
    EXPECT_FALSE(
        copies.IsEqualWithWildcards(FeatureChangeObserverSubject(SETTINGS_DEFAULT, FEAT_ANY, FEAT_CHANGE_ANY)));
    // An event subject compares as unequal to a feature change subject.
    EXPECT_FALSE(copies.IsEqualWithWildcards(added));

    // The dump puts the change before the setting, whereas the constructor takes the setting
    // first.
    EXPECT_EQ(copies.GetDumpDisplayString(true),
              L"FeatureChangeObserverSubject: SETTINGS_CURRENT | FEAT_CHANGE_VALUE_CHANGED | " +
                  SettingIdentifier(FEAT_COPIES).GetDumpDisplayString());
}

}  // namespace
}  // namespace orvane
