#include "orvane/ConstraintEngine/Xml/XmlConstraintServices.h"

#include "orvane/ConstraintEngine/Xml/XmlConstraintParser.h"
#include "orvane/Platform/CPException.h"
#include "orvane/Support/Failure.h"

namespace orvane {

bool XmlConstraintServices::ImportXmlConstraints(const CPString& text) {
    if (text.isEmpty()) {
        return false;
    }
    try {
        XmlConstraintParser parser(m_integrator, m_rangeHandler, m_typeHandler);
        parser.SetThrowOnUnknownContext(XmlConstraintParser::ReadThrowOnUnknownContext());
        return parser.ParseAndAddConstraints(text);
    } catch (const CPExceptionXMLConstraintVersionMismatch&) {
        throw;
    } catch (...) {
        ReportCaughtFailure({FailureCategory::kXmlConstraints, "Unknown error parsing template file."});
    }
    return false;
}

}  // namespace orvane
