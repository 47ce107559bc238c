#pragma once

#include <memory>
#include <utility>

#include "orvane/Attributes/TypedValue.h"
#include "orvane/Identifiers/AttributeId.h"
#include "orvane/Identifiers/FeatureId.h"
#include "orvane/Identifiers/ValueId.h"
#include "orvane/Platform/Export.h"
#include "orvane/Support/OrvSharedPtr.h"
#include "orvane/Support/Pooled.h"

namespace orvane {

/// The contents of an `OptionValue`: an identifier, never null. A copy gets an identifier object of its own.
struct OptionContents {
    OptionContents() : id(MakeShared<ValueId>()) {}
    explicit OptionContents(OrvSharedPtr<const AttributeId> chosen) noexcept : id(std::move(chosen)) {}
    OptionContents(const OptionContents& other) : id(other.id->CloneShared()) {}
    OptionContents(OptionContents&&) noexcept = default;
    OptionContents& operator=(OptionContents other) noexcept {
        id.swap(other.id);
        return *this;
    }

    bool operator==(const OptionContents& other) const { return id->IsEqual(*other.id); }
    bool operator<(const OptionContents& other) const { return id->LessThan(*other.id); }

    OrvSharedPtr<const AttributeId> id;
};

/// The chosen option of a setting: a `ValueId`, or a `FeatureId` in a list of features.
///
/// It cannot be specified while it holds `VAL_UNSPECIFIED`; given any other identifier it becomes specified.
class ORVANE_API OptionValue final : public TypedValue<OptionValue, OptionContents, AVTE_OPTION>,
                                     public Pooled<OptionValue> {
public:
    /// Holds `VAL_UNSPECIFIED`.
    OptionValue() = default;
    explicit OptionValue(const AttributeId& id) : OptionValue(id.CloneShared()) {}
    /// Takes over an owning pointer, or shares the identifier of a shared one. Neither may be null.
    explicit OptionValue(OrvSharedPtr<const AttributeId> id);

    const AttributeId& GetValue() const noexcept { return *m_contents.id; }
    OrvSharedPtr<const AttributeId> GetValueAsSharedPtr() const noexcept { return m_contents.id; }
    void SetValue(std::unique_ptr<AttributeId> id);

    /// These raise `CPExceptionAttributeValueTypeMismatch` when the identifier is of another kind.
    const ValueId& GetValueIdValue() const;
    const FeatureId& GetFeatureIdValue() const;
    OrvSharedPtr<const ValueId> GetValueIdValueAsSharedPtr() const;
    OrvSharedPtr<const FeatureId> GetFeatureIdValueAsSharedPtr() const;
    /// `VAL_UNSPECIFIED` while the option is not specified, whatever value it holds.
    ValueId GetValueIdValueIncludeUnspecified() const;

    /// These test nothing: the caller knows the kind.
    const ValueId& GetValueIdValueStaticCast() const noexcept { return static_cast<const ValueId&>(GetValue()); }
    const FeatureId& GetFeatureIdValueStaticCast() const noexcept { return static_cast<const FeatureId&>(GetValue()); }
    OrvSharedPtr<const ValueId> GetValueIdValueAsSharedPtr(SharedPtrStaticCastEnum cast) const noexcept {
        return {m_contents.id, cast};
    }
    OrvSharedPtr<const FeatureId> GetFeatureIdValueAsSharedPtr(SharedPtrStaticCastEnum cast) const noexcept {
        return {m_contents.id, cast};
    }

    bool OkToSetToSpecified() const override;
    CXString GetAsSemtraString() const override;

private:
    CXString DescribeContents(bool verbose) const override;
};

}  // namespace orvane
