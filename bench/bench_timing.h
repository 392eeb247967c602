/*
 * Keeps the fastest of several runs on the steady clock, writes bytes to a file unchanged, and
 * prints a ratio against its goal.
 */
#pragma once

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

// Small helpers of the timed benchmark tools: best-of-n wall time and a scratch folder.
namespace sonara4::bench {

template <class F>
double BestSeconds(int repeats, F&& run)
{
    double best = 1e300;
    for (int i = 0; i < repeats; ++i) {
        const auto t0 = std::chrono::steady_clock::now();
        run();
        const double s = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
        if (s < best) best = s;
    }
    return best;
}

inline void WriteBytes(const std::string& path, const std::string& bytes)
{
    std::ofstream(path, std::ios::binary) << bytes;
}

inline void PrintRatio(const char* what, double ratio, double goal)
{
    // The verdict uses the unrounded ratio, so 1.004 against a goal of 1.0 prints as 1.00 and NOT
    // MET.
    std::printf("%s ratio: %.2f (goal <= %.1f) %s\n", what, ratio, goal, ratio <= goal ? "met" : "NOT MET");
}

}  // namespace sonara4::bench
