/*
 * Builds shapes, models and maps from short texts and measures what comes out. The model test
 * bakes a recipe, spawns the model from a scene tree and follows one clip through pose, skeleton
 * and drawn mesh. The map tests share a fixture that writes a map into a temporary folder, runs
 * the map builder and hands back the scene it built.
 */
#include <gmock/gmock.h>

#include <set>

#include "content/map_builder.h"
#include "content/model_builder.h"
#include "content/shapes.h"
#include "engine/core/strings.h"
#include "engine/platform/engine.h"
#include "engine/render/renderer.h"
#include "engine/scene/animator.h"
#include "engine/scene/fields.h"
#include "engine/scene/template.h"
#include "support/errors.h"

namespace content {
namespace {

TEST(Shapes, EverySolidIsClosedAndFacesOutwards) {
  // The volumes follow from the sizes. 1 x 2 x 3 is 6 wherever the box stands and however it is
  // turned. A box that is mirrored, set 3 times around and repeated twice makes 2 x 3 x 2 = 12. A
  // cylinder 2 wide and 5 long has pi x 5 = 15.7. The ball comes to 0.49, below the 0.52 of a true
  // sphere 1 across, because flat faces cut off its curve.
  const std::pair<const char*, float> volumes[] = {{"box 1 2 3 at 4 5 6 turn 10 20 30", 6},
                                                   {"box 1 at 2 0 0 mirror around 3 repeat 2 0 2 0", 12},
                                                   {"box 1 taper 0 1", 0.5f},
                                                   {"cyl 2 2 5 along z sides 200", 15.7f},
                                                   {"cone 2 3 sides 200", 3.14f},
                                                   {"gem 1 3", 1},
                                                   {"ring 2 1 sides 200", 1.33f},
                                                   {"ball 1", 0.49f},
                                                   {"dome 1", 0.44f}};
  for (const auto& [line, expected] : volumes) {
    const Geometry solid = BuildShapes({line}, {});
    const auto corner = [&](size_t i) { return solid.vertices[solid.lit[i]].position; };
    float volume = 0;
    // A triangle and the origin span a tetrahedron, whose signed volume is a sixth of this
    // product. Over a closed surface wound outwards the parts beyond the solid cancel, wherever it
    // stands; a face turned inwards counts with the wrong sign.
    for (size_t i = 0; i < solid.lit.size(); i += 3) volume += Dot(corner(i), Cross(corner(i + 1), corner(i + 2))) / 6;
    EXPECT_NEAR(volume, expected, 0.02f) << line;
  }
  for (const char* line : {"", "box", "blob 1", "box 1 at 1 2", "box 1 mauve", "cyl 1 sides 0"}) {
    EXPECT_THROW(BuildShapes({line}, {}), Fault) << line;
  }
}

TEST(Models, ARecipesClipMovesTheBakedPoseTheSkinAndWhatABoneHolds) {
  const Engine engine;
  Assets::Provide(ModelData::kKind, {"doll", "doll.glb", BuildModel(Json::Parse(R"({"scale": 2,
    "bones": {"arm_r": {"at": [1, 1, 0], "mirror": "arm_l", "shapes": ["box 0.01 at 1 1 1 #336699"]}},
    "clips": {"wave": {"arm_r.turn": [[0, 0], [0.2, 0, 90, 0]]}}})"))});
  const auto model = Assets::Require<ModelData>("doll");
  EXPECT_THAT(model->merged->vertices.front().color, testing::ElementsAre(0x33, 0x66, 0x99));
  // The box lies 1 along z from the arm at 1 1 0. Turned 90 degrees around y, that offset becomes
  // 1 0 0, which gives 2 1 0, and scale 2 makes it 4 2 0. The mirrored arm has no key in the clip
  // and stays at -1 1 1, doubled to -2 2 2.
  const Vec3 right_hand{4, 2, 0};
  const std::vector<Vec3> baked = model->Pose(*model->FindClip("wave"), 0.2f);
  // The scaled box is 0.02 wide, so any of its vertices is near enough to its centre to be
  // measured instead.
  EXPECT_LT(Distance(baked.front(), right_hand), 0.05f);
  EXPECT_LT(Distance(baked.back(), {-2, 2, 2}), 0.05f);

  const Json tree = Json::Parse(R"({"Model": "doll", "Animator": {"model": "doll"}, "Camera": {"orthographic": true},
    "children": [{"name": "arm_r", "children": [{"name": "gun", "position": [0, 0, 2]}]}]})");
  Node& doll = Template(ExpandModels(tree, Assets::Require<ModelData>)).Spawn();
  doll.Get<Animator>().Play("wave");
  // Runs past the clip's last key at 0.2 seconds, where the pose has to stay. The gun's offset of
  // 0 0 2 is in scaled units and so ends up in the same place as the box.
  Engine::Step(0.25f);
  EXPECT_LT(Distance(doll.Child("skeleton/arm_r/gun").Position(), right_hand), 0.01f);
  DrawList list;
  list.Reset(doll.Get<Camera>());
  doll.Child("mesh").Get<Renderer>().Draw(list);
  EXPECT_LT(Distance(list.meshes.at(0).mesh->vertices.front().position, right_hand), 0.05f);
}

class Maps : public testing::Test {
 protected:
  // The scene's root, or null.
  Json BuildMap(Json map) {
    map.Set("legend", Json::Parse(R"({".": {"ground": "#555555"}, "#": {"shapes": "box 2 on 0 0 0"},
      "C": {"shapes": "box 4 1 2", "footprint": [2, 1]}})"));
    WriteFileSafely(folder_.path() / "maps/yard.json", map.Dump());
    WriteFileSafely(folder_.path() / "styles/all.json", R"({"battle_scene": {"name": "MainScene"}})");
    Build build(folder_.path());
    BuildMaps(build);
    const BuiltAsset* scene = build.Find("scenes", "yard");
    // A map that the builder refuses leaves no scene to find.
    return scene ? Json::Parse(scene->bytes)["children"][0] : Json();
  }

  static Json Child(const Json& node, std::string_view name) {
    for (const Json& child : node["children"].Items()) {
      if (child["name"].String() == name) return child;
    }
    Fail("no child {}", name);
  }
  static Vec3 Place(const Json& node) { return ReadDocument<Vec3>(node["position"]); }

  TemporaryFolder folder_;
};

TEST_F(Maps, NavigationObstaclesAndSpawnPointsAgreeWithTheGrid) {
  const Json root = BuildMap(Json::Parse(R"({"grid": [
    ".#............",
    "#.....CC......",
    "..C.........@.",
    "..C....#......",
    ".............."]})"));
  // Cells are 2 units wide and the grid is centred: column 12, counted from 0, of 14 lies at (12 -
  // 6.5) x 2 = 11, and the middle row at 0.
  EXPECT_EQ(Place(Child(root, "PlayerPos")), Vec3(11, 0, 0));
  const auto blocked = [&](const Vec3& point) {
    return std::ranges::any_of(Child(root, "Obstacles")["children"].Items(), [&](const Json& box) {
      const Vec3 outside = glm::abs(point - Place(box)) - ReadDocument<Vec3>(box["SolidBox"]["size"]) / 2.0f;
      return outside.x < 0 && outside.z < 0;
    });
  };
  EXPECT_TRUE(blocked({1, 0, -2}));
  EXPECT_TRUE(blocked({-13, 0, 4})) << "A corner that cannot be reached.";

  const Json navigation = Child(root, "Navigation");
  const Json grid = navigation["MNavigation"];
  const auto rows = ReadDocument<std::vector<std::string>>(grid["cells"]);
  int walkable = 0;
  for (int j = 0; j < Count(rows); ++j) {
    for (int i = 0; i < Count(rows[0]); ++i) {
      const Vec3 point = Place(navigation) + Vec3(i - grid["halfRow"].Int(), 0, j - grid["halfColumn"].Int());
      // The first row of the cells has the greatest z, like the first row of the map, while j
      // counts upwards along z.
      const bool open = rows[rows.size() - 1 - j][i] == '.';
      EXPECT_NE(open, blocked(point)) << i << "," << j;
      walkable += open;
    }
  }
  // Seven cells hold shapes and the enclosed corner is the eighth; a map cell of 2 x 2 units
  // covers four navigation cells.
  EXPECT_EQ(walkable, (70 - 8) * 4);

  for (const Json& node : Child(root, "Spawns")["children"].Items()) {
    EXPECT_GT(node["children"].Size(), 0);
    for (const Json& point : node["children"].Items()) {
      EXPECT_FALSE(blocked(Place(node) + Place(point)));
      EXPECT_GT(Length(Place(point)), 15);
    }
  }
}

TEST_F(Maps, AnEndlessFloorRepeatsWithObstaclesOfTheirOwnNames) {
  const Json root = BuildMap(Json::Parse(R"({"endless": true, "cell": 25, "grid": ["#.", ".@"]})"));
  std::set<std::string> names;
  for (const Json& copy : Child(root, "map")["children"].Items()) {
    for (const Json& node : copy["children"].Items()) {
      if (node.Has("SolidBox") && node.Has("MeshRenderer") && node["tag"] == "障碍")
        names.insert(node["name"].String());
    }
  }
  // The grid has a single '#', so nine names need its copies to be named apart.
  EXPECT_EQ(names.size(), 9U);
  EXPECT_GT(Child(Child(root, "Mn"), "Pos")["children"].Size(), 0);
}

TEST_F(Maps, MistakesAreNamed) {
  // In the third map the C finds no second cell for its footprint; the message counts rows and
  // columns from 1.
  const std::pair<const char*, const char*> cases[] = {{R"({"grid": ["...", ".."]})", "not as long"},
                                                       {R"({"grid": ["@?"]})", "'?' is not in the legend"},
                                                       {R"({"grid": ["@.", ".C"]})", "row 2, column 2"},
                                                       {R"({"grid": ["@"], "endless": true})", "50 units"}};
  for (const auto& [map, message] : cases) {
    ExpectError(message);
    EXPECT_TRUE(BuildMap(Json::Parse(map)).IsNull());
  }
}

}  // namespace
}  // namespace content
