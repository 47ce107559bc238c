#pragma once

#include <memory>
#include <utility>

#include "orvane/Attributes/AttributeValue.h"

namespace orvane {

/// What all values but the lists have in common: they hold one `Contents`, which is copied, compared and ordered by
/// its own operators. `Self` is the class that derives from this one.
template <typename Self, typename Contents, AttributeValueEnum Syntax>
class TypedValue : public AttributeValue {
public:
    static constexpr AttributeValueEnum kSyntax = Syntax;

    std::unique_ptr<AttributeValue> Clone() const final {
        return std::make_unique<Self>(static_cast<const Self&>(*this));
    }

    bool Assign(const AttributeValue& other) final {
        const TypedValue* peer = other.As<TypedValue>();
        if (peer != nullptr) {
            *this = *peer;
        }
        return peer != nullptr;
    }

    bool IsEqual(const AttributeValue& other) const final {
        const TypedValue* peer = other.As<TypedValue>();
        return peer != nullptr && IsSpecified() == peer->IsSpecified() && m_contents == peer->m_contents;
    }

    bool LessThan(const AttributeValue& other) const final {
        const TypedValue* peer = other.As<TypedValue>();
        return peer != nullptr ? m_contents < peer->m_contents : kSyntax < other.GetAttributeValueType();
    }

    friend bool operator==(const Self& a, const Self& b) { return a.IsEqual(b); }
    friend bool operator<(const Self& a, const Self& b) { return a.LessThan(b); }

protected:
    TypedValue() : AttributeValue(kSyntax, false), m_contents() {}
    TypedValue(Contents contents, bool isSpecified)
        : AttributeValue(kSyntax, isSpecified), m_contents(std::move(contents)) {}
    TypedValue(const TypedValue&) = default;

    TypedValue& operator=(const TypedValue& other) {
        if (this != &other) {
            const ChangeBracket change(GetTransactor());
            m_contents = other.m_contents;
            AttributeValue::operator=(other);
        }
        return *this;
    }

    /// One change, after which the value is specified if its new contents allow that.
    void Store(Contents contents) {
        const ChangeBracket change(GetTransactor());
        m_contents = std::move(contents);
        SetIsSpecified(OkToSetToSpecified());
    }

    Contents m_contents;
};

}  // namespace orvane
