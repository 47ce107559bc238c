/*
 * Logs changes to the features that a text file asks to watch. RegisterFeaturesToObserve reads the
 * file, or creates it from a template, and turns each usable line into a pair of settings instance
 * and feature path, which it registers with the services. ObserveChanges attaches this object to
 * an observer manager, after which ProcessNotification writes a log line for each change in one of
 * the logged instances. A line that cannot be resolved is skipped and does not affect the others.
 */
#include "orvane/Capabilities/FeatureChangeDebugger.h"

#include <algorithm>
#include <iterator>
#include <memory>
#include <string_view>

#include "orvane/Capabilities/DataModelServicesBase.h"
#include "orvane/Notifications/FeatureChangeNotification.h"
#include "orvane/Notifications/FeatureChangeObserverManager.h"
#include "orvane/ObserverManager/NotificationBundle.h"
#include "orvane/Platform/ByteBuffer.h"
#include "orvane/Platform/ExecutionContext.h"
#include "orvane/Platform/Number.h"
#include "orvane/Platform/SimpleFile.h"
#include "orvane/Platform/XFolder.h"
#include "orvane/Support/Formatter.h"

namespace orvane {
namespace {

using Registration = FeatureChangeDebugger::Registration;

constexpr wchar_t kDebugFolderName[] = L"Debug";
constexpr wchar_t kConfigurationFileName[] = L"FeatureChangeDebuggerConfiguration.txt";
constexpr wchar_t kLogPrefix[] = L"FeatureChangeDebugger: ";
constexpr char kChangeMessage[] = "Change to %s. ";
/// The logging category of the debugger's lines.
constexpr std::uint64_t kFeatureChangeDebuggerLogFlags = std::uint64_t{1} << 50;

constexpr std::wstring_view kTemplateLines[] = {
    L"// FeatureChangeDebugger Configuration File",
    L"//   Each line is a single RegisterFeatureChangeDebugger() call. Two possible args:",
    L"//   1. SettingInstanceId:",
    L"//    The SettingInstanceId can come first or last",
    L"//    The SettingInstanceId can be omitted entirely (default is SETTINGS_CURRENT)",
    L"//    Enum symbol names and a variety of abbreviations are supported",
    L"//       SETTINGS_CURRENT, current, curr, cur",
    L"//       SETTINGS_CAPABILITIES, capabilities, caps",
    L"//       SETTINGS_DEFAULT, defaults, default, def",
    L"//       SETTINGS_ANY, all",
    L"//   2. FeatureIdWithContext arguments:",
    L"//       Enum symbol names are accepted (\"FEAT_\" is optional)",
    L"//       SEMTRA names are accepted (\"qdrv-\" is optional)",
    L"//       Numbers are treated as ListOfValuesItemId/indexes",
    L"//       FEAT_MEDIA_COL will be added as a parent automatically if necessary",
    L"//   C++-style single-line comments and INI-style semi-colon comments are supported",
    L"//   Blank lines are ignored",
    L"//   Case doesn't matter",
    L"//   Delimiters are whitespace | , \\ / +",
    L"//   Carriage-return and/or line-feed terminate lines",
    L"//   Examples:",
    L";   current media-col any",
    L";   FEAT_MEDIA_SIZE caps",
    L";   finishings",
    L";   capabilities copies",
    L";   SETTINGS_DEFAULT application-media-size",
    L";   priv-edit-annotation-name SETTINGS_ANY",
    L";   PRIV_UI_NL_MODIFIER",
};
/// Ends every line of the template, the last one included.
constexpr std::wstring_view kTemplateLineEnd = L"\r\n";

// The syntax of a configuration line.
constexpr std::wstring_view kCarriageReturn = L"\r";
constexpr std::wstring_view kLineFeed = L"\n";
// The first mark is rewritten as the second before lines are cut, so the second has to stay the
// same character as kComment.
constexpr std::wstring_view kCommentMarks[] = {L"//", L";"};
constexpr wchar_t kComment = L';';
constexpr std::wstring_view kDelimiters[] = {L"|", L",", L"\\", L"/", L"+"};
constexpr std::wstring_view kBlank = L" ";
constexpr std::wstring_view kSymbolPrefix = L"FEAT_";
constexpr std::wstring_view kKeywordPrefix = L"qdrv-";

/// The instances whose changes a line may ask for.
constexpr SettingsEnum kRegistrableInstances[] = {SETTINGS_CURRENT, SETTINGS_DEFAULT, SETTINGS_CAPABILITIES,
                                                  SETTINGS_ANY};
/// The instances whose changes are logged.
constexpr SettingsEnum kLoggedInstances[] = {SETTINGS_CAPABILITIES,    SETTINGS_CURRENT,
                                             SETTINGS_DEFAULT,         SETTINGS_SUPPLEMENTAL_DEFAULT,
                                             SETTINGS_PRINTER_DEFAULT, SETTINGS_FOR_EXPORT};

/// The media features that a line may name without their collection, which is then put before them.
constexpr tagFeatureEnum kMediaMembers[] = {
    FEAT_MEDIA_KEY,          FEAT_MEDIA_SIZE,          FEAT_MEDIA_SIZE_OPTION,   FEAT_MEDIA_COLOR,
    FEAT_MEDIA_TYPE,         FEAT_MEDIA_ORDER_COUNT,   FEAT_MEDIA_NAME,          FEAT_MEDIA_DRILLED,
    FEAT_MEDIA_WEIGHT,       FEAT_MEDIA_COATING_FRONT, FEAT_MEDIA_COATING_BACK,  FEAT_MEDIA_UNCOATED_FINISH,
    FEAT_MEDIA_GRAIN,        FEAT_MEDIA_PRE_PRINTED,   FEAT_MEDIA_RECYCLED,      FEAT_MEDIA_SIZE_UNITS,
    FEAT_MEDIA_SIDES_COATED, FEAT_MEDIA_COATING,       FEAT_MEDIA_WEIGHT_OPTION,
};

template <typename Range, typename Value>
bool Holds(const Range& range, const Value& value) {
    return std::ranges::find(range, value) != std::ranges::end(range);
}

/// The text with its ASCII letters in upper or in lower case.
CXString InCase(const CXString& text, bool upper) {
    // Works on a copy and touches ASCII letters only, so the result does not depend on the locale.
    std::wstring cased(text.View());
    for (wchar_t& character : cased) {
        const bool isOther =
            upper ? (character >= L'a' && character <= L'z') : (character >= L'A' && character <= L'Z');
        if (isOther) {
            character = static_cast<wchar_t>(upper ? character - L'a' + L'A' : character - L'A' + L'a');
        }
    }
    return cased;
}

/// A feature's number from its enumerator's name, or 0.
tagFeatureEnum FeatureOfSymbol(const CXString& symbol) {
    return FeatureId::GetFeatureEnumFromSymbolString(symbol);
}

/// A feature's number from its keyword, or 0.
tagFeatureEnum FeatureOfKeyword(const CXString& keyword) {
    return FeatureId::DoesFeatureIdExist(keyword) ? FeatureId(keyword).GetFeatureEnum() : tagFeatureEnum{};
}

/// The feature that a word names, in the looser readings: in any case, and without its usual prefix.
tagFeatureEnum FeatureOfLooseWord(const CXString& word) {
    // Example: "Media_Size" is tried as the symbols "MEDIA_SIZE" and "FEAT_MEDIA_SIZE", then as
    // the keywords "media_size" and "qdrv-media_size". The first of these that names a feature
    // wins.
    const CXString upper = InCase(word, true);
    const CXString lower = InCase(word, false);
    for (const tagFeatureEnum feature : {FeatureOfSymbol(upper), FeatureOfSymbol(CXString(kSymbolPrefix) + upper),
                                         FeatureOfKeyword(lower), FeatureOfKeyword(CXString(kKeywordPrefix) + lower)}) {
        if (feature != tagFeatureEnum{}) {
            return feature;
        }
    }
    return tagFeatureEnum{};
}

/// Whether the path's leaf can have members: the wildcard, the job and collections can. A feature that this thread's
/// dictionary does not hold has no members either: nothing says what they could be.
bool CanHoldMember(const SettingIdentifier& path) {
    const tagFeatureEnum leaf = path.GetLeafFeatureEnum();
    return leaf == FEAT_ANY || (FeatureId::DoesFeatureIdExist(leaf) && path.GetFeatureIdByRef().IsParentFeature());
}

bool TryToAppendFeature(tagFeatureEnum feature, SettingIdentifier& path) {
    const tagFeatureEnum leaf = path.GetLeafFeatureEnum();
    // Refuses a feature below a leaf that cannot have members, and a feature placed directly below
    // itself.
    if (!CanHoldMember(path) || (!path.IsFeatJob() && leaf == feature)) {
        return false;
    }
    // Example: FEAT_MEDIA_SIZE at job level becomes FEAT_MEDIA_COL followed by FEAT_MEDIA_SIZE.
    // Directly below FEAT_MEDIA_COL or the wildcard FEAT_ANY nothing is put in between.
    if (Holds(kMediaMembers, feature) && (path.IsFeatJob() || (leaf != FEAT_MEDIA_COL && leaf != FEAT_ANY))) {
        path.PushFeature(FEAT_MEDIA_COL);
    }
    path.PushFeature(feature);
    return true;
}

bool TryToSetItem(const CXString& word, SettingIdentifier& path) {
    if (path.IsFeatJob()) {
        return false;
    }
    const std::int32_t index = Number(word).GetIntValue();
    // The cast lets one comparison cover both ends of the range, since -1 turns into 4294967295
    // and fails as too large.
    if (static_cast<std::uint32_t>(index) > SettingPathElement::kLargestItemIndex) {
        return false;
    }
    path.PushListOfValuesItemId(index);
    return true;
}

using Component = FeatureChangeDebugger::RegistrationComponentEnum;

/// Resolves one word of a line into the instance or a part of the path, and says which it was.
bool TryToResolveWord(const CXString& word, SettingsInstanceId& instance, SettingIdentifier& path, Component& kind) {
    // The order of the readings decides what an ambiguous word means: exact symbol, exact keyword,
    // number, instance name, and last the loose feature names. An instance abbreviation therefore
    // wins over a feature that only matches in the loose reading. Once a reading applies, its
    // failure rejects the word and no later reading is tried.
    kind = FeatureChangeDebugger::kFeatureIdWithContextPart;
    if (const tagFeatureEnum feature = FeatureOfSymbol(word); feature != tagFeatureEnum{}) {
        return TryToAppendFeature(feature, path);
    }
    if (const tagFeatureEnum feature = FeatureOfKeyword(word); feature != tagFeatureEnum{}) {
        return TryToAppendFeature(feature, path);
    }
    if (word.IsContainNumericCharsOnly()) {
        return TryToSetItem(word, path);
    }
    if (const auto named = SettingsInstanceId::TryToConstructSettingsInstanceIdFromString(
            word, SettingsInstanceId::AbbreviationPolicyEnum::kAllowAbbreviations)) {
        kind = FeatureChangeDebugger::kSettingsInstance;
        instance = *named;
        // An instance that is recognized but may not be registered makes the whole line fail.
        return Holds(kRegistrableInstances, named->GetSettingsEnum());
    }
    const tagFeatureEnum feature = FeatureOfLooseWord(word);
    return feature != tagFeatureEnum{} && TryToAppendFeature(feature, path);
}

/// The instance may stand first or last, and only once; the parts of the path stand together.
bool TryToResolveLine(const CXString& line, SettingsInstanceId& instance, SettingIdentifier& path) {
    // Example: "caps copies" and "copies caps" are both accepted. "copies caps finishings" fails
    // because the instance splits the path, "caps copies cur" fails because it names two
    // instances, and "caps" alone fails because it has no path.
    path.ClearFullContext();
    bool hasInstance = false;
    bool hasPath = false;
    Component previous = FeatureChangeDebugger::kNothingYet;
    for (const CXString& word : line.TokenizeUsingWhitespace()) {
        Component kind = FeatureChangeDebugger::kNothingYet;
        if (!TryToResolveWord(word, instance, path, kind)) {
            return false;
        }
        if (kind == FeatureChangeDebugger::kSettingsInstance) {
            if (hasInstance) {
                return false;
            }
            hasInstance = true;
        } else {
            if (hasPath && previous == FeatureChangeDebugger::kSettingsInstance) {
                return false;
            }
            hasPath = true;
        }
        previous = kind;
    }
    return hasPath;
}

/// The lines that are left once comments, delimiters and blank lines are gone.
std::vector<CXString> SplitIntoLines(CXString text) {
    // Both replacements come before any cutting. "\r\n" turns into two line feeds, and the empty
    // line between them is dropped below. "//" has to become ";" while it is still intact, because
    // a single "/" is a delimiter that is later turned into a blank.
    text.Replace(kCarriageReturn, kLineFeed);
    text.Replace(kCommentMarks[0], kCommentMarks[1]);
    std::vector<CXString> lines;
    // The bound is inclusive so that text after the last line feed is handled too. For "a\nb", of
    // length 3, the lines end at 1 and 3, and start moves from 0 to 2 to 4, which ends the loop.
    // Empty text gives one empty line, which is dropped.
    for (int start = 0; start <= text.GetLength();) {
        int end = text.Find(kLineFeed, start);
        end = end == CXString::kNotFound ? text.GetLength() : end;
        CXString line = text.Mid(start, end - start);
        if (const int comment = line.Find(kComment); comment != CXString::kNotFound) {
            line = line.Left(comment);
        }
        line.TrimLeft().TrimRight();
        // Delimiters become blanks because the words are later split at whitespace, so
        // "caps|copies" reads as "caps copies".
        for (const std::wstring_view delimiter : kDelimiters) {
            line.Replace(delimiter, kBlank);
        }
        if (!line.IsEmpty()) {
            lines.push_back(std::move(line));
        }
        start = end + 1;
    }
    return lines;
}

}  // namespace

FeatureChangeDebugger::FeatureChangeDebugger(DataModelServicesBase& services, const CXString& folder)
    : m_services(services), m_folder(folder) {}

FeatureChangeDebugger::~FeatureChangeDebugger() = default;

void FeatureChangeDebugger::RegisterFeaturesToObserve() {
    // Replaces the earlier list instead of adding to it, then registers every entry with the
    // services.
    m_registrations = ReadConfiguration(GetFeatureChangeDebuggerConfigurationFileContents());
    for (const auto& [instance, setting] : m_registrations) {
        m_services.RegisterFeatureChangeDebugger(instance, setting);
    }
}

std::vector<Registration> FeatureChangeDebugger::ReadConfiguration(const CXString& configuration) {
    std::vector<Registration> registrations;
    for (const CXString& line : SplitIntoLines(configuration)) {
        // Both variables are fresh for each line, so a line without an instance means
        // SETTINGS_CURRENT and a rejected line leaves nothing behind. Repeated lines give repeated
        // registrations.
        SettingsInstanceId instance = SETTINGS_CURRENT;
        SettingIdentifier setting;
        if (TryToResolveLine(line, instance, setting)) {
            registrations.emplace_back(instance, std::move(setting));
        }
    }
    return registrations;
}

// Each template line, examples included, starts with a comment mark, so a newly created file
// registers nothing until someone edits it.
CXString FeatureChangeDebugger::GetConfigurationTemplate() {
    std::wstring text;
    for (const std::wstring_view line : kTemplateLines) {
        text.append(line).append(kTemplateLineEnd);
    }
    return text;
}

void FeatureChangeDebugger::ObserveChanges(FeatureChangeObserverManager& changes, const SettingsInstanceId& instance,
                                           const SettingIdentifier& setting) {
    // Asks for every kind of change, at the priority for immediate notification.
    changes.RegisterObserver(*this, instance, setting, FEAT_CHANGE_ANY, OBSERVER_PRIORITY_IMMEDIATE_NOTIFICATION);
}

void FeatureChangeDebugger::ProcessNotification(const INotification& notification, std::uint32_t /*priority*/) {
    ForEachNotification<FeatureChangeNotification>(notification, [](const FeatureChangeNotification& change) {
        // The logged instances go beyond those a line can name: supplemental, printer and export
        // settings cannot be registered by name, but their changes are logged if they arrive.
        if (Holds(kLoggedInstances, change.GetSettingsInstanceId().GetSettingsEnum())) {
            ExecutionContextStack::Dump(
                formatToCXString(kChangeMessage, change.GetSettingIdWithContext().GetDumpDisplayString()), kLogPrefix,
                true, kFeatureChangeDebuggerLogFlags);
        }
    });
}

CXString FeatureChangeDebugger::GetFeatureChangeDebuggerConfigurationFileContents() {
    // The folder is worked out once and then kept. If it cannot be created, the member is cleared
    // again so that the next call makes a new attempt, and the empty text returned here leads to
    // no registrations.
    if (m_debugFolder.IsEmpty()) {
        m_debugFolder = XFolder::XPathCombine(m_folder, kDebugFolderName);
        if (!XFolder::DoesFolderExist(m_debugFolder) && !XFolder::CreateFolderAndItsAncestors(m_debugFolder)) {
            m_debugFolder = CXString();
            return {};
        }
    }
    const SimpleFile file(XFolder::XPathCombine(m_debugFolder, kConfigurationFileName));
    if (file.FileExists()) {
        return file.ReadTheFile().getAsCXStringFromUtf8Buffer();
    }
    // On the first run the template is written out for the user to edit, and the same text is
    // returned without reading the file back.
    const CXString contents = GetConfigurationTemplate();
    file.WriteTheFile(ByteBuffer::createByteBufferWithUtf8EncodedStringData(contents));
    return contents;
}

}  // namespace orvane
