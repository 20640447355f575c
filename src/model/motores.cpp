/*
 * Resolves a motor name to its slot in the project's motor table by comparing upper-cased text,
 * with 0 standing for no motor. The stand lookup reads the motor name stored for a stand and hands
 * it to that same search; the torque formula stands apart.
 */
#include "model/motores.h"

#include <algorithm>

#include "model/conversao.h"
#include "model/projeto.h"

std::string maiusculas_motor(const std::string& texto) {
  std::string r = texto;
  for (std::size_t i = 0; i < r.size(); ++i) {
    const unsigned char c = static_cast<unsigned char>(r[i]);
    if (c >= 'a' && c <= 'z') {
      r[i] = static_cast<char>(c - 32);
    } else if (c == 0xC3 && i + 1 < r.size()) {
      // U+00E0..U+00FE less U+00F7 (division sign) map to U+00C0..U+00DE.
      const unsigned char d = static_cast<unsigned char>(r[i + 1]);
      // "é" is the bytes C3 A9: A9 less 20 hex gives 89, and C3 89 is "É".
      if (d >= 0xA0 && d <= 0xBE && d != 0xB7) r[i + 1] = static_cast<char>(d - 0x20);
      ++i;
    }
  }
  return r;
}

int indice_motor(const Projeto& prj, const std::string& nome) {
  const auto inicio = nome.find_first_not_of(' ');
  if (inicio == std::string::npos) return 0;
  const std::string procurado = maiusculas_motor(nome.substr(inicio, nome.find_last_not_of(' ') - inicio + 1));
  int achado = 0;
  const int n = std::clamp<int>(prj.quantidade_motores, 0, kMaxMotores);
  // There is no early exit, so a later duplicate overwrites an earlier match.
  for (int m = 1; m <= n; ++m)
    if (maiusculas_motor(prj.motores_laminador[m].nome_do_motor) == procurado) achado = m;
  return achado;
}

int motor_da_gaiola(const Projeto& prj, int trem, int gaiola) {
  if (trem < 1 || trem >= static_cast<int>(prj.trens_laminador.size()) || gaiola < 1 || gaiola > kMaxGaiolas)
    return 0;
  return indice_motor(prj, texto_do_valor(prj.trens_laminador[trem].gaiolas.motor_de_acionamento[gaiola],
                                          prj.deslocamento_idioma));
}

std::optional<float> calcula_torque(float rotacao, float potencia) {
  // Guards the division. For example, 100 kW at 955 rpm gives 9.55 x 100 / 955 = 1 kNm.
  if (rotacao == 0) return std::nullopt;
  return static_cast<float>(9.55 * static_cast<double>(potencia) / static_cast<double>(rotacao));
}
