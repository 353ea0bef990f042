// The rules of the texts, the pictures, the sounds and the operation tutorial.
#include "content/table_rules/table_check.h"
#include "engine/core/strings.h"
#include "game/data/tables/all_tables.h"

namespace content {
namespace {

// The sound table must have exactly this many rows, numbered from 1.
constexpr int kSoundKeys = 200;
// These keys count from 0 while IdNum counts from 1, so key 1 here is the row with IdNum 2.
constexpr std::array kLoopingKeys = {1, 2, 3, 4, 6, 7, 8, 91, 92, 93, 94, 95, 96, 97, 108, 114, 118, 193};
constexpr int kEndOfGuide = -1;
constexpr int kBrokenIntoLines = 20;

// A text row that must contain a mark an exact number of times, in Chinese and in English alike.
struct Placeholders {
  int text;
  std::string_view mark;
  int count;
};
constexpr std::array<Placeholders, 7> kPlaceholders = {
    {{885, "$", 4}, {886, "$", 4}, {887, "$", 2}, {914, "$", 1}, {974, "$", 1}, {991, "$", 1}, {345, "%s", 2}}};

// Calls the rule once for each language with the column's name and its text, so a problem names
// the language it is in.
template <class Rule>
void InBothLanguages(const Language& text, const Rule& rule) {
  rule("Chinese", text.Chinese);
  rule("English", text.English);
}

// Comparing the languages with each other shows that they agree, but a text that lost its marks in
// both would still pass. The fixed counts below catch that for the rows listed in kPlaceholders.
void CheckLanguage(TableCheck& check) {
  check.EachRow<LanguageTable>([](const Language& text, const RowCheck& row) {
    InBothLanguages(text,
                    [&](const char* field, const std::string& cell) { row.Expect(field, !cell.empty(), "is empty"); });
    // A "$" by itself is the sign of money, not a mark to fill.
    row.Expect("English", text.English == "$" || Occurrences(text.English, "$") == Occurrences(text.Chinese, "$"),
               "needs as many \"$\" as Chinese has");
  });
  for (const Placeholders& wanted : kPlaceholders) {
    check.OneRow<LanguageTable>(wanted.text, [&](const Language& text, const RowCheck& row) {
      InBothLanguages(text, [&](const char* field, const std::string& cell) {
        row.Expect(field, Occurrences(cell, wanted.mark) == wanted.count,
                   fmt::format("needs \"{}\" {} times", wanted.mark, wanted.count));
      });
    });
  }
  check.OneRow<LanguageTable>(kBrokenIntoLines, [](const Language& text, const RowCheck& row) {
    InBothLanguages(text, [&](const char* field, const std::string& cell) {
      row.Expect(field, Contains(cell, "###"), "must break its lines with \"###\"");
    });
  });
}

void CheckPictures(TableCheck& check) {
  check.EachRow<PictureTable>([](const Picture& picture, const RowCheck& row) {
    row.Sprite("Chinese", picture.Chinese);
    row.Sprite("English", picture.English);
  });
  // The loop over the rows sees only rows that exist, so these keys are asked for by number.
  for (const int key : {19, 20, 25, 31, 32, 33, 34, 35, 36}) {
    check.Expect<PictureTable>(PictureTable::Find(key) != nullptr, fmt::format("needs a row {}", key));
  }
}

void CheckSounds(TableCheck& check) {
  check.Dense<SoundTable>(kSoundKeys, kSoundKeys);
  check.EachRow<SoundTable>([](const Sound& sound, const RowCheck& row) {
    // Both directions are tested: a listed sound must loop and an unlisted one must not.
    const bool loops = Has(kLoopingKeys, sound.IdNum - 1);
    row.Expect("IsLoop", sound.IsLoop == loops, fmt::format("must be {}", loops));
    row.Asset("Name", "sounds", sound.Name);
  });
}

// Follows nextStep from row to row until it finds -1. A path without repeats visits each row at
// most once, so the number of rows is enough steps. With three rows, 1, 2, 3, -1 ends on the third
// step, while 1, 2, 1 uses up its steps and fails. A step that names no row fails as well.
bool LeadsToAnEnd(const OperationGuide& first) {
  const OperationGuide* step = &first;
  for (int steps = 0; step != nullptr && steps < Count(OperationGuideTable::list); ++steps) {
    if (step->nextStep == kEndOfGuide) return true;
    step = OperationGuideTable::Find(step->nextStep);
  }
  return false;
}

void CheckGuide(TableCheck& check) {
  check.Dense<OperationGuideTable>(1);
  check.EachRow<OperationGuideTable>([](const OperationGuide& step, const RowCheck& row) {
    // The test starts afresh at each row, so a loop is reported for the rows in it and for those
    // that lead into it.
    row.Expect("nextStep", LeadsToAnEnd(step), "must lead to a step that ends with -1");
    // -1 means that the step has no description, whereas tipId must name a text in any case.
    if (step.desId != -1) row.Names<LanguageTable>("desId", step.desId);
    row.Names<LanguageTable>("tipId", step.tipId);
    row.Within("maskType", step.maskType, 0, 2);
    // Mask type 0 needs no node; types 1 and 2 must name one.
    row.Expect("highLightNodeName", step.maskType == 0 || !step.highLightNodeName.empty(), "is needed for a hole");
  });
}

}  // namespace

// Reads LanguageTable for the guide's texts as well, so the tables must be filled before this is
// called.
void CheckTexts(TableCheck& check) {
  CheckLanguage(check);
  CheckPictures(check);
  CheckSounds(check);
  CheckGuide(check);
}

}  // namespace content
