#pragma once
// The run's components keep static Instance handles that outlive a test's
// world; a fixture that builds any of them clears them all when it ends, so
// the next test's first component sets its own.
namespace test {

void ResetRunInstances();

}  // namespace test
