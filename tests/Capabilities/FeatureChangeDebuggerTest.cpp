#include "orvane/Capabilities/FeatureChangeDebugger.h"

#include <ostream>
#include <vector>

#include <gtest/gtest.h>

#include "Testing/Printers.h"
#include "orvane/Platform/ByteBuffer.h"

namespace orvane {

inline void PrintTo(const SettingsInstanceId& instance, std::ostream* stream) {
    *stream << instance.GetEnumDebugDisplayString();
}

namespace {

using Registration = FeatureChangeDebugger::Registration;
using Registrations = std::vector<Registration>;

const SettingIdentifier kMediaSize = SettingIdentifier(SettingIdentifier(FEAT_MEDIA_COL), FEAT_MEDIA_SIZE);

Registrations Read(const CXString& configuration) {
    return FeatureChangeDebugger::ReadConfiguration(configuration);
}

TEST(FeatureChangeDebuggerConfiguration, TheTemplateExplainsTheSyntaxAndNamesNothing) {
    const CXString text = FeatureChangeDebugger::GetConfigurationTemplate();
    EXPECT_EQ(ByteBuffer::createByteBufferWithUtf8EncodedStringData(text).size(), 1301U);
    EXPECT_TRUE(text.StartsWith(L"// FeatureChangeDebugger Configuration File\r\n//   Each line"));
    EXPECT_TRUE(text.EndsWith(L"\r\n;   PRIV_UI_NL_MODIFIER"));
    EXPECT_EQ(Read(text), Registrations());
}

TEST(FeatureChangeDebuggerConfiguration, ReadsAnInstanceAndASettingFromEachLine) {
    struct Line {
        const wchar_t* text;
        Registration registration;
    };
    const Line lines[] = {
        {L"FEAT_MEDIA_SIZE caps", {SETTINGS_CAPABILITIES, kMediaSize}},
        {L"media-col media-size", {SETTINGS_CURRENT, kMediaSize}},
        {L"current media-col 2 media-type",
         {SETTINGS_CURRENT, SettingIdentifier(CAPTYPE_NO_MORE_ENUMS, {{{FEAT_MEDIA_COL, 2}, {FEAT_MEDIA_TYPE}}})}},
        {L"current media-col any", {SETTINGS_CURRENT, {FEAT_MEDIA_COL, FEAT_ANY}}},
        {L"any media-size", {SETTINGS_CURRENT, {FEAT_ANY, FEAT_MEDIA_SIZE}}},
        {L"SETTINGS_DEFAULT application-media-size", {SETTINGS_DEFAULT, FEAT_APPLICATION_MEDIA_SIZE}},
        {L"priv-edit-annotation-name SETTINGS_ANY", {SETTINGS_ANY, FEAT_PRIV_UI_EDIT_ANNOTATION_NAME}},
        {L"PRIV_UI_NL_MODIFIER", {SETTINGS_CURRENT, FEAT_PRIV_UI_NL_MODIFIER}},
        {L"priv_ui_nl_modifier DEF", {SETTINGS_DEFAULT, FEAT_PRIV_UI_NL_MODIFIER}},
        {L"FEAT_JOB copies", {SETTINGS_CURRENT, FEAT_COPIES}},
        {L"page-overrides 3 copies", {SETTINGS_CURRENT, {FEAT_PAGE_EXCEPTION, 3, FEAT_COPIES}}},
        {L"  all|copies+ ", {SETTINGS_ANY, FEAT_COPIES}},
        {L"cover-back\\media-col/media-color,cap",
         {SETTINGS_CAPABILITIES, {FEAT_BACK_COVER, FEAT_MEDIA_COL, FEAT_MEDIA_COLOR}}},
        {L"copies // presets", {SETTINGS_CURRENT, FEAT_COPIES}},
        {L"copies ; SETTINGS_PRESETS", {SETTINGS_CURRENT, FEAT_COPIES}},
    };
    for (const auto& [text, registration] : lines) {
        EXPECT_EQ(Read(text), Registrations{registration}) << text;
    }
}

// A position is kept in 16 bits: 65536 would name item 0 and 65535 no item at all.
TEST(FeatureChangeDebuggerConfiguration, PassesOverLinesThatItCannotRead) {
    for (const wchar_t* text : {
             L"current copies caps",           // two instances
             L"media-col current media-size",  // the instance between parts of the setting
             L"SETTINGS_PRESETS copies",       // an instance that is not offered
             L"2 media-col",                   // a position before any feature
             L"current",                       // no setting
             L"copies media-size",             // a member of something that has none
             L"media-col media-col",           // a collection inside itself
             L"no-such-feature",
             L"page-overrides 32768",
             L"page-overrides 65535",
             L"page-overrides 65536 copies",
             L";   FEAT_MEDIA_SIZE caps",
         }) {
        EXPECT_EQ(Read(text), Registrations()) << text;
    }
}

TEST(FeatureChangeDebuggerConfiguration, ReadsEveryLineThatItCanInTheFilesOrder) {
    EXPECT_EQ(Read(L"copies\r\nnonsense\r\r\n\n  \ncaps finishings\rsides\n"),
              (Registrations{{SETTINGS_CURRENT, FEAT_COPIES},
                             {SETTINGS_CAPABILITIES, FEAT_FINISHINGS},
                             {SETTINGS_CURRENT, FEAT_SIDES_IMAGED}}));
    EXPECT_EQ(Read(L""), Registrations());
}

}  // namespace
}  // namespace orvane
