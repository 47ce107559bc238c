#include <algorithm>
#include <span>
#include <type_traits>

#include "Identifiers/DebugNames.h"
#include "orvane/Identifiers/SettingId.h"
#include "orvane/Settings/DriverVersionAttributes.h"
#include "orvane/Support/Formatter.h"

namespace orvane {
namespace {

using Record = DriverVersionAttributes;

constexpr const wchar_t* kUnspecified = L"<Unspecified>";

// The fillers of a line's placeholders.

CXString Describe(const ValueId& value) {
    return value.IsWildcard() ? kUnspecified : value.GetDumpDisplayString(true);
}

CXString Describe(const CXString& text) {
    return text.IsEmpty() ? kUnspecified : text;
}

CXString Describe(std::int32_t number) {
    return formatToCXString("%ld", number);
}

CXString Describe(const UtcTime& time) {
    return time.GetAsIso8601String();
}

CXString Describe(const DriverVersion& version) {
    return version.GetDumpDisplayString();
}

template <auto Getter>
CXString Show(const Record& record) {
    if constexpr (std::is_invocable_v<decltype(Getter), const Record&>) {
        return Describe((record.*Getter)());
    } else {
        bool isPresent = false;
        const auto value = (record.*Getter)(isPresent);
        return isPresent ? Describe(value) : kUnspecified;
    }
}

CXString ShowRunningVersion(const Record& record) {
    bool isPresent = false;
    const bool isSame = record.GetDriverVersion(isPresent) == gkoCurrentBuildDriverVersion && isPresent;
    return gkoCurrentBuildDriverVersion.GetVersionDisplayString() + (isSame ? L"" : L" <-- *DIFFERENT*");
}

CXString ShowJobPassword(const Record& record) {
    bool isPresent = false;
    record.GetJobPasswordSupplied(isPresent);
    return isPresent ? L"<Specified> Encryption: " + Describe(record.GetJobPasswordEncryption()) : kUnspecified;
}

CXString ShowMyJobs(const Record& record) {
    bool isPresent = false;
    const bool onlyMine = record.GetMyJobOpAttr(isPresent);
    if (!isPresent) {
        return L" <Unspecified>";
    }
    return onlyMine ? L"True" : L"False";
}

CXString ShowRequestedAttributes(const Record& record) {
    CXString text = formatToCXString("(%ld items)):\t\r\n", record.GetRequestedAttributes().size());
    for (const OrvSharedPtr<AttributeId>& id : record.GetRequestedAttributes()) {
        text += formatToCXString("\t\t%s [%s]\r\n", id->GetDumpDisplayString(true), id->GetAsSemtraString());
    }
    return text;
}

CXString ShowUnsupportedAttributes(const Record& record) {
    const std::vector<CXString>& names = record.GetUnsupportedRequestedAttributesAsStrings();
    CXString text = formatToCXString("(%ld items)):\t\r\n", names.size());
    for (const CXString& name : names) {
        text += formatToCXString("\t\t%s\r\n", name);
    }
    return text;
}

CXString DescribeApplications(const std::vector<ValueId>& applications, const wchar_t* none) {
    if (applications.empty()) {
        return none;
    }
    return formatToCXString(" (%ld apps):\t%s", applications.size(),
                            ValueId::GetSemtraDisplayStringForValueList(applications));
}

CXString ShowApplications(const Record& record) {
    return DescribeApplications(record.GetCbrApplicationsAsStrings(), L":\t\tNone");
}

CXString ShowExceptedApplications(const Record& record) {
    return DescribeApplications(record.GetCbrApplicationsAllButAsStrings(), L":\tNone");
}

// The lines.

struct Line {
    CXString Fill(const Record& record) const {
        const auto fill = [&](Filler filler) { return filler != nullptr ? filler(record) : CXString(); };
        return formatToCXString(format, fill(first), fill(second), fill(third));
    }

    using Filler = CXString (*)(const Record&);

    const char* format;
    Filler first = nullptr;
    Filler second = nullptr;
    Filler third = nullptr;
};

constexpr Line kDriverVersion = {"Driver Version:\t%s", Show<&Record::GetDriverVersion>};
constexpr Line kVersionNote = {"\t(Note: Importing into driver version %s)", ShowRunningVersion};
constexpr Line kPdl = {"PDL:\t\t%s", Show<&Record::GetDriverPdl>};
constexpr Line kProductUid = {"Product UID:\t%s", Show<&Record::GetReleaseDescriptor>};
constexpr Line kProductName = {"Product Name:\t%s", Show<&Record::GetPrinterProductName>};
constexpr Line kController = {"Controller:\t%s", Show<&Record::GetPrinterControllerFamily>};
constexpr Line kCompany = {"Company:\t%s", Show<&Record::GetPrinterCompaneyName>};
constexpr Line kAttributesCreator = {"Attributes Creator:\t%s\t\tVersion:\t%s", Show<&Record::GetCreatorNameAttributes>,
                                     Show<&Record::GetCreatorVersionAttributes>};
constexpr Line kPdlCreator = {"PDL Creator:\t%s\t\tVersion:\t%s", Show<&Record::GetCreatorNamePdl>,
                              Show<&Record::GetCreatorVersionPdl>};
constexpr Line kCreationTime = {"Creation Time:\t%s\t\tTime Zone Offset:\t%s", Show<&Record::GetDateTimeAtCreation>,
                                Show<&Record::GetTimeZoneOffset>};
constexpr Line kPrinter = {"Printer Name:\t%s\t\tURI:\t\t%s", Show<&Record::GetPrinterName>,
                           Show<&Record::GetPrinterUri>};
constexpr Line kMakeAndModel = {"Printer Make|Model:\t%s", Show<&Record::GetPrinterMakeAndModel>};
constexpr Line kPreferencesMode = {"Printer Prefs Mode:\t\t%s", Show<&Record::GetPrinterPreferencesMode>};
constexpr Line kHostAddress = {"Host Address Type:\t%s\t\tHost Address:\t%s", Show<&Record::GetHostAddressType>,
                               Show<&Record::GetHostAddress>};
constexpr Line kCurrentUser = {"Current User|Domain:\t%s @ %s", Show<&Record::GetCurrentUserName>,
                               Show<&Record::GetCurrentUserDomain>};
constexpr Line kJobUser = {"Job Originating User|Domain:\t%s @ %s", Show<&Record::GetJobOriginatingUserName>,
                           Show<&Record::GetJobOriginatingUserDomain>};
constexpr Line kJobUserAndSender = {"Job Originating User|Domain:\t%s @ %s\tRequesting User Name:\t%s", kJobUser.first,
                                    kJobUser.second, Show<&Record::GetSenderName>};
constexpr Line kOperation = {"Operation ID:\t%s\t\tStatus Code:\t%s", Show<&Record::GetOperationId>,
                             Show<&Record::GetOperationStatusCode>};
constexpr Line kMimeType = {"QSDF Mime Type:\t%s", Show<&Record::GetQsdfMimeType>};
constexpr Line kDocumentFormat = {"Document Format:\t%s", Show<&Record::GetDocumentFormat>};
constexpr Line kJobPassword = {"Job Password:\t%s", ShowJobPassword};
constexpr Line kSaveLocation = {"Save Context:\t%s\t\tSave Mailbox #:\t%s", Show<&Record::GetSaveContext>,
                                Show<&Record::GetSaveLocationMailboxNumber>};
constexpr Line kJobSelection = {"Job Limit:\t\t%s\t\tMy Jobs:\t\t%s\tWhich Jobs: %s", Show<&Record::GetJobLimitOpAttr>,
                                ShowMyJobs, Show<&Record::GetWhichJobsOpAttr>};
constexpr Line kRequested = {"Requested Attributes %s", ShowRequestedAttributes};
constexpr Line kUnsupported = {"Unsupported Attributes %s", ShowUnsupportedAttributes};
constexpr Line kContext = {"Context:"};
constexpr Line kContextUser = {"\tUser Name|Domain:\t\t%s @ %s", Show<&Record::GetUserName>,
                               Show<&Record::GetUserDomain>};
constexpr Line kApplications = {"\tApplications%s", ShowApplications};
constexpr Line kExceptedApplications = {"\tApplications-All-But%s", ShowExceptedApplications};

// What each kind of data shows.

constexpr Line kSettingsLines[] = {kPreferencesMode,   kDriverVersion, kVersionNote, kProductUid,  kProductName,
                                   kCompany,           kPdl,           kController,  kCurrentUser, kHostAddress,
                                   kAttributesCreator, kPdlCreator,    kPrinter,     kJobUser,     kMakeAndModel};
constexpr Line kTicketLines[] = {kDriverVersion, kVersionNote, kAttributesCreator, kPdlCreator, kHostAddress};
constexpr Line kRestrictionsLines[] = {
    kDriverVersion, kVersionNote, kOperation, kCreationTime, kMakeAndModel, kAttributesCreator,   kPrinter,
    kMimeType,      kJobUser,     kContext,   kContextUser,  kApplications, kExceptedApplications};
constexpr Line kCapabilitiesLines[] = {kDriverVersion,  kVersionNote,       kOperation,    kCreationTime,
                                       kMakeAndModel,   kAttributesCreator, kPrinter,      kJobUserAndSender,
                                       kJobPassword,    kSaveLocation,      kJobSelection, kMimeType,
                                       kDocumentFormat, kRequested,         kUnsupported};
constexpr Line kBytesLines[] = {kPreferencesMode, kDriverVersion,     kVersionNote, kCreationTime, kProductUid,
                                kProductName,     kCompany,           kPdl,         kController,   kCurrentUser,
                                kHostAddress,     kAttributesCreator, kPdlCreator};
constexpr Line kUserFileLines[] = {kDriverVersion, kVersionNote,       kCreationTime,
                                   kCurrentUser,   kAttributesCreator, kPdlCreator};

struct KindDisplay {
    Record::KindOfDriverDataEnum kind;
    const wchar_t* name;
    const wchar_t* heading;
    std::span<const Line> lines;
};

constexpr KindDisplay kKinds[] = {
    {Record::E_DRIVER_DATA_UNKNOWN_SOURCE, L"E_DRIVER_DATA_UNKNOWN_SOURCE", L"AttributeBytes", kSettingsLines},
    {Record::E_DRIVER_DATA_SETTINGS, L"E_DRIVER_DATA_SETTINGS", L"AttributeBytes", kSettingsLines},
    {Record::E_DRIVER_DATA_JOTIF, L"E_DRIVER_DATA_JOTIF", L"JOTIF", kTicketLines},
    {Record::E_DRIVER_DATA_CBR, L"E_DRIVER_DATA_CBR", L"CBRs", kRestrictionsLines},
    {Record::E_DRIVER_DATA_QSDF, L"E_DRIVER_DATA_QSDF", L"QSDF", kCapabilitiesLines},
    {Record::E_DRIVER_DATA_ATTRIBUTE_BYTES, L"E_DRIVER_DATA_ATTRIBUTE_BYTES", L"AttributeBytes", kBytesLines},
    {Record::E_DRIVER_DATA_ORVANE_PUBLIC_DOC_SETTINGS_API, L"E_DRIVER_DATA_ORVANE_PUBLIC_DOC_SETTINGS_API",
     L"JobOrvanePublicDocSettings", kUserFileLines},
    {Record::E_DRIVER_DATA_ANNOTATION_DEFINITION, L"E_DRIVER_DATA_ANNOTATION_DEFINITION", L"AnnotationDefinition",
     kUserFileLines},
    {Record::E_DRIVER_DATA_PRESET, L"E_DRIVER_DATA_PRESET", L"AnnotationDefinition", kUserFileLines},
};

const KindDisplay* FindKind(Record::KindOfDriverDataEnum kind) {
    const KindDisplay* found = std::ranges::find(kKinds, kind, &KindDisplay::kind);
    return found != std::end(kKinds) ? found : nullptr;
}

}  // namespace

CXString DriverVersionAttributes::GetDebugDisplayString(KindOfDriverDataEnum kind) {
    const KindDisplay* display = FindKind(kind);
    return display != nullptr ? display->name : kUnknownName;
}

CXString DriverVersionAttributes::GetMultiLineDisplayString(DisplayStringOutputEnum /*output*/,
                                                            KindOfDriverDataEnum kind) const {
    const KindDisplay* display = FindKind(kind != E_DRIVER_DATA_UNKNOWN_SOURCE ? kind : m_kind);
    if (display == nullptr) {
        return {};
    }
    CXString text = formatToCXString("%s created by:\r\n", display->heading);
    for (const Line& line : display->lines) {
        text += L"\t" + line.Fill(*this) + L"\r\n";
    }
    return text;
}

}  // namespace orvane
