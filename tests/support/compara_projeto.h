// Compares two in-memory projects field by field with GoogleTest expectations (the project data,
// not the results, the connection or the working values). Stand values are compared as the text
// the saver writes, so a number read back equals the text it was written from.
#pragma once

struct Projeto;

void espera_projetos_iguais(const Projeto& a, const Projeto& b);
