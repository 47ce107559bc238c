#pragma once

#include "orvane/Capabilities/DataSource.h"

namespace orvane::example {

/// Describes an office printer with a duplex unit and a finisher, which prints single pages on other media, holds a
/// job until a given time and charges it to an account by passcode: which features it offers, which values they take,
/// what a new job starts with, and the rules that keep a job printable.
class OfficePrinterDataSource final : public DataSource {
public:
    OfficePrinterDataSource() noexcept : DataSource(kPriority) {}

    CXString GetDataSourceDebugDisplay() const override { return L"OfficePrinterDataSource"; }

    /// Writes the capabilities and the standard defaults, and hands the rules to the engine.
    void IntegrateSourceData(SourceDataIntegratorInterfaces& integrator) override;

private:
    /// After the sources of the library.
    static constexpr std::uint32_t kPriority = 500;
};

}  // namespace orvane::example
