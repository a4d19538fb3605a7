#include "platform/jni/JavaVm.h"

#include <gtest/gtest.h>

#include "TestJvm.h"

namespace platform {
namespace {

TEST(JavaVmTest, AProcessKeepsItsOneVm) {
    JavaVM* const vm = TestJvm();
    ASSERT_NE(vm, nullptr);
    EXPECT_EQ(JavaVm::Get(), vm);

    const auto again = JavaVm::StartDesktop(GUNSIM_JNI_TEST_JAR);
    ASSERT_TRUE(again.IsOk()) << again.Error();
    EXPECT_EQ(again.Value(), vm);

    const auto other = JavaVm::StartDesktop("/elsewhere/other.jar");
    ASSERT_FALSE(other.IsOk());
    EXPECT_NE(other.Error().find(GUNSIM_JNI_TEST_JAR), std::string::npos) << other.Error();
    EXPECT_EQ(JavaVm::Get(), vm);
}

}  // namespace
}  // namespace platform
