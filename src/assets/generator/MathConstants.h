/*
 * Holds pi as one shared constant for the generator's trigonometry.
 */
#pragma once

inline constexpr double kPi = 3.14159265358979323846;
