#include "Translators/Xml/JotifFailure.h"

#include "orvane/Support/Failure.h"

namespace orvane {

void RethrowAsJotifFailure(JotifExceptionCode code, SourceLocation here) {
    try {
        throw;
    } catch (const CPJotifParseException&) {
        throw;
    } catch (const CPException& caught) {
        Raise<CPJotifParseException>(code, {"CPException caught. Derived type: '%S' Details:\r\n\r\n%s", here},
                                     caught.getExceptionType(), caught.getExceptionDescription());
    } catch (...) {
        Raise<CPJotifParseException>(code, {"This is a non-parser exception.", here});
    }
}

}  // namespace orvane
