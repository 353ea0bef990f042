/*
 * Checks how a skinned model's clips are baked into byte textures in which a row is a moment, a
 * column a vertex and three bytes a position. A small triangle with one moving bone is baked, and
 * positions are decoded from the result and compared with ones worked out by hand. The last result
 * holds all the clips, one below the other.
 */
#include "game/battle/enemies/animation/lumicast.h"

#include <gtest/gtest.h>

#include "engine/render/model_data.h"
#include "support/errors.h"

namespace game {
namespace {

AnimationClip Slide(std::string name, float seconds, const Vec3& to) {
  AnimationTrack track;
  track.target = "bone";
  track.times = {0, seconds};
  track.values = {Vec4(0), Vec4(to, 0)};
  return {std::move(name), seconds, false, {track}, {}};
}

// Three vertices in the plane z = 0. The bone carries the last one fully and the middle one by half.
Asset<ModelData> SkinnedTriangle() {
  auto mesh = std::make_shared<Mesh>();
  mesh->vertices = {{.position = {1, 1, 0}}, {.position = {1, 2, 0}}, {.position = {2, 1, 0}}};
  for (const float share : {0.0f, 0.5f, 1.0f}) mesh->influences.push_back({{0, 1, 0, 0}, {1 - share, share, 0, 0}});
  auto model = std::make_shared<ModelData>();
  model->parts.resize(3);
  model->parts[0].name = "root";
  model->parts[1].name = "bone";
  model->parts[2] = {"skin", -1, {}, mesh, {0, 1}, {Mat4(1), Mat4(1)}};
  model->merged = mesh;
  model->clips = {Slide("Run", 1, {2, 0, 0}), Slide("Atk", 0.3f, {0, -4, 0})};
  return model;
}

// Bytes 0 to 255 span the box from minPos to maxPos. Vertex 1 of row 32, at width 4, starts at
// byte (32 * 4 + 1) * 3 = 387.
Vec3 Decode(const BakedData& baked, int vertex, int row) {
  const int byte = (row * baked.vexelWidth + vertex) * 3;
  const Vec3 share(At(baked.rawVexel, byte), At(baked.rawVexel, byte + 1), At(baked.rawVexel, byte + 2));
  return baked.minPos + (baked.maxPos - baked.minPos) * share / 255.0f;
}

TEST(Baking, ASkinnedModelsClipsLieOneAfterAnotherInOneBox) {
  Lumicast baker;
  baker.animationInfos["Atk"] = 1;
  baker.SetAnimData(SkinnedTriangle());
  const std::vector<BakedData> results = baker.Bake();
  ASSERT_EQ(results.size(), 3);

  const BakedData& run = results[0];
  EXPECT_EQ(run.name, "Run.vexel");
  EXPECT_EQ(run.vexelWidth, 4);
  EXPECT_EQ(run.vexelHeight, 64);
  // No vertex comes nearer the origin than (1, 1, 0), so the box takes in the origin as well.
  EXPECT_EQ(run.minPos, Vec3(0));
  // Run has no entry in animationInfos and gets 0.3 of its 64 rows a second; Atk's entry of 1
  // gives its full rate.
  EXPECT_FLOAT_EQ(run.defaultSpeed, 64 * 0.3f);
  EXPECT_FLOAT_EQ(results[1].defaultSpeed, 16 / 0.3f);

  const BakedData& all = results[2];
  EXPECT_EQ(all.name, "AllAni.vexel");
  EXPECT_EQ(all.vexelHeight, 64 + 16);
  EXPECT_LT(Distance(Decode(all, 0, 32), {1, 1, 0}), 0.02f);
  // Halfway through Run the bone has moved 1 to the right, and this vertex follows by half.
  EXPECT_LT(Distance(Decode(all, 1, 32), {1.5f, 2, 0}), 0.02f);
  // Atk begins at row 64, so this is its middle: the bone is 2 down, and y goes from 1 to -1.
  EXPECT_LT(Distance(Decode(all, 2, 64 + 8), {2, -1, 0}), 0.02f);
}

TEST(Baking, AModelWithoutClipsIsRefused) {
  ExpectError("anim or smr is null!!");
  ExpectError("bake data is null!!");
  Lumicast baker;
  baker.SetAnimData(std::make_shared<ModelData>());
  EXPECT_TRUE(baker.Bake().empty());
}

}  // namespace
}  // namespace game
