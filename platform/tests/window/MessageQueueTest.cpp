#include "platform/window/MessageQueue.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <thread>
#include <vector>

using Platform::MessageQueue;
using Platform::WindowMessage;

TEST(MessageQueue, PostedFromAnotherThreadHandledInOrderOnTheOwner)
{
    MessageQueue& q = MessageQueue::current();
    std::vector<std::pair<std::uint32_t, std::string>> handled;
    auto w = q.createWindow("test wind", [&](const WindowMessage& m) {
        handled.emplace_back(m.id, m.lParam ? reinterpret_cast<const char*>(m.lParam) : "");
        return 0;
    });
    ASSERT_NE(w, 0u);
    EXPECT_EQ(MessageQueue::className(w), "test wind");

    std::thread poster([w] {
        for (std::uint32_t i = 0; i < 50; ++i)
        {
            auto text = std::make_shared<std::string>("m" + std::to_string(i));
            auto lParam = reinterpret_cast<std::intptr_t>(text->c_str());
            EXPECT_TRUE(MessageQueue::post(w, Platform::MSG_USER + i, 0, lParam, std::move(text)));
        }
    });
    poster.join();
    WindowMessage m;
    while (q.peek(m))
        q.dispatch(m);
    ASSERT_EQ(handled.size(), 50u);
    for (std::uint32_t i = 0; i < 50; ++i)
    {
        EXPECT_EQ(handled[i].first, Platform::MSG_USER + i);
        // The attachment kept the text alive after the poster's copy was gone.
        EXPECT_EQ(handled[i].second, "m" + std::to_string(i));
    }
    EXPECT_TRUE(q.destroyWindow(w));
    EXPECT_FALSE(MessageQueue::post(w, 1, 0, 0));
}

TEST(MessageQueue, DestroyingAWindowDropsItsMessagesAndFreesTheirData)
{
    MessageQueue& q = MessageQueue::current();
    auto a = q.createWindow("a", [](const WindowMessage&) { return 0; });
    auto b = q.createWindow("b", [](const WindowMessage&) { return 7; });
    auto data = std::make_shared<int>(5);
    std::weak_ptr<int> watch = data;
    MessageQueue::post(a, 10, 0, 0, std::move(data));
    MessageQueue::post(b, 11, 0, 0);
    EXPECT_EQ(q.pendingCount(), 2u);

    WindowMessage m;
    ASSERT_TRUE(q.peek(m, b, false)); // look without taking
    EXPECT_EQ(m.id, 11u);
    EXPECT_EQ(q.pendingCount(), 2u);

    EXPECT_TRUE(q.destroyWindow(a));
    EXPECT_TRUE(watch.expired());
    ASSERT_TRUE(q.peek(m));
    EXPECT_EQ(q.dispatch(m), 7);
    EXPECT_FALSE(q.peek(m));
    q.destroyWindow(b);
}

TEST(MessageQueue, WaitReturnsOnPostAndQuitReachesTheLoop)
{
    MessageQueue& q = MessageQueue::current();
    EXPECT_FALSE(q.waitMessage(0));
    auto w = q.createWindow("w", [](const WindowMessage&) { return 0; });
    std::thread poster([w] { MessageQueue::post(w, 3, 1, 2); });
    EXPECT_TRUE(q.waitMessage(5000));
    poster.join();
    q.postQuit(4);
    WindowMessage m;
    ASSERT_TRUE(q.peek(m));
    EXPECT_EQ(m.id, 3u);
    ASSERT_TRUE(q.peek(m));
    EXPECT_EQ(m.id, Platform::MSG_QUIT);
    EXPECT_EQ(m.wParam, 4u);
    EXPECT_EQ(q.dispatch(m), 0);
    q.destroyWindow(w);
}

TEST(MessageQueue, WindowsOfAThreadThatEndedTakeNoMessages)
{
    Platform::WindowHandle w = 0;
    std::thread owner([&] { w = MessageQueue::current().createWindow("gone", [](const WindowMessage&) { return 0; }); });
    owner.join();
    EXPECT_FALSE(MessageQueue::isWindow(w));
    EXPECT_FALSE(MessageQueue::post(w, 1, 0, 0));
}
