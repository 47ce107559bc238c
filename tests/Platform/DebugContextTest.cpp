/*
 * Feeds function signatures in the spellings of several compilers to DebugContextReference and
 * checks the short name it extracts.
 */
#include "orvane/Platform/DebugContext.h"

#include <gtest/gtest.h>

namespace orvane {
namespace {

TEST(DebugContext, TheFunctionNameIsClassAndMethodInEveryCompilersSpelling) {
    // Return type, parameters and namespaces are dropped. The parentheses in
    // std::function<void(int)> must not be taken for the parameter list, nor the < of operator<
    // for a template bracket. A plain name comes back unchanged.
    const std::pair<const char*, const char*> cases[] = {
        {"virtual const orvane::ListValue& orvane::Value::GetList() const", "Value::GetList"},
        {"const orvane::ListValue &orvane::Value::GetList() const", "Value::GetList"},
        {"class orvane::CXString __cdecl orvane::Value::GetText(void) const", "Value::GetText"},
        {"std::function<void(int)> orvane::Index<K, E>::Get(K) [with K = int]", "Index<K, E>::Get"},
        {"orvane::Settings::Settings(int)", "Settings::Settings"},
        {"void orvane::{anonymous}::Check(int)", "Check"},
        {"void orvane::(anonymous namespace)::Check(int)", "Check"},
        {"bool orvane::Path::operator<(const orvane::Path&) const", "Path::operator<"},
        {"bool orvane::Less::operator()(int, int) const", "Less::operator()"},
        {"GetList", "GetList"},
    };
    for (const auto& [signature, name] : cases) {
        EXPECT_EQ(DebugContextReference({"", 0, signature}, 0).GetFunctionName(), name);
    }
}

}  // namespace
}  // namespace orvane
