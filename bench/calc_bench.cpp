// SPDX-FileCopyrightText: The Вентар authors
// SPDX-License-Identifier: GPL-3.0-or-later

// Speed of the core against the C library, run by hand:
//   build/bench/calc_bench
// The portable (MPFR) path is measured from a build configured with
// -DVENTAR_PORTABLE_ARITHMETIC=ON.
#include <benchmark/benchmark.h>

#include <bit>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <string>
#include <vector>

#include "calc/calc.h"

namespace {

// Texts as people type them into a field, 1 to 20 characters.
const std::vector<std::string>& FieldTexts() {
    static const std::vector<std::string> texts = {
        "5",      "12",     "0.5",   "220",           "-3.3",           "1000",           "4.7",
        "0.001",  "1e3",    "12.75", "230.0",         "3.14159",        "2.5E-3",         "0.00047",
        "100000", "1.21e6", "9.81",  "6.02214076E23", "0.333333333333", "12345.678901234"};
    return texts;
}

void BM_ParseNumber(benchmark::State& state) {
    calc::SetDecimalSeparator('.');
    const auto& texts = FieldTexts();
    std::size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(calc::ParseNumber(texts[i]));
        if (++i == texts.size()) i = 0;
    }
}
BENCHMARK(BM_ParseNumber);

void BM_Strtod(benchmark::State& state) {
    const auto& texts = FieldTexts();
    std::size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(std::strtod(texts[i].c_str(), nullptr));
        if (++i == texts.size()) i = 0;
    }
}
BENCHMARK(BM_Strtod);

// Texts beyond the short integer path (more than 19 digits, or a far
// exponent): they are read in the extended format under the core's own
// floating-point state.
const std::vector<std::string>& LongFieldTexts() {
    static const std::vector<std::string> texts = {
        "3.14159265358979323846", "0.333333333333333333333", "1e-300",
        "6.02214076E230",         "12345678901234567890.5",  "2.718281828459045235360287"};
    return texts;
}

void BM_ParseNumberLong(benchmark::State& state) {
    calc::SetDecimalSeparator('.');
    const auto& texts = LongFieldTexts();
    std::size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(calc::ParseNumber(texts[i]));
        if (++i == texts.size()) i = 0;
    }
}
BENCHMARK(BM_ParseNumberLong);

void BM_StrtodLong(benchmark::State& state) {
    const auto& texts = LongFieldTexts();
    std::size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(std::strtod(texts[i].c_str(), nullptr));
        if (++i == texts.size()) i = 0;
    }
}
BENCHMARK(BM_StrtodLong);

std::vector<double> RandomDoubles() {
    std::mt19937_64 random(1);
    std::vector<double> values;
    while (values.size() < 4096) {
        const double d = std::bit_cast<double>(random());
        if (std::isfinite(d)) values.push_back(d);
    }
    return values;
}

void BM_FormatNumber(benchmark::State& state) {
    calc::SetDecimalSeparator('.');
    const auto values = RandomDoubles();
    std::size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(calc::FormatNumber(values[i]));
        i = (i + 1) & 4095;
    }
}
BENCHMARK(BM_FormatNumber);

void BM_Snprintf15g(benchmark::State& state) {
    const auto values = RandomDoubles();
    std::size_t i = 0;
    char buffer[32];
    for (auto _ : state) {
        benchmark::DoNotOptimize(std::snprintf(buffer, sizeof buffer, "%.15g", values[i]));
        benchmark::ClobberMemory();
        i = (i + 1) & 4095;
    }
}
BENCHMARK(BM_Snprintf15g);

void BM_EvaluateFormula(benchmark::State& state) {
    calc::SetDecimalSeparator('.');
    const auto quantity = static_cast<calc::TQuantity>(state.range(0));
    for (auto _ : state) {
        benchmark::DoNotOptimize(calc::EvaluateFormula(quantity, 3, "12.5", "4.7", "0.33"));
    }
}
BENCHMARK(BM_EvaluateFormula)->DenseRange(calc::qtCurrent, calc::qtPower)->ArgName("quantity");

// Long digit strings: the time per byte must stay flat.
void ParseLong(benchmark::State& state, const std::string& text) {
    calc::SetDecimalSeparator('.');
    for (auto _ : state) {
        try {
            benchmark::DoNotOptimize(calc::ParseNumber(text));
        } catch (const calc::EConvertError&) {
        }
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * text.size());
}

// Every digit significant: beyond about 4933 of them the value overflows.
void BM_ParseLongText(benchmark::State& state) {
    ParseLong(state, "0." + std::string(static_cast<std::size_t>(state.range(0)), '7'));
}
BENCHMARK(BM_ParseLongText)->Arg(1000)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMicrosecond);

// Leading zeros and one digit: a valid number however long.
void BM_ParseLongZeros(benchmark::State& state) {
    ParseLong(state, "0." + std::string(static_cast<std::size_t>(state.range(0)), '0') + "7");
}
BENCHMARK(BM_ParseLongZeros)->Arg(1000)->Arg(1000000)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
#if VENTAR_PORTABLE_ARITHMETIC
    benchmark::AddCustomContext("extended_arithmetic", "MPFR (portable)");
#else
    benchmark::AddCustomContext("extended_arithmetic", "x87");
#endif
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
