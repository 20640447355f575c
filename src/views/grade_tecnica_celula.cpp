/*
 * Turns a grid row number into a CelulaEditada and passes it, with the typed text, to the commit
 * functions that take a cell.
 */
#include "views/grade_tecnica_celula.h"

#include "platform/qt/caixa_valor.h"

bool tecla_aceita_edicao(char32_t c) { return caracter_de_valor(c) || c == 8 || c == 13 || c == 27; }

CelulaEditada celula_da_grade(const ConteudoGrade& grade, int linha_grade) {
  CelulaEditada c;
  const LinhaGrade* linha = grade.linha(linha_grade);
  // A row the grid does not hold gives a default cell, so EditaLinhaDaGrade checks the row itself
  // before committing.
  if (!linha) return c;
  c.linha = linha->linha;
  // Rows of other sections keep the default column.
  if (linha->secao == SecaoGrade::Canal) c.coluna_passe = linha->coluna_passe;
  // Row 2 of the grid is the groove type of the pass.
  if (const LinhaGrade* tipo = grade.linha(2)) c.tipo_canal = tipo->valor;
  return c;
}

ResultadoEdicao EditaCelulaCanal(Projeto& prj, const ConteudoGrade& grade, int linha_grade, const std::string& texto) {
  return EditaCelulaCanal(prj, celula_da_grade(grade, linha_grade), texto);
}

ResultadoEdicao EditaLinhaDaGrade(Projeto& prj, const ConteudoGrade& grade, int linha_grade, const std::string& texto) {
  if (!grade.linha(linha_grade)) return {};
  return EditaCelulaDaLinha(prj, celula_da_grade(grade, linha_grade), texto);
}
