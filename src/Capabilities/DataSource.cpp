/*
 * Gives a data source a debug name taken from its run-time type information.
 */
#include "orvane/Capabilities/DataSource.h"

#include <typeinfo>

#include "Platform/TypeName.h"

namespace orvane {

DataSource::~DataSource() = default;

CXString DataSource::GetDataSourceDebugDisplay() const {
    return GetTypeName(typeid(*this));
}

}  // namespace orvane
