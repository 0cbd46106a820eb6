// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/numbers.h"

#include <charconv>
#include <cmath>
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
// The first four characters of value written with up to `digits` significant
// digits and "." as the decimal point. to_chars never consults the C
// library's locale, which Qt sets to the user's at start-up: a German desktop
// would otherwise read "12,5".
std::string firstFour(double value, int digits) {
    char buf[64];
    const auto [end, ec] =
        std::to_chars(buf, buf + sizeof buf, value, std::chars_format::general, digits);
    if (ec != std::errc())
        return "0";
    return std::string(buf, end).substr(0, 4);
}
} // namespace

std::string percentText(int a, int b) {
    const double v = static_cast<double>(a) / b * 100.0;
    const float single = static_cast<float>(v);
    return firstFour(static_cast<double>(single), 7);
}

int scorePercent(int right, int done) {
    if (right == 0 || done == 0)
        return 0;
    const double q = static_cast<double>(right) / done * 100.0;
    const std::string cut = firstFour(q, 15);
    double value = 0;
    std::from_chars(cut.data(), cut.data() + cut.size(), value);
    return static_cast<int>(std::nearbyint(value));
}

std::string megabytes(std::uint64_t bytes) {
    constexpr std::uint64_t Mega = std::uint64_t(1) << 20;
    const std::uint64_t tenth = (bytes % Mega) * 10 / Mega;
    return std::to_string(bytes / Mega) + "." + std::to_string(tenth);
}

} // namespace numbers
