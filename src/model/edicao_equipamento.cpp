/*
 * Stores edits to the lists of motors and finishing blocks and to the page of a single motor or
 * block. On the list pages row 1 holds the count and each later row names the entry one below its
 * row number; the count limits which names can be edited. Unlike the other commits, a stored count
 * or name returns `aceita(true)`. Motor ratings are kept as typed, and for an AC motor without
 * inverter the values at maximum speed are kept equal to the nominal ones, both when a rating is
 * typed and when the type is chosen.
 */
#include "model/edicao_equipamento.h"

#include <algorithm>

#include "model/projeto.h"

namespace {

constexpr std::size_t kLarguraCampo = 150;  // width of the name and rating columns

}  // namespace

bool ca_sem_inversor(const Projeto& prj, const RegistroMotor& m) { return m.tipo_do_motor == tx(prj, 483); }

// -------------------------------------------------------------------------------------------------
// Motors.

Resultado EditaCelulaMotor(Projeto& prj, const CampoEditado& campo, const std::string& texto) {
  const int linha = campo.linha;
  if (linha == 1) {
    const auto n = le_contagem(prj, texto, 1, kMaxMotores);
    if (!n) return recusa(mensagem_contagem(prj, 1, kMaxMotores));
    // Only the count changes. Lowering it leaves the records beyond it in the table, so their data
    // is still there if the count is raised again.
    prj.quantidade_motores = static_cast<std::int16_t>(*n);
    return aceita(true);
  }
  const int m = linha - 1;
  // Row 2 is motor 1. The stored count is capped at the table size, so a project holding a larger
  // count cannot index past the array.
  if (m < 1 || m > std::min<int>(prj.quantidade_motores, kMaxMotores)) return aceita();
  if (conta_caracteres(texto) > kLarguraCampo) return recusa(mensagem_comprimento(prj, kLarguraCampo));
  prj.motores_laminador[m].nome_do_motor = texto;
  return aceita(true);
}

Resultado EditaCelulaMotores(Projeto& prj, const CampoEditado& campo, const std::string& texto) {
  const int numeromotor = campo.pagina.numero, linha = campo.linha;
  if (numeromotor < 1 || numeromotor > kMaxMotores) return aceita();
  RegistroMotor& m = prj.motores_laminador[numeromotor];
  if (linha < 2 || linha > 7) return aceita();
  // For this motor type rows 4 and 5 mirror rows 3 and 2, so typing into them is ignored rather
  // than allowed to break the equality.
  if (ca_sem_inversor(prj, m) && (linha == 4 || linha == 5)) return aceita();
  // A blank rating is accepted and stored, which lets a value be cleared.
  if (!sem_brancos(texto).empty() && !e_numero(prj, texto)) return recusa(mensagem_numero(prj));
  if (conta_caracteres(texto) > kLarguraCampo) return recusa(mensagem_comprimento(prj, kLarguraCampo));
  switch (linha) {
    case 2:
      m.potencia_nominal = texto;
      // Typing 500 as the nominal power of such a motor sets the power at maximum speed to 500 as
      // well. Row 3 does the same for the speeds.
      if (ca_sem_inversor(prj, m)) m.potencia_rotacao_maxima = texto;
      break;
    case 3:
      m.rotacao_base_nominal = texto;
      if (ca_sem_inversor(prj, m)) m.rotacao_maxima = texto;
      break;
    case 4: m.rotacao_maxima = texto; break;
    case 5: m.potencia_rotacao_maxima = texto; break;
    case 6: m.tensao_nominal = texto; break;
    case 7: m.fatorregulagem = texto; break;
    default: break;
  }
  return aceita();
}

Resultado cmb_tipo_motor_Click(Projeto& prj, int numeromotor, const std::string& item) {
  if (numeromotor < 1 || numeromotor > kMaxMotores) return aceita();
  RegistroMotor& m = prj.motores_laminador[numeromotor];
  // The type has to be stored first, because the test below reads it from the record. Changing to
  // another type later keeps the copied values as a starting point.
  m.tipo_do_motor = item;
  // Without an inverter the motor runs at its base speed: the values at maximum speed follow the
  // nominal ones.
  if (ca_sem_inversor(prj, m)) {
    m.potencia_rotacao_maxima = m.potencia_nominal;
    m.rotacao_maxima = m.rotacao_base_nominal;
  }
  return aceita();
}

// -------------------------------------------------------------------------------------------------
// Finishing blocks.

Resultado EditaCelulaBlocos(Projeto& prj, const CampoEditado& campo, const std::string& texto) {
  const int linha = campo.linha;
  if (linha == 1) {
    const auto n = le_contagem(prj, texto, 1, kMaxBlocos);
    if (!n) return recusa(mensagem_contagem(prj, 1, kMaxBlocos));
    prj.quantidade_blocos = static_cast<std::int16_t>(*n);
    return aceita(true);
  }
  const int b = linha - 1;
  // Same limits as for the motors: row 2 is block 1, and the table size caps the stored count.
  if (b < 1 || b > std::min<int>(prj.quantidade_blocos, kMaxBlocos)) return aceita();
  if (conta_caracteres(texto) > kLarguraCampo) return recusa(mensagem_comprimento(prj, kLarguraCampo));
  prj.blocos_laminador[b].nomebloco = texto;
  return aceita(true);
}

Resultado EditaCelulaiBloc(Projeto& prj, const CampoEditado& campo, const std::string& texto) {
  const int numerobloco = campo.pagina.numero, linha = campo.linha;
  if (numerobloco < 1 || numerobloco > kMaxBlocos || linha != 1) return aceita();
  // A blank entry means no stands and is stored as 0, since the field is a number and cannot be
  // empty.
  if (sem_brancos(texto).empty()) {
    prj.blocos_laminador[numerobloco].ngaiolas = 0;
    return aceita();
  }
  const auto n = le_contagem(prj, texto, 0, kMaxGaiolas);
  if (!n) return recusa(mensagem_contagem(prj, 0, kMaxGaiolas));
  prj.blocos_laminador[numerobloco].ngaiolas = static_cast<std::int16_t>(*n);
  return aceita();
}

Resultado cmb_ibloc_Click(Projeto& prj, int numerobloco, const std::string& item) {
  if (numerobloco < 1 || numerobloco > kMaxBlocos) return aceita();
  // The first stand is kept as text, and its length is the only thing checked here.
  if (conta_caracteres(item) > kLarguraCampo) return recusa(mensagem_comprimento(prj, kLarguraCampo));
  prj.blocos_laminador[numerobloco].primeiragaiola = item;
  return aceita();
}
