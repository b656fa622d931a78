#include "platform/lockfree/LockFreeStack.h"

#include <gtest/gtest.h>

#include <atomic>
#include <set>
#include <thread>
#include <vector>

using Platform::LockFreeStack;

TEST(LockFreeStack, LastInFirstOutAndFlush)
{
    LockFreeStack stack;
    EXPECT_TRUE(stack.empty());
    EXPECT_EQ(stack.pop(), nullptr);
    LockFreeStack::Node nodes[3];
    for (auto& n : nodes)
        stack.push(&n);
    EXPECT_EQ(stack.pop(), &nodes[2]);
    LockFreeStack::Node* chain = stack.flush();
    EXPECT_TRUE(stack.empty());
    ASSERT_EQ(chain, &nodes[1]);
    EXPECT_EQ(chain->next, &nodes[0]);
    EXPECT_EQ(chain->next->next, nullptr);
}

TEST(LockFreeStack, ThreadsPassNodesWithoutLosingOrDoublingAny)
{
    // Nodes stay valid for the whole test, as pool pages do.
    const int perThread = 2000;
    const int threads = 4;
    std::vector<LockFreeStack::Node> nodes(perThread * threads);
    LockFreeStack stack;
    for (auto& n : nodes)
        stack.push(&n);
    std::atomic<int> start{0};
    std::vector<std::thread> workers;
    for (int t = 0; t < threads; ++t)
    {
        workers.emplace_back(
            [&]
            {
                ++start;
                while (start.load() < threads)
                {
                }
                for (int round = 0; round < 20000; ++round)
                {
                    LockFreeStack::Node* n = stack.pop();
                    if (n)
                        stack.push(n);
                }
            });
    }
    for (auto& w : workers)
        w.join();
    std::set<LockFreeStack::Node*> seen;
    while (LockFreeStack::Node* n = stack.pop())
        EXPECT_TRUE(seen.insert(n).second);
    EXPECT_EQ(seen.size(), nodes.size());
}
