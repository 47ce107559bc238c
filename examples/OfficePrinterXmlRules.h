#pragma once

#include <cstdint>
#include <string>

#include "orvane/Capabilities/DataSource.h"

namespace orvane::example {

/// Hands the office printer's rules from `OfficePrinterRules.xml` to the data model, as a driver that keeps its rules
/// in a file does. Give it to the host as a further source:
///
///     example::OfficePrinterXmlRules rules;
///     example::OfficePrinterHost host({&rules});
///
/// The rules arrive while the sources describe the printer, before the host starts the rule engine; rules handed
/// over later would be ignored.
class OfficePrinterXmlRules final : public DataSource {
public:
    /// The file next to this source, or another one.
    explicit OfficePrinterXmlRules(std::string path = DefaultPath());

    CXString GetDataSourceDebugDisplay() const override { return L"OfficePrinterXmlRules"; }

    /// Reads the file and imports it. A missing file is a failure of the host; a bad rule in it is reported by the
    /// data model and passed over.
    void IntegrateSourceData(SourceDataIntegratorInterfaces& integrator) override;

    static std::string DefaultPath();

private:
    /// After the printer's own source, which describes the features the rules name.
    static constexpr std::uint32_t kPriority = 600;

    std::string m_path;
};

}  // namespace orvane::example
