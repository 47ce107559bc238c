#pragma once

#include "orvane/Capabilities/DataSource.h"

namespace orvane::example {

/// Describes an office printer with a duplex unit and a finisher, which prints single pages on other media: which
/// features it offers, which values they take, and what a new job starts with.
class OfficePrinterDataSource final : public DataSource {
public:
    OfficePrinterDataSource() noexcept : DataSource(kPriority) {}

    CXString GetDataSourceDebugDisplay() const override { return L"OfficePrinterDataSource"; }

    /// Writes the capabilities and the standard defaults.
    void IntegrateSourceData(SourceDataIntegratorInterfaces& integrator) override;

private:
    /// After the sources of the library.
    static constexpr std::uint32_t kPriority = 500;
};

}  // namespace orvane::example
