#include "model/numbers.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <limits>

namespace numbers {

std::int16_t toInt16(double value) {
    if (std::isnan(value))
        return 0;
    constexpr double lo = std::numeric_limits<std::int16_t>::min();
    constexpr double hi = std::numeric_limits<std::int16_t>::max();
    // nearbyint rounds to nearest with ties to even in the default mode.
    const double r = std::nearbyint(value);
    if (r < lo)
        return std::numeric_limits<std::int16_t>::min();
    if (r > hi)
        return std::numeric_limits<std::int16_t>::max();
    return static_cast<std::int16_t>(r);
}

std::string numberLine(std::int16_t value) {
    return value < 0 ? std::to_string(value) : " " + std::to_string(value);
}

std::optional<std::int16_t> parseNumberLine(std::string_view line) {
    auto isBlank = [](char c) { return c == ' ' || c == '\t'; };
    while (!line.empty() && isBlank(line.front()))
        line.remove_prefix(1);
    while (!line.empty() && isBlank(line.back()))
        line.remove_suffix(1);
    if (!line.empty() && line.front() == '+')
        line.remove_prefix(1);
    if (line.empty())
        return std::nullopt;
    std::int16_t value = 0;
    const auto [end, ec] = std::from_chars(line.data(), line.data() + line.size(), value);
    if (ec != std::errc() || end != line.data() + line.size())
        return std::nullopt;
    return value;
}

namespace {
std::string firstFour(const char* text) { return std::string(text).substr(0, 4); }
} // namespace

std::string percentText(int a, int b) {
    const double v = static_cast<double>(a) / b * 100.0;
    const float single = static_cast<float>(v);
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.7g", static_cast<double>(single));
    return firstFour(buf);
}

int scorePercent(int right, int done) {
    if (right == 0 || done == 0)
        return 0;
    const double q = static_cast<double>(right) / done * 100.0;
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.15g", q);
    const double cut = std::stod(firstFour(buf));
    return static_cast<int>(std::nearbyint(cut));
}

} // namespace numbers
