// SPDX-FileCopyrightText: The Вентар authors
// SPDX-License-Identifier: GPL-3.0-or-later

// Internal: powers of ten, each rounded to nearest in the extended format,
// and the scaling by them. Kept as exact 64-bit significands and powers of two
// so that no compiler or library rounding is involved.
#pragma once

#include <cstdint>

namespace calc::detail {

struct PowerOfTen {
    std::uint64_t significand;
    int exponent;
};

// 10^i for i = 0..31 (exact up to 10^27).
inline constexpr PowerOfTen kPowersOfTen1[32] = {
    {0x8000000000000000, -63},  // 1e0
    {0xA000000000000000, -60},  // 1e1
    {0xC800000000000000, -57},  // 1e2
    {0xFA00000000000000, -54},  // 1e3
    {0x9C40000000000000, -50},  // 1e4
    {0xC350000000000000, -47},  // 1e5
    {0xF424000000000000, -44},  // 1e6
    {0x9896800000000000, -40},  // 1e7
    {0xBEBC200000000000, -37},  // 1e8
    {0xEE6B280000000000, -34},  // 1e9
    {0x9502F90000000000, -30},  // 1e10
    {0xBA43B74000000000, -27},  // 1e11
    {0xE8D4A51000000000, -24},  // 1e12
    {0x9184E72A00000000, -20},  // 1e13
    {0xB5E620F480000000, -17},  // 1e14
    {0xE35FA931A0000000, -14},  // 1e15
    {0x8E1BC9BF04000000, -10},  // 1e16
    {0xB1A2BC2EC5000000, -7},  // 1e17
    {0xDE0B6B3A76400000, -4},  // 1e18
    {0x8AC7230489E80000, +0},  // 1e19
    {0xAD78EBC5AC620000, +3},  // 1e20
    {0xD8D726B7177A8000, +6},  // 1e21
    {0x878678326EAC9000, +10},  // 1e22
    {0xA968163F0A57B400, +13},  // 1e23
    {0xD3C21BCECCEDA100, +16},  // 1e24
    {0x84595161401484A0, +20},  // 1e25
    {0xA56FA5B99019A5C8, +23},  // 1e26
    {0xCECB8F27F4200F3A, +26},  // 1e27
    {0x813F3978F8940984, +30},  // 1e28
    {0xA18F07D736B90BE5, +33},  // 1e29
    {0xC9F2C9CD04674EDF, +36},  // 1e30
    {0xFC6F7C4045812296, +39},  // 1e31
};

// 10^(32*j) for j = 0..15; entry 0 is unused.
inline constexpr PowerOfTen kPowersOfTen32[16] = {
    {0x8000000000000000, -63},   {0x9DC5ADA82B70B59E, +43},  // 1e32
    {0xC2781F49FFCFA6D5, +149},  // 1e64
    {0xEFB3AB16C59B14A3, +255},  // 1e96
    {0x93BA47C980E98CE0, +362},  // 1e128
    {0xB616A12B7FE617AA, +468},  // 1e160
    {0xE070F78D3927556B, +574},  // 1e192
    {0x8A5296FFE33CC930, +681},  // 1e224
    {0xAA7EEBFB9DF9DE8E, +787},  // 1e256
    {0xD226FC195C6A2F8C, +893},  // 1e288
    {0x81842F29F2CCE376, +1000},  // 1e320
    {0x9FA42700DB900AD2, +1106},  // 1e352
    {0xC4C5E310AEF8AA17, +1212},  // 1e384
    {0xF28A9C07E9B09C59, +1318},  // 1e416
    {0x957A4AE1EBF7F3D4, +1425},  // 1e448
    {0xB83ED8DC0795A262, +1531},  // 1e480
};

// 10^(512*h) for h = 0..9; entry 0 is unused.
inline constexpr PowerOfTen kPowersOfTen512[10] = {
    {0x8000000000000000, -63},    {0xE319A0AEA60E91C7, +1637},  // 1e512
    {0xC976758681750C17, +3338},  // 1e1024
    {0xB2B8353B3993A7E4, +5039},  // 1e1536
    {0x9E8B3B5DC53D5DE5, +6740},  // 1e2048
    {0x8CA554C020A1F0A6, +8441},  // 1e2560
    {0xF9895D25D88B5A8B, +10141},  // 1e3072
    {0xDD5DC8A2BF27F3F8, +11842},  // 1e3584
    {0xC46052028A20979B, +13543},  // 1e4096
    {0xAE3511626ED559F0, +15244},  // 1e4608
};

// The tables in the extended format X, built once.
template <class X>
struct PowersOfTen {
    X p1[32], p32[16], p512[10];

    PowersOfTen() {
        for (int i = 0; i < 32; ++i) p1[i] = X::FromParts(kPowersOfTen1[i].significand, kPowersOfTen1[i].exponent);
        for (int j = 0; j < 16; ++j)
            p32[j] = X::FromParts(kPowersOfTen32[j].significand, kPowersOfTen32[j].exponent);
        for (int h = 0; h < 10; ++h)
            p512[h] = X::FromParts(kPowersOfTen512[h].significand, kPowersOfTen512[h].exponent);
    }

    // Call under X::Scope.
    static const PowersOfTen& Get() {
        static const PowersOfTen tables;
        return tables;
    }
};

}  // namespace calc::detail
