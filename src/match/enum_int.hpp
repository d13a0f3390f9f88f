#pragma once

#include <type_traits>

// The match's enumerations are scoped, but their values are stored in saved data and compared
// with numbers in tables, so the conversions are spelled out where they happen.
template <class E>
requires std::is_enum_v<E>
constexpr int toInt(E value) {
    return static_cast<int>(value);
}

// The enumerator numbered `value` when it lies between 0 and `last`, else `fallback`: a stored
// number is never trusted to name a value of the enumeration.
template <class E>
requires std::is_enum_v<E>
constexpr E enumFromInt(int value, E last, E fallback) {
    return value >= 0 && value <= toInt(last) ? static_cast<E>(value) : fallback;
}
