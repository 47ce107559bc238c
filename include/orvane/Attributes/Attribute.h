#pragma once

#include <memory>

#include "orvane/Attributes/AttributeValue.h"
#include "orvane/Attributes/Transactor.h"
#include "orvane/Identifiers/AttributeId.h"
#include "orvane/Platform/Export.h"
#include "orvane/Support/OrvSharedPtr.h"
#include "orvane/Support/Pooled.h"

namespace orvane {

/// One node of a settings tree: an identifier, never null, and the value stored under it, which may be missing.
///
/// A new attribute is not yet the owner of its value. It adopts the value when it joins a list, or gets a parent or
/// another value, and from then on it is the parent of the attributes in a list value. A copy shares nothing with its
/// source.
class ORVANE_API Attribute final : public Transactor, public Pooled<Attribute> {
public:
    Attribute(std::unique_ptr<AttributeId> id, std::unique_ptr<AttributeValue> value);
    Attribute(const AttributeId& id, std::unique_ptr<AttributeValue> value) : Attribute(id.Clone(), std::move(value)) {}
    Attribute(const AttributeId& id, const AttributeValue& value) : Attribute(id, value.Clone()) {}
    Attribute(const Attribute& other);
    /// Takes copies of the other's identifier and value, as one change.
    Attribute& operator=(const Attribute& other);
    ~Attribute() override;

    const AttributeId& GetAttributeId() const noexcept { return *m_id; }
    const AttributeId* GetAttributeIdPtr() const override { return m_id.get(); }
    /// A collection goes on finding its member under the identifier with which it was added.
    void SetAttributeId(std::unique_ptr<AttributeId> id);

    /// Null when there is none.
    const AttributeValue* GetValue() const noexcept { return m_value.get(); }
    AttributeValue* GetValue() noexcept { return m_value.get(); }
    bool HasSpecifiedValue() const noexcept { return m_value != nullptr && m_value->IsSpecified(); }
    void SetValue(std::unique_ptr<AttributeValue> value);

    bool ProcessParentTransactorChange(Transactor* parent) override;
    void ProcessParentTransactorChangeOnNewTransaction(Transactor* parent) override;

    /// Keeps the present identifier and value as the newest backup, for a log that lists this attribute once more.
    /// The backup of a list shares the list's attributes, so that their own backups stay of use.
    void PushBackup();
    /// The state that `RestoreNewestBackup` would bring back, or null.
    const Attribute* GetNewestBackup() const noexcept;
    /// Goes back to the newest backup, if there is one, and takes it off the chain. The log must not be recording.
    void RestoreNewestBackup();
    /// Takes the newest backup, which must exist, off the chain without going back to it.
    using Transactor::DropNewestBackup;

private:
    friend class ListValue;

    std::unique_ptr<AttributeValue> CloneValue() const;
    void AdoptValue();

    std::unique_ptr<AttributeId> m_id;
    std::unique_ptr<AttributeValue> m_value;
    /// Of the lists that share this attribute, the one that gives it its parent.
    const ListValue* m_home = nullptr;
};

}  // namespace orvane
