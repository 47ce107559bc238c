#pragma once

#include <cstdint>
#include <map>
#include <variant>
#include <vector>

#include "orvane/Identifiers/FeatureEnum.h"
#include "orvane/Identifiers/ValueId.h"
#include "orvane/Platform/CXString.h"
#include "orvane/Platform/DriverVersion.h"
#include "orvane/Platform/Export.h"
#include "orvane/Platform/UtcTime.h"
#include "orvane/Support/OrvSharedPtr.h"

#pragma push_macro("GetUserName")
#undef GetUserName

namespace orvane {

class AttributeBytesIndexedList;
class SettingId;
class SettingIdentifier;
class Settings;

/// The provenance of a data set: which driver made it, for which printer, by whom, when and on what request.
///
/// It is a snapshot of the driver-version features, and never holds a password. What the data set did not say reads as
/// `VAL_UNSPECIFIED`, an empty text or an empty list; a getter with an `isPresent` flag then clears the flag and
/// answers a default value. Use a record and its copies on the thread that built it.
class ORVANE_API DriverVersionAttributes {
public:
    enum KindOfDriverDataEnum : std::int32_t {
        E_DRIVER_DATA_UNKNOWN_SOURCE = 1,  ///< Any source; carries every driver-version feature.
        E_DRIVER_DATA_SETTINGS,            ///< Settings of the running driver.
        E_DRIVER_DATA_JOTIF,               ///< A job ticket.
        E_DRIVER_DATA_CBR,                 ///< Context-based restrictions.
        E_DRIVER_DATA_QSDF,                ///< A capabilities document.
        E_DRIVER_DATA_ATTRIBUTE_BYTES,     ///< A binary attribute list.
        E_DRIVER_DATA_ORVANE_PUBLIC_DOC_SETTINGS_API,
        E_DRIVER_DATA_ANNOTATION_DEFINITION,
        E_DRIVER_DATA_PRESET,
    };
    enum class DisplayStringOutputEnum : std::int32_t { kBrief = 1, kFull };

    explicit DriverVersionAttributes(KindOfDriverDataEnum kind = E_DRIVER_DATA_UNKNOWN_SOURCE) : m_kind(kind) {}
    /// Reads every driver-version feature that is specified, whatever the kind.
    DriverVersionAttributes(const Settings& settings, KindOfDriverDataEnum kind);
    /// Reads the features of the kind `E_DRIVER_DATA_ATTRIBUTE_BYTES`. A value number that this thread does not know is
    /// left out; a creator's name that it does not know is defined.
    explicit DriverVersionAttributes(const AttributeBytesIndexedList& list);

    KindOfDriverDataEnum GetKindOfDriverData() const noexcept { return m_kind; }

    // Which features belong to the record of a kind. A capability never does.

    static bool IsDriverVersionAttributeFeature(const SettingId& id, KindOfDriverDataEnum kind) noexcept;
    /// Judges the path by its outermost element.
    static bool IsDriverVersionAttributeFeatureOrChildOfOne(const SettingIdentifier& path,
                                                            KindOfDriverDataEnum kind) noexcept;

    // The driver and the program that made the data.

    DriverVersion GetDriverVersion(bool& isPresent) const;
    ValueId GetDriverPdl() const { return Option(FEAT_DRIVER_PDL); }
    ValueId GetDriverInBox() const { return Option(FEAT_DRIVER_INBOX); }
    CXString GetReleaseDescriptor() const { return Text(FEAT_RELEASE_DESCRIPTOR); }
    ValueId GetCreatorNameAttributes() const { return Option(FEAT_CREATOR_NAME_ATTRIBUTES); }
    CXString GetCreatorVersionAttributes() const { return Text(FEAT_CREATOR_VERSION_ATTRIBUTES); }
    ValueId GetCreatorNamePdl() const { return Option(FEAT_CREATOR_NAME_PDL); }
    CXString GetCreatorVersionPdl() const { return Text(FEAT_CREATOR_VERSION_PDL); }
    UtcTime GetDateTimeAtCreation(bool& isPresent) const { return Get<UtcTime>(FEAT_DATE_TIME_AT_CREATION, isPresent); }
    std::int32_t GetTimeZoneOffset(bool& isPresent) const { return Integer(FEAT_DEVICE_TIME_ZONE_OFFSET, isPresent); }

    // The printer.

    ValueId GetPrinterControllerFamily() const { return Option(FEAT_PRINTER_CONTROLLER_FAMILY); }
    ValueId GetPrinterCompaneyName() const { return Option(FEAT_PRINTER_COMPANY_NAME); }
    CXString GetPrinterProductName() const { return Text(FEAT_PRINTER_PRODUCT_NAME); }
    CXString GetPrinterModelId() const { return Text(FEAT_PRINTER_MODEL_ID); }
    CXString GetPrinterName() const { return Text(FEAT_SEMTRA_PRINTER_NAME); }
    ValueId GetPrinterUri() const { return Option(FEAT_PRINTER_URI); }
    CXString GetPrinterMakeAndModel() const { return Text(FEAT_PRINTER_MAKE_AND_MODEL); }
    ValueId GetPrinterPreferencesMode() const { return Option(FEAT_PRINTER_PREFERENCES_MODE); }
    std::int32_t GetDevCapabilityPrintRatePpm(bool& isPresent) const {
        return Integer(FEAT_DEV_CAPABILITY_PRINTRATEPPM, isPresent);
    }

    // The user and the computer.

    CXString GetCurrentUserName() const { return Text(FEAT_CURRENT_USER_NAME); }
    CXString GetCurrentUserDomain() const { return Text(FEAT_CURRENT_USER_DOMAIN); }
    CXString GetJobOriginatingUserName() const { return Text(FEAT_JOB_ORIGINATING_USER_NAME); }
    CXString GetJobOriginatingUserDomain() const { return Text(FEAT_JOB_ORIGINATING_USER_DOMAIN); }
    CXString GetSenderName() const { return Text(FEAT_SENDER_NAME); }
    ValueId GetHostAddressType() const { return Option(FEAT_HOST_ADDRESS_TYPE); }
    CXString GetHostAddress() const { return Text(FEAT_HOST_ADDRESS); }

    // The context in which restrictions apply.

    // <windows.h> renames `GetUserName` wherever it is written after it, so the getter has all three names.
    CXString GetUserName() const { return Text(FEAT_USER_NAME); }
    CXString GetUserNameA() const { return GetUserName(); }
    CXString GetUserNameW() const { return GetUserName(); }
    CXString GetUserDomain() const { return Text(FEAT_USER_DOMAIN); }
    const std::vector<ValueId>& GetCbrApplicationsAsStrings() const { return Options(FEAT_APPLICATIONS); }
    const std::vector<ValueId>& GetCbrApplicationsAllButAsStrings() const { return Options(FEAT_APPLICATIONS_ALL_BUT); }

    // The request that the data asks or answers.

    ValueId GetOperationId() const { return Option(FEAT_OPERATION_ID); }
    ValueId GetOperationStatusCode() const { return Option(FEAT_OPERATION_STATUS_CODE); }
    ValueId GetQsdfMimeType() const { return Option(FEAT_QSDF_MIME_TYPE); }
    ValueId GetDocumentFormat() const { return Option(FEAT_DOCUMENT_FORMAT); }
    /// Present, and then true, when the data holds a job password.
    bool GetJobPasswordSupplied(bool& isPresent) const { return Get<bool>(FEAT_JOB_PASSWORD, isPresent); }
    ValueId GetJobPasswordEncryption() const { return Option(FEAT_JOB_PASSWORD_ENCRYPTION); }
    ValueId GetSaveContext() const { return Option(FEAT_SAVE_CONTEXT); }
    std::int32_t GetSaveLocationMailboxNumber(bool& isPresent) const {
        return Integer(FEAT_SAVE_LOCATION_MAILBOX_NUMBER, isPresent);
    }
    ValueId GetWhichJobsOpAttr() const { return Option(FEAT_WHICH_JOBS_OPATTR); }
    std::int32_t GetJobLimitOpAttr(bool& isPresent) const { return Integer(FEAT_JOB_LIMIT_OPATTR, isPresent); }
    bool GetMyJobOpAttr(bool& isPresent) const { return Get<bool>(FEAT_MY_JOBS_OPATTR, isPresent); }
    const std::vector<OrvSharedPtr<AttributeId>>& GetRequestedAttributes() const { return m_requestedAttributes; }
    const std::vector<CXString>& GetRequestedAttributesAsStrings() const {
        return Texts(FEAT_REQUESTED_ATTRIBUTES_OPATTR);
    }
    const std::vector<CXString>& GetUnsupportedRequestedAttributesAsStrings() const {
        return Texts(FEAT_UNSUPPORTED_REQUESTED_ATTRIBUTES_OPATTR);
    }

    /// The feature, or else the capability, that each requested name stands for. An unsupported name gives none but
    /// stays in `requested`; the names of whole groups, such as "all", and unknown names are removed from it.
    static std::vector<OrvSharedPtr<AttributeId>> ProcessRequestedAttributeStringsToGetIds(
        std::vector<CXString>& requested, const std::vector<CXString>& unsupported);

    // Texts for logs and reports.

    static CXString GetDebugDisplayString(KindOfDriverDataEnum kind);
    /// The items that data of this kind carries; `E_DRIVER_DATA_UNKNOWN_SOURCE` stands for the record's own kind. Empty
    /// for a number that is no kind. Both forms of output give the same text.
    CXString GetMultiLineDisplayString(DisplayStringOutputEnum output, KindOfDriverDataEnum kind) const;
    void Dump() const {}

private:
    using Item =
        std::variant<ValueId, CXString, std::int32_t, bool, UtcTime, std::vector<ValueId>, std::vector<CXString>>;

    template <typename T>
    const T* Find(tagFeatureEnum feature) const {
        const auto item = m_items.find(feature);
        return item != m_items.end() ? std::get_if<T>(&item->second) : nullptr;
    }

    template <typename T>
    T Get(tagFeatureEnum feature, bool& isPresent) const {
        const T* value = Find<T>(feature);
        isPresent = value != nullptr;
        return isPresent ? *value : T();
    }

    ValueId Option(tagFeatureEnum feature) const;
    CXString Text(tagFeatureEnum feature) const;
    std::int32_t Integer(tagFeatureEnum feature, bool& isPresent) const;
    const std::vector<ValueId>& Options(tagFeatureEnum feature) const;
    const std::vector<CXString>& Texts(tagFeatureEnum feature) const;

    KindOfDriverDataEnum m_kind;
    /// What the data set said, by the innermost feature of each item's path.
    std::map<tagFeatureEnum, Item> m_items;
    std::vector<OrvSharedPtr<AttributeId>> m_requestedAttributes;
};

}  // namespace orvane

#pragma pop_macro("GetUserName")
