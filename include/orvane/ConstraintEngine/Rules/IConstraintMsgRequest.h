#pragma once

#include <cstdint>

#include "orvane/Platform/Export.h"

namespace orvane {

/// The kind of a constraint message. The values belong to the host; the engine uses them as keys only.
enum ConstraintMsgTypeEnum : std::uint32_t {
    /// Its texts go to the button of the context-based restrictions; every other type's to the information button.
    CONSTRAINT_MSG_TYPE_CBR = 0,
};

/// What a constraint asks the user interface to explain when it rules something out. The host implements it; the
/// engine never looks inside a request, it only orders and compares requests through the host's operations.
class ORVANE_API IConstraintMsgRequest {
public:
    using ConstraintMsgTypeEnum = orvane::ConstraintMsgTypeEnum;

    virtual ~IConstraintMsgRequest() = default;

    ConstraintMsgTypeEnum GetConstraintMsgTypeEnum() const noexcept { return m_type; }

    virtual bool IsEqual(const IConstraintMsgRequest& other) const = 0;
    virtual bool IsLessThan(const IConstraintMsgRequest& other) const = 0;
    virtual void Dump() const {}

    bool operator==(const IConstraintMsgRequest& other) const { return IsEqual(other); }
    bool operator<(const IConstraintMsgRequest& other) const { return IsLessThan(other); }

protected:
    IConstraintMsgRequest() = default;
    explicit IConstraintMsgRequest(ConstraintMsgTypeEnum type) noexcept : m_type(type) {}
    IConstraintMsgRequest(const IConstraintMsgRequest&) = default;
    IConstraintMsgRequest& operator=(const IConstraintMsgRequest&) = default;

private:
    ConstraintMsgTypeEnum m_type = CONSTRAINT_MSG_TYPE_CBR;
};

}  // namespace orvane
