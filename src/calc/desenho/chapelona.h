// The standard template heights.
#pragma once

// The smallest height of the series 25, 40, 50, 63, 80, 100, 125, 140, 160, 180, 200, 250, 280,
// 315, 355, 400, 450, 500, 1000 that is not less than h; 25 for any h up to 25 (zero and negative
// included). Above 1000 there is no larger plate in the series and the height itself is used (a
// template of height 0 would collapse the plate).
float arredonda_altura_chapelona(float h);

// The drawing height of the template view: the standard height + 10 mm.
inline float pega_altura_chapelona(float altura) { return arredonda_altura_chapelona(altura) + 10.0f; }
