#include "platform/qt/caixa_valor.h"

#include <QEvent>
#include <QKeyEvent>
#include <QLineEdit>

bool texto_digitado(const QLineEdit* caixa) { return caixa && caixa->isModified(); }

void marca_recusa(QWidget* caixa, bool recusada) {
  if (!caixa) return;
  caixa->setStyleSheet(recusada ? QStringLiteral("background-color: rgb(255, 0, 0);") : QString());
}

std::optional<std::string> confere_caixa(QLineEdit* caixa, const Projeto& prj, const RegraValor& regra) {
  if (!caixa) return std::nullopt;
  auto motivo = recusa_do_valor(prj, regra, caixa->text().toStdString());
  marca_recusa(caixa, motivo.has_value());
  return motivo;
}

namespace {

bool digito(char c) { return c >= '0' && c <= '9'; }

// The text without the unfinished end of a number being typed: a trailing decimal separator after a
// digit, an exponent mark (with its sign) after a digit, or a lone sign or separator.
std::string sem_fim_inacabado(std::string t) {
  while (!t.empty() && (t.back() == ' ' || t.back() == '\t')) t.pop_back();
  std::size_t n = t.size();
  if (n > 0 && (t[n - 1] == '+' || t[n - 1] == '-')) {
    if (n >= 2 && (t[n - 2] == 'e' || t[n - 2] == 'E')) n -= 1;  // "1e-": the sign of the exponent
    else if (t.find_first_not_of(" \t") == n - 1) return {};      // a lone sign
  }
  if (n > 0 && (t[n - 1] == 'e' || t[n - 1] == 'E') && n >= 2 && digito(t[n - 2])) n -= 1;
  else if (n > 0 && (t[n - 1] == '.' || t[n - 1] == ',')) {
    if (n >= 2 && digito(t[n - 2])) n -= 1;
    else if (t.find_first_not_of(" \t") == n - 1) return {};  // a lone separator
  }
  return t.substr(0, n);
}

}  // namespace

std::optional<std::string> recusa_ao_digitar(const Projeto& prj, const RegraValor& regra, const std::string& texto) {
  const std::string ate_aqui = sem_fim_inacabado(texto);
  if (ate_aqui.find_first_not_of(" \t") == std::string::npos && texto.find_first_not_of(" \t") != std::string::npos)
    return std::nullopt;  // a number only begun
  return recusa_do_valor(prj, regra, ate_aqui);
}

void marca_ao_digitar(QLineEdit* caixa, const Projeto& prj, const RegraValor& regra) {
  if (!caixa) return;
  marca_recusa(caixa, recusa_ao_digitar(prj, regra, caixa->text().toStdString()).has_value());
}

bool caracter_de_valor(char32_t c) {
  return (c >= U'0' && c <= U'9') || c == U'.' || c == U',' || c == U'-' || c == U'e' || c == U'E';
}

namespace {

class FiltroTeclasValor : public QObject {
 public:
  using QObject::QObject;
  bool eventFilter(QObject* objeto, QEvent* e) override {
    if (e->type() != QEvent::KeyPress) return QObject::eventFilter(objeto, e);
    const QString t = static_cast<QKeyEvent*>(e)->text();
    // Keys that type nothing printable (editing keys, DEL on X11) are the box's own.
    if (t.isEmpty() || !t.at(0).isPrint()) return false;
    return !caracter_de_valor(t.toUcs4().value(0));
  }
};

}  // namespace

void filtra_teclas_de_valor(QLineEdit* caixa) {
  const QString nome = QStringLiteral("filtro_teclas_valor");
  if (!caixa || caixa->findChild<QObject*>(nome, Qt::FindDirectChildrenOnly)) return;
  auto* filtro = new FiltroTeclasValor(caixa);
  filtro->setObjectName(nome);
  caixa->installEventFilter(filtro);
}
