// The print command of the groove sheet: printer set-up from TOV.ini's paper choice, one job, the
// page, and the end of the job (or its abort when the page fails).
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "drawing/desenho_do_canal.h"
#include "platform/qt/impressao.h"

using AbreTrabalhoImpressao =
    std::function<std::unique_ptr<platform::PrintJob>(const platform::PrintJobOptions&)>;

// Asked before a free-scale sheet whose drawing does not fit it is printed: true prints it all the
// same, false gives the print up.
using ConfirmaForaDaFolha = std::function<bool()>;

// Sets the printer up for `folhapadrao` ("" or "0" A4, "1" Letter with a 20 mm margin, any other
// value the paper left as it is) and, when the options and the view allow a page, prints it on a
// job from `abre_trabalho` (no job: nothing printed). At the free scale a drawing that would run
// over the frame, the heading or the scale label is printed only when `confirma` says so (no
// `confirma`: printed); else nothing is printed and the result is Cancelado, as it is when no job
// comes (the file dialog given up). A failure while the
// page is drawn aborts the job and is raised to the caller; a page the printer refused or a PDF file
// that could not be written is raised as platform::PrintFailed, saying why.
ResultadoImpressao imprime_folha_desenho(DesenhoDoCanal& d, const OpcoesImpressaoDesenho& o,
                                         const std::string& folhapadrao, const AbreTrabalhoImpressao& abre_trabalho,
                                         const ConfirmaForaDaFolha& confirma = {});

// What the user is asked then.
inline const char* kPerguntaForaDaFolha =
    "Nesta escala o desenho não cabe na folha e será impresso sobre a moldura e o cabeçalho.\n"
    "Deseja imprimir assim mesmo?";
