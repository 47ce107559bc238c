#pragma once

#include <memory>

#include "orvane/Attributes/Transactor.h"
#include "orvane/Identifiers/AttributeValueEnum.h"
#include "orvane/Identifiers/FeatureEnum.h"
#include "orvane/Platform/CXString.h"
#include "orvane/Platform/Export.h"
#include "orvane/Support/OrvSharedPtr.h"

namespace orvane {

class ListValue;

/// The value of a setting: its syntax, its contents, and whether somebody specified it or it is only a placeholder.
///
/// A value is born without an owner, and a copy never inherits one. Once an attribute has adopted it, every change is
/// bracketed on that attribute, so that a transaction can keep the state before.
class ORVANE_API AttributeValue {
public:
    using AttributeValueEnum = orvane::AttributeValueEnum;
    using enum orvane::AttributeValueEnum;

    virtual ~AttributeValue();

    AttributeValueEnum GetAttributeValueType() const noexcept { return m_syntax; }

    /// This value as the given concrete class, or null when it has another syntax.
    template <typename Value>
    const Value* As() const noexcept {
        return m_syntax == Value::kSyntax ? static_cast<const Value*>(this) : nullptr;
    }
    template <typename Value>
    Value* As() noexcept {
        return m_syntax == Value::kSyntax ? static_cast<Value*>(this) : nullptr;
    }

    bool IsList() const noexcept { return m_syntax == AVTE_LISTOFVALUES || m_syntax == AVTE_LISTOFATTRIBUTES; }
    /// Raises `CPExceptionAttributeValueTypeMismatch` for a value that is not a list.
    const ListValue& GetListValue() const;
    ListValue& GetListValue();

    bool IsSpecified() const noexcept { return m_isSpecified; }
    /// True is ignored while `OkToSetToSpecified` is false.
    void SetIsSpecified(bool isSpecified);
    virtual bool OkToSetToSpecified() const { return true; }

    /// The owner, or null.
    Transactor* GetTransactor() const noexcept { return m_transactor; }
    virtual void ProcessTransactorChange(Transactor* owner) { m_transactor = owner; }

    virtual std::unique_ptr<AttributeValue> Clone() const = 0;
    /// As `Clone`, except that a list shares its attributes with the copy. They stay below their present parent.
    virtual std::unique_ptr<AttributeValue> ShallowClone() const { return Clone(); }
    /// Takes over the other's contents and specified flag. False, with nothing changed, for another syntax.
    virtual bool Assign(const AttributeValue& other) = 0;

    /// The same syntax, specified flag and contents.
    virtual bool IsEqual(const AttributeValue& other) const = 0;
    /// Orders by syntax and then by contents. Values that tie need not be equal.
    virtual bool LessThan(const AttributeValue& other) const = 0;

    /// The text that stands for the value in an XML document.
    virtual CXString GetAsSemtraString() const = 0;

    /// Shows a mask in place of the contents when the owner tells that the value belongs to a secret feature.
    CXString GetDumpDisplayString(bool verbose) const;
    /// For a caller that knows the feature, since a value without an owner does not.
    CXString GetDumpDisplayString(bool verbose, tagFeatureEnum feature) const;
    virtual void Dump(bool /*verbose*/) const {}

    static CXString GetDebugDisplayString(AttributeValueEnum syntax, bool shortForm);
    CXString GetTypeDebugDisplayString(bool shortForm) const { return GetDebugDisplayString(m_syntax, shortForm); }

protected:
    AttributeValue(AttributeValueEnum syntax, bool isSpecified) noexcept
        : m_syntax(syntax), m_isSpecified(isSpecified) {}
    AttributeValue(const AttributeValue& other) noexcept : AttributeValue(other.m_syntax, other.m_isSpecified) {}
    /// Copies the specified flag alone, and does not tell the owner.
    AttributeValue& operator=(const AttributeValue& other) noexcept {
        m_isSpecified = other.m_isSpecified;
        return *this;
    }

    /// What follows the syntax and the specified flag in the dump text.
    virtual CXString DescribeContents(bool verbose) const = 0;

private:
    Transactor* m_transactor = nullptr;
    AttributeValueEnum m_syntax;
    bool m_isSpecified;
};

/// An order in which to sort values. Derive from it for another than `LessThan`.
class ORVANE_API AttributeValueLessComparison {
public:
    virtual ~AttributeValueLessComparison();
    virtual bool operator()(const AttributeValue& a, const AttributeValue& b) const;
};

/// Orders the shared values of a set or a map by `LessThan`.
struct AttributeValueCompare {
    bool operator()(const OrvSharedPtr<AttributeValue>& a, const OrvSharedPtr<AttributeValue>& b) const {
        return a->LessThan(*b);
    }
};

}  // namespace orvane
