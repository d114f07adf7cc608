#pragma once
// Sorting layers by name, drawn in the order they were named. The engine
// knows only "Default"; the game names its own layers at start-up.
#include <string>
#include <vector>

namespace eng {
namespace SortingLayer {
// The layers bottom to top, replacing those named before; "Default" is kept
// at the bottom when the list leaves it out. A name given twice keeps its first place.
void Define(const std::vector<std::string>& bottomToTop);
// Appends a layer on top (a known name keeps its place); returns its draw index.
int Register(const std::string& name);
// The draw index of a layer; an unknown name draws as "Default" (logged once).
int IndexOf(const std::string& name);
bool Exists(const std::string& name);
std::vector<std::string> Names();
// Bumped when the layers change, so a remembered index knows to look again.
unsigned Generation();
}  // namespace SortingLayer
}  // namespace eng
