// The game page's road of received packets (client message 1036 → the page →
// the module handlers) beside calling the handler directly; the budget of one
// drain turn is 20 ms, shown as packets a turn. And ceguiStringToAnsi beside a
// raw iconv of the same text.
#include "client/core/globalprovider/GlobalProvider.h"
#include "client/pages/CeguiText.h"
#include "client/pages/GamePage.h"
#include "tessel/msgserver/ClientMsgServer.h"
#include "tessel/msgserver/IMsgHandler.h"
#include "tessel/msgserver/MsgServer.h"

#include <CEGUI/String.h>
#include <benchmark/benchmark.h>
#include <iconv.h>

#include <cstdint>
#include <vector>

namespace
{
struct CountingHandler : Tessel::IMsgHandler
{
    std::uint8_t getModuleId() override { return 9; }
    std::int32_t handle(std::uint32_t, std::uint8_t, const void*, std::int32_t len) override
    {
        bytes += len;
        return 0;
    }
    std::int64_t bytes = 0;
};

std::vector<std::uint8_t> packet()
{
    std::vector<std::uint8_t> p(64, 0x5A);
    p[0] = 9;
    p[1] = 3;
    return p;
}

void reportPerTurn(benchmark::State& state)
{
    state.SetItemsProcessed(state.iterations());
    state.counters["packets_per_20ms"] =
        benchmark::Counter(static_cast<double>(state.iterations()) * 0.02, benchmark::Counter::kIsRate);
}

void BM_GamePageDrain(benchmark::State& state)
{
    GlobalProvider provider;
    CountingHandler handler;
    provider.getMsgHandlerTable()->registerHandle(&handler);
    GamePage page(PageContext(provider, nullptr, nullptr));
    page.enter();
    const std::vector<std::uint8_t> p = packet();
    for (auto _ : state)
        provider.getClientMsgServer()->fire(1036, p.data(), static_cast<std::int32_t>(p.size()));
    benchmark::DoNotOptimize(handler.bytes);
    page.leave();
    provider.getMsgHandlerTable()->unregisterHandle(&handler);
    reportPerTurn(state);
}
BENCHMARK(BM_GamePageDrain);

void BM_DirectHandlerCall(benchmark::State& state)
{
    CountingHandler counting;
    Tessel::IMsgHandler* handler = &counting;
    benchmark::DoNotOptimize(handler);
    const std::vector<std::uint8_t> p = packet();
    for (auto _ : state)
    {
        handler->handle(0, p[1], p.data() + 2, static_cast<std::int32_t>(p.size() - 2));
        benchmark::DoNotOptimize(counting.bytes);
    }
    reportPerTurn(state);
}
BENCHMARK(BM_DirectHandlerCall);

CEGUI::String sampleText()
{
    CEGUI::String s;
    for (int i = 0; i < 8; ++i)
    {
        const CEGUI::utf32 chars[] = {0x4E2D, 0x6587, 'a', 'b', 0x5B57, '1'};
        for (CEGUI::utf32 c : chars)
            s.push_back(c);
    }
    return s;
}

void BM_CeguiStringToAnsi(benchmark::State& state)
{
    const CEGUI::String text = sampleText();
    for (auto _ : state)
        benchmark::DoNotOptimize(ceguiStringToAnsi(text));
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_CeguiStringToAnsi);

void BM_RawIconv(benchmark::State& state)
{
    const CEGUI::String text = sampleText();
    std::vector<std::uint32_t> units(text.begin(), text.end());
    iconv_t cd = iconv_open("GBK", "UTF-32LE");
    std::vector<char> out(units.size() * 2 + 2);
    for (auto _ : state)
    {
        char* in = reinterpret_cast<char*>(units.data());
        std::size_t inLeft = units.size() * 4;
        char* o = out.data();
        std::size_t outLeft = out.size();
        iconv(cd, nullptr, nullptr, nullptr, nullptr);
        iconv(cd, &in, &inLeft, &o, &outLeft);
        benchmark::DoNotOptimize(std::string(out.data(), static_cast<std::size_t>(o - out.data())));
    }
    iconv_close(cd);
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_RawIconv);
} // namespace

BENCHMARK_MAIN();
