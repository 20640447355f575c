// Colour schemes of the pass pictures: the background of the pictures and the fill colours of the
// entry and exit bar sections, nine schemes in the order of the preferences list.
#pragma once

#include <optional>
#include <string>

#include "platform/qt/superficie_desenho.h"

// Scheme numbers run 1..9 (the preferences list index + 1); elements: 1 background, 2 entry-bar
// fill, 3 exit-bar fill, 4 no colour (""), 5 dark grey, 6 black ("0"). Returns the colour as the
// decimal text of red + 256·green + 65536·blue; "" for an element outside 1..6 or a scheme
// outside 1..9.
std::string cor_do_esquema(double esquema, double elemento);

// String-table numbers of the scheme names, in list order ("Vinho" ... "Ardósia").
constexpr int kTextosEsquemas[9] = {597, 601, 602, 603, 604, 605, 606, 607, 608};

// The scheme the views use for `esquema_cores` (0..8): its number + 1, or the default scheme 7
// ("Ocre") when the stored value lies outside the list.
int esquema_em_uso(int esquema_cores);

// The colour of an element of the scheme in use as a number (nullopt for no colour).
std::optional<platform::VbColor> cor_do_esquema_em_uso(int esquema_cores, int elemento);
