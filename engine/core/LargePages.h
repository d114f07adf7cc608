#pragma once
// The heap on 2 MB pages where the system grants them on request (Linux with
// glibc). A frame reads thousands of small objects scattered over tens of
// megabytes; on 4 KB pages nearly every one of them also costs a walk of the
// page tables, which is dear under a hypervisor.
//
// Start makes the heap grow in large steps; Follow asks for large pages for
// whatever it grew by since the last call (cheap when it did not grow: no
// system call). Each step is also faulted in on a worker thread, so no frame
// waits for the system to zero a fresh page the first time the heap hands it
// out. All of this does nothing elsewhere, and under the sanitizers.
// measured: heavy frame 551 → 622 µs with none of this, 555 → 588 µs with all but the
// large-page advice; bullets frame 371 → 406 µs without the advice (medians of 14 A/B runs)
namespace eng::LargePages {
void Start();
void Follow();
}  // namespace eng::LargePages
