/*
 * Holds an attribute id as the value of an option and hands it out as a ValueId or a FeatureId.
 * The typed getters let RequireKind raise an exception for the wrong kind, and only then use the
 * unchecked cast. An id of VAL_UNSPECIFIED makes the option start out unspecified and keeps it
 * from being set to specified.
 */
#include "orvane/Attributes/OptionValue.h"

#include "orvane/Support/Failure.h"

namespace orvane {
namespace {

bool IsValUnspecified(const AttributeId& id) {
    const ValueId* value = id.As<ValueId>();
    return value != nullptr && value->GetValueEnum() == VAL_UNSPECIFIED;
}

template <typename Id>
const Id& RequireKind(const AttributeId& id) {
    const Id* specific = id.As<Id>();
    if (specific == nullptr) {
        Raise<CPExceptionAttributeValueTypeMismatch>(
            "The AttributeId value is of a different type (%s) than expected by this method.",
            id.GetTypeDebugDisplayString());
    }
    return *specific;
}

}  // namespace

// The id must not be null. It is passed on without a move because it is read again for the flag.
OptionValue::OptionValue(OrvSharedPtr<const AttributeId> id) : TypedValue(OptionContents(id), !IsValUnspecified(*id)) {}

void OptionValue::SetValue(std::unique_ptr<AttributeId> id) {
    // The caller may pass the very id that is held. Letting go of it prevents a second owner from
    // deleting it.
    if (id.get() == m_contents.id.get()) {
        static_cast<void>(id.release());
        Store(OptionContents(m_contents.id));
        return;
    }
    Store(OptionContents(std::move(id)));
}

const ValueId& OptionValue::GetValueIdValue() const {
    return RequireKind<ValueId>(GetValue());
}

const FeatureId& OptionValue::GetFeatureIdValue() const {
    return RequireKind<FeatureId>(GetValue());
}

OrvSharedPtr<const ValueId> OptionValue::GetValueIdValueAsSharedPtr() const {
    RequireKind<ValueId>(GetValue());
    return GetValueIdValueAsSharedPtr(kSharedPtrStaticCast);
}

OrvSharedPtr<const FeatureId> OptionValue::GetFeatureIdValueAsSharedPtr() const {
    RequireKind<FeatureId>(GetValue());
    return GetFeatureIdValueAsSharedPtr(kSharedPtrStaticCast);
}

// Still raises an exception if a FeatureId is held, even when the option is unspecified.
ValueId OptionValue::GetValueIdValueIncludeUnspecified() const {
    const ValueId& held = GetValueIdValue();
    return IsSpecified() ? held : ValueId();
}

bool OptionValue::OkToSetToSpecified() const {
    return !IsValUnspecified(GetValue());
}

CXString OptionValue::GetAsSemtraString() const {
    return GetValue().GetAsSemtraString();
}

CXString OptionValue::DescribeContents(bool verbose) const {
    return GetValue().GetDumpDisplayString(verbose);
}

}  // namespace orvane
