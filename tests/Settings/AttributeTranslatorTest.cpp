/*
 * Checks how a translator imports attributes from a source into settings: the time zone that
 * moments receive, lists that come more than once, values that displace collections, and the names
 * of two enumerations. Most tests fill m_source, run the fixture's Import or a
 * PiecewiseTranslator, and then read m_settings back. The piecewise route runs several pieces
 * through a single operation, which lets a test repeat a list within one import. The enumeration
 * test needs neither settings nor a translator.
 */
#include "orvane/Settings/Import/AttributeTranslator.h"

#include <optional>
#include <utility>
#include <vector>

#include "Settings/ImportFixture.h"

namespace orvane {
namespace {

/// Imports several collections in one operation, so that a setting can come more than once, as it can in a document.
class PiecewiseTranslator : public InMemoryTranslator {
public:
    PiecewiseTranslator(std::unique_ptr<AttributeFilter> filter, Settings& destination)
        : InMemoryTranslator(std::move(filter), destination, {}, false, destination.GetAttributes()) {}

    // The single RunOperation call spans the whole loop, so the pieces share one import state; the
    // start target is fetched again for each piece.
    void Import(const std::vector<ListOfAttributes>& pieces, ImportListOfValuesActionEnum action) {
        RunOperation([&](SingleSettingsImportState& state) {
            for (const ListOfAttributes& piece : pieces) {
                ImportList({state, E_INTERNAL_DATA_CURRENT_VERSION, action}, GetStartTarget(state), piece);
            }
        });
    }

private:
    // Walks the source depth first. A scalar is handed over as a clone, while a list opens a child
    // target, recurses into it and closes it before the next member is looked at.
    void ImportList(const Operation& operation, const Target& target, const ListValue& source) const {
        const EnteredTarget parent = EnterList(operation.state, target, true, source.GetSize());
        for (const Attribute& member : source) {
            const AttributeId& id = member.GetAttributeId();
            const AttributeValue& value = *member.GetValue();
            const SettingIdentifier path = GetUpdatedContextForAttribute(target.path, id, false);
            if (!value.IsList()) {
                ImportNewAttribute(operation, parent, path, id, value.Clone());
                continue;
            }
            ChildTarget child = BeginChildList(operation, parent, path, id, value.GetAttributeValueType());
            ImportList(operation, child, value.GetListValue());
            // Must come after the recursion, since the child is moved from here and can't serve as
            // a target any more.
            FinishChildList(operation.state, parent, std::move(child), id, true);
        }
    }
};

class Translating : public ImportFixture {
protected:
    static std::optional<std::int32_t> OffsetOf(const Settings& settings, const SettingIdentifier& path) {
        UtcTime time;
        EXPECT_EQ(settings.GetDateTimeValue(path, time), Settings::SSET_SPECIFIED);
        return time.GetOriginalTimeZoneOffset();
    }

    // 12 hours of 3,600 seconds after the epoch, which is noon in UTC.
    const UtcTime m_noon = UtcTime::FromSecondsSinceEpoch(43'200);
    const SettingIdentifier m_alertTime{FEAT_ALERT_STATUS_COL, 0, FEAT_ALERT_TIME_STAMP};
};

TEST_F(Translating, ImportedMomentsGetTheJobsTimeZoneEveryTime) {
    m_source.SetDateTimeValue(FEAT_PRINTER_CURRENT_TIME, m_noon);
    m_source.SetIntegerValue(FEAT_DEVICE_TIME_ZONE_OFFSET, -300);
    m_source.SetDateTimeValue(m_alertTime, m_noon);
    Listen();

    // The second round imports the same source over settings that already hold its values, so the
    // offset must survive when nothing has changed.
    for (const char* round : {"first", "unchanged"}) {
        Import();
        EXPECT_EQ(OffsetOf(m_settings, FEAT_PRINTER_CURRENT_TIME), -300) << round;
        EXPECT_EQ(OffsetOf(m_settings, m_alertTime), -300) << round;
    }
}

TEST_F(Translating, ATimeZoneInsideACollectionIsAnOrdinarySetting) {
    m_source.SetDateTimeValue(FEAT_PRINTER_CURRENT_TIME, m_noon);
    // The offset sits beneath proof-print and not at the top level, so the printer's time must end
    // up with no offset instead of 60.
    m_source.SetIntegerValue({FEAT_PROOF_PRINT, FEAT_DEVICE_TIME_ZONE_OFFSET}, 60);
    Import();

    EXPECT_EQ(OffsetOf(m_settings, FEAT_PRINTER_CURRENT_TIME), std::nullopt);
}

TEST_F(Translating, AMomentMayBeDeletedAgainByARepeatedList) {
    m_source.SetIntegerValue(FEAT_DEVICE_TIME_ZONE_OFFSET, 60);
    m_source.SetDateTimeValue(m_alertTime, m_noon);

    // Three copies of the same list arrive in one operation. With kReplace the later ones take the
    // place of the earlier, so one alert remains, not three, and its time still carries the offset
    // of 60.
    PiecewiseTranslator(AllFeatures(), m_settings).Import(std::vector(3, m_source.GetAttributes()), kReplace);

    EXPECT_EQ(m_settings.GetNumberOfChildren(FEAT_ALERT_STATUS_COL), 1U);
    EXPECT_EQ(OffsetOf(m_settings, m_alertTime), 60);
}

TEST_F(Translating, AScalarMayTakeThePlaceOfACollectionThatHoldsAManagedParent) {
    // Puts media-col inside proof-print first, so the integer has to displace a nested tree, not
    // just a flat collection.
    m_settings.SetIntegerValue({FEAT_PROOF_PRINT, FEAT_MEDIA_COL, FEAT_MEDIA_WEIGHT}, 90);
    m_source.GetAttributes().AddAttribute(FeatureId(FEAT_PROOF_PRINT), IntegerValue(1).Clone());
    Import();

    EXPECT_EQ(Show(m_settings), "{proof-print=1}");
}

TEST_F(Translating, ALongListMergesQuicklyEvenWhenItComesItemByItem) {
    constexpr std::int32_t kItems = 20'000;
    std::vector<ListOfAttributes> pieces(kItems);
    for (std::int32_t number = 0; number < kItems; ++number) {
        // Neighbouring pieces overlap by one number: 0 and 1, then 1 and 2. Merging drops the
        // repeats and leaves 0 to 20,000, which is 20,001 values, where plain adding would give
        // 40,000. Comparing each new item with the whole list so far would take some 200 million
        // steps.
        pieces[number].AddAttribute(FeatureId(FEAT_PAGES_PER_SUBSET_SEMTRA), Integers({number, number + 1}).Clone());
    }

    PiecewiseTranslator(AllFeatures(), m_settings).Import(pieces, kMerge);

    EXPECT_EQ(m_settings.GetNumberOfChildren(FEAT_PAGES_PER_SUBSET_SEMTRA), kItems + 1U);
}

TEST(TranslatorEnumerations, HaveTheirNamesAndOneForWhatLiesBeyondThem) {
    using Action = AttributeTranslator::ImportListOfValuesActionEnum;
    using Source = AttributeTranslator::SourceOfTranslatorDataEnum;
    // The first and last rows lie just outside the named values, so both ends of the range are
    // covered.
    const std::pair<int, const wchar_t*> actions[] = {
        {0, L"UNKNOWN!"}, {1, L"E_ACTION_REPLACE"}, {2, L"E_ACTION_ADD"}, {3, L"E_ACTION_MERGE"}, {4, L"UNKNOWN!"},
    };
    for (const auto& [value, name] : actions) {
        EXPECT_EQ(AttributeTranslator::GetDebugDisplayString(static_cast<Action>(value)), name) << value;
    }
    const std::pair<int, const wchar_t*> sources[] = {
        {4, L"UNKNOWN!"},
        {5, L"E_INTERNAL_DATA_CURRENT_VERSION"},
        {6, L"E_EXTERNAL_DATA_MAY_BE_OLD_VERSION"},
        {7, L"UNKNOWN!"},
    };
    for (const auto& [value, name] : sources) {
        EXPECT_EQ(AttributeTranslator::GetDebugDisplayString(static_cast<Source>(value)), name) << value;
    }
}

}  // namespace
}  // namespace orvane
