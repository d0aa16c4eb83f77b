// What the benchmarks share: clocks, the resident size, frames drawn by software OpenGL, and a line for each figure.

#pragma once

#include <GLES2/gl2.h>
#include <fmt/core.h>

#include <unistd.h>
#include <algorithm>
#include <cstdlib>
#include <ctime>
#include <fstream>
#include <string>
#include <vector>

#include "engine/graphics/GlWindow.h"
#include "engine/graphics/Gpu.h"
#include "engine/scene/Director.h"

namespace measure {

inline double milliseconds(clockid_t clock) {
    timespec time{};
    clock_gettime(clock, &time);
    return static_cast<double>(time.tv_sec) * 1e3 + static_cast<double>(time.tv_nsec) / 1e6;
}

/// Wall time, which the renderer's threads count in.
inline double wallMs() { return milliseconds(CLOCK_MONOTONIC); }
/// This thread's processor time, which other programs on the machine do not lengthen.
inline double cpuMs() { return milliseconds(CLOCK_THREAD_CPUTIME_ID); }

/// The milliseconds since this process started, to the kernel's tick.
inline double sinceProcessStartMs() {
    std::ifstream stat("/proc/self/stat");
    std::string field;
    // The name in brackets may hold spaces; the fields after it are plain.
    std::getline(stat, field, ')');
    for (int index = 3; index <= 22; ++index) stat >> field;
    const double startMs = std::stod(field) * 1e3 / static_cast<double>(sysconf(_SC_CLK_TCK));
    return milliseconds(CLOCK_BOOTTIME) - startMs;
}

inline double residentMb() {
    std::ifstream statm("/proc/self/statm");
    long pages = 0;
    statm >> pages >> pages;
    return static_cast<double>(pages) * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1 << 20);
}

inline double median(std::vector<double> values) {
    if (values.empty()) return 0;
    std::nth_element(values.begin(), values.begin() + values.size() / 2, values.end());
    return values[values.size() / 2];
}

/// A window of the game's size without a display, drawn in by Mesa's software renderer.
class SoftwareGl {
public:
    SoftwareGl() : window_((setenv("SDL_VIDEODRIVER", "offscreen", 1), "bench"), winSize(), {}) {}

    /// Shows the list, and waits until its pixels are there.
    void show(const engine::DrawList& list) {
        engine::Gpu::getInstance()->present(list, window_.getPixelSize());
        window_.swapBuffers();
        glFinish();
    }

    static engine::Size winSize() { return engine::Director::getInstance()->getWinSize(); }

    static std::string renderer() {
        const auto* name = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
        return name ? name : "unknown";
    }

private:
    engine::GlWindow window_;
};

/// Prints each figure beside its target, and fails the program when one is missed.
class Targets {
public:
    /// Holds when `value` is below `most`.
    void below(const std::string& what, double value, double most, const std::string& unit) {
        const bool met = value < most;
        fmt::print("{:<44} {:>9.2f} {:<3} target < {:g} {:<3} {}\n", what, value, unit, most, unit,
                   met ? "met" : "MISSED");
        std::fflush(stdout);
        allMet_ &= met;
    }
    void fail(const std::string& what) {
        fmt::print("{:<44} {}\n", what, "MISSED");
        allMet_ = false;
    }
    int exitCode() const { return allMet_ ? EXIT_SUCCESS : EXIT_FAILURE; }

private:
    bool allMet_ = true;
};

}  // namespace measure
