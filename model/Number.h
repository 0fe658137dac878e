#pragma once

#include "Text.h"

#include <boost/multiprecision/cpp_int.hpp>

namespace model {

// Every number read from a text is exact: an unbounded rational, so no input
// can round or overflow. Values read from texts are finite decimals, and every
// step of the calculation keeps them so.
// Expression templates are off: every operation yields a plain value, safe to
// keep in `auto` and in either branch of `?:`.
using Integer = boost::multiprecision::number<boost::multiprecision::cpp_int_backend<>,
                                              boost::multiprecision::et_off>;
using Number = boost::multiprecision::number<
    boost::multiprecision::rational_adaptor<boost::multiprecision::cpp_int_backend<>>,
    boost::multiprecision::et_off>;

// Largest whole number not above v.
Integer floorOf(const Number& v);

bool isWhole(const Number& v);

// Shortest exact decimal form: "-" for negatives, "0" before the point below
// one, no trailing zeros in the fraction. v must be a finite decimal.
Text decimalText(const Number& v);

// The canonical text of a coefficient value (2, 0.5, 1.25, -0.5): the row
// calculation chooses its method by its length.
inline Text canonicalText(const Number& k) { return decimalText(k); }

} // namespace model
