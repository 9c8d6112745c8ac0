// The engine's hot paths: copying a large template in and out of the scene, and a frame with
// many delayed actions waiting.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "BenchSupport.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/Engine.h"
#include "platform/scene/TemplateLoader.h"

namespace lanehold {
namespace {

constexpr float kFrame = 1.0f / 60;

// Small components such as a unit's parts carry: a number or two and a path.
class EngineBenchHealth : public Component {
 public:
  static void DescribeFields(FieldList<EngineBenchHealth>& fields) {
    fields.Add("hp", &EngineBenchHealth::hp);
  }
  int hp = 0;
};

class EngineBenchMover : public Component {
 public:
  static void DescribeFields(FieldList<EngineBenchMover>& fields) {
    fields.Add("speed", &EngineBenchMover::speed).Add("anchor", &EngineBenchMover::anchor);
  }
  float speed = 0;
  Ref<GameObject> anchor;

 protected:
  void Update() override { speed += 0; }
};

LANEHOLD_REGISTER_COMPONENT(EngineBenchHealth);
LANEHOLD_REGISTER_COMPONENT(EngineBenchMover);

// One object element; every object has a health part, all but the root a mover too.
std::string ObjectElement(const std::string& name, int depth, const std::string& children) {
  const std::string indent(static_cast<std::size_t>(depth * 2 + 2), ' ');
  std::string xml =
      indent + "<Object name=\"" + name + "\" x=\"" + std::to_string(depth * 10) + "\">\n";
  xml += indent + "  <Component type=\"EngineBenchHealth\" hp=\"" + std::to_string(100 + depth) +
         "\"/>\n";
  if (depth > 0) {
    xml += indent + "  <Component type=\"EngineBenchMover\" speed=\"1.5\" anchor=\"..\"/>\n";
  }
  return xml + children + indent + "</Object>\n";
}

// A root with 199 descendants in three levels: 4 groups of 7 units of 6 parts, the very last
// unit one part short.
std::string TwoHundredObjectTemplate() {
  std::string groups;
  for (int g = 0; g < 4; ++g) {
    std::string units;
    for (int u = 0; u < 7; ++u) {
      const int partCount = g == 3 && u == 6 ? 5 : 6;
      std::string parts;
      for (int p = 0; p < partCount; ++p) parts += ObjectElement("Part" + std::to_string(p), 3, "");
      units += ObjectElement("Unit" + std::to_string(u), 2, parts);
    }
    groups += ObjectElement("Group" + std::to_string(g), 1, units);
  }
  return "<Template>\n" + ObjectElement("Army", 0, groups) + "</Template>\n";
}

int CountTree(const GameObject& object) {
  int count = 1;
  for (const auto& child : object.Children()) count += CountTree(*child);
  return count;
}

void BM_InstantiateAndDestroyTwoHundredObjectTemplate(benchmark::State& state) {
  const TempFolder folder;
  folder.Write("Prefabs/Army.prefab", TwoHundredObjectTemplate());
  Engine engine(
      {.resourceRoots = {folder.Path()}, .seed = 1, .dataDirectory = folder.Path() / "data"});
  const auto blueprint = engine.Templates().LoadTemplate("Prefabs/Army");
  const int objects = CountTree(*engine.Instantiate(*blueprint));
  if (objects != 200) state.SkipWithError("the template does not have 200 objects");
  engine.Frame(kFrame);

  for (auto _ : state) {
    const auto copy = engine.Instantiate(*blueprint);
    engine.Destroy(copy);
    engine.Frame(kFrame);  // the copy's Starts and Updates, then its destroy
  }
  state.SetItemsProcessed(state.iterations() * objects);
}
BENCHMARK(BM_InstantiateAndDestroyTwoHundredObjectTemplate);

void BM_FrameWithTenThousandPendingDelayedActions(benchmark::State& state) {
  constexpr int kActions = 10'000;
  constexpr int kHosts = 100;
  const TempFolder folder;
  Engine engine(
      {.resourceRoots = {folder.Path()}, .seed = 1, .dataDirectory = folder.Path() / "data"});
  std::vector<Ref<Component>> hosts;
  for (int i = 0; i < kHosts; ++i) {
    hosts.push_back(
        engine.CreateObject("Host" + std::to_string(i))->AddComponent<Component>().SelfRef());
  }
  int ran = 0;
  for (int i = 0; i < kActions; ++i) {
    const float delay = 1e6f + static_cast<float>(i);  // none falls due while this runs
    const auto kind = i % 2 == 0 ? TimeKind::Game : TimeKind::Real;
    engine.GetScheduler().Schedule(hosts[static_cast<std::size_t>(i % kHosts)], delay, kind,
                                   [&ran] { ++ran; });
  }

  for (auto _ : state) engine.Frame(kFrame);

  if (ran != 0 || engine.GetScheduler().PendingCount() != kActions) {
    state.SkipWithError("an action ran or was lost");
  }
  state.SetItemsProcessed(state.iterations() * kActions);
}
BENCHMARK(BM_FrameWithTenThousandPendingDelayedActions);

}  // namespace
}  // namespace lanehold
