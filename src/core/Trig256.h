#pragma once

// Angles in 256ths of a full turn. Only the low 8 bits of i count, so any
// integer, negative ones included, names one of 256 table values.
double Cos256(int i);  // cos(2 pi i / 256)
double Sin256(int i);  // sin(2 pi i / 256)
