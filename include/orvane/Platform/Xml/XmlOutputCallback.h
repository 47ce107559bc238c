/// Where serialised XML goes: into a buffer or a string, as it is or as comment lines of a print job.

#pragma once

#include <string>
#include <string_view>

#include "orvane/Platform/ByteBuffer.h"
#include "orvane/Platform/CPString.h"
#include "orvane/Platform/Export.h"

namespace orvane {

class XmlOutputCallback {
public:
    virtual ~XmlOutputCallback() = default;

    /// The next piece of the document. A piece may end anywhere.
    virtual void HandleOutput(std::string_view utf8) = 0;
    virtual void DoProcessingAtEndOfXmlOutput() = 0;
};

inline constexpr std::string_view kPjlCommentPrefix = "@PJL COMMENT ";

/// Each line of the text as `kPjlCommentPrefix`, the line, CR LF. In the text a line ends with CR LF, LF or CR.
ORVANE_API std::string ToPjlCommentLines(std::string_view text);

enum class XmlOutputForm { kPlain, kPjlComments };

/// Replaces what the destination holds by the document, and leaves it alone until the document is complete.
template <typename Destination, XmlOutputForm kForm>
class XmlOutputCollector final : public XmlOutputCallback {
public:
    explicit XmlOutputCollector(Destination& destination) noexcept : m_destination(destination) {}

    void HandleOutput(std::string_view utf8) override { m_text += utf8; }

    void DoProcessingAtEndOfXmlOutput() override {
        if constexpr (kForm == XmlOutputForm::kPjlComments) {
            m_text = ToPjlCommentLines(m_text);
        }
        m_destination = Destination(std::string_view(m_text));
        m_text.clear();
    }

private:
    Destination& m_destination;
    std::string m_text;
};

using XmlOutputBufferCallback = XmlOutputCollector<ByteBuffer, XmlOutputForm::kPlain>;
using XmlOutputUtf8StringCallback = XmlOutputCollector<CPString, XmlOutputForm::kPlain>;
using XmlOutputEscapedQcptBufferCallback = XmlOutputCollector<ByteBuffer, XmlOutputForm::kPjlComments>;
using XmlOutputEscapedQcptUtf8StringCallback = XmlOutputCollector<CPString, XmlOutputForm::kPjlComments>;

}  // namespace orvane
