#include "orvane/Capabilities/FeatureChangeDebugger.h"

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <ostream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Testing/CapturedDiagnostics.h"
#include "Testing/HostFixture.h"
#include "Testing/Printers.h"
#include "Testing/TemporaryFolder.h"
#include "orvane/FeatureRef/IntegerFeatureRef.h"
#include "orvane/FeatureRef/OptionFeatureRef.h"
#include "orvane/Notifications/FeatureChangeNotification.h"
#include "orvane/Notifications/FeatureChangeObserverManager.h"
#include "orvane/ObserverManager/NotificationBundle.h"
#include "orvane/Platform/ByteBuffer.h"
#include "orvane/Platform/SimpleFile.h"
#include "orvane/Platform/XFolder.h"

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
    EXPECT_EQ(ByteBuffer::createByteBufferWithUtf8EncodedStringData(text).size(), 1303U);
    EXPECT_TRUE(text.StartsWith(L"// FeatureChangeDebugger Configuration File\r\n//   Each line"));
    EXPECT_TRUE(text.EndsWith(L"\r\n;   PRIV_UI_NL_MODIFIER\r\n"));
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
             L"FEAT_PRIV_OBSERVED_FEATURE_CLR_NOTIFIER media-size",  // a member of a feature without an entry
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

class FeatureChangeDebuggerFile : public HostFixture {
protected:
    CXString FilePath() const {
        return XFolder::XPathCombine(m_folder.PathOf(L"Debug"), L"FeatureChangeDebuggerConfiguration.txt");
    }
    CXString ReadFile() const { return SimpleFile(FilePath()).ReadTheFile().getAsCXStringFromUtf8Buffer(); }
    void WriteFile(const CXString& text) const {
        SimpleFile(FilePath()).WriteTheFile(ByteBuffer::createByteBufferWithUtf8EncodedStringData(text));
    }

    TemporaryFolder m_folder;
    FeatureChangeDebugger m_debugger{Host(), m_folder.Path()};
};

TEST_F(FeatureChangeDebuggerFile, WritesTheTemplateWhereTheFileIsMissingAndReadsTheFileAtEachRegistration) {
    m_debugger.RegisterFeaturesToObserve();
    EXPECT_EQ(SimpleFile(FilePath()).ReadTheFile().size(), 1303U);
    EXPECT_EQ(ReadFile(), FeatureChangeDebugger::GetConfigurationTemplate());
    EXPECT_EQ(m_debugger.GetRegistrations(), Registrations());

    m_debugger.RegisterFeaturesToObserve();
    EXPECT_EQ(m_debugger.GetRegistrations(), Registrations());

    WriteFile(L"caps FEAT_MEDIA_SIZE\r\ncopies\r\n");
    m_debugger.RegisterFeaturesToObserve();
    EXPECT_EQ(m_debugger.GetRegistrations(),
              (Registrations{{SETTINGS_CAPABILITIES, kMediaSize}, {SETTINGS_CURRENT, FEAT_COPIES}}));
    EXPECT_EQ(ReadFile(), L"caps FEAT_MEDIA_SIZE\r\ncopies\r\n");
}

TEST_F(FeatureChangeDebuggerFile, TriesAgainWhereTheDebugFolderCouldNotBeMade) {
    const CXString blocked = m_folder.PathOf(L"blocked");
    SimpleFile(blocked).WriteTheFile(ByteBuffer("a file where the folder should be"));
    FeatureChangeDebugger debugger(Host(), blocked);
    debugger.RegisterFeaturesToObserve();
    EXPECT_EQ(debugger.GetRegistrations(), Registrations());
    EXPECT_FALSE(XFolder::DoesFolderExist(XFolder::XPathCombine(blocked, L"Debug")));

    std::filesystem::remove(m_folder.NativePath() / "blocked");
    ASSERT_TRUE(XFolder::CreateFolderAndItsAncestors(XFolder::XPathCombine(blocked, L"Debug")));
    debugger.RegisterFeaturesToObserve();
    EXPECT_TRUE(SimpleFile(XFolder::XPathCombine(XFolder::XPathCombine(blocked, L"Debug"),
                                                 L"FeatureChangeDebuggerConfiguration.txt"))
                    .FileExists());
}

TEST_F(FeatureChangeDebuggerFile, TheHostLogsTheChangesOfTheSettingsThatTheFileNames) {
    ASSERT_TRUE(XFolder::CreateFolderAndItsAncestors(m_folder.PathOf(L"Debug")));
    WriteFile(L"copies\r\ncurrent media-col media-type\r\n");
    CapturedDiagnostics log;
    Host().StartFeatureChangeDebugging(m_folder.Path());
    Host().GetIntegerFeature(FEAT_COPIES).SetValue(3);
    Host().GetOptionFeature(FEAT_SIDES_IMAGED).SetValue(VAL_SIDES_TWO_SIDED_FLIP_LONG_EDGE);
    Host().NotifyObservers();
    EXPECT_EQ(log.LogLines(), std::vector<std::string>{"FeatureChangeDebugger: Change to Feat=FEAT_COPIES. "});
}

class FeatureChangeDebuggerLog : public HostFixture {
protected:
    void Report(SettingsEnum instance, const SettingIdentifier& setting) {
        m_debugger.ProcessNotification(FeatureChangeNotification(instance, setting, FEAT_CHANGE_VALUE_CHANGED),
                                       OBSERVER_PRIORITY_IMMEDIATE_NOTIFICATION);
    }

    TemporaryFolder m_folder;
    FeatureChangeDebugger m_debugger{Host(), m_folder.Path()};
    CapturedDiagnostics m_log;
};

TEST_F(FeatureChangeDebuggerLog, WritesALineNamingTheSettingForEachChangeInTheInstancesOfTheDataModel) {
    for (const SettingsEnum instance : {SETTINGS_CURRENT, SETTINGS_DEFAULT, SETTINGS_CAPABILITIES,
                                        SETTINGS_SUPPLEMENTAL_DEFAULT, SETTINGS_PRINTER_DEFAULT, SETTINGS_FOR_EXPORT}) {
        Report(instance, FEAT_COPIES);
    }
    EXPECT_EQ(m_log.LogLines(), std::vector<std::string>(6, "FeatureChangeDebugger: Change to Feat=FEAT_COPIES. "));
    EXPECT_EQ(m_log.LastFlags(), std::uint64_t{1} << 50);

    for (const SettingsEnum instance : {SETTINGS_PRESETS, SETTINGS_TEMP, SETTINGS_CBRS, SETTINGS_ANY}) {
        Report(instance, FEAT_COPIES);
    }
    EXPECT_EQ(m_log.LogLines().size(), 6U);
}

TEST_F(FeatureChangeDebuggerLog, HearsTheChangesThatItObservesOneByOneOrInBundles) {
    FeatureChangeObserverManager changes(L"changes");
    m_debugger.ObserveChanges(changes, SETTINGS_CURRENT, FEAT_COPIES);
    changes.AddNotification(SETTINGS_CURRENT, FEAT_COPIES, FEAT_CHANGE_VALUE_CHANGED, /*immediateOnly=*/false);
    changes.AddNotification(SETTINGS_CURRENT, FEAT_SIDES_IMAGED, FEAT_CHANGE_VALUE_CHANGED, /*immediateOnly=*/false);
    changes.AddNotification(SETTINGS_DEFAULT, FEAT_COPIES, FEAT_CHANGE_VALUE_CHANGED, /*immediateOnly=*/false);
    EXPECT_EQ(m_log.LogLines(), std::vector<std::string>{"FeatureChangeDebugger: Change to Feat=FEAT_COPIES. "});

    NotificationBundle bundle;
    bundle.AddNotification(FeatureChangeNotification(SETTINGS_DEFAULT, FEAT_SIDES_IMAGED, FEAT_CHANGE_VALUE_CHANGED));
    bundle.AddNotification(FeatureChangeNotification(SETTINGS_PRESETS, FEAT_COPIES, FEAT_CHANGE_VALUE_CHANGED));
    bundle.AddNotification(FeatureChangeNotification(SETTINGS_CURRENT, kMediaSize, FEAT_CHANGE_VALUE_CHANGED));
    const std::size_t before = m_log.LogLines().size();
    m_debugger.ProcessNotification(bundle, OBSERVER_PRIORITY_FEATURE_DEFAULT);
    EXPECT_EQ(std::vector<std::string>(m_log.LogLines().begin() + static_cast<std::ptrdiff_t>(before),
                                       m_log.LogLines().end()),
              (std::vector<std::string>{
                  "FeatureChangeDebugger: Change to Feat=FEAT_SIDES_IMAGED. ",
                  "FeatureChangeDebugger: Change to Feat=FEAT_MEDIA_COL -> Feat=FEAT_MEDIA_SIZE. ",
              }));
}

}  // namespace
}  // namespace orvane
