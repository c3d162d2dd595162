#pragma once
// Percentages of a slider's range (the zoom sliders of the toolbars).

// The position of `valeur` between the bounds in percent, rounded to the
// nearest integer with halves to even: (valeur - minimum) * (100 / (maximum
// - minimum)). Equal bounds answer 0; a result beyond the int range is
// capped. When `pourcentage` is given it receives the unrounded value.
int ConvertisEnPourcentage(double minimum, double maximum, double valeur, double* pourcentage = nullptr);

// The value of a percentage of the range: minimum + (maximum - minimum) / 100
// * pourcentage, in 32-bit floats.
float ConvertisDePourcentage(float minimum, float maximum, float pourcentage);

// a + (b - a) * p / 100 in 32-bit floats, in that order: the stored zoom
// percentage as a slider's value between its minimum a and maximum b.
float InterpolePourcentage(float a, float b, float p);
