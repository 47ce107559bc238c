/*
 * Changes capability lists through the manager and compares the lines that two recorders hear, one
 * attached to the capability settings and one to the current settings. Both recorders are attached
 * before a test body runs, so the lists a test sets up are heard as well. Taking the heard lines
 * also clears them, which is why tests take and drop them between preparing and acting. The
 * unordered matchers are exact about number, so a report delivered twice fails a test just as a
 * missing one does.
 */
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "Capabilities/BareHostFixture.h"

namespace orvane {
namespace {

using testing::Contains;
using testing::Not;
using testing::StartsWith;
using testing::UnorderedElementsAre;

// Left empty, it stands for the job as a whole, so a list written under it names top-level
// features such as FEAT_COPIES.
const SettingIdentifier kJob;

class CapabilityChanges : public BareHostFixture {
protected:
    void SetUp() override {
        ObserveAll(m_capabilities, SETTINGS_CAPABILITIES);
        ObserveAll(m_current, SETTINGS_CURRENT);
    }

    /// What was heard about the standing of the settings that a list names, without the reports of the list itself.
    RecordingObserver::Lines TakeNamedSettings() {
        // Empties the recorder, including the lines that the filter below drops, so a second call
        // sees only what came later.
        RecordingObserver::Lines lines = m_capabilities.TakeHeard();
        std::erase_if(lines, [](const std::string& line) {
            return !line.ends_with(" SUPPORTED_CHANGED in CAPABILITIES") &&
                   !line.ends_with(" REQUIRED_CHANGED in CAPABILITIES") &&
                   !line.ends_with(" USER_DEFINABLE_CHANGED in CAPABILITIES");
        });
        return lines;
    }

    RecordingObserver m_capabilities;
    RecordingObserver m_current;
};

TEST_F(CapabilityChanges, ANewlySupportedFeatureMayAlsoBeRequiredOrUserDefinable) {
    Support(kJob, {FEAT_COPIES});
    EXPECT_THAT(TakeNamedSettings(), UnorderedElementsAre("FEAT_COPIES SUPPORTED_CHANGED in CAPABILITIES",
                                                          "FEAT_COPIES REQUIRED_CHANGED in CAPABILITIES",
                                                          "FEAT_COPIES USER_DEFINABLE_CHANGED in CAPABILITIES"));
    EXPECT_THAT(m_current.TakeHeard(), UnorderedElementsAre("FEAT_COPIES VALUE_CHANGED"))
        << "the current settings show the new feature's default";
}

TEST_F(CapabilityChanges, TheFirstListenerStays) {
    // A second manager on the same host and capabilities. If it reacted too, FEAT_COPIES would be
    // heard twice and the exact match below would fail.
    SupportedFeatureNotificationManager latecomer(Host(), Capabilities());
    latecomer.MonitorAndReactToSupportedFeatureChanges(SETTINGS_DEFAULT);
    Support(kJob, {FEAT_COPIES});
    EXPECT_THAT(m_current.TakeHeard(), UnorderedElementsAre("FEAT_COPIES VALUE_CHANGED"));
}

TEST_F(CapabilityChanges, AFeatureThatIsNoLongerSupportedLosesItsPendingChange) {
    Support(kJob, {FEAT_COPIES, FEAT_LIGHTNESS});
    m_capabilities.TakeHeard();
    m_current.TakeHeard();

    // Two changes are pending when one feature goes; FEAT_LIGHTNESS is the control that shows the
    // removal still delivers the rest.
    Current().SetIntegerValue(FEAT_COPIES, 3);
    Current().SetIntegerValue(FEAT_LIGHTNESS, 4);
    Capabilities().RemoveFeatureCapability(FEAT_COPIES);
    EXPECT_THAT(TakeNamedSettings(), UnorderedElementsAre("FEAT_COPIES SUPPORTED_CHANGED in CAPABILITIES"));
    EXPECT_THAT(m_current.TakeHeard(), UnorderedElementsAre("FEAT_LIGHTNESS VALUE_CHANGED"));

    // So does a change that waits in a deferral.
    Current().BeginDeferredNotifications();
    Current().SetIntegerValue(FEAT_LIGHTNESS, 5);
    Capabilities().RemoveFeatureCapability(FEAT_LIGHTNESS);
    Current().EndDeferredNotifications();
    // Gives a surviving change its chance to be delivered; without this the negative check could
    // pass merely because nothing had been sent yet.
    Host().NotifyObservers();
    EXPECT_THAT(m_current.TakeHeard(), Not(Contains("FEAT_LIGHTNESS VALUE_CHANGED")));
}

TEST_F(CapabilityChanges, ARequiredListNamesOnlyWhatMayBeRequired) {
    Support(kJob, {FEAT_COPIES, FEAT_BOOKLET});
    m_capabilities.TakeHeard();

    Capabilities().AddListOfFeaturesRequiredCapability(kJob, {FEAT_COPIES, FEAT_BOOKLET}, false);
    EXPECT_THAT(TakeNamedSettings(), UnorderedElementsAre("FEAT_COPIES REQUIRED_CHANGED in CAPABILITIES"))
        << "a feature that is always required is not affected";
}

TEST_F(CapabilityChanges, LeavingTheRequiredListKeepsAPendingChange) {
    Support(kJob, {FEAT_COPIES});
    Capabilities().AddListOfFeaturesRequiredCapability(kJob, {FEAT_COPIES}, false);
    Capabilities().AddListOfFeaturesSupportingUserDefinedValuesCapability(kJob, {FEAT_COPIES}, false);
    m_current.TakeHeard();

    Current().SetIntegerValue(FEAT_COPIES, 3);
    // An empty list without merging clears the one written above, so FEAT_COPIES really leaves
    // both lists while it stays supported.
    Capabilities().AddListOfFeaturesRequiredCapability(kJob, {}, false);
    Capabilities().AddListOfFeaturesSupportingUserDefinedValuesCapability(kJob, {}, false);
    EXPECT_THAT(m_current.TakeHeard(), UnorderedElementsAre("FEAT_COPIES VALUE_CHANGED"));
    EXPECT_TRUE(Capabilities().IsSupported(FEAT_COPIES));
}

TEST_F(CapabilityChanges, TheListForTheJobTicketNamesNothing) {
    Support(kJob, {FEAT_COPIES});
    m_capabilities.TakeHeard();

    Capabilities().SetListOfFeaturesRestrictingPrintJotifCapability(kJob, {FEAT_COPIES});
    // Looser than an empty match: other lines may be heard, as long as none of them begins with
    // FEAT_COPIES.
    EXPECT_THAT(TakeNamedSettings(), Not(Contains(StartsWith("FEAT_COPIES"))));
}

TEST_F(CapabilityChanges, AnUnchangedListReportsNothing) {
    Support(kJob, {FEAT_COPIES});
    m_capabilities.TakeHeard();
    m_current.TakeHeard();

    // Replaces the list with an equal one, so a write alone is not enough to cause a report.
    Capabilities().AddListOfFeaturesSupportedCapability(kJob, {FEAT_COPIES}, false);
    EXPECT_THAT(TakeNamedSettings(), testing::IsEmpty());
    EXPECT_THAT(m_current.TakeHeard(), testing::IsEmpty());
}

}  // namespace
}  // namespace orvane
