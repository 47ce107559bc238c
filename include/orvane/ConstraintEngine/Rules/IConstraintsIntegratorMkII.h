#pragma once

#include "orvane/Platform/CPString.h"
#include "orvane/Platform/Export.h"
#include "orvane/Support/OrvSharedPtr.h"

namespace orvane {

class ConstraintMkIIDefinition;
class IConstraintMsgGenerator;

/// How data sources and the XML constraint import hand their rules to the engine.
///
/// Everything arrives before the engine is initialised. Afterwards new definitions are ignored, and removal
/// definitions have no effect. Empty pointers are ignored without a report.
class ORVANE_API IConstraintsIntegratorMkII {
public:
    virtual ~IConstraintsIntegratorMkII() = default;

    /// The same object added twice is held once; two equal definitions are both held.
    virtual void AddConstraintDefinition(const OrvSharedPtr<ConstraintMkIIDefinition>& definition) = 0;
    /// At initialisation, removes the first equal definition that did not come from an XML document.
    virtual void AddConstraintRemovalDefinition(const OrvSharedPtr<ConstraintMkIIDefinition>& definition) = 0;
    /// One generator per message type; the first stays.
    virtual void RegisterConstraintMsgGenerator(const OrvSharedPtr<IConstraintMsgGenerator>& generator) = 0;
    /// Setting paths whose features win when constraints compete, earliest first; replaces the built-in list.
    virtual void AddTrackedFeatures(const CPString& xml) = 0;

protected:
    IConstraintsIntegratorMkII() = default;
};

}  // namespace orvane
