/*
 * Routes a field's commit to the function of the page it sits on, chosen by the kind of the page's
 * tree node. A typed text must first pass the field's rule, whereas an item chosen from a list
 * goes straight to its page.
 */
#include "model/edicao_campos.h"

#include "model/edicao_equipamento.h"
#include "model/edicao_gaiola.h"
#include "model/edicao_laminador.h"
#include "model/regras_campos.h"

// A refusal by the rule returns before any page function runs, so nothing is stored. Fields that
// are not editable, or have no rule, go directly to the page. `fora` is handed on only to the
// mill, train and stand pages.
Resultado confirma_campo(Projeto& prj, const CampoEditado& campo, const std::string& texto, RetratoPasses* fora) {
  // Every numeric field is checked against its rule, narrowed by its partner's value, before its
  // page stores anything.
  if (campo.editavel)
    if (const auto regra = regra_do_campo_editado(prj, campo))
      if (auto motivo = recusa_do_valor(prj, *regra, texto)) return recusa(std::move(*motivo));
  switch (campo.pagina.tipo) {
    case TipoNo::laminador: return EditaCelulaLaminador(prj, campo, texto, fora);
    case TipoNo::materiaprima: return EditaMateriaPrima(prj, campo, texto);
    case TipoNo::secaoinicial: return EditaCelulaSecaoInicial(prj, campo, texto);
    case TipoNo::processo: return EditaCelulaProcesso(prj, campo, texto);
    case TipoNo::perdas: return EditaCelulaPerdas(prj, campo, texto);
    case TipoNo::trem: return EditaCelulaTrem(prj, campo, texto, fora);
    case TipoNo::gaiola: return EditaCelulaGaiola(prj, campo, texto, fora);
    case TipoNo::gmotores: return EditaCelulaMotor(prj, campo, texto);
    case TipoNo::motor: return EditaCelulaMotores(prj, campo, texto);
    case TipoNo::blocos: return EditaCelulaBlocos(prj, campo, texto);
    case TipoNo::bloco: return EditaCelulaiBloc(prj, campo, texto);
    // Page kinds without a commit function accept the text and store nothing.
    default: return aceita();
  }
}

Resultado escolhe_campo(Projeto& prj, const std::vector<ItemAco>& acos, const CampoEditado& campo,
                        const std::string& item, RetratoPasses* fora) {
  const int linha = campo.linha;
  switch (campo.pagina.tipo) {
    // Only row 1 of this page has a list to store; a choice on another row is accepted without
    // effect.
    case TipoNo::materiaprima: return linha == 1 ? cmb_tarugo_Click(prj, item) : aceita();
    case TipoNo::secaoinicial: return escolhe_secao_inicial(prj, campo, item);
    case TipoNo::processo: return escolhe_processo(prj, acos, campo, item);
    case TipoNo::trem: return escolhe_trem(prj, campo, item);
    case TipoNo::gaiola: return escolhe_gaiola(prj, campo, item, fora);
    case TipoNo::motor: return linha == 1 ? cmb_tipo_motor_Click(prj, campo.pagina.numero, item) : aceita();
    case TipoNo::bloco: return linha == 2 ? cmb_ibloc_Click(prj, campo.pagina.numero, item) : aceita();
    default: return aceita();
  }
}
