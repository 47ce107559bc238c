// A setting path written as text, as hosts and configuration files name settings. What it names is looked up in the
// current settings, the capabilities and the dictionaries, and its display texts are made.

#include "FuzzSupport.h"
#include "orvane/Identifiers/AttributeStringConverter.h"
#include "orvane/Identifiers/CapabilityId.h"
#include "orvane/Identifiers/FeatureId.h"
#include "orvane/Platform/CPException.h"

namespace orvane::fuzz {
namespace {

/// Only read from, so one serves every input.
example::OfficePrinterHost& Host() {
    static example::OfficePrinterHost host;
    return host;
}

void LookUp(const SettingIdentifier& path) {
    Settings& current = Host().GetCurrentSettings();
    static_cast<void>(current.IsSpecified(path));
    Settings::SettingStateEnum state{};
    static_cast<void>(current.GetValue(path, state));
    static_cast<void>(current.GetNumberOfChildren(path));
    static_cast<void>(current.GetSettingIdWithContextChildren(path));
    try {
        static_cast<void>(Host().GetFeatureDefaultAttributeValue(path, UFA_NEVER_CHECK));
    } catch (const CPExceptionFeatureIsOfADifferentType&) {
        // A path whose contexts hold a setting that is no collection may fall back to that setting's own default,
        // which the handle of a collection refuses.
    }
    static_cast<void>(path.GetDumpDisplayString());
    static_cast<void>(path.GetDumpDisplayString(false, true));
}

}  // namespace
}  // namespace orvane::fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace orvane;
    using namespace orvane::fuzz;
    const CXString text(AsText(data, size));
    static_cast<void>(AttributeStringConverter::IsHelperAttribute(text));
    static_cast<void>(AttributeStringConverter::ExpandAliases(text));
    static_cast<void>(FeatureId::GetFeatureEnumFromSymbolString(text));
    static_cast<void>(CapabilityId::GetCapabilityTypeFromString(text));
    SettingIdentifier path;
    if (AttributeStringConverter::CreateFeatureIdWithContextFromAttributeString(text, path)) {
        LookUp(path);
    } else {
        Require(path == SettingIdentifier(), "a path that cannot be read is the job's");
    }
    return 0;
}
