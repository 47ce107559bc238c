/// A capabilities manager of its own beside the example host, whose capabilities a test writes straight into the
/// store. The host's own manager stays as the host described it.

#pragma once

#include <cstdint>
#include <vector>

#include <gtest/gtest.h>

#include "Testing/HostFixture.h"
#include "orvane/Capabilities/CapabilitiesManager.h"
#include "orvane/Notifications/EventObserverManager.h"
#include "orvane/Notifications/FeatureChangeObserverManager.h"

namespace orvane {

class CapabilitiesFixture : public HostFixture {
protected:
    CapabilitiesManager& Capabilities() { return m_capabilities; }
    DataModelServicesBase& Services() { return Host(); }
    /// The capabilities as they are stored.
    Settings& Stored() { return m_capabilities.GetCapabilitiesSettingsRef(); }

    void Support(const SettingIdentifier& collection, const std::vector<FeatureId>& features) {
        Stored().SetListOfFeatureValues(SettingIdentifier(collection, CAPTYPE_SUPPORTED_FEATURES), features);
    }
    void Require(const SettingIdentifier& collection, const std::vector<FeatureId>& features) {
        Stored().SetListOfFeatureValues(SettingIdentifier(collection, FEAT_JOB, CAPTYPE_REQUIRED_FEATURES), features);
    }
    void AllowUserValues(const SettingIdentifier& collection, const std::vector<FeatureId>& features) {
        Stored().SetListOfFeatureValues(SettingIdentifier(collection, FEAT_JOB, CAPTYPE_USER_DEFINABLE), features);
    }
    void SetRange(const SettingIdentifier& setting, std::int32_t minimum, std::int32_t maximum) {
        Stored().SetRangeValues(SettingIdentifier(setting, CAPTYPE_INT_RANGE), minimum, maximum);
    }

    /// Empties a list of features behind the manager's back, as no writer of the store would.
    void SilentlyEmpty(const SettingIdentifier& list) {
        bool containerUnspecified = false;
        ListOfValues* values =
            Settings::GetListOfValuesParentPtr(Stored().GetAttributes(), list, AVTE_OPTION, containerUnspecified);
        ASSERT_NE(values, nullptr);
        while (values->GetSize() > 0) {
            values->DeleteAttributeByIndex(0);
        }
        Stored().GetFeatureListCache().Invalidate(list);
    }

    FeatureChangeObserverManager m_changes{L"Capabilities"};
    EventObserverManager m_events{L"Events"};

private:
    CapabilitiesManager m_capabilities{Host(), DM_MODE_DOC_AND_DEVICE, false, m_changes, m_events};
};

}  // namespace orvane
