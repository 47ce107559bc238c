#pragma once

#include "orvane/Platform/Export.h"

namespace orvane {

// Services that one component of the host offers to the others. The host derives its own interfaces from these; the
// library only passes them on.

class ORVANE_API IAnnotationServices {
public:
    virtual ~IAnnotationServices() = default;
};

class ORVANE_API ISavedSettingsServices {
public:
    virtual ~ISavedSettingsServices() = default;
};

class ORVANE_API IStockLibraryServices {
public:
    virtual ~IStockLibraryServices() = default;
};

/// The part of the facade at which a data source offers a service. A provider replaces the one before it, is not owned
/// and must outlive its use.
class ORVANE_API IDataModelServiceProvider {
public:
    virtual ~IDataModelServiceProvider() = default;

    virtual void RegisterAsAnnotationServicesProvider(IAnnotationServices& provider) = 0;
    virtual void RegisterAsSavedSettingsServicesProvider(ISavedSettingsServices& provider) = 0;

protected:
    IDataModelServiceProvider() = default;
};

}  // namespace orvane
