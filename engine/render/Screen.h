#pragma once
// The drawable size in pixels. The renderer keeps it current (window resizes);
// headless it stays at the size the app or the test set.
namespace eng {
namespace Screen {
int width();
int height();
void SetSize(int width, int height);
}  // namespace Screen
}  // namespace eng
