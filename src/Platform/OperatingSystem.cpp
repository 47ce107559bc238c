/*
 * Tells whether to use English paper sizes. The host's answer wins if it has given one; otherwise
 * the user's locale decides on Windows, and the answer is no elsewhere.
 */
#include "orvane/Platform/OperatingSystem.h"

#include <atomic>

#ifdef _WIN32
#include <windows.h>
#endif

namespace orvane {
namespace {

enum class PaperSizes { kAskTheSystem, kEnglish, kMetric };

std::atomic<PaperSizes> g_paperSizes = PaperSizes::kAskTheSystem;

bool SystemUsesEnglishPaperSizes() noexcept {
#ifdef _WIN32
    DWORD paper = 0;
    // The flag asks for a number in place of text, yet the size still counts characters: 4 / 2 =
    // 2. If the call fails, the zero stays and the answer is no.
    GetLocaleInfoW(LOCALE_USER_DEFAULT, LOCALE_IPAPERSIZE | LOCALE_RETURN_NUMBER, reinterpret_cast<LPWSTR>(&paper),
                   sizeof(paper) / sizeof(WCHAR));
    return paper == DMPAPER_LETTER || paper == DMPAPER_LEGAL;
#else
    return false;
#endif
}

}  // namespace

bool OperatingSystem::UseEnglishPaperSizes() noexcept {
    const PaperSizes sizes = g_paperSizes.load();
    return sizes == PaperSizes::kAskTheSystem ? SystemUsesEnglishPaperSizes() : sizes == PaperSizes::kEnglish;
}

void OperatingSystem::SetUseEnglishPaperSizes(std::optional<bool> answer) noexcept {
    if (!answer.has_value()) {
        g_paperSizes = PaperSizes::kAskTheSystem;
        return;
    }
    g_paperSizes = *answer ? PaperSizes::kEnglish : PaperSizes::kMetric;
}

}  // namespace orvane
