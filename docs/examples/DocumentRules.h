// The guides' data source of rules in a constraint document.

#pragma once

#include <cstdint>
#include <string>
#include <utility>

#include "orvane/Capabilities/DataSource.h"
#include "orvane/Capabilities/SourceDataIntegratorInterfaces.h"
#include "orvane/Platform/CPString.h"

namespace orvane {

/// Rules read from a text, as a source that reads its file would hand them over.
class DocumentRules final : public DataSource {
public:
    explicit DocumentRules(std::string text) : DataSource(kPriority), m_text(std::move(text)) {}

    CXString GetDataSourceDebugDisplay() const override { return L"DocumentRules"; }

    void IntegrateSourceData(SourceDataIntegratorInterfaces& integrator) override {
        integrator.ImportXmlConstraints(CPString(m_text));
    }

private:
    /// After the printer's own source, which describes the features that the rules name.
    static constexpr std::uint32_t kPriority = 600;
    std::string m_text;
};

}  // namespace orvane
