/*
 * Checks which settings lose their specified flag when m_settings is intersected with a second
 * collection. A test fills both sides, usually through Set, calls Intersect, and then compares the
 * text from Show with the expected one; some also check what the observer heard. Our values stay
 * as they are: a difference shows up as a tilde before a name.
 */
#include "orvane/Settings/Import/SettingsIntersecter.h"

#include "Settings/ImportFixture.h"

namespace orvane {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// A string feature that is always required.
constexpr tagFeatureEnum kRequired = FEAT_LANFAX_RECIPIENT_FAXNUMBER;

class Intersecting : public ImportFixture {
protected:
    void Set(const SettingIdentifier& path, const AttributeValue& ours, const AttributeValue& theirs) {
        m_settings.SetValue(path, ours);
        m_source.SetValue(path, theirs);
    }

    // Listening begins here, after the test has filled both sides, so the preparing writes are not
    // among the reports. A null other means that there is nothing to compare with.
    void Intersect(const ListValue* other, std::unique_ptr<AttributeFilter> filter) {
        Listen();
        SettingsIntersecter(std::move(filter), m_policies, m_settings, {}, false, m_settings.GetAttributes())
            .IntersectSettings(other);
    }
    void Intersect() { Intersect(&m_source.GetAttributes(), AllFeatures()); }
};

TEST_F(Intersecting, EqualSettingsStayAndNothingIsReported) {
    m_settings.SetIntegerValue({FEAT_FRONT_COVER, FEAT_PAGE_EXCEPTION, 0, FEAT_COPIES}, 2);
    m_settings.SetValue({FEAT_FRONT_COVER, FEAT_PAGES_PER_SUBSET_SEMTRA}, Integers({1, 2}));
    m_source = m_settings;
    // The copy is already made, so this unspecified copies exists on our side alone. It has no
    // flag left to lose and therefore gives no change and no report.
    m_settings.SetIsSpecified(FEAT_COPIES, false);
    const std::string before = Show(m_settings);
    Intersect();

    EXPECT_EQ(Show(m_settings), before);
    EXPECT_THAT(m_observer.Heard(), IsEmpty());
}

TEST_F(Intersecting, AScalarThatDiffersOrIsMissingIsUnspecifiedInPlace) {
    Set(FEAT_COPIES, IntegerValue(1), IntegerValue(1));
    Set({FEAT_MEDIA_COL, FEAT_MEDIA_WEIGHT}, IntegerValue(90), IntegerValue(120));
    // Written to our side alone: a missing counterpart counts as a difference.
    m_settings.SetStringValue(FEAT_JOB_NAME, L"memo");
    Intersect();

    EXPECT_EQ(Show(m_settings), "{copies=1, media-col={~media-weight-metric=90}, ~job-name=memo}");
    EXPECT_THAT(m_observer.Heard(),
                ElementsAre("FEAT_MEDIA_COL/FEAT_MEDIA_WEIGHT VALUE_CHANGED", "FEAT_JOB_NAME VALUE_CHANGED"));
}

TEST_F(Intersecting, ARequiredFeatureBelowTheJobHandsItsDifferenceToTheNearestManagedParent) {
    const StringValue ours(L"1");
    const StringValue theirs(L"2");
    Set(kRequired, ours, theirs);
    // The difference passes over proof-print, which keeps its flag, and ends at cover-front.
    Set({FEAT_FRONT_COVER, FEAT_PROOF_PRINT, kRequired}, ours, theirs);
    Set({FEAT_FRONT_COVER, FEAT_COPIES}, IntegerValue(1), IntegerValue(2));
    // No managed parent lies above this one, so the difference changes nothing here.
    Set({FEAT_PROOF_PRINT, kRequired}, ours, theirs);
    Intersect();

    EXPECT_EQ(Show(m_settings),
              "{~destination-uri=1, ~cover-front={proof-print={destination-uri=1}, ~copies=1}, "
              "proof-print={destination-uri=1}}");
}

TEST_F(Intersecting, ListItemsAreComparedByPositionAndNeverUnspecified) {
    Set(FEAT_PAGES_PER_SUBSET_SEMTRA, Integers({1, 2}), Integers({3}));
    // The same numbers in another order still differ, and cover-front takes the blame for its
    // list.
    Set({FEAT_FRONT_COVER, FEAT_PAGES_PER_SUBSET_SEMTRA}, Integers({1, 2}), Integers({2, 1}));
    Set({FEAT_PAGE_EXCEPTION, 0, FEAT_COPIES}, IntegerValue(1), IntegerValue(2));
    Intersect();

    EXPECT_EQ(Show(m_settings),
              "{pages-per-subset=[1, 2], ~cover-front={pages-per-subset=[1, 2]}, page-overrides=[{~copies=1}]}");
}

TEST_F(Intersecting, AManagedParentGoesWhenTheOtherIsMissingOrUnspecified) {
    Set({FEAT_FRONT_COVER, FEAT_COPIES}, IntegerValue(1), IntegerValue(1));
    // The copies inside are equal on both sides, so the flag of the source's cover-front alone
    // decides.
    m_source.SetIsSpecified(FEAT_FRONT_COVER, false);
    m_settings.SetIntegerValue({FEAT_BACK_COVER, FEAT_COPIES}, 1);
    Intersect();

    EXPECT_EQ(Show(m_settings), "{~cover-front={copies=1}, ~cover-back={copies=1}}");
}

TEST_F(Intersecting, WithNothingUnspecifiesWhatTheFilterAdmits) {
    m_settings.SetIntegerValue(FEAT_COPIES, 1);
    m_settings.SetStringValue(FEAT_JOB_NAME, L"memo");
    // The filter leaves the job name out, so it stays specified although it has no counterpart.
    Intersect(nullptr, Only({FEAT_COPIES}));

    EXPECT_EQ(Show(m_settings), "{~copies=1, job-name=memo}");
}

}  // namespace
}  // namespace orvane
