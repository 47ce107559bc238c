/// A data model started up as a driver starts it: the example host of an office printer, with its capabilities, its
/// standard defaults and the current settings that follow from them.
///
///     TEST_F(HostFixture, ...) {
///         Host().GetIntegerFeature(FEAT_COPIES).SetValue(3);
///         Host().NotifyObservers();
///         EXPECT_TRUE(Current().IsSpecified(FEAT_COPIES));
///     }

#pragma once

#include <memory>

#include <gtest/gtest.h>

#include "OfficePrinterHost.h"

namespace orvane {

class HostFixture : public testing::Test {
protected:
    example::OfficePrinterHost& Host() { return *m_host; }
    CapabilitiesManager& Capabilities() { return m_host->GetCapabilitiesManager(); }
    Settings& Current() { return m_host->GetCurrentSettings(); }
    DefaultSettings& Defaults() { return m_host->GetDefaultSettings(); }

private:
    std::unique_ptr<example::OfficePrinterHost> m_host = std::make_unique<example::OfficePrinterHost>();
};

}  // namespace orvane
