#pragma once

#include <vector>

#include "orvane/ConstraintEngine/Rules/IConstraintMsgRequest.h"
#include "orvane/Platform/CXString.h"
#include "orvane/Platform/Export.h"
#include "orvane/Support/OrvSharedPtr.h"

namespace orvane {

/// Turns the message requests of one type, collected for one feature, into the text the user interface shows.
///
/// The host registers one generator per type with the engine; the first registration of a type stays.
class ORVANE_API IConstraintMsgGenerator {
public:
    using ConstraintMsgTypeEnum = orvane::ConstraintMsgTypeEnum;
    using Requests = std::vector<OrvSharedPtr<IConstraintMsgRequest>>;

    virtual ~IConstraintMsgGenerator() = default;

    ConstraintMsgTypeEnum GetConstraintMsgTypeEnum() const noexcept { return m_type; }

    /// The requests come in the order of the feature's constraint records, which is by constraint number.
    virtual void GenerateMsg(CXString& text, const Requests& requests) const = 0;
    virtual bool IsEqual(const IConstraintMsgGenerator& other) const = 0;
    virtual bool IsLessThan(const IConstraintMsgGenerator& other) const = 0;
    virtual void Dump() const {}

    bool operator==(const IConstraintMsgGenerator& other) const { return IsEqual(other); }
    bool operator<(const IConstraintMsgGenerator& other) const { return IsLessThan(other); }

protected:
    explicit IConstraintMsgGenerator(ConstraintMsgTypeEnum type) noexcept : m_type(type) {}
    IConstraintMsgGenerator& operator=(const IConstraintMsgGenerator&) = default;

private:
    IConstraintMsgGenerator(const IConstraintMsgGenerator&) = default;

    ConstraintMsgTypeEnum m_type;
};

}  // namespace orvane
