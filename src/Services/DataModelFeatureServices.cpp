/*
 * Gives callers the shared services of the data model, creating some at construction and others on
 * first request. The annotation and saved settings providers are borrowed: each must be registered
 * before its getter is called, or the getter raises an exception. The feature components and the
 * export services are built once, on demand, and then kept, and the const getters reach those same
 * objects by casting constness away.
 */
#include "orvane/Services/DataModelFeatureServices.h"

#include "orvane/Capabilities/ICapabilitiesIntegrator.h"
#include "orvane/ConstraintEngine/Rules/ConstraintEngineMkII.h"
#include "orvane/ConstraintEngine/Xml/XmlConstraintServices.h"
#include "orvane/FeatureRef/FeatureRefComponents.h"
#include "orvane/Services/FeatureContextTracker.h"
#include "orvane/Services/PrintJotifDataSource.h"
#include "orvane/Support/Failure.h"
#include "orvane/Transactions/TransactionManager.h"
#include "orvane/Translators/AttributeFilterFactory.h"
#include "orvane/Translators/TranslatorExportSettingsServices.h"

namespace orvane {

// Both data sources exist from construction on, so AddEssentialBaseClassDataSources can hand out
// their addresses without a null check.
DataModelFeatureServices::DataModelFeatureServices()
    : m_contextTracker(std::make_unique<FeatureContextTracker>()),
      m_printJotif(std::make_unique<PrintJotifDataSource>()) {}

// The members' order has the export services go first and the observer managers last.
DataModelFeatureServices::~DataModelFeatureServices() = default;

// Only the address is stored, so the provider must stay alive as long as it can be requested here.
// A second registration simply replaces the first.
void DataModelFeatureServices::RegisterAsAnnotationServicesProvider(IAnnotationServices& provider) {
    m_annotationServices = &provider;
}

void DataModelFeatureServices::RegisterAsSavedSettingsServicesProvider(ISavedSettingsServices& provider) {
    m_savedSettingsServices = &provider;
}

IAnnotationServices& DataModelFeatureServices::GetAnnotationServices() {
    // Raise must not return, since the pointer is dereferenced right after this check.
    if (m_annotationServices == nullptr) {
        Raise<CPExceptionAnnotationServicesObjectNotInitialized>(
            "Request for an IAnnotationServices-derived object failed! The object was requested before it was provided "
            "via RegisterAsAnnotationServicesProvider().");
    }
    return *m_annotationServices;
}

ISavedSettingsServices& DataModelFeatureServices::GetSavedSettingsServices() {
    if (m_savedSettingsServices == nullptr) {
        Raise<CPExceptionSavedSettingsServicesObjectNotInitialized>(
            "Request for an ISavedSettingsServices-derived object failed! The object was requested before it was "
            "provided via RegisterAsSavedSettingsServicesProvider().");
    }
    return *m_savedSettingsServices;
}

const FeatureRefComponents& DataModelFeatureServices::GetFeatureRefComponents() {
    if (m_components == nullptr) {
        m_components = std::make_unique<FeatureRefComponents>(*this);
    }
    return *m_components;
}

TranslatorExportSettingsServices& DataModelFeatureServices::GetTranslatorExportSettingsServicesRef() {
    if (m_exportServices == nullptr) {
        // This object fills three of the four parameters, each time in a different role; only the
        // policies are fetched separately.
        m_exportServices =
            std::make_unique<TranslatorExportSettingsServices>(*this, *this, GetFeaturePolicies(), *this);
    }
    return *m_exportServices;
}

const TranslatorExportSettingsServices& DataModelFeatureServices::GetTranslatorExportSettingsServicesRef() const {
    // A first call through a const reference still builds the services, so const and non-const
    // callers share one instance.
    return const_cast<DataModelFeatureServices*>(this)->GetTranslatorExportSettingsServicesRef();
}

IExportSettingsServices& DataModelFeatureServices::GetExportSettingsServicesRef() {
    return GetTranslatorExportSettingsServicesRef();
}

const IExportSettingsServices& DataModelFeatureServices::GetExportSettingsServicesRef() const {
    return GetTranslatorExportSettingsServicesRef();
}

std::unique_ptr<AttributeFilter> DataModelFeatureServices::CreateAttributeFilter(
    FeaturesParticipatingInFormatEnum group, IncludeOrExcludeContextsEnum contexts,
    IncludeOrExcludeFeaturesEnum features) {
    return CreateAttributeFilterForGroup(*this, group, contexts, features);
}

void DataModelFeatureServices::AddEssentialBaseClassDataSources(std::vector<DataSource*>& sources) {
    // The sources are appended behind whatever the vector already holds. The pointers do not own
    // anything: the three objects belong to this one and vanish with it, so the list must not be
    // used after that.
    sources.push_back(m_contextTracker.get());
    sources.push_back(m_printJotif.get());
    sources.push_back(&m_specialPagesDataSource);
}

bool DataModelFeatureServices::IsDatamodelForClassDriver() const {
    return const_cast<DataModelFeatureServices*>(this)->GetCapabilitiesIntegrator().IsDatamodelForClassDriver();
}

}  // namespace orvane
