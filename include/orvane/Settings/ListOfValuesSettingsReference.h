#pragma once

#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include "orvane/Attributes/ListOfValues.h"
#include "orvane/Attributes/ListValueIterator.h"
#include "orvane/Identifiers/ValueId.h"
#include "orvane/Platform/CXString.h"
#include "orvane/Platform/Export.h"
#include "orvane/Support/OrvSharedPtr.h"

namespace orvane {

/// A position in a list of options, for the reference that handed it out.
class ListOfValuesSettingsReferenceIterator {
public:
    virtual ~ListOfValuesSettingsReferenceIterator() = default;

protected:
    ListOfValuesSettingsReferenceIterator() = default;

private:
    friend class ListOfValuesSettingsReference;

    ListOfValuesIterator m_position;
};

/// A view of a list of options. Making or copying one allocates nothing, and without a list it shows an empty one.
///
/// Reading the values of a list of features raises `CPExceptionAttributeValueTypeMismatch`.
class ORVANE_API ListOfValuesSettingsReference {
public:
    using Iterator = ListOfValuesSettingsReferenceIterator;

    ListOfValuesSettingsReference() noexcept = default;
    /// Usable for as long as the list, which may be null, stays in its settings.
    ListOfValuesSettingsReference(const ListOfValues* list, bool containerUnspecified) noexcept
        : ListOfValuesSettingsReference(OrvSharedPtr<const ListOfValues>::NonOwning(list), containerUnspecified) {}
    /// Keeps the list alive.
    ListOfValuesSettingsReference(OrvSharedPtr<const ListOfValues> list, bool containerUnspecified) noexcept
        : m_list(std::move(list)), m_containerUnspecified(containerUnspecified) {}

    const ListOfValues& GetListOfValuesRef() const;
    /// True when a list around this one was not specified as the reference was made.
    bool IsContainerUnspecified() const noexcept { return m_containerUnspecified; }

    std::uint64_t GetSize() const noexcept { return m_list ? m_list->GetSize() : 0; }
    bool IsValueIdInList(const ValueId& value) const;

    /// Replaces the vector's contents.
    void GetVectorOfValues(std::vector<ValueId>& values) const;
    OrvSharedPtr<std::vector<ValueId>> GetSharedVectorOfValues() const;
    /// The options' keywords with ", " between them.
    CXString GetSemtraDisplayStringForValueList() const;

    std::unique_ptr<Iterator> GetIterator() const { return std::unique_ptr<Iterator>(new Iterator); }
    bool IsValid(const Iterator& iterator) const { return GetListOfValuesRef().IsValid(iterator.m_position); }
    void Increment(Iterator& iterator) const { GetListOfValuesRef().Increment(iterator.m_position); }
    /// Raises `CPExceptionIndexOutOfBounds` past the end.
    const ValueId& GetValue(const Iterator& iterator) const;

    void Dump() const {}

private:
    OrvSharedPtr<const ListOfValues> m_list;
    bool m_containerUnspecified = false;
};

}  // namespace orvane
