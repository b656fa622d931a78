#include "platform/process/QuitSignal.h"

#include <gtest/gtest.h>

#include <csignal>

TEST(QuitSignal, SigtermAndSigintBecomeOneRequestEach)
{
    Platform::QuitSignal::install();
    EXPECT_FALSE(Platform::QuitSignal::takeRequest());
    std::raise(SIGTERM);
    EXPECT_TRUE(Platform::QuitSignal::takeRequest());
    EXPECT_FALSE(Platform::QuitSignal::takeRequest());
    std::raise(SIGINT);
    EXPECT_TRUE(Platform::QuitSignal::takeRequest());
}
