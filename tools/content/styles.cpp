/*
 * Expands documents that refer to named styles into plain JSON. Add stores each style as an
 * ordered tree; Apply runs a document through an Expander and then Tidy. The Expander fills in
 * parameters and repeats array items, and where an object has "use" it expands the styles named
 * there and merges the object's own members over them. Nulls and slot marks still steer later
 * merges, so Tidy may run only once everything is expanded.
 */
#include "content/styles.h"

#include <cctype>
#include <nlohmann/json.hpp>

#include "content/arithmetic.h"
#include "engine/core/fault.h"
#include "engine/core/numbers.h"

namespace content {
namespace {

using engine::Fail;
using Tree = nlohmann::ordered_json;
using StyleMap = std::map<std::string, Tree>;
using Parameters = std::map<std::string, Tree, std::less<>>;

// Counts uses open inside one another. A style that leads back to itself, directly or through
// others, would recurse without end, so the 33rd nested use is reported instead.
constexpr int kDeepestUse = 32;

// A name cannot start with a digit, so in "costs $5" the length is 0 and the "$" is copied as
// text.
size_t NameLength(std::string_view text) {
  const auto in_name = [](unsigned char c) { return std::isalnum(c) || c == '_'; };
  if (text.empty() || std::isdigit(static_cast<unsigned char>(text.front()))) return 0;
  return std::ranges::find_if_not(text, in_name) - text.begin();
}

// A "$" that names no parameter stays as it is.
Tree FillText(std::string_view text, const Parameters& parameters) {
  // A text that is nothing but "$name" takes on the parameter's value with its type: "$count" can
  // become the number 3, an array or an object, while "x$count" becomes the string "x3".
  if (text.starts_with('$')) {
    if (const auto whole = parameters.find(text.substr(1)); whole != parameters.end()) return whole->second;
  }
  std::string filled;
  while (!text.empty()) {
    const size_t start = text.starts_with("${") ? 2 : 1;
    const std::string_view name = text.front() == '$' ? text.substr(start, NameLength(text.substr(start))) : "";
    const auto found = parameters.find(name);
    if (found == parameters.end()) {
      filled += text.front();
      text.remove_prefix(1);
      continue;
    }
    filled += found->second.is_string() ? found->second.get<std::string>() : found->second.dump();
    // Skips the name with its "$", or with "${" and "}". The minimum covers a "${name" that ends
    // the text without its brace, where the sum is one more than what is left.
    text.remove_prefix(std::min(text.size(), name.size() + (start == 2 ? 3 : 1)));
  }
  // Tested after filling: with i = 2, "=$i*10" has become "=2*10" by now, and Evaluate gets
  // "2*10".
  if (!filled.starts_with('=')) return filled;
  const double value = Evaluate(std::string_view(filled).substr(1));
  return value == engine::Trunc(value) ? Tree(engine::Trunc(value)) : Tree(value);
}

Tree* FindSlot(Tree& node) {
  if (!node.is_object()) return nullptr;
  if (node.contains("slot")) return &node;
  if (!node.contains("children")) return nullptr;
  // The innermost use adds its children last, and its slot is the one that counts.
  for (auto child = node["children"].rbegin(); child != node["children"].rend(); ++child) {
    if (Tree* slot = FindSlot(*child)) return slot;
  }
  return nullptr;
}

Tree* FindNamesake(Tree& node, const Tree& wanted) {
  if (!wanted.is_object() || !wanted.contains("name") || !node.contains("children")) return nullptr;
  for (Tree& child : node["children"]) {
    if (child.is_object() && child.value("name", Tree()) == wanted["name"]) return &child;
  }
  return nullptr;
}

void Merge(Tree& base, const Tree& over);

// A child with the name of one of the style's own changes that one; the others go into the slot.
void MergeChildren(Tree& base, const Tree& children) {
  // New children wait here until all are sorted. Two of them with one name are thus both added
  // instead of merged into each other, and the slot is looked up before any of them can offer a
  // slot of its own.
  Tree added = Tree::array();
  for (const Tree& child : children) {
    if (Tree* namesake = FindNamesake(base, child)) {
      Merge(*namesake, child);
    } else {
      added.push_back(child);
    }
  }
  Tree* slot = FindSlot(base);
  for (Tree& child : added) (slot ? *slot : base)["children"].push_back(std::move(child));
}

// Two objects merge member by member; in any other case the new value replaces the old one whole,
// arrays except "children" included. A null is stored like other values and hides the style's
// member until Tidy drops it.
void Merge(Tree& base, const Tree& over) {
  for (const auto& [name, value] : over.items()) {
    if (name == "children") {
      MergeChildren(base, value);
    } else if (value.is_object() && base.contains(name) && base[name].is_object()) {
      Merge(base[name], value);
    } else {
      base[name] = value;
    }
  }
}

// Removes what only steered the merging: slot marks, and members set to null.
void Tidy(Tree& tree) {
  if (!tree.is_structured()) return;
  if (tree.is_object() && tree.value("slot", Tree()) == true) tree.erase("slot");
  for (auto item = tree.begin(); item != tree.end();) {
    Tidy(*item);
    item = item->is_null() ? tree.erase(item) : std::next(item);
  }
}

class Expander {
 public:
  explicit Expander(const StyleMap& styles) : styles_(styles) {}

  Tree Expand(const Tree& tree, const Parameters& parameters) {
    if (tree.is_string()) return FillText(tree.get_ref<const std::string&>(), parameters);
    if (tree.is_array()) return ExpandArray(tree, parameters);
    return tree.is_object() ? ExpandObject(tree, parameters) : tree;
  }

 private:
  Tree ExpandArray(const Tree& items, const Parameters& parameters) {
    Tree result = Tree::array();
    for (const Tree& item : items) {
      if (!item.contains("repeat") && !item.contains("each")) {
        result.push_back(Expand(item, parameters));
        continue;
      }
      Tree body = item;
      body.erase("repeat");
      body.erase("each");
      // "repeat" 3 gives an array of three empty objects, so both forms share one loop: i runs
      // from 0 to 2 and n from 1 to 3. If both keys are present, "each" decides.
      const Tree sets = item.contains("each") ? Expand(item["each"], parameters)
                                              : Tree(Expand(item["repeat"], parameters).get<size_t>(), Tree::object());
      for (size_t i = 0; i < sets.size(); ++i) {
        Parameters own = parameters;
        own["i"] = i;
        own["n"] = i + 1;
        // Written after i and n, so a set may replace these as well as the outer parameters.
        for (const auto& [name, value] : sets.at(i).items()) own[name] = value;
        result.push_back(Expand(body, own));
      }
    }
    return result;
  }

  Tree ExpandObject(const Tree& object, const Parameters& parameters) {
    Tree own = Tree::object();
    for (const auto& [name, value] : object.items()) {
      Tree expanded = Expand(value, parameters);
      // A null parameter leaves the member out; a plain null goes on to remove the style's member.
      if (!expanded.is_null() || value.is_null()) own[name] = std::move(expanded);
    }
    if (!own.contains("use")) {
      own.erase("with");
      return own;
    }
    const Tree names = own["use"].is_array() ? own["use"] : Tree::array({own["use"]});
    const Tree arguments = own.value("with", Tree::object());
    own.erase("use");
    own.erase("with");
    Tree result = Tree::object();
    // Later styles win over earlier ones, and the object's own members, merged last, win over them
    // all. Each style gets the same arguments.
    for (const Tree& name : names) Merge(result, Use(name.get<std::string>(), arguments));
    Merge(result, own);
    return result;
  }

  // A style sees only its arguments and its defaults, not the caller's parameters, so whatever it
  // needs must be passed in "with".
  Tree Use(const std::string& name, const Tree& arguments) {
    const auto found = styles_.find(name);
    if (found == styles_.end()) Fail("there is no style \"{}\"", name);
    if (++depth_ > kDeepestUse) Fail("the style \"{}\" uses itself", name);
    Tree style = found->second;
    Parameters parameters;
    for (const auto& [key, value] : arguments.items()) parameters[key] = value;
    // A default may build on the arguments and on the defaults before it.
    const Tree defaults = style.value("defaults", Tree::object());
    for (const auto& [key, value] : defaults.items()) {
      if (!parameters.contains(key)) parameters.emplace(key, Expand(value, parameters));
    }
    style.erase("defaults");
    Tree result = Expand(style, parameters);
    --depth_;
    return result;
  }

  const StyleMap& styles_;
  int depth_ = 0;
};

}  // namespace

struct Styles::Library {
  StyleMap styles;
};

Styles::Styles() : library_(std::make_shared<Library>()) {}

void Styles::Add(const std::string& name, const engine::Json& style) {
  if (!library_->styles.emplace(name, Tree::parse(style.Dump())).second)
    Fail("the style \"{}\" is defined twice", name);
}

engine::Json Styles::Apply(const engine::Json& document) const {
  Tree result = Expander(library_->styles).Expand(Tree::parse(document.Dump()), {});
  Tidy(result);
  return engine::Json::Parse(result.dump());
}

}  // namespace content
