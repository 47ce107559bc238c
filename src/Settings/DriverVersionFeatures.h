/// The driver-version features: what each holds, and which kinds of data carry it.

#pragma once

#include <cstdint>

#include "orvane/Identifiers/FeatureEnum.h"
#include "orvane/Settings/DriverVersionAttributes.h"

namespace orvane::DriverVersionFeatures {

enum class Content {
    kOption,
    kNamedOption,  ///< An option whose value a binary list may give by keyword.
    kText,
    kInteger,
    kBoolean,
    kTime,
    kOptionList,
    kTextList,
    kSecret,      ///< Only the fact that it is specified is recorded.
    kCollection,  ///< Nothing is recorded; its members have rows of their own.
};

/// A set of kinds of data, a bit for each. Bit 0 stands for every number that is no kind.
using Kinds = std::uint32_t;

constexpr Kinds Only(DriverVersionAttributes::KindOfDriverDataEnum kind) {
    const bool isKind = kind >= DriverVersionAttributes::E_DRIVER_DATA_UNKNOWN_SOURCE &&
                        kind <= DriverVersionAttributes::E_DRIVER_DATA_PRESET;
    return Kinds{1} << (isKind ? kind : 0);
}

inline constexpr Kinds kSettings = Only(DriverVersionAttributes::E_DRIVER_DATA_SETTINGS);
inline constexpr Kinds kTicket = Only(DriverVersionAttributes::E_DRIVER_DATA_JOTIF);
inline constexpr Kinds kRestrictions = Only(DriverVersionAttributes::E_DRIVER_DATA_CBR);
inline constexpr Kinds kCapabilities = Only(DriverVersionAttributes::E_DRIVER_DATA_QSDF);
inline constexpr Kinds kBytes = Only(DriverVersionAttributes::E_DRIVER_DATA_ATTRIBUTE_BYTES);
inline constexpr Kinds kUserFiles = Only(DriverVersionAttributes::E_DRIVER_DATA_ORVANE_PUBLIC_DOC_SETTINGS_API) |
                                    Only(DriverVersionAttributes::E_DRIVER_DATA_ANNOTATION_DEFINITION) |
                                    Only(DriverVersionAttributes::E_DRIVER_DATA_PRESET);
inline constexpr Kinds kDriverData = kSettings | kBytes;
inline constexpr Kinds kResponses = kRestrictions | kCapabilities;
inline constexpr Kinds kEveryKind = ~Kinds{0};

struct Row {
    constexpr bool BelongsTo(DriverVersionAttributes::KindOfDriverDataEnum kind) const {
        return kind == DriverVersionAttributes::E_DRIVER_DATA_UNKNOWN_SOURCE || (kinds & Only(kind)) != 0;
    }

    tagFeatureEnum feature;
    Content content;
    Kinds kinds;
    tagFeatureEnum parent = FEAT_JOB;
};

inline constexpr Row kRows[] = {
    {FEAT_CREATOR_NAME_ATTRIBUTES, Content::kNamedOption, kEveryKind},
    {FEAT_CREATOR_VERSION_ATTRIBUTES, Content::kText, kEveryKind},
    {FEAT_CREATOR_NAME_PDL, Content::kNamedOption, kEveryKind},
    {FEAT_CREATOR_VERSION_PDL, Content::kText, kEveryKind},
    {FEAT_DATE_TIME_AT_CREATION, Content::kTime, kResponses | kBytes | kUserFiles},
    {FEAT_DEVICE_TIME_ZONE_OFFSET, Content::kInteger, kResponses | kBytes | kUserFiles},

    {FEAT_DRIVER_VERSION_HIGH, Content::kInteger, kDriverData | kUserFiles},
    {FEAT_DRIVER_VERSION_LOW, Content::kInteger, kDriverData | kUserFiles},
    {FEAT_DRIVER_PDL, Content::kOption, kDriverData},
    {FEAT_DRIVER_INBOX, Content::kOption, kDriverData},
    {FEAT_RELEASE_DESCRIPTOR, Content::kText, kDriverData},

    {FEAT_PRINTER_CONTROLLER_FAMILY, Content::kOption, kDriverData},
    {FEAT_PRINTER_COMPANY_NAME, Content::kOption, kDriverData},
    {FEAT_PRINTER_PRODUCT_NAME, Content::kText, kDriverData},
    {FEAT_PRINTER_MODEL_ID, Content::kText, kDriverData},
    {FEAT_PRINTER_PREFERENCES_MODE, Content::kOption, kDriverData},
    {FEAT_DEV_CAPABILITY_PRINTRATEPPM, Content::kInteger, kDriverData},
    {FEAT_SEMTRA_PRINTER_NAME, Content::kText, kSettings | kResponses},
    {FEAT_PRINTER_URI, Content::kOption, kSettings | kResponses},
    {FEAT_PRINTER_MAKE_AND_MODEL, Content::kText, kSettings | kResponses},

    {FEAT_CURRENT_USER_NAME, Content::kText, kDriverData | kUserFiles},
    {FEAT_CURRENT_USER_DOMAIN, Content::kText, kDriverData | kUserFiles},
    {FEAT_JOB_ORIGINATING_USER_NAME, Content::kText, kSettings | kResponses},
    {FEAT_JOB_ORIGINATING_USER_DOMAIN, Content::kText, kSettings | kResponses},
    {FEAT_SENDER_NAME, Content::kText, kResponses},

    {FEAT_HOST_ADDRESS_COL, Content::kCollection, kDriverData | kTicket},
    {FEAT_HOST_ADDRESS_CONTEXT, Content::kCollection, kDriverData | kTicket, FEAT_HOST_ADDRESS_COL},
    {FEAT_HOST_ADDRESS_TYPE, Content::kOption, kDriverData | kTicket, FEAT_HOST_ADDRESS_COL},
    {FEAT_HOST_ADDRESS, Content::kText, kDriverData | kTicket, FEAT_HOST_ADDRESS_COL},

    {FEAT_CONTEXT_COL, Content::kCollection, kRestrictions},
    {FEAT_USER_NAME, Content::kText, kRestrictions, FEAT_CONTEXT_COL},
    {FEAT_USER_DOMAIN, Content::kText, kRestrictions, FEAT_CONTEXT_COL},
    {FEAT_APPLICATIONS, Content::kOptionList, kRestrictions, FEAT_CONTEXT_COL},
    {FEAT_APPLICATIONS_ALL_BUT, Content::kOptionList, kRestrictions, FEAT_CONTEXT_COL},

    {FEAT_OPERATION_ID, Content::kOption, kResponses},
    {FEAT_OPERATION_STATUS_CODE, Content::kOption, kResponses},
    {FEAT_QSDF_MIME_TYPE, Content::kOption, kResponses},
    {FEAT_DOCUMENT_FORMAT, Content::kOption, kCapabilities},
    {FEAT_JOB_PASSWORD, Content::kSecret, kCapabilities},
    {FEAT_JOB_PASSWORD_ENCRYPTION, Content::kOption, kCapabilities},
    {FEAT_SAVE_CONTEXT, Content::kOption, kCapabilities},
    {FEAT_SAVE_LOCATION_MAILBOX_NUMBER, Content::kInteger, kCapabilities},
    {FEAT_WHICH_JOBS_OPATTR, Content::kOption, kCapabilities},
    {FEAT_JOB_LIMIT_OPATTR, Content::kInteger, kCapabilities},
    {FEAT_MY_JOBS_OPATTR, Content::kBoolean, kCapabilities},
    {FEAT_REQUESTED_ATTRIBUTES_OPATTR, Content::kTextList, kCapabilities},
    {FEAT_UNSUPPORTED_REQUESTED_ATTRIBUTES_OPATTR, Content::kTextList, kCapabilities},
};

}  // namespace orvane::DriverVersionFeatures
