#pragma once
// Sorting layers by name, drawn in the order they were registered. The built-in
// ones come first; the game may append more.
#include <string>
#include <vector>

namespace eng {
namespace SortingLayer {
// Appends a layer (a known name keeps its place); returns its draw index.
int Register(const std::string& name);
// The draw index of a layer; an unknown name draws as "Default" (logged once).
int IndexOf(const std::string& name);
bool Exists(const std::string& name);
std::vector<std::string> Names();
// Bumped when a layer is added, so a remembered index knows to look again.
unsigned Generation();
}  // namespace SortingLayer
}  // namespace eng
