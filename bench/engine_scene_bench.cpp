// The engine alone on a small scene that any engine can be set up to play: 5 agents walk
// between 60 trigger stations (each station counts the entries it sees) while a 90-second
// countdown runs, at fixed 60 Hz steps, and nothing else.
//   BM_StationWalk  wall time per frame (us_per_frame) and the entries counted, over the
//                   whole countdown (scene building included); peak_rss_MiB is the peak
//                   resident memory of a child process that plays the same scene.
//
// Stations stand on a 10 x 6 grid, 4 units apart; agent i starts at station 7 * i and always
// heads for station (current * 7 + 11) % 60, a fixed tour that crosses the field.

#include "engine/Engine.h"
#include "engine/navigation/NavAgent.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/SphereCollider.h"

#include <benchmark/benchmark.h>
#include <chrono>
#include <filesystem>
#include <sys/resource.h>
#include <sys/wait.h>
#include <tuple>
#include <unistd.h>
#include <vector>

namespace {

constexpr int stationCount = 60;
constexpr int agentCount = 5;
constexpr float countdownSeconds = 90.0f;
constexpr float frameStep = 1.0f / 60.0f;

class Station : public engine::Component {
public:
    int entries = 0;
    void OnTriggerEnter(engine::Collider& /*other*/) override { ++entries; }
};

// Sends its agent to the next station of the tour once it is there.
class Walker : public engine::Component {
public:
    std::vector<engine::Transform*>* stations = nullptr;
    int current = 0;

    void Start() override { Aim(); }
    void Update() override {
        if (agent->Status() == engine::nav::AgentStatus::ReachedTarget) {
            current = (current * 7 + 11) % stationCount;
            Aim();
        }
    }

    engine::nav::NavAgent* agent = nullptr;

private:
    void Aim() { agent->target = (*stations)[static_cast<std::size_t>(current)]; }
};

class Countdown : public engine::Component {
public:
    float remaining = countdownSeconds;
    [[nodiscard]] bool Finished() const { return remaining <= 0.0f; }
    void Update() override { remaining -= engine::Time::deltaTime(); }
};

struct StationScene {
    std::vector<engine::Transform*> stations;
    std::vector<Station*> counters;
    Countdown* countdown = nullptr;
};

void Build(engine::Engine& engine, StationScene& scene) {
    for (int i = 0; i < stationCount; ++i) {
        engine::GameObject& object = engine.CreateGameObject("station");
        object.transform.SetLocalPosition(
            {static_cast<float>(i % 10) * 4.0f, 0.0f, static_cast<float>(i / 10) * 4.0f});
        auto& box = object.AddComponent<engine::BoxCollider>();
        box.isTrigger = true;
        box.size = {1.0f, 2.0f, 1.0f};
        scene.counters.push_back(&object.AddComponent<Station>());
        scene.stations.push_back(&object.transform);
    }
    for (int i = 0; i < agentCount; ++i) {
        engine::GameObject& object = engine.CreateGameObject("agent");
        const int start = (7 * i) % stationCount;
        object.transform.SetLocalPosition(scene.stations[static_cast<std::size_t>(start)]->localPosition());
        object.AddComponent<engine::SphereCollider>().radius = 0.4f;
        auto& agent = object.AddComponent<engine::nav::NavAgent>();
        auto& walker = object.AddComponent<Walker>();
        walker.agent = &agent;
        walker.stations = &scene.stations;
        walker.current = (start * 7 + 11) % stationCount;
    }
    scene.countdown = &engine.CreateGameObject("countdown").AddComponent<Countdown>();
}

// Plays the scene to the end of the countdown; returns the frames played and the entries counted.
std::pair<long long, long long> Play(const std::filesystem::path& dir) {
    engine::Engine engine({dir, 1});
    engine.Clock().fixedDeltaTime = frameStep;
    StationScene scene;
    Build(engine, scene);
    long long frames = 0;
    while (!scene.countdown->Finished()) {
        engine.Step(frameStep);
        ++frames;
    }
    long long entries = 0;
    for (const Station* station : scene.counters) {
        entries += station->entries;
    }
    return {frames, entries};
}

std::filesystem::path BenchDir() {
    return std::filesystem::temp_directory_path() / ("oa-bench-stations-" + std::to_string(::getpid()));
}

double PeakResidentMiBOfAChildPlaying() {
    const pid_t child = ::fork();
    if (child == 0) {
        Play(BenchDir() / "child");
        ::_exit(0);
    }
    int status = 0;
    rusage usage{};
    ::wait4(child, &status, 0, &usage);
    return static_cast<double>(usage.ru_maxrss) / 1024.0; // ru_maxrss is in KiB
}

void BM_StationWalk(benchmark::State& state) {
    long long frames = 0;
    long long entries = 0;
    long long allFrames = 0;
    double seconds = 0.0;
    for (auto _ : state) {
        const auto started = std::chrono::steady_clock::now();
        std::tie(frames, entries) = Play(BenchDir());
        const double elapsed =
            std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
        state.SetIterationTime(elapsed);
        seconds += elapsed;
        allFrames += frames;
    }
    state.counters["us_per_frame"] = 1e6 * seconds / static_cast<double>(allFrames);
    state.counters["frames"] = static_cast<double>(frames);
    state.counters["entries"] = static_cast<double>(entries);
    state.counters["peak_rss_MiB"] = PeakResidentMiBOfAChildPlaying();
    std::filesystem::remove_all(BenchDir());
}
BENCHMARK(BM_StationWalk)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);

} // namespace

BENCHMARK_MAIN();
