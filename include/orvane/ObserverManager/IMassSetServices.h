#pragma once

#include "orvane/Platform/Export.h"

namespace orvane {

/// The part of the facade that holds back delivery while many settings change.
class ORVANE_API IMassSetServices {
public:
    virtual ~IMassSetServices() = default;

    /// Mass sets nest.
    virtual void BeginMassSet() = 0;
    /// The end of the outermost one delivers. It has ended even when an observer's exception comes out.
    virtual void EndMassSet() = 0;
};

}  // namespace orvane
