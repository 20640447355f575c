// The picture's "MS Sans Serif" was a bitmap font offered in a few sizes only: a requested size
// came back as the nearest size the font had. The stand-in face is scalable, so the sizes are
// snapped here, and a caller that asks for a size and reads it back gets what the old picture gave.
#pragma once

// 8.25, 9.75, 12, 13.5, 18 or 24: the nearest to `pontos` (a tie goes to the larger); anything
// below 8.25 (and a size that is no number) gives 8.25, anything above 24 gives 24.
double tamanho_fonte_tela(double pontos);
