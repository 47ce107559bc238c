#include "orvane/Identifiers/Secrets.h"

namespace orvane {

bool IsSecretFeature(tagFeatureEnum feature) noexcept {
    switch (feature) {
        case FEAT_ACCT_BILLING_ID_PASSCODE:
        case FEAT_ACCT_USER_ID_PASSCODE:
        case FEAT_DEV_ACCT_BILLING_ID_PASSCODE:
        case FEAT_DEV_ACCT_USER_ID_PASSCODE:
        case FEAT_DEV_SNMP_READ_COMMUNITY_NAME:
        case FEAT_DEV_SNMP_WRITE_COMMUNITY_NAME:
        case FEAT_ENCRYPTION_PASSWORD:
        case FEAT_FAX_CREDIT_CARD:
        case FEAT_JOB_ORIGINATING_USER_PASSWORD:
        case FEAT_JOB_PASSWORD:
        case FEAT_JOB_PASSWORD_BACKUP:
        case FEAT_JOB_PASSWORD_OVERRIDE:
        case FEAT_LANFAX_CHARGE_NUMBER:
        case FEAT_LANFAX_LDAP_SERVER_PASSWORD:
        case FEAT_MS_PIN_PRINTING_STRING:
        case FEAT_PRIV_PRINT_WITH_PASSCODE:
        case FEAT_SAVE_PASSWORD: return true;
        default: return false;
    }
}

}  // namespace orvane
