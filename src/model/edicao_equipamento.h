// The commits of the motor and finishing-block pages of the project data editor: the counts and
// names of the motors and blocks lists, one motor's type and ratings, one block's number of
// stands and first stand. Each stores the one field it is given or refuses the value; nothing is
// saved.
#pragma once

#include <string>

#include "model/edicao_dados.h"

struct Projeto;
struct RegistroMotor;

// Whether the motor is an AC motor without an inverter: it runs at its base speed, so its values
// at maximum speed follow the nominal ones.
bool ca_sem_inversor(const Projeto& prj, const RegistroMotor& m);

// Motors list: row 1 the count, the rows below one name per motor.
Resultado EditaCelulaMotor(Projeto& prj, const CampoEditado& campo, const std::string& texto);
// One motor (`campo.pagina.numero`): rows 2 to 7 its ratings.
Resultado EditaCelulaMotores(Projeto& prj, const CampoEditado& campo, const std::string& texto);
Resultado cmb_tipo_motor_Click(Projeto& prj, int numeromotor, const std::string& item);

// Blocks list: row 1 the count, the rows below one name per block.
Resultado EditaCelulaBlocos(Projeto& prj, const CampoEditado& campo, const std::string& texto);
// One block (`campo.pagina.numero`): row 1 its number of stands.
Resultado EditaCelulaiBloc(Projeto& prj, const CampoEditado& campo, const std::string& texto);
Resultado cmb_ibloc_Click(Projeto& prj, int numerobloco, const std::string& item);
