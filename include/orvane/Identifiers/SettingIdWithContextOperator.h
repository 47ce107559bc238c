#pragma once

#include "orvane/Identifiers/SettingIdentifier.h"
#include "orvane/Platform/Export.h"
#include "orvane/Support/OrvUniquePtr.h"

namespace orvane {

/// A visitor of the paths in a `SetOfSettingIds`. Each kind of walk calls one of the three operators; a visitor
/// overrides the one it is meant for, and the others leave the set alone.
class ORVANE_API SettingIdWithContextOperator {
public:
    virtual ~SettingIdWithContextOperator() = default;

    /// Answering true with a replacement asks for that path in place of the visited one.
    virtual bool operator()(const SettingIdentifier& /*path*/, OrvUniquePtr<SettingIdentifier>& /*replacement*/) const {
        return false;
    }

    /// Setting the flag asks for the visited path to be removed.
    virtual void operator()(const SettingIdentifier& /*path*/, bool& remove) const { remove = false; }

    /// A plain visit.
    virtual void operator()(const SettingIdentifier& /*path*/) const {}
};

}  // namespace orvane
