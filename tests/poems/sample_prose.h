#pragma once

namespace zv::test {

// A hundred words of plain prose, enough for every kind of poem; the tests and the benchmark
// build their poems from it.
constexpr const char* SAMPLE_PROSE =
    "It was a bright cold day in April and the clocks were striking thirteen. The wind blew "
    "the dust along the street and the old man walked slowly toward the river where the boats "
    "lay quiet in the grey water. He thought of the summer long ago when the fields were "
    "green and the children ran laughing through the tall grass under a wide blue sky. Now the "
    "trees stood bare and the birds had gone south, but somewhere a bell was ringing and a "
    "door opened onto a warm kitchen full of bread and candle light and songs of home.";

} // namespace zv::test
