#include "orvane/Attributes/Attribute.h"

#include <utility>

#include "orvane/Attributes/ListOfValues.h"

namespace orvane {

Attribute::Attribute(std::unique_ptr<AttributeId> id, std::unique_ptr<AttributeValue> value)
    : m_id(std::move(id)), m_value(std::move(value)) {
    if (m_value != nullptr && m_value->GetTransactor() != nullptr) {
        m_value->ProcessTransactorChange(nullptr);
    }
}

Attribute::Attribute(const Attribute& other)
    : Transactor(other), m_id(other.m_id->Clone()), m_value(other.CloneValue()) {}

Attribute& Attribute::operator=(const Attribute& other) {
    if (this == &other) {
        return *this;
    }
    // Copied first: the other attribute may be part of the value that it replaces.
    std::unique_ptr<AttributeValue> value = other.CloneValue();
    const ChangeBracket change(this);
    Transactor::operator=(other);
    SetAttributeId(other.m_id->Clone());
    SetValue(std::move(value));
    return *this;
}

Attribute::~Attribute() = default;

void Attribute::SetAttributeId(std::unique_ptr<AttributeId> id) {
    const ChangeBracket change(this);
    m_id = std::move(id);
    AttributeIdChanged();
}

void Attribute::SetValue(std::unique_ptr<AttributeValue> value) {
    const ChangeBracket change(this);
    if (value == m_value) {
        static_cast<void>(m_value.release());
    }
    // The old value goes last, so that attributes which it shares with the new one never lose their parent.
    const std::unique_ptr<AttributeValue> old = std::exchange(m_value, std::move(value));
    AdoptValue();
}

bool Attribute::ProcessParentTransactorChange(Transactor* parent) {
    const bool changed = Transactor::ProcessParentTransactorChange(parent);
    if (changed) {
        AdoptValue();
    }
    return changed;
}

void Attribute::ProcessParentTransactorChangeOnNewTransaction(Transactor* parent) {
    Transactor::ProcessParentTransactorChangeOnNewTransaction(parent);
    AdoptValue();
}

void Attribute::PushBackup() {
    LinkNewestBackup(MakeShared<Attribute>(*m_id, m_value != nullptr ? m_value->ShallowClone() : nullptr));
}

const Attribute* Attribute::GetNewestBackup() const noexcept {
    return dynamic_cast<const Attribute*>(GetBackupCopy().get());
}

void Attribute::RestoreNewestBackup() {
    const Attribute* backup = GetNewestBackup();
    if (backup == nullptr) {
        return;
    }
    if (!m_id->IsEqual(*backup->m_id)) {
        SetAttributeId(backup->m_id->Clone());
    }
    SetValue(backup->m_value != nullptr ? backup->m_value->ShallowClone() : nullptr);
    DropNewestBackup();

    // The items are shared with the backup, so they still carry the numbers they were given after it was taken.
    if (ListOfValues* list = m_value != nullptr ? m_value->As<ListOfValues>() : nullptr) {
        list->Renumber(0, 0, list->GetSize(), nullptr);
    }
}

std::unique_ptr<AttributeValue> Attribute::CloneValue() const {
    return m_value != nullptr ? m_value->Clone() : nullptr;
}

void Attribute::AdoptValue() {
    if (m_value != nullptr) {
        m_value->ProcessTransactorChange(this);
    }
}

}  // namespace orvane
