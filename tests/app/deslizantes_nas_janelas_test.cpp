// Home, End, Page Up and Page Down on a slider write as its arrows do, in every mode of the main
// window and in every window the program opens, each slider found among the window's widgets (so
// that one added later is tried too). The oracle is the arrows themselves: after a key has moved the
// thumb to a place, an arrow away from it and one back write that same place again, and what the
// program then holds (the project in memory, its file, the slider, the boxes and labels of a
// window of its own) must be what the key left.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QSlider>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <string>

#include "app/percurso_janelas.h"
#include "calc/calculo.h"
#include "model/projeto.h"
#include "support/arquivo_projeto.h"

namespace {

// The first line of two states that differs ("" when they are the same), cut short.
std::string primeira_diferenca(const std::string& a, const std::string& b) {
  if (a == b) return "";
  std::size_t i = 0;
  while (i < a.size() && i < b.size() && a[i] == b[i]) ++i;
  const std::size_t linha = a.rfind('\n', i);
  const std::size_t inicio = linha == std::string::npos ? 0 : linha + 1;
  const std::string secao = a.substr(inicio, std::min<std::size_t>(a.find(':', inicio) - inicio, 20));
  const auto trecho = [&](const std::string& t) { return t.substr(i, std::min<std::size_t>(40, t.size() - std::min(i, t.size()))); };
  return "differs in \"" + secao + "\" at " + std::to_string(i - inicio) + ": key \"" + trecho(a) +
         "\" arrows \"" + trecho(b) + "\"";
}

class DeslizantesNasJanelas : public PercursoJanelas {
 protected:
  bool interessa(QWidget* w) const override { return qobject_cast<QSlider*>(w) != nullptr; }

  // What the program holds that a slider's write can change.
  std::string estado(QSlider* s) {
    // The file as a fresh open gives it: its inputs, calculated.
    Projeto lido;
    le_projeto_gravado(lido, caminho);
    calcula_laminador(lido);
    std::string r = "memória: " + retrato(janela->projeto()) + "\narquivo: " + retrato(lido) +
                    "\nslider: " + std::to_string(s->value()) + "/" + std::to_string(s->sliderPosition());
    // A window of its own (Modo Velocidade) shows what its slider applied without writing it yet.
    if (!qobject_cast<QMainWindow*>(s->window())) {
      for (QLineEdit* e : s->window()->findChildren<QLineEdit*>()) r += "\n" + e->text().toStdString();
      for (QLabel* l : s->window()->findChildren<QLabel*>()) r += "\n" + l->text().toStdString();
    }
    return r;
  }

  // Where the key would put the thumb from `v`.
  static int alvo(const QSlider& s, int key, int v) {
    switch (key) {
      case Qt::Key_Home: return s.minimum();
      case Qt::Key_End: return s.maximum();
      case Qt::Key_PageUp: return std::min(s.maximum(), v + s.pageStep());
      default: return std::max(s.minimum(), v - s.pageStep());
    }
  }

  void experimenta(QWidget* widget, const std::string& onde, bool) override {
    auto* s = static_cast<QSlider*>(widget);
    if (!s->isEnabled() || s->maximum() <= s->minimum()) return;
    const std::string nome = onde + " > " + s->objectName().toStdString();
    // The focus the keyboard gives, the one whose keys a slider takes.
    s->window()->setAttribute(Qt::WA_KeyboardFocusChange);
    s->setFocus(Qt::TabFocusReason);
    QApplication::processEvents();
    ASSERT_TRUE(s->hasFocus()) << nome;
    const std::pair<const char*, int> teclas[] = {{"Page Down", Qt::Key_PageDown},
                                                  {"Page Up", Qt::Key_PageUp},
                                                  {"Home", Qt::Key_Home},
                                                  {"End", Qt::Key_End},
                                                  {"Page Down no fim", Qt::Key_PageDown}};
    for (const auto& [tecla_nome, key] : teclas) {
      const std::string caso = nome + ", " + tecla_nome;
      const int de = s->value();
      if (alvo(*s, key, de) == de) continue;
      tecla(s, key);
      QApplication::processEvents();
      const int onde_ficou = s->value();
      const std::string pela_tecla = estado(s);
      // An arrow away and one back: the arrows' write of the place the key left the thumb at.
      const bool para_a_direita = onde_ficou < s->maximum();
      tecla(s, para_a_direita ? Qt::Key_Right : Qt::Key_Left);
      QApplication::processEvents();
      tecla(s, para_a_direita ? Qt::Key_Left : Qt::Key_Right);
      QApplication::processEvents();
      ++tabela_["slider"][tecla_nome];
      EXPECT_EQ(s->value(), onde_ficou) << caso << ": the arrows did not come back";
      EXPECT_EQ(primeira_diferenca(pela_tecla, estado(s)), "") << caso << ": the key did not write as the arrows write";
      if (std::getenv("TOV_DESLIZANTE_ESTADOS")) {
        std::ofstream(std::string(std::getenv("TOV_DESLIZANTE_ESTADOS")) + "/" + s->objectName().toStdString() + "_tecla") << pela_tecla;
        std::ofstream(std::string(std::getenv("TOV_DESLIZANTE_ESTADOS")) + "/" + s->objectName().toStdString() + "_setas") << estado(s);
      }
      if (HasFailure()) return;  // one slider's fault said once
    }
  }
};

TEST_F(DeslizantesNasJanelas, TeclasDePaginaEDeFimEscrevemComoAsSetas) {
  percorre_janelas();
  // The simulator's four, the gap slider, the contact angle and Modo Velocidade's speed.
  for (const char* k : {"Home", "End", "Page Up", "Page Down"}) EXPECT_GE(tabela_["slider"][k], 5) << k;
}

}  // namespace
