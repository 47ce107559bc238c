/// The failures that the library raises. Each is a standard exception whose `what()` is its message.

#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>

#include "orvane/Platform/DebugContext.h"
#include "orvane/Platform/Export.h"

namespace orvane {

class ORVANE_API CPException : public std::runtime_error {
public:
    CPException(const std::string& message, std::uint32_t lastError, const DebugContextReference& context)
        : std::runtime_error(message), m_lastError(lastError), m_context(context) {}
    ~CPException() override;

    /// The name of the concrete class.
    virtual const char* getExceptionType() const noexcept = 0;
    /// The message alone.
    std::string getExceptionDescription() const { return what(); }
    /// The type, the message and the place of the failure, for a log.
    std::string getLogString() const;

    /// The thread's last-error value as it was just before the failure.
    std::uint32_t GetSavedLastError() const noexcept { return m_lastError; }
    const DebugContextReference& GetDebugContext() const noexcept { return m_context; }

    /// Whether a failure that is about to be thrown should break into the debugger first; the diagnostics sink decides.
    static bool allowForExceptionDebug(const char* type, std::string_view message, std::uint32_t lastError,
                                       const DebugContextReference& context) noexcept;

    /// Leave a trace of a failure after which the library carries on.
    static void reportAndProcessCaughtException(const std::exception& caught, const DebugContextReference& context,
                                                std::string_view text) noexcept;
    static void reportAndProcessUnknownCaughtException(const DebugContextReference& context,
                                                       std::string_view text) noexcept;

private:
    std::uint32_t m_lastError;
    DebugContextReference m_context;
};

#define ORVANE_DECLARE_EXCEPTION(Name)                                           \
    class ORVANE_API Name : public CPException {                                 \
    public:                                                                      \
        static constexpr const char* kType = #Name;                              \
        using CPException::CPException;                                          \
        const char* getExceptionType() const noexcept override { return kType; } \
    }

ORVANE_DECLARE_EXCEPTION(CPExceptionAnnotationServicesObjectNotInitialized);
ORVANE_DECLARE_EXCEPTION(CPExceptionAttributeValueTypeMismatch);
ORVANE_DECLARE_EXCEPTION(CPExceptionDuplicateAttributeId);
ORVANE_DECLARE_EXCEPTION(CPExceptionDuplicateDictionaryIndexEntry);
ORVANE_DECLARE_EXCEPTION(CPExceptionFeatureIsOfADifferentType);
ORVANE_DECLARE_EXCEPTION(CPExceptionFeatureNotFound);
ORVANE_DECLARE_EXCEPTION(CPExceptionFromGreaterThanToRange);
ORVANE_DECLARE_EXCEPTION(CPExceptionInappropriateAttributeId);
ORVANE_DECLARE_EXCEPTION(CPExceptionIndexOutOfBounds);
ORVANE_DECLARE_EXCEPTION(CPExceptionInvalidArgument);
ORVANE_DECLARE_EXCEPTION(CPExceptionInvalidAttributeOperationParamter);
ORVANE_DECLARE_EXCEPTION(CPExceptionIteratorOutOfBounds);
ORVANE_DECLARE_EXCEPTION(CPExceptionOSApiError);
ORVANE_DECLARE_EXCEPTION(CPExceptionSavedSettingsServicesObjectNotInitialized);
ORVANE_DECLARE_EXCEPTION(CPExceptionUnhandledSyntax);
ORVANE_DECLARE_EXCEPTION(CPExceptionUnknownKeyRequest);
ORVANE_DECLARE_EXCEPTION(CPExceptionXMLConstraintFileParseFailed);
ORVANE_DECLARE_EXCEPTION(CPExceptionXMLConstraintVersionMismatch);

#undef ORVANE_DECLARE_EXCEPTION

/// Where in the work of an XML translator a failure arose.
enum class JotifExceptionCode : std::int32_t {
    kImport = 2,
    kReadElement = 5,
    kExport = 6,
    kAttributeWithoutGroup = 7,
    kCreateParser = 22,
    kNoRootElement = 25,
    kCapabilitiesDocument = 26,
};

/// Every failure of an XML translator.
class ORVANE_API CPJotifParseException : public CPException {
public:
    using Code = JotifExceptionCode;
    static constexpr const char* kType = "CPJotifParseException";

    CPJotifParseException(const std::string& message, std::uint32_t lastError, const DebugContextReference& context,
                          Code code)
        : CPException(message, lastError, context), m_code(code) {}

    const char* getExceptionType() const noexcept override { return kType; }
    Code GetExceptionCode() const noexcept { return m_code; }

private:
    Code m_code;
};

}  // namespace orvane
