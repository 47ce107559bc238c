#include "orvane/Support/Formatter.h"

#include <new>
#include <typeinfo>

#include "Support/FormatSpecification.h"
#include "orvane/Platform/CurrentThread.h"
#include "orvane/Support/Failure.h"
#include "orvane/Support/ScopeExit.h"

namespace orvane::InternalOrvaneCP {
namespace {

constexpr const char* kUnknownType = "<unknown>";
constexpr const char* kNullFormat = "A null format string is being used to build this error message!";

bool IsIntegral(const FormatArgument& argument) {
    const auto* const number = std::get_if<FormatArgument::Integer>(&argument.Get());
    return number != nullptr && !number->isEnumeration;
}

/// `rest` starts just after a '%', and loses the conversion.
void AppendConversion(std::string& result, std::string_view& rest, const FormatArgument& argument) {
    if (rest.starts_with('d') && !IsIntegral(argument)) {
        Raise<CPExceptionInvalidArgument>(
            "Non-integral value supplied as integral argument to format string character: d");
    }
    FormatSpecification::parseAfterFirstPercentCharacter(rest).Append(result, argument);
}

std::string formatWorker(std::string_view rest, FormatArguments arguments) {
    std::string result;
    const FormatArgument* next = arguments.begin();
    for (std::size_t percent = rest.find('%'); percent != std::string_view::npos; percent = rest.find('%')) {
        const std::string_view run = rest;
        result.append(run.substr(0, percent));
        rest.remove_prefix(percent + 1);
        if (rest.starts_with('%')) {
            result += '%';
            rest.remove_prefix(1);
        } else if (next != arguments.end()) {
            AppendConversion(result, rest, *next++);
        } else {
            Raise<CPExceptionInvalidArgument>(
                "Invalid format string: missing arguments. There's no argument corresponding to the current format "
                "specifier, %s",
                run);
        }
    }
    result.append(rest);
    return result;
}

/// Empty when there is no memory even for this.
std::string Explain(const char* exceptionType, const char* text) noexcept {
    try {
        return std::string(
                   "There is a problem with the format string or arguments being used to build this error message! "
                   "Caught exception ") +
               exceptionType + "... " +
               (text != nullptr ? std::string("Here's the format string as-is: ") + text : kNullFormat);
    } catch (const std::bad_alloc&) {
        return {};
    }
}

}  // namespace

std::string FormatOrRaise(const char* text, FormatArguments arguments) {
    if (text == nullptr) {
        Raise<CPExceptionInvalidArgument>(kNullFormat);
    }
    return formatWorker(text, arguments);
}

std::string FormatOrExplain(const char* text, FormatArguments arguments) noexcept {
    const ScopeExit restore([saved = CurrentThread::GetLastErrorValue()] { CurrentThread::SetLastErrorValue(saved); });
    try {
        return text != nullptr ? formatWorker(text, arguments) : Explain(kUnknownType, text);
    } catch (const CPException& failure) {
        return Explain(failure.getExceptionType(), text);
    } catch (const std::exception& failure) {
        return Explain(typeid(failure).name(), text);
    } catch (...) {
        return Explain(kUnknownType, text);
    }
}

}  // namespace orvane::InternalOrvaneCP
