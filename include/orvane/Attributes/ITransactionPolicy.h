#pragma once

#include "orvane/Platform/Export.h"

namespace orvane {

class SettingIdentifier;

/// Decides which settings take part in undo.
class ORVANE_API ITransactionPolicy {
public:
    virtual bool IsTransactable(const SettingIdentifier& setting) const = 0;

protected:
    ~ITransactionPolicy() = default;
};

}  // namespace orvane
