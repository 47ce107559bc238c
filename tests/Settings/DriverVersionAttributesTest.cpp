/*
 * Checks the record that gathers details about the origin of some driver data, and the text it
 * displays. Tests put values into m_settings or build an AttributeBytes list, construct a record
 * from it, and compare its getters or its display text. The kind of data matters throughout: it
 * decides which features are read and which layout is shown. Two static helpers are tested too,
 * one that turns requested names into identifiers and one that tells whether a path belongs to a
 * kind.
 */
#include "orvane/Settings/DriverVersionAttributes.h"

#include <initializer_list>
#include <string>
#include <vector>

#include <gmock/gmock.h>

#include "Testing/FreshThread.h"
#include "Testing/SettingsFixture.h"
#include "orvane/Platform/AttributeBytes/AttributeBytesIndexedList.h"

// Last, so that the macro renames the calls below but not the declaration.
#ifdef _WIN32
#include <windows.h>
#endif

namespace orvane {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;
using testing::StartsWith;
using Record = DriverVersionAttributes;
using Provenance = SettingsFixture;

// With the default kind, the kind stored in the record picks the layout, as when a CBR record
// begins with "CBRs created by:". Another kind passed here takes precedence over the stored one.
std::string Display(const Record& record, Record::KindOfDriverDataEnum kind = Record::E_DRIVER_DATA_UNKNOWN_SOURCE) {
    return record.GetMultiLineDisplayString(Record::DisplayStringOutputEnum::kFull, kind).ToUtf8();
}

AttributeBytes Entry(tagFeatureEnum feature, AttributeBytesValue value) {
    return {AttributeBytesFeatureId{feature}, std::move(value)};
}

AttributeBytesOptionValue OptionNumber(std::int32_t number) {
    return {AttributeBytesValueId{number}};
}

TEST_F(Provenance, HoldsWhatTheSettingsSpecify) {
    m_settings.SetOptionValue(FEAT_DRIVER_PDL, VAL_PRINTDRIVER_PDF);
    m_settings.SetStringValue({FEAT_CONTEXT_COL, FEAT_USER_NAME}, L"ada");
    m_settings.SetListOfOptionValues({FEAT_CONTEXT_COL, FEAT_APPLICATIONS}, {VAL_CREATOR_NAME_PDL_UNKNOWN});
    m_settings.SetIntegerValue(FEAT_JOB_LIMIT_OPATTR, 20);
    m_settings.SetStringValue(FEAT_SENDER_NAME, L"withdrawn");
    // The setting was given a value and then marked as not specified, so the record must yield an
    // empty name and not "withdrawn".
    m_settings.SetIsSpecified(FEAT_SENDER_NAME, false);

    const Record record(m_settings, Record::E_DRIVER_DATA_JOTIF);

    EXPECT_EQ(record.GetDriverPdl(), VAL_PRINTDRIVER_PDF);
    EXPECT_EQ(record.GetUserName(), L"ada");
    EXPECT_THAT(record.GetCbrApplicationsAsStrings(), ElementsAre(VAL_CREATOR_NAME_PDL_UNKNOWN));
    EXPECT_EQ(record.GetSenderName(), L"");
    EXPECT_EQ(record.GetOperationId(), VAL_UNSPECIFIED);
    bool isPresent = false;
    EXPECT_EQ(record.GetJobLimitOpAttr(isPresent), 20);
    EXPECT_TRUE(isPresent);
    // The flag is still true from the job limit, so finding it false afterwards proves that this
    // call writes it even when there is no value.
    record.GetTimeZoneOffset(isPresent);
    EXPECT_FALSE(isPresent);
}

TEST_F(Provenance, TheDriverVersionNeedsBothOfItsParts) {
    // Builds a new record at each call, so each display reflects the settings as they stand at
    // that moment.
    const auto display = [&] { return Display(Record(m_settings, Record::E_DRIVER_DATA_JOTIF)); };
    const DriverVersion running = gkoCurrentBuildDriverVersion;

    // One half alone doesn't make a version: even though it equals the running driver's high part,
    // the version stays unspecified and is marked as different.
    m_settings.SetIntegerValue(FEAT_DRIVER_VERSION_HIGH, static_cast<std::int32_t>(running.GetHighPart()));
    EXPECT_THAT(display(), HasSubstr("Driver Version:\t<Unspecified>"));
    EXPECT_THAT(display(), HasSubstr(" <-- *DIFFERENT*)"));

    m_settings.SetIntegerValue(FEAT_DRIVER_VERSION_LOW, static_cast<std::int32_t>(running.GetLowPart()));
    EXPECT_THAT(display(), HasSubstr("Driver Version:\t" + running.GetDumpDisplayString().ToUtf8()));
    EXPECT_THAT(display(), Not(HasSubstr("DIFFERENT")));
}

TEST_F(Provenance, TellsThatThereIsAJobPasswordButNotWhich) {
    const auto display = [&] { return Display(Record(m_settings, Record::E_DRIVER_DATA_QSDF)); };
    EXPECT_THAT(display(), HasSubstr("\tJob Password:\t<Unspecified>\r\n"));

    // The display may admit that a password exists, but its text must not appear anywhere in the
    // output.
    m_settings.SetBytesValue(FEAT_JOB_PASSWORD, ByteBuffer::createByteBufferWithUtf8EncodedStringData(L"sesame"));

    EXPECT_THAT(display(), HasSubstr("\tJob Password:\t<Specified> Encryption: <Unspecified>\r\n"));
    EXPECT_THAT(display(), Not(HasSubstr("sesame")));
}

TEST_F(Provenance, RequestedNamesBecomeIdentifiersUnlessTheyAreGroupsUnknownOrUnsupported) {
    std::vector<CXString> requested = {L"all", L"copies", L"job-template", L"no-such", L"sides", L"copies-supported"};

    // The list of names is changed in place. The groups "all" and "job-template" and the unknown
    // "no-such" are removed from it. "sides" stays because it is a known name, but gets no
    // identifier since the second argument lists it as unsupported. Six names thus become three,
    // with two identifiers.
    const auto ids = Record::ProcessRequestedAttributeStringsToGetIds(requested, {L"sides"});

    EXPECT_THAT(requested, ElementsAre(L"copies", L"sides", L"copies-supported"));
    // Asserted, not merely expected, because the lines below index into the vector.
    ASSERT_EQ(ids.size(), 2u);
    EXPECT_TRUE(ids[0]->IsEqual(FeatureId(FEAT_COPIES)));
    // The "-supported" ending leads to a capability of copies, here its integer range, and not to
    // the feature itself.
    EXPECT_TRUE(ids[1]->IsEqual(CapabilityId(FEAT_COPIES, CAPTYPE_INT_RANGE)));
}

TEST_F(Provenance, ABinaryListGivesOnlyTheFeaturesOfItsKind) {
    AttributeBytesRawList address;
    address.Append(Entry(FEAT_HOST_ADDRESS_TYPE, OptionNumber(VAL_ADDRESSING_IPV6)));
    AttributeBytesIndexedList list;
    // The address type is nested in a collection, so the record has to descend into the list to
    // find it.
    list.Append(
        Entry(FEAT_HOST_ADDRESS_COL, AttributeBytesListValue{AttributeBytesListValue::Kind::kCollection, address}));
    list.Append(Entry(FEAT_CURRENT_USER_NAME, AttributeBytesStringValue{L"ada"}));
    // Present in the list, yet expected to read as empty below, because this kind of data doesn't
    // carry the sender's name.
    list.Append(Entry(FEAT_SENDER_NAME, AttributeBytesStringValue{L"only in responses"}));

    const Record record(list);

    EXPECT_EQ(record.GetKindOfDriverData(), Record::E_DRIVER_DATA_ATTRIBUTE_BYTES);
    EXPECT_EQ(record.GetHostAddressType(), VAL_ADDRESSING_IPV6);
    EXPECT_EQ(record.GetCurrentUserName(), L"ada");
    EXPECT_EQ(record.GetSenderName(), L"");
}

TEST(ProvenanceOnAThread, AnUnknownNumberIsLeftOutAndAnUnknownCreatorIsDefined) {
    OnFreshThread([] {
        // Stands for no option that the record knows, so it reads as unspecified. The creator
        // below comes as a name instead of a number, and that name can be kept and read back.
        constexpr std::int32_t kValueOfANewerDriver = 999'999;
        AttributeBytesIndexedList list;
        list.Append(Entry(FEAT_DRIVER_PDL, OptionNumber(kValueOfANewerDriver)));
        list.Append(Entry(FEAT_CREATOR_NAME_PDL, AttributeBytesOptionValue{AttributeBytesNewValueId{L"typesetter"}}));

        const Record record(list);

        EXPECT_EQ(record.GetDriverPdl(), VAL_UNSPECIFIED);
        EXPECT_EQ(record.GetCreatorNamePdl().GetAsSemtraString(), L"typesetter");
        EXPECT_THAT(Display(record), HasSubstr("\tPDL:\t\t<Unspecified>\r\n"));
    });
}

TEST_F(Provenance, EachKindOfDataCarriesItsOwnFeatures) {
    // Outside the named kinds, which run from 1 to 9, so a feature that still belongs here doesn't
    // depend on the kind.
    constexpr auto kNoKind = static_cast<Record::KindOfDriverDataEnum>(42);
    // Pairs of rows change one thing at a time. The same PDL path belongs to settings but not to
    // JOTIF, and it stops belonging to settings once a capability is appended to it. The user name
    // within the context belongs to CBR data but not to settings.
    const struct {
        SettingIdentifier path;
        Record::KindOfDriverDataEnum kind;
        bool belongs;
    } cases[] = {
        {FEAT_CREATOR_NAME_PDL, kNoKind, true},
        {FEAT_DRIVER_PDL, kNoKind, false},
        {FEAT_DRIVER_PDL, Record::E_DRIVER_DATA_SETTINGS, true},
        {FEAT_DRIVER_PDL, Record::E_DRIVER_DATA_JOTIF, false},
        {{FEAT_DRIVER_PDL, CAPTYPE_SUPPORTED_VALUES}, Record::E_DRIVER_DATA_SETTINGS, false},
        {{FEAT_CONTEXT_COL, FEAT_USER_NAME}, Record::E_DRIVER_DATA_CBR, true},
        {{FEAT_CONTEXT_COL, FEAT_USER_NAME}, Record::E_DRIVER_DATA_SETTINGS, false},
        {FEAT_JOB_PASSWORD, Record::E_DRIVER_DATA_UNKNOWN_SOURCE, true},
        {FEAT_COPIES, Record::E_DRIVER_DATA_UNKNOWN_SOURCE, false},
        {FEAT_JOB, Record::E_DRIVER_DATA_UNKNOWN_SOURCE, false},
    };
    for (const auto& [path, kind, belongs] : cases) {
        // The message names the path and the kind, as a failure would otherwise point to the same
        // line for whichever row caused it.
        EXPECT_EQ(Record::IsDriverVersionAttributeFeatureOrChildOfOne(path, kind), belongs)
            << path.GetDumpDisplayString() << " in " << Record::GetDebugDisplayString(kind);
    }
}

TEST_F(Provenance, RestrictionsAreShownWithTheirContext) {
    m_settings.SetStringValue(FEAT_PRINTER_MAKE_AND_MODEL, L"Office 9");
    m_settings.SetIntegerValue(FEAT_DEVICE_TIME_ZONE_OFFSET, -60);
    m_settings.SetStringValue({FEAT_CONTEXT_COL, FEAT_USER_NAME}, L"ada");
    m_settings.SetListOfOptionValues({FEAT_CONTEXT_COL, FEAT_APPLICATIONS}, {VAL_CREATOR_NAME_PDL_UNKNOWN});
    // Taken from the running build, so the expected text holds for any version. No driver version
    // is set here, hence the "*DIFFERENT*" mark.
    const std::string running = gkoCurrentBuildDriverVersion.GetVersionDisplayString().ToUtf8();

    // Compares the entire text, so a changed tab, line ending or order of fields fails the test.
    // Fields that were not set show as <Unspecified>, while the empty all-but list shows as None.
    EXPECT_EQ(Display(Record(m_settings, Record::E_DRIVER_DATA_CBR)),
              "CBRs created by:\r\n"
              "\tDriver Version:\t<Unspecified>\r\n"
              "\t\t(Note: Importing into driver version " +
                  running +
                  " <-- *DIFFERENT*)\r\n"
                  "\tOperation ID:\t<Unspecified>\t\tStatus Code:\t<Unspecified>\r\n"
                  "\tCreation Time:\t<Unspecified>\t\tTime Zone Offset:\t-60\r\n"
                  "\tPrinter Make|Model:\tOffice 9\r\n"
                  "\tAttributes Creator:\t<Unspecified>\t\tVersion:\t<Unspecified>\r\n"
                  "\tPrinter Name:\t<Unspecified>\t\tURI:\t\t<Unspecified>\r\n"
                  "\tQSDF Mime Type:\t<Unspecified>\r\n"
                  "\tJob Originating User|Domain:\t<Unspecified> @ <Unspecified>\r\n"
                  "\tContext:\r\n"
                  "\t\tUser Name|Domain:\t\tada @ <Unspecified>\r\n"
                  "\t\tApplications (1 apps):\tunknown-application\r\n"
                  "\t\tApplications-All-But:\tNone\r\n");
}

TEST_F(Provenance, ARequestShowsItsOperationAttributesAndWhatItAskedFor) {
    const auto request = [&](tagFeatureEnum list, std::initializer_list<const wchar_t*> names) {
        std::uint32_t item = 0;
        for (const wchar_t* name : names) {
            // Each name becomes an item of the list, numbered from 0; the increment takes effect
            // after the path has used the number.
            m_settings.SetStringValue({list, item++}, name);
        }
    };
    request(FEAT_REQUESTED_ATTRIBUTES_OPATTR, {L"copies", L"sides", L"copies-supported"});
    // "sides" is in both lists, so it is shown as unsupported and left out of the requested ones:
    // 3 names less 1 gives the 2 items expected below.
    request(FEAT_UNSUPPORTED_REQUESTED_ATTRIBUTES_OPATTR, {L"sides"});
    m_settings.SetIntegerValue(FEAT_JOB_LIMIT_OPATTR, 20);
    m_settings.SetBooleanValue(FEAT_MY_JOBS_OPATTR, true);
    const Record record(m_settings, Record::E_DRIVER_DATA_QSDF);
    const std::string copies = FeatureId(FEAT_COPIES).GetDumpDisplayString(true).ToUtf8();
    const std::string copiesRange = CapabilityId(FEAT_COPIES, CAPTYPE_INT_RANGE).GetDumpDisplayString(true).ToUtf8();

    EXPECT_THAT(Display(record), HasSubstr("\tJob Limit:\t\t20\t\tMy Jobs:\t\tTrue\tWhich Jobs: <Unspecified>\r\n"));
    // A requested attribute shows its identifier followed by the name in brackets, whereas an
    // unsupported one shows just its name.
    EXPECT_THAT(Display(record), HasSubstr("\tRequested Attributes (2 items)):\t\r\n\t\t" + copies +
                                           " [copies]\r\n\t\t" + copiesRange + " [copies-supported]\r\n\r\n"));
    EXPECT_THAT(Display(record), HasSubstr("\tUnsupported Attributes (1 items)):\t\r\n\t\tsides\r\n\r\n"));
}

TEST(ProvenanceKinds, EachKindOfDataHasItsNameAndAnyOtherNumberNone) {
    // Fixes the number behind each name, so reordering the enumeration would fail here. 0 and 10
    // are the neighbours just outside the range.
    const struct {
        std::int32_t number;
        const wchar_t* name;
    } cases[] = {
        {0, L"UNKNOWN!"},
        {1, L"E_DRIVER_DATA_UNKNOWN_SOURCE"},
        {2, L"E_DRIVER_DATA_SETTINGS"},
        {3, L"E_DRIVER_DATA_JOTIF"},
        {4, L"E_DRIVER_DATA_CBR"},
        {5, L"E_DRIVER_DATA_QSDF"},
        {6, L"E_DRIVER_DATA_ATTRIBUTE_BYTES"},
        {7, L"E_DRIVER_DATA_ORVANE_PUBLIC_DOC_SETTINGS_API"},
        {8, L"E_DRIVER_DATA_ANNOTATION_DEFINITION"},
        {9, L"E_DRIVER_DATA_PRESET"},
        {10, L"UNKNOWN!"},
    };
    for (const auto& [number, name] : cases) {
        EXPECT_EQ(Record::GetDebugDisplayString(static_cast<Record::KindOfDriverDataEnum>(number)), name) << number;
    }
}

TEST_F(Provenance, TheKindAskedForChoosesTheDisplay) {
    EXPECT_THAT(Display(Record()), StartsWith("AttributeBytes created by:\r\n\tPrinter Prefs Mode:"));
    // The preset kind shares the heading of annotation definitions, and the argument overrides the
    // default record's own kind, which gave the AttributeBytes heading above.
    EXPECT_THAT(Display(Record(), Record::E_DRIVER_DATA_PRESET), StartsWith("AnnotationDefinition created by:\r\n"));
    // A number that is no kind yields an empty text, without even a heading.
    EXPECT_EQ(Display(Record(), static_cast<Record::KindOfDriverDataEnum>(0)), "");
}

}  // namespace
}  // namespace orvane
