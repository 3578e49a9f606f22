/*
 * Holds one level at a time, together with the name of the resource it came from. Loading and
 * generating both end in Open, which checks the level before storing it. Previewing, the shipping
 * check and saving work on what is stored, so a level has to be opened first.
 */
#include "levels/level_editor.h"

#include <ostream>

#include "engine/core/random.h"
#include "levels/content_check.h"
#include "levels/content_files.h"
#include "levels/level_generator.h"
#include "levels/preview.h"
#include "levels/reports.h"
#include "puzzle/content/data_loader.h"

namespace tandrel {

void LevelEditor::GetLevelById(int levelId, bool isDaily) {
  if (isDaily) {
    Open(DataLoader::LoadDailyLevelData(levelId), DataLoader::DailyLevelResource(levelId));
  } else {
    Open(DataLoader::LoadLevelData(levelId), DataLoader::LevelResource(levelId));
  }
}

void LevelEditor::GetGeneratedLevelById(int templateId) {
  Open(DataLoader::LoadLevelTemplateData(templateId), DataLoader::TemplateResource(templateId));
}

void LevelEditor::GenerateLevelByTemplate(int templateId, const WordLibrary& library) {
  // A generated level has no file of its own yet, so faults in it are reported under its template.
  Open(LevelGenerator::GenerateLevelByTemplate(templateId, library, Random::Shared()),
       DataLoader::TemplateResource(templateId));
}

void LevelEditor::Preview(std::ostream& out, const std::string& png) const {
  const std::vector<TileLabel> labels = LabelsOf(currentGeneratedLevelData, source);
  out << source << '\n' << DescribeBoard(labels);
  if (!png.empty()) SavePreview(labels, png);
}

void LevelEditor::RequireFitToShip(const WordLibrary& library) const {
  if (const auto fault = FindShippingFault(currentGeneratedLevelData, library))
    throw ContentError(source, *fault);
}

void LevelEditor::SaveGeneratedLevel(int generatedLevelId) const {
  LevelGenerator::SaveGeneratedLevel(generatedLevelId, RequireLevel(currentGeneratedLevelData, source));
}

void LevelEditor::Open(LevelData level, std::string resource) {
  // The check needs the resource name before it is moved away, and if it throws, the level opened
  // before stays, with its own source.
  currentGeneratedLevelData = RequireLevel(std::move(level), resource);
  source = std::move(resource);
}

}  // namespace tandrel
