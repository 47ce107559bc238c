#pragma once

#include "orvane/Platform/CPString.h"
#include "orvane/Platform/Export.h"

namespace orvane {

class IConstraintsIntegratorMkII;
class MediaSizeRangeConditionHandler;
class MediaSizeTypeConditionHandler;

/// Reads XML constraint documents into the engine: every relationship becomes one definition or one removal
/// definition.
///
/// A constraint document is outside input. A malformed document is reported, a document of another version raises
/// `CPExceptionXMLConstraintVersionMismatch`, and a bad relationship is reported and skipped, or stays inert: it never
/// crashes the import or any later run, and the good relationships still count. A value keyword that a feature other
/// than an option feature does not know ends the import as a malformed document does; what was added before it stays.
/// The facade creates the services once and keeps them.
class ORVANE_API XmlConstraintServices {
public:
    XmlConstraintServices(IConstraintsIntegratorMkII& integrator, MediaSizeRangeConditionHandler& rangeHandler,
                          MediaSizeTypeConditionHandler& typeHandler) noexcept
        : m_integrator(integrator), m_rangeHandler(rangeHandler), m_typeHandler(typeHandler) {}

    /// True when at least one definition, not a removal, was added. An empty text does nothing.
    bool ImportXmlConstraints(const CPString& text);

private:
    IConstraintsIntegratorMkII& m_integrator;
    MediaSizeRangeConditionHandler& m_rangeHandler;
    MediaSizeTypeConditionHandler& m_typeHandler;
};

}  // namespace orvane
