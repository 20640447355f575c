// The motor pages (the motors list and one motor's type and ratings) and the finishing-block
// pages (the blocks list and one block's number of stands and first stand).
#pragma once

#include <string>

#include "editor/pagina.h"

struct Projeto;
struct ContextoEditor;

Pagina abre_motor(const Projeto& prj);  // motors list
Resultado EditaCelulaMotor(Projeto& prj, const Pagina& pagina, int linha, const std::string& texto);
Pagina abre_motores(const Projeto& prj, int numeromotor);  // one motor
Resultado EditaCelulaMotores(Projeto& prj, int numeromotor, int linha, const std::string& texto);
Resultado cmb_tipo_motor_Click(Projeto& prj, int numeromotor, const std::string& item);

Pagina abre_blocos(const Projeto& prj);  // blocks list
Resultado EditaCelulaBlocos(Projeto& prj, const Pagina& pagina, int linha, const std::string& texto);
Pagina abre_bloco(const Projeto& prj, const ContextoEditor& ctx, int numerobloco);  // one block
Resultado EditaCelulaiBloc(Projeto& prj, int numerobloco, int linha, const std::string& texto);
Resultado cmb_ibloc_Click(Projeto& prj, int numerobloco, const std::string& item);
