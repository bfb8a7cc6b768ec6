// What a save of the store costs the main thread: synchronize() with one value changed, as a
// pass, a fail or a lifecycle event asks it (the record copied and handed to the writer), against
// the whole write it stands for (synchronize() then flush(): a new file, fsync, rename, fsync of
// the folder), which is what a save cost the frame when it was written in place. Run by hand:
//   build/<type>/bench/StoreSaveBench
#include "platform/UserDefaults.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <string>

namespace {

// A store as the game keeps it: the player's record, in a folder of its own.
struct Store {
    Store() {
        std::string pattern = (std::filesystem::temp_directory_path() / "wobblecork-bench-XXXXXX").string();
        if (mkdtemp(pattern.data())) folder = pattern;
        store.open(folder);
        for (const char* key : {"stageIdx", "stageNum", "checkptNum", "failToStageIdx", "failToStageNum",
                                "furthestStageCleared", "furtherstStageClearedOnLastPurchasePrompt",
                                "numOfRatingPrompted", "numOfRatingAccepted", "maxNumOfStages"})
            store.setInteger(1, key);
        store.setFloat(93.5f, "iq");
        store.setFloat(100.0f, "life");
        for (const char* key : {"settingSound", "settingMusic", "settingVibration"}) store.setBool(true, key);
        store.synchronize();
        store.flush();
    }
    ~Store() {
        store.reset();
        std::error_code ec;
        std::filesystem::remove_all(folder, ec);
    }
    std::string folder;
    platform::UserDefaults store;
};

void BM_SynchronizeOnTheMainThread(benchmark::State& state) {
    Store s;
    int64_t stage = 0;
    for (auto _ : state) {
        s.store.setInteger(++stage, "stageIdx");
        benchmark::DoNotOptimize(s.store.synchronize());
    }
    s.store.flush();
}
BENCHMARK(BM_SynchronizeOnTheMainThread)->Unit(benchmark::kMicrosecond);

void BM_SynchronizeAndWaitForTheDisk(benchmark::State& state) {
    Store s;
    int64_t stage = 0;
    for (auto _ : state) {
        s.store.setInteger(++stage, "stageIdx");
        s.store.synchronize();
        benchmark::DoNotOptimize(s.store.flush());
    }
}
BENCHMARK(BM_SynchronizeAndWaitForTheDisk)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
