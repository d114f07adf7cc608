#pragma once
// A small scene that proves the frame loop: a routine that logs each second,
// a delayed call, and a saved launch counter.
namespace app {
void RegisterDemoScene();
}
