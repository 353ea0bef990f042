/*
 * Lays out each map as a scene tree and, alongside it, a model with the meshes that the tree
 * refers to. Root walks the map once: the ground is cut into chunks, then props claim cells, and
 * both add nodes to the tree and meshes to the shared writer. The model may therefore be encoded
 * only after Root has run. An endless map is repeated around its middle, while a level gets its
 * rules instead.
 */
#include "content/map_builder.h"

#include <set>

#include "content/gltf_writer.h"
#include "content/map_ground.h"
#include "content/map_rules.h"
#include "content/model_builder.h"
#include "engine/render/model_data.h"
#include "engine/scene/scenes.h"

namespace content {
namespace {

// Differs from the numbers that the ground's floor and litter pass to Dice for the same cell.
constexpr int kPropDice = 3;
// The ground comes in squares of about this side, so that those out of view cost nothing.
constexpr int kChunkSide = 18;
// Props this near to the south of a level would hide the player.
constexpr int kClearToTheSouth = 4;

class MapBuilder {
 public:
  MapBuilder(const std::string& key, const Json& json) : map_(json), model_key_("map_" + key) {}

  const std::string& model_key() const { return model_key_; }
  std::string EncodeModel() { return writer_.Encode(); }

  Json Root(const Styles& styles) {
    const Json camera = Json::Object({{"name", "PlayerCamera"}, {"Camera", map_.camera}});
    Json root = styles.Apply(Json::Object({{"use", "battle_scene"}, {"children", Json::Array().Push(camera)}}));
    // The styled scene brings children of its own, so the map's nodes are added to a copy of that
    // list, which then replaces it.
    std::vector<Json> children = root["children"].Items();
    children.push_back(Json::Object({{"name", "PlayerPos"}, {"position", ToJson(map_.Centre(map_.Start()))}}));
    Json follower = Json::Object({{"name", "Mn"}});
    if (map_.endless) follower.Set("children", Json::Array().Push(EndlessSpawns()));
    children.push_back(follower);
    children.push_back(Json::Object({{"name", "map"}, {"children", Scenery()}}));
    if (!map_.endless) std::ranges::copy(LevelRules(map_), std::back_inserter(children));
    return root.Set("children", children);
  }

 private:
  std::vector<Json> Scenery() {
    std::vector<Json> nodes = map_.nodes;
    AddGround(nodes);
    AddProps(nodes);
    if (!map_.endless) return nodes;

    // Copies all round cover the view wherever the player is before the floor's next step.
    std::vector<Json> copies;
    // The upper bound is left out, so this makes nine copies, from (-1, -1) to (1, 1), with the
    // original place in the middle.
    ForEachCell(Cell(-1), Cell(2), [&](const Cell& copy) {
      std::vector<Json> renamed = nodes;
      // Every copy has the same nodes, so the copy's number is added to keep names apart:
      // "prop_3_4" becomes "prop_3_4_0" in the first.
      for (Json& node : renamed) node.Set("name", fmt::format("{}_{}", node["name"].String(), copies.size()));
      copies.push_back(Json::Object({{"name", fmt::format("copy_{}", copies.size())},
                                     {"position", ToJson(Vec3(copy.x, 0, copy.y) * float{MapLayout::kEndlessSide})},
                                     {"children", renamed}}));
    });
    return copies;
  }

  Json OwnMesh(const std::string& part) const { return Json::Object({{"model", model_key_}, {"part", part}}); }

  void AddGround(std::vector<Json>& nodes) {
    const std::pair<Cell, Cell> drawn = map_.Drawn();
    // The chunk's side in cells: 18 / 4 gives 4 cells, or 16 units. Cells larger than a chunk
    // still get one each.
    const int side = std::max(kChunkSide / map_.cell_size, 1);
    // Rounds up, so a rest gets a chunk too: 10 cells at 4 a chunk make (10 + 3) / 4 = 3 chunks,
    // the last cut to 2 cells by the min below.
    ForEachCell(Cell(0), (drawn.second - drawn.first + side - 1) / side, [&](const Cell& chunk) {
      const std::string name = fmt::format("ground_{}_{}", chunk.x, chunk.y);
      const Cell low = drawn.first + chunk * side;
      writer_.AddMesh(name, BuildGround(map_, low, glm::min(low + side, drawn.second)));
      // The part must have the name that the mesh was added under, as that is how the node finds
      // it in the model.
      nodes.push_back(Json::Object({{"name", name}, {"MeshRenderer", OwnMesh(name)}}));
    });
  }

  void AddProps(std::vector<Json>& nodes) {
    const auto [low, high] = map_.Drawn();
    ForEachCell(low, high, [&](const Cell& cell) {
      const MapTile& tile = map_.Tile(cell);
      // With cells of 2 units, rows -1 and -2 stay empty and row -3, at 6 units, may have props.
      const bool in_the_way = cell.y < 0 && -cell.y * map_.cell_size <= kClearToTheSouth;
      if (in_the_way || taken_.contains({cell.x, cell.y})) return;
      // An endless map keeps solid tiles without a prop, because they still need a node for their
      // obstacle box.
      if (!tile.HasProp() && !(map_.endless && tile.Solid())) return;
      const Cell footprint(tile.footprint);
      const Cell turned(footprint.y, footprint.x);
      // The footprint is tried as written, then turned by 90 degrees. Inside the map a prop that
      // fits neither way is a fault; in the border outside it is left out.
      if (Take(cell, footprint)) {
        nodes.push_back(Prop(cell, footprint, 0));
      } else if (Take(cell, turned)) {
        nodes.push_back(Prop(cell, turned, 90));
      } else if (map_.Inside(cell)) {
        // Rows are named from the top and from 1: in a map of 10 rows, y = 9 is row 1 and y = 0 is
        // row 10.
        Fail("the '{}' in row {}, column {} does not fill its footprint", map_.Symbol(cell), map_.Size().y - cell.y,
             cell.x + 1);
      }
    });
  }

  // Claims a block of cells for one prop, all or none: each must hold the same symbol and be free.
  // Cells are marked only after the whole block has passed, so a failed try leaves them free for
  // the turned one.
  bool Take(const Cell& low, const Cell& size) {
    bool fits = true;
    ForEachCell(low, low + size, [&](const Cell& cell) {
      fits = fits && map_.Symbol(cell) == map_.Symbol(low) && !taken_.contains({cell.x, cell.y});
    });
    if (fits) ForEachCell(low, low + size, [&](const Cell& cell) { taken_.emplace(cell.x, cell.y); });
    return fits;
  }

  Json Prop(const Cell& low, const Cell& size, float yaw) {
    const MapTile& tile = map_.Tile(low);
    RandomSource dice = map_.Dice(low, kPropDice);
    // A square prop turns in steps of 90 degrees but an oblong one in steps of 180, so that it
    // stays on the cells it has taken.
    const int ways = size.x == size.y ? 4 : 2;
    yaw += tile.turn ? dice.Float(tile.turn->low, tile.turn->high)
                     : static_cast<float>(dice.Int(0, ways) * 360) / static_cast<float>(ways);
    Json node = Json::Object({{"name", fmt::format("prop_{}_{}", low.x, low.y)},
                              {"position", ToJson(map_.Position(Vec2(low) + Vec2(size) / 2.0f))},
                              {"rotation", ToJson(kAxisY * yaw)},
                              {"scale", dice.Float(tile.scale.low, tile.scale.high)}});
    if (tile.HasProp()) {
      Json renderer = tile.models.empty() ? OwnMesh(PropMesh(map_.Symbol(low)))
                                          : Json::Object({{"model", Pick(tile.models, dice)}});
      if (!tile.tints.empty()) renderer.Set("tint", ToJson(ParseColor(Pick(tile.tints, dice), map_.colors)));
      node.Set("MeshRenderer", renderer);
    }
    // The endless mode looks through the very node that its ray hits, so each prop there is its own obstacle.
    if (map_.endless && tile.Solid()) {
      // Uses the tile's footprint as written and not the turned size, since the node already
      // carries the turn.
      node.Set("tag", kObstacleTag).Set("SolidBox", ObstacleBox(tile.footprint * static_cast<float>(map_.cell_size)));
    }
    return node;
  }

  std::string PropMesh(char symbol) {
    std::string name = fmt::format("prop_{}", static_cast<int>(symbol));
    // The mesh is added on a symbol's first use only, and later props share it. The symbol's
    // number keeps the name plain: '#' gives "prop_35".
    if (prop_meshes_.insert(symbol).second) writer_.AddMesh(name, BuildShapes(map_.Tile(symbol).shapes, map_.colors));
    return name;
  }

  MapLayout map_;
  std::string model_key_;
  GltfWriter writer_;
  std::set<std::pair<int, int>> taken_;
  std::set<char> prop_meshes_;
};

}  // namespace

void BuildMaps(Build& build) {
  build.ForEachDocument("maps", [&](const std::string& key, Json json) {
    // Done before the builder is made, which reads the map from this JSON. The nodes are wrapped
    // as children to give ExpandModels a tree, and unwrapped again.
    if (const auto nodes = json.Find("nodes"))
      json.Set("nodes", ExpandModels(Json::Object({{"children", *nodes}}), build)["children"]);
    MapBuilder builder(key, json);
    const Json scene = Json::Object({{"name", key}, {"children", Json::Array().Push(builder.Root(build.styles()))}});
    build.Emit(Scene::kKind, key, ".json", scene.Dump());
    build.Emit(ModelData::kKind, builder.model_key(), ".glb", builder.EncodeModel());
  });
}

}  // namespace content
